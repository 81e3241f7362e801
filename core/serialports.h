#pragma once
// Port numbers (COM1-COM20, as the radio's users know them) and the serial devices behind them.

#include <QList>
#include <QString>

namespace zq {

constexpr int FirstPort = 1;
constexpr int LastPort = 20;

// The device a port number opens: 1-8 /dev/ttyUSB0-7, 9-12 /dev/ttyACM0-3, 13-20 /dev/ttyS0-7,
// unless the settings store holds a value "COM<n>" naming another device.
QString portDeviceName(int port);

// What trying to open a port's device found.
struct PortState {
    enum Kind { Absent, Refused, Free };
    Kind kind = Absent;
    int error = 0;   // Refused: the system's error number
    QString group;   // Refused: the group whose members may read and write the device, if any

    static PortState free() { return {Free, 0, {}}; }
    static PortState refused(int error, const QString &group = {}) { return {Refused, error, group}; }
};

// The state of a device that could not be opened as a serial port: Absent when there is no such
// file, otherwise Refused with the reason its opening fails and the group that may open it.
PortState unopenedPortState(const QString &device);

// A port's tooltip: its device, and for a refused one why.
QString portToolTip(const QString &device, const PortState &state);

// What the port dialog says of the states of COM1 to COM20 (states[i] is port i + 1): nothing
// while one is free; otherwise that no device is there, or which device refused and, when the
// user may not open it, the group that may and how to join it.
QString noPortText(const QList<PortState> &states);

} // namespace zq
