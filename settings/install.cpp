#include "install.h"

#include "frmnote.h"
#include "frmkey.h"
#include "frmoption.h"
#include "frmemg.h"
#include "frmsc.h"

#include "forms/plugins.h"

namespace zq::settings {

namespace {

// Each opening builds the form anew and releases it when it closes.
template <class Form>
void runModal(QWidget *owner)
{
    Form dialog(owner);
    dialog.exec();
}

} // namespace

void install()
{
    plugins().dialogs[QStringLiteral("frmNote")] = runModal<frmNote>;
    plugins().dialogs[QStringLiteral("frmOption")] = runModal<frmOption>;
    plugins().dialogs[QStringLiteral("frmkey")] = runModal<frmkey>;
    plugins().dialogs[QStringLiteral("frmSC")] = runModal<frmSC>;
    plugins().dialogs[QStringLiteral("frmEmg")] = runModal<frmEmg>;
}

} // namespace zq::settings
