// Main window: start-up to the first shown window, against an empty QMainWindow of the same size.
#include "bench/bench.h"
#include "support/scripted.h"

#include "core/globals.h"
#include "mainwindow/mdiform1.h"

#include <QApplication>
#include <QMainWindow>
#include <QWindow>

namespace {

// Times a window from construction until it is exposed on screen, its destruction included, first
// for MDIForm1 and then for a bare QMainWindow.
void showAndWait(QWidget &w)
{
    w.show();
    while (!w.windowHandle() || !w.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::processEvents();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    zq::test::TempSettings settings;
    zq::test::ScriptedMessageBoxes boxes;
    QSize size;
    const double startUp = zq::bench::medianNs([&] {
        zq::MDIForm1 w;
        showAndWait(w);
        // The empty window is resized to this, so the MDIForm1 measurement has to run first.
        size = w.size();
    });
    const double empty = zq::bench::medianNs([&] {
        QMainWindow w;
        w.resize(size);
        showAndWait(w);
    });
    zq::bench::report("MDIForm1 start-up to shown window", startUp, empty, "empty QMainWindow, same size");
    return 0;
}
