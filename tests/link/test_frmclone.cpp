// The image transfer dialog against the simulated radio: whole reads and writes compared byte for
// byte, every fault the radio or the line can show, the user's questions and what each end
// leaves in the image and in the radio.
#include "linkfixture.h"

#include "core/bands.h"
#include "core/globals.h"
#include "core/strings.h"
#include "link/frmclone.h"
#include "link/transfer.h"
#include "forms/plugins.h"
#include "support/heardevents.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QTest>
#include <QTimer>

using namespace zq;
using namespace zq::link;
using namespace zq::test;
using Fault = SimulatedRadio::Fault;

namespace {

class Host : public MainWindowHost {
public:
    explicit Host(QStringList &events) : m_events(events) {}
    QWidget *window() override { return &owner; }
    QMdiArea *mdiArea() override { return nullptr; }
    void RefreshAll() override
    {
        m_events << QStringLiteral("RefreshAll snapshot=%1 saved=%2 mirror=%3")
                        .arg(RadioDataBak == RadioData)
                        .arg(LastSavedData == RadioData)
                        .arg(RadioData.at(0x0017) == ModelCode);
    }
    void updateCaption() override { m_events << QStringLiteral("caption ") + GetCaption(); }
    void selectTreeItem1() override {}
    void setPortPanel(const QString &) override {}
    void MainBar_ToolClick(const QString &) override {}

    QWidget owner;

private:
    QStringList &m_events;
};

// One transfer: a radio behind COM1, scripted boxes, a main window that records its calls.
struct Session {
    RadioLine line;
    SimulatedRadio &radio = line.radio;
    ScriptedMessageBoxes boxes;
    QStringList events;
    Host host{events};
    std::function<void(const MessageRequest &)> onBox;
    int barAtEnd = -1;
    QString labelAtEnd;

    explicit Session(int mode)
    {
        CloneMode = quint8(mode);
        setMainWindow(&host);
        boxes.onShow = [this](const MessageRequest &r) {
            events << QStringLiteral("message ") + r.text;
            if (frmclone *d = dialog()) {
                barAtEnd = d->findChild<QProgressBar *>(QStringLiteral("prgPercent"))->value();
                labelAtEnd = d->findChild<QLabel *>(QStringLiteral("lblPercent"))->text();
            }
            if (onBox)
                onBox(r);
        };
    }
    ~Session() { setMainWindow(nullptr); }

    bool run() { return plugins().imageTransfer(&host.owner); }
    frmclone *dialog() { return host.owner.findChild<frmclone *>(); }
    // Frames the program has sent so far, by its own count (the radio may not have read the last).
    qsizetype framesSent() { return dialog()->transfer()->sendTimesNs().size(); }

    // Runs `look` as soon as the dialog has drawn the progress `value`, bar and label, before the
    // next reply can move them on: it follows the dialog's own handling of the same signal.
    void onProgressDrawn(int value, std::function<void(frmclone *)> look)
    {
        QTimer::singleShot(0, &host.owner, [this, value, look] {
            frmclone *d = dialog();
            if (!d)
                return;
            QObject::connect(d->transfer(), &Transfer::progressChanged, d, [d, value, look](int v) {
                if (v == value)
                    look(d);
            });
        });
    }
    // Runs `watch` on the dialog's transfer before its first frame goes out.
    void onTransfer(std::function<void(const Transfer &)> watch)
    {
        QTimer::singleShot(0, &host.owner, [this, watch] {
            if (frmclone *d = dialog())
                watch(*d->transfer());
        });
    }
    // Runs `action` from the event loop once the progress bar reaches `value`.
    void atProgress(int value, std::function<void(frmclone *)> action)
    {
        onProgressDrawn(value, [action](frmclone *d) { QTimer::singleShot(0, d, [d, action] { action(d); }); });
    }
    // The percentage label as the dialog shows it with the progress at `value`.
    void labelAtProgress(int value, QString &label)
    {
        onProgressDrawn(value, [&label](frmclone *d) { label = d->findChild<QLabel *>(QStringLiteral("lblPercent"))->text(); });
    }

