#include "install.h"

#include "frmnote.h"

#include "mainwindow/plugins.h"

namespace zq::settings {

void install()
{
    plugins().dialogs[QStringLiteral("frmNote")] = [](QWidget *owner) {
        frmNote dialog(owner);
        dialog.exec();
    };
}

} // namespace zq::settings
