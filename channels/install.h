#pragma once

namespace zq::channels {
// Registers this subsystem's forms with the main window's plug-in registry.
void install();
}
