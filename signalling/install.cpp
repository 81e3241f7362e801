#include "install.h"

#include "frm2tone.h"

#include "mainwindow/plugins.h"

namespace zq::signalling {

void install()
{
    plugins().dialogs[QStringLiteral("frm2Tone")] = frm2Tone::showModal;
}

} // namespace zq::signalling
