// The information-code groups: a group's load with its fallbacks, its saves, the function-option
// rules, and the refusal of a group number outside 0-7.
#include "fivetonefixture.h"

#include "core/regions.h"
#include "signalling/infocodes.h"

#include <QTest>

using namespace zq;

// Checks decoding and encoding of information-code groups against raw bytes in RadioData, the
// shared image that init() renews. The load rows place hexadecimal bytes in a group and compare
// the decoded fields. The save rows go the other way, over a 0xAA background that shows which
// bytes were written. A round trip joins the two directions, and the last test checks that a
// refused group number leaves the image as it was. Slots ending in _data supply the rows for the
// test of the same name.
Q_DECLARE_METATYPE(zq::InfoCodeFields)
Q_DECLARE_METATYPE(zq::InfoOptionRule)

namespace {

// Groups lie 32 bytes apart, so group 7 starts 224 bytes in and groups 0-7 fill 256 bytes. The
// rows below put the option at byte 0, the response at 1, the ID length at 2, twelve ID bytes from
// 3 and seven name bytes from 16.
int groupBase(int group)
{
    return addr::InfoCodeGroups + 32 * group;
}

} // namespace

class TestInfoCodes : public QObject {
    Q_OBJECT

private slots:
    // QTest calls this before each test function and before each data row, so no row sees bytes
    // that another one wrote.
    void init() { test::newFiveToneImage(); }

    void load_data()
    {
        QTest::addColumn<QByteArray>("group");
        QTest::addColumn<InfoCodeFields>("fields");

        QTest::newRow("new image") << QByteArray("") << InfoCodeFields{};
        QTest::newRow("kill with respond") << QByteArray("0302") << InfoCodeFields{3, 2, "", ""};
        // Option 7 lies past the options 0-6 that optionRules_data() lists and loads as 0;
        // response 3 in the next row falls back the same way.
        QTest::newRow("option 7 shows squelch off") << QByteArray("0700") << InfoCodeFields{0, 0, "", ""};
        QTest::newRow("response 3 shows none") << QByteArray("0103") << InfoCodeFields{1, 0, "", ""};
        QTest::newRow("id cut to its length") << QByteArray("000004010a020b0c") << InfoCodeFields{0, 0, "1A2B", ""};
        // The length counts shown characters, not bytes: 01, 1f, 02 would read 11F2, and a length
        // of 3 keeps 11F.
        QTest::newRow("id byte above 15 shows two digits") << QByteArray("000003011f02") << InfoCodeFields{0, 0, "11F", ""};
        QTest::newRow("length above 12 shows every byte")
            << QByteArray("0000ff0102030405060708090a0b0c") << InfoCodeFields{0, 0, "123456789ABC", ""};
        // Only the padding's blanks go: a name's own spaces are the user's.
        QTest::newRow("name without its padding")
            << QByteArray("0101000000000000000000000000000041204220202020") << InfoCodeFields{1, 1, "", "A B"};
        QTest::newRow("spaces inside and in front kept")
            << QByteArray("0101000000000000000000000000000020475250203220") << InfoCodeFields{1, 1, "", " GRP 2"};
        QTest::newRow("a name of blanks is empty")
            << QByteArray("0101000000000000000000000000000020202020202020") << InfoCodeFields{1, 1, "", ""};
        // The zero byte is no terminator: the A and B in front of it are dropped too.
        QTest::newRow("a zero byte empties the name")
            << QByteArray("0101000000000000000000000000000041420000000000") << InfoCodeFields{1, 1, "", ""};
    }
    void load()
    {
        QFETCH(QByteArray, group);
        QFETCH(InfoCodeFields, fields);

        test::setBytesAt(groupBase(7), group);
        QCOMPARE(*loadInfoCodeGroup(RadioData, 7), fields);
    }

    void optionRules_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<InfoOptionRule>("rule");

