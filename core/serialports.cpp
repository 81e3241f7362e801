/*
 * Maps port numbers to device paths and puts into words why a device did not open. The path from
 * portDeviceName is what unopenedPortState examines after a failed attempt; the PortState it
 * returns is then worded by portToolTip for one port or by noPortText for the whole list. Both
 * take their reason from refusal, so the same state is explained alike in both places. No state is
 * kept here between calls.
 */
#include "serialports.h"

#include "registry.h"
#include "strings.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace zq {

namespace {

// A refusal the user can end by joining the device's group.
bool groupWouldHelp(const PortState &state)
{
    // The group is empty unless it may both read and write, so a permission error alone is not
    // enough.
    return (state.error == EACCES || state.error == EPERM) && !state.group.isEmpty();
}

QString refusal(const PortState &state)
{
    const QString why = qt_error_string(state.error);
    return groupWouldHelp(state) ? LoadText(text::GroupMayOpen).arg(why, state.group) : why;
}

} // namespace

QString portDeviceName(int port)
{
    // The stored name is looked up before any range check, so it also serves a number outside 1 to
    // 20.
    const QString configured = configValue(QStringLiteral("COM%1").arg(port));
    if (!configured.isEmpty())
        return configured;
    if (port >= 1 && port <= 8)
        return QStringLiteral("/dev/ttyUSB%1").arg(port - 1);
    if (port >= 9 && port <= 12)
        return QStringLiteral("/dev/ttyACM%1").arg(port - 9);
    if (port >= 13 && port <= 20)
        return QStringLiteral("/dev/ttyS%1").arg(port - 13);
    return {};
}

PortState unopenedPortState(const QString &device)
{
    const QByteArray path = QFile::encodeName(device);
    if (device.isEmpty())
        return {};
    PortState state = PortState::refused(0);
    struct stat st {};
    if (::stat(path.constData(), &st) != 0) {
        // ENOTDIR means that a parent in the path is no directory, so the device is as absent as
        // with ENOENT.
        if (errno == ENOENT || errno == ENOTDIR)
            return {};
        state.error = errno;
        return state;
    }
    // Both bits are needed because the device is opened for reading and writing: mode 0660 names
    // the group, 0640 does not.
    if ((st.st_mode & (S_IRGRP | S_IWGRP)) == (S_IRGRP | S_IWGRP))
        if (const group *g = ::getgrgid(st.st_gid))
            state.group = QString::fromLocal8Bit(g->gr_name);
    // Opened again to learn the system's reason; O_NONBLOCK, so that a modem line does not wait
    // for its carrier.
    const int fd = ::open(path.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        state.error = errno;
        return state;
    }
    // The error is taken before close, which could change errno. A plain file, for example, gives
    // ENOTTY here.
    termios settings {};
    // A terminal that opens here but not as a serial port is, as a rule, held by another program.
    state.error = ::tcgetattr(fd, &settings) != 0 ? errno : EBUSY;
    ::close(fd);
    return state;
}

QString portToolTip(const QString &device, const PortState &state)
{
    if (state.kind != PortState::Refused)
        return device;
    return QStringLiteral("%1: %2").arg(device, refusal(state));
}

QString noPortText(const QList<PortState> &states)
{
    int shown = -1;
    for (int i = 0; i < states.size(); ++i) {
        const PortState &state = states[i];
        if (state.kind == PortState::Free)
            return {};
        // The first refusal is kept unless a later one can be ended by joining a group. With COM1
        // busy and COM3 denied to a non-member, shown moves from 0 to 2, and later refusals leave
        // it there.
        if (state.kind == PortState::Refused && (shown < 0 || (groupWouldHelp(state) && !groupWouldHelp(states[shown]))))
            shown = i;
    }
    if (shown < 0)
        return LoadText(text::NoDeviceFound);
    const PortState &state = states[shown];
    QString text = LoadText(text::NoPortOpens) + QLatin1Char('\n')
        + QStringLiteral("COM%1 (%2): %3").arg(shown + 1).arg(portDeviceName(shown + 1), refusal(state));
    if (groupWouldHelp(state))
        text += QLatin1Char('\n') + LoadText(text::JoinGroup).arg(state.group);
    return text;
}

} // namespace zq
