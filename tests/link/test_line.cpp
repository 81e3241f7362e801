// The line as the radio needs it, seen from the radio's side and from the system's: the line
// settings once the port is open (read on the radio's end; its data bits and parity, which a
// pseudo-terminal keeps at 8 and none, as the program set them), and what each exchange asks of
// the port against the radio link's design (modem lines, the port reopened on Retry, the abort
// frame on Cancel, the title of its question); and an information read asked for again while it
// runs, which starts over.
#include "embwindow.h"
#include "linkfixture.h"
#include "portrequests.h"

#include "core/globals.h"
#include "forms/plugins.h"
#include "link/frmclone.h"
#include "link/frmcloneemb.h"

#include <QTest>
#include <QTimer>

using namespace zq;
using namespace zq::link;
using namespace zq::test;
using Fault = SimulatedRadio::Fault;

namespace {

enum class Exchange { ImageRead, ImageWrite, InformationRead };

} // namespace

class TestLine : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        startForImageTransfers();
        clearPortRequests();
    }

    // No wake-up is ever acknowledged; the user answers Retry to the first question and Cancel to
    // the second. The image transfer raises DTR and RTS, keeps its port over Retry and sends the
    // abort frame on Cancel, after seven silent retries each time; the information read leaves the
    // modem lines alone, asks at the first failure, reopens its port on Retry and sends nothing on
    // Cancel.
    void eachExchangeOnTheLine_data()
    {
        QTest::addColumn<Exchange>("exchange");
        QTest::addColumn<QStringList>("requests");
        QTest::addColumn<int>("wakeUpsPerQuestion");
        QTest::addColumn<bool>("abortFrame");
        QTest::addColumn<QString>("questionTitle");
        const QStringList keptPort{"open", "DTR on", "RTS on", "close"};
        QTest::newRow("image read") << Exchange::ImageRead << keptPort << 8 << true << "Error";
        QTest::newRow("image write") << Exchange::ImageWrite << keptPort << 8 << true << "Error";
        QTest::newRow("information read") << Exchange::InformationRead << QStringList{"open", "close", "open", "close"}
                                          << 1 << false << "ZQ-731";
    }
    void eachExchangeOnTheLine()
    {
        QFETCH(Exchange, exchange);
        QFETCH(QStringList, requests);
        QFETCH(int, wakeUpsPerQuestion);
        QFETCH(bool, abortFrame);
        QFETCH(QString, questionTitle);
        RadioLine line;
        SimulatedRadio &radio = line.radio;
        if (exchange == Exchange::InformationRead)
            radio.setWakeUpReplyLength(EmbeddedWakeUpReplyLength);
        radio.setFault(0, Fault::BadLastByte, 0, true);
        ScriptedMessageBoxes boxes;
        QStringList lineAtQuestions;   // as the radio's end reads it, and as the program set it
        boxes.onShow = [&](const MessageRequest &) {
            lineAtQuestions << radio.lineSettings() << lineAskedFor(radio.deviceName());
        };
        boxes.answer(MsgAnswer::Retry);
        boxes.answer(MsgAnswer::Cancel);
        QWidget owner;
        if (exchange == Exchange::InformationRead) {
            plugins().transferDatas(&owner);
            QTRY_VERIFY_WITH_TIMEOUT(!frmcloneemb::current(), 10000);
        } else {
            CloneMode = exchange == Exchange::ImageWrite ? 1 : 0;
            QVERIFY(plugins().imageTransfer(&owner));
        }
        QVERIFY(radio.waitUntilCaughtUp(3000));

        QCOMPARE(boxes.shown.size(), 2);
        for (const MessageRequest &asked : boxes.shown) {
            QCOMPARE(asked.text, QStringLiteral("Check Connection. Retry or Cancel?"));
            QCOMPARE(asked.title, questionTitle);
        }
        // Both questions were asked with the port open at the radio's line settings.
        QCOMPARE(lineAtQuestions, QStringList(4, QStringLiteral("9600,N,8,1")));
        QCOMPARE(portRequests(radio.deviceName()), requests);
        QList<QByteArray> frames(2 * wakeUpsPerQuestion, TestWakeUpWord);
        if (abortFrame)
            frames << QByteArrayLiteral("E");
        QCOMPARE(firstDifference(frameBytes(radio.frames()), frames), QString());
    }

    // "miEmb" again while the information read runs: the same read starts over from the wake-up
    // on its port opened afresh, and ends as one read, with no message. The radio leaves the frame
    // it is asked again at unanswered, so no reply of the old read is on its way.
    void informationReadStartsOver()
    {
        RadioLine line;
        SimulatedRadio &radio = line.radio;
        radio.setWakeUpReplyLength(EmbeddedWakeUpReplyLength);
        constexpr int Again = 4;   // the request for row 2
        radio.setFault(Again, Fault::Silence);
        ScriptedMessageBoxes boxes;
        EmbWindowCatcher catcher;
        QWidget owner;
        plugins().transferDatas(&owner);
        frmcloneemb *read = frmcloneemb::current();
        QVERIFY(read);
        bool askedAgain = false;
        bool sameRead = false;
        QObject::connect(read->transfer(), &Transfer::frameSent, read, [&](int step) {
            if (step == Again)
                QTimer::singleShot(0, read, [&] {
                    plugins().transferDatas(&owner);
                    askedAgain = true;
                    sameRead = frmcloneemb::current() == read;
                });
        });
        QTRY_VERIFY_WITH_TIMEOUT(!frmcloneemb::current(), 10000);
        QVERIFY(radio.waitUntilCaughtUp(3000));

        QVERIFY(askedAgain);
        QVERIFY(sameRead);
        QCOMPARE(firstDifference(frameBytes(radio.frames()), informationRead().mid(0, Again + 1) + informationRead()),
                 QString());
        QCOMPARE(catcher.seen, 1);
        QCOMPARE(boxes.shown.size(), 0);
        QCOMPARE(portRequests(radio.deviceName()), (QStringList{"open", "close", "open", "close"}));
    }
};

QTEST_MAIN(TestLine)
#include "test_line.moc"