        QTest::newRow("squelch off") << 0 << InfoOptionRule{3, 0, true, false};
        QTest::newRow("call all") << 1 << InfoOptionRule{2, 0, true, true};
        QTest::newRow("emergency alarm") << 2 << InfoOptionRule{2, 0, false, true};
        QTest::newRow("remotely kill") << 3 << InfoOptionRule{3, 2, false, true};
        QTest::newRow("remotely stun") << 4 << InfoOptionRule{3, 2, false, true};
        QTest::newRow("remotely wake up") << 5 << InfoOptionRule{3, 2, false, true};
        QTest::newRow("group call") << 6 << InfoOptionRule{2, 0, false, false};
    }
    void optionRules()
    {
        QFETCH(int, option);
        QFETCH(InfoOptionRule, rule);
        QCOMPARE(infoOptionRule(option), rule);
    }

    // A response outside what the option offers is shown as 0. The first number of each rule above
    // agrees with this: it is 2 for option 1, where response 2 becomes 0, and 3 for option 3,
    // where response 2 stays.
    void shownResponse()
    {
        QCOMPARE(shownInfoResponse(1, 2), 0);   // call all offers no respond
        QCOMPARE(shownInfoResponse(1, 1), 1);
        QCOMPARE(shownInfoResponse(3, 2), 2);
        QCOMPARE(shownInfoResponse(0, 0), 0);
    }

    void save_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<InfoCodeFields>("fields");
        QTest::addColumn<QByteArray>("bytes");

        // The ID takes one byte per digit, and its unused bytes become zero. A name is padded with
        // blanks (20), while the empty name in the next row is stored as zeros. Bytes 15 and 23-31
        // keep their aa.
        QTest::newRow("group 0") << 0 << InfoCodeFields{3, 2, "1A2B", "HI"}
                                 << QByteArray("030204010a020b0000000000000000aa48492020202020aaaaaaaaaaaaaaaaaa");
        QTest::newRow("group 7, empty id and name") << 7 << InfoCodeFields{6, 0, "", ""}
                                                    << QByteArray("060000000000000000000000000000aa00000000000000aaaaaaaaaaaaaaaaaa");
        QTest::newRow("id cut to twelve, name to seven")
            << 7 << InfoCodeFields{1, 1, "123456789ABCDEF", "ABCDEFGHI"}
            << QByteArray("01010c0102030405060708090a0b0caa41424344454647aaaaaaaaaaaaaaaaaa");
    }
    void save()
    {
        QFETCH(int, group);
        QFETCH(InfoCodeFields, fields);
        QFETCH(QByteArray, bytes);

        // A filler that differs from both paddings, 00 and 20, makes an unwritten byte stand out.
        RadioData.fill(addr::InfoCodeGroups, 256, 0xAA);
        const Image before = RadioData;
        QVERIFY(saveInfoCodeGroup(RadioData, group, fields));
        QCOMPARE(test::bytesAt(groupBase(group), 32).toHex(), bytes);
        // The comparison covers the whole image, so a write into a neighbouring group fails here
        // as well.
        for (int a : test::differences(before, RadioData))
            QVERIFY(a >= groupBase(group) && a < groupBase(group) + 32);
    }

    // Saving a group as it was loaded writes its name's bytes back as they were.
    void anUntouchedNameSurvivesLoadAndSave_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("GRP 2") << QByteArray("GRP 2  ");
        QTest::newRow("a blank in front") << QByteArray(" BASE  ");
        QTest::newRow("seven characters") << QByteArray("A B C D");
    }
    void anUntouchedNameSurvivesLoadAndSave()
    {
        QFETCH(QByteArray, name);
        test::setBytesAt(groupBase(3) + 16, name.toHex());
        const Image before = RadioData;
        QVERIFY(saveInfoCodeGroup(RadioData, 3, *loadInfoCodeGroup(RadioData, 3)));
        QCOMPARE(test::bytesAt(groupBase(3) + 16, 7), name);
        // No byte of the image may change, so the option, the response and the ID have to survive
        // the round trip as well as the name.
        QCOMPARE(test::differences(before, RadioData), QList<int>{});
    }

    // Only byte 0 may change. The response byte keeps its aa, although the rule for option 5
    // carries a 2 as its second number.
    void optionSavedAlone()
    {
        RadioData.fill(addr::InfoCodeGroups, 256, 0xAA);
        QVERIFY(saveInfoCodeOption(RadioData, 2, 5));
        QCOMPARE(test::bytesAt(groupBase(2), 2).toHex(), QByteArray("05aa"));
    }

    void groupOutsideRangeRefused_data()
    {
        QTest::addColumn<int>("group");
        QTest::newRow("8") << 8;
        QTest::newRow("-1, a typed selector text") << -1;
    }
    // Load must come back without a value and each save must return false, before anything is
    // written.
    void groupOutsideRangeRefused()
    {
        QFETCH(int, group);
        const Image before = RadioData;
        QVERIFY(!loadInfoCodeGroup(RadioData, group));
        QVERIFY(!saveInfoCodeGroup(RadioData, group, {3, 2, "123", "AB"}));
        QVERIFY(!saveInfoCodeOption(RadioData, group, 3));
        QVERIFY(!saveInfoCodeId(RadioData, group, "123"));
        QVERIFY(!saveInfoCodeName(RadioData, group, "AB"));
        QCOMPARE(test::differences(before, RadioData), QList<int>());
    }
};

QTEST_GUILESS_MAIN(TestInfoCodes)
#include "test_infocodes.moc"
