// The tone list: its entries, the language of entry 0, the decimal separator and the lookup.
#include "core/globals.h"
#include "core/tones.h"
#include "support/tonelist.h"

#include <QLocale>
#include <QTest>

using namespace zq;

// Tests the tone list and the search in it. GetToneList builds the texts from the language and the
// default locale in force at the call, so a case that changes either must assign ToneList again
// before it looks anything up. init gives every case an English list with decimal points.
class TestTones : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        resetGlobals();
        QLocale::setDefault(QLocale::c());
        ToneList = GetToneList();
    }
    // Runs after a failed case too, so the German locale does not leak into later ones.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void entries_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << 0 << "None";
        QTest::newRow("first CTCSS") << 1 << "62.5";
        QTest::newRow("67.0") << 2 << "67.0";
        QTest::newRow("100.0") << 14 << "100.0";
        QTest::newRow("last CTCSS") << 51 << "254.1";
        QTest::newRow("first DCS") << 52 << "D000N";
        QTest::newRow("D007N") << 59 << "D007N";
        // A normal code sits at 52 plus its octal value: 010 is 8, giving 60. Inverted codes start
        // at 564: 754 is 492, giving 1056.
        QTest::newRow("octal carry") << 60 << "D010N";
        QTest::newRow("D023N") << 71 << "D023N";
        QTest::newRow("D377N") << 307 << "D377N";
        QTest::newRow("last normal") << 563 << "D777N";
        QTest::newRow("first inverted") << 564 << "D000I";
        QTest::newRow("D754I") << 1056 << "D754I";
        QTest::newRow("last") << 1075 << "D777I";
    }
    void entries()
    {
        QFETCH(int, index);
        QFETCH(QString, text);
        // 1 + 51 + 512 + 512 = 1076 entries, so the last index is 1075.
        QCOMPARE(ToneList.size(), ToneCount);
        QCOMPARE(ToneList[index], text);
        QCOMPARE(toneIndex(text), index);
    }

    // The whole list, entry by entry: the 51 CTCSS tones as the radio's tone set names them, then
    // every three-digit octal DCS code, normal and inverted.
    void wholeList()
    {
        QCOMPARE(ToneList, test::designedToneList(QStringLiteral("None")));
    }

    void lookupRefusesWhatTheListLacks()
    {
        // The match is exact: no missing or extra digits, no lower-case letter, no digit 8.
        for (const char *t : {"", "67", "67.00", "D800N", "D023X", "d023N", "D0231", "255.0"})
            QCOMPARE(toneIndex(QString::fromLatin1(t)), -1);
        QCOMPARE(toneIndex(QStringLiteral("D023I")), 583);
    }

    void everyEntryIsFoundAtItsOwnPosition()
    {
        // Also proves the texts unique, as a repeated one could not return both positions.
        for (int i = 0; i < ToneCount; ++i)
            QCOMPARE(toneIndex(ToneList[i]), i);
    }

    void entryZeroFollowsTheLanguage()
    {
        Language = 1;
        ToneList = GetToneList();
        QCOMPARE(ToneList[0], QString::fromUtf8("无"));
        QCOMPARE(toneIndex(QString::fromUtf8("无")), 0);
        QCOMPARE(toneIndex(QStringLiteral("None")), -1);
    }

    void decimalCommaReformatsOnlyCtcss()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        ToneList = GetToneList();
        QCOMPARE(ToneList[2], QStringLiteral("67,0"));
        QCOMPARE(ToneList[51], QStringLiteral("254,1"));
        QCOMPARE(ToneList[71], QStringLiteral("D023N"));
        // The lookup expects the separator the list was built with.
        QCOMPARE(toneIndex(QStringLiteral("67,0")), 2);
    }
};

QTEST_GUILESS_MAIN(TestTones)
#include "test_tones.moc"
