// "Read", "Write" and the embedded information in the running main window, with the real channel list, against the
// simulated radio: the command's confirmation, the transfer, and what the window shows after.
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
#include "forms/plugins.h"

#include <QTest>

using namespace zq;
using namespace zq::test;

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
