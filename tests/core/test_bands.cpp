// Band limits, the model-code mirror and the caption.
#include "core/bands.h"
#include "core/globals.h"
#include "core/regions.h"

#include <QLocale>
#include <QTest>
#include <cmath>

using namespace zq;

// Checks how a model code becomes receive and transmit limits and a caption. Apart from
// knownCodes, the tests put a code into the global ModelCode, directly or from the mirror byte
// through GetModelFromData, then call SetBandLimits. That call leaves the limits in Band as 10 Hz
// units and in the RxFreq and TxFreq globals as MHz, and writes the code to the mirror byte in
// RadioData. GetCaption comes after it, since it shows the limits. These globals are shared by the
// tests, so init resets them.
class TestBands : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs init before and cleanup after each data row, so no row sees the code, image or
    // file name left by the one before. The expected captions use a decimal point, which the C
    // locale gives on every machine.
    void init()
    {
        resetGlobals();
        QLocale::setDefault(QLocale::c());
    }
    // The default locale belongs to the whole process. A failing QCOMPARE leaves the test function
    // at once, so the reset has to stand here and not at the end of the test that changes it.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // The rows cover each form of the upper limit: 45.995, 245.9875 and 173.9975 show that
    // trailing zeros are dropped. The three unknown codes sit just past a group (0x08, 0x3A) and
    // at the top of the byte (0xFF), and share one fallback band.
    void limitsAndCaption_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("caption");
        QTest::newRow("0x31 default") << 0x31 << "ZQ-731  [ZQ-731: RX(400-489.995MHz) TX(400-489.995MHz)]";
        QTest::newRow("0x02 2.5 kHz top") << 0x02 << "ZQ-731  [ZQ-731: RX(136-173.9975MHz) TX(144-145.9975MHz)]";
        QTest::newRow("0x00 low band") << 0x00 << "ZQ-731  [ZQ-731: RX(26-45.995MHz) TX(26-45.995MHz)]";
        QTest::newRow("0x07 like 0x03") << 0x07 << "ZQ-731  [ZQ-731: RX(136-173.9975MHz) TX(136-173.9975MHz)]";
        QTest::newRow("0x10 12.5 kHz top") << 0x10 << "ZQ-731  [ZQ-731: RX(245-245.9875MHz) TX(245-245.9875MHz)]";
        QTest::newRow("0x16 narrow transmit") << 0x16 << "ZQ-731  [ZQ-731: RX(216-279.995MHz) TX(222-224.995MHz)]";
        QTest::newRow("0x25 like 0x20") << 0x25 << "ZQ-731  [ZQ-731: RX(300-399.995MHz) TX(300-399.995MHz)]";
        QTest::newRow("0x34 wide receive") << 0x34 << "ZQ-731  [ZQ-731: RX(350-511.995MHz) TX(400-489.995MHz)]";
        QTest::newRow("0x3A unknown") << 0x3A << "ZQ-731  [ZQ-731: RX(400-469.995MHz) TX(400-469.995MHz)]";
        QTest::newRow("0x08 unknown") << 0x08 << "ZQ-731  [ZQ-731: RX(400-469.995MHz) TX(400-469.995MHz)]";
        QTest::newRow("0xFF unknown") << 0xFF << "ZQ-731  [ZQ-731: RX(400-469.995MHz) TX(400-469.995MHz)]";
    }
    void limitsAndCaption()
    {
        QFETCH(int, code);
        QFETCH(QString, caption);
        ModelCode = quint8(code);
        SetBandLimits();
        // SetBandLimits stores the code itself in the mirror, even an unknown one such as 0xFF,
        // and not the code whose band it falls back to.
        QCOMPARE(RadioData.at(addr::ModelMirror), quint8(code));
        QCOMPARE(GetCaption(), caption);
    }

    // Every line of the band table with its four limits (MHz), for every code the line covers;
    // the last line covers every code without a line of its own.
    void bandTable_data()
    {
        QTest::addColumn<QList<int>>("codes");
        QTest::addColumn<QList<double>>("limits");   // receive min, max, transmit min, max
        const auto line = [](const char *name, QList<int> codes, QList<double> limits) {
            QTest::newRow(name) << codes << limits;
        };
        line("0x00", {0x00}, {26, 45.995, 26, 45.995});
        line("0x01", {0x01}, {33, 42.995, 33, 42.995});
        line("0x02", {0x02}, {136, 173.9975, 144, 145.9975});
        line("0x03", {0x03}, {136, 173.9975, 136, 173.9975});
        line("0x04", {0x04}, {144, 145.9975, 144, 145.9975});
        line("0x05", {0x05}, {136, 173.9975, 144, 147.9975});
        line("0x06", {0x06}, {144, 147.9975, 144, 147.9975});
        line("0x07", {0x07}, {136, 173.9975, 136, 173.9975});
        line("0x10", {0x10}, {245, 245.9875, 245, 245.9875});
        line("0x11", {0x11}, {220, 259.995, 220, 259.995});
        line("0x12", {0x12}, {220, 229.995, 220, 229.995});
        line("0x13", {0x13}, {230, 249.995, 230, 249.995});
        line("0x14", {0x14}, {200, 299.995, 200, 299.995});
        line("0x15", {0x15}, {220, 279.995, 220, 279.995});
        line("0x16", {0x16}, {216, 279.995, 222, 224.995});
        line("0x17", {0x17}, {216, 279.995, 220, 259.995});
        line("0x20", {0x20}, {300, 399.995, 300, 399.995});
        line("0x21", {0x21}, {350, 369.995, 350, 369.995});
        line("0x22", {0x22}, {350, 389.995, 350, 389.995});
        line("0x23 to 0x27", {0x23, 0x24, 0x25, 0x26, 0x27}, {300, 399.995, 300, 399.995});
        line("0x30", {0x30}, {400, 469.995, 400, 469.995});
        line("0x31", {0x31}, {400, 489.995, 400, 489.995});
        line("0x32", {0x32}, {430, 439.995, 430, 439.995});
        line("0x33", {0x33}, {420, 449.995, 420, 449.995});
        line("0x34", {0x34}, {350, 511.995, 400, 489.995});
        line("0x35", {0x35}, {440, 511.995, 440, 511.995});
        line("0x36", {0x36}, {410, 429.995, 410, 429.995});
        line("0x37", {0x37}, {400, 429.995, 400, 429.995});
        line("0x38", {0x38}, {430, 431.995, 430, 431.995});
        line("0x39", {0x39}, {400, 499.995, 400, 499.995});
        QList<int> others;
        // Collects the codes without a line above: 0x08-0x0F, 0x18-0x1F, 0x28-0x2F, 0x3A-0x3F and
        // everything from 0x40. That is 30 + 192 = 222 codes, which with the 34 listed ones makes
        // the full 256.
        for (int c = 0; c < 256; ++c)
            if ((c & 0x0F) > (c >= 0x30 && c < 0x40 ? 9 : 7) || c >= 0x40)
                others << c;
        line("any other code", others, {400, 469.995, 400, 469.995});
    }
    void bandTable()
    {
        QFETCH(QList<int>, codes);
        QFETCH(QList<double>, limits);
        // 173.9975 MHz becomes 17399750 units of 10 Hz. Rounding matters because the product of
        // two doubles can land just below the whole number, and a plain cast would then lose one
        // unit.
        const auto tenHz = [](double mhz) { return Freq10(std::llround(mhz * 100000)); };
        const BandLimits want{tenHz(limits[0]), tenHz(limits[1]), tenHz(limits[2]), tenHz(limits[3])};
        for (int code : codes) {
            ModelCode = quint8(code);
            SetBandLimits();
            // One row can stand for up to 222 codes, so the message has to name the code that
            // failed.
            const QString at = QStringLiteral("code 0x%1").arg(code, 2, 16, QLatin1Char('0'));
            QVERIFY2(Band.rxMin == want.rxMin && Band.rxMax == want.rxMax && Band.txMin == want.txMin && Band.txMax == want.txMax,
                     qPrintable(at));
            // Plain == is stricter than QCOMPARE, which allows doubles a small relative
            // difference. The MHz globals must be the very doubles that the decimal literals give.
            QVERIFY2(RxFreqMin == limits[0] && RxFreqMax == limits[1] && TxFreqMin == limits[2] && TxFreqMax == limits[3],
                     qPrintable(at));
        }
    }

    // Uses whole numbers written out by hand, so the check does not rest on the rounding in
    // bandTable. Code 0x02 has a transmit range narrower than its receive range, so swapped limits
    // would show.
    void limitsAreExact()
    {
        ModelCode = 0x02;
        SetBandLimits();
        QCOMPARE(Band.rxMin, Freq10(13600000));
        QCOMPARE(Band.rxMax, Freq10(17399750));
        QCOMPARE(Band.txMax, Freq10(14599750));
        QCOMPARE(RxFreqMax, 173.9975);
        QCOMPARE(TxFreqMin, 144.0);
    }

    void captionUsesTheUsersDecimalSeparator()
    {
        // Must be set before GetCaption runs, as the caption is formatted with the default locale
        // of that moment.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        ModelCode = 0x02;
        SetBandLimits();
        QCOMPARE(GetCaption(), QStringLiteral("ZQ-731  [ZQ-731: RX(136-173,9975MHz) TX(144-145,9975MHz)]"));
    }

    void modelFromDataKeepsAnyByte()
    {
        RadioData.at(addr::ModelMirror) = 0x3A;
        // Has to come before SetBandLimits, which overwrites the mirror byte with ModelCode. In
        // the other order the 0x3A would be lost before it was read.
        GetModelFromData();
        SetBandLimits();
        QCOMPARE(ModelCode, quint8(0x3A));
        QCOMPARE(RadioData.at(addr::ModelMirror), quint8(0x3A));
        // The fallback top of 469.995 MHz; the byte stays 0x3A although its limits are those of
        // 0x30.
        QCOMPARE(Band.rxMax, Freq10(46999500));
    }

    // GetCaption changes the global FileName as a side effect. The name starts with two
    // backslashes at its end, loses one in each of the first two calls and is left alone by the
    // third.
    void captionTrimsOneTrailingBackslashPerCall()
    {
        ModelCode = 0x31;
        SetBandLimits();
        FileName = QStringLiteral("C:\\radio\\\\");
        GetCaption();
        QCOMPARE(FileName, QStringLiteral("C:\\radio\\"));
        GetCaption();
        QCOMPARE(FileName, QStringLiteral("C:\\radio"));
        GetCaption();
        QCOMPARE(FileName, QStringLiteral("C:\\radio"));
        // An empty name has no last character to look at, so the call must cope with it and leave
        // it empty.
        FileName.clear();
        GetCaption();
        QCOMPARE(FileName, QString());
    }

    void knownCodes()
    {
        int known = 0;
        for (int c = 0; c < 256; ++c)
            known += isKnownModelCode(c);
        // The groups 0x00-0x07, 0x10-0x17, 0x20-0x27 and 0x30-0x39 give 34 codes. Only the last
        // group reaches a low digit of 9, so 0x39 is known while 0x3A and 0x1F are not.
        QCOMPARE(known, 8 + 8 + 8 + 10);
        QVERIFY(isKnownModelCode(0x39));
        QVERIFY(!isKnownModelCode(0x3A));
        QVERIFY(!isKnownModelCode(0x1F));
    }
};

QTEST_GUILESS_MAIN(TestBands)
#include "test_bands.moc"
