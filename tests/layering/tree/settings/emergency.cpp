#include "signalling/callmaps.h"

#  include "channels/channellist.h"
