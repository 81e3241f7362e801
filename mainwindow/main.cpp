#include "channels/install.h"
#include "link/install.h"
#include "settings/install.h"
#include "signalling/install.h"

#include "core/bands.h"
#include "core/globals.h"
#include "mainwindow/qtseams.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    zq::QtMessageBoxes boxes;
    zq::QtFileDialogs dialogs;
    zq::setMessageBoxes(&boxes);
    zq::setFileDialogs(&dialogs);
    zq::channels::install();
    zq::link::install();
    zq::settings::install();
    zq::signalling::install();

    zq::ModelCode = zq::DefaultModelCode;
    zq::SetBandLimits();
    QMainWindow window;
    window.setWindowTitle(zq::GetCaption());
    window.resize(1024, 768);
    window.show();
    return app.exec();
}
