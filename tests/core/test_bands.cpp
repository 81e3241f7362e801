// Band limits, the model-code mirror and the caption.
#include "core/bands.h"
#include "core/globals.h"
#include "core/regions.h"

#include <QLocale>
#include <QTest>

using namespace zq;

class TestBands : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        resetGlobals();
        QLocale::setDefault(QLocale::c());
    }
    void cleanup() { QLocale::setDefault(QLocale::c()); }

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
        QCOMPARE(RadioData.at(addr::ModelMirror), quint8(code));
        QCOMPARE(GetCaption(), caption);
    }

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
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        ModelCode = 0x02;
        SetBandLimits();
        QCOMPARE(GetCaption(), QStringLiteral("ZQ-731  [ZQ-731: RX(136-173,9975MHz) TX(144-145,9975MHz)]"));
    }

    void modelFromDataKeepsAnyByte()
    {
        RadioData.at(addr::ModelMirror) = 0x3A;
        GetModelFromData();
        SetBandLimits();
        QCOMPARE(ModelCode, quint8(0x3A));
        QCOMPARE(RadioData.at(addr::ModelMirror), quint8(0x3A));
        QCOMPARE(Band.rxMax, Freq10(46999500));
    }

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
        FileName.clear();
        GetCaption();
        QCOMPARE(FileName, QString());
    }

    void knownCodes()
    {
        int known = 0;
        for (int c = 0; c < 256; ++c)
            known += isKnownModelCode(c);
        QCOMPARE(known, 8 + 8 + 8 + 10);
        QVERIFY(isKnownModelCode(0x39));
        QVERIFY(!isKnownModelCode(0x3A));
        QVERIFY(!isKnownModelCode(0x1F));
    }
};

QTEST_GUILESS_MAIN(TestBands)
#include "test_bands.moc"
