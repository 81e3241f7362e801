// The transfer engine on its own, against the simulated radio: the spacing of frames under the
// image transfer's own timing, and the second configuration that reads a few rows with no
// automatic retry, a question at the first failure, a reopened port on Retry and a silent Cancel.
#include "linkfixture.h"

#include "core/serialports.h"
#include "link/frmcloneemb.h"
#include "link/transfer.h"

#include <QSignalSpy>
#include <QTest>

using namespace zq;
using namespace zq::link;
using namespace zq::test;
using Fault = SimulatedRadio::Fault;

namespace {

// Wake-up, identification, the 0x0040 read, rows 1 to 3, end.
FramePlan shortPlan(int wakeUpReply, ReplyCheck dataCheck)
{
    FramePlan p;
    p.steps << wakeUpStep(wakeUpReply) << identificationStep() << readStep(0x0040, -1, dataCheck);
    for (int row = 1; row <= 3; ++row)
        p.steps << readStep(row * 16, row, dataCheck);
    p.steps << endStep();
    return p;
}

QList<QByteArray> shortPlanFrames()
{
    return {TestWakeUpWord, QByteArray(1, 0x02), readRequest(0x40), readRequest(0x10), readRequest(0x20),
            readRequest(0x30), QByteArrayLiteral("END")};
}

// The information read's own configuration over a shorter plan.
TransferConfig secondConfig()
{
    TransferConfig c = embeddedReadConfig(TestWakeUpWord);
    c.plan = shortPlan(9, ReplyCheck::None);
    c.plan.steps[0].check = ReplyCheck::LastByteAck;
    c.timing = fastTiming();
    return c;
}

} // namespace

class TestTransfer : public QObject {
    Q_OBJECT
private slots:
    void init() { resetGlobals(); }

    // The radio answers at once, yet frames keep at least 20 ms apart.
    void spacingUnderTheTransfersTiming()
    {
        RadioLine line;
        TransferConfig c;
        c.plan = shortPlan(WakeUpReplyLength, ReplyCheck::LastByteAck);
        c.wakeUpWord = TestWakeUpWord;
        c.failureTitle = QStringLiteral("Error");
        Transfer t(c, Image{});
        QSignalSpy done(&t, &Transfer::finished);
        QVERIFY(t.open(portDeviceName(1)));
        t.start();
        QVERIFY(done.wait(5000));
        QCOMPARE(done.at(0).at(0).value<Outcome>(), Outcome::Completed);
        line.radio.waitForFrames(7, 2000);
        QCOMPARE(frameBytes(line.radio.frames()), shortPlanFrames());
        const QList<qint64> &sent = t.sendTimesNs();
        QCOMPARE(sent.size(), 7);
        for (int i = 1; i < sent.size(); ++i)
            QVERIFY2(sent[i] - sent[i - 1] >= 20000000LL, qPrintable(QString::number(sent[i] - sent[i - 1])));
        const QByteArray memory = SimulatedRadio::pattern();
        QCOMPARE(t.received().toByteArray().mid(16, 48), memory.mid(16, 48));
        QVERIFY(!t.isActive());
    }

