/*
 * Plays the radio at the master end of a pseudo-terminal, while the program opens the slave end as
 * its port. A thread started by the constructor collects incoming bytes, cuts them into frames,
 * logs each one, applies it to the simulated memory and writes the reply, which an injected fault
 * may spoil. Tests set up and inspect the radio from their own thread, so the shared state is
 * guarded by one mutex, and a condition variable announces each logged frame and each finished
 * reply. When paced, bytes in both directions are timed as on a real serial line.
 */
#include "simradio.h"
#include "linesettings.h"

#include "core/registry.h"

#include <cerrno>
#include <chrono>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/prctl.h>
#include <termios.h>
#include <unistd.h>

namespace zq::test {

namespace {

constexpr qint64 ByteNs = SimulatedRadio::lineNs(1);
constexpr qint64 QuietNs = 20LL * 1000000;              // an "E" with nothing after it for this long is an abort
constexpr quint8 Ack = 0x06;
constexpr quint8 Nak = 0x15;

qint64 monotonicNs()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

// The deadline is absolute, so going back to sleep after a signal does not lengthen the wait.
void sleepUntil(qint64 ns)
{
    timespec ts{time_t(ns / 1000000000LL), long(ns % 1000000000LL)};
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &ts, nullptr) == EINTR) {
    }
}

} // namespace

// The thread starts last, once the line, the wake-up pipe and the name are ready; if the terminal
// or the pipe cannot be made, there is no thread and the name stays unset.
SimulatedRadio::SimulatedRadio(const QByteArray &wakeUpWord, quint8 band)
    : m_word(wakeUpWord), m_memory(pattern()), m_band(band)
{
    m_startNs = monotonicNs();
    char name[256] = {};
    if (openpty(&m_master, &m_slave, name, nullptr, nullptr) != 0)
        return;
    // At once: until the program opens its end, the line discipline would echo and translate.
    termios t;
    tcgetattr(m_slave, &t);
    cfmakeraw(&t);
    tcsetattr(m_slave, TCSANOW, &t);
    // run() reads while holding the mutex, so a read that blocked would lock out every test call;
    // writeOut() handles the resulting EAGAIN itself.
    fcntl(m_master, F_SETFL, fcntl(m_master, F_GETFL) | O_NONBLOCK);
    if (pipe(m_wake) != 0)
        return;
    m_slaveName = QString::fromLocal8Bit(name);
    m_thread = std::thread([this] { run(); });
}

// The byte in the pipe ends a poll() that may have no timeout, which the flag alone could not do.
// The descriptors are closed only after the join, as the thread uses them until then.
SimulatedRadio::~SimulatedRadio()
{
    m_stop = true;
    if (m_wake[1] >= 0) {
        const char c = 0;
        [[maybe_unused]] const auto n = ::write(m_wake[1], &c, 1);
    }
    if (m_thread.joinable())
        m_thread.join();
    for (int fd : {m_master, m_slave, m_wake[0], m_wake[1]})
        if (fd >= 0)
            ::close(fd);
}

void SimulatedRadio::pointPortAt(int port) const
{
    SaveSettingString(RegistryRoot::LocalMachine, settingsKeyPath(), QStringLiteral("COM%1").arg(port), m_slaveName);
}

QByteArray SimulatedRadio::pattern()
{
    // Row r, column c: 17c + r, and the last column also carries which quarter the row lies in.
    QByteArray m(MemorySize, 0);
    for (int a = 0; a < MemorySize; ++a) {
        const int r = a >> 4, c = a & 15;
        // Without the last term rows 256 apart would be identical: address 0x000F holds 255, and
        // 0x100F would too, but with 64 added it is 575, kept as 63.
        m[a] = char(quint8(17 * c + r + (c == 15 ? 64 * (r >> 8) : 0)));
    }
    return m;
}

QByteArray SimulatedRadio::memory() const
{
    std::lock_guard lock(m_mutex);
    return m_memory;
}

