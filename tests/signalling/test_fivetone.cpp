// The five-tone settings, the BOT and EOT codes and the tone-digit format; and every five-tone
// load and store together on whole images.
#include "fivetonefixture.h"

#include "core/regions.h"
#include "core/strings.h"
#include "signalling/fivetone.h"
#include "signalling/infocodes.h"
#include "signalling/specialcall.h"
#include "support/listitems.h"

#include <QRandomGenerator>
#include <QTest>

using namespace zq;

// The declaration lets PttIdFields travel through a test table's columns and QFETCH. It has to
// stand at global scope, outside the anonymous namespace, and before the first use of the type in
// a column.
Q_DECLARE_METATYPE(zq::PttIdFields)

namespace {

// These are the dialog lists that have a settings byte in the image; 10 to 12 and 14 to 17 have
// none. The order matters to newImageLoads, which compares the shown texts in this sequence.
const int SettingCombos[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 13};

// What the five-tone dialog does to the image when it is opened and closed with OK untouched.
void loadAndStoreEverything()
{
    // The own ID is read first because the special call list needs it both for loading and for
    // storing, and both must use the same text.
    const QString ownId = loadOwnId(RadioData);
    // The positions are kept by list number, not by index, since the numbers jump from 9 to 13.
    QHash<int, int> positions;
    for (int combo : SettingCombos)
        positions[combo] = loadSettingPosition(RadioData, combo);
    const bool sideTone = loadSideTone(RadioData);
    const PttIdFields bot = loadPttIdCode(RadioData, addr::PttIdBot);
    const PttIdFields eot = loadPttIdCode(RadioData, addr::PttIdEot);
    const QList<SpecialCallRow> rows = loadSpecialCallList(RadioData, ownId);
    QList<InfoCodeFields> groups;
    for (int g = 0; g < InfoCodeGroupCount; ++g) {
        // The result is dereferenced without a check, which relies on loadInfoCodeGroup() giving a
        // value for each group number below InfoCodeGroupCount.
        InfoCodeFields f = *loadInfoCodeGroup(RadioData, g);
        // The response is passed through the same rule the dialog shows it by, so what is stored
        // later is the shown response and not necessarily the loaded one.
        f.response = shownInfoResponse(f.option, f.response);
        groups.append(f);
    }

    // Storing starts after the last load, so no load can pick up a value that this pass has
    // already rewritten.
    storeOwnId(RadioData, ownId);
    for (int combo : SettingCombos)
        storeSettingPosition(RadioData, combo, positions[combo]);
    for (int g = 0; g < InfoCodeGroupCount; ++g)
        saveInfoCodeGroup(RadioData, g, groups[g]);
    storeSideTone(RadioData, sideTone);
    storePttIdCode(RadioData, addr::PttIdBot, bot);
    storePttIdCode(RadioData, addr::PttIdEot, eot);
    storeSpecialCallList(RadioData, rows, ownId);
}

bool inFiveToneRegions(int a)
{
    // The ranges are half open: the first address is inside and first + count is outside. The
    // settings block of 0x15 bytes therefore ends with the decode time byte at 0x0334.
    const auto in = [a](int first, int count) { return a >= first && a < first + count; };
    return in(addr::FiveToneSettings, 0x15) || in(addr::PttIdBot, 32) || in(addr::SpecialCallMap, 13)
        || in(addr::InfoCodeGroups, 256) || in(addr::SpecialCallList, 3200);
}

} // namespace

// The tests work on the global RadioData. They plant bytes at fixed addresses, call the load and
// store functions, and compare either single bytes or whole images through differences(). The
// single fields come first, then the digit and code rules, and last the passes over the whole
// image.
class TestFiveTone : public QObject {
    Q_OBJECT

private slots:
    // Runs before each data row as well as each function, so a row may overwrite RadioData or
    // Language without affecting the next one.
    void init() { test::newFiveToneImage(); }

