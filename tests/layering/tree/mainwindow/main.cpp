#include "channels/install.h"
#include "link/install.h"
#include "settings/install.h"
#include "signalling/install.h"
