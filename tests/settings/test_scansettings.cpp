// The scan row's codec: a new image, every fallback, the bytes it leaves alone, the lists and the
// revert text carried from one priority mode to another.
#include "fixture.h"

#include "core/strings.h"
#include "settings/scansettings.h"

#include <QTest>

using namespace zq;

namespace {

// Start of the scan row: the mode byte at offset 0x1 is 0x03B1 in the image, so the row begins at
// 0x03B0.
constexpr int Row = addr::ScanSettings;

// Lets a data row name the member it checks. The rows cast these to int because the column holds
// plain ints.
enum Field { ScanKey, Mode, Revert, LookBackA, LookBackB, Dropout, Dwell, Tone, Channel1, Channel2 };

// Brings the members to one type, so that a single comparison serves them all; the scanning tone
// becomes 0 or 1. Channel2 is handled by the default branch, so a new enumerator without its own
// case would read priorityChannel2.
int field(const ScanSettings &s, int f)
{
    switch (f) {
    case ScanKey: return s.scanKey;
    case Mode: return s.priorityMode;
    case Revert: return s.revert;
    case LookBackA: return s.lookBackA;
    case LookBackB: return s.lookBackB;
    case Dropout: return s.dropoutDelay;
    case Dwell: return s.txDwell;
    case Tone: return s.scanningTone;
    case Channel1: return s.priorityChannel1;
    default: return s.priorityChannel2;
    }
}

} // namespace

class TestScanSettings : public QObject {
    Q_OBJECT
private slots:
    // Called again before each data row, so the channels programmed and bytes stored by one row
    // are gone in the next.
    void init() { test::newImage(); }

    void newImage()
    {
        const Image before = RadioData;
        const ScanSettings s = loadScanSettings(RadioData);
        ScanSettings expected;
        expected.scanKey = 1;
        // Positions, not times: the look back lists begin at 0.5, so 1.5 is ten steps in. The
        // delay lists begin at 0.1, so 3.0 is 29 steps in.
        expected.lookBackA = 10;      // 1.5 s
        expected.lookBackB = 20;      // 2.5 s
        expected.dropoutDelay = 29;   // 3.0 s
        expected.txDwell = 29;
        expected.scanningTone = true;
        QCOMPARE(s, expected);
        // value() gives an empty string for a position outside the list where at() would assert,
        // so a wrong position shows up as a failed comparison.
        QCOMPARE(lookBackItems().value(s.lookBackA), QStringLiteral("1.5"));
        QCOMPARE(delayItems().value(s.dropoutDelay), QStringLiteral("3.0"));
        saveScanSettings(RadioData, s);
        QVERIFY(RadioData == before);
    }