    // A row holds a stored byte, the text it must show and the byte written back. For a value in
    // range the two bytes agree; otherwise the second one belongs to the fallback item.
    void settingList_data()
    {
        QTest::addColumn<int>("combo");
        QTest::addColumn<int>("address");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("storedBack");

        QTest::newRow("decode standard 13") << 0 << 0x0322 << 13 << "CCITT" << 13;
        QTest::newRow("decode standard 14 falls back") << 0 << 0x0322 << 14 << "ZVEI1" << 0;
        QTest::newRow("response 2") << 1 << 0x0321 << 2 << "Beep Tone & Respond" << 2;
        QTest::newRow("response 3 falls back") << 1 << 0x0321 << 3 << "None" << 0;
        // The byte counts tens of milliseconds from 3 to 10, so 10 shows "100". The values 2 and
        // 11 lie just outside and both fall back to the first item, "30", which is stored as 3.
        QTest::newRow("decode tone 10") << 2 << 0x0324 << 10 << "100" << 10;
        QTest::newRow("decode tone 2 falls back") << 2 << 0x0324 << 2 << "30" << 3;
        QTest::newRow("decode tone 11 falls back") << 2 << 0x0324 << 11 << "30" << 3;
        QTest::newRow("pretime 0 falls back") << 3 << 0x032B << 0 << "10" << 1;
        QTest::newRow("pretime 250") << 3 << 0x032B << 250 << "2500" << 250;
        // This list runs up to 2550 ms, so 255 is a real value here. The DTMF pretime ends at 2500
        // ms and does not accept it.
        QTest::newRow("pretime 255 kept") << 3 << 0x032B << 255 << "2550" << 255;
        QTest::newRow("auto reset 250") << 4 << 0x032E << 250 << "25.0" << 250;
        QTest::newRow("auto reset 251 falls back") << 4 << 0x032E << 251 << "0.0" << 0;
        QTest::newRow("auto reset 5") << 4 << 0x032E << 5 << "0.5" << 5;
        QTest::newRow("delay after encoding 0") << 5 << 0x032C << 0 << "10" << 1;
        QTest::newRow("pause 0") << 6 << 0x032D << 0 << "Off" << 0;
        // The pause jumps from "Off" to 5, so a stored 4 has no item: it shows as "Off" and is
        // written back as 0.
        QTest::newRow("pause 4 is off") << 6 << 0x032D << 4 << "Off" << 0;
        QTest::newRow("pause 5") << 6 << 0x032D << 5 << "5" << 5;
        QTest::newRow("pause 75") << 6 << 0x032D << 75 << "75" << 75;
        QTest::newRow("pause 76 is off") << 6 << 0x032D << 76 << "Off" << 0;
        QTest::newRow("first delay 255 kept") << 7 << 0x032F << 255 << "2550" << 255;
        QTest::newRow("stop code B") << 8 << 0x0332 << 11 << "B" << 11;
        QTest::newRow("stop code F") << 8 << 0x0332 << 15 << "F" << 15;
        // The stop codes offered are B, C, D and F. The value 14 would be E, which is not in the
        // list, so it loads as "Off" even though 15 is valid.
        QTest::newRow("stop code 14 is off") << 8 << 0x0332 << 14 << "Off" << 0;
        QTest::newRow("stop time 255") << 9 << 0x0333 << 255 << "2550" << 255;
        QTest::newRow("decode time 200") << 13 << 0x0334 << 200 << "2000" << 200;
        QTest::newRow("decode time 201 falls back") << 13 << 0x0334 << 201 << "0" << 0;
    }
    void settingList()
    {
        QFETCH(int, combo);
        QFETCH(int, address);
        QFETCH(int, stored);
        QFETCH(QString, shown);
        QFETCH(int, storedBack);

        RadioData.at(address) = quint8(stored);
        const int position = loadSettingPosition(RadioData, combo);
        // value() gives an empty string for a position outside the list, so a bad position fails
        // the comparison instead of reading past the end.
        QCOMPARE(fiveToneListItems(combo).value(position), shown);
        // The copy is taken after the test byte is planted, so the difference counted below comes
        // from the store alone.
        const Image before = RadioData;
        storeSettingPosition(RadioData, combo, position);
        QCOMPARE(int(RadioData.at(address)), storedBack);
        // A store may touch its own byte and nothing else: one difference when the value was
        // replaced by a fallback, none when it was in range.
        QCOMPARE(test::differences(before, RadioData).size(), stored == storedBack ? 0 : 1);
    }

