// "Read", "Write" and the embedded information in the running main window, with the real channel list, against the
// simulated radio: the command's confirmation, the transfer, what the window shows after, and the
// window the transfer's boxes belong to.
#include "embwindow.h"
#include "linkfixture.h"

#include "channels/install.h"
#include "core/bands.h"
#include "core/defaults.h"
#include "core/strings.h"
#include "link/frmclone.h"
#include "link/frmcloneemb.h"
#include "link/install.h"
#include "mainwindow/mdiform1.h"
#include "mainwindow/qtseams.h"
#include "forms/plugins.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

using namespace zq;
using namespace zq::test;

namespace {

// The program's own message boxes, as the user meets them, for the fixture's life.
struct RealMessageBoxes {
    QtMessageBoxes boxes;
    RealMessageBoxes() { setMessageBoxes(&boxes); }
    ~RealMessageBoxes() { setMessageBoxes(nullptr); }
};

} // namespace

class TestLinkApp : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        resetGlobals();
        link::setImageTransferTiming(fastTiming());
        channels::install();
        link::install();
    }
    void cleanup() { plugins().channelList.reset(); }

    void readThenWriteBack()
    {
        // A radio of band 0x24 holding a new image of its band, with the phone book filled in.
        ModelCode = 0x24;
        InitDefaultData();
        QByteArray memory = RadioData.toByteArray();
        memory.replace(0x1980, 0x680, SimulatedRadio::pattern().mid(0x1980, 0x680));
        RadioLine line;
        line.radio.setBand(0x24);
        line.radio.setMemory(memory);
        ScriptedMessageBoxes boxes;
        MDIForm1 w;
        w.show();
        QCOMPARE(ModelCode, DefaultModelCode);

        boxes.answer(MsgAnswer::Ok);
        w.MainBar_ToolClick(QStringLiteral("miRead"));
        QByteArray read = memory;
        read.replace(0, 16, memory.mid(0x40, 16));
        QCOMPARE(RadioData.toByteArray(), read);
        QCOMPARE(ModelCode, quint8(0x24));
        QVERIFY(!IsModified());
        QVERIFY(!HasUnsavedChanges());
        QCOMPARE(w.windowTitle(), GetCaption() + QStringLiteral(" - [Channel Information(CH. 0)]"));   // the list's part stays
        QVERIFY(GetCaption().contains(QStringLiteral("RX(300-399.995MHz)")));
        QCOMPARE(boxes.shown.constLast().text, LoadText(text::ReadingCompleted));

        // The write sends the image as the channel list leaves it after its commit.
        line.radio.setMemory(QByteArray(SimulatedRadio::MemorySize, '\0'));
        boxes.answer(MsgAnswer::Ok);
        w.MainBar_ToolClick(QStringLiteral("miWrite"));
        QCOMPARE(boxes.shown.constLast().text, LoadText(text::WritingCompleted));
        QByteArray written(0x100, '\0');
        written += RadioData.toByteArray().mid(0x100);
        QCOMPARE(line.radio.memory(), written);
    }

    // The information read runs while the window stays usable, but no second exchange may share
    // its port: Read, Write and another information read do nothing until it has ended.
    void informationReadKeepsThePortToItself()
    {
        RadioLine line;
        line.radio.setWakeUpReplyLength(link::EmbeddedWakeUpReplyLength);
        line.radio.setFault(3, SimulatedRadio::Fault::Late, 300);   // row 1 answers late, in time
        ScriptedMessageBoxes boxes;
        MDIForm1 w;
        w.show();
        const int before = int(boxes.shown.size());
        EmbWindowCatcher catcher;

        w.MainBar_ToolClick(QStringLiteral("miEmb"));
        QVERIFY(link::frmcloneemb::current());
        QTRY_VERIFY(line.radio.frameCount() >= 4);
        for (const char *key : {"miRead", "miWrite", "miEmb"})
            w.MainBar_ToolClick(QString::fromLatin1(key));
        QCOMPARE(int(boxes.shown.size()), before);   // not even the confirmations
        QTRY_VERIFY_WITH_TIMEOUT(!link::frmcloneemb::current(), 10000);
        QVERIFY(line.radio.waitUntilCaughtUp(3000));

        QCOMPARE(catcher.seen, 1);
        QCOMPARE(firstDifference(frameBytes(line.radio.frames()), informationRead()), QString());
        QCOMPARE(int(boxes.shown.size()), before);
    }

    // While another program's window is active (the program has no active window then), a box the
    // transfer raises belongs to the window that asks: the transfer's dialog, or the main window
    // for the information read, which has none, and for the notice the dialog gives once it has
    // closed itself.
    void aBoxBelongsToTheWindowThatAsks_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("radioSilent");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("window");
        QTest::newRow("Read, the radio silent: the question, on the transfer's dialog")
            << "miRead" << true << "Check Connection. Retry or Cancel?" << "frmclone";
        QTest::newRow("Read, completed: the notice, on the main window")
            << "miRead" << false << "Reading completed!" << "MDIForm1";
        QTest::newRow("Information read, the radio silent: the question, on the main window")
            << "miEmb" << true << "Check Connection. Retry or Cancel?" << "MDIForm1";
    }
    void aBoxBelongsToTheWindowThatAsks()
    {
        QFETCH(QString, command);
        QFETCH(bool, radioSilent);
        QFETCH(QString, text);
        QFETCH(QString, window);
        RadioLine line;
        if (radioSilent)
            line.radio.setFault(0, SimulatedRadio::Fault::Silence, 0, true);
        else if (command == QLatin1String("miEmb"))
            line.radio.setWakeUpReplyLength(link::EmbeddedWakeUpReplyLength);
        RealMessageBoxes real;
        MDIForm1 w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QWindow other;   // another program's window
        other.resize(200, 100);
        other.show();

        // Each turn of the event loop: the other window is made active while no box is up, and a
        // box is answered (the command's confirmation with OK, the question with Cancel).
        QString owner = QStringLiteral("none");
        bool otherWasActive = false;
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box) {
                otherWasActive = other.isActive();
                if (!otherWasActive)
                    other.requestActivate();
                return;
            }
            if (box->text() == text) {
                QVERIFY(otherWasActive);
                owner = box->parentWidget() ? box->parentWidget()->objectName() : QStringLiteral("none");
            }
            QAbstractButton *answer = box->button(QMessageBox::Retry) ? box->button(QMessageBox::Cancel) : box->button(QMessageBox::Ok);
            QVERIFY(answer);
            answer->click();
        });
        poll.start(0);
        w.MainBar_ToolClick(command);
        QTRY_VERIFY_WITH_TIMEOUT(!link::frmcloneemb::current(), 10000);
        QCOMPARE(owner, window);
    }

    void portThatCannotOpenAddsTheCommandsMessage()
    {
        RadioLine line;
        SaveSettingString(RegistryRoot::LocalMachine, settingsKeyPath(), QStringLiteral("COM1"),
                          line.settings.path() + QStringLiteral("/no-such-port"));
        ScriptedMessageBoxes boxes;
        MDIForm1 w;
        const int before = int(boxes.shown.size());
        boxes.answer(MsgAnswer::Ok);
        w.MainBar_ToolClick(QStringLiteral("miRead"));
        const QList<MessageRequest> shown = boxes.shown.mid(before);
        QCOMPARE(shown.size(), 3);   // the confirmation, the system's error, text::CannotOpenPort
        QCOMPARE(shown[1].text, QStringLiteral("COM1 (%1/no-such-port): No such file or directory").arg(line.settings.path()));
        QCOMPARE(shown[1].icon, MsgIcon::Exclamation);
        QCOMPARE(shown[1].title, QStringLiteral("ZQ-731"));
        QCOMPARE(shown[2].text, LoadText(text::CannotOpenPort));
        QVERIFY(line.radio.frames().isEmpty());
    }
};

QTEST_MAIN(TestLinkApp)
#include "test_linkapp.moc"
