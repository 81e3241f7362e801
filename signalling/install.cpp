#include "install.h"

#include "frmdtmf.h"

#include "mainwindow/plugins.h"

namespace zq::signalling {

void install()
{
    plugins().dialogs[QStringLiteral("frmDTMF")] = [](QWidget *owner) {
        frmDTMF dialog(owner);
        dialog.exec();
    };
}

} // namespace zq::signalling
