#pragma once
// A serial line's settings as the radio's design writes them, "9600,N,8,1", followed by
// ", hardware flow control" or ", software flow control" where one is on and by ", bytes changed"
// where the line would not carry every byte unchanged.

#include <QString>

#include <termios.h>
#include <utility>

namespace zq::test {

inline QString lineSettingsText(const termios &t)
{
    const std::pair<speed_t, int> speeds[] = {{B1200, 1200},   {B2400, 2400},   {B4800, 4800},  {B9600, 9600},
                                              {B19200, 19200}, {B38400, 38400}, {B57600, 57600}, {B115200, 115200}};
    int baud = 0;
    for (auto [code, value] : speeds)
        if (cfgetospeed(&t) == code && cfgetispeed(&t) == code)
            baud = value;
    const char parity = !(t.c_cflag & PARENB) ? 'N'
                      : (t.c_cflag & CMSPAR)  ? ((t.c_cflag & PARODD) ? 'M' : 'S')
                                              : ((t.c_cflag & PARODD) ? 'O' : 'E');
    const tcflag_t size = t.c_cflag & CSIZE;
    const int dataBits = size == CS5 ? 5 : size == CS6 ? 6 : size == CS7 ? 7 : 8;
    QString text = QStringLiteral("%1,%2,%3,%4").arg(baud).arg(QLatin1Char(parity)).arg(dataBits).arg(t.c_cflag & CSTOPB ? 2 : 1);
    if (t.c_cflag & CRTSCTS)
        text += QStringLiteral(", hardware flow control");
    if (t.c_iflag & (IXON | IXOFF))
        text += QStringLiteral(", software flow control");
    if ((t.c_iflag & (ISTRIP | INLCR | IGNCR | ICRNL | IUCLC | PARMRK)) || (t.c_oflag & OPOST)
        || (t.c_lflag & (ICANON | ECHO | ISIG | IEXTEN)))
        text += QStringLiteral(", bytes changed");
    return text;
}

} // namespace zq::test
