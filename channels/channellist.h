#pragma once
// The one channel list of the program: where it lives (a child window of the main window, or a
// window of its own when there is no main window), and the interface the main window uses.

#include "forms/plugins.h"

#include <memory>

namespace zq {

class frmChannel;

// The loaded channel list, or null when it is not loaded (before start-up, after "miCloseAll").
frmChannel *channelListForm();

// The channel list, loaded first when it is not: loading sets OpenForms flag 1, refreshes the
// list from the image and shows it.
frmChannel &loadChannelList();

// Commits the list's open cell editor; loads the list when it is not loaded.
void CommitGridEdit();

std::unique_ptr<ChannelListApi> makeChannelListApi();

} // namespace zq
