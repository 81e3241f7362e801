// Opening the memory map, which fills 16384 cells from the image, against a bare grid of the same
// size filled with the same 16384 texts.
#include "bench/bench.h"

#include "channels/frmmemorymap.h"

#include "core/globals.h"

#include <QApplication>
#include <QTableWidget>
#include <vector>

using namespace zq;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    for (int a = 0; a < Image::Size; ++a)
        RadioData.at(a) = quint8(a * 7 + 3);

    std::vector<QString> texts;
    {
        frmMemoryMap map;
        for (int r = 1; r <= frmMemoryMap::MaxRow + 1; ++r)
            for (int c = 1; c <= frmMemoryMap::MaxCol + 1; ++c)
                texts.push_back(map.cell(r, c));
    }
    if (texts.size() != size_t(Image::Size))
        qFatal("expected 16384 texts");

    const double bare = bench::medianNs([&] {
        QTableWidget grid(Image::Rows, Image::Cols);
        size_t i = 0;
        for (int r = 0; r < Image::Rows; ++r)
            for (int c = 0; c < Image::Cols; ++c)
                grid.setItem(r, c, new QTableWidgetItem(texts[i++]));
    });
    const double open = bench::medianNs([] { frmMemoryMap map; });
    bench::report("frmMemoryMap opened, 16384 cells", open, bare, "16384 texts into a bare grid");
    return 0;
}
