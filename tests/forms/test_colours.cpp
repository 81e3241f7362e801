// Colours against what they are drawn on: the contrast ratio, a dark palette, and a colour made
// to read on its grounds.
#include "forms/colours.h"

#include <QPalette>
#include <QTest>

using namespace zq;

// Checks three colour functions against tables of fixed cases. Qt Test calls a test's `_data`
// partner first, then runs the test once for each row, which it fetches by column name. The tests
// keep no state between them. The contrast ratio comes first and is held to known numbers, because
// the readableOn test then uses that same function as its measure.
class TestColours : public QObject {
    Q_OBJECT
private slots:
    void contrastRatio_data()
    {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<double>("ratio");
        // The top of the scale: relative luminances 1 and 0 give (1 + 0.05) / (0 + 0.05) = 21.
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("white on black: either order") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
        QTest::newRow("one colour") << QColor(0x3D3D3D) << QColor(0x3D3D3D) << 1.0;
        // This grey and the next differ by one step and fall on either side of 4.5, so a small
        // error in the luminance shows.
        QTest::newRow("#767676 on white: just readable") << QColor(0x767676) << QColor(Qt::white) << 4.54;
        QTest::newRow("#777777 on white: just not") << QColor(0x777777) << QColor(Qt::white) << 4.48;
        // Blue counts for little in luminance: 1.05 / (0.0722 + 0.05) = 8.59. Equal weights for
        // the three channels would fail here.
        QTest::newRow("pure blue on white") << QColor(Qt::blue) << QColor(Qt::white) << 8.59;
    }
    void contrastRatio()
    {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, ratio);
        // The table has two decimals, so both sides are compared as whole hundredths: 4.54 becomes
        // 454.
        QCOMPARE(qRound(zq::contrastRatio(a, b) * 100), qRound(ratio * 100));
    }

    void isDarkPalette_data()
    {
        QTest::addColumn<QColor>("window");
        QTest::addColumn<QColor>("windowText");
        QTest::addColumn<bool>("dark");
        QTest::newRow("grey window, black text") << QColor(0xEFEFEF) << QColor(Qt::black) << false;
        QTest::newRow("dark window, white text") << QColor(0x222020) << QColor(Qt::white) << true;
        QTest::newRow("dark window, grey text") << QColor(0x202326) << QColor(0x808080) << true;
        // The window is below half brightness (0x70 of 0xFF) and still not dark, since its text is
        // darker. A fixed threshold on the window alone could get this wrong.
        QTest::newRow("mid-grey window, black text") << QColor(0x707070) << QColor(Qt::black) << false;
    }
    void isDarkPalette()
    {
        QFETCH(QColor, window);
        QFETCH(QColor, windowText);
        QFETCH(bool, dark);
        QPalette p;
        p.setColor(QPalette::Window, window);
        p.setColor(QPalette::WindowText, windowText);
        QCOMPARE(zq::isDarkPalette(p), dark);
    }

    // The colour returned reads on every ground, is the one wanted where that already reads, and
    // moves away from the grounds only about as far as it must.
    void readableOn_data()
    {
        QTest::addColumn<QColor>("wanted");
        QTest::addColumn<QColor>("ground");
        QTest::addColumn<QColor>("other");
        QTest::addColumn<bool>("kept");
        QTest::newRow("dark blue on grey: kept") << QColor(0x133A95) << QColor(0xEFEFEF) << QColor(Qt::white) << true;
        QTest::newRow("dark blue on dark grey: lighter") << QColor(0x133A95) << QColor(0x424245) << QColor(0x525256) << false;
        QTest::newRow("pure blue on near black: lighter") << QColor(Qt::blue) << QColor(0x141618) << QColor(0x292C30) << false;
        QTest::newRow("pale yellow on white: darker") << QColor(0xFFFF99) << QColor(Qt::white) << QColor(0xEFEFEF) << false;
    }
    void readableOn()
    {
        QFETCH(QColor, wanted);
        QFETCH(QColor, ground);
        QFETCH(QColor, other);
        QFETCH(bool, kept);
        const QColor got = zq::readableOn(wanted, {ground, other});
        QVERIFY2(zq::contrastRatio(got, ground) >= ReadableContrast, qPrintable(got.name()));
        QVERIFY2(zq::contrastRatio(got, other) >= ReadableContrast, qPrintable(got.name()));
        QCOMPARE(got == wanted, kept);
        // Not much further than reading takes: far from the white or black it moves towards.
        const double least = qMin(zq::contrastRatio(got, ground), zq::contrastRatio(got, other));
        // The smaller ratio is the one that limits the choice. Plain white on #525256 gives about
        // 7.8, so jumping straight to white fails here. A kept colour is exempt, as it may have
        // had far more contrast from the start.
        QVERIFY2(kept || least < 5, qPrintable(QStringLiteral("%1: %2").arg(got.name()).arg(least)));
    }
};

// Supplies main(). The .moc include after it is needed because the Q_OBJECT class is defined in a
// .cpp file.
QTEST_MAIN(TestColours)
#include "test_colours.moc"
