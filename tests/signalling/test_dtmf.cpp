// The DTMF fields of the image without a form: the packed codes, every setting's load fallback and
// save rule, the shared byte's other bits, the dialog's lists, and the self-ID and composer rules.
#include "core/defaults.h"
#include "core/globals.h"
#include "core/regions.h"
#include "core/strings.h"
#include "forms/dialogkit.h"
#include "signalling/dtmf.h"
#include "support/listitems.h"
#include "support/scripted.h"

#include <QTest>

using namespace zq;

namespace {

// The image is copied into a byte array first, and mid() cuts a range that runs past the end. Such
// a range comes back short and fails the comparison instead of reading outside the image.
QByteArray bytes(const Image &image, int address, int count)
{
    return image.toByteArray().mid(address, count);
}

// Callers pass adjacent literals, which the compiler joins before the call. That lets a row set
// the length byte apart from its digit bytes, as in "12EF..." "04".
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// The addresses the DTMF save may change.
bool isDtmfField(int a)
{
    // The remote codes are two records of eight bytes, seven for digits and one for the length, so
    // the inclusive bound of +15 covers both to their last byte.
    if (a == addr::DtmfTransmitTime || (a >= addr::DtmfRemoteCodes && a <= addr::DtmfRemoteCodes + 15))
        return true;
    // The excluded addresses are the gaps in the settings block: 0x02E6 before the three self-ID
    // bytes, and 0x02EA to 0x02EC after them. They are absolute addresses, so they have to move
    // with the block if it moves.
    if (a >= addr::DtmfSettings && a < addr::DtmfSettings + 16)
        return a != 0x02E6 && (a < 0x02EA || a > 0x02EC);
    // The BOT, EOT and memory codes share one row shape of 16 bytes: twelve digit bytes, a length
    // byte and three bytes that the save must leave as they are.
    const bool codeRow = (a >= addr::DtmfPttIdBot && a < addr::DtmfPttIdEot + 16)
                      || (a >= addr::DtmfMemory && a < addr::DtmfMemory + 16 * DtmfMemoryCount);
    // The remainder gives the place within a row because the rows start at multiples of 16. In the
    // row at 0x0340, 0x034C gives 12, the length byte, and is a field; 0x034D gives 13 and is not.
    return codeRow && a % 16 <= 12;
}

} // namespace

