/*
 * Fills the plug-in registry's dialog table, so that a caller holding only a form's name can open
 * it modally over an owner widget.
 */
#include "install.h"

#include "frm5tone.h"
#include "frmdtmf.h"
#include "frm2tone.h"
#include "specialcallediting.h"

#include "forms/plugins.h"

namespace zq::signalling {

void install()
{
    // The dialog lives on the stack and is gone once exec returns.
    plugins().dialogs[QStringLiteral("frmDTMF")] = [](QWidget *owner) {
        frmDTMF dialog(owner);
        dialog.exec();
    };
    plugins().dialogs[QStringLiteral("frm2Tone")] = frm2Tone::showModal;
    plugins().dialogs[QStringLiteral("frm5Tone")] = [](QWidget *owner) {
        frm5Tone dialog(owner);
        dialog.exec();
    };
    plugins().dialogs[QStringLiteral("frmSpecial")] = showFrmSpecial;
    plugins().dialogs[QStringLiteral("frmSpecial1")] = showFrmSpecial1;
}

} // namespace zq::signalling
