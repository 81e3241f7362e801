// The embedded-information read against the simulated radio: rows 1 to 15 into the image with
// the model mirror kept, the window it shows, a wake-up reply of either length, the question at
// the first failure (at once for a wrong reply, after the time-out for none), Retry on a reopened
// port and Cancel that sends nothing.
#include "embwindow.h"
#include "linkfixture.h"

#include "core/regions.h"
#include "core/strings.h"
#include "link/embinfo.h"
#include "link/frmcloneemb.h"
#include "link/install.h"
#include "forms/plugins.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>

using namespace zq;
using namespace zq::link;
using namespace zq::test;
using Fault = SimulatedRadio::Fault;

namespace {

const QByteArray Date = QByteArrayLiteral("2016092101");

// One read: a radio of the information-read's wake-up reply behind COM1, scripted boxes, an owner
// for the window, and an image that is none of the radio's.
struct Session {
    RadioLine line;
    SimulatedRadio &radio = line.radio;
    ScriptedMessageBoxes boxes;
    QWidget owner;
    QStringList events;
    QElapsedTimer clock;
    qint64 askedAtMs = -1;
    QString bandBox, dateBox;
    QWidget *windowOwner = nullptr;
    int portOpens = 0;
    EmbWindowCatcher catcher{[this](frmEmb &w) {
        events << QStringLiteral("window");
        bandBox = w.findChild<QLineEdit *>(QStringLiteral("Text1_4"))->text();
        dateBox = w.findChild<QLineEdit *>(QStringLiteral("Text1_6"))->text();
        windowOwner = w.parentWidget();
        portOpens = frmcloneemb::current()->transfer()->portOpens();
    }};

    Session()
    {
        radio.setWakeUpReplyLength(EmbeddedWakeUpReplyLength);
        QByteArray memory = SimulatedRadio::pattern();
        memory.replace(addr::ProductionDate, Date.size(), Date);
        radio.setMemory(memory);
        boxes.onShow = [this](const MessageRequest &) {
            askedAtMs = clock.elapsed();
            events << QStringLiteral("asked after %1 frames").arg(radio.frameCount());
        };
        RadioData = otherImage();
        RadioData.at(addr::ModelMirror) = ModelCode;
        SaveSnapshot();
    }

    void setRadioByte(int address, quint8 value)
    {
        QByteArray memory = radio.memory();
        memory[address] = char(value);
        radio.setMemory(memory);
    }

    // "miEmb": returns at once; then waits until the read has ended.
    void run()
    {
        clock.start();
        plugins().transferDatas(&owner);
        QTRY_VERIFY_WITH_TIMEOUT(!frmcloneemb::current(), 10000);
        QVERIFY(radio.waitUntilCaughtUp(3000));   // what is still on its way reaches the radio's log
    }

    QList<QByteArray> frames() const { return frameBytes(radio.frames()); }
};

// The image after rows 1 to `lastRow` came from the radio into `before`, with its mirror kept.
Image withRows(Image image, const QByteArray &radio, int lastRow)
{
    const quint8 mirror = image.at(addr::ModelMirror);
    image.setBytes(0x0010, radio.mid(0x0010, lastRow * 16));
    image.at(addr::ModelMirror) = mirror;
    return image;
}

} // namespace