// Slots with a _data partner run once per row of its table. Most tests work on an Image of their
// own; everyList and newImageRoundTrips use the global RadioData instead. As the class is declared
// in a .cpp file, the .moc include after the main macro is needed for it to link.
class TestDtmf : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init() before each test function and again before each data row, so a row that
    // sets Language starts from reset globals and not from the previous row's choice.
    void init() { resetGlobals(); }

    // Characters are packed two to a byte, high nibble first, with "*" as E and "#" as F; the byte
    // after the digit area holds the number of characters. "12*#" thus becomes 12 EF, zeros, and a
    // length of 04.
    void packing_data()
    {
        QTest::addColumn<int>("digitBytes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("stored");   // digit bytes and length byte
        QTest::addColumn<QString>("readBack");
        QTest::newRow("12*# in two bytes") << 12 << "12*#" << hex("12EF00000000000000000000" "04") << "12*#";
        QTest::newRow("one character in the high nibble") << 12 << "5" << hex("500000000000000000000000" "01") << "5";
        // The padding nibble is 0, which is also a digit, so the length byte alone tells "12345"
        // from "123450".
        QTest::newRow("odd length pads with 0") << 12 << "12345" << hex("123450000000000000000000" "05") << "12345";
        QTest::newRow("empty code") << 12 << "" << hex("000000000000000000000000" "00") << "";
        QTest::newRow("full 24") << 12 << "0123456789ABCD*#01234567" << hex("0123456789ABCDEF01234567" "18")
                                 << "0123456789ABCD*#01234567";
        // The lower-case "a" is not in the digit table. It takes up a place as 0 and counts
        // towards the length, so "1a#" packs to 10 F0 with length 3 and reads back as "10#".
        QTest::newRow("outside the table stored as 0 and counted") << 12 << "1a#" << hex("10F000000000000000000000" "03") << "10#";
        // Twelve bytes hold 24 characters. Of the 30 nines the first 24 are stored, and the length
        // is written as 0x18, the stored count, not 30.
        QTest::newRow("past the field not stored") << 12 << QString(30, QLatin1Char('9')) << hex("999999999999999999999999" "18")
                                                   << QString(24, QLatin1Char('9'));
        QTest::newRow("remote code") << 7 << "ABCD*#" << hex("ABCDEF00000000" "06") << "ABCD*#";
        // A remote code has seven digit bytes, so 14 characters fit: the fifteenth is dropped and
        // the length byte becomes 0x0E.
        QTest::newRow("remote code past 14") << 7 << "123456789012345" << hex("12345678901234" "0E") << "12345678901234";
    }
    void packing()
    {
        QFETCH(int, digitBytes);
        QFETCH(QString, text);
        QFETCH(QByteArray, stored);
        QFETCH(QString, readBack);
        Image image;
        // The 0xA5 background makes a stray write visible and also shows that setText() clears the
        // unused digit bytes, since the expected rows have zeros there.
        image.fill(0xA5);
        const int base = 0x0400;
        DtmfCode code(image, base, digitBytes);
        code.setText(text);
        QCOMPARE(bytes(image, base, digitBytes + 1), stored);
        // The bytes directly before the digits and directly after the length byte must still hold
        // the background value.
        QCOMPARE(int(image.at(base - 1)), 0xA5);
        QCOMPARE(int(image.at(base + digitBytes + 1)), 0xA5);
        QCOMPARE(code.text(), readBack);
    }

    // These rows plant bytes that setText() would not write, to pin down how text() treats a
    // length that disagrees with the digits.
    void decoding_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("text");
        QTest::newRow("length 0 hides the digits") << hex("123456789ABCDEF012345678" "00") << "";
        // The length 0x1E is 30, more than the 24 digits the area holds, so it is capped at 24:
        // the three stored digits are followed by 21 zeros, not by bytes from beyond the record.
        QTest::newRow("length beyond the code shows zeros") << hex("123000000000000000000000" "1E")
                                                            << "123" + QString(21, QLatin1Char('0'));
        QTest::newRow("length 255") << hex("FFFFFFFFFFFFFFFFFFFFFFFF" "FF") << QString(24, QLatin1Char('#'));
        QTest::newRow("length cuts the digits") << hex("123456000000000000000000" "03") << "123";
    }
    void decoding()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, text);
        Image image;
        image.setBytes(0x0340, stored);
        QCOMPARE(DtmfCode(image, 0x0340, 12).text(), text);
    }

    // Every list, item by item in both languages, with the byte each item stores.
    void everyList_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("list");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("address");
        QTest::addColumn<QList<int>>("stored");   // by item
        const QStringList letters{"A", "B", "C", "D", "*", "#"};
        for (int l : {0, 1}) {
            // The returned t picks its first or second argument by language, so one set of list()
            // calls below builds the expected items for both passes of the loop.
            const auto t = test::wordsIn(l);
            const auto list = [l](const char *name, int combo, const QStringList &expected, int address, const QList<int> &stored) {
                QTest::addRow("%s, %s", name, l ? "Chinese" : "English") << l << combo << expected << address << stored;
            };
            const QString ms = t("(ms)", "(毫秒)");
            // ANI is one bit, value 4, of a byte it shares with other settings. The whole byte is
            // compared here, so the row also relies on the other bits being clear in the reset
            // image.
            list("ANI", 0, {t("Off", "关"), t("On", "开")}, 0x0230, {0x00, 0x04});
            list("transmitting time", 1, {"30" + ms, "50" + ms, "100" + ms, "200" + ms, "300" + ms, "500" + ms}, 0x0232,
                 test::values(0, 5));
            // The letters are stored by their digit value, A to D as 10 to 13, "*" as 14 and "#"
            // as 15, so item 0 is byte 10.
            list("interval character", 3, letters, 0x02E0, test::values(10, 15));
            // "Off" comes first in the list but is stored as 255, which moves the letters up one
            // place: "A" is item 1 and still byte 10.
            list("group code", 4, QStringList{t("Off", "关")} + letters, 0x02E1, QList<int>{255} + test::values(10, 15));
            list("decoding response", 5, {t("None", "无"), t("Beep Tone", "提示音"), t("Beep Tone & Respond", "提示音并回复")},
                 0x02E2, test::values(0, 2));
            list("first digit time", 6, test::numbers(0, 2500, 10), 0x02E4, test::values(0, 250));
            // The list starts at 10 ms, not 0, so item k is stored as k + 1: the last of the 250
            // items, number 249, is byte 250 for 2500 ms.
            list("pretime", 7, test::numbers(10, 2500, 10), 0x02E3, test::values(1, 250));
            list("auto reset time", 8, test::tenths(0, 250), 0x02E5, test::values(0, 250));
            list("time-lapse after encoding", 9, test::numbers(10, 2500, 10), 0x02EE, test::values(1, 250));
            // "Off" is byte 0 and the next item jumps to 5, so from there item k is stored as k +
            // 4: item 71 is byte 75.
            list("PTT ID pause time", 10, QStringList{t("Off", "关")} + test::numbers(5, 75), 0x02EF,
                 QList<int>{0} + test::values(5, 75));
        }
    }
    void everyList()
    {
        QFETCH(int, language);
        QFETCH(int, list);
        QFETCH(QStringList, expected);
        QFETCH(int, address);
        QFETCH(QList<int>, stored);
        // Language has to be set before the list is asked for, because the item texts depend on
        // it.
        Language = quint8(language);
        QCOMPARE(dtmfListItems(list), expected);
        // The state is loaded once and reused; the loop changes just the list under test, so the
        // other settings are saved with the same values on each turn.
        DtmfState state = loadDtmf(RadioData);
        for (int k = 0; k < expected.size(); ++k) {   // an item without its byte fails as -1
            state.item[size_t(list)] = k;
            saveDtmf(RadioData, state);
            QCOMPARE(int(RadioData.at(address)), stored.value(k, -1));
            QCOMPARE(loadDtmf(RadioData).item[size_t(list)], k);
        }
    }

    // Each row plants a byte, names the item it must load as, and gives the byte that a save then
    // writes. An out-of-range byte does not survive a load and save: it is replaced by the byte of
    // the item it fell back to.
    void listFallbacks_data()
    {
        QTest::addColumn<int>("list");
        QTest::addColumn<int>("address");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("saved");
        QTest::newRow("transmit time 500 ms") << 1 << 0x0232 << 5 << 5 << 5;
        QTest::newRow("transmit time 9 is 30 ms") << 1 << 0x0232 << 9 << 0 << 0;
        QTest::newRow("separator #") << 3 << 0x02E0 << 15 << 5 << 15;
        QTest::newRow("separator 0 is A") << 3 << 0x02E0 << 0 << 0 << 10;
        QTest::newRow("group code off") << 4 << 0x02E1 << 255 << 0 << 255;
        QTest::newRow("group code C") << 4 << 0x02E1 << 12 << 3 << 12;
        // The group code falls back to "Off", whose byte is 255, so a stored 0 changes to 255 on
        // saving although the item shown is number 0.
        QTest::newRow("group code 0 is off") << 4 << 0x02E1 << 0 << 0 << 255;
        QTest::newRow("group code 9 is off") << 4 << 0x02E1 << 9 << 0 << 255;
        QTest::newRow("response and respond") << 5 << 0x02E2 << 2 << 2 << 2;
        QTest::newRow("response 3 is none") << 5 << 0x02E2 << 3 << 0 << 0;
        QTest::newRow("first digit 2500 ms") << 6 << 0x02E4 << 250 << 250 << 250;
        QTest::newRow("first digit 251 is 0 ms") << 6 << 0x02E4 << 251 << 0 << 0;
        QTest::newRow("pretime 2500 ms") << 7 << 0x02E3 << 250 << 249 << 250;
        // Zero lies below this list's first entry. It loads as item 0, which is 10 ms, and is
        // saved as 1.
        QTest::newRow("pretime 0 is 10 ms") << 7 << 0x02E3 << 0 << 0 << 1;
        QTest::newRow("pretime 251 is 10 ms") << 7 << 0x02E3 << 251 << 0 << 1;
        QTest::newRow("auto reset 25.0 s") << 8 << 0x02E5 << 250 << 250 << 250;
        QTest::newRow("auto reset 255 is 0.0 s") << 8 << 0x02E5 << 255 << 0 << 0;
        QTest::newRow("time-lapse 0 is 10 ms") << 9 << 0x02EE << 0 << 0 << 1;
        QTest::newRow("time-lapse 20 is 200 ms") << 9 << 0x02EE << 20 << 19 << 20;
        QTest::newRow("pause 75 is the last item") << 10 << 0x02EF << 75 << 71 << 75;
        QTest::newRow("pause 5 s") << 10 << 0x02EF << 5 << 1 << 5;
        // Values 1 to 4 have no item, as the list goes from "Off" straight to 5; a stored 3
        // therefore loads as "Off" and is saved as 0.
        QTest::newRow("pause 3 is off") << 10 << 0x02EF << 3 << 0 << 0;
        QTest::newRow("pause 80 is off") << 10 << 0x02EF << 80 << 0 << 0;
    }
    void listFallbacks()
    {
        QFETCH(int, list);
        QFETCH(int, address);
        QFETCH(int, stored);
        QFETCH(int, item);
        QFETCH(int, saved);
        Image image;
        image.at(address) = quint8(stored);
        const DtmfState s = loadDtmf(image);
        QCOMPARE(s.item[list], item);
        // A fallback must also be a valid index, because the item number is a position in the list
        // the dialog shows.
        QVERIFY(item < dtmfListItems(list).size());
        saveDtmf(image, s);
        QCOMPARE(int(image.at(address)), saved);
    }

    // The ANI setting is bit 2 of the shared byte. From 0x03, switching on gives 0x07 and
    // switching off gives 0x03 again; from 0xFF, switching off clears just that bit and leaves
    // 0xFB.
    void aniKeepsTheOtherBits_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("on");
        QTest::addColumn<int>("off");
        QTest::newRow("bits 0 and 1 set") << 0x03 << 0 << 0x07 << 0x03;
        QTest::newRow("every bit set") << 0xFF << 1 << 0xFF << 0xFB;
    }
    void aniKeepsTheOtherBits()
    {
        QFETCH(int, stored);
        QFETCH(int, item);
        QFETCH(int, on);
        QFETCH(int, off);
        Image image;
        image.at(addr::SharedFlags) = quint8(stored);
        DtmfState s = loadDtmf(image);
        QCOMPARE(s.item[AniList], item);
        // The same state is saved twice into the same image, on and then off, so the second save
        // must clear a bit that is set.
        s.item[AniList] = 1;
        saveDtmf(image, s);
        QCOMPARE(int(image.at(addr::SharedFlags)), on);
        s.item[AniList] = 0;
        saveDtmf(image, s);
        QCOMPARE(int(image.at(addr::SharedFlags)), off);
    }

    void sideTone_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<int>("saved");
        QTest::newRow("on") << 1 << true << 1;
        QTest::newRow("off") << 0 << false << 0;
        // For DTMF, 1 alone means on: a stored 2 loads unticked and is saved as 0. The five-tone
        // side tone loads differently, with 7 counting as on.
        QTest::newRow("2 is off") << 2 << false << 0;
    }
    void sideTone()
    {
        QFETCH(int, stored);
        QFETCH(bool, ticked);
        QFETCH(int, saved);
        Image image;
        image.at(0x02ED) = quint8(stored);
        const DtmfState s = loadDtmf(image);
        QCOMPARE(s.sideTone, ticked);
        saveDtmf(image, s);
        QCOMPARE(int(image.at(0x02ED)), saved);
    }

    // Each of the three bytes is shown as a decimal number, not as one digit. The byte 0x0C gives
    // "12", so 01 0C 03 loads as the four characters "1123".
    void selfIdLoad()
    {
        Image image;
        image.setBytes(0x02E7, hex("010C03"));
        QCOMPARE(loadDtmf(image).selfId, QStringLiteral("1123"));
    }

    // Saving takes one character per byte and stops at three, so it is no exact inverse of
    // loading: the "1123" that came from 01 0C 03 is stored as 01 01 02.
    void selfIdSave_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("three digits") << "123" << hex("010203");
        QTest::newRow("first three of a longer text") << "1123" << hex("010102");
        QTest::newRow("short text reads no further") << "7" << hex("070000");
        QTest::newRow("not a digit is 0") << "9x9" << hex("090009");
    }
    void selfIdSave()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, stored);
        Image image;
        image.fill(0xEE);
        DtmfState s = loadDtmf(image);
        s.selfId = text;
        saveDtmf(image, s);
        QCOMPARE(bytes(image, 0x02E7, 3), stored);
        // The bytes on either side of the three ID bytes belong to no DTMF field and must keep the
        // 0xEE background.
        QCOMPARE(int(image.at(0x02E6)), 0xEE);
        QCOMPARE(int(image.at(0x02EA)), 0xEE);
    }

    void codesGoToTheirOwnBytes()
    {
        Image image;
        image.fill(0xEE);
        DtmfState s = loadDtmf(image);
        s.bot = QStringLiteral("1");
        s.eot = QStringLiteral("23");
        // An empty code is still written: its digit bytes and its length become 0, so the old code
        // does not stay behind in the image.
        s.remoteKill = QString();
        s.remoteStun = QStringLiteral("ABCD*#");
        s.memories[0] = QStringLiteral("555*001");
        s.memories[15] = QString();
        saveDtmf(image, s);
        QCOMPARE(bytes(image, 0x0340, 16), hex("100000000000000000000000" "01" "EEEEEE"));
        QCOMPARE(bytes(image, 0x0350, 16), hex("230000000000000000000000" "02" "EEEEEE"));
        // The two remote codes lie back to back, kill at 0x02F0 and stun at 0x02F8, so swapped or
        // overlapping writes would show here.
        QCOMPARE(bytes(image, 0x02F0, 16), hex("00000000000000" "00" "ABCDEF00000000" "06"));
        QCOMPARE(bytes(image, 0x0400, 16), hex("555E00100000000000000000" "07" "EEEEEE"));
        // Memory 15 is the last row, at 0x0400 + 15 * 16 = 0x04F0; checking the first and the last
        // row fixes both the start and the 16-byte step.
        QCOMPARE(bytes(image, 0x04F0, 16), hex("000000000000000000000000" "00" "EEEEEE"));
        QCOMPARE(loadDtmf(image).memories[0], QStringLiteral("555*001"));
    }

    void saveWritesOnlyItsFields()
    {
        Image image;
        // 0xA5 is out of range for several lists, so the save does change bytes through the
        // fallbacks; the loop below checks that none of those changes falls outside isDtmfField().
        image.fill(0xA5);
        const Image before = image;
        saveDtmf(image, loadDtmf(image));
        for (int a = 0; a < Image::Size; ++a)
            if (!isDtmfField(a))
                QVERIFY2(image.at(a) == before.at(a), qPrintable(QString::number(a, 16)));
    }

    void newImageRoundTrips()
    {
        test::TempSettings settings;
        // Both models must give an image that a load and save leaves identical, byte for byte, so
        // opening the settings and confirming them unchanged does not alter a new image.
        for (quint8 model : {quint8(0x31), quint8(0x03)}) {
            ModelCode = model;
            InitDefaultData();
            const Image fresh = RadioData;
            const DtmfState s = loadDtmf(RadioData);
            QCOMPARE(s.item[SeparatorList], 4);   // "*"
            QCOMPARE(s.item[GroupCodeList], 1);   // "A"
            QCOMPARE(s.selfId, QStringLiteral("001"));
            QCOMPARE(s.item[TransmitTimeList], 1);
            saveDtmf(RadioData, s);
            QVERIFY(RadioData == fresh);
        }
    }

    // The expected texts and counts are written out here instead of being built by the helpers
    // everyList uses, so an error in those helpers cannot hide the same error in the lists.
    void listItems_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("list");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("firstItems");
        QTest::addColumn<QString>("last");
        QTest::newRow("ANI") << 0 << 0 << 2 << QStringList{"Off", "On"} << "On";
        QTest::newRow("ANI in Chinese") << 1 << 0 << 2 << QStringList{"关", "开"} << "开";
        QTest::newRow("transmit time") << 0 << 1 << 6 << QStringList{"30(ms)", "50(ms)"} << "500(ms)";
        QTest::newRow("transmit time in Chinese") << 1 << 1 << 6 << QStringList{"30(毫秒)"} << "500(毫秒)";
        QTest::newRow("separator") << 0 << 3 << 6 << QStringList{"A", "B", "C", "D", "*"} << "#";
        QTest::newRow("group code") << 0 << 4 << 7 << QStringList{"Off", "A"} << "#";
        QTest::newRow("response") << 0 << 5 << 3 << QStringList{"None", "Beep Tone"} << "Beep Tone & Respond";
        QTest::newRow("first digit time") << 0 << 6 << 251 << QStringList{"0", "10"} << "2500";
        QTest::newRow("pretime") << 0 << 7 << 250 << QStringList{"10", "20"} << "2500";
        QTest::newRow("auto reset time") << 0 << 8 << 251 << QStringList{"0.0", "0.1", "0.2"} << "25.0";
        QTest::newRow("time-lapse") << 0 << 9 << 250 << QStringList{"10"} << "2500";
        QTest::newRow("pause") << 0 << 10 << 72 << QStringList{"Off", "5", "6"} << "75";
        QTest::newRow("pause in Chinese") << 1 << 10 << 72 << QStringList{"关", "5"} << "75";
    }
    void listItems()
    {
        QFETCH(int, language);
        QFETCH(int, list);
        QFETCH(int, count);
        QFETCH(QStringList, firstItems);
        QFETCH(QString, last);
        Language = quint8(language);
        const QStringList items = dtmfListItems(list);
        QCOMPARE(items.size(), count);
        QCOMPARE(items.mid(0, firstItems.size()), firstItems);
        QCOMPARE(items.last(), last);
    }

    // The letters a to d are admitted and turned into capitals, while "e", "E", "x", "+" and the
    // space are dropped. Folding matters because packing stores a lower-case letter as 0.
    void codeBoxesAdmit()
    {
        QCOMPARE(admittedText(QStringLiteral("0123456789abcdABCD*#eE x+"), admitDtmfDigit, 0),
                 QStringLiteral("0123456789ABCDABCD*#"));
    }

    // Zeros are added on the right up to three characters, so "1" becomes "100" and not "001".
    // Longer IDs are returned uncut.
    void idsCompletedOnTheRight_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("padded");
        QTest::newRow("empty") << "" << "000";
        QTest::newRow("one digit") << "1" << "100";
        QTest::newRow("two digits") << "12" << "120";
        QTest::newRow("three kept") << "123" << "123";
        QTest::newRow("longer kept") << "12345" << "12345";
    }
    void idsCompletedOnTheRight()
    {
        QFETCH(QString, id);
        QFETCH(QString, padded);
        QCOMPARE(padIdRight(id), padded);
    }

    // A memory is rewritten when it ends in the old ID and has something in front of it. "5001"
    // becomes "5123", but a bare "001" stays, and so does "0011", where the ID is not at the end.
    void memoriesFollowTheSelfId()
    {
        std::array<QString, DtmfMemoryCount> memories;
        const QStringList before{"555*001", "*001", "001", "5001", "", "*002", "0011"};
        const QStringList after{"555*123", "*123", "001", "5123", "", "*002", "0011"};
        for (int i = 0; i < before.size(); ++i)
            memories[i] = before[i];
        followSelfId(memories, QStringLiteral("001"), QStringLiteral("123"));
        for (int i = 0; i < after.size(); ++i)
            QCOMPARE(memories[i], after[i]);
    }

    // An ANI call joins the other side's ID, "*" and the own ID; a PTT ID call is "*" and the own
    // ID alone. The other ID is used at its full length, so five digits stay five.
    void specialCodes_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("other");
        QTest::addColumn<QString>("self");
        QTest::addColumn<QString>("code");
        QTest::newRow("ANI") << 0 << "120" << "001" << "120*001";
        QTest::newRow("ANI five digits") << 0 << "12345" << "001" << "12345*001";
        QTest::newRow("PTT ID ignores the other side") << 1 << "12345" << "001" << "*001";
    }
    void specialCodes()
    {
        QFETCH(int, type);
        QFETCH(QString, other);
        QFETCH(QString, self);
        QFETCH(QString, code);
        QCOMPARE(specialDtmfCode(SpecialDtmfCall(type), other, self), code);
    }
};

// No widget is created here, since the dialog's rules are reached through plain functions; the
// test runs on a core application without a display.
QTEST_GUILESS_MAIN(TestDtmf)
#include "test_dtmf.moc"
