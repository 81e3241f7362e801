#pragma once
// One exchange with the radio over a serial port, driven by Qt's event loop alone: a frame goes
// out, its reply is gathered across as many readyRead signals as it takes, judged, and the next
// frame follows; a time-out or a wrong reply sends the frame again from a retry budget, and when
// that is spent the user chooses Retry or Cancel. Nothing here waits or sleeps.
//
// The image transfer and the embedded-information read are the same engine with two
// configurations (TransferConfig): plan (with how long each reply may run), timing, retry budget,
// question title, modem lines, what Retry and Cancel do.

#include "protocol.h"

#include "core/image.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QSerialPort>
#include <QTimer>

namespace zq::link {

struct TransferConfig {
    FramePlan plan;
    LinkTiming timing;
    QByteArray wakeUpWord;
    quint8 modelCode = 0;          // what BandUse::Check compares the radio's band with
    int automaticRetries = 7;      // failed frames sent again silently in one transfer
    QString failureTitle;          // title of the Retry/Cancel question
    bool raiseModemLines = true;   // DTR and RTS on after opening, where the port can
    bool reopenOnRetry = false;    // Retry closes the port and opens it again after reopenPauseMs
    bool abortOnCancel = true;     // Cancel sends the abort frame before the port closes
};

enum class Outcome {
    Completed,     // the end frame has left and the port is closed
    BandRefused,   // the radio's band does not accept the image's model code; nothing more was sent
    UnknownBand,   // the radio reported a band code the program does not know; nothing more was sent
    Cancelled,     // Cancel at the question (after the abort frame where configured)
    Aborted,       // abort(): the abort frame went out and the port is closed
    PortFailed,    // the port failed, disappeared or could not be opened again (errorString())
};

class Transfer : public QObject {
    Q_OBJECT
public:
    // `source` is copied: write frames take their rows from it, and received() starts as it.
    Transfer(TransferConfig config, const Image &source, QObject *parent = nullptr);
    ~Transfer() override;

    // Opens the device at the line settings and empties both buffers; false, with errorString()
    // the system's text, when it cannot be opened.
    bool open(const QString &device);
    // Why the port could not be opened, or why it failed (may be empty for a failure).
    QString errorString() const { return m_errorText; }
    // The device given to open().
    QString device() const { return m_device; }

    // Sends the first frame. Ends with exactly one finished() unless stop() ends it first.
    void start();

    // While the owner shows a box of its own: both timers stop and input is discarded. resume()
    // sends an outstanding frame again (it may have been answered while the box was up).
    void pause();
    void resume();
    // Sends the abort frame; finished(Aborted) once it has left and the port is closed.
    void abort();
    // Closes the port at once, sends nothing, and emits nothing.
    void stop();

    bool isActive() const { return m_counted; }   // opened and not yet ended
    static bool anyActive();                      // some exchange holds a port

    const Image &received() const { return m_received; }   // the source with the rows read so far
    quint8 radioBand() const { return m_band; }             // band byte of the identification reply
    bool hasSentWriteFrame() const { return m_sentWrite; }
    bool isEnding() const;                                  // the end or abort frame has gone out
    int retriesUsed() const { return m_retries; }
    int progress() const { return m_progress; }
    int progressMaximum() const { return m_progressMax; }
    int portOpens() const { return m_opens; }              // open() and every reopening on Retry
    // When each frame went out, in nanoseconds on one monotonic clock.
    const QList<qint64> &sendTimesNs() const { return m_sendTimes; }

signals:
    // Accepted counted steps since the start or since the last retry (a retry starts it at 0).
    void progressChanged(int value, int maximum);
    // A frame has gone out: the plan's step, or -1 for the abort frame.
    void frameSent(int step, const QByteArray &bytes);
    // An accepted read reply has put its data into row `row` of received().
    void rowReceived(int row);
    void finished(zq::link::Outcome outcome);

private:
    enum class Phase {
        Idle,        // not started
        Waiting,     // the frame of m_step goes out when the spacing allows
        Awaiting,    // a frame is out, its reply is being gathered
        Settling,    // a reply that may run longer has its length; the line must go quiet
        Deciding,    // a frame failed; the decision runs from the event loop
        Reopening,   // Retry: the port is closed for a pause before it opens again
        Ending,      // the end frame is out; the port closes after the end pause
        Closing,     // the abort frame or a refusal ends the exchange; the port closes next
        Done,
    };

    const Step &step() const { return m_cfg.plan.steps.at(m_step); }
    void configurePort();
    bool openPort();
    void scheduleSend();
    void sendStep();
    // The wait of the frame just sent (its reply's allowance, or the pause before the port
    // closes), `ms` from the moment the whole frame has left the program.
    void startFrameWait(int ms);
    void startWaitNow();
    // Reads what the system already holds for the port; true when that moved the exchange on.
    bool takeWaitingInput();
    void judge();
    void fail();
    void decide();
    void ask();
    void startOver();
    void reopen();
    void endWith(Outcome outcome);
    void sendAbort(Outcome outcome);
    void closeSoon(Outcome outcome);
    void closePort();
    void failPort();
    void discardInput();
    void setProgress(int value);
    int replyWaitMs(const Step &s, int frameBytes) const;
    qint64 sendNotBefore() const;   // on the clock of now()
    qint64 now() const { return m_clock.nsecsElapsed(); }

    void onSendTimer();
    void onReplyTimer();
    void onReadyRead();
    void onBytesWritten();
    void onError(QSerialPort::SerialPortError error);

    TransferConfig m_cfg;
    Image m_source;
    Image m_received;
    QSerialPort m_port;
    QString m_device;
    QTimer m_sendTimer;    // the next frame, or the reopening after a pause
    QTimer m_replyTimer;   // the reply time-out, a decision due at once, the pause before closing
    QElapsedTimer m_clock;

    Phase m_phase = Phase::Idle;
    Outcome m_pending = Outcome::Completed;
    int m_step = 0;
    int m_retries = 0;
    int m_progress = 0;
    int m_progressMax = 0;
    int m_opens = 0;
    QByteArray m_reply;
    qint64 m_lastSendNs = -1;
    int m_lastFrameBytes = 0;
    int m_waitAfterLeavingMs = -1;    // the frame's wait, while it has not yet left the program
    bool m_answerMayFollow = false;   // a send of the current frame timed out or was interrupted
    qint64 m_notBeforeNs = 0;
    quint8 m_band = 0;
    bool m_sentWrite = false;
    bool m_paused = false;
    bool m_asking = false;
    bool m_portFailed = false;
    bool m_counted = false;
    QString m_errorText;
    QList<qint64> m_sendTimes;
};

// The configured wake-up word; when none is set, or the one set is not seven printable
// characters, the user is told which and where to set it, and the result is empty.
QByteArray wakeUpWordOrExplain();
// What the user is told when a transfer on port `port` ends with Outcome::PortFailed, naming the
// port and its device as portOpenFailureText does:
// "The connection to the radio was lost. ...\nCOM1 (/dev/ttyUSB0): the port could not be read".
QString connectionLostText(int port, const Transfer &transfer);
// A port's failure during a transfer (a resource, read or write error), told by its code: the
// system text that Qt adds may be left over from an earlier call, as "Resource temporarily
// unavailable" is after a read at the end of a hung-up line.
QString portFailureText(QSerialPort::SerialPortError error);
// Why port `port` could not be opened, naming it and its device:
// "COM1 (/dev/ttyUSB0): No such file or directory".
QString portOpenFailureText(int port, const Transfer &transfer);

} // namespace zq::link
