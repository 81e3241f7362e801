#pragma once

namespace zq::settings {
// Registers this subsystem's forms with the main window's plug-in registry.
void install();
}
