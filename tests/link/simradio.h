#pragma once
// A simulated radio on the far side of a pseudo-terminal pair, answering the clone protocol from
// its own thread. The program opens deviceName() like any serial port (pointPortAt() puts it
// behind a port number in the settings store). Every frame it receives is logged with its time,
// and a fault can be injected into the reply of any frame. It knows the protocol from its own
// reading of the frames, not from the program's code, so a fault in one shows up against the other.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace zq::test {

class SimulatedRadio {
public:
    static constexpr int MemorySize = 16384;
    static constexpr int DefaultWakeUpReplyLength = 10;
    // The time `bytes` take on a 9600-baud line, ten bits a byte (start bit, 8 data bits, stop bit).
    static constexpr qint64 lineNs(qint64 bytes) { return bytes * 10 * 1000000000LL / 9600; }

    enum class Fault {
        None,
        BadLastByte,   // the reply's last byte is 0x15 instead of 0x06
        Silence,       // no reply at all
        ShortReply,    // the reply lacks its last `arg` bytes (default 1)
        Dribble,       // the reply goes out one byte at a time
        Surplus,       // `arg` bytes 0x06 follow the reply (default 2)
        Late,          // the reply comes `arg` ms late; a frame sent meanwhile is answered after it
        WrongBand,     // the identification reply reports band code `arg`
        DropLine,      // the line goes dead instead of a reply: the pseudo-terminal is torn down
    };

    enum class Kind { WakeUp, Identification, Read, Write, End, Abort, Unknown };

    struct Frame {
        Kind kind;
        QByteArray bytes;
        qint64 ns;        // when its last byte was read, from the radio's start
        int address;      // Read and Write; -1 otherwise
        bool valid;       // a write frame with its checksum and closing 0x06 right; true otherwise
        bool answered;    // a reply (perhaps a faulty one) went out
        Fault fault;      // what was done to its reply
        qint64 replyEndNs = -1;   // when the reply's last byte was written, on the same clock
        qint64 replyDueNs = -1;   // paced: when that byte would have crossed a real line
    };

    // An unpaced radio of band `band` whose memory holds pattern(); it answers the wake-up word
    // `wakeUpWord` only.
    explicit SimulatedRadio(const QByteArray &wakeUpWord, quint8 band = 0x31);
    ~SimulatedRadio();
    SimulatedRadio(const SimulatedRadio &) = delete;
    SimulatedRadio &operator=(const SimulatedRadio &) = delete;

    bool isOpen() const { return m_slaveName.size() > 0; }
    QString deviceName() const { return m_slaveName; }
    // Stores the device under the settings value "COM<port>", so that port number opens this radio.
    void pointPortAt(int port = 1) const;

    // 16384 bytes in which every byte differs from both its neighbours, and no row equals another.
    static QByteArray pattern();
    QByteArray memory() const;
    void setMemory(const QByteArray &bytes);
    void setBand(quint8 band);
    void setWakeUpReplyLength(int length);   // DefaultWakeUpReplyLength unless set
    // Pace every byte in both directions at the 9600-baud byte time, as a real line would.
    void setPaced(bool paced);

    // A fault for the reply to frame `index`, counting from 0 every frame received since the start
    // (frames sent again count anew). fromOnward: the same fault for every later frame too.
    void setFault(int index, Fault fault, int arg = 0, bool fromOnward = false);

    // The reply this radio gives to a frame, as it would send it without a fault.
    QByteArray replyTo(const QByteArray &frame) const;

    QList<Frame> frames() const;
    int frameCount() const;
    // Waits, up to `ms`, until at least `count` frames have been received.
    bool waitForFrames(int count, int ms) const;
    // Waits, up to `ms`, until the reply to frame `index` (counted as setFault counts) has been
    // written to the line whole; false for a frame that is not answered.
    bool waitForReply(int index, int ms) const;
    // Waits, up to `ms`, until every byte written to the line so far is in a logged frame: none
    // waits unread, none is held as the start of a frame (or the line is down).
    bool waitUntilCaughtUp(int ms) const;
    // The line as the program's end has set it, read on the radio's end (the master of a
    // pseudo-terminal reports its slave's settings) as lineSettingsText() writes it. The
    // pseudo-terminal itself keeps every line at 8 data bits without parity, whatever is asked:
    // lineAskedFor() (portrequests.h) tells those two.
    QString lineSettings() const;
    // Unasked-for bytes, written to the line at once.
    void send(const QByteArray &bytes);
    // The line goes dead now, as a pulled cable: the pseudo-terminal is torn down.
    void hangUp();

private:
    struct Injected {
        Fault fault;
        int arg;
        bool onward;
    };
    void run();
    bool parseOne(QByteArray &buffer, qint64 nowNs, bool quiet);
    void handle(Kind kind, const QByteArray &frame, qint64 nowNs);
    QByteArray reply(Kind kind, const QByteArray &frame, int address) const;
    // Returns when the last byte was due on the line (paced), on the monotonic clock.
    qint64 writeOut(const QByteArray &bytes, qint64 lineStartNs);
    void noteReplyEnd(int index, qint64 dueNs);
    Injected faultFor(int index) const;
    qint64 clockNs() const;

    QByteArray m_word;
    QString m_slaveName;
    int m_master = -1;
    int m_slave = -1;          // held for the fixture's life: the line stays up between the program's opens
    int m_wake[2] = {-1, -1};  // stops the thread's poll
    qint64 m_startNs = 0;

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    QByteArray m_memory;
    quint8 m_band;
    int m_wakeUpReplyLength = DefaultWakeUpReplyLength;
    bool m_paced = false;
    bool m_awake = false;
    std::map<int, Injected> m_faults;
    QList<Frame> m_frames;
    qint64 m_held = 0;   // bytes read from the line and not yet in a logged frame
    qint64 m_rxLineFreeNs = 0;   // paced: when the bytes received so far have all crossed the line
    qint64 m_txLineFreeNs = 0;   // paced: when the bytes sent so far have all crossed the line

    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

} // namespace zq::test
