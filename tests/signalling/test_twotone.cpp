// The two-tone regions on their own: settings and tones of a new image, the decode formats and
// the pairs and dividers they write, the tone rule, and the call list with its map.
#include "signalling/twotone.h"

#include "core/defaults.h"
#include "core/globals.h"
#include "core/regions.h"

#include <QHash>
#include <QTest>

using namespace zq;
using namespace zq::twotone;

using Tones = std::array<quint16, ToneCount>;
// The alias is needed here: the comma inside the std::array type would be taken for the start of a
// second macro argument.
Q_DECLARE_METATYPE(Tones)
Q_DECLARE_METATYPE(zq::twotone::TwoToneCallEntry)

namespace {

// Gives back a copy of RadioData, so a test can change its image without touching the global. The
// globals are reset and the defaults filled in again on each call, so a test does not depend on
// what an earlier one left.
Image newImage()
{
    resetGlobals();
    InitDefaultData();
    return RadioData;
}

QByteArray bytesAt(const Image &image, int address, int count)
{
    return image.toByteArray().mid(address, count);
}

// The decode pair and dividers, 0x0300-0x0307, after saving `format` over a new image.
QByteArray savedPair(int format)
{
    Image image = newImage();
    saveTwoTone(image, loadTwoToneSettings(image), loadTwoToneFrequencies(image), format);
    return bytesAt(image, addr::TwoToneSettings, 8);
}

// The four tones are stored high byte first, in tenths of a hertz: 3217 is 321.7 Hz.
void setTones(Image &image, Tones tones)
{
    ImageView row(image, addr::TwoToneFrequencies, 16);
    for (int t = 0; t < ToneCount; ++t)
        row.setBe16(2 * t, tones[t]);
}

// The decode pair is stored low byte first, unlike the tones it is matched with. The dividers
// after it keep the values they had.
void setPair(Image &image, quint16 first, quint16 second)
{
    ImageView row(image, addr::TwoToneSettings, 16);
    row.setLe16(0, first);
    row.setLe16(2, second);
}

// A view into image, not a copy: what is set through it lands in the image, which must outlive it.
ImageView entry(Image &image, int i)
{
    return ImageView(image, addr::TwoToneCallList + 16 * i, 16);
}

} // namespace

class TestTwoTone : public QObject {
    Q_OBJECT
private slots:
    void newImageLoads()
    {
        Image image = newImage();
        const TwoToneSettings s = loadTwoToneSettings(image);
        // The settings hold positions in the item lists, not times, so they are looked up before
        // comparing.
        QCOMPARE(durationItems().value(s.firstDuration), QStringLiteral("0.5"));
        QCOMPARE(durationItems().value(s.secondDuration), QStringLiteral("0.5"));
        QCOMPARE(durationItems().value(s.longDuration), QStringLiteral("1.0"));
        QCOMPARE(gapItems().value(s.gap), QStringLiteral("1000"));
        QCOMPARE(autoResetItems().value(s.autoReset), QStringLiteral("10.0"));
        QVERIFY(s.sideTone);
        QCOMPARE(s.response, 0);
        const TwoToneFrequencies tones = loadTwoToneFrequencies(image);
        QCOMPARE(tones, (TwoToneFrequencies{"321.7", "928.1", "626.5", "2043.8"}));
        QCOMPARE(loadDecodeFormat(image, tones), 0);
        const TwoToneCallList calls = loadTwoToneCallList(image);
        QCOMPARE(calls[0], (TwoToneCallEntry{"321.7", "928.1", ""}));
        for (int i = 1; i < CallCount; ++i)
            QCOMPARE(calls[i], TwoToneCallEntry{});
    }

    void newImageSavesAsThePartSays()
    {
        const Image before = newImage();
        Image image = before;
        saveTwoTone(image, loadTwoToneSettings(image), loadTwoToneFrequencies(image), loadDecodeFormat(image, loadTwoToneFrequencies(image)));
        saveTwoToneCallList(image, loadTwoToneCallList(image));
        QCOMPARE(bytesAt(image, addr::TwoToneSettings, 32), bytesAt(before, addr::TwoToneSettings, 32));
        // Entry 0's first divider is the whole hertz's: 600000 / 322, not 600000 / 321.7.
        QCOMPARE(bytesAt(image, addr::TwoToneCallList, 16), QByteArray::fromHex("47078602910C412400000000000000") + char(0));
        // An empty entry has FF in the eight bytes of dividers and tones and zeros from the name
        // on. In the map a set bit marks an empty entry, so with entry 0 in use the first byte is
        // FE.
        for (int i = 1; i < CallCount; ++i)
            QCOMPARE(bytesAt(image, addr::TwoToneCallList + 16 * i, 16), QByteArray(8, char(0xFF)) + QByteArray(8, char(0)));
        QCOMPARE(bytesAt(image, addr::TwoToneListMap, 4), QByteArray::fromHex("FEFFFFFF"));
    }

