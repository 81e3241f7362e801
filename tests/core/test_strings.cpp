// The string table: completeness of both languages and the id rule.
#include "core/globals.h"
#include "core/strings.h"

#include <QTest>

using namespace zq;

class TestStrings : public QObject {
    Q_OBJECT
private slots:
    void init() { resetGlobals(); }

    void everyIdHasBothTexts()
    {
        const QList<int> ids = englishIds();
        QCOMPARE(ids.size(), 203);
        for (int id : ids) {
            QVERIFY2(!textById(id).isEmpty(), qPrintable(QString::number(id)));
            QVERIFY2(!textById(id + 1000).isEmpty(), qPrintable(QString::number(id + 1000)));
        }
    }

    void textsAsTheySound_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << 0 << 1137 << "None";
        QTest::newRow("none, Chinese") << 1 << 1137 << "无";
        QTest::newRow("signalling off, Chinese") << 1 << 1877 << "无";
        QTest::newRow("switch off, Chinese") << 1 << 1150 << "关";
        QTest::newRow("access key, Chinese") << 1 << 1156 << "确定(&O)";
        QTest::newRow("trailing blank kept") << 0 << 1538 << "Reverse ";
        QTest::newRow("full-width plus kept") << 0 << 1576 << "Transpond＋Backgound";
        QTest::newRow("misspelling kept") << 0 << 12006 << "ID Length shonld be 5";
        QTest::newRow("high id, Chinese") << 1 << 12006 << "ID码的长度应该是5位";
        QTest::newRow("unknown language counts as English") << 7 << 1655 << "Caution";
        QTest::newRow("absent id") << 0 << 1999 << "";
    }
    void textsAsTheySound()
    {
        QFETCH(int, language);
        QFETCH(int, id);
        QFETCH(QString, text);
        Language = quint8(language);
        QCOMPARE(LoadText(id), text);
    }

    void chineseIsFetchedUnderIdPlus1000()
    {
        QCOMPARE(textById(13006), QString::fromUtf8("ID码的长度应该是5位"));
        QCOMPARE(textById(2655), QString::fromUtf8("注意"));
    }
};

QTEST_GUILESS_MAIN(TestStrings)
#include "test_strings.moc"