class TestFrmcloneemb : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { m_timing = embeddedReadTiming(); }
    void init()
    {
        resetGlobals();
        Language = 0;
        ModelCode = 0x31;
        setEmbeddedReadTiming(m_timing);
        link::install();
    }

    void readShowsTheRadiosInformation_data()
    {
        QTest::addColumn<int>("band");
        QTest::addColumn<QString>("bandText");
        QTest::newRow("0x25 shows the 300 MHz band") << 0x25 << "RX(300-399.9950MHz) TX(300-399.9950MHz)";
        QTest::newRow("0x31 with its blank") << 0x31 << "RX(400-489.9950MHz) TX(400-489.9950MHz) ";
        QTest::newRow("0x38 has no text") << 0x38 << "";
    }
    void readShowsTheRadiosInformation()
    {
        QFETCH(int, band);
        QFETCH(QString, bandText);
        Session s;
        s.setRadioByte(addr::ModelMirror, quint8(band));
        const Image before = RadioData;
        bool busy = false;
        QTimer::singleShot(0, [&] { busy = plugins().linkBusy(); });
        s.run();

        QCOMPARE(firstDifference(s.frames(), informationRead()), QString());
        QCOMPARE(s.events, QStringList{QStringLiteral("window")});
        QCOMPARE(s.bandBox, bandText);
        QCOMPARE(s.dateBox, QString::fromLatin1(Date));
        QCOMPARE(s.windowOwner, &s.owner);
        // Rows 1 to 15 are the radio's, but the image keeps its model mirror, so a later Save and
        // Open keep the band; ModelCode and the snapshot are untouched.
        QCOMPARE(RadioData.toByteArray(), withRows(before, s.radio.memory(), 15).toByteArray());
        QCOMPARE(ModelCode, quint8(0x31));
        QVERIFY(RadioDataBak == before);
        QVERIFY(busy);
        QVERIFY(!plugins().linkBusy());
        QCOMPARE(s.boxes.shown.size(), 0);
    }

    // A radio may answer the wake-up with nine bytes or ten, in pieces: no byte of it is left over
    // to be taken as part of the next reply, so every row lands where it belongs.
    void wakeUpReplyOfEitherLength_data()
    {
        QTest::addColumn<int>("length");
        QTest::newRow("ten bytes, one at a time") << 10;
        QTest::newRow("nine bytes, one at a time") << 9;
    }
    void wakeUpReplyOfEitherLength()
    {
        QFETCH(int, length);
        Session s;
        s.radio.setWakeUpReplyLength(length);
        s.radio.setFault(0, Fault::Dribble);
        const Image before = RadioData;
        s.run();

        QCOMPARE(s.boxes.shown.size(), 0);
        QCOMPARE(s.events, QStringList{QStringLiteral("window")});
        QCOMPARE(firstDifference(s.frames(), informationRead()), QString());
        QCOMPARE(RadioData.toByteArray(), withRows(before, s.radio.memory(), 15).toByteArray());
    }

    // The first failure asks at once, with no automatic retry, and Cancel sends nothing more: a
    // wrong wake-up reply, and a row whose reply does not end in 0x06, which is not stored.
    void failureAsksAtOnceAndCancelSendsNothing_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("rowsStored");
        QTest::newRow("wake-up not acknowledged") << 0 << 0;
        QTest::newRow("row 2 not acknowledged") << 4 << 1;
    }
    void failureAsksAtOnceAndCancelSendsNothing()
    {
        QFETCH(int, index);
        QFETCH(int, rowsStored);
        LinkTiming t = embeddedReadTiming();
        t.replyTimeoutMs = 60000;   // a question that comes at all has not waited for the time-out
        setEmbeddedReadTiming(t);
        Session s;
        s.radio.setFault(index, Fault::BadLastByte);
        const Image before = RadioData;
        s.boxes.answer(MsgAnswer::Cancel);
        s.run();

        QCOMPARE(s.events, QStringList{QStringLiteral("asked after %1 frames").arg(index + 1)});
        QCOMPARE(s.boxes.shown[0].text, LoadText(text::CheckConnectionRetry));
        QCOMPARE(s.boxes.shown[0].title, QStringLiteral("ZQ-731"));
        QCOMPARE(s.boxes.shown[0].icon, MsgIcon::Critical);
        QCOMPARE(s.boxes.shown[0].buttons, MsgButtons::RetryCancel);
        QCOMPARE(s.frames(), informationRead().mid(0, index + 1));
        QCOMPARE(RadioData.toByteArray(), withRows(before, s.radio.memory(), rowsStored).toByteArray());
        QVERIFY(!plugins().linkBusy());
    }

    // No reply, or one short of its length: the question once the 600 ms have passed.
    void missingReplyAsksAfterTheTimeOut_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<Fault>("fault");
        QTest::newRow("no radio answers the wake-up") << 0 << Fault::Silence;
        QTest::newRow("row 1 one byte short") << 3 << Fault::ShortReply;
    }
    void missingReplyAsksAfterTheTimeOut()
    {
        QFETCH(int, index);
        QFETCH(Fault, fault);
        Session s;
        s.radio.setFault(index, fault);
        s.boxes.answer(MsgAnswer::Cancel);
        s.run();

        QCOMPARE(s.events, QStringList{QStringLiteral("asked after %1 frames").arg(index + 1)});
        QCOMPARE(s.boxes.shown[0].title, QStringLiteral("ZQ-731"));
        QVERIFY2(s.askedAtMs >= 590, qPrintable(QString::number(s.askedAtMs)));
        QVERIFY2(s.askedAtMs < 5000, qPrintable(QString::number(s.askedAtMs)));
        QCOMPARE(s.frames(), informationRead().mid(0, index + 1));
    }

    // Retry closes the port, opens it again after its pause, and the read starts over.
    void retryReopensThePortAndCompletes()
    {
        Session s;
        s.radio.setFault(0, Fault::BadLastByte);
        const Image before = RadioData;
        s.boxes.answer(MsgAnswer::Retry);
        s.run();

        QCOMPARE(s.events, (QStringList{QStringLiteral("asked after 1 frames"), QStringLiteral("window")}));
        QCOMPARE(firstDifference(s.frames(), QList<QByteArray>{TestWakeUpWord} + informationRead()), QString());
        QCOMPARE(s.portOpens, 2);
        const QList<SimulatedRadio::Frame> frames = s.radio.frames();
        QVERIFY2(frames[1].ns - frames[0].ns >= 30000000LL, qPrintable(QString::number(frames[1].ns - frames[0].ns)));
        QCOMPARE(RadioData.toByteArray(), withRows(before, s.radio.memory(), 15).toByteArray());
    }

    // A pulled cable names the port and its device, as a port that cannot be opened does. Some Qt
    // versions tell a dead line as soon as it goes; others only once the reply's time-out has asked
    // and Retry finds the port gone. Either way the read ends with that one message.
    void lineDroppedNamesThePort()
    {
        Session s;
        s.radio.pointPortAt(3);
        ComPort = 3;
        s.radio.setFault(5, Fault::DropLine);
        s.boxes.answer(MsgAnswer::Retry);
        s.run();

        QVERIFY(!s.boxes.shown.isEmpty());
        const QString lost = LoadText(text::ConnectionLost) + QStringLiteral("\nCOM3 (%1): ").arg(s.radio.deviceName());
        const MessageRequest &told = s.boxes.shown.last();
        QVERIFY2(told.text.startsWith(lost), qPrintable(told.text));
        QCOMPARE(told.icon, MsgIcon::Exclamation);
        for (qsizetype i = 0; i + 1 < s.boxes.shown.size(); ++i)
            QCOMPARE(s.boxes.shown[i].text, LoadText(text::CheckConnectionRetry));
        QVERIFY(!plugins().linkBusy());
    }

    void portThatCannotOpenIsReported()
    {
        Session s;
        SaveSettingString(RegistryRoot::LocalMachine, settingsKeyPath(), QStringLiteral("COM1"),
                          s.line.settings.path() + QStringLiteral("/no-such-port"));
        const Image before = RadioData;
        s.run();

        QCOMPARE(s.boxes.shown.size(), 1);
        QCOMPARE(s.boxes.shown[0].icon, MsgIcon::Exclamation);
        QCOMPARE(s.boxes.shown[0].title, QStringLiteral("ZQ-731"));
        QVERIFY(!s.boxes.shown[0].text.isEmpty());
        QVERIFY(s.frames().isEmpty());
        QVERIFY(RadioData == before);
    }

private:
    LinkTiming m_timing;
};

QTEST_MAIN(TestFrmcloneemb)
#include "test_frmcloneemb.moc"
