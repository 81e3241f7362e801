#pragma once
// frmclone: the modal dialog without buttons that reads the whole image from the radio into
// RadioData (CloneMode 0) or writes RadioData into the radio (CloneMode 1), showing its progress.
// A read is received into a staging image and handed over only when it completes.

#include "protocol.h"
#include "transfer.h"

#include <QDialog>

class QLabel;
class QProgressBar;

namespace zq::link {

// The timing the image transfer runs with (the defaults of LinkTiming); tests shorten it.
LinkTiming imageTransferTiming();
void setImageTransferTiming(const LinkTiming &timing);

// What the image transfer asks of the engine, for the direction of `cloneMode`.
TransferConfig imageTransferConfig(quint8 cloneMode, const QByteArray &wakeUpWord);

class frmclone : public QDialog {
    Q_OBJECT
public:
    explicit frmclone(QWidget *owner);

    // Opens the port of ComPort and starts the exchange, which runs once the dialog is shown;
    // false after the system's error has been shown, when the port cannot be opened.
    bool load(const QByteArray &wakeUpWord);

    const Transfer *transfer() const { return m_transfer; }

public slots:
    // Esc and the title bar's close: a read stops at once and leaves the image as it was; a write
    // asks first, then sends the abort frame and says what the radio holds now.
    void reject() override;

private:
    void onProgress(int value, int maximum);
    void onFinished(Outcome outcome);
    void handOverRead();
    void warnPartial();

    bool m_write = false;
    Transfer *m_transfer = nullptr;
    QProgressBar *prgPercent;
    QLabel *lblPercent;
};

// "miRead" and "miWrite" after their confirmation: runs frmclone modally. False only when the
// port could not be opened (its error has been shown).
bool runImageTransfer(QWidget *owner);

} // namespace zq::link
