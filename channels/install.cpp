/*
 * Fills the plug-in registry with the channel list's interface and the form openers, which are
 * looked up by form name.
 */
#include "install.h"

#include "channellist.h"
#include "frmedit.h"
#include "frmmemorymap.h"

#include "forms/plugins.h"

namespace zq::channels {

void install()
{
    plugins().channelList = makeChannelListApi();
    // The channel list is loaded anew at each opening, and exec holds the caller until the dialog
    // closes.
    plugins().dialogs[QStringLiteral("frmEdit")] = [](QWidget *owner) {
        frmEdit dialog(loadChannelList(), owner);
        dialog.exec();
    };
    plugins().dialogs[QStringLiteral("frmMemoryMap")] = frmMemoryMap::showModal;
    plugins().modeless[QStringLiteral("frmMemoryMap")] = frmMemoryMap::showModeless;
}

} // namespace zq::channels
