#pragma once
// Port numbers (COM1-COM20, as the radio's users know them) and the serial devices behind them.

#include <QString>

namespace zq {

constexpr int FirstPort = 1;
constexpr int LastPort = 20;

// The device a port number opens: 1-8 /dev/ttyUSB0-7, 9-12 /dev/ttyACM0-3, 13-20 /dev/ttyS0-7,
// unless the settings store holds a value "COM<n>" naming another device.
QString portDeviceName(int port);

} // namespace zq
