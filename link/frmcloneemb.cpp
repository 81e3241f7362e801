/*
 * Reads the information rows in the background through one self-deleting object. instance creates
 * it or finds the running one, TransferDatas starts or restarts the exchange, and rows go into
 * RadioData as they arrive. onFinished shows the result or the lost connection, then unload
 * retires the object. Callers should fetch the object through instance or current each time
 * instead of keeping the pointer, since it deletes itself after the read.
 */
#include "frmcloneemb.h"

#include "embinfo.h"
#include "frmemb.h"

#include "core/globals.h"
#include "core/seams.h"
#include "core/serialports.h"
#include "core/strings.h"

namespace zq::link {

namespace {

LinkTiming defaultTiming()
{
    LinkTiming t;
    t.frameSpacingMs = 0;
    t.replyTimeoutMs = 600;
    t.addWireTime = false;   // 600 ms leave room enough for any frame and its reply
    t.endPauseMs = 100;
    t.reopenPauseMs = 30;
    return t;
}

LinkTiming timing = defaultTiming();

// The one instance that may be reused, or null; unload and the destructor clear it.
frmcloneemb *running = nullptr;

} // namespace

LinkTiming embeddedReadTiming()
{
    return timing;
}

void setEmbeddedReadTiming(const LinkTiming &t)
{
    timing = t;
}

TransferConfig embeddedReadConfig(const QByteArray &wakeUpWord)
{
    TransferConfig c;
    c.plan = embeddedInfoPlan();
    c.timing = timing;
    c.wakeUpWord = wakeUpWord;
    c.modelCode = ModelCode;
    c.automaticRetries = 0;
    c.failureTitle = ProductName;
    c.raiseModemLines = false;
    c.reopenOnRetry = true;
    c.abortOnCancel = false;
    return c;
}

frmcloneemb *frmcloneemb::instance(QWidget *owner)
{
    if (!running)
        running = new frmcloneemb(owner);
    return running;
}

frmcloneemb *frmcloneemb::current()
{
    return running;
}

frmcloneemb::frmcloneemb(QWidget *owner) : QObject(owner), m_owner(owner)
{
    setObjectName(QStringLiteral("frmcloneemb"));
}

frmcloneemb::~frmcloneemb()
{
    // unload may have cleared the pointer long before deletion, and a newer instance may hold it
    // by now; that one must not be wiped out.
    if (running == this)
        running = nullptr;
}

void frmcloneemb::TransferDatas()
{
    if (m_transfer) {
        // Starting over: the old exchange ends here and says nothing more.
        disconnect(m_transfer, nullptr, this, nullptr);
        // The signals are cut before stop, so a finish reported by the old exchange cannot reach
        // onFinished and unload this object in the middle of a restart.
        m_transfer->stop();
        m_transfer->deleteLater();
        m_transfer = nullptr;
    }
    const QByteArray word = wakeUpWordOrExplain();
    if (word.isEmpty()) {
        unload();
        return;
    }
    m_transfer = new Transfer(embeddedReadConfig(word), RadioData, this);
    if (!m_transfer->open(portDeviceName(ComPort))) {
        showMessage(this, portOpenFailureText(ComPort, *m_transfer), ProductName, MsgIcon::Exclamation);
        unload();
        return;
    }
    // Each row goes into the image as it comes, so a cancelled read leaves the rows it got.
    connect(m_transfer, &Transfer::rowReceived, this,
            [this](int row) { storeInformationRow(RadioData, m_transfer->received(), row); });
    connect(m_transfer, &Transfer::finished, this, &frmcloneemb::onFinished);
    m_transfer->start();
}

void frmcloneemb::onFinished(Outcome outcome)
{
    // The window and the message box below run their own event loops, in which TransferDatas may
    // replace m_transfer. The pointer kept here lets the last test notice that, so the new read is
    // not unloaded along with the old one.
    const Transfer *ended = m_transfer;
    if (outcome == Outcome::Completed) {
        frmEmb window(ended->received(), m_owner);
        window.exec();
    } else if (outcome == Outcome::PortFailed) {
        showMessage(this, connectionLostText(ComPort, *ended), ProductName, MsgIcon::Exclamation);
    }
    if (m_transfer == ended)   // not started over meanwhile
        unload();
}

void frmcloneemb::unload()
{
    // Clearing the pointer first makes the next instance call create a fresh object, although this
    // one lives on until the event loop deletes it.
    if (running == this)
        running = nullptr;
    deleteLater();
}

} // namespace zq::link
