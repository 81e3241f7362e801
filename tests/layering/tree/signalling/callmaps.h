#pragma once
#include "core/image.h"
#include "channels/channelrecord.h"