    // Every list of the dialog, item by item in both languages; for a settings list also the byte
    // each item stores and reloads as (address -1: the list is no settings field).
    void everyList_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("combo");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("address");
        QTest::addColumn<QList<int>>("stored");   // by item
        const QStringList standards{"ZVEI1", "ZVEI2", "ZVEI3", "PZVEI", "DVEI1", "PDVEI1", "CCIR1",
                                    "CCIR2", "PCCIR", "EEA", "EURO SIGNAL", "NATEL", "MODAL", "CCITT"};
        const QStringList toneLengths = test::numbers(30, 100, 10);
        for (int l : {0, 1}) {
            const auto t = test::wordsIn(l);
            // The two defaults serve the lists without a settings byte: with address -1, everyList
            // compares their texts and then stops.
            const auto list = [l](const char *name, int combo, const QStringList &expected, int address = -1,
                                  const QList<int> &stored = {}) {
                QTest::addRow("Combo1(%d) %s, %s", combo, name, l ? "Chinese" : "English")
                    << l << combo << expected << address << stored;
            };
            const QStringList responses{t("None", "无"), t("Beep Tone", "提示音"), t("Beep Tone & Respond", "提示音并回复")};
            list("decode standard", 0, standards, 0x0322, test::values(0, 13));
            list("decoding response", 1, responses, 0x0321, test::values(0, 2));
            // The eight items from 30 to 100 are stored as 3 to 10, so item k is byte k + 3.
            list("time of decode tone", 2, toneLengths, 0x0324, test::values(3, 10));
            list("pretime", 3, test::numbers(10, 2550, 10), 0x032B, test::values(1, 255));
            list("auto reset time", 4, test::tenths(0, 250), 0x032E, test::values(0, 250));
            list("time-lapse after encoding", 5, test::numbers(10, 2550, 10), 0x032C, test::values(1, 255));
            // "Off" is stored as 0 and the following items as 5 to 75, so "5", which is item 1, is
            // byte 5 and the last item, 71, is byte 75.
            list("PTT ID pause time", 6, QStringList{t("Off", "关")} + test::numbers(5, 75), 0x032D,
                 QList<int>{0} + test::values(5, 75));
            list("first delay", 7, test::numbers(10, 2550, 10), 0x032F, test::values(1, 255));
            // The bytes are the hexadecimal values of the letters, with a gap where E would be, so
            // the position cannot be turned into the byte by adding a constant.
            list("stop code", 8, {t("Off", "关"), "B", "C", "D", "F"}, 0x0332, {0, 11, 12, 13, 15});
            list("stop time", 9, test::numbers(0, 2550, 10), 0x0333, test::values(0, 255));
            list("information ID NO.", 10, test::numbers(1, 8));
            list("function option", 11,
                 {t("Squelch Off", "静噪"), t("Call ALL", "全呼"), t("Emergency Alarm", "紧急报警"), t("Remotely Kill", "遥毙"),
                  t("Remotely Stun", "遥晕"), t("Remotely Wake Up", "唤醒"), t("Group Call", "群呼")});
            list("information decoding response", 12, responses);
            list("decode time", 13, test::numbers(0, 2000, 10), 0x0334, test::values(0, 200));
            // The BOT and EOT lists must match the general standard and tone length lists item for
            // item, because a PTT ID record holds its choices as positions in them.
            list("BOT standard", 14, standards);
            list("BOT tone length", 15, toneLengths);
            list("EOT standard", 16, standards);
            list("EOT tone length", 17, toneLengths);
        }
    }
    void everyList()
    {
        QFETCH(int, language);
        QFETCH(int, combo);
        QFETCH(QStringList, expected);
        QFETCH(int, address);
        QFETCH(QList<int>, stored);
        // The list is asked for after this assignment, as its texts are chosen by Language.
        Language = quint8(language);
        QCOMPARE(fiveToneListItems(combo), expected);
        if (address < 0)
            return;
        for (int k = 0; k < expected.size(); ++k) {   // an item without its byte fails as -1
            storeSettingPosition(RadioData, combo, k);
            QCOMPARE(int(RadioData.at(address)), stored.value(k, -1));
            // Loading must give back the same position. If two items shared a byte, the second of
            // them would fail here.
            QCOMPARE(loadSettingPosition(RadioData, combo), k);
        }
    }

    void listsMatchTheirLoads()
    {
        // The constant must equal the real length of the delay list, 255 items from 10 to 2550 in
        // steps of 10; changing one without the other fails here.
        QCOMPARE(fiveToneListItems(3).size(), DelayListItems);
        QCOMPARE(fiveToneListItems(3).last(), QStringLiteral("2550"));
        QCOMPARE(fiveToneListItems(6).size(), 72);
        QCOMPARE(fiveToneListItems(9).size(), 256);
        QCOMPARE(fiveToneListItems(4).size(), 251);
        QCOMPARE(fiveToneListItems(13).size(), 201);
        QCOMPARE(fiveToneListItems(10), QStringList({"1", "2", "3", "4", "5", "6", "7", "8"}));
        // The language changes in mid-test, so the call below also shows that the texts are built
        // for the current language and not kept from the earlier calls.
        Language = 1;
        QCOMPARE(fiveToneListItems(8).first(), QStringLiteral("关"));
    }

    void newImageLoads()
    {
        QStringList shown;
        for (int combo : SettingCombos)
            shown << fiveToneListItems(combo).value(loadSettingPosition(RadioData, combo));
        // The texts stand in the order of SettingCombos, so the last "0" belongs to list 13, the
        // decode time. A list added to that array needs its text at the same place here.
        QCOMPARE(shown, QStringList({"ZVEI1", "None", "70", "500", "10.0", "200", "Off", "200", "F", "200", "0"}));
        QCOMPARE(loadOwnId(RadioData), QStringLiteral("12345"));
        QVERIFY(loadSideTone(RadioData));
    }

    // The ID is stored one digit per byte. Loading shows each byte as a decimal number, while
    // storing takes five characters and writes 0 for a missing or non-digit one.
    void ownId_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QByteArray>("storedBytes");

        QTest::newRow("five digits") << QByteArray("0102030405") << "12345" << "54321" << QByteArray("0504030201");
        // The byte 0x0C shows as "12", so five bytes can give a text of six characters.
        QTest::newRow("a byte above 9 shows its number") << QByteArray("010c030405") << "112345" << "00000"
                                                         << QByteArray("0000000000");
        QTest::newRow("a short text stores zeros") << QByteArray("0909090909") << "99999" << "12"
                                                   << QByteArray("0102000000");
        // Letters are not skipped but take up their place as 0: "1A2b3" is stored as 1, 0, 2, 0,
        // 3.
        QTest::newRow("non-digits store zeros") << QByteArray("0000000000") << "00000" << "1A2b3"
                                                << QByteArray("0100020003");
    }
    void ownId()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QFETCH(QString, stored);
        QFETCH(QByteArray, storedBytes);

        test::setBytesAt(0x0325, bytes);
        QCOMPARE(loadOwnId(RadioData), text);
        storeOwnId(RadioData, stored);
        QCOMPARE(test::bytesAt(0x0325, 5).toHex(), storedBytes);
        // The five bytes before the ID must keep their new-image values, among them the 7 at
        // 0x0324 that shows as a 70 ms tone. The next line checks the byte after the ID in the
        // same way.
        QCOMPARE(test::bytesAt(0x0320, 5).toHex(), QByteArray("0000000507"));
        QCOMPARE(int(RadioData.at(0x032A)), 0);
    }

    void sideTone()
    {
        // A value other than 0 and 1 still loads as on, but storing writes exactly 1, so the odd
        // value is lost on saving.
        RadioData.at(0x0330) = 7;
        QVERIFY(loadSideTone(RadioData));
        storeSideTone(RadioData, true);
        QCOMPARE(int(RadioData.at(0x0330)), 1);
        storeSideTone(RadioData, false);
        QCOMPARE(int(RadioData.at(0x0330)), 0);
    }

    // Two digits go into a byte, high nibble first. An odd code is closed with the nibble E, so
    // "12345" becomes 12 34 5E, and the rest of the area is filled with zeros. An even code gets
    // no closing nibble.
    void packing_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("bytes");
        QTest::addColumn<bool>("firstPairRepeat");
        QTest::addColumn<QByteArray>("packed");

        QTest::newRow("odd length ends in E") << "12345" << 4 << false << QByteArray("12345e00");
        QTest::newRow("even length") << "1234" << 4 << false << QByteArray("12340000");
        QTest::newRow("a leading zero digit") << "0AB" << 3 << false << QByteArray("0abe00");
        QTest::newRow("lower case digits") << "ab" << 2 << false << QByteArray("ab00");
        QTest::newRow("24 digits fill twelve bytes") << "123456789ABCDEF012345678" << 12 << false
                                                     << QByteArray("123456789abcdef012345678");
        QTest::newRow("23 digits end in E") << "123456789ABCDEF01234567" << 12 << false
                                            << QByteArray("123456789abcdef01234567e");
        // The area wins over the code: two bytes take the first four digits and the remaining
        // three are dropped without an E.
        QTest::newRow("cut to the area") << "1234567" << 2 << false << QByteArray("1234");
        // With the flag set, a second digit equal to the first is stored as E, so 22 becomes 2E.
        // The next row shows that a repeat further on, as in "1223", is left alone.
        QTest::newRow("first pair repeat") << "2234512345" << 5 << true << QByteArray("2e34512345");
        QTest::newRow("only the first pair") << "1223" << 2 << true << QByteArray("1223");
    }
    void packing()
    {
        QFETCH(QString, code);
        QFETCH(int, bytes);
        QFETCH(bool, firstPairRepeat);
        QFETCH(QByteArray, packed);

        // The 21 bytes are the 20 of the view and one behind it. Filling them with 0xAA exposes a
        // write past the packed area and proves that packCode() writes its zero padding itself.
        RadioData.fill(0x0D04, 21, 0xAA);
        ImageView v(RadioData, 0x0D04, 20);
        packCode(v, 0, bytes, code, firstPairRepeat);
        QCOMPARE(test::bytesAt(0x0D04, bytes).toHex(), packed);
        QCOMPARE(int(RadioData.at(0x0D04 + bytes)), 0xAA);
        // Read back this way, the area shows its raw nibbles, including the closing E and the zero
        // padding; cutting the text to a code's length is left to the caller.
        QCOMPARE(digitAreaText(v, 0, bytes), QString::fromLatin1(packed.toUpper()));
    }

    // A digit equal to the one before it is replaced by E. The comparison uses the result so far,
    // so in "111" the second 1 becomes E and the third, now following E, stays: "1E1".
    void repeatTones_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("codeBox");

        QTest::newRow("pairs") << "11223" << "1E2E3" << "1E2E3";
        QTest::newRow("three") << "111" << "1E1" << "1E1";
        QTest::newRow("four") << "1111" << "1E1E" << "1E1E";
        QTest::newRow("empty") << "" << "" << "";
        QTest::newRow("ptt id with doubled own id") << "E611234" << "E61E234" << "E61E234";
        // An E in first and in eighth place marks a data message. The code box then applies the
        // rule to the first eight characters alone, so "1122" stays as typed, while the plain rule
        // turns it into "1E2E".
        QTest::newRow("data message keeps its message digits") << "E123456E1122" << "E123456E1E2E" << "E123456E1122";
        QTest::newRow("data message id scanned") << "E122345E1122" << "E12E345E1E2E" << "E12E345E1122";
        // The eighth character here is 1, not E, so this is no data message and the code box
        // treats the whole code by the plain rule.
        QTest::newRow("E1 without E eighth is plain") << "E1234561122" << "E1234561E2E" << "E1234561E2E";
    }
    void repeatTones()
    {
        QFETCH(QString, code);
        QFETCH(QString, plain);
        QFETCH(QString, codeBox);

        QCOMPARE(applyRepeatTones(code), plain);
        QCOMPARE(codeBoxRepeatTones(code), codeBox);
    }

    // A code is rewritten when it ends in the previous own ID and has the shape of a PTT ID, "E6"
    // and the ID, or of an ANI code of ten or eleven characters. The new ID replaces the old one
    // at whatever length it has, so "123" gives "E6123".
    void newOwnId_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("previous");
        QTest::addColumn<QString>("ownId");
        QTest::addColumn<QString>("rewritten");

        QTest::newRow("ptt id") << "E612345" << "12345" << "54321" << "E654321";
        QTest::newRow("ptt id to a short id") << "E612345" << "12345" << "123" << "E6123";
        QTest::newRow("ani of ten") << "2234712345" << "12345" << "54321" << "2234754321";
        QTest::newRow("ani of eleven") << "22347D12345" << "12345" << "54321" << "22347D54321";
        QTest::newRow("another id") << "E612345" << "11111" << "54321" << "E612345";
        QTest::newRow("plain code") << "1122" << "12345" << "54321" << "1122";
        // The code ends in the previous ID, but nine characters match none of those shapes, so it
        // stays as it is.
        QTest::newRow("nine characters") << "223412345" << "12345" << "54321" << "223412345";
    }
    void newOwnId()
    {
        QFETCH(QString, code);
        QFETCH(QString, previous);
        QFETCH(QString, ownId);
        QFETCH(QString, rewritten);

        QCOMPARE(codeForNewOwnId(code, previous, ownId), rewritten);
    }

    // In a record, byte 1 is the standard, byte 2 the number of digits, byte 3 the tone length and
    // the digits start at byte 4. In "000d050a12345e" that is standard 13, five digits, and tone
    // length 10, which is list position 10 - 3 = 7.
    void pttIdLoad_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<PttIdFields>("fields");

        QTest::newRow("new record") << QByteArray("00000007") << PttIdFields{0, 4, QString()};
        QTest::newRow("odd code") << QByteArray("000d050a12345e") << PttIdFields{13, 7, "12345"};
        QTest::newRow("out of range falls back") << QByteArray("000e0202ab") << PttIdFields{0, 0, "AB"};
        // The digit byte is 0A but the length is 1, so just "0" is shown. The tone length 0x0B is
        // above 10 and falls back to position 0.
        QTest::newRow("tone length 11 falls back") << QByteArray("0001010b0a") << PttIdFields{1, 0, "0"};
        // The length 0xFF is limited to the 24 digits that fit in the record's last twelve bytes.
        QTest::newRow("length above 24 shows 24")
            << QByteArray("0000ff07123456789abcdef012345678") << PttIdFields{0, 4, "123456789ABCDEF012345678"};
    }
    void pttIdLoad()
    {
        QFETCH(QByteArray, record);
        QFETCH(PttIdFields, fields);

        test::setBytesAt(addr::PttIdEot, record);
        QCOMPARE(loadPttIdCode(RadioData, addr::PttIdEot), fields);
    }

    void pttIdStore()
    {
        // The 0x77 background shows which bytes a store writes: byte 0 keeps it, while the unused
        // digit bytes are cleared to 0.
        RadioData.fill(addr::PttIdBot, 16, 0x77);
        storePttIdCode(RadioData, addr::PttIdBot, {13, 7, "E612345"});
        QCOMPARE(test::bytesAt(addr::PttIdBot, 16).toHex(), QByteArray("770d070ae612345e0000000000000000"));

        // A composed data message of 16 characters is longer than the field: it is cut to 24 digits.
        const Image before = RadioData;
        // The text is 8 + 32 = 40 characters long. The length byte must give the 24 digits kept,
        // 0x18, so that a later load does not count digits that were cut off.
        const QString message = QStringLiteral("E123456E") + QString(32, QLatin1Char('4'));
        storePttIdCode(RadioData, addr::PttIdEot, {0, 4, message});
        QCOMPARE(test::bytesAt(addr::PttIdEot, 16).toHex(), QByteArray("00001807e123456e4444444444444444"));
        // The first address of the record is excluded as well, because its byte 0 is not written
        // by a store.
        for (int a : test::differences(before, RadioData))
            QVERIFY2(a > addr::PttIdEot && a < addr::PttIdEot + 16, qPrintable(QString::number(a, 16)));
    }

    void newImageRoundTrips_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("English") << 0;
        QTest::newRow("Chinese") << 1;
    }
    // Opening the dialog and confirming it untouched must not alter a new image in either
    // language, so the stores may not depend on the texts shown.
    void newImageRoundTrips()
    {
        QFETCH(int, language);
        Language = quint8(language);
        const Image before = RadioData;
        loadAndStoreEverything();
        QCOMPARE(test::differences(before, RadioData), QList<int>());
    }

    // An image from a hostile file: every byte random (the own ID five digits, so that both passes
    // classify by the same ID). The loads and stores touch nothing outside the five-tone regions,
    // keep the map's spare bits, and once an entry emptied by the first pass has come back empty,
    // another pass changes nothing.
    void randomImageStaysInItsRegions()
    {
        // The random bytes differ from one test run to the next, so a failure prints the address
        // concerned but may not come back on repeating the test.
        for (int run = 0; run < 20; ++run) {
            for (int a = 0; a < Image::Size; ++a)
                RadioData.at(a) = quint8(QRandomGenerator::global()->bounded(256));
            // A byte above 9 would load as two digits and be stored back as other ones, giving the
            // second pass a different own ID. bounded(10) yields 0 to 9.
            for (int a = 0x0325; a <= 0x0329; ++a)
                RadioData.at(a) = quint8(QRandomGenerator::global()->bounded(10));
            const Image before = RadioData;
            loadAndStoreEverything();
            for (int a : test::differences(before, RadioData))
                QVERIFY2(inFiveToneRegions(a), qPrintable(QString::number(a, 16)));
            // These four bytes lie inside the settings block, so inFiveToneRegions() accepts them,
            // but they belong to no setting and need a check of their own.
            for (int a : {0x0320, 0x0323, 0x032A, 0x0331})
                QCOMPARE(RadioData.at(a), before.at(a));
            // The upper four bits of the map's last byte are the spare ones; the lower four may
            // change, so the two halves have to be compared separately.
            QCOMPARE(RadioData.at(0x039C) & 0xF0, before.at(0x039C) & 0xF0);
            loadAndStoreEverything();   // shows the entries the first pass emptied as empty
            const Image twice = RadioData;
            loadAndStoreEverything();
            // After the first pass has replaced invalid values and the second has settled the
            // emptied entries, a third must leave the image as it is.
            QCOMPARE(test::differences(twice, RadioData), QList<int>());
        }
    }
};

// The tests need no widgets, so a core application is enough and no display is required.
QTEST_GUILESS_MAIN(TestFiveTone)
#include "test_fivetone.moc"
