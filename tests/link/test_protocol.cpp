// The clone protocol without a port: frames byte by byte, write checksums, the band table, the
// frame plans of a read and a write, and the configured wake-up word.
#include "link/protocol.h"

#include "core/registry.h"
#include "support/scripted.h"

#include <QTest>

using namespace zq;
using namespace zq::link;

namespace {

// Takes ints so that the rows below can list values above 0x7F in braces. A list of char would
// make those a narrowing error where char is signed. Each value is cut to its low eight bits.
QByteArray bytes(std::initializer_list<int> list)
{
    QByteArray b;
    for (int v : list)
        b.append(char(quint8(v)));
    return b;
}

} // namespace

// Qt Test runs each slot once per row of the slot with the same name plus _data, so a case is
// added as a row there. Expected values are written out by hand or summed separately instead of
// coming from the function under test.
class TestProtocol : public QObject {
    Q_OBJECT
private slots:
    void frames_data()
    {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("wake-up is the configured word") << wakeUpFrame("ABCDEFG") << QByteArray("ABCDEFG");
        QTest::newRow("identification") << identificationFrame() << bytes({0x02});
        QTest::newRow("read 0x0040") << readFrame(0x0040) << bytes({0x52, 0x00, 0x40, 0x10});
        QTest::newRow("read 0x0010") << readFrame(0x0010) << bytes({0x52, 0x00, 0x10, 0x10});
        QTest::newRow("read 0x3FF0") << readFrame(0x3FF0) << bytes({0x52, 0x3F, 0xF0, 0x10});
        QTest::newRow("end") << endFrame() << bytes({0x45, 0x4E, 0x44});
        QTest::newRow("abort") << abortFrame() << bytes({0x45});
        // The sum is 0x01 + 0x00 + 0x10 + 16 x 0xFF = 0x1001, of which the low byte 0x01 is sent,
        // followed by the closing 0x06.
        QTest::newRow("write 0x0100, all 0xFF: checksum 0x01")
            << writeFrame(0x0100, QByteArray(16, char(0xFF)))
            << bytes({0x57, 0x01, 0x00, 0x10}) + QByteArray(16, char(0xFF)) + bytes({0x01, 0x06});
        QByteArray counting;
        for (int i = 0; i < 16; ++i)
            counting.append(char(i));
        // 0x3F + 0xF0 + 0x10 + (0 + 1 + ... + 15 = 120) = 0x1B7
        QTest::newRow("write 0x3FF0, 0-15: checksum wraps to 0xB7")
            << writeFrame(0x3FF0, counting) << bytes({0x57, 0x3F, 0xF0, 0x10}) + counting + bytes({0xB7, 0x06});
        QTest::newRow("write 0x0200, zeros: checksum 0x12")
            << writeFrame(0x0200, QByteArray(16, '\0')) << bytes({0x57, 0x02, 0x00, 0x10}) + QByteArray(16, '\0')
                                                              + bytes({0x12, 0x06});
    }
    void frames()
    {
        QFETCH(QByteArray, frame);
        QFETCH(QByteArray, expected);
        // Compared as spaced hex so that a failure prints readable bytes, control codes included.
        QCOMPARE(frame.toHex(' '), expected.toHex(' '));
    }

    // A write frame is 22 bytes: command, two address bytes, length, 16 data bytes, checksum and
    // closing byte. Indexes 1 to 19 are summed, which is address, length and data. Here that gives
    // 0x12 + 0x30 + 0x10 + 16 x 0x20 = 0x252, so byte 20 holds 0x52.
    void checksumLeavesOutCommandAndClosingByte()
    {
        const QByteArray row(16, char(0x20));
        const QByteArray f = writeFrame(0x1230, row);
        QCOMPARE(f.size(), 22);
        quint8 sum = 0;
        for (int i = 1; i <= 19; ++i)
            sum += quint8(f[i]);
        QCOMPARE(writeChecksum(0x1230, row), sum);
        QCOMPARE(quint8(f[20]), sum);
    }