    void secondConfiguration_data()
    {
        QTest::addColumn<MsgAnswer>("answer");
        QTest::newRow("Retry reopens and starts over") << MsgAnswer::Retry;
        QTest::newRow("Cancel sends nothing") << MsgAnswer::Cancel;
    }
    void secondConfiguration()
    {
        QFETCH(MsgAnswer, answer);
        RadioLine line;
        line.radio.setWakeUpReplyLength(9);
        line.radio.setFault(0, Fault::BadLastByte);
        ScriptedMessageBoxes boxes;
        boxes.answer(answer);
        Transfer t(secondConfig(), Image{});
        QSignalSpy done(&t, &Transfer::finished);
        QVERIFY(t.open(portDeviceName(1)));
        t.start();
        QVERIFY(done.wait(5000));

        QCOMPARE(boxes.shown.size(), 1);   // the first failure asks
        QCOMPARE(boxes.shown[0].title, QStringLiteral("ZQ-731"));
        QCOMPARE(boxes.shown[0].buttons, MsgButtons::RetryCancel);
        QVERIFY(line.radio.waitUntilCaughtUp(3000));
        const QList<QByteArray> frames = frameBytes(line.radio.frames());
        if (answer == MsgAnswer::Cancel) {
            QCOMPARE(done.at(0).at(0).value<Outcome>(), Outcome::Cancelled);
            QCOMPARE(frames, QList<QByteArray>{TestWakeUpWord});
            return;
        }
        QCOMPARE(done.at(0).at(0).value<Outcome>(), Outcome::Completed);
        QCOMPARE(frames, QList<QByteArray>{TestWakeUpWord} + shortPlanFrames());
        QCOMPARE(t.received().toByteArray().mid(16, 48), SimulatedRadio::pattern().mid(16, 48));
    }

    // The program misses its own deadline while the reply has already come: the reply is taken,
    // under the image transfer's automatic retries and under the information read, whose first
    // failure asks.
    void replyThereAtTheDeadlineIsTaken_data()
    {
        QTest::addColumn<bool>("informationRead");
        QTest::newRow("image transfer") << false;
        QTest::newRow("information read") << true;
    }
    void replyThereAtTheDeadlineIsTaken()
    {
        QFETCH(bool, informationRead);
        RadioLine line;
        TransferConfig c;
        if (informationRead) {
            line.radio.setWakeUpReplyLength(9);
            c = secondConfig();
        } else {
            c.plan = shortPlan(WakeUpReplyLength, ReplyCheck::LastByteAck);
            c.timing = fastTiming();
            c.wakeUpWord = TestWakeUpWord;
            c.failureTitle = QStringLiteral("Error");
        }
        ScriptedMessageBoxes boxes;
        Transfer t(c, Image{});
        HoldPastDeadline hold{line.radio, 3, c.timing};
        hold.watch(t);
        QSignalSpy done(&t, &Transfer::finished);
        QVERIFY(t.open(portDeviceName(1)));
        t.start();
        QVERIFY(done.wait(10000));
        QVERIFY(hold.held);
        QVERIFY(hold.replyWasThere);
        QCOMPARE(done.at(0).at(0).value<Outcome>(), Outcome::Completed);
        QVERIFY(line.radio.waitUntilCaughtUp(3000));
        QCOMPARE(frameBytes(line.radio.frames()), shortPlanFrames());
        QCOMPARE(t.retriesUsed(), 0);
        QCOMPARE(t.progress(), t.progressMaximum());
        QVERIFY(boxes.shown.isEmpty());
        QCOMPARE(t.received().toByteArray().mid(16, 48), SimulatedRadio::pattern().mid(16, 48));
    }

    // The port fails while the question is up: reported once the box returns, nothing reopened.
    void portFailsWhileAsking()
    {
        RadioLine line;
        line.radio.setWakeUpReplyLength(9);
        line.radio.setFault(0, Fault::BadLastByte);
        ScriptedMessageBoxes boxes;
        boxes.onShow = [&](const MessageRequest &) {
            line.radio.hangUp();
            QTest::qWait(50);
        };
        boxes.answer(MsgAnswer::Retry);
        Transfer t(secondConfig(), Image{});
        QSignalSpy done(&t, &Transfer::finished);
        QVERIFY(t.open(portDeviceName(1)));
        t.start();
        QVERIFY(done.wait(5000));
        QCOMPARE(done.size(), 1);
        QCOMPARE(done.at(0).at(0).value<Outcome>(), Outcome::PortFailed);
        QCOMPARE(line.radio.frameCount(), 1);
        QVERIFY(!Transfer::anyActive());
    }
};

QTEST_GUILESS_MAIN(TestTransfer)
#include "test_transfer.moc"
