// The special-call list: an entry's kind told from its stored code, each kind written back, the
// names and the occupancy map.
#include "fivetonefixture.h"

#include "core/regions.h"
#include "signalling/specialcall.h"

#include <QTest>

using namespace zq;

// Checks how special-call entries are decoded into rows and encoded back, using entry 7 of the
// list in RadioData. An entry has no stored type: loading infers PTT ID, ANI, message or plain
// code from the digits, their count and the own ID passed in, so one entry can read differently
// for another own ID. Storing builds the digits again from the row and sets or clears the entry's
// bit in the occupancy map. Language picks the call-type and message texts, so the tests set it
// before they load or store such rows.
Q_DECLARE_METATYPE(zq::SpecialCallRow)

namespace {

// Any entry would do for the layout; number 7 has its occupancy bit in the first byte of the map.
constexpr int Entry = 7;
const int EntryBase = addr::SpecialCallList + 32 * Entry;

// Two ideographic spaces part the ID from the message label in a shown message code.
const QString Spaces = QStringLiteral("\u3000\u3000");

// An entry as hexadecimal text: byte 0 and byte 31 as the fixture left them (aa), the standard,
// length and tone length, the digit area padded with zeros, the name bytes.
QByteArray entryHex(const char *standard, const char *length, const char *toneLength, const QByteArray &digits,
                    const QByteArray &name = "00000000000000")
{
    // The parts add up to 32 bytes: four in front of the digits, 20 bytes holding 40 digits at two
    // per byte, seven for the name and the last one. leftJustified() pads but doesn't cut, so
    // digits longer than 40 would shift the name.
    return QByteArray("aa") + standard + length + toneLength + digits.leftJustified(40, '0') + name + "aa";
}

// A clear map bit means the entry is in use. Without clearing it the load would give the default
// row whatever the bytes say, as emptyEntryShowsDefaults() shows.
void setEntry(const QByteArray &hex)
{
    test::setBytesAt(EntryBase, hex);
    ImageView(RadioData, addr::SpecialCallMap, 13).setBit(Entry, false);
}

SpecialCallRow row(const QString &callType, const QString &code, const QString &standard = "ZVEI1",
                   const QString &toneLength = "70", const QString &name = QString())
{
    return {callType, code, standard, toneLength, name};
}

} // namespace

class TestSpecialCall : public QObject {
    Q_OBJECT

private slots:
    void init() { test::newFiveToneImage(); }

    void load_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<QString>("ownId");
        QTest::addColumn<SpecialCallRow>("expected");

