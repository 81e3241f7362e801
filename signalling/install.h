#pragma once

namespace zq::signalling {
// Registers this subsystem's forms with the main window's plug-in registry.
void install();
}
