// The frequency entry checks: clamping, the two rasters, ties, the comma rule, unreadable input.
#include "core/bands.h"
#include "core/freq.h"
#include "core/globals.h"

#include <QLocale>
#include <QTest>

using namespace zq;

// Feeds typed text to CheckRxFreq() and CheckTxFreq() and compares the formatted result and the
// warning flag. Both depend on the global band limits, so a test sets ModelCode and calls
// SetBandLimits() before the first check. The default locale decides how commas are read and which
// decimal sign is written, and it is reset around each row.
class TestFreq : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        resetGlobals();
        QLocale::setDefault(QLocale::c());
    }
    // The default locale applies to the whole process, so it is put back even after a test that
    // failed under the German one.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void checks_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("rx");
        QTest::addColumn<QString>("tx");
        QTest::addColumn<bool>("warned");
        QTest::newRow("on the 6.25 kHz raster") << 0x31 << "446.00625" << "446.00625" << "446.00625" << false;
        // Each raster is taken downwards and the nearer result wins: 446.0075 gives 446.00500 on 5
        // kHz and 446.00625 on 6.25 kHz, and the latter is closer.
        QTest::newRow("between rasters, 6.25 nearer") << 0x31 << "446.0075" << "446.00625" << "446.00625" << false;
        QTest::newRow("on both rasters") << 0x31 << "446.0125" << "446.01250" << "446.01250" << false;
        QTest::newRow("just above 5 kHz") << 0x31 << "446.003" << "446.00000" << "446.00000" << false;
        QTest::newRow("on 5 kHz") << 0x31 << "446.01" << "446.01000" << "446.01000" << false;
        QTest::newRow("above the band") << 0x31 << "500" << "489.99500" << "489.99500" << true;
        QTest::newRow("just above the band") << 0x31 << "489.996" << "489.99500" << "489.99500" << true;
        // In steps of 10 Hz this value would round to the top itself, so the warning has to rest
        // on the number as typed.
        QTest::newRow("a hair above the band") << 0x31 << "489.99500001" << "489.99500" << "489.99500" << true;
        QTest::newRow("band top") << 0x31 << "489.995" << "489.99500" << "489.99500" << false;
        QTest::newRow("below the band") << 0x31 << "50" << "400.00000" << "400.00000" << false;
        QTest::newRow("zero") << 0x31 << "0" << "400.00000" << "400.00000" << false;
        QTest::newRow("negative") << 0x31 << "-446" << "400.00000" << "400.00000" << false;
        QTest::newRow("letters") << 0x31 << "abc" << "400.00000" << "400.00000" << false;
        QTest::newRow("a hexadecimal prefix is no decimal number") << 0x31 << "&h1BE" << "400.00000" << "400.00000" << false;
        QTest::newRow("leading number") << 0x31 << "446.5MHz" << "446.50000" << "446.50000" << false;
        QTest::newRow("blanks inside") << 0x31 << " 4 46.0\t1" << "446.01000" << "446.01000" << false;
        QTest::newRow("nan reads as no number") << 0x31 << "nan" << "400.00000" << "400.00000" << false;
        QTest::newRow("inf reads as no number") << 0x31 << "inf" << "400.00000" << "400.00000" << false;
        QTest::newRow("exponent") << 0x31 << "4.46e2" << "446.00000" << "446.00000" << false;
        // An exponent out of range counts as unreadable and ends at the minimum without a warning,
        // while 400 nines in the next row count as too high.
        QTest::newRow("exponent overflow ends in the minimum") << 0x31 << "1e99999" << "400.00000" << "400.00000" << false;
        QTest::newRow("overlong digits") << 0x31 << QString(400, QLatin1Char('9')) << "489.99500" << "489.99500" << true;
        QTest::newRow("overlong decimals") << 0x31 << "446.0062500000000000000000000000001" << "446.00625" << "446.00625" << false;
        // 446.006245 is 44600624.5 in units of 10 Hz. Rounding half to even gives 44600624, just
        // short of the 6.25 kHz step at 44600625, so the 5 kHz step 446.00500 is the nearest one
        // below.
        QTest::newRow("half-even keeps a tie below the step") << 0x31 << "446.006245" << "446.00500" << "446.00500" << false;
        // The comma is dropped as a grouping sign, which makes 4460075, far above the band.
        QTest::newRow("comma as grouping under C locale") << 0x31 << "446,0075" << "489.99500" << "489.99500" << true;
        QTest::newRow("comma that cannot be read") << 0x31 << "44,x" << "400.00000" << "400.00000" << false;
        QTest::newRow("0x02 above the top") << 0x02 << "174" << "173.99750" << "145.99750" << true;
        // A value above the top is set to 173.99750 and not snapped, but the top typed exactly is
        // snapped down to 173.99500. The transmit band is narrower, so there the same text is
        // clamped to 145.99750 with a warning.
        QTest::newRow("0x02 the top itself is snapped") << 0x02 << "173.9975" << "173.99500" << "145.99750" << true;
        QTest::newRow("0x02 band bottom") << 0x02 << "136" << "136.00000" << "144.00000" << false;
    }
    void checks()
    {
        QFETCH(int, code);
        QFETCH(QString, typed);
        QFETCH(QString, rx);
        QFETCH(QString, tx);
        QFETCH(bool, warned);
        ModelCode = quint8(code);
        SetBandLimits();
        QCOMPARE(CheckRxFreq(typed), rx);
        // Starts as the opposite of the expected value, so the function has to write it in both
        // cases.
        bool above = !warned;
        QCOMPARE(CheckTxFreq(typed, &above), tx);
        QCOMPARE(above, warned);
    }

    // Holds for 0x31, whose top 489.995 lies on the 5 kHz raster. Under 0x02 the clamped 173.99750
    // would be snapped on a second pass.
    void resultsPassAgainUnchanged()
    {
        ModelCode = 0x31;
        SetBandLimits();
        for (const char *t : {"446.00625", "446.0075", "489.995", "400", "433.1234"}) {
            const QString once = CheckRxFreq(QString::fromLatin1(t));
            QCOMPARE(CheckRxFreq(once), once);
        }
    }

    void commaRuleUnderDecimalComma()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        ModelCode = 0x31;
        SetBandLimits();
        QCOMPARE(CheckRxFreq(QStringLiteral("446,0075")), QStringLiteral("446,00625"));
        QCOMPARE(CheckRxFreq(QStringLiteral("446,00625")), QStringLiteral("446,00625"));
        // A dot still works as the decimal sign here, although German uses it for grouping.
        QCOMPARE(CheckRxFreq(QStringLiteral("446.0075")), QStringLiteral("446,00625"));
        QCOMPARE(CheckRxFreq(QStringLiteral("4,4,x")), QStringLiteral("400,00000"));
    }

    void frequencyTexts()
    {
        // Values count in units of 10 Hz, so 44600625 is 446.00625 MHz. Five decimals are written
        // even when they are zeros, and empty text gives no value instead of 0.
        QCOMPARE(formatFreq(44600625), QStringLiteral("446.00625"));
        QCOMPARE(formatFreq(3650000), QStringLiteral("36.50000"));
        QCOMPARE(freqFromText(QStringLiteral("146.00625")), std::optional<Freq10>(14600625));
        QCOMPARE(freqFromText(QString()), std::optional<Freq10>());
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(formatFreq(44600625), QStringLiteral("446,00625"));
        QCOMPARE(freqFromText(QStringLiteral("446,00625")), std::optional<Freq10>(44600625));
    }
};

QTEST_GUILESS_MAIN(TestFreq)
#include "test_freq.moc"