    // The radio's log once it has caught up with `count` frames (or after a short grace).
    QList<QByteArray> framesSeen(int count)
    {
        radio.waitForFrames(count, 3000);
        return frameBytes(radio.frames());
    }
    // The radio's log once every byte sent to it is in a frame.
    QList<QByteArray> everyFrameSent()
    {
        radio.waitUntilCaughtUp(3000);
        return frameBytes(radio.frames());
    }
};

QByteArray imageBytes(const Image &im)
{
    return im.toByteArray();
}

// What a read of the pattern radio leaves in the image for band `band`.
QByteArray readResult(quint8 band)
{
    QByteArray m = SimulatedRadio::pattern();
    m.replace(0, 16, m.mid(0x0040, 16));
    m[0x0017] = char(band);
    return m;
}

// The radio's memory after a write of `image`: rows 0-15 are never written.
QByteArray writeResult(const QByteArray &image)
{
    QByteArray m = SimulatedRadio::pattern();
    m.replace(0x0100, Image::Size - 0x0100, image.mid(0x0100));
    return m;
}

const QString PartialText = QStringLiteral("partial configuration");

} // namespace

class TestFrmclone : public QObject {
    Q_OBJECT
private slots:
    void init() { startForImageTransfers(); }

    void wholeReadHandsOverInOrder()
    {
        Session s(0);
        s.radio.setBand(0x24);
        RadioData = otherImage();
        bool busy = false;
        QString title;
        int maximum = 0;
        QString label;
        s.labelAtProgress(10, label);
        QString barName;   // what a screen reader reads for the bar
        s.onProgressDrawn(10, [&barName](frmclone *d) {
            auto *bar = d->findChild<QProgressBar *>(QStringLiteral("prgPercent"));
            barName = QAccessible::queryAccessibleInterface(bar)->text(QAccessible::Name);
        });
        s.atProgress(10, [&](frmclone *d) {
            busy = plugins().linkBusy();
            title = d->windowTitle();
            maximum = d->findChild<QProgressBar *>(QStringLiteral("prgPercent"))->maximum();
        });
        QVERIFY(s.run());

        QCOMPARE(firstDifference(s.framesSeen(1027), wholeRead()), QString());
        QCOMPARE(imageBytes(RadioData), readResult(0x24));
        QCOMPARE(ModelCode, quint8(0x24));
        QCOMPARE(Band.rxMin, bandLimits(0x24).rxMin);
        QVERIFY(!IsModified());
        QVERIFY(!HasUnsavedChanges());
        QCOMPARE(s.events, QStringList({QStringLiteral("RefreshAll snapshot=1 saved=1 mirror=1"),
                                        QStringLiteral("caption ") + GetCaption(),
                                        QStringLiteral("message Reading completed!")}));
        QCOMPARE(s.boxes.shown.size(), 1);
        QCOMPARE(s.boxes.shown[0].icon, MsgIcon::Information);
        QCOMPARE(s.boxes.shown[0].title, QStringLiteral("ZQ-731"));
        QCOMPARE(s.labelAtEnd, QStringLiteral("Completion percentage:  100%"));
        QCOMPARE(title, QStringLiteral("Read data from radio"));
        QCOMPARE(maximum, 1024);
        QCOMPARE(label, QStringLiteral("Completion percentage:  1%"));   // 10 of 1024, 0.98 %
        QCOMPARE(barName, label);
        QVERIFY(busy);
        QVERIFY(!plugins().linkBusy());
    }

