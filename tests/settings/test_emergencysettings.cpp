// The emergency settings' codec: a new image, the crossed durations, every fallback, the identity
// lists from the DTMF memories and the special-call map, and the emergency channel.
#include "fixture.h"

#include "settings/emergencysettings.h"
#include "signalling/callmaps.h"

#include <QTest>

using namespace zq;

namespace {

// Checks the emergency codec straight on the global RadioData, with no dialog in between. A test
// pokes bytes at an offset from Row, loads them into an EmergencySettings, saves that back and
// compares bytes, so each case runs both directions of the codec. The two helpers fill the tables
// from which identities are offered, and they must run before the load, which looks the stored
// identity up there. The init slot makes a new image before each test and each data row, so no row
// sees another's bytes.
constexpr int Row = addr::EmergencySettings;

// Marks DTMF memories in use by their length byte; the digits alone do not count.
void useDtmfMemories(const QList<int> &memories)
{
    // Every memory is rewritten, so the list replaces earlier marks instead of adding to them. For
    // k = 8 the length byte lies at 16 * 8 + 12 = 140 from the table's start and becomes 10 when
    // in use.
    for (int k = 0; k < DtmfMemoryCount; ++k) {
        RadioData.at(addr::DtmfMemory + 16 * k) = 0x12;
        RadioData.at(addr::DtmfMemory + 16 * k + 12) = memories.contains(k) ? quint8(2 + k) : 0;
    }
}

// Defines exactly the given special-call entries (a clear bit marks a defined entry).
void defineSpecialCalls(const QList<int> &entries)
{
    // Thirteen bytes hold 104 bits, four more than the entries 0 to 99 that can be offered. The
    // loop sets those spare bits too, so a test can define them on purpose.
    ImageView map(RadioData, addr::SpecialCallMap, 13);
    for (int i = 0; i < 104; ++i)
        map.setBit(i, !entries.contains(i));
}

} // namespace

class TestEmergencySettings : public QObject {
    Q_OBJECT
private slots:
    void init() { test::newImage(); }

    // Compares the whole structure and then the whole image, so an unexpected default or a stray
    // write fails here. List fields hold positions: alarm time position 9 stands for byte 10.
    void newImage()
    {
        const EmergencySettings s = loadEmergencySettings(RadioData);
        EmergencySettings expected;
        expected.alarmTime = 9;   // the item "10"
        QCOMPARE(s, expected);
        // The stored durations of 0 show "1", which OK writes; nothing else changes.
        Image after = RadioData;
        saveEmergencySettings(after, s);
        Image expectedImage = RadioData;
        expectedImage.at(Row + 0x4) = 1;
        expectedImage.at(Row + 0x5) = 1;
        QVERIFY(after == expectedImage);
    }

    // The first duration comes from byte 0x5 and the second from 0x4, each one less than its byte:
    // 7 gives 6 and 3 gives 2. The two values differ so that an uncrossed read cannot pass.
    void durationsAreCrossed()
    {
        RadioData.at(Row + 0x4) = 3;
        RadioData.at(Row + 0x5) = 7;
        const EmergencySettings s = loadEmergencySettings(RadioData);
        QCOMPARE(s.firstDuration, 6);    // the upper row reads 7
        QCOMPARE(s.secondDuration, 2);   // the lower row reads 3
        // Cleared first, since otherwise the old 3 and 7 would pass even if the save wrote
        // nothing.
        RadioData.at(Row + 0x4) = 0;
        RadioData.at(Row + 0x5) = 0;
        saveEmergencySettings(RadioData, s);
        QCOMPARE(RadioData.at(Row + 0x4), quint8(3));
        QCOMPARE(RadioData.at(Row + 0x5), quint8(7));
    }