        // E6 followed by the own ID makes seven digits. An odd count leaves half a byte over,
        // which is filled with e and not counted in the length.
        QTest::newRow("ptt id") << 0 << entryHex("00", "07", "07", "e612345e") << "12345" << row("PTT ID", "");
        QTest::newRow("ptt id of another own id") << 0 << entryHex("00", "07", "07", "e612345e") << "54321"
                                                  << row("", "E612345");
        // The same bytes with own ID 54321 no longer match, so the digits are shown as a plain
        // code.
        QTest::newRow("ani of five") << 0 << entryHex("00", "0a", "07", "2e34512345") << "12345" << row("ANI", "2E345");
        // Ten digits ending in the own ID are a prefix of five plus that ID. The prefix is shown
        // as stored, with its E; in the prefix of six below each E is replaced by the digit it
        // repeats.
        QTest::newRow("ani of six") << 0 << entryHex("00", "0b", "07", "2e345a12345e") << "12345"
                                    << row("ANI", "22345A");
        // Both E digits are resolved from the digit in front: 2, E, 2, E, 5, A reads as 22225A.
        QTest::newRow("ani of six, fourth repeat") << 0 << entryHex("00", "0b", "07", "2e2e5a12345e") << "12345"
                                                   << row("ANI", "22225A");
        QTest::newRow("ani of another own id") << 0 << entryHex("00", "0a", "07", "2e34512345") << "54321"
                                               << row("", "2E34512345");
        // The digits are E1, five for the ID, an E, then two per text character. The ID's first
        // digit E repeats the 1 of E1, so e2345 reads as 12345. Length 0c is 12: eight digits in
        // front and four for HI.
        QTest::newRow("message in English") << 0 << entryHex("00", "0c", "07", "e1e2345e4849") << "12345"
                                            << row("Send", "12345" + Spaces + "Information：HI");
        QTest::newRow("message in Chinese") << 1 << entryHex("00", "0c", "07", "e1e2345e4849") << "12345"
                                            << row("数传", "12345" + Spaces + "信息：HI");
        // Repeats inside the ID are resolved too: 2, E, 3, E, 5 becomes 22335. Length 8 leaves no
        // text.
        QTest::newRow("message to an id with repeats") << 0 << entryHex("00", "08", "07", "e12e3e5e") << "12345"
                                                       << row("Send", "22335" + Spaces + "Information：");
        // Half characters round to the even number: length 11 gives (11 - 8) / 2 = 1.5 and shows
        // two, 13 gives 2.5 and also shows two, 15 gives 3.5 and shows four.
        QTest::newRow("message of length 11 shows two") << 0 << entryHex("00", "0b", "07", "e1e2345e414243")
                                                        << "54321" << row("Send", "12345" + Spaces + "Information：AB");
        QTest::newRow("message of length 13 shows two") << 0 << entryHex("00", "0d", "07", "e1e2345e414243")
                                                        << "54321" << row("Send", "12345" + Spaces + "Information：AB");
        QTest::newRow("message of length 15 shows four") << 0 << entryHex("00", "0f", "07", "e1e2345e4142434445")
                                                         << "54321" << row("Send", "12345" + Spaces + "Information：ABCD");
        // The length is held to 40 first, so (40 - 8) / 2 = 16 characters are shown.
        QTest::newRow("message above 40 shows sixteen")
            << 0 << entryHex("00", "ff", "07", "e1e2345e4142434445464748494a4b4c4d4e4f50") << "12345"
            << row("Send", "12345" + Spaces + "Information：ABCDEFGHIJKLMNOP");
        // Seven digits are too few for E1, an ID and the closing E, so the code stays plain and
        // its E isn't resolved.
        QTest::newRow("E1 of seven is plain") << 0 << entryHex("00", "07", "07", "e1e2345e") << "12345"
                                              << row("", "E1E2345");
        QTest::newRow("plain with a leading zero") << 0 << entryHex("00", "03", "07", "0abe") << "12345" << row("", "0AB");
        QTest::newRow("plain above 40 shows 40")
            << 0 << entryHex("00", "29", "07", "0123456789abcdef0123456789abcdef01234567") << "12345"
            << row("", "0123456789ABCDEF0123456789ABCDEF01234567");
        QTest::newRow("no digits") << 0 << entryHex("00", "00", "07", "") << "12345" << row("", "");
        // Standard 0d is CCITT and tone length 0a is 100. The name keeps its padding blanks here,
        // unlike the name of an information-code group.
        QTest::newRow("standard, tone length, spaced name")
            << 0 << entryHex("0d", "02", "0a", "12", "48492020202020") << "12345" << row("", "12", "CCITT", "100", "HI     ");
        // One past the highest value used above, each byte falls back on its own: the standard to
        // ZVEI1, the tone length to 30 and not to the usual 70.
        QTest::newRow("out of range falls back") << 0 << entryHex("0e", "02", "0b", "12") << "12345" << row("", "12", "ZVEI1", "30");
        QTest::newRow("a zero byte empties the name") << 0 << entryHex("00", "02", "07", "12", "48490000000000") << "12345"
                                                      << row("", "12");
    }
    void load()
    {
        QFETCH(int, language);
        QFETCH(QByteArray, entry);
        QFETCH(QString, ownId);
        QFETCH(SpecialCallRow, expected);

        Language = quint8(language);
        setEntry(entry);
        QCOMPARE(loadSpecialCall(RadioData, Entry, ownId), expected);
    }

    // The set map bit wins over the stored bytes: none of the digits, standard, tone length or
    // name written here may show up in the row.
    void emptyEntryShowsDefaults()
    {
        setEntry(entryHex("0d", "05", "0a", "12345e", "48494a4b4c4d4e"));
        ImageView(RadioData, addr::SpecialCallMap, 13).setBit(Entry, true);
        QCOMPARE(loadSpecialCall(RadioData, Entry, "12345"), SpecialCallRow());
    }

    void store_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<SpecialCallRow>("row");
        QTest::addColumn<QString>("ownId");
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<bool>("empty");

        QTest::newRow("ptt id") << 0 << row("PTT ID", "") << "12345" << entryHex("00", "07", "07", "e612345e") << false;
        // For a PTT ID the code text has no influence; the digits come from the own ID alone.
        QTest::newRow("ptt id takes the new own id") << 0 << row("PTT ID", "ignored") << "54321"
                                                     << entryHex("00", "07", "07", "e654321e") << false;
        // The prefix 22345 is stored as 2E345, and the own ID follows it unchanged, ten digits in
        // all.
        QTest::newRow("ani of five") << 0 << row("ANI", "22345") << "12345" << entryHex("00", "0a", "07", "2e34512345")
                                     << false;
        QTest::newRow("ani of six") << 0 << row("ANI", "22345A") << "12345"
                                    << entryHex("00", "0b", "07", "2e345a12345e") << false;
        QTest::newRow("message in English") << 0 << row("Send", "12345" + Spaces + "Information：HI") << "12345"
                                            << entryHex("00", "0c", "07", "e1e2345e4849") << false;
        QTest::newRow("message in Chinese") << 1 << row("数传", "12345" + Spaces + "信息：HI") << "12345"
                                            << entryHex("00", "0c", "07", "e1e2345e4849") << false;
        // The ID starts with 2, which doesn't repeat the 1 of E1, so it is stored as it stands. An
        // ID starting with 1 gets an E there.
        QTest::newRow("message to an id without 1") << 0 << row("Send", "23456" + Spaces + "Information：") << "12345"
                                                    << entryHex("00", "08", "07", "e123456e") << false;
        QTest::newRow("message of sixteen")
            << 0 << row("Send", "12345" + Spaces + "Information：ABCDEFGHIJKLMNOP") << "12345"
            << entryHex("00", "28", "07", "e1e2345e4142434445464748494a4b4c4d4e4f50") << false;
        QTest::newRow("message cut to sixteen")
            << 0 << row("Send", "12345" + Spaces + "Information：ABCDEFGHIJKLMNOPQRST") << "12345"
            << entryHex("00", "28", "07", "e1e2345e4142434445464748494a4b4c4d4e4f50") << false;
        QTest::newRow("message without text") << 0 << row("Send", "12345") << "12345"
                                              << entryHex("00", "08", "07", "e1e2345e") << false;
        QTest::newRow("plain of 39") << 0 << row("", "123456789012345678901234567890123456789") << "12345"
                                     << entryHex("00", "27", "07", "123456789012345678901234567890123456789e")
                                     << false;
        QTest::newRow("plain of 25") << 0 << row("", "1234567890123456789012345") << "12345"
                                     << entryHex("00", "19", "07", "1234567890123456789012345e") << false;
        // Forty equal digits stay forty equal digits: storing a plain code puts in no E for
        // repeats. That happens earlier, when the code is committed in the grid.
        QTest::newRow("plain cut to 40") << 0 << row("", QString(45, QLatin1Char('1'))) << "12345"
                                         << entryHex("00", "28", "07", QByteArray(40, '1')) << false;
        QTest::newRow("plain keeps its digits") << 0 << row("", "1122") << "12345" << entryHex("00", "04", "07", "1122")
                                                << false;
        QTest::newRow("empty row") << 0 << row("", "") << "12345" << entryHex("00", "00", "07", "") << true;
        // An empty call type and code mark the entry as empty in the map, yet its name is still
        // written, padded with blanks.
        QTest::newRow("empty row keeps its name") << 0 << row("", "", "ZVEI1", "70", "HI") << "12345"
                                                  << entryHex("00", "00", "07", "", "48492020202020") << true;
        QTest::newRow("standard, tone length, name cut to seven")
            << 0 << row("", "1", "CCITT", "100", "ABCDEFGHI") << "12345"
            << entryHex("0d", "01", "0a", "1e", "41424344454647") << false;
    }
    void store()
    {
        QFETCH(int, language);
        // This local hides the row() helper for the rest of the function.
        QFETCH(SpecialCallRow, row);
        QFETCH(QString, ownId);
        QFETCH(QByteArray, entry);
        QFETCH(bool, empty);

        Language = quint8(language);
        RadioData.fill(EntryBase, 32, 0xAA);
        // The map starts with the opposite of the expected bit, so the check fails if the store
        // leaves the bit alone.
        RadioData.fill(addr::SpecialCallMap, 13, empty ? 0x00 : 0xFF);
        const Image before = RadioData;
        storeSpecialCall(RadioData, Entry, row, ownId);
        QCOMPARE(test::bytesAt(EntryBase, 32).toHex(), entry);
        QCOMPARE(ImageView(RadioData, addr::SpecialCallMap, 13).bit(Entry), empty);
        // Only the map byte with this entry's bit and bytes 1-30 of the entry may differ; bytes 0
        // and 31 aren't the store's to write.
        for (int a : test::differences(before, RadioData))
            QVERIFY(a == addr::SpecialCallMap + Entry / 8 || (a > EntryBase && a < EntryBase + 31));
    }

    // A PTT ID and an ANI entry loaded with one own ID and stored with another end in the new one.
    void newOwnIdOnStore()
    {
        // The ANI row holds just the prefix 22345A, not the own ID. Storing it therefore appends
        // 54321, and a load with that ID gives the same row again.
        setEntry(entryHex("00", "0b", "07", "2e345a12345e"));
        const SpecialCallRow ani = loadSpecialCall(RadioData, Entry, "12345");
        storeSpecialCall(RadioData, Entry, ani, "54321");
        QCOMPARE(test::bytesAt(EntryBase + 2, 8).toHex(), QByteArray("0b072e345a54321e"));
        QCOMPARE(loadSpecialCall(RadioData, Entry, "54321"), ani);
    }

    // The map's 13 bytes hold 104 bits for 100 entries. The last byte serves entries 96-99 in bits
    // 0-3, and bits 4-7 belong to no entry and have to stay as they are.
    void mapKeepsItsSpareBits()
    {
        RadioData.at(0x039C) = 0xA5;
        storeSpecialCall(RadioData, 99, row("", "12"), "12345");
        QCOMPARE(int(RadioData.at(0x039C)), 0xA5 & ~0x08);
        storeSpecialCall(RadioData, 96, row("", ""), "12345");
        QCOMPARE(int(RadioData.at(0x039C)), 0xA5 & ~0x08);
        // An empty entry 97 sets bit 1, which turns A5 into A7. Entry 96 before it only set bit 0,
        // which A5 already had.
        storeSpecialCall(RadioData, 97, row("", ""), "12345");
        QCOMPARE(int(RadioData.at(0x039C)), 0xA7 & ~0x08);
    }

    // A new image has a single used entry, the first, holding 12345 as a plain code; the others
    // read as default rows.
    void newImageList()
    {
        const QList<SpecialCallRow> rows = loadSpecialCallList(RadioData, "12345");
        QCOMPARE(rows.size(), 100);
        QCOMPARE(rows.first(), row("", "12345"));
        QCOMPARE(rows.at(1), SpecialCallRow());
        QCOMPARE(rows.last(), SpecialCallRow());
    }

    void messageOffset_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("offset");
        // Five ID digits, two spaces and the 12 characters of the English label with its colon
        // make 19. The Chinese label has three characters, which makes 10.
        QTest::newRow("English: behind the 19th character") << 0 << 19;
        QTest::newRow("Chinese: behind the 10th character") << 1 << 10;
    }
    void messageOffset()
    {
        QFETCH(int, language);
        QFETCH(int, offset);
        Language = quint8(language);
        QCOMPARE(dataMessageOffset(), offset);
        QCOMPARE(dataMessageText("12345", "HI").mid(dataMessageOffset()), QStringLiteral("HI"));
    }

    void kinds()
    {
        QCOMPARE(specialCallKind(""), SpecialCallKind::Plain);
        QCOMPARE(specialCallKind("PTT ID"), SpecialCallKind::PttId);
        QCOMPARE(specialCallKind("ANI"), SpecialCallKind::Ani);
        QCOMPARE(specialCallKind("Send"), SpecialCallKind::DataMessage);
        Language = 1;
        QCOMPARE(specialCallKind("数传"), SpecialCallKind::DataMessage);
        // Call types are matched against the current language only, so the English word counts as
        // plain once Language is 1.
        QCOMPARE(specialCallKind("Send"), SpecialCallKind::Plain);
    }
};

// These tests need no widgets, so a core application is enough. The moc output is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestSpecialCall)
#include "test_specialcall.moc"