void SimulatedRadio::setMemory(const QByteArray &bytes)
{
    std::lock_guard lock(m_mutex);
    // Cut or zero-filled to the full size, so rows within the memory can be read whole.
    m_memory = bytes.left(MemorySize).leftJustified(MemorySize, '\0');
}

void SimulatedRadio::setBand(quint8 band)
{
    std::lock_guard lock(m_mutex);
    m_band = band;
}

void SimulatedRadio::setWakeUpReplyLength(int length)
{
    std::lock_guard lock(m_mutex);
    m_wakeUpReplyLength = length;
}

void SimulatedRadio::setPaced(bool paced)
{
    std::lock_guard lock(m_mutex);
    m_paced = paced;
}

void SimulatedRadio::setFault(int index, Fault fault, int arg, bool fromOnward)
{
    std::lock_guard lock(m_mutex);
    m_faults[index] = {fault, arg, fromOnward};
}

// The fault set for exactly this frame wins, otherwise the nearest earlier one that applies
// onward. With an onward fault at 3 and a single one at 5, frame 4 gets the first, 5 the second
// and 6 the first again. The caller holds the mutex.
SimulatedRadio::Injected SimulatedRadio::faultFor(int index) const
{
    auto it = m_faults.upper_bound(index);
    while (it != m_faults.begin()) {
        --it;
        if (it->first == index || it->second.onward)
            return it->second;
    }
    return {Fault::None, 0, false};
}

QList<SimulatedRadio::Frame> SimulatedRadio::frames() const
{
    std::lock_guard lock(m_mutex);
    return m_frames;
}

int SimulatedRadio::frameCount() const
{
    std::lock_guard lock(m_mutex);
    return int(m_frames.size());
}

bool SimulatedRadio::waitForFrames(int count, int ms) const
{
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::milliseconds(ms), [&] { return m_frames.size() >= count; });
}

// A frame that gets no reply never has its end time set, so waiting for it runs to the timeout and
// returns false.
bool SimulatedRadio::waitForReply(int index, int ms) const
{
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::milliseconds(ms), [&] {
        return m_frames.size() > index && m_frames[index].replyEndNs >= 0;
    });
}

bool SimulatedRadio::waitUntilCaughtUp(int ms) const
{
    // The thread reads under the lock and logs a frame's bytes under it, so no look falls between
    // a read and the frame it ends in. A poll, unlike FIONREAD, first moves on what the kernel
    // still holds for the line, so bytes written a moment ago count as unread.
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::milliseconds(ms), [&] {
        if (m_master < 0)
            return true;
        pollfd line{m_master, POLLIN, 0};
        // m_held counts bytes taken from the line but not yet logged as part of a frame, so an
        // incomplete frame in the thread's buffer also keeps this false.
        return m_held == 0 && poll(&line, 1, 0) >= 0 && !(line.revents & POLLIN);
    });
}

QString SimulatedRadio::lineSettings() const
{
    termios t{};
    std::lock_guard lock(m_mutex);
    return m_master >= 0 && tcgetattr(m_master, &t) == 0 ? lineSettingsText(t) : QString();
}

// Writes from the caller's thread, without a frame in the log; when paced, the bytes queue behind
// any reply already scheduled.
void SimulatedRadio::send(const QByteArray &bytes)
{
    writeOut(bytes, monotonicNs());
}

qint64 SimulatedRadio::clockNs() const
{
    return monotonicNs() - m_startNs;
}

// Works out the answer alone: nothing is logged or stored, no fault applies, and the radio need
// not be awake. An unrecognised frame gives an empty array.
QByteArray SimulatedRadio::replyTo(const QByteArray &frame) const
{
    std::lock_guard lock(m_mutex);
    if (frame == m_word)
        return reply(Kind::WakeUp, frame, -1);
    if (frame.size() == 1 && frame[0] == 0x02)
        return reply(Kind::Identification, frame, -1);
    const int address = frame.size() >= 3 ? (quint8(frame[1]) << 8 | quint8(frame[2])) : -1;
    if (frame.size() == 4 && frame[0] == 'R')
        return reply(Kind::Read, frame, address);
    if (frame.size() == 22 && frame[0] == 'W')
        return reply(Kind::Write, frame, address);
    return {};
}

