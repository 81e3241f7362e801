#include "install.h"

#include "channellist.h"

#include "mainwindow/plugins.h"

namespace zq::channels {

void install()
{
    plugins().channelList = makeChannelListApi();
}

} // namespace zq::channels
