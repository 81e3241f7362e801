#pragma once
// frmcloneemb: the form that is never shown and reads the radio's information rows (image rows 1
// to 15) over the transfer engine, then shows them in frmEmb. The main window stays usable while
// it runs; the first failed frame asks Retry or Cancel at once.

#include "protocol.h"
#include "transfer.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace zq::link {

// The timing of the information read: no pause between frames, 600 ms for a reply, 100 ms after
// the end frame, 30 ms before a Retry reopens the port. Tests change it.
LinkTiming embeddedReadTiming();
void setEmbeddedReadTiming(const LinkTiming &timing);

// What the information read asks of the engine: its plan, no automatic retry, the question titled
// "ZQ-731", the modem lines left alone, the port reopened on Retry and nothing sent on Cancel.
TransferConfig embeddedReadConfig(const QByteArray &wakeUpWord);

class frmcloneemb : public QObject {
    Q_OBJECT
public:
    // The running instance, created with `owner` (the owner of frmEmb) when there is none.
    static frmcloneemb *instance(QWidget *owner);
    // The running instance, or null.
    static frmcloneemb *current();

    // Opens the port of ComPort and starts the read, then returns at once. Called while a read
    // runs, it starts that read over on a freshly opened port.
    void TransferDatas();

    const Transfer *transfer() const { return m_transfer; }

private:
    explicit frmcloneemb(QWidget *owner);
    ~frmcloneemb() override;

    void onFinished(Outcome outcome);
    void unload();

    QPointer<QWidget> m_owner;
    Transfer *m_transfer = nullptr;
};

} // namespace zq::link