// The radio's own replies: a header it chooses, the wanted bytes where the program looks for
// them, and 0x06 last.
QByteArray SimulatedRadio::reply(Kind kind, const QByteArray &frame, int address) const
{
    QByteArray r;
    switch (kind) {
    case Kind::WakeUp:
        // The length includes the closing 0x06: 8 gives "QX731ZQ" and 0x06, while 14 gives all
        // eleven characters, two 'Q's as filler and 0x06.
        r = QByteArray("QX731ZQ-731").left(m_wakeUpReplyLength - 1).leftJustified(m_wakeUpReplyLength - 1, 'Q');
        r.append(char(Ack));
        break;
    case Kind::Identification:
        r = QByteArray("ZQ731-ID\x01", 9);   // bytes 1 to 9
        r.append(char(m_band));              // byte 10
        r.append(QByteArray("\x10\x20\x30\x40\x50\x60", 6));
        r.append(char(Ack));                 // byte 17
        break;
    case Kind::Read: {
        r = frame.left(4);
        r.append(QByteArray(4, '\0'));
        const QByteArray data = m_memory.mid(address, 16);
        r.append(data);
        quint8 sum = 0;
        for (char b : data)
            sum += quint8(b);
        r.append(char(sum));                 // byte 25
        r.append(char(Ack));                 // byte 26
        break;
    }
    case Kind::Write: {
        r = frame.left(4);
        r.append(QByteArray(18, '\0'));
        quint8 sum = 0;
        // The sum covers address, length and row but not the 'W', modulo 256: a row of zeros for
        // 0x0100 sums to 0x01 + 0x00 + 0x10 = 0x11.
        for (int i = 1; i <= 19; ++i)
            sum += quint8(frame[i]);
        const bool valid = quint8(frame[20]) == sum && quint8(frame[21]) == Ack;
        r.append(char(valid ? Ack : Nak));   // byte 23
        break;
    }
    default:
        break;
    }
    return r;
}

void SimulatedRadio::run()
{
    // Paced bytes leave on their deadlines, not up to the default 50 us later.
    prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
    QByteArray buffer;
    qint64 lastRxNs = 0;
    while (!m_stop) {
        int master;
        {
            std::lock_guard lock(m_mutex);
            master = m_master;
        }
        if (master < 0)
            return;
        pollfd fds[2] = {{master, POLLIN, 0}, {m_wake[0], POLLIN, 0}};
        int timeoutMs = -1;
        // With bytes left over, poll() must wake once the line counts as quiet. Rounding up keeps
        // it from waking early: 5 ms after the last byte, the timeout is 16 ms.
        if (!buffer.isEmpty())
            timeoutMs = int(std::max<qint64>(1, (lastRxNs + QuietNs - monotonicNs()) / 1000000 + 1));
        const int n = poll(fds, 2, timeoutMs);
        if (n < 0 && errno != EINTR)
            return;
        if (fds[1].revents & POLLIN)
            return;
        bool quiet = false;
        if (fds[0].revents & POLLIN) {
            char chunk[4096];
            ssize_t got;
            {
                // hangUp() closes the master under the same mutex, so the descriptor is checked
                // again here and cannot be closed during the read.
                std::lock_guard lock(m_mutex);
                if (m_master < 0)
                    return;
                got = ::read(m_master, chunk, sizeof chunk);
                if (got > 0) {
                    lastRxNs = monotonicNs();
                    m_held += got;
                    // The pseudo-terminal delivers at once, so this works out when the bytes would
                    // have finished crossing a real line, queued behind those still on it.
                    if (m_paced)
                        m_rxLineFreeNs = std::max(m_rxLineFreeNs, lastRxNs) + got * ByteNs;
                }
            }
            if (got > 0) {
                buffer.append(chunk, int(got));
            } else if (got < 0 && errno != EAGAIN) {
                usleep(1000);
            }
        } else if (fds[0].revents & (POLLHUP | POLLERR)) {
            usleep(1000);   // no slave end open at the moment
        } else if (n == 0) {
            quiet = true;
        }
        // One read may bring several frames or part of one; parsing goes on until the buffer is
        // empty or its start needs more bytes.
        while (!buffer.isEmpty() && parseOne(buffer, clockNs(), quiet || monotonicNs() >= lastRxNs + QuietNs)) {
        }
    }
}

