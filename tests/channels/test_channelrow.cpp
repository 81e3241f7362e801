// A channel as the texts of its list row: what the refresh shows, what the save writes and
// what it keeps, and what a new channel starts with.
#include "channels/channelrow.h"
#include "fixture.h"

#include "core/bands.h"
#include "core/globals.h"
#include "core/regions.h"
#include "core/tones.h"

#include <QLocale>
#include <QTest>

using namespace zq;

using test::setRecord;

using test::recordBytes;
using test::rowOf;

// Checks the conversion between a 32-byte channel record in the image and the nine texts of its
// list row, in both directions. Data functions supply raw record bytes or row texts; the tests
// then call the read, write and new-channel functions and compare exact bytes, texts and the
// channel's empty and scan-skip bits. The record and its map bits have to agree, so several tests
// look at both. Tests that depend on the radio model set ModelCode first and then, where
// frequencies are judged, call SetBandLimits.
class TestChannelRow : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs this before every data row as well as every test, so a row that sets ModelCode
    // or fills a record need not put it back.
    void init() { test::resetChannelState(); }

    // Every byte and bit the row does not show keeps its value, set or clear.
    void saveKeepsWhatTheListDoesNotShow_data()
    {
        QTest::addColumn<int>("fill");
        QTest::addColumn<QByteArray>("expected");
        // Running one save over 0xFF and over 0x00 separates written bits from kept ones. Byte 9
        // comes out as fb and 08: bits 3-2 are written as 10 (12.5K) and the rest follow the fill.
        // In byte 10 the low six bits are written and the top two kept. The encode tone is CTCSS,
        // so its DCS byte 14 stays as filled, as does the decode CTCSS byte 13.
        QTest::newRow("kept bits all set") << 0xFF
            << QByteArray("04351250" "ff" "050000" "04" "fb" "fb" "f9" "01" "ff" "ff" "ec" "03" "ff" "ff"
                          "41422020202020" "ffffffffffff");
        QTest::newRow("kept bits all clear") << 0x00
            << QByteArray("04351250" "00" "050000" "04" "08" "3b" "09" "01" "00" "00" "ec" "03" "00" "00"
                          "41422020202020" "000000000000");
    }
    void saveKeepsWhatTheListDoesNotShow()
    {
        QFETCH(int, fill);
        QFETCH(QByteArray, expected);
        const int row = 60;
        ChannelRecord(RadioData, row).view().fill(0, 32, quint8(fill));
        setChannelEmptyBit(RadioData, row, true);
        setScanSkipBit(RadioData, row, fill != 0);
        writeChannelRow(RadioData, row,
                        rowOf({"435.12500", "440.12500", "AB", "12.5K", "12.5K", "Low", "D754I", "67.0", "5Tone"}));
        QCOMPARE(recordBytes(row).toHex(), expected);
        QVERIFY(!channelEmptyBit(RadioData, row));
        QCOMPARE(scanSkipBit(RadioData, row), fill != 0);
    }

    void blankRowErasesTheRecord_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("hasBits");
        QTest::newRow("channel 0") << 1 << true;
        QTest::newRow("PB") << int(RowPB) << true;
        QTest::newRow("VFO: no bit") << int(RowVFO) << false;
    }
    void blankRowErasesTheRecord()
    {
        QFETCH(int, row);
        QFETCH(bool, hasBits);
        ChannelRecord(RadioData, row).view().fill(0, 32, 0x5A);
        // Clears the two channel maps first, so a bit found set afterwards must come from this
        // save.
        RadioData.fill(0x0100, 0x40, 0x00);
        const Image before = RadioData;
        writeChannelRow(RadioData, row, ChannelRowTexts());
        QCOMPARE(recordBytes(row), QByteArray(32, '\0'));
        QCOMPARE(channelEmptyBit(RadioData, row), hasBits);
        QCOMPARE(scanSkipBit(RadioData, row), hasBits);
        // The VFO has no map bits. Comparing the whole image shows that its row number did not set
        // a bit belonging to some other channel.
        if (!hasBits) {
            Image expected = before;
            expected.fill(addr::ChannelVFO, 32, 0);
            QVERIFY(RadioData == expected);
        }
    }

    void readShowsTheRecord_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("shown");   // empty: the row shows blank
        QTest::newRow("CTCSS both ways, plus offset, name")
            << 0x31 << QByteArray("04353250" "00" "050000" "04" "08" "0b" "05" "01" "0d" "00" "00" "01" "00" "00" "4142432020202000")
            << QStringList{"435.32500", "440.32500", "ABC    ", "12.5K", "12.5K", "Low", "100.0", "67.0", "DTMF"};
        QTest::newRow("DCS both polarities, minus offset")
            << 0x31 << QByteArray("04350062" "00" "010000" "00" "30" "16" "0a" "00" "00" "ec" "13" "00")
            << QStringList{"435.00625", "434.00625", "", "5K", "25K", "Mid", "D023I", "D754I", "Off"};
        // Each 0c puts 3 in bits 3-2, past the three spacings in byte 9 and the three powers in
        // byte 10, so the first entry of each list is shown. In byte 11 the same value is a decode
        // type that is neither none, CTCSS nor DCS, and shows as empty text.
        QTest::newRow("fallback texts")
            << 0x31 << QByteArray("04350000" "00" "000000" "0c" "0c" "0c" "0c" "00" "00" "00" "00" "07")
            << QStringList{"435.00000", "435.00000", "", "5K", "25K", "High", "", "None", "None"};
        QTest::newRow("band top 173.99750 stays in the list")
            << 0x02 << QByteArray("01739975") << QStringList{"173.99750", "173.99750", "", "2.5K", "25K", "High", "None", "None", "Off"};
        QTest::newRow("below the receive band") << 0x31 << QByteArray("03995000") << QStringList();
        QTest::newRow("above the receive band") << 0x31 << QByteArray("04899999") << QStringList();
        QTest::newRow("empty record") << 0x31 << QByteArray("00000000ffffffffffff") << QStringList();
    }
    void readShowsTheRecord()
    {
        QFETCH(int, code);
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, shown);
        ModelCode = quint8(code);
        SetBandLimits();
        setRecord(30, bytes);
        ChannelRowTexts read;
        // A leftover text in the output shows that a refused record blanks the row and does not
        // merely return false.
        read[ColName] = QStringLiteral("stale");
        QCOMPARE(readChannelRow(RadioData, 30, read), !shown.isEmpty());
        QCOMPARE(read, shown.isEmpty() ? ChannelRowTexts() : rowOf(shown));
    }

    // A save writes what the refresh showed, so a second refresh and save change nothing more,
    // fallback texts included.
    void savingTwiceIsSavingOnce_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("ordinary channel") << QByteArray("04353250" "00" "050000" "04" "08" "0b" "05" "01" "0d" "00" "00" "01" "00" "00" "4142432020202000");
        QTest::newRow("fallbacks") << QByteArray("04350000" "ff" "000000" "0c" "ff" "ff" "ff" "ff" "ff" "ff" "ff" "07" "ff" "ff" "ffffffffffffff" "ffffffffffff");
        QTest::newRow("minus offset from a 6.25 kHz channel") << QByteArray("04460062" "00" "005937" "00" "00" "02");
        QTest::newRow("CTCSS byte beyond the list") << QByteArray("04460000" "00" "000000" "00" "00" "00" "05" "40" "40");
    }
    void savingTwiceIsSavingOnce()
    {
        QFETCH(QByteArray, bytes);
        setRecord(77, bytes);
        ChannelRowTexts read;
        QVERIFY(readChannelRow(RadioData, 77, read));
        writeChannelRow(RadioData, 77, read);
        // The reference is taken after the first save, because that save may replace out-of-list
        // values by the fallbacks shown. From then on nothing may move.
        const Image once = RadioData;
        QVERIFY(readChannelRow(RadioData, 77, read));
        writeChannelRow(RadioData, 77, read);
        QCOMPARE(RadioData.toByteArray().toHex(), once.toByteArray().toHex());
    }

    void newChannelTransmitFrequency_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("rx");
        QTest::addColumn<QString>("tx");
        QTest::addColumn<bool>("warned");
        QTest::newRow("inside the transmit band: the same") << 0x31 << "446.00625" << "446.00625" << false;
        QTest::newRow("band top taken exactly, not snapped") << 0x03 << "173.99750" << "173.99750" << false;
        QTest::newRow("above the transmit band: its top, with the warning") << 0x02 << "150.00000" << "145.99750" << true;
        QTest::newRow("below the transmit band: its bottom") << 0x02 << "136.00000" << "144.00000" << false;
    }
    void newChannelTransmitFrequency()
    {
        QFETCH(int, code);
        QFETCH(QString, rx);
        QFETCH(QString, tx);
        QFETCH(bool, warned);
        ModelCode = quint8(code);
        SetBandLimits();
        // Starts the flag at the wrong value, so the call has to write it in both cases and not
        // just when it warns.
        bool above = !warned;
        QCOMPARE(newChannelTxFreq(rx, &above), tx);
        QCOMPARE(above, warned);
    }

    void newChannelTexts_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("step");
        QTest::newRow("2.5K on 0x02-0x07") << 0x05 << "2.5K";
        QTest::newRow("5K elsewhere") << 0x31 << "5K";
    }
    void newChannelTexts()
    {
        QFETCH(int, code);
        QFETCH(QString, step);
        ModelCode = quint8(code);
        // The qualifier is needed: inside the class the plain name finds this test slot and hides
        // the function under test.
        QCOMPARE(zq::newChannelTexts(QStringLiteral("1"), QStringLiteral("2")),
                 rowOf({"1", "2", "", step, "25K", "High", "None", "None", "Off"}));
    }

    void newChannelRecordOverStaleBytes()
    {
        setRecord(9, "ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff");
        setScanSkipBit(RadioData, 9, true);
        initNewChannelRecord(RadioData, 9);
        // Where ff survives, the function leaves the byte for the row save: frequency, offset,
        // step, tone codes and name. Byte 11 becomes 0f, so its upper half is cleared while the
        // tone types in the lower half stay.
        QCOMPARE(recordBytes(9).toHex(), QByteArray("ffffffffffffffffff" "00" "00" "0f" "ffffffff" "00" "00" "00"
                                               "ffffffffffffff" "00" "ff" "00" "00" "00" "ff"));
        QVERIFY(!scanSkipBit(RadioData, 9));
    }
};

QTEST_GUILESS_MAIN(TestChannelRow)
#include "test_channelrow.moc"
