// The data-file compressor: the exact bytes it writes, round trips, and inputs it must refuse.
#include "core/compressor.h"
#include "core/datafile.h"
#include "core/defaults.h"
#include "core/globals.h"
#include "support/scripted.h"

#include <QRandomGenerator>
#include <QTest>

using namespace zq;

namespace {

// Pins down the byte format of the compressor and its refusals. EnCode and DeCode change the array
// in place, so the tests keep the input and compare against it: after a round trip it must be
// back, and after a refusal it must be untouched. The helpers above the class build the inputs,
// the random ones from fixed seeds so that a failure can be repeated. The round-trip and
// truncation tests also take real data files, built from the global RadioData after ModelCode is
// set and the image is initialised.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

QByteArray repeated(int count, quint8 value)
{
    return QByteArray(count, char(value));
}

// Values wrap at 256, so ascending(0, 256) holds every byte value once.
QByteArray ascending(int first, int count)
{
    QByteArray out;
    for (int i = 0; i < count; ++i)
        out.append(char(first + i));
    return out;
}

QByteArray randomBytes(int count, quint32 seed)
{
    QRandomGenerator gen(seed);
    QByteArray out(count, 0);
    for (char &c : out)
        c = char(gen.bounded(256));
    return out;
}

// Blocks of every byte value, each shorter than the one before: every pass removes one block and
// the removed copies come back as tokens, so the encoder keeps finding passes that pay.
QByteArray manyPasses()
{
    QByteArray out;
    // Block lengths fall from 800 for 0x00 to 545 for 0xFF, so no two values start with the same
    // count.
    for (int v = 0; v < 256; ++v)
        out.append(repeated(800 - v, quint8(v)));
    return out;
}

} // namespace

class TestCompressor : public QObject {
    Q_OBJECT
private slots:
    void encodesExactly_data()
    {
        QTest::addColumn<QByteArray>("plain");
        QTest::addColumn<QByteArray>("encoded");
        // The twenty zeros take 7F 7F 7E, whose last bit is the literal 01. 0xFF then covers 134
        // literals, and 02 covers the remaining five and the closing zero: 1 + 134 + 5 = 140.
        const QByteArray run = repeated(20, 0x00) + ascending(0x01, 140) + repeated(1, 0x00);
        // A pass starts with a three-byte control length, the fill byte and a three-byte copy
        // count. The control length counts the last two and the tokens: 4 + 3 = 7. Mask 7F is
        // seven copies; 6F, read from bit 0x40 down, has a literal in third place; 81 is eight
        // literals followed by a copy. The copies number 7 + 6 + 1 = 14 (0E). The literals follow,
        // and 0A 0B at the end need no token. The last byte counts the passes.
        QTest::newRow("25 bytes: one pass of masks and a run")
            << hex("00000000000000" "00000100000000" "020304050607080900" "0A0B")
            << hex("000007000000" "0E" "7F6F81" "0102030405060708090A0B" "01");
        // The pass would take 7 bytes of header, 2 tokens and 11 literals, 20 bytes for 18.
        // Nothing is applied, so the output is the input with a pass count of 0.
        QTest::newRow("18 bytes: the first pass would be two bytes longer")
            << hex("000001000000000203040506070809000A0B") << hex("000001000000000203040506070809000A0B" "00");
        QTest::newRow("seven zeros: a pass one byte longer is applied")
            << repeated(7, 0) << hex("00000500000007" "7F" "01");
        QTest::newRow("eight zeros") << repeated(8, 0) << hex("00000600000008" "7F40" "01");
        QTest::newRow("nine zeros: a pass of equal length is applied") << repeated(9, 0) << hex("00000600000009" "7F60" "01");
        QTest::newRow("twenty 0x41: the last group has six positions")
            << repeated(20, 0x41) << hex("00000741000014" "7F7F7E" "01");
        QTest::newRow("long run: 0xFF stands for 134 literals without the fill byte")
            << run << hex("00000900000015" "7F7F7EFF02") + ascending(0x01, 140) + hex("01");
        QTest::newRow("two values once each: refused whichever is the fill byte") << hex("0102") << hex("010200");
        // Eight each of 0x00 and 0xFF: 0xFF is the fill byte (a run after eight literals, then a
        // full mask); the second pass takes the zeros of that result, the third does not pay.
        QTest::newRow("tie in an applied pass goes to the highest value")
            << repeated(8, 0x00) + repeated(8, 0xFF) << hex("0000070000000C" "661F70" "06FF08817F" "02");
        QTest::newRow("single byte") << hex("AB") << hex("AB00");
        QTest::newRow("every value once: no pass pays") << ascending(0, 256) << ascending(0, 256) + hex("00");
    }
    void encodesExactly()
    {
        QFETCH(QByteArray, plain);
        QFETCH(QByteArray, encoded);
        QByteArray data = plain;
        QVERIFY(EnCode(data));
        // Compared as spaced hex, so that a failure prints readable bytes.
        QCOMPARE(data.toHex(' '), encoded.toHex(' '));
        QVERIFY(DeCode(data));
        QCOMPARE(data, plain);
    }