    // A screen reader follows the transfer by the bar's value: Qt tells it of every step, up to the
    // end. Run in a screen reader's session (test_frmclone_screenreader): offscreen, Qt tells none.
    void progressIsTold_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("read") << 0;
        QTest::newRow("write") << 1;
    }
    void progressIsTold()
    {
        if (QGuiApplication::platformName() == QLatin1String("offscreen"))
            QSKIP("Qt tells a screen reader's events in its session only: test_frmclone_screenreader runs this");
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 30000);
        QFETCH(int, mode);
        Session s(mode);
        RadioData = otherImage();
        SaveSnapshot();
        int maximum = 0;
        s.atProgress(10, [&](frmclone *d) { maximum = d->findChild<QProgressBar *>(QStringLiteral("prgPercent"))->maximum(); });
        HeardEvents heard;
        QVERIFY(s.run());
        QList<int> told;
        for (const HeardEvent &e : heard.events)
            if (e.type == QAccessible::ValueChanged && e.role == QAccessible::ProgressBar)
                told << e.value.toInt();
        QVERIFY(maximum > 1000);
        QList<int> steps;
        for (int v = 1; v <= maximum; ++v)
            steps << v;
        QCOMPARE(told, steps);
    }

    void wholeWriteSendsRows16Up()
    {
        Session s(1);
        RadioData = otherImage();
        SaveSnapshot();
        const Image before = RadioData;
        QString title;
        QString label;
        s.labelAtProgress(10, label);
        s.atProgress(10, [&](frmclone *d) { title = d->windowTitle(); });
        QVERIFY(s.run());

        QCOMPARE(firstDifference(s.framesSeen(1012), wholeWrite(imageBytes(before))), QString());
        for (const auto &f : s.radio.frames())
            QVERIFY(f.valid);
        QCOMPARE(s.radio.memory(), writeResult(imageBytes(before)));
        QVERIFY(RadioData == before);
        QVERIFY(RadioDataBak == before);
        QCOMPARE(s.events, QStringList{QStringLiteral("message Writing completed!")});
        QCOMPARE(s.boxes.shown[0].icon, MsgIcon::Information);
        QCOMPARE(s.labelAtEnd, QStringLiteral("Completion percentage:  100%"));
        QCOMPARE(title, QStringLiteral("Write data to radio"));
        QCOMPARE(label, QStringLiteral("Completion percentage:  1%"));   // 10 of 1009, 0.99 %
    }

    // A fault in one reply costs at most one silent resend of the same frame, never a shifted row.
    void recoverableFault_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("index");
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<int>("arg");
        QTest::addColumn<int>("resends");
        QTest::addColumn<int>("barAtEnd");
        const int late = fastTiming().replyTimeoutMs + 150;
        QTest::newRow("read: wake-up not acknowledged") << 0 << 0 << Fault::BadLastByte << 0 << 1 << 1024;
        QTest::newRow("read: identification's last byte is not judged") << 0 << 1 << Fault::BadLastByte << 0 << 0 << 1024;
        QTest::newRow("read: row not acknowledged, bar starts again") << 0 << 500 << Fault::BadLastByte << 0 << 1 << 526;
        QTest::newRow("read: silence") << 0 << 300 << Fault::Silence << 0 << 1 << 726;
        QTest::newRow("read: short reply") << 0 << 301 << Fault::ShortReply << 1 << 1 << 725;
        QTest::newRow("read: dribbled reply") << 0 << 302 << Fault::Dribble << 0 << 0 << 1024;
        QTest::newRow("read: surplus after a reply") << 0 << 303 << Fault::Surplus << 3 << 0 << 1024;
        QTest::newRow("read: late reply, answered twice") << 0 << 304 << Fault::Late << late << 1 << 722;
        QTest::newRow("write: 0x0040 read not acknowledged") << 1 << 2 << Fault::BadLastByte << 0 << 1 << 1009;
        QTest::newRow("write: row not acknowledged") << 1 << 600 << Fault::BadLastByte << 0 << 1 << 411;
        QTest::newRow("write: silence") << 1 << 10 << Fault::Silence << 0 << 1 << 1001;
        QTest::newRow("write: dribbled reply") << 1 << 11 << Fault::Dribble << 0 << 0 << 1009;
        QTest::newRow("write: surplus after a reply") << 1 << 12 << Fault::Surplus << 2 << 0 << 1009;
        QTest::newRow("write: late reply, answered twice") << 1 << 13 << Fault::Late << late << 1 << 998;
    }
    void recoverableFault()
    {
        QFETCH(int, mode);
        QFETCH(int, index);
        QFETCH(Fault, fault);
        QFETCH(int, arg);
        QFETCH(int, resends);
        QFETCH(int, barAtEnd);
        Session s(mode);
        RadioData = otherImage();
        const QByteArray image = imageBytes(RadioData);
        s.radio.setFault(index, fault, arg);
        QVERIFY(s.run());

        QList<QByteArray> expected = mode == 0 ? wholeRead() : wholeWrite(image);
        for (int i = 0; i < resends; ++i)
            expected.insert(index, expected[index]);
        QCOMPARE(firstDifference(s.framesSeen(int(expected.size())), expected), QString());
        if (mode == 0)
            QCOMPARE(imageBytes(RadioData), readResult(0x31));
        else
            QCOMPARE(s.radio.memory(), writeResult(image));
        QCOMPARE(s.boxes.shown.size(), 1);   // the completion message only
        QCOMPARE(s.boxes.shown[0].icon, MsgIcon::Information);
        QCOMPARE(s.barAtEnd, barAtEnd);
    }

    // A busy machine holds the program right after a frame goes out, past the frame's allowance,
    // while the radio answers at once: the reply that has come is taken, no frame goes out twice,
    // no retry is spent and the bar ends full.
    void replyThereAfterAHoldIsTaken_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("barAtEnd");
        QTest::newRow("read: held after frame 111") << 0 << 111 << 1024;
        QTest::newRow("write: held after frame 221") << 1 << 221 << 1009;
    }
    void replyThereAfterAHoldIsTaken()
    {
        QFETCH(int, mode);
        QFETCH(int, index);
        QFETCH(int, barAtEnd);
        Session s(mode);
        RadioData = otherImage();
        const QByteArray image = imageBytes(RadioData);
        HoldPastDeadline hold{s.radio, index, fastTiming()};
        s.onTransfer([&](const Transfer &t) { hold.watch(t); });
        int retries = -1;
        s.onBox = [&](const MessageRequest &) { retries = s.dialog()->transfer()->retriesUsed(); };
        QVERIFY(s.run());

        QVERIFY(hold.held);
        QVERIFY(hold.replyWasThere);
        QCOMPARE(firstDifference(s.everyFrameSent(), mode == 0 ? wholeRead() : wholeWrite(image)), QString());
        QCOMPARE(retries, 0);
        QCOMPARE(s.boxes.shown.size(), 1);   // the completion message only
        QCOMPARE(s.boxes.shown[0].icon, MsgIcon::Information);
        QCOMPARE(s.barAtEnd, barAtEnd);
        QCOMPARE(s.labelAtEnd, QStringLiteral("Completion percentage:  100%"));
        if (mode == 0)
            QCOMPARE(imageBytes(RadioData), readResult(0x31));
        else
            QCOMPARE(s.radio.memory(), writeResult(image));
    }

    void bandCheckBeforeWrite_data()
    {
        QTest::addColumn<int>("radioBand");
        QTest::addColumn<int>("faultBand");
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("0x03 radio takes a 0x07 image") << 0x03 << -1 << 0x07 << true;
        QTest::newRow("0x23 radio takes a 0x20 image") << 0x23 << -1 << 0x20 << true;
        QTest::newRow("0x10 radio takes a 0x10 image") << 0x10 << -1 << 0x10 << true;
        QTest::newRow("0x21 radio refuses a 0x20 image") << 0x21 << -1 << 0x20 << false;
        QTest::newRow("a reply with a wrong band is refused") << 0x31 << 0x30 << 0x31 << false;
    }
    void bandCheckBeforeWrite()
    {
        QFETCH(int, radioBand);
        QFETCH(int, faultBand);
        QFETCH(int, model);
        QFETCH(bool, accepted);
        Session s(1);
        s.radio.setBand(quint8(radioBand));
        if (faultBand >= 0)
            s.radio.setFault(1, Fault::WrongBand, faultBand);
        RadioData = otherImage();
        ModelCode = quint8(model);
        const QByteArray image = imageBytes(RadioData);
        QVERIFY(s.run());
        if (accepted) {
            QCOMPARE(firstDifference(s.framesSeen(1012), wholeWrite(image)), QString());
            QCOMPARE(s.events, QStringList{QStringLiteral("message Writing completed!")});
            return;
        }
        // Refused: the message, and not one frame more, neither an end nor an abort.
        QCOMPARE(s.everyFrameSent(), QList<QByteArray>({TestWakeUpWord, QByteArray(1, 0x02)}));
        QCOMPARE(s.radio.memory(), SimulatedRadio::pattern());
        QCOMPARE(s.boxes.shown.size(), 1);
        QCOMPARE(s.boxes.shown[0].text, QStringLiteral("Frequencys is wrong!"));
        QCOMPARE(s.boxes.shown[0].icon, MsgIcon::Critical);
        QCOMPARE(s.boxes.shown[0].title, QStringLiteral("ZQ-731"));
    }

    void unknownBandFailsReadAndChangesNothing()
    {
        Session s(0);
        s.radio.setBand(0x3A);
        RadioData = otherImage();
        SaveSnapshot();
        MarkSaved();
        const Image before = RadioData;
        const BandLimits band = Band;
        QVERIFY(s.run());
        QCOMPARE(s.everyFrameSent(), QList<QByteArray>({TestWakeUpWord, QByteArray(1, 0x02)}));
        QVERIFY(RadioData == before);
        QVERIFY(RadioDataBak == before);
        QVERIFY(LastSavedData == before);
        QCOMPARE(ModelCode, quint8(0x31));
        QCOMPARE(Band.rxMax, band.rxMax);
        QCOMPARE(s.boxes.shown.size(), 1);
        QVERIFY(s.boxes.shown[0].text.contains(QStringLiteral("0x3A")));
        QCOMPARE(s.boxes.shown[0].icon, MsgIcon::Critical);
        QCOMPARE(s.events.size(), 1);   // no refresh, no caption
    }

    // Seven failures at seven frames pass silently; the eighth asks, and Retry starts over with a
    // fresh budget from the wake-up.
    void retryBudgetServesTheWholeTransfer()
    {
        Session s(0);
        for (int index : {5, 50, 100, 200, 400, 800, 1000, 1020})
            s.radio.setFault(index, Fault::BadLastByte);
        int framesAtQuestion = -1;
        s.onBox = [&](const MessageRequest &r) {
            if (r.buttons == MsgButtons::RetryCancel)
                framesAtQuestion = s.radio.frameCount();
        };
        s.boxes.answer(MsgAnswer::Retry);
        QVERIFY(s.run());

        QCOMPARE(framesAtQuestion, 1021);
        const QList<QByteArray> frames = s.framesSeen(1021 + 1027);
        QCOMPARE(firstDifference(frames.mid(1021), wholeRead()), QString());
        QCOMPARE(imageBytes(RadioData), readResult(0x31));
        QCOMPARE(s.boxes.shown.size(), 2);
        const MessageRequest &q = s.boxes.shown[0];
        QCOMPARE(q.text, QStringLiteral("Check Connection. Retry or Cancel?"));
        QCOMPARE(q.title, QStringLiteral("Error"));
        QCOMPARE(q.icon, MsgIcon::Critical);
        QCOMPARE(q.buttons, MsgButtons::RetryCancel);
        QCOMPARE(s.boxes.shown[1].text, QStringLiteral("Reading completed!"));
    }

    // With the transfer's own timing: no reply at all, Retry, then Cancel and the abort frame.
    void noRadioRetryThenCancel()
    {
        setImageTransferTiming(LinkTiming{});
        Session s(0);
        s.radio.setFault(0, Fault::Silence, 0, true);
        RadioData = otherImage();
        const Image before = RadioData;
        QList<qint64> sent;
        s.onBox = [&](const MessageRequest &) {
            if (frmclone *d = s.dialog())
                sent = d->transfer()->sendTimesNs();
        };
        s.boxes.answer(MsgAnswer::Retry);
        s.boxes.answer(MsgAnswer::Cancel);
        QVERIFY(s.run());

        QList<QByteArray> expected(16, TestWakeUpWord);
        expected << QByteArrayLiteral("E");
        QCOMPARE(firstDifference(s.framesSeen(17), expected), QString());
        QCOMPARE(s.boxes.shown.size(), 2);   // the two questions; a cancelled read says nothing more
        QVERIFY(RadioData == before);
        QCOMPARE(sent.size(), 16);
        // Each wake-up waited out its 50 ms and the time the word and the radio's reply take on
        // the line: a radio that answers late within its 50 ms still gets its reply through.
        const qint64 waitNs =
            50000000LL + SimulatedRadio::lineNs(TestWakeUpWord.size() + SimulatedRadio::DefaultWakeUpReplyLength);
        for (int i = 1; i < sent.size(); ++i)
            QVERIFY2(sent[i] - sent[i - 1] >= waitNs,
                     qPrintable(QStringLiteral("%1 ns between sends, at least %2 expected").arg(sent[i] - sent[i - 1]).arg(waitNs)));
    }

    // A reply that arrives while the question is up neither sends a frame nor answers the next one.
    void inputWhileAskingIsDiscarded()
    {
        Session s(0);
        s.radio.setBand(0x24);
        for (int i = 0; i < 8; ++i)
            s.radio.setFault(i, Fault::BadLastByte);
        int framesDuringBox = -1;
        s.onBox = [&](const MessageRequest &r) {
            if (r.buttons != MsgButtons::RetryCancel)
                return;
            const qsizetype before = s.framesSent();
            s.radio.send(s.radio.replyTo(TestWakeUpWord) + s.radio.replyTo(QByteArray(1, 0x02)));
            QTest::qWait(100);
            framesDuringBox = int(s.framesSent() - before);
        };
        s.boxes.answer(MsgAnswer::Retry);
        QVERIFY(s.run());

        QCOMPARE(framesDuringBox, 0);
        QCOMPARE(firstDifference(s.framesSeen(8 + 1027).mid(8), wholeRead()), QString());
        QCOMPARE(ModelCode, quint8(0x24));
        QCOMPARE(imageBytes(RadioData), readResult(0x24));
    }

    void closeDuringRead_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Esc") << true;
        QTest::newRow("title bar") << false;
    }
    void closeDuringRead()
    {
        QFETCH(bool, escape);
        Session s(0);
        s.radio.setBand(0x24);
        RadioData = otherImage();
        SaveSnapshot();
        const Image before = RadioData;
        s.atProgress(100, [escape](frmclone *d) {
            if (escape)
                QTest::keyClick(d, Qt::Key_Escape);
            else
                d->close();
        });
        QVERIFY(s.run());

        const QList<QByteArray> frames = s.everyFrameSent();
        QVERIFY(frames.size() < 1027);
        QVERIFY(!frames.contains(QByteArrayLiteral("E")));
        QVERIFY(!frames.contains(QByteArrayLiteral("END")));
        QVERIFY(RadioData == before);   // the rows read so far stayed in the staging image
        QVERIFY(RadioDataBak == before);
        QCOMPARE(ModelCode, quint8(0x31));
        QVERIFY(s.events.isEmpty());   // no message, no refresh
        QVERIFY(!plugins().linkBusy());
    }

    void closeDuringWriteAsks_data()
    {
        QTest::addColumn<bool>("stop");
        QTest::newRow("stop: abort frame and a warning") << true;
        QTest::newRow("go on: the write completes") << false;
    }
    void closeDuringWriteAsks()
    {
        QFETCH(bool, stop);
        Session s(1);
        RadioData = otherImage();
        const QByteArray image = imageBytes(RadioData);
        int framesDuringBox = -1;
        s.onBox = [&](const MessageRequest &r) {
            if (r.buttons != MsgButtons::YesNo)
                return;
            const qsizetype before = s.framesSent();
            QTest::qWait(100);   // the outstanding frame's reply arrives meanwhile
            framesDuringBox = int(s.framesSent() - before);
        };
        s.atProgress(100, [](frmclone *d) { QTest::keyClick(d, Qt::Key_Escape); });
        s.boxes.answer(stop ? MsgAnswer::Yes : MsgAnswer::No);
        QVERIFY(s.run());

        QCOMPARE(framesDuringBox, 0);
        QCOMPARE(s.boxes.shown.size(), 2);
        QCOMPARE(s.boxes.shown[0].buttons, MsgButtons::YesNo);
        QCOMPARE(s.boxes.shown[0].defaultButton, 2);
        QVERIFY(RadioData == otherImage());
        if (stop) {
            const QList<QByteArray> frames = s.everyFrameSent();
            QCOMPARE(frames.constLast(), QByteArrayLiteral("E"));
            QVERIFY(!frames.contains(QByteArrayLiteral("END")));
            QVERIFY(s.boxes.shown[1].text.contains(PartialText));
            QCOMPARE(s.boxes.shown[1].icon, MsgIcon::Exclamation);
            // What did arrive was written whole.
            const QByteArray memory = s.radio.memory();
            for (const auto &f : s.radio.frames())
                if (f.kind == SimulatedRadio::Kind::Write)
                    QCOMPARE(memory.mid(f.address, 16), image.mid(f.address, 16));
        } else {
            // A frame that was out when the user asked to close goes out once more.
            QList<QByteArray> frames = s.everyFrameSent();
            frames.erase(std::unique(frames.begin(), frames.end()), frames.end());
            QCOMPARE(firstDifference(frames, wholeWrite(image)), QString());
            QCOMPARE(s.radio.memory(), writeResult(image));
            QCOMPARE(s.boxes.shown[1].text, QStringLiteral("Writing completed!"));
        }
    }

    void cancelAfterFailedWriteWarns()
    {
        Session s(1);
        RadioData = otherImage();
        s.radio.setFault(100, Fault::BadLastByte, 0, true);
        s.boxes.answer(MsgAnswer::Cancel);
        QVERIFY(s.run());
        const QList<QByteArray> frames = s.framesSeen(109);
        QCOMPARE(frames.size(), 109);   // 100 good frames, 8 failures, the abort
        QCOMPARE(frames.constLast(), QByteArrayLiteral("E"));
        QCOMPARE(s.boxes.shown.size(), 2);
        QCOMPARE(s.boxes.shown[0].buttons, MsgButtons::RetryCancel);
        QVERIFY(s.boxes.shown[1].text.contains(PartialText));
    }

    void lineDropped_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("read") << 0;
        QTest::newRow("write") << 1;
    }
    void lineDropped()
    {
        QFETCH(int, mode);
        Session s(mode);
        RadioData = otherImage();
        const Image before = RadioData;
        // Not COM1, so the port is named from the setting, not from a default.
        s.radio.pointPortAt(3);
        ComPort = 3;
        s.radio.setFault(200, Fault::DropLine);
        QVERIFY(s.run());
        QCOMPARE(s.boxes.shown.size(), 1);
        const MessageRequest &m = s.boxes.shown[0];
        QVERIFY2(m.text.contains(QStringLiteral("connection to the radio was lost")), qPrintable(m.text));
        // The port and its device, then the port's error as its code tells it, never a system
        // text left over from before.
        const auto told = [&](QSerialPort::SerialPortError e) {
            return m.text.contains(QStringLiteral("\nCOM3 (%1): %2").arg(s.radio.deviceName(), link::portFailureText(e)));
        };
        QVERIFY2(told(QSerialPort::ResourceError) || told(QSerialPort::ReadError) || told(QSerialPort::WriteError), qPrintable(m.text));
        QCOMPARE(m.icon, MsgIcon::Exclamation);
        QCOMPARE(m.text.contains(PartialText), mode == 1);
        QVERIFY(RadioData == before);
        QCOMPARE(ModelCode, quint8(0x31));
        QCOMPARE(s.radio.frameCount(), 201);
        QVERIFY(!plugins().linkBusy());
    }

    // A word that is missing is told as missing; one that is there but unusable is told as
    // such, with what it must be, so the user does not look for a value that is there.
    void missingWakeUpWordSendsNothing_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<text::Id>("told");
        QTest::newRow("none") << QString() << text::NoWakeUpWord;
        QTest::newRow("six characters") << QStringLiteral("SIMWAK") << text::UnusableWakeUpWord;
        QTest::newRow("eight characters") << QStringLiteral("SIMWAKE8") << text::UnusableWakeUpWord;
        QTest::newRow("a control character") << QStringLiteral("SIM\tAK7") << text::UnusableWakeUpWord;
        QTest::newRow("beyond ASCII") << QStringLiteral("SIMW\u00C4K7") << text::UnusableWakeUpWord;
    }
    void missingWakeUpWordSendsNothing()
    {
        QFETCH(QString, word);
        QFETCH(text::Id, told);
        Session s(0);
        SaveSettingString(RegistryRoot::LocalMachine, settingsKeyPath(), QStringLiteral("WakeUpWord"), word);
        QVERIFY(s.run());   // not a port failure: the caller adds nothing
        QCOMPARE(s.boxes.shown.size(), 1);
        QCOMPARE(s.boxes.shown[0].text, LoadText(told).arg(settingsFileName()));
        QVERIFY(s.boxes.shown[0].text.contains(QStringLiteral("\"WakeUpWord\"")));
        QVERIFY(s.everyFrameSent().isEmpty());
    }

    void portThatCannotOpen()
    {
        Session s(1);
        SaveSettingString(RegistryRoot::LocalMachine, settingsKeyPath(), QStringLiteral("COM1"),
                          s.line.settings.path() + QStringLiteral("/no-such-port"));
        QVERIFY(!s.run());
        QCOMPARE(s.boxes.shown.size(), 1);
        QCOMPARE(s.boxes.shown[0].text,
                 QStringLiteral("COM1 (%1/no-such-port): No such file or directory").arg(s.line.settings.path()));
        QCOMPARE(s.boxes.shown[0].icon, MsgIcon::Exclamation);
        QCOMPARE(s.boxes.shown[0].title, QStringLiteral("ZQ-731"));
        QVERIFY(!plugins().linkBusy());
    }
};

QTEST_MAIN(TestFrmclone)
#include "test_frmclone.moc"
