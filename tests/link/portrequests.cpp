/*
 * Records what the process asks of its serial devices by standing in for three C library calls.
 * Each wrapper looks up the next definition of its function, lets a helper note the request or
 * amend the result, and passes the call on. The helpers keep two tables keyed by device path, one
 * of requests in order and one of the last line settings, with one mutex guarding both. The query
 * functions read the tables under the same mutex.
 */
#include "portrequests.h"
#include "linesettings.h"

#include <QHash>

#include <cstdarg>
#include <dlfcn.h>
#include <mutex>
#include <sys/ioctl.h>
#include <unistd.h>

namespace zq::test {

namespace {

std::mutex &logLock()
{
    static std::mutex m;
    return m;
}

// Built on first use, like the mutex and the other table, so a wrapper called during static
// initialisation still finds it ready.
QHash<QString, QStringList> &log()
{
    static QHash<QString, QStringList> requests;
    return requests;
}

struct LineAsked {
    QString text;
    tcflag_t framing = 0;   // the data bits and parity of c_cflag
};

QHash<QString, LineAsked> &lines()
{
    static QHash<QString, LineAsked> asked;
    return asked;
}

constexpr tcflag_t Framing = CSIZE | PARENB | PARODD | CMSPAR;

// Descriptors opened separately on one device resolve to the same path and so share an entry.
// readlink() adds no terminating zero, hence the explicit length; a failure gives an empty path.
QString deviceOf(int fd)
{
    char path[256];
    const ssize_t n = readlink(QByteArray("/proc/self/fd/" + QByteArray::number(fd)).constData(), path, sizeof path - 1);
    return n > 0 ? QString::fromLocal8Bit(path, int(n)) : QString();
}

void note(int fd, unsigned long request, const void *arg)
{
    QStringList seen;
    // QSerialPort claims the device for itself right after opening it and gives it up right
    // before closing it.
    if (request == TIOCEXCL)
        seen << QStringLiteral("open");
    else if (request == TIOCNXCL)
        seen << QStringLiteral("close");
    else if (request == TIOCMBIS || request == TIOCMBIC || request == TIOCMSET) {
        const int lines = arg ? *static_cast<const int *>(arg) : 0;
        // TIOCMSET states both lines, the other two only those in the mask: TIOCMSET with just
        // TIOCM_DTR gives "DTR on", "RTS off", while TIOCMBIC with TIOCM_RTS gives "RTS off"
        // alone.
        for (auto [bit, name] : {std::pair{TIOCM_DTR, "DTR"}, std::pair{TIOCM_RTS, "RTS"}}) {
            const bool named = lines & bit;
            if (request == TIOCMSET || named)
                seen << QLatin1String(name) + ((request == TIOCMBIC || !named) ? QStringLiteral(" off") : QStringLiteral(" on"));
        }
    } else {
        // Other requests leave before `arg` is looked at, since for them it need not point to an
        // int.
        return;
    }
    const QString device = deviceOf(fd);
    std::lock_guard lock(logLock());
    log()[device] += seen;
}

void noteLine(int fd, const termios *t)
{
    if (!t)
        return;
    const QString device = deviceOf(fd);
    const QString text = lineSettingsText(*t);
    std::lock_guard lock(logLock());
    lines()[device] = {text, t->c_cflag & Framing};
}

void keepFraming(int fd, termios *t)
{
    const QString device = deviceOf(fd);
    std::lock_guard lock(logLock());
    const auto it = lines().constFind(device);
    // Only the framing bits are replaced; speed, stop bits and flow control stay as the system
    // reported them.
    if (it != lines().constEnd())
        t->c_cflag = (t->c_cflag & ~Framing) | it->framing;
}

} // namespace

QStringList portRequests(const QString &device)
{
    std::lock_guard lock(logLock());
    return log().value(device);
}

void clearPortRequests()
{
    std::lock_guard lock(logLock());
    log().clear();
    lines().clear();
}

QString lineAskedFor(const QString &device)
{
    std::lock_guard lock(logLock());
    return lines().value(device).text;
}

} // namespace zq::test

// Ahead of the C library's own in the executable's symbol lookup, for every library it loads.
extern "C" int tcsetattr(int fd, int when, const termios *t) __THROW
{
    using Tcsetattr = int (*)(int, int, const termios *);
    // RTLD_NEXT skips this definition; a plain call by name would come straight back here.
    static const auto system = reinterpret_cast<Tcsetattr>(dlsym(RTLD_NEXT, "tcsetattr"));
    zq::test::noteLine(fd, t);
    return system(fd, when, t);
}

extern "C" int tcgetattr(int fd, termios *t) __THROW
{
    using Tcgetattr = int (*)(int, termios *);
    static const auto system = reinterpret_cast<Tcgetattr>(dlsym(RTLD_NEXT, "tcgetattr"));
    const int result = system(fd, t);
    if (result == 0 && t)
        zq::test::keepFraming(fd, t);
    return result;
}

extern "C" int ioctl(int fd, unsigned long request, ...) __THROW
{
    va_list args;
    va_start(args, request);
    void *arg = va_arg(args, void *);
    va_end(args);
    using Ioctl = int (*)(int, unsigned long, ...);
    static const auto system = reinterpret_cast<Ioctl>(dlsym(RTLD_NEXT, "ioctl"));
    zq::test::note(fd, request, arg);
    return system(fd, request, arg);
}
