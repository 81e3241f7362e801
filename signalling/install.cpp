#include "install.h"

#include "frmdtmf.h"
#include "frm2tone.h"

#include "mainwindow/plugins.h"

namespace zq::signalling {

void install()
{
    plugins().dialogs[QStringLiteral("frmDTMF")] = [](QWidget *owner) {
        frmDTMF dialog(owner);
        dialog.exec();
    };
    plugins().dialogs[QStringLiteral("frm2Tone")] = frm2Tone::showModal;
}

} // namespace zq::signalling