// Takes one frame off the front of the buffer and handles it, or returns false to wait for more.
// `quiet` settles beginnings that could still grow into something longer.
bool SimulatedRadio::parseOne(QByteArray &buffer, qint64 nowNs, bool quiet)
{
    auto take = [&](Kind kind, int length) {
        const QByteArray frame = buffer.left(length);
        buffer.remove(0, length);
        handle(kind, frame, nowNs);
        return true;
    };
    // The wake-up word comes first, as it may begin with a letter that also starts a command. A
    // partial word waits until the line is quiet, then falls through to the cases below.
    if (buffer.startsWith(m_word))
        return take(Kind::WakeUp, int(m_word.size()));
    if (m_word.startsWith(buffer) && !quiet)
        return false;
    switch (buffer[0]) {
    case 0x02:
        return take(Kind::Identification, 1);
    case 'R':
        // Read and write frames go by length, not by an end mark, because a row may hold any byte
        // value.
        return buffer.size() >= 4 && take(Kind::Read, 4);
    case 'W':
        return buffer.size() >= 22 && take(Kind::Write, 22);
    case 'E':
        if (buffer.startsWith("END"))
            return take(Kind::End, 3);
        // "EN" waits for its "D"; if the line goes quiet first, the "E" is an abort and the "N" an
        // unknown byte. "EX" is an abort at once.
        if (QByteArray("END").startsWith(buffer) && !quiet)
            return false;
        return take(Kind::Abort, 1);
    default:
        return take(Kind::Unknown, 1);
    }
}

// Logs the frame and changes the radio's state in one hold of the mutex, then replies without it,
// so tests can look in while a slow reply is going out.
void SimulatedRadio::handle(Kind kind, const QByteArray &frame, qint64 nowNs)
{
    QByteArray out;
    Injected f;
    qint64 lineStart;
    int index;
    {
        std::lock_guard lock(m_mutex);
        // Faults are matched against this position in the log, where each unknown byte also counts
        // as a frame.
        index = int(m_frames.size());
        f = faultFor(index);
        Frame rec{kind, frame, nowNs, -1, true, false, f.fault, -1, -1};
        if (kind == Kind::Read || kind == Kind::Write)
            rec.address = quint8(frame[1]) << 8 | quint8(frame[2]);
        switch (kind) {
        case Kind::WakeUp:
            m_awake = true;
            out = reply(kind, frame, -1);
            break;
        case Kind::Identification:
        case Kind::Read:
            // An identification has address -1 and so passes the range check; a read beyond the
            // memory, or anything before the wake-up, gets no answer.
            if (m_awake && rec.address + 16 <= MemorySize)
                out = reply(kind, frame, rec.address);
            break;
        case Kind::Write:
            if (m_awake && rec.address + 16 <= MemorySize) {
                out = reply(kind, frame, rec.address);
                // Judged from the reply before a fault alters it, so a valid row is stored even
                // when the program is then sent a spoiled answer.
                rec.valid = quint8(out.back()) == Ack;
                if (rec.valid)
                    m_memory.replace(rec.address, 16, frame.mid(4, 16));
            }
            break;
        case Kind::End:
        case Kind::Abort:
            m_awake = false;
            break;
        case Kind::Unknown:
            break;
        }
        // Faults only change a reply that exists; a frame the radio would not answer stays
        // unanswered.
        if (!out.isEmpty()) {
            switch (f.fault) {
            case Fault::BadLastByte: out[out.size() - 1] = char(Nak); break;
            case Fault::Silence: out.clear(); break;
            case Fault::ShortReply: out.chop(f.arg > 0 ? f.arg : 1); break;
            case Fault::Surplus: out.append(QByteArray(f.arg > 0 ? f.arg : 2, char(Ack))); break;
            case Fault::WrongBand:
                if (kind == Kind::Identification)
                    out[9] = char(f.arg);
                break;
            default: break;
            }
        }
        rec.answered = !out.isEmpty() && f.fault != Fault::DropLine;
        m_frames.append(rec);
        // Lowered in the same hold that logs the frame, so waitUntilCaughtUp() cannot see the
        // bytes as neither held nor logged.
        m_held -= frame.size();
        // A paced reply may not start before the request itself would have crossed the line.
        lineStart = m_paced ? m_rxLineFreeNs : 0;
    }
    m_changed.notify_all();
    if (out.isEmpty())
        return;
    if (f.fault == Fault::DropLine) {
        hangUp();
        return;
    }
    if (f.fault == Fault::Late)
        usleep(useconds_t((f.arg > 0 ? f.arg : 100) * 1000));
    qint64 due = -1;
    if (f.fault == Fault::Dribble) {
        // Each byte is a write of its own with a pause after it, so the program can meet the reply
        // in pieces.
        for (char b : out) {
            due = writeOut(QByteArray(1, b), lineStart);
            usleep(300);
        }
    } else {
        due = writeOut(out, lineStart);
    }
    noteReplyEnd(index, due);
}

