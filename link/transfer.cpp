#include "transfer.h"

#include "core/bands.h"
#include "core/registry.h"
#include "core/seams.h"
#include "core/strings.h"

#include <algorithm>

namespace zq::link {

namespace {

int activeTransfers = 0;

constexpr qint64 NsPerMs = 1000000;

} // namespace

Transfer::Transfer(TransferConfig config, const Image &source, QObject *parent)
    : QObject(parent), m_cfg(std::move(config)), m_source(source), m_received(source)
{
    m_progressMax = m_cfg.plan.countedSteps();
    for (QTimer *t : {&m_sendTimer, &m_replyTimer}) {
        t->setSingleShot(true);
        t->setTimerType(Qt::PreciseTimer);
    }
    connect(&m_sendTimer, &QTimer::timeout, this, &Transfer::onSendTimer);
    connect(&m_replyTimer, &QTimer::timeout, this, &Transfer::onReplyTimer);
    connect(&m_port, &QSerialPort::readyRead, this, &Transfer::onReadyRead);
    connect(&m_port, &QSerialPort::bytesWritten, this, &Transfer::onBytesWritten);
    connect(&m_port, &QSerialPort::errorOccurred, this, &Transfer::onError);
    m_clock.start();
}

Transfer::~Transfer()
{
    if (m_counted)
        --activeTransfers;
}

bool Transfer::anyActive()
{
    return activeTransfers > 0;
}

bool Transfer::isEnding() const
{
    return m_phase == Phase::Ending || m_phase == Phase::Closing || m_phase == Phase::Done;
}

void Transfer::configurePort()
{
    m_port.setPortName(m_device);
    m_port.setBaudRate(BaudRate);
    m_port.setDataBits(QSerialPort::Data8);
    m_port.setParity(QSerialPort::NoParity);
    m_port.setStopBits(QSerialPort::OneStop);
    m_port.setFlowControl(QSerialPort::NoFlowControl);
    m_port.setReadBufferSize(ReceiveBufferSize);
}

bool Transfer::openPort()
{
    configurePort();
    if (!m_port.open(QIODevice::ReadWrite)) {
        m_errorText = m_port.errorString();
        return false;
    }
    ++m_opens;
    m_port.clear(QSerialPort::AllDirections);
    if (m_cfg.raiseModemLines) {
        // A port without modem lines (a pseudo-terminal, some adapters) still carries the data.
        m_port.setDataTerminalReady(true);
        m_port.setRequestToSend(true);
    }
    m_port.clearError();
    return true;
}

bool Transfer::open(const QString &device)
{
    m_device = device;
    if (!openPort())
        return false;
    if (!m_counted) {
        m_counted = true;
        ++activeTransfers;
    }
    return true;
}

void Transfer::start()
{
    m_step = 0;
    m_retries = 0;
    setProgress(0);
    m_phase = Phase::Waiting;
    scheduleSend();
}

void Transfer::scheduleSend()
{
    if (m_phase == Phase::Reopening) {
        m_sendTimer.start(m_cfg.timing.reopenPauseMs);
        return;
    }
    const qint64 wait = sendNotBefore() - now();
    m_sendTimer.start(wait <= 0 ? 0 : int((wait + NsPerMs - 1) / NsPerMs));
}

void Transfer::onSendTimer()
{
    if (m_paused || m_asking)
        return;
    if (m_phase == Phase::Reopening) {
        reopen();
        return;
    }
    if (m_phase != Phase::Waiting)
        return;
    if (now() < sendNotBefore()) {   // a timer may fire a little early
        scheduleSend();
        return;
    }
    sendStep();
}

qint64 Transfer::sendNotBefore() const
{
    const qint64 spaced = m_lastSendNs < 0 ? 0 : m_lastSendNs + m_cfg.timing.frameSpacingMs * NsPerMs;
    return std::max(m_notBeforeNs, spaced);
}

int Transfer::replyWaitMs(const Step &s, int frameBytes) const
{
    return m_cfg.timing.replyTimeoutMs + (m_cfg.timing.addWireTime ? wireTimeMs(frameBytes + s.replyLength) : 0);
}

void Transfer::sendStep()
{
    const Step &s = step();
    // Nothing that is already in the buffer can answer the frame about to go out.
    discardInput();
    m_reply.clear();
    const QByteArray frame = frameOf(s, m_cfg.wakeUpWord, m_source);
    m_port.write(frame);
    // Qt would hold the bytes until the event loop runs again; the time-out counts from their leaving.
    m_port.flush();
    m_lastSendNs = now();
    m_lastFrameBytes = int(frame.size());
    m_sendTimes.append(m_lastSendNs);
    if (s.kind == FrameKind::Write)
        m_sentWrite = true;
    emit frameSent(m_step, frame);
    if (m_phase != Phase::Waiting)   // a slot of frameSent ended the exchange
        return;
    if (s.kind == FrameKind::End) {
        m_phase = Phase::Ending;
        startFrameWait(m_cfg.timing.endPauseMs + (m_cfg.timing.addWireTime ? wireTimeMs(int(frame.size())) : 0));
        return;
    }
    m_phase = Phase::Awaiting;
    startFrameWait(replyWaitMs(s, int(frame.size())));
}

void Transfer::startFrameWait(int ms)
{
    // The wait counts from the moment the whole frame has left the program: a frame the system
    // could not take at once waits in the port's own buffer, and its wait starts with its last byte.
    m_replyTimer.stop();
    m_waitAfterLeavingMs = ms;
    if (m_port.bytesToWrite() == 0)
        startWaitNow();
}

void Transfer::startWaitNow()
{
    m_replyTimer.start(m_waitAfterLeavingMs);
    m_waitAfterLeavingMs = -1;
}

void Transfer::onBytesWritten()
{
    // The frame's last byte has only now left the program.
    if (m_waitAfterLeavingMs >= 0 && m_port.bytesToWrite() == 0 && !m_paused && !m_asking
        && (m_phase == Phase::Awaiting || m_phase == Phase::Ending || m_phase == Phase::Closing))
        startWaitNow();
}

bool Transfer::takeWaitingInput()
{
    // The event loop may serve an ended wait before the port's notice of bytes that came in time,
    // as it does once the program has not run for longer than the wait (a busy machine). What the
    // system already holds for the port is read now and goes through onReadyRead, as if its
    // notice had come first; true when that moved the exchange on: a reply judged, more of a
    // longer reply restarting its quiet time, or the port failed.
    const Phase phase = m_phase;
    const qsizetype sends = m_sendTimes.size();
    if (!m_port.waitForReadyRead(0) && m_port.error() == QSerialPort::TimeoutError)
        m_port.clearError();   // nothing was there
    return m_portFailed || m_phase != phase || m_sendTimes.size() != sends || m_replyTimer.isActive();
}

void Transfer::onReadyRead()
{
    if (m_paused || m_asking || (m_phase != Phase::Awaiting && m_phase != Phase::Settling)) {
        m_port.readAll();   // late or unasked-for bytes: never let them answer a later frame
        return;
    }
    const Step &s = step();
    const int longest = std::max(s.replyLength, s.longestReply);
    m_reply += m_port.read(longest - m_reply.size());
    if (m_reply.size() < s.replyLength)
        return;
    if (m_reply.size() < longest) {
        // Judged now, a longer reply would leave its tail to be taken for the next frame's answer.
        m_phase = Phase::Settling;
        m_replyTimer.start(m_cfg.timing.quietMs);
        return;
    }
    m_replyTimer.stop();
    judge();
}

void Transfer::judge()
{
    const Step &s = step();
    if (s.check == ReplyCheck::LastByteAck && quint8(m_reply.back()) != Ack) {
        fail();
        return;
    }
    if (s.kind == FrameKind::Identification && m_cfg.plan.band != BandUse::Ignore) {
        m_band = quint8(m_reply.at(BandBytePosition - 1));
        if (m_cfg.plan.band == BandUse::Take && !isKnownModelCode(m_band)) {
            closeSoon(Outcome::UnknownBand);
            return;
        }
        if (m_cfg.plan.band == BandUse::Check && !bandAccepts(m_band, m_cfg.modelCode)) {
            closeSoon(Outcome::BandRefused);
            return;
        }
    }
    const int row = s.kind == FrameKind::Read ? s.row : -1;
    if (row >= 0)
        m_received.setBytes(row * Image::Cols, m_reply.mid(ReadDataPosition - 1, Image::Cols));
    const bool counted = s.counted;
    // An earlier send of this frame that went unanswered in time may still draw its answer after
    // this one; let the last send's reply window pass, so that answer arrives and is dropped
    // before the next frame goes out instead of being taken for that frame's reply.
    m_notBeforeNs = m_answerMayFollow ? m_lastSendNs + replyWaitMs(s, m_lastFrameBytes) * NsPerMs : 0;
    m_answerMayFollow = false;
    ++m_step;
    m_phase = Phase::Waiting;
    // The next frame goes out before the progress is drawn, so the drawing overlaps its time on
    // the line instead of adding to every frame.
    if (now() >= sendNotBefore())
        sendStep();
    else
        scheduleSend();
    if (counted)
        setProgress(m_progress + 1);
    if (row >= 0)
        emit rowReceived(row);
}

void Transfer::fail()
{
    m_sendTimer.stop();
    m_phase = Phase::Deciding;
    m_replyTimer.start(0);
}

void Transfer::onReplyTimer()
{
    if (m_paused || m_asking)
        return;
    switch (m_phase) {
    case Phase::Awaiting:   // no full reply in time
        if (takeWaitingInput())
            break;
        m_answerMayFollow = true;
        decide();
        break;
    case Phase::Settling:   // the line went quiet: the reply is what has come
        if (!takeWaitingInput())
            judge();
        break;
    case Phase::Deciding:
        decide();
        break;
    case Phase::Ending:
        endWith(Outcome::Completed);
        break;
    case Phase::Closing:
        endWith(m_pending);
        break;
    default:
        break;
    }
}

void Transfer::decide()
{
    if (m_portFailed) {
        failPort();
        return;
    }
    if (m_retries < m_cfg.automaticRetries) {
        ++m_retries;
        setProgress(0);
        m_port.clear(QSerialPort::AllDirections);
        m_phase = Phase::Waiting;
        scheduleSend();
        return;
    }
    ask();
}

void Transfer::ask()
{
    m_phase = Phase::Deciding;
    m_sendTimer.stop();
    m_replyTimer.stop();
    discardInput();
    m_asking = true;
    const MsgAnswer answer =
        showMessage(this, LoadText(text::CheckConnectionRetry), m_cfg.failureTitle, MsgIcon::Critical, MsgButtons::RetryCancel);
    m_asking = false;
    if (m_phase == Phase::Done)   // stopped while the box was up
        return;
    if (m_portFailed) {
        failPort();
        return;
    }
    discardInput();
    if (answer == MsgAnswer::Retry)
        startOver();
    else if (m_cfg.abortOnCancel)
        sendAbort(Outcome::Cancelled);
    else
        endWith(Outcome::Cancelled);
}

void Transfer::startOver()
{
    m_retries = 0;
    setProgress(0);
    m_step = 0;
    m_notBeforeNs = 0;
    m_answerMayFollow = false;
    if (m_cfg.reopenOnRetry) {
        closePort();
        m_phase = Phase::Reopening;
    } else {
        m_port.clear(QSerialPort::AllDirections);
        m_phase = Phase::Waiting;
    }
    scheduleSend();
}

void Transfer::reopen()
{
    if (!openPort()) {
        endWith(Outcome::PortFailed);
        return;
    }
    m_phase = Phase::Waiting;
    scheduleSend();
}

void Transfer::sendAbort(Outcome outcome)
{
    m_sendTimer.stop();
    m_replyTimer.stop();
    if (!m_port.isOpen()) {
        endWith(outcome);
        return;
    }
    discardInput();
    const QByteArray frame = abortFrame();
    m_port.write(frame);
    m_port.flush();
    m_sendTimes.append(now());
    emit frameSent(-1, frame);
    // Closing restores the port's old settings at once, which would garble a byte still on its way.
    m_pending = outcome;
    m_phase = Phase::Closing;
    startFrameWait(m_cfg.timing.addWireTime ? wireTimeMs(int(frame.size())) : 0);
}

void Transfer::closeSoon(Outcome outcome)
{
    // Not from inside the port's own notification, and with nothing more sent.
    m_sendTimer.stop();
    m_pending = outcome;
    m_phase = Phase::Closing;
    m_replyTimer.start(0);
}

void Transfer::closePort()
{
    if (m_port.isOpen())
        m_port.close();
}

void Transfer::endWith(Outcome outcome)
{
    stop();
    emit finished(outcome);
}

void Transfer::pause()
{
    if (m_phase == Phase::Idle || m_phase == Phase::Done || m_paused)
        return;
    m_paused = true;
    m_sendTimer.stop();
    m_replyTimer.stop();
    discardInput();
}

void Transfer::resume()
{
    if (!m_paused)
        return;
    m_paused = false;
    if (m_portFailed) {
        failPort();
        return;
    }
    discardInput();
    switch (m_phase) {
    case Phase::Awaiting:   // its reply, if it came, was dropped with the rest
    case Phase::Settling:
        m_answerMayFollow = true;
        m_phase = Phase::Waiting;
        [[fallthrough]];
    case Phase::Waiting:
    case Phase::Reopening:
        scheduleSend();
        break;
    default:
        m_replyTimer.start(0);
        break;
    }
}

void Transfer::abort()
{
    if (m_phase == Phase::Done || m_phase == Phase::Idle)
        return;
    m_paused = false;
    if (m_portFailed)
        failPort();
    else
        sendAbort(Outcome::Aborted);
}

void Transfer::stop()
{
    m_sendTimer.stop();
    m_replyTimer.stop();
    closePort();
    m_phase = Phase::Done;
    m_paused = false;
    if (m_counted) {
        m_counted = false;
        --activeTransfers;
    }
}

void Transfer::onError(QSerialPort::SerialPortError error)
{
    if (error != QSerialPort::ResourceError && error != QSerialPort::ReadError && error != QSerialPort::WriteError)
        return;
    if (m_phase == Phase::Idle || m_phase == Phase::Done || m_portFailed)
        return;
    m_portFailed = true;
    m_errorText = portFailureText(error);
    m_sendTimer.stop();
    m_replyTimer.stop();
    // The port is closed later, not from inside its own notification; a box that is up when the
    // port fails reports it when it returns.
    if (!m_paused && !m_asking)
        QMetaObject::invokeMethod(this, &Transfer::failPort, Qt::QueuedConnection);
}

void Transfer::failPort()
{
    if (m_phase == Phase::Done || m_paused || m_asking)
        return;
    endWith(Outcome::PortFailed);
}

void Transfer::discardInput()
{
    if (m_port.isOpen())
        m_port.clear(QSerialPort::Input);
}

void Transfer::setProgress(int value)
{
    m_progress = value;
    emit progressChanged(m_progress, m_progressMax);
}

QByteArray wakeUpWordOrExplain()
{
    const QByteArray word = configuredWakeUpWord();
    if (word.isEmpty()) {
        // A value that is there but unusable is not to be looked for as a missing one.
        const bool set = !configValue(wakeUpWordSetting()).isEmpty();
        showMessage(LoadText(set ? text::UnusableWakeUpWord : text::NoWakeUpWord).arg(settingsFileName()),
                    ProductName, MsgIcon::Exclamation);
    }
    return word;
}

namespace {

// "COM1 (/dev/ttyUSB0)": with two adapters plugged in, the number alone does not say which one.
QString portAndDevice(int port, const Transfer &transfer)
{
    return QStringLiteral("COM%1 (%2)").arg(port).arg(transfer.device());
}

} // namespace

QString connectionLostText(int port, const Transfer &transfer)
{
    QString text = LoadText(text::ConnectionLost) + QLatin1Char('\n') + portAndDevice(port, transfer);
    if (!transfer.errorString().isEmpty())
        text += QStringLiteral(": ") + transfer.errorString();
    return text;
}

QString portFailureText(QSerialPort::SerialPortError error)
{
    switch (error) {
    case QSerialPort::ResourceError:
        return LoadText(text::DeviceRemoved);
    case QSerialPort::ReadError:
        return LoadText(text::PortNotReadable);
    default:
        return LoadText(text::PortNotWritable);
    }
}

QString portOpenFailureText(int port, const Transfer &transfer)
{
    return portAndDevice(port, transfer) + QStringLiteral(": ") + transfer.errorString();
}

} // namespace zq::link