    // Each row gives an offset from Row, the byte put there and the byte expected after one load
    // and save. Where the last two differ, the load has fallen back: mode 7 becomes 0, and a time
    // of 0 becomes 1.
    void storedValues_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("written");
        QTest::newRow("mode 3") << 0x0 << 3 << 3;
        QTest::newRow("mode 7 is Alarm") << 0x0 << 7 << 0;
        QTest::newRow("type 2") << 0x1 << 2 << 2;
        QTest::newRow("type 3 is Off") << 0x1 << 3 << 0;
        QTest::newRow("alarm time 0 shows 1") << 0x3 << 0 << 1;
        QTest::newRow("alarm time 255") << 0x3 << 255 << 255;
        QTest::newRow("duration 0 shows 1") << 0x4 << 0 << 1;
        QTest::newRow("send 1 is Selected Channel") << 0x6 << 1 << 1;
        QTest::newRow("send 2 is Assigned Channel") << 0x6 << 2 << 0;
        QTest::newRow("cycle 255") << 0x9 << 255 << 255;
        QTest::newRow("cycle 0 is Keep") << 0x9 << 0 << 0;
        QTest::newRow("programmed channel 5") << 0x8 << 5 << 5;
        QTest::newRow("empty channel 6") << 0x8 << 6 << 0;
        QTest::newRow("channel 200 though PA is programmed") << 0x8 << 200 << 0;
        QTest::newRow("channel 201 though PB is programmed") << 0x8 << 201 << 0;
    }
    void storedValues()
    {
        QFETCH(int, offset);
        QFETCH(int, stored);
        QFETCH(int, written);
        // Channel 5 is what lets the row with 5 keep its byte, while 6 falls back to 0. PA and PB
        // are marked as well, to prove that 200 and 201 are refused even then.
        test::program(5);
        RadioData.at(addr::ChannelPA) = 1;
        RadioData.at(addr::ChannelPB) = 1;
        RadioData.at(Row + offset) = quint8(stored);
        const Image before = RadioData;
        saveEmergencySettings(RadioData, loadEmergencySettings(RadioData));
        QCOMPARE(int(RadioData.at(Row + offset)), written);
        // The ten bytes of the row cannot be compared as a block, because saving turns zero
        // durations into 1. Byte 0x7 is therefore checked by itself, and the loop below covers
        // everything outside the row.
        QCOMPARE(RadioData.at(Row + 0x7), before.at(Row + 0x7));
        for (int a = 0; a < Image::Size; ++a)
            if (a < Row || a >= Row + 10)
                QCOMPARE(RadioData.at(a), before.at(a));
    }

    // The identity is the table's own number, not the position in the list: with M3 and M9
    // offered, a stored 8 loads as 8 although M9 is second.
    void identity_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QList<int>>("inUse");   // DTMF memories in use or special calls defined
        QTest::addColumn<int>("stored");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<int>("identity");
        QTest::addColumn<int>("written");
        // No choice and entry 0 are both written as 0, so the loaded value is compared too; it
        // alone tells them apart.
        const int none = NoEmergencyChoice;
        const QStringList m3m9{QStringLiteral("M3"), QStringLiteral("M9")};
        QTest::newRow("DTMF M9 stored") << 1 << QList<int>{2, 8} << 8 << m3m9 << 8 << 8;
        QTest::newRow("DTMF memory not in use") << 1 << QList<int>{2, 8} << 0 << m3m9 << none << 0;
        QTest::newRow("DTMF M1 in use") << 1 << QList<int>{0} << 0 << QStringList{QStringLiteral("M1")} << 0 << 0;
        QTest::newRow("DTMF M16") << 1 << QList<int>{15} << 15 << QStringList{QStringLiteral("M16")} << 15 << 15;
        QTest::newRow("DTMF past M16") << 1 << QList<int>{15} << 16 << QStringList{QStringLiteral("M16")} << none << 0;
        QTest::newRow("DTMF none in use") << 1 << QList<int>{} << 0 << QStringList{} << none << 0;
        const QStringList e0e42{QStringLiteral("0"), QStringLiteral("42")};
        QTest::newRow("5Tone 42 stored") << 2 << QList<int>{0, 42} << 42 << e0e42 << 42 << 42;
        QTest::newRow("5Tone 0 stored") << 2 << QList<int>{0, 42} << 0 << e0e42 << 0 << 0;
        QTest::newRow("5Tone entry not defined") << 2 << QList<int>{0, 42} << 41 << e0e42 << none << 0;
        QTest::newRow("5Tone 99") << 2 << QList<int>{99} << 99 << QStringList{QStringLiteral("99")} << 99 << 99;
        QTest::newRow("5Tone map bits past 99 ignored") << 2 << QList<int>{100, 101} << 100 << QStringList{QStringLiteral("0")} << none << 0;
        // The lone "0" of an empty list stands for no entry.
        QTest::newRow("5Tone none defined, 0 stored") << 2 << QList<int>{} << 0 << QStringList{QStringLiteral("0")} << none << 0;
        QTest::newRow("5Tone none defined, 42 stored") << 2 << QList<int>{} << 42 << QStringList{QStringLiteral("0")} << none << 0;
        QTest::newRow("Off with 7 stored") << 0 << QList<int>{7} << 7 << QStringList{} << none << 0;
    }
    void identity()
    {
        QFETCH(int, type);
        QFETCH(QList<int>, inUse);
        QFETCH(int, stored);
        QFETCH(QStringList, items);
        QFETCH(int, identity);
        QFETCH(int, written);
        // The other table gets the stored number as an entry in use, so a lookup in the wrong
        // table would find it and fail the row. Under Off both tables hold 7, and still nothing is
        // offered.
        if (type == EniDtmf) {
            useDtmfMemories(inUse);
            defineSpecialCalls({stored});   // never offered under DTMF
        } else {
            defineSpecialCalls(inUse);
            useDtmfMemories({stored});
        }
        RadioData.at(Row + 0x1) = quint8(type);
        RadioData.at(Row + 0x2) = quint8(stored);
        QCOMPARE(identityItems(type, emergencyIdentities(RadioData, type)), items);
        const EmergencySettings s = loadEmergencySettings(RadioData);
        QCOMPARE(s.identity, identity);
        saveEmergencySettings(RadioData, s);
        QCOMPARE(int(RadioData.at(Row + 0x2)), written);
    }

    // Here the 0 is a real entry, defined by the new image, unlike the "0" shown for an empty
    // list.
    void newImageOffersSpecialCallZeroOnly()
    {
        QCOMPARE(emergencyIdentities(RadioData, Eni5Tone), QList<int>{0});
        QCOMPARE(emergencyIdentities(RadioData, EniDtmf), QList<int>{});
        QCOMPARE(emergencyIdentities(RadioData, EniOff), QList<int>{});
    }

    // Seconds start at 1, so "255" is at position 254; the cycle list has "Keep" in front, which
    // makes position and byte equal.
    void lists()
    {
        QCOMPARE(alarmModeItems().size(), AlarmModeCount);
        QCOMPARE(eniTypeItems(), (QStringList{QStringLiteral("Off"), QStringLiteral("DTMF"), QStringLiteral("5Tone")}));
        QCOMPARE(secondsItems().size(), 255);
        QCOMPARE(secondsItems().last(), QStringLiteral("255"));
        QCOMPARE(cycleItems().size(), 256);
        QCOMPARE(cycleItems().first(), QStringLiteral("Keep"));
        QCOMPARE(cycleItems().at(255), QStringLiteral("255"));
    }
};

QTEST_MAIN(TestEmergencySettings)
#include "test_emergencysettings.moc"
