/*
 * Runs one exchange of the whole image behind a progress dialog. runImageTransfer gets the wake-up
 * word, load builds the engine from imageTransferConfig and starts it, and the engine's signals
 * then drive onProgress and onFinished while exec keeps the dialog up. onFinished turns the
 * outcome into a message and closes the dialog; reject is the user's way out before that.
 * RadioData, ModelCode, ComPort and CloneMode are globals, and a read replaces the first two in
 * handOverRead alone.
 */
#include "frmclone.h"

#include "core/bands.h"
#include "core/globals.h"
#include "core/seams.h"
#include "core/serialports.h"
#include "core/strings.h"
#include "forms/dialogkit.h"
#include "forms/plugins.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace zq::link {

namespace {

LinkTiming timing;

QString percentText(int value, int maximum)
{
    // A maximum of 0 gives 0 percent instead of a division by zero. Otherwise the share is rounded
    // to the nearest whole number: 3 of 8 is 37.5 and shows as 38.
    const int percent = maximum > 0 ? qRound(100.0 * value / maximum) : 0;
    return LoadText(text::CompletionPercentage) + QStringLiteral(":  ") + QString::number(percent) + QLatin1Char('%');
}

QString partialText()
{
    return LoadText(text::RadioHoldsPartialConfiguration);
}

} // namespace

LinkTiming imageTransferTiming()
{
    return timing;
}

void setImageTransferTiming(const LinkTiming &t)
{
    // imageTransferConfig picks this value up when load builds the engine, so it has to be set
    // before load to affect that exchange.
    timing = t;
}

TransferConfig imageTransferConfig(quint8 cloneMode, const QByteArray &wakeUpWord)
{
    TransferConfig c;
    // Any value other than 1 means a read, the same test load uses for m_write; the two must
    // agree, or the messages would not match the frames sent.
    c.plan = cloneMode == 1 ? writePlan() : readPlan();
    c.timing = timing;
    c.wakeUpWord = wakeUpWord;
    c.modelCode = ModelCode;
    c.automaticRetries = 7;
    c.failureTitle = LoadText(text::Error);
    c.raiseModemLines = true;
    c.reopenOnRetry = false;
    c.abortOnCancel = true;
    return c;
}

frmclone::frmclone(QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                         | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmclone"));
    setModal(true);
    lblPercent = new QLabel(this);
    lblPercent->setObjectName(QStringLiteral("lblPercent"));
    lblPercent->setFont(QFont(QStringLiteral("Arial"), 9));
    prgPercent = new QProgressBar(this);
    prgPercent->setObjectName(QStringLiteral("prgPercent"));
    prgPercent->setTextVisible(false);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblPercent);
    layout->addWidget(prgPercent);
    // A screen reader follows a read or a write by the percentage the label beside the bar shows.
    nameByLabel(lblPercent, prgPercent);
    setFixedSize(320, 90);
}

bool frmclone::load(const QByteArray &wakeUpWord)
{
    // The direction is kept for the whole run, so reject and onFinished do not depend on CloneMode
    // staying unchanged while the dialog is open.
    m_write = CloneMode == 1;
    m_transfer = new Transfer(imageTransferConfig(CloneMode, wakeUpWord), RadioData, this);
    if (!m_transfer->open(portDeviceName(ComPort))) {
        showMessage(this, portOpenFailureText(ComPort, *m_transfer), ProductName, MsgIcon::Exclamation);
        return false;
    }
    setWindowTitle(LoadText(m_write ? text::WriteDataToRadio : text::ReadDataFromRadio));
    prgPercent->setRange(0, m_transfer->progressMaximum());
    prgPercent->setValue(0);
    lblPercent->setText(percentText(0, m_transfer->progressMaximum()));
    // Both signals are connected before start, so that no progress or early end of the exchange
    // can be missed.
    connect(m_transfer, &Transfer::progressChanged, this, &frmclone::onProgress);
    connect(m_transfer, &Transfer::finished, this, &frmclone::onFinished);
    m_transfer->start();
    return true;
}

void frmclone::onProgress(int value, int maximum)
{
    prgPercent->setValue(value);
    lblPercent->setText(percentText(value, maximum));
}