void SimulatedRadio::noteReplyEnd(int index, qint64 dueNs)
{
    {
        std::lock_guard lock(m_mutex);
        m_frames[index].replyEndNs = clockNs();
        // The due time comes from writeOut() on the system's monotonic clock; taking off the start
        // puts it on the same scale as the log's other times.
        if (m_paced)
            m_frames[index].replyDueNs = dueNs - m_startNs;
    }
    m_changed.notify_all();
}

// Returns when the last byte is due across the line, or -1 if the line is gone. When paced, the
// line is reserved under the mutex before writing, so a reply and a send() from another thread get
// successive slots.
qint64 SimulatedRadio::writeOut(const QByteArray &bytes, qint64 lineStartNs)
{
    bool paced;
    int master;
    qint64 start;
    {
        std::lock_guard lock(m_mutex);
        paced = m_paced;
        master = m_master;
        start = std::max(lineStartNs, m_txLineFreeNs);
        if (paced)
            m_txLineFreeNs = start + bytes.size() * ByteNs;
    }
    if (master < 0)
        return -1;
    int done = 0;
    while (done < bytes.size()) {
        int upTo = int(bytes.size());
        if (paced) {
            // Byte k has crossed the line (k + 1) byte times after the line was free; send what has.
            const qint64 t = monotonicNs();
            // If the thread wakes 2.5 byte times after the start, two bytes have crossed and both
            // go out now; the third waits for its own deadline. Before the start the quotient is
            // not positive, so nothing is sent.
            upTo = int(std::min<qint64>(bytes.size(), (t - start) / ByteNs));
            if (upTo <= done) {
                sleepUntil(start + (done + 1) * ByteNs);
                continue;
            }
        }
        const ssize_t n = ::write(master, bytes.constData() + done, size_t(upTo - done));
        if (n > 0) {
            done += int(n);
        } else if (n < 0 && errno == EAGAIN) {
            // The terminal's buffer is full: wait up to 10 ms for room, then try again. Other
            // errors give up the rest of the bytes.
            pollfd p{master, POLLOUT, 0};
            poll(&p, 1, 10);
        } else {
            break;
        }
    }
    return start + bytes.size() * ByteNs;
}

// The -1 makes run() end at its next look and keeps the destructor from closing the descriptor a
// second time.
void SimulatedRadio::hangUp()
{
    std::lock_guard lock(m_mutex);
    if (m_master >= 0)
        ::close(m_master);
    m_master = -1;
}

} // namespace zq::test
