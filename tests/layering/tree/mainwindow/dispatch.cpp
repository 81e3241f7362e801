#include "core/globals.h"
#include "settings/install.h"
