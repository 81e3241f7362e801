/*
 * Installs the message boxes, file dialogs and the four modules before the main window exists,
 * since its constructor already uses them. The boxes and dialogs are locals of main, so their
 * registrations are cleared before they go out of scope.
 */
#include "channels/install.h"
#include "link/install.h"
#include "settings/install.h"
#include "signalling/install.h"

#include "mainwindow/mdiform1.h"
#include "mainwindow/qtseams.h"
#include "mainwindow/sessionend.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setDesktopFileName(QStringLiteral("zq731"));   // the installed desktop entry and its icon
    zq::QtMessageBoxes boxes;
    zq::QtFileDialogs dialogs;
    zq::setMessageBoxes(&boxes);
    zq::setFileDialogs(&dialogs);
    zq::channels::install();
    zq::link::install();
    zq::settings::install();
    zq::signalling::install();

    zq::MDIForm1 window;
    zq::closeOnTerminationSignals(&window);
    window.show();
    const int result = app.exec();
    zq::setMessageBoxes(nullptr);
    zq::setFileDialogs(nullptr);
    return result;
}
