#pragma once

namespace zq::link {
// Registers this subsystem's forms with the main window's plug-in registry.
void install();
}
