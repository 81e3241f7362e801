// The channel list: refreshing a full list from the image and saving it back, against filling
// the same grid with the same 2244 texts directly.
#include "bench/bench.h"

#include "channels/channelrow.h"
#include "channels/frmchannel.h"

#include "core/bands.h"
#include "core/freq.h"
#include "core/globals.h"
#include "core/tones.h"

#include <QApplication>
#include <QTableWidget>
#include <vector>

using namespace zq;

namespace {

// Every record programmed, every field differing between the two variants, so that each
// refresh changes every cell.
Image fullImage(int variant)
{
    Image image;
    image.fill(0x0100, 0x100, 0xFF);
    const QStringList names{QStringLiteral("Base"), QStringLiteral("Relay 7")};
    for (int r = FirstChannelRow; r <= LastChannelRow; ++r) {
        ChannelRowTexts t;
        const Freq10 rx = 40000000 + Freq10(r) * 1250 + variant * 625;
        t[ColRxFreq] = formatFreq(rx);
        t[ColTxFreq] = formatFreq(rx + (variant ? -500000 : 500000));
        t[ColName] = names[variant] + QString::number(r % 10);
        t[ColStep] = variant ? QStringLiteral("25K") : QStringLiteral("12.5K");
        t[ColSpacing] = variant ? QStringLiteral("20K") : QStringLiteral("12.5K");
        t[ColPower] = variant ? QStringLiteral("Low") : QStringLiteral("Mid");
        t[ColRxTone] = ToneList[1 + (r + variant) % 51];
        t[ColTxTone] = ToneList[52 + (r * 7 + variant) % 1024];
        t[ColSignal] = variant ? QStringLiteral("5Tone") : QStringLiteral("DTMF");
        writeChannelRow(image, r, t);
    }
    return image;
}

using GridTexts = std::vector<QString>;   // 204 x 11, row by row

GridTexts gridTexts(const frmChannel &list)
{
    GridTexts out;
    for (int r = 0; r <= LastChannelRow; ++r)
        for (int c = 0; c <= ColMore; ++c)
            out.push_back(list.cell(r, c));
    return out;
}

// The baseline: the same texts put straight into the grid's items and headers.
void fillDirectly(QTableWidget *grid, const GridTexts &texts)
{
    size_t i = 1;   // the corner is no item
    for (int c = 1; c <= ColMore; ++c)
        grid->horizontalHeaderItem(qtColumn(c))->setText(texts[i++]);
    for (int r = 1; r <= LastChannelRow; ++r) {
        grid->verticalHeaderItem(qtRow(r))->setText(texts[i++]);
        for (int c = 1; c <= ColMore; ++c)
            grid->item(qtRow(r), qtColumn(c))->setText(texts[i++]);
    }
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    ModelCode = 0x31;
    SetBandLimits();
    ToneList = GetToneList();
    ChannelGridRows = 204;
    ChannelGridCols = 11;
    const Image images[2] = {fullImage(0), fullImage(1)};

    frmChannel list;
    GridTexts texts[2];
    for (int v : {0, 1}) {
        RadioData = images[v];
        list.RefreshChannel();
        texts[v] = gridTexts(list);
    }
    if (texts[0].size() != 2244)
        qFatal("expected 2244 texts");

    const double direct = bench::medianNs([&] {
        fillDirectly(list.ChannelGrid, texts[0]);
        fillDirectly(list.ChannelGrid, texts[1]);
    });
    const double refresh = bench::medianNs([&] {
        RadioData = images[0];
        list.RefreshChannel();
        RadioData = images[1];
        list.RefreshChannel();
    });
    const double save = bench::medianNs([&] {
        list.SaveData();
        list.SaveData();
    });
    bench::report("RefreshChannel, 203 programmed rows", refresh, direct, "2244 texts into the grid");
    bench::report("SaveData, 203 programmed rows", save, direct, "2244 texts into the grid");
    return 0;
}