    void storedValues_data()
    {
        QTest::addColumn<int>("mode");      // 0x03B1, stored first
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("loaded");
        QTest::addColumn<int>("written");
        QTest::newRow("scan key 1 is on") << 0 << 0x0 << 1 << int(ScanKey) << 1 << 1;
        // The value 1 alone means on. Another non-zero byte loads as off and is saved as 0.
        QTest::newRow("scan key 2 is off") << 0 << 0x0 << 2 << int(ScanKey) << 0 << 0;
        QTest::newRow("mode 3") << 3 << 0x1 << 3 << int(Mode) << 3 << 3;
        QTest::newRow("mode 4 is off") << 4 << 0x1 << 4 << int(Mode) << 0 << 0;
        QTest::newRow("mode 255 is off") << 255 << 0x1 << 255 << int(Mode) << 0 << 0;
        // 50 tenths less the 5 of the first item is position 45, and saving adds the 5 again.
        QTest::newRow("look-back 50 is 5.0") << 0 << 0x3 << 50 << int(LookBackA) << 45 << 50;
        QTest::newRow("look-back 46 is 4.6") << 0 << 0x3 << 46 << int(LookBackA) << 41 << 46;
        // Too small and too large both go to the first item, so the 3 here and the 60 in the next
        // row are each rewritten as 5.
        QTest::newRow("look-back 3 is 0.5") << 0 << 0x3 << 3 << int(LookBackA) << 0 << 5;
        QTest::newRow("look-back 60 is 0.5") << 0 << 0x3 << 60 << int(LookBackA) << 0 << 5;
        QTest::newRow("look-back B 0 is 0.5") << 0 << 0x4 << 0 << int(LookBackB) << 0 << 5;
        // The delay lists differ from their byte by one: 50 is position 49, and an invalid 0 or 51
        // is saved as 1.
        QTest::newRow("dropout 50 is 5.0") << 0 << 0x5 << 50 << int(Dropout) << 49 << 50;
        QTest::newRow("dropout 0 is 0.1") << 0 << 0x5 << 0 << int(Dropout) << 0 << 1;
        QTest::newRow("dwell 51 is 0.1") << 0 << 0x6 << 51 << int(Dwell) << 0 << 1;
        QTest::newRow("tone 2 is off") << 0 << 0x8 << 2 << int(Tone) << 0 << 0;
        QTest::newRow("mode 0 has no revert 5") << 0 << 0x2 << 5 << int(Revert) << 0 << 0;
        QTest::newRow("mode 0 has no revert 4") << 0 << 0x2 << 4 << int(Revert) << 0 << 0;
        QTest::newRow("mode 1 has revert 5") << 1 << 0x2 << 5 << int(Revert) << 5 << 5;
        // Mode 2 has six revert items, positions 0 to 5, so 6 is one too many here although mode 3
        // would accept it.
        QTest::newRow("mode 2 has no revert 6") << 2 << 0x2 << 6 << int(Revert) << 0 << 0;
        QTest::newRow("mode 3 has revert 7") << 3 << 0x2 << 7 << int(Revert) << 7 << 7;
        // The invalid mode is turned into 0 first, and the revert byte is then checked against the
        // four items of mode 0. Checked against the raw 4, it would have no list to belong to.
        QTest::newRow("mode 4 reverts as mode 0") << 4 << 0x2 << 5 << int(Revert) << 0 << 0;
        QTest::newRow("programmed channel 7") << 0 << 0xB << 7 << int(Channel1) << 7 << 7;
        // An empty channel loads as the marker for none, and that marker is saved as 0. A save can
        // therefore turn a stored 9 into 0.
        QTest::newRow("empty channel 9 is none") << 0 << 0xB << 9 << int(Channel1) << int(NoPriorityChannel) << 0;
        QTest::newRow("channel 199") << 0 << 0xD << 199 << int(Channel2) << 199 << 199;
        QTest::newRow("channel 200 is none") << 0 << 0xD << 200 << int(Channel2) << int(NoPriorityChannel) << 0;
    }
    void storedValues()
    {
        QFETCH(int, mode);
        QFETCH(int, offset);
        QFETCH(int, stored);
        QFETCH(int, field);
        QFETCH(int, loaded);
        QFETCH(int, written);
        // The channel rows depend on these two: 7 and 199 are accepted because they are
        // programmed, while 9 is left empty.
        test::program(7);
        test::program(199);
        RadioData.at(addr::ChannelPA) = 1;   // "PA" is 200 elsewhere, never a priority channel
        // The mode goes in first because it decides which revert values are valid. In the rows
        // that test the mode itself, the next line stores the same value at the same offset.
        RadioData.at(Row + 0x1) = quint8(mode);
        RadioData.at(Row + offset) = quint8(stored);
        const ScanSettings s = loadScanSettings(RadioData);
        // The fetched int hides the helper function, so the call has to name the global scope.
        QCOMPARE(::field(s, field), loaded);
        saveScanSettings(RadioData, s);
        QCOMPARE(int(RadioData.at(Row + offset)), written);
    }

