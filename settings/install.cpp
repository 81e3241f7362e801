#include "install.h"

#include "frmemg.h"
#include "frmsc.h"

#include "mainwindow/plugins.h"

namespace zq::settings {

void install()
{
    plugins().dialogs[QStringLiteral("frmSC")] = [](QWidget *owner) {
        frmSC dialog(owner);
        dialog.exec();
    };
    plugins().dialogs[QStringLiteral("frmEmg")] = [](QWidget *owner) {
        frmEmg dialog(owner);
        dialog.exec();
    };
}

} // namespace zq::settings