    void decodeFormatsWriteTheirPair_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QByteArray>("bytes");
        // The pair comes first, then the dividers, low byte first. 91 0C is 0x0C91 or 3217, tone A
        // in tenths; 48 3A is 0x3A48 or 14920, the whole part of 4800000 / 321.7.
        QTest::newRow("A-B as a new image") << 0 << QByteArray::fromHex("910C4124483A3314");
        QTest::newRow("D-C") << 11 << QByteArray::fromHex("D64F79182C09ED1D");
        // A long format has no second tone: its place in the pair and its divider are both 0.
        QTest::newRow("Long A") << 12 << QByteArray::fromHex("910C0000483A0000");
        QTest::newRow("Long B") << 13 << QByteArray::fromHex("4124000033140000");
        QTest::newRow("Long C") << 14 << QByteArray::fromHex("79180000ED1D0000");
    }
    void decodeFormatsWriteTheirPair()
    {
        QFETCH(int, format);
        QFETCH(QByteArray, bytes);
        QCOMPARE(savedPair(format), bytes);
    }

    // Every decode format: its item and the tones it decodes, stored as the first and second decode
    // tone (none for a long tone). The new image's tones: A 321.7, B 928.1, C 626.5, D 2043.8 Hz.
    void decodeFormatTable_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("tones");
        const char *const table[FormatCount][2] = {
            {"A-B", "AB"}, {"A-C", "AC"}, {"A-D", "AD"}, {"B-A", "BA"}, {"B-C", "BC"}, {"B-D", "BD"},
            {"C-A", "CA"}, {"C-B", "CB"}, {"C-D", "CD"}, {"D-A", "DA"}, {"D-B", "DB"}, {"D-C", "DC"},
            {"Long A", "A"}, {"Long B", "B"}, {"Long C", "C"}};
        // The row number is the format number: twelve ordered pairs of two different tones, then
        // three long tones. D has no long format.
        for (int f = 0; f < FormatCount; ++f)
            QTest::addRow("%d: %s", f, table[f][0]) << f << QString::fromLatin1(table[f][0]) << QString::fromLatin1(table[f][1]);
    }
    void decodeFormatTable()
    {
        QFETCH(int, format);
        QFETCH(QString, item);
        QFETCH(QString, tones);
        const QHash<QChar, QByteArray> stored{{u'A', "910C"}, {u'B', "4124"}, {u'C', "7918"}, {u'D', "D64F"}};
        QCOMPARE(decodeFormatItems().value(format), item);
        const QByteArray pair = savedPair(format).left(4).toHex().toUpper();
        QCOMPARE(pair, stored[tones[0]] + (tones.size() > 1 ? stored[tones[1]] : QByteArray("0000")));
    }

    void everyFormatReloadsAsItself()
    {
        // The tone boxes each format enables, A to D.
        static const char *const enabled[FormatCount] = {"AB", "AC", "AD", "AB", "BC", "BD", "AC", "BC",
                                                         "CD", "AD", "BD", "CD", "A",  "B",  "C"};
        for (int f = 0; f < FormatCount; ++f) {
            Image image = newImage();
            // The format comes back by matching the stored pair with the four tones. That works
            // for each format here because the new image's tones all differ.
            saveTwoTone(image, loadTwoToneSettings(image), loadTwoToneFrequencies(image), f);
            QCOMPARE(loadDecodeFormat(image, loadTwoToneFrequencies(image)), f);
            for (int t = 0; t < ToneCount; ++t)
                QVERIFY2(formatEnables(f, t) == QByteArray(enabled[f]).contains(char('A' + t)),
                         qPrintable(QStringLiteral("format %1, tone %2").arg(f).arg(QChar(u'A' + t))));
        }
        QCOMPARE(decodeFormatItems().size(), FormatCount);
        // Format 12 is Long A; -1 says that it has no second tone.
        QCOMPARE(secondTone(12), -1);
    }

    void storedPairMatchesAFormat_data()
    {
        QTest::addColumn<Tones>("tones");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<int>("format");
        const Tones fresh{3217, 9281, 6265, 20438};
        const Tones equal{5000, 5000, 6265, 20438};
        QTest::newRow("C then A") << fresh << 6265 << 3217 << 6;
        QTest::newRow("D then B") << fresh << 20438 << 9281 << 10;
        // A and B are both 500.0 Hz, so 5000 and 5000 fit A-B (0) as well as B-A (3), and the
        // lower number wins. Long A and Long B tie in the same way in the next row, and 12 is
        // taken.
        QTest::newRow("equal tones: the earliest pair") << equal << 5000 << 5000 << 0;
        QTest::newRow("one tone and 0: long") << equal << 5000 << 0 << 12;
        QTest::newRow("long C") << fresh << 6265 << 0 << 14;
        // With no long format for D this falls back to 0, as a pair that matches nothing does.
        QTest::newRow("no long D: A-B") << fresh << 20438 << 0 << 0;
        QTest::newRow("no match: A-B") << fresh << 1234 << 3217 << 0;
        // An out-of-range tone shows 288.0 and matches only a stored 2880.
        QTest::newRow("out of range matches 288.0") << Tones{0xFFFF, 9281, 6265, 20438} << 9281 << 2880 << 3;
        QTest::newRow("out of range not its own value") << Tones{0xFFFF, 9281, 6265, 20438} << 9281 << 0xFFFF << 0;
    }
    void storedPairMatchesAFormat()
    {
        QFETCH(Tones, tones);
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(int, format);
        Image image = newImage();
        setTones(image, tones);
        setPair(image, quint16(first), quint16(second));
        QCOMPARE(loadDecodeFormat(image, loadTwoToneFrequencies(image)), format);
    }

    // leadingTenths reads the number at the start of the text in tenths; toneText shows it brought
    // into 288.0 to 3116.0. The first row stops at the second point, gives 125, and so shows
    // 288.0.
    void toneRule_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("leading");
        QTest::addColumn<QString>("shown");
        QTest::newRow("second point ends the number") << "12.5.1" << 125 << "288.0";
        QTest::newRow("empty") << "" << 0 << "288.0";
        QTest::newRow("lone point") << "." << 0 << "288.0";
        QTest::newRow("below the range") << "100" << 1000 << "288.0";
        QTest::newRow("above the range") << "5000" << 50000 << "3116.0";
        QTest::newRow("in range") << "321.7" << 3217 << "321.7";
        QTest::newRow("one decimal added") << "500" << 5000 << "500.0";
        QTest::newRow("leading point") << ".5" << 5 << "288.0";
        // 2881.5 and 2882.5 tenths both go to 2882, the even neighbour; 2882.51 is past the half
        // and goes up to 2883.
        QTest::newRow("half to even, up") << "288.15" << 2882 << "288.2";
        QTest::newRow("half to even, down") << "288.25" << 2882 << "288.2";
        QTest::newRow("past the half") << "288.251" << 2883 << "288.3";
        QTest::newRow("top bound") << "3116.0" << 31160 << "3116.0";
        QTest::newRow("just above the top") << "3116.1" << 31161 << "3116.0";
        // The number is held at 1000000000, which still fits an int, where the digits as typed
        // would overflow it.
        QTest::newRow("huge") << "99999999999999999999" << 1000000000 << "3116.0";
    }
    void toneRule()
    {
        QFETCH(QString, text);
        QFETCH(int, leading);
        QFETCH(QString, shown);
        QCOMPARE(leadingTenths(text), leading);
        QCOMPARE(toneText(text), shown);
    }

    // A stored tone outside 2880 to 31160 loads as 288.0 on either side. A typed one differs above
    // the range: 3116.1 becomes 3116.0, while a stored 31161 becomes 288.0.
    void storedToneLoads_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("lowest") << 2880 << "288.0";
        QTest::newRow("highest") << 31160 << "3116.0";
        QTest::newRow("below") << 2879 << "288.0";
        QTest::newRow("above") << 31161 << "288.0";
        QTest::newRow("high bit set") << 32768 << "288.0";
        QTest::newRow("all ones") << 0xFFFF << "288.0";
    }
    void storedToneLoads()
    {
        QFETCH(int, stored);
        QFETCH(QString, shown);
        Image image = newImage();
        setTones(image, {quint16(stored), 9281, 6265, 20438});
        QCOMPARE(loadTwoToneFrequencies(image)[0], shown);
        // The next save stores what the box shows.
        saveTwoTone(image, loadTwoToneSettings(image), loadTwoToneFrequencies(image), 0);
        // The image gets the shown tone rather than the old value: a stored FFFF loads as 288.0
        // and is saved as 2880.
        QCOMPARE(ImageView(image, addr::TwoToneFrequencies, 2).be16(0), quint16(toneTenths(shown)));
    }

    // Durations are stored as their list index plus 5, from 5 to 100, so 100 loads as index 95.
    // The gap (0 to 20), the auto reset (0 to 250) and the response (0 to 2) are stored as the
    // index itself. A value outside its list loads as index 0.
    void storedSettingsLoad_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("index");
        QTest::newRow("duration below the list") << 0x09 << 4 << 0;
        QTest::newRow("duration above the list") << 0x0A << 101 << 0;
        QTest::newRow("longest duration") << 0x0B << 100 << 95;
        QTest::newRow("gap at the end of the list") << 0x0C << 20 << 20;
        QTest::newRow("gap past the list") << 0x0C << 21 << 0;
        QTest::newRow("auto reset past the list") << 0x0D << 251 << 0;
        QTest::newRow("auto reset longest") << 0x0D << 250 << 250;
        QTest::newRow("response past the list") << 0x08 << 3 << 0;
        QTest::newRow("response respond") << 0x08 << 2 << 2;
    }
    void storedSettingsLoad()
    {
        QFETCH(int, offset);
        QFETCH(int, stored);
        QFETCH(int, index);
        Image image = newImage();
        image.at(addr::TwoToneSettings + offset) = quint8(stored);
        const TwoToneSettings s = loadTwoToneSettings(image);
        const QHash<int, int> loaded{{0x08, s.response}, {0x09, s.firstDuration}, {0x0A, s.secondDuration},
                                     {0x0B, s.longDuration}, {0x0C, s.gap},         {0x0D, s.autoReset}};
        QCOMPARE(loaded.value(offset), index);
        // Every index reloads as itself.
        saveTwoTone(image, s, loadTwoToneFrequencies(image), 0);
        // A stored value that was out of range is replaced on saving: a duration byte of 4 loads
        // as index 0 and goes back as 5.
        QCOMPARE(image.at(addr::TwoToneSettings + offset), quint8(offset >= 0x09 && offset <= 0x0B ? index + 5 : index));
    }

    void sideToneTickedWhenNotZero()
    {
        Image image = newImage();
        // 2 rather than 1, to show that the byte is tested against 0 and not for one set value.
        image.at(0x030E) = 2;
        QVERIFY(loadTwoToneSettings(image).sideTone);
        image.at(0x030E) = 0;
        QVERIFY(!loadTwoToneSettings(image).sideTone);
    }

    // A call divider is the whole part of 600000 divided by the tone in whole hertz, with halves
    // rounded to the even one. 626.5 becomes 626 and 600000 / 626 is 958.47, so 958; 289.5 becomes
    // 290 and gives 2068.
    void callDividers_data()
    {
        QTest::addColumn<int>("tenths");
        QTest::addColumn<int>("divider");
        QTest::newRow("321.7 rounds to 322") << 3217 << 1863;
        QTest::newRow("626.5 halves to 626") << 6265 << 958;
        QTest::newRow("289.5 halves to 290") << 2895 << 2068;
        QTest::newRow("288.5 halves to 288") << 2885 << 2083;
        QTest::newRow("1000.0") << 10000 << 600;
        QTest::newRow("3116.0") << 31160 << 192;
    }
    void callDividers()
    {
        QFETCH(int, tenths);
        QFETCH(int, divider);
        QCOMPARE(callDivider(tenths), divider);
    }

    void callEntriesSave_data()
    {
        QTest::addColumn<TwoToneCallEntry>("row");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("mapBit");
        // Bytes 0 to 3 are the two dividers, 4 to 7 the tones in tenths, and 8 to 14 the name
        // filled up with spaces. 58 02 is 0x0258 or 600, for 1000 Hz; FF FF marks the missing
        // second tone.
        QTest::newRow("one tone and a name")
            << TwoToneCallEntry{"1000.0", "", "ABC"} << QByteArray::fromHex("5802FFFF1027FFFF41424320202020") << false;
        // An empty name is stored as seven zeros, not as seven spaces.
        QTest::newRow("two tones, halves to even")
            << TwoToneCallEntry{"289.5", "288.5", ""} << QByteArray::fromHex("140823084F0B450B00000000000000") << false;
        QTest::newRow("a full name") << TwoToneCallEntry{"3116.0", "", "a b~c!d"}
                                     << QByteArray::fromHex("C000FFFFB879FFFF6120627E632164") << false;
        QTest::newRow("empty") << TwoToneCallEntry{} << QByteArray::fromHex("FFFFFFFFFFFFFFFF00000000000000") << true;
    }
    void callEntriesSave()
    {
        QFETCH(TwoToneCallEntry, row);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, mapBit);
        Image image = newImage();
        // Gives byte 15 of each entry a value of its own, so a save that cleared it or mixed up
        // the entries would show.
        for (int i = 0; i < CallCount; ++i)
            entry(image, i).setByte(15, quint8(0xA0 + i));   // no field: kept
        TwoToneCallList list = loadTwoToneCallList(image);
        list[5] = row;
        saveTwoToneCallList(image, list);
        QCOMPARE(bytesAt(image, addr::TwoToneCallList + 16 * 5, 15), bytes);
        QCOMPARE(image.at(addr::TwoToneCallList + 16 * 5 + 15), quint8(0xA5));
        QCOMPARE(ImageView(image, addr::TwoToneListMap, 4).bit(5), mapBit);
        // Entry 0 is in use, so bit 0 is already clear. Filling entry 5 clears bit 5 as well: FE
        // less 0x20 is DE.
        QCOMPARE(image.at(addr::TwoToneListMap), quint8(mapBit ? 0xFE : 0xDE));
        QCOMPARE(bytesAt(image, addr::TwoToneListMap + 1, 3), QByteArray::fromHex("FFFFFF"));
        if (!mapBit) {
            // Reloading shows what was saved, the name's padding included.
            const TwoToneCallEntry back = loadTwoToneCallList(image)[5];
            QCOMPARE(back.first, row.first);
            QCOMPARE(back.second, row.second);
            QCOMPARE(back.name, row.name.isEmpty() ? QString() : row.name.leftJustified(NameLength, QLatin1Char(' ')));
        }
    }

    void storedCallEntriesLoad_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<TwoToneCallEntry>("shown");
        // The tone comes from the tenths at byte 4, not from the divider: 0x0749 is 1865, where
        // callDivider gives 1863 for 321.7 Hz.
        QTest::newRow("no second frequency") << QByteArray::fromHex("4907FFFF910CFFFF41424344454647")
                                             << TwoToneCallEntry{"321.7", "", "ABCDEFG"};
        // A 0 byte discards the whole name, not just what follows it.
        QTest::newRow("a 0 in the name") << QByteArray::fromHex("4907FFFF910CFFFF41420044454647")
                                         << TwoToneCallEntry{"321.7", "", ""};
        QTest::newRow("first frequency 0") << QByteArray::fromHex("00000000000041240000000000000000")
                                           << TwoToneCallEntry{"", "928.1", ""};
        // Below 9.5 Hz the whole hertz would divide by zero or overflow the divider.
        QTest::newRow("5.0 Hz shown as the lower bound") << QByteArray::fromHex("000000003200FFFF00000000000000")
                                                         << TwoToneCallEntry{"288.0", "", ""};
        QTest::newRow("0.1 Hz second") << QByteArray::fromHex("00000000910C010000000000000000")
                                       << TwoToneCallEntry{"321.7", "288.0", ""};
        // 9.5 Hz rounds to 10, and 600000 / 10 = 60000 fits 16 bits. 9.4 Hz would round to 9 and
        // give 66666, more than 65535.
        QTest::newRow("9.5 Hz kept") << QByteArray::fromHex("000000005F00FFFF00000000000000")
                                     << TwoToneCallEntry{"9.5", "", ""};
        // A call tone above 3116.0 loads as it is stored, while one of the tones A to D above that
        // bound loads as 288.0.
        QTest::newRow("out of range kept") << QByteArray::fromHex("00000000409CFFFF00000000000000")
                                           << TwoToneCallEntry{"4000.0", "", ""};
    }
    void storedCallEntriesLoad()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(TwoToneCallEntry, shown);
        Image image = newImage();
        // Entry 0 is the one a new image marks as in use; bytes put into another entry would not
        // be read.
        entry(image, 0).setBytes(0, bytes);
        QCOMPARE(loadTwoToneCallList(image)[0], shown);
        // Whatever loaded saves with a divider that fits.
        saveTwoToneCallList(image, loadTwoToneCallList(image));
        const ImageView e = entry(image, 0);
        for (int f = 0; f < 2; ++f) {
            const quint16 tenths = e.le16(4 + 2 * f);
            if (tenths != 0xFFFF)
                QCOMPARE(int(e.le16(2 * f)), callDivider(tenths));
        }
    }

    void emptyEntryBytesAreNotRead()
    {
        Image image = newImage();
        entry(image, 3).setBytes(0, QByteArray::fromHex("4907FFFF910CFFFF41424344454647"));
        // The bytes are those of a valid entry, but the map still marks entry 3 as empty, and the
        // map decides.
        QCOMPARE(loadTwoToneCallList(image)[3], TwoToneCallEntry{});
    }
};

// The tests handle image bytes and strings and no widgets, so a QCoreApplication will do.
QTEST_GUILESS_MAIN(TestTwoTone)
#include "test_twotone.moc"
