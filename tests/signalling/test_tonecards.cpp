// The tone card of every five-tone standard in both languages.
#include "signalling/tonecards.h"

#include <QTest>

using namespace zq;

class TestToneCards : public QObject {
    Q_OBJECT

private slots:
    // Each standard has one row, in one of the two languages, seven in each; together the rows
    // cover both languages and the 14 tone tables.
    void card_data()
    {
        QTest::addColumn<int>("standard");
        QTest::addColumn<int>("language");
        // A letter standing alone, such as B on the ZVEI3 card, is a digit with no tone. The
        // padding in front of shorter frequencies is part of the comparison.
        QTest::addColumn<QString>("digits");   // the sixteen digit lines joined by "|"
        QTest::addColumn<QString>("length");

        // The texts are read as UTF-8 because the Chinese length captions do not fit Latin-1.
        const auto row = [](const char *name, int standard, int language, const char *digits, const char *length) {
            QTest::newRow(name) << standard << language << QString::fromUtf8(digits) << QString::fromUtf8(length);
        };
        row("ZVEI1 English", 0, 0,
            "0 2400|1 1060|2 1160|3 1270|4 1400|5 1530|6 1670|7 1830|8 2000|9 2200|A 2800|B  810|C  970|D  885|E 2600|F  680",
            "LENGTH(ms) 70");
        row("ZVEI2 Chinese", 1, 1,
            "0 2400|1 1060|2 1160|3 1270|4 1400|5 1530|6 1670|7 1830|8 2000|9 2200|A  885|B  810|C  740|D  680|E  970|F  260",
            "音长(ms) 70");
        row("ZVEI3 English", 2, 0,
            "0 2200|1  970|2 1060|3 1160|4 1270|5 1400|6 1530|7 1670|8 1830|9 2000|A  885|B|C|D|E 2400|F", "LENGTH(ms) 70");
        row("PZVEI Chinese", 3, 1,
            "0 2400|1 1060|2 1160|3 1270|4 1400|5 1530|6 1670|7 1830|8 2000|9 2200|A  970|B  810|C 2800|D  885|E 2600|F  680",
            "音长(ms) 70");
        row("DVEI1 English", 4, 0,
            "0 2200|1  970|2 1060|3 1160|4 1270|5 1400|6 1530|7 1670|8 1830|9 2000|A 825/885|B  740|C 2600|D  885|E 2400|F  680",
            "LENGTH(ms) 70");
        row("PDVEI1 Chinese", 5, 1,
            "0 2200|1  970|2 1060|3 1160|4 1270|5 1400|6 1530|7 1670|8 1830|9 2000|A 825|B  886|C 2600|D  856|E 2400|F",
            "音长(ms) 70");
        row("CCIR1 English", 6, 0,
            "0 1981|1 1124|2 1197|3 1275|4 1358|5 1446|6 1540|7 1640|8 1747|9 1860|A 2400|B  930|C 2247|D  991|E 2110|F 1055",
            "LENGTH(ms) 100");
        row("CCIR2 Chinese", 7, 1,
            "0 1981|1 1124|2 1197|3 1275|4 1358|5 1446|6 1540|7 1640|8 1747|9 1860|A 2400|B  930|C 2247|D  991|E 2110|F 1055",
            "音长(ms) 70");
        row("PCCIR English", 8, 0,
            "0 1981|1 1124|2 1197|3 1275|4 1358|5 1446|6 1540|7 1640|8 1747|9 1860|A 1050|B  930|C 2400|D  991|E 2110|F",
            "LENGTH(ms) 100");
        row("EEA Chinese", 9, 1,
            "0 1981|1 1124|2 1197|3 1275|4 1358|5 1446|6 1540|7 1640|8 1747|9 1860|A 1055|B  930|C 2400|D  991|E 2110|F 2247",
            "音长(ms) 40");
        row("EURO SIGNAL English", 10, 0,
            "0 979.8|1 903.1|2 832.5|3 767.4|4 707.4|5 652.0|6 601.0|7 554.0|8 510.7|9 470.8|A|B|C|D|E 1062.9|F",
            "LENGTH(ms) 100");
        row("NATEL Chinese", 11, 1,
            "0 1633|1  631|2  697|3  770|4  852|5  941|6 1040|7 1209|8 1336|9 1477|A 1995|B  571|C 2205|D 2437|E 1805|F 2694",
            "音长(ms) 70");
        row("MODAL Chinese", 12, 1,
            "0 637.5|1 787.5|2 937.5|3 1087.5|4 1237.5|5 1387.5|6 1537.5|7 1687.5|8 1837.5|9 1987.5|A|B|C|D|E 487.5|F",
            "音长(ms) 40");
        row("CCITT English", 13, 0,
            "0 400.0|1 697.0|2 770.0|3 852.0|4 941.0|5 1209.0|6 1335.0|7 1477.0|8 1663.0|9 1800.0|A 1900.0|B 2000.0|C 2100.0|D 2200.0|E 2300.0|F 0.0",
            "LENGTH(ms) 70");
    }
    void card()
    {
        QFETCH(int, standard);
        QFETCH(int, language);
        QFETCH(QString, digits);
        QFETCH(QString, length);

        // Indexed by the standard's number, so the order must be the one toneCard uses, from 0 for
        // ZVEI1 to 13 for CCITT.
        static const char *const names[] = {"ZVEI1", "ZVEI2", "ZVEI3", "PZVEI", "DVEI1", "PDVEI1", "CCIR1",
                                            "CCIR2", "PCCIR", "EEA",   "EURO SIGNAL", "NATEL", "MODAL", "CCITT"};
        const bool chinese = language == 1;
        // A card is 23 lines: an empty one, the name, another empty one, the heading, the 16
        // digits, the length and two closing lines. The empty first item means that the text opens
        // with a line break.
        const QStringList expected = QStringList{"", names[standard], "", chinese ? "音频(Hz)" : "TONE FREQ(Hz)"}
                                   + digits.split(QLatin1Char('|'))
                                   + QStringList{length, chinese ? "组音A" : "GROUP TONE A", chinese ? "重复音E" : "REPEAT TONE E"};
        const auto card = toneCard(standard, language);
        // Ends the test when there is no card, before card is dereferenced below.
        QVERIFY(card);
        // Splitting at the CR LF pair also catches a bare LF, which would leave two lines joined,
        // and a break after the last line, which would add an empty item.
        QCOMPARE(card->text.split(QStringLiteral("\r\n")), expected);
        QCOMPARE(card->fontFamily, QStringLiteral("宋体"));
        QCOMPARE(card->pointSize, 10.5);
    }

    void languageOtherThanChineseIsEnglish()
    {
        // 7 is neither of the two language numbers, and the card must equal the one for 0.
        QCOMPARE(toneCard(6, 7)->text, toneCard(6, 0)->text);
    }

    void standardOutsideTheTableHasNoCard()
    {
        // The standards run from 0 to 13, so 14 is the first number past the end and -1 the
        // nearest below the start.
        QVERIFY(!toneCard(14, 0));
        QVERIFY(!toneCard(-1, 0));
    }
};

// No font or window is made here: the card carries its font as a family name and a size, so a
// QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestToneCards)
#include "test_tonecards.moc"