    // The radio's band comes first and the image's second, as in the call to bandAccepts. Swapped
    // pairs appear as rows of their own, so that acceptance and refusal are both pinned in either
    // direction.
    void bandTable_data()
    {
        QTest::addColumn<int>("radio");
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("0x03 radio, 0x07 image") << 0x03 << 0x07 << true;
        QTest::newRow("0x07 radio, 0x03 image") << 0x07 << 0x03 << true;
        QTest::newRow("0x23 radio, 0x20 image") << 0x23 << 0x20 << true;
        QTest::newRow("0x27 radio, 0x24 image") << 0x27 << 0x24 << true;
        QTest::newRow("0x21 radio, 0x20 image") << 0x21 << 0x20 << false;
        QTest::newRow("0x20 radio, 0x21 image") << 0x20 << 0x21 << false;
        QTest::newRow("0x10 against itself") << 0x10 << 0x10 << true;
        QTest::newRow("0x31 against itself") << 0x31 << 0x31 << true;
        QTest::newRow("0x31 radio, 0x30 image") << 0x31 << 0x30 << false;
        QTest::newRow("0x03 radio, 0x20 image: other group") << 0x03 << 0x20 << false;
        QTest::newRow("0x07 radio, 0x02 image: same limits, no group") << 0x07 << 0x02 << false;
        QTest::newRow("0x22 is in no group") << 0x22 << 0x20 << false;
        // Equal codes are accepted even when the table doesn't know them.
        QTest::newRow("unknown 0xFF against itself") << 0xFF << 0xFF << true;
    }
    void bandTable()
    {
        QFETCH(int, radio);
        QFETCH(int, model);
        QFETCH(bool, accepted);
        QCOMPARE(bandAccepts(quint8(radio), quint8(model)), accepted);
    }

    // The 1027 steps are wake-up, identification, 1024 row reads and the end frame. Only the reads
    // are counted steps.
    void readPlanCoversEveryRowOnce()
    {
        const FramePlan p = readPlan();
        QCOMPARE(p.steps.size(), 1027);
        QCOMPARE(p.band, BandUse::Take);
        QCOMPARE(p.countedSteps(), 1024);
        QCOMPARE(p.steps[0].kind, FrameKind::WakeUp);
        QCOMPARE(p.steps[0].replyLength, 10);
        QCOMPARE(p.steps[0].check, ReplyCheck::LastByteAck);
        QCOMPARE(p.steps[1].kind, FrameKind::Identification);
        QCOMPARE(p.steps[1].replyLength, 17);
        QCOMPARE(p.steps[1].check, ReplyCheck::None);   // not even its last byte
        QCOMPARE(p.steps[2].address, 0x0040);
        // Row 0 is filled from address 0x0040, not from address 0. That address is read again at
        // step 6 for row 4, its regular place.
        QCOMPARE(p.steps[2].row, 0);
        QList<int> rows(Image::Rows, 0);
        for (int i = 2; i < 1026; ++i) {
            const Step &s = p.steps[i];
            QCOMPARE(s.kind, FrameKind::Read);
            QCOMPARE(s.replyLength, 26);
            QCOMPARE(s.check, ReplyCheck::LastByteAck);
            if (i > 2) {
                QCOMPARE(s.address, (i - 2) * 16);
                QCOMPARE(s.row, i - 2);
            }
            // Outside the condition on purpose: step 2 has an irregular address but still fills
            // row 0, and the tally must reach exactly one for each row.
            ++rows[s.row];
        }
        QCOMPARE(rows, QList<int>(Image::Rows, 1));
        QCOMPARE(p.steps[1026].kind, FrameKind::End);
        QCOMPARE(p.steps[1026].replyLength, 0);
    }

    // The 1012 steps are wake-up, identification, one read, 1008 writes and the end frame; the
    // read and the writes make the 1009 counted steps. Rows 0 to 15, below address 0x0100, are
    // never sent.
    void writePlanSendsRows16To1023()
    {
        const FramePlan p = writePlan();
        QCOMPARE(p.steps.size(), 1012);
        QCOMPARE(p.band, BandUse::Check);
        QCOMPARE(p.countedSteps(), 1009);
        QCOMPARE(p.steps[2].kind, FrameKind::Read);
        QCOMPARE(p.steps[2].address, 0x0040);
        QCOMPARE(p.steps[2].row, -1);   // its data are not used
        Image source;
        // Multiplying by 7 gives 256 different byte values before the pattern repeats, so data
        // taken from a neighbouring row would not match.
        for (int a = 0; a < Image::Size; ++a)
            source.at(a) = quint8(a * 7 + 3);
        for (int i = 3; i <= 1010; ++i) {
            const Step &s = p.steps[i];
            QCOMPARE(s.kind, FrameKind::Write);
            // Step 3 carries row 16 and step 1010 row 1023, hence the offset of 13.
            QCOMPARE(s.row, i + 13);
            QCOMPARE(s.address, (i + 13) * 16);
            QCOMPARE(s.replyLength, 23);
            const QByteArray f = frameOf(s, "ABCDEFG", source);
            // Skips the four header bytes to compare just the data.
            QCOMPARE(f.mid(4, 16), source.toByteArray().mid(s.address, 16));
        }
        QCOMPARE(p.steps[3].address, 0x0100);
        QCOMPARE(p.steps[1010].address, 0x3FF0);
        QCOMPARE(p.steps[1011].kind, FrameKind::End);
    }

