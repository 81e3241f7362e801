#pragma once
// What the program asks of a serial device beyond its bytes, as the system sees it: the claim each
// opening makes of the device and its release before each closing, every modem line switched, and
// the line settings. A test executable that links this puts it in front of the C library's
// ioctl(), tcsetattr() and tcgetattr(), so what the real QSerialPort asks of the device is seen,
// also where the device, a pseudo-terminal, cannot do it: it has no modem lines, and it keeps 8
// data bits without parity whatever is set, so the data bits and parity last set on a device are
// reported back when they are read, as a serial port keeps them. Every request still goes on to
// the system unchanged.

#include <QString>
#include <QStringList>

namespace zq::test {

// The requests made of `device` since the last clearPortRequests(), in order: "open", "close",
// "DTR on", "DTR off", "RTS on", "RTS off".
QStringList portRequests(const QString &device);
void clearPortRequests();
// The line settings last set on `device`, as lineSettingsText() (linesettings.h) writes them; empty
// when none were set since clearPortRequests().
QString lineAskedFor(const QString &device);

} // namespace zq::test