// Closing depends on how far the exchange is: with none active the dialog just closes, while one
// that is already ending is left to close it through onFinished. A running read is dropped on the
// spot, and a running write is interrupted only after a Yes.
void frmclone::reject()
{
    if (!m_transfer || !m_transfer->isActive()) {
        QDialog::reject();
        return;
    }
    if (m_transfer->isEnding())   // the end or abort frame is out: it ends by itself
        return;
    if (!m_write) {
        m_transfer->stop();
        QDialog::reject();
        return;
    }
    // The write is paused before the question opens, because showMessage waits for the user. Each
    // answer must lead to abort or resume, or the exchange would stay paused behind a dialog that
    // refuses to close.
    m_transfer->pause();
    const MsgAnswer answer = showMessage(this, LoadText(text::StopWritingQuestion),
                                         ProductName, MsgIcon::Question, MsgButtons::YesNo, 2);
    if (answer == MsgAnswer::Yes)
        m_transfer->abort();   // finished(Aborted) follows once the frame has left
    else
        m_transfer->resume();
}

void frmclone::warnPartial()
{
    showMessage(this, partialText(), ProductName, MsgIcon::Exclamation);
}

// RadioData and ModelCode must both be replaced before SetBandLimits, which works from them, and
// the main window is refreshed last so that it shows the finished state. Without a main window the
// data are still handed over.
void frmclone::handOverRead()
{
    RadioData = m_transfer->received();
    ModelCode = m_transfer->radioBand();
    // The snapshot and the saved state include the model code that SetBandLimits mirrors into
    // the image, so a fresh read does not count as modified.
    SetBandLimits();
    SaveSnapshot();
    MarkSaved();
    if (MainWindowHost *host = mainWindow()) {
        host->RefreshAll();
        host->updateCaption();
    }
}

void frmclone::onFinished(Outcome outcome)
{
    // Only a write that has already sent a write frame can have changed the radio; one that ended
    // during the wake-up, the identification or the first read needs no warning.
    const bool partial = m_write && m_transfer->hasSentWriteFrame();
    switch (outcome) {
    case Outcome::Completed:
        hide();
        if (m_write) {
            showMessage(this, LoadText(text::WritingCompleted), ProductName, MsgIcon::Information);
        } else {
            // The image is handed over before the message opens, so the main window already shows
            // the new data while the user reads it.
            handOverRead();
            showMessage(this, LoadText(text::ReadingCompleted), ProductName, MsgIcon::Information);
        }
        done(Accepted);
        return;
    case Outcome::BandRefused:
        showMessage(this, LoadText(text::WrongFrequencyBand), ProductName, MsgIcon::Critical);
        break;
    case Outcome::UnknownBand:
        // The prefix is added outside toUpper so that its x stays small, and the code is padded to
        // two digits: 10 becomes 0x0A.
        showMessage(this, LoadText(text::UnknownBandCode)
                        .arg(QStringLiteral("0x") + QStringLiteral("%1").arg(m_transfer->radioBand(), 2, 16, QLatin1Char('0')).toUpper()),
                    ProductName, MsgIcon::Critical);
        break;
    case Outcome::Cancelled:
    case Outcome::Aborted:
        if (partial)
            warnPartial();
        break;
    case Outcome::PortFailed: {
        QString text = connectionLostText(ComPort, *m_transfer);
        // The warning is joined to the connection error, so the user gets one message instead of
        // two.
        if (partial)
            text += QLatin1Char('\n') + partialText();
        showMessage(this, text, ProductName, MsgIcon::Exclamation);
        break;
    }
    }
    // Every outcome except Completed comes here after its message; Completed has returned above
    // with Accepted.
    done(Rejected);
}

bool runImageTransfer(QWidget *owner)
{
    const QByteArray word = wakeUpWordOrExplain();
    // Without a word nothing is opened, yet the result is true, because false is kept for a port
    // that could not be opened.
    if (word.isEmpty())
        return true;
    frmclone dialog(owner);
    if (!dialog.load(word))
        return false;
    dialog.exec();
    return true;
}

} // namespace zq::link