    // Each term is a frame plus its reply: 7 + 10 for the wake-up, 1 + 17 for the identification,
    // 4 + 26 for a read, 22 + 23 for a write, and 3 for the end frame, which gets no reply. A
    // change to any frame or reply length changes these totals.
    void lineBytesOfWholeTransfers()
    {
        // 17 + 18 + 1024 x (4 + 26) + 3 and 17 + 18 + 30 + 1008 x (22 + 23) + 3.
        QCOMPARE(lineBytes(readPlan()), 30758);
        QCOMPARE(lineBytes(writePlan()), 45428);
    }

    // At 9600 baud with 8 data bits, no parity and one stop bit, a byte takes ten bits, so 960
    // bytes pass in a second. The result is rounded up to whole milliseconds: 30 bytes take 31.25
    // ms and give 32, while 48 bytes take exactly 50 and gain nothing.
    void wireTime_data()
    {
        QTest::addColumn<int>("bytes");
        QTest::addColumn<int>("ms");
        QTest::newRow("none") << 0 << 0;
        QTest::newRow("one byte, 1.04 ms") << 1 << 2;
        QTest::newRow("a read and its reply, 31.25 ms") << 30 << 32;
        QTest::newRow("48 bytes, exactly 50 ms") << 48 << 50;
    }
    void wireTime()
    {
        QFETCH(int, bytes);
        QFETCH(int, ms);
        QCOMPARE(wireTimeMs(bytes), ms);
    }

    // A default TransferConfig is expected to space its frames by these values; the spacing test
    // of the transfer engine sets no timing and checks for the 20 ms.
    void timingDefaultsAreTheImageTransfers()
    {
        const LinkTiming t;
        QCOMPARE(t.frameSpacingMs, 20);
        QCOMPARE(t.replyTimeoutMs, 50);
        QCOMPARE(t.endPauseMs, 5);
        QVERIFY(t.addWireTime);
    }

    // A word counts only if it is exactly seven printable ASCII characters, spaces included.
    // Anything else yields an empty word, not a shortened or repaired one.
    void wakeUpWord_data()
    {
        QTest::addColumn<QString>("configured");
        QTest::addColumn<QByteArray>("word");
        QTest::newRow("seven printable") << "Ab3 #~x" << QByteArray("Ab3 #~x");
        QTest::newRow("none") << "" << QByteArray();
        QTest::newRow("six") << "ABCDEF" << QByteArray();
        QTest::newRow("eight") << "ABCDEFGH" << QByteArray();
        QTest::newRow("a control character") << "ABC\tEFG" << QByteArray();
        // Seven characters once decoded, so the length is right and only the last character rules
        // it out.
        QTest::newRow("not ASCII") << QString::fromUtf8("ABCDEF\xc3\xa9") << QByteArray();
    }
    void wakeUpWord()
    {
        QFETCH(QString, configured);
        QFETCH(QByteArray, word);
        test::TempSettings store;
        // The "none" row saves nothing, so it covers a setting that is absent, not one stored as
        // empty text.
        if (!configured.isEmpty())
            QVERIFY(SaveSettingString(RegistryRoot::LocalMachine, settingsKeyPath(), wakeUpWordSetting(), configured));
        QCOMPARE(configuredWakeUpWord(), word);
    }
};

// Runs on a QCoreApplication, since nothing here needs a window or a display.
QTEST_GUILESS_MAIN(TestProtocol)
#include "test_protocol.moc"