    void passWithManyCopiesIsAlwaysApplied_data()
    {
        QTest::addColumn<int>("copies");
        QTest::addColumn<bool>("applied");
        QTest::newRow("1099 copies: refused, nothing else is tried") << 1099 << false;
        QTest::newRow("1100 copies: applied although longer") << 1100 << true;
    }
    void passWithManyCopiesIsAlwaysApplied()
    {
        QFETCH(int, copies);
        QFETCH(bool, applied);
        // Each fill byte alone among seven literals, none of which repeats often: every copy
        // costs a token, so the pass comes out longer than its input.
        QByteArray plain;
        // Literals stay below 0xE0, so 0xEE occurs only as the intended fill byte. About 7700
        // literals over 224 values give some 34 of each, so 0xEE is by far the most frequent. Each
        // copy saves one byte and costs one token, which leaves the seven header bytes as the
        // loss.
        QRandomGenerator gen(7);
        for (int i = 0; i < copies; ++i) {
            plain.append(char(0xEE));
            for (int k = 0; k < 7; ++k)
                plain.append(char(gen.bounded(0xE0)));
        }
        QByteArray data = plain;
        QVERIFY(EnCode(data));
        if (applied)
            QVERIFY(quint8(data.back()) >= 1);
        else
            QCOMPARE(data, plain + hex("00"));
        QVERIFY(DeCode(data));
        QCOMPARE(data, plain);
    }

    void roundTrips_data()
    {
        QTest::addColumn<QByteArray>("plain");
        // The data function fills the rows before any of them runs. Each row keeps its own bytes,
        // so changing ModelCode and RadioData for the next one does no harm.
        ModelCode = 0x31;
        InitFactoryChannels();
        QTest::newRow("data file of the factory image") << buildDataFile(RadioData);
        ModelCode = 0x00;
        InitDefaultData();
        QTest::newRow("data file of a default image") << buildDataFile(RadioData);
        QTest::newRow("zeros, 16400") << repeated(DataFilePlainSize, 0);
        QTest::newRow("0xFF, 16400") << repeated(DataFilePlainSize, 0xFF);
        QByteArray sparse = repeated(DataFilePlainSize, 0);
        for (int i = 0; i < sparse.size(); i += 37)
            sparse[i] = char(i % 251);
        QTest::newRow("sparse, 16400") << sparse;
        QByteArray mixed = randomBytes(DataFilePlainSize, 5);
        // Replaces 6000 bytes by 6000 others, so the size stays at DataFilePlainSize.
        mixed.replace(4000, 6000, repeated(6000, 0x20));
        QTest::newRow("random with a long blank stretch") << mixed;
        // The sizes lie around the token limits: 7 positions in a mask, 133 literals in the
        // longest run with a copy, 134 in the run without one.
        for (int size : {1, 2, 3, 7, 8, 133, 134, 135, 1000, DataFilePlainSize})
            QTest::addRow("random, %d", size) << randomBytes(size, quint32(size));
        for (int size : {6, 141, 2000})
            QTest::addRow("random over four values, %d", size) << QByteArray(randomBytes(size, 3)).replace('\x00', '\x01');
    }
    void roundTrips()
    {
        QFETCH(QByteArray, plain);
        QByteArray data = plain;
        QVERIFY(EnCode(data));
        // The allowance of two is one byte for a pass that comes out longer and one for the pass
        // count: seven zeros become nine bytes.
        QVERIFY(data.size() <= plain.size() + 2);
        QVERIFY(DeCode(data));
        QCOMPARE(data, plain);
    }

