#pragma once
// Ending the program when the system asks it to: SIGTERM (the end of a session, a service
// manager) and SIGINT (Ctrl+C in a terminal) close the window as its close box does, so that the
// settings are kept and unsaved work is asked about, instead of ending the process on the spot.

class QWidget;

namespace zq {

// From now on, both signals close window once the event loop runs.
void closeOnTerminationSignals(QWidget *window);

} // namespace zq
