/*
 * Fills three slots of the plug-in registry with small functions that look up or create their
 * forms only when called.
 */
#include "install.h"

#include "frmclone.h"
#include "frmcloneemb.h"
#include "transfer.h"

#include "forms/plugins.h"

namespace zq::link {

void install()
{
    plugins().imageTransfer = [](QWidget *owner) { return runImageTransfer(owner); };
    plugins().transferDatas = [](QWidget *owner) { frmcloneemb::instance(owner)->TransferDatas(); };
    plugins().linkBusy = [] { return Transfer::anyActive(); };
}

} // namespace zq::link