    void encodeRefuses_data()
    {
        QTest::addColumn<QByteArray>("plain");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("larger than the plain limit") << repeated(MaxPlainSize + 1, 0);
        // The pass count is a single byte, so an input needing more than 255 passes cannot be
        // recorded and is refused as a whole.
        QTest::newRow("more than 255 passes") << manyPasses();
    }
    void encodeRefuses()
    {
        QFETCH(QByteArray, plain);
        QByteArray data = plain;
        QVERIFY(!EnCode(data));
        QCOMPARE(data, plain);
    }

    void decodeRefuses_data()
    {
        QTest::addColumn<QByteArray>("encoded");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("only the pass count 0") << hex("00");
        // Without the pass count five bytes remain, fewer than the seven of a header.
        QTest::newRow("a pass without its header") << hex("000007000001");
        // The control length includes the fill byte and the copy count, so four is its least
        // value.
        QTest::newRow("control length below four") << hex("00000300000001" "7F" "01");
        QTest::newRow("control length beyond the end") << hex("00FFFF00000001" "40" "01");
        QTest::newRow("declared size above the limit") << hex("00000500FFFFFF" "7F" "01");
        // The one mask 7F gives seven copies while the header declares nine.
        QTest::newRow("more copies than the tokens give") << hex("00000500000009" "7F" "01");
        // 0x80 calls for seven literals before its copy, and three are there.
        QTest::newRow("run without its literals") << hex("00000500000001" "80" "010203" "01");
        QTest::newRow("mask without its literals") << hex("00000500000001" "01" "01");
        // Undoing the one real pass gives seven zeros. Read as another pass they declare a control
        // length of 0, which is below four.
        QTest::newRow("more passes counted than applied") << hex("00000500000007" "7F" "02");
        QTest::newRow("pass count on plain bytes") << hex("4B44564D424105");
    }
    void decodeRefuses()
    {
        QFETCH(QByteArray, encoded);
        QByteArray data = encoded;
        QVERIFY(!DeCode(data));
        QCOMPARE(data, encoded);
    }

    void truncatedFilesAreRefused()
    {
        ModelCode = 0x31;
        InitFactoryChannels();
        QByteArray encoded = buildDataFile(RadioData);
        QVERIFY(EnCode(encoded));
        // With a count of 0 the prefixes would decode as plain bytes and the loop would test
        // nothing about passes.
        QVERIFY(quint8(encoded.back()) > 0);
        // Every shorter prefix, with the original pass count put back at its end.
        for (int len = 1; len < encoded.size() - 1; ++len) {
            QByteArray data = encoded.left(len) + encoded.right(1);
            const QByteArray before = data;
            // A prefix may still happen to decode. It must then not give the full original file;
            // if it is refused, the bytes must be unchanged.
            if (DeCode(data))
                QVERIFY2(data.size() != DataFilePlainSize || data != buildDataFile(RadioData), qPrintable(QString::number(len)));
            else
                QCOMPARE(data, before);
        }
    }

private:
    // The default image reads the settings store; keep every test of this suite off the user's.
    test::TempSettings settings;
};

QTEST_GUILESS_MAIN(TestCompressor)
#include "test_compressor.moc"