    void bytesWithoutAFieldAreKept()
    {
        // Gives each byte a value of its own, so a byte that was moved or cleared would be
        // noticed.
        for (int off = 0; off < Image::Cols; ++off)
            RadioData.at(Row + off) = quint8(0xA0 + off);
        const Image before = RadioData;
        saveScanSettings(RadioData, loadScanSettings(RadioData));
        // These offsets belong to no member of the settings. The others are not compared, since
        // their values are out of range and fall back.
        for (int off : {0x7, 0x9, 0xA, 0xC, 0xE, 0xF})
            QCOMPARE(RadioData.at(Row + off), before.at(Row + off));
        // Outside the row nothing may change at all, so each remaining address of the image is
        // compared.
        for (int a = 0; a < Image::Size; ++a)
            if (a < Row || a >= Row + Image::Cols)
                QCOMPARE(RadioData.at(a), before.at(a));
    }

    void lists()
    {
        // From 0.5 to 5.0 in steps of a tenth, both ends included: 50 less 5, plus 1.
        QCOMPARE(lookBackItems().size(), 46);
        QCOMPARE(lookBackItems().first(), QStringLiteral("0.5"));
        QCOMPARE(lookBackItems().last(), QStringLiteral("5.0"));
        QCOMPARE(delayItems().size(), 50);
        QCOMPARE(delayItems().first(), QStringLiteral("0.1"));
        QCOMPARE(priorityModeItems(),
                 (QStringList{QStringLiteral("Off"), QStringLiteral("priority channel1"), QStringLiteral("priority channel2"),
                              QStringLiteral("priority channel1+priority channel2")}));
        QCOMPARE(revertItems(2),
                 (QStringList{QStringLiteral("Selected"), QStringLiteral("Selected + Talk Back"), QStringLiteral("priority channel2"),
                              QStringLiteral("Last Called"), QStringLiteral("Last Used"), QStringLiteral("Priority Channel2+ Talk Back")}));
        // The count and the list come from separate functions and must agree in each mode, for
        // instance 4 in mode 0 and 8 in mode 3.
        for (int mode = 0; mode < PriorityModeCount; ++mode)
            QCOMPARE(revertCount(mode), int(revertItems(mode).size()));
        QCOMPARE(revertItems(3).size(), 8);
        QCOMPARE(revertItems(0).size(), 4);
    }

    void revertCarriedOver_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("carried");
        // Item 5 of mode 1 is the channel 1 talk back text, which mode 3 has at position 6.
        QTest::newRow("channel 1 talk back to both") << 0 << 1 << 5 << 3 << 6;
        QTest::newRow("channel 1 talk back to channel 2") << 0 << 1 << 5 << 2 << 0;
        QTest::newRow("last used from both to off") << 0 << 3 << 5 << 0 << 3;
        // Mode 1 inserts its channel at position 2, so Last Called moves from 2 to 3.
        QTest::newRow("last called from off to channel 1") << 0 << 0 << 2 << 1 << 3;
        QTest::newRow("priority channel 2 from both to channel 2") << 0 << 3 << 3 << 2 << 2;
        // Mode 1 has no item for channel 2, so the result is position 0, Selected.
        QTest::newRow("priority channel 2 to channel 1") << 0 << 3 << 3 << 1 << 0;
        QTest::newRow("Chinese: channel 1 talk back to both") << 1 << 1 << 5 << 3 << 6;
        QTest::newRow("Chinese: last used to channel 2") << 1 << 0 << 3 << 2 << 4;
    }
    void revertCarriedOver()
    {
        QFETCH(int, language);
        QFETCH(int, from);
        QFETCH(int, index);
        QFETCH(int, to);
        QFETCH(int, carried);
        // Set before the lists are built: the lookup compares texts, so the old item and the new
        // list must be in the same language.
        Language = quint8(language);
        QCOMPARE(carriedRevert(revertItems(from).at(index), to), carried);
        // A null text matches no item and ends at the first one, as a text missing from the new
        // mode does.
        QCOMPARE(carriedRevert(QString(), to), 0);   // nothing selected before
    }
};

// The generated moc code has to follow the class definition, which is in this source file, so its
// include comes last.
QTEST_MAIN(TestScanSettings)
#include "test_scansettings.moc"
