// The string table: completeness of both languages, the id rule and the table's escapes.
#include "core/globals.h"
#include "core/strings.h"

#include <QTest>

#include <algorithm>

using namespace zq;

// Checks the text table in English and Chinese through its three ways in. textById takes a plain
// id, with the Chinese text stored 1000 above the English one; textIn takes the language as an
// argument; LoadText follows the global Language. init resets the globals because the data-driven
// cases change Language.
class TestStrings : public QObject {
    Q_OBJECT
private slots:
    void init() { resetGlobals(); }

    void everyIdHasBothTexts()
    {
        const QList<int> ids = englishIds();
        // The established texts; texts of our own are numbered from 20001.
        QCOMPARE(std::count_if(ids.begin(), ids.end(), [](int id) { return id < 20001; }), 197);
        // Both lookups put the id into the failure message, since the loop would otherwise not
        // tell which text is empty.
        for (int id : ids) {
            QVERIFY2(!textById(id).isEmpty(), qPrintable(QString::number(id)));
            QVERIFY2(!textById(id + 1000).isEmpty(), qPrintable(QString::number(id + 1000)));
        }
    }

    void textsAsTheySound_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<text::Id>("id");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << 0 << text::None << "None";
        QTest::newRow("none, Chinese") << 1 << text::None << "无";
        // The same Chinese text as None under another id, so a text does not identify its id.
        QTest::newRow("signalling off, Chinese") << 1 << text::SignallingOff << "无";
        QTest::newRow("switch off, Chinese") << 1 << text::Off << "关";
        QTest::newRow("access key, Chinese") << 1 << text::OkAccessKey << "确定(&O)";
        QTest::newRow("trailing blank kept") << 0 << text::Reverse << "Reverse ";
        QTest::newRow("full-width plus kept") << 0 << text::TranspondBackground << "Transpond＋Backgound";
        QTest::newRow("misspelling kept") << 0 << text::IdLengthShouldBe5 << "ID Length shonld be 5";
        QTest::newRow("high id, Chinese") << 1 << text::IdLengthShouldBe5 << "ID码的长度应该是5位";
        QTest::newRow("unknown language counts as English") << 7 << text::Caution << "Caution";
        QTest::newRow("line break") << 0 << text::StopWritingQuestion
                                    << "Writing to the radio is not finished. If you stop now, the radio keeps a "
                                       "partial configuration.\nStop writing?";
        // The %1 is expected unfilled: LoadText returns the raw text, and its caller puts in the
        // value.
        QTest::newRow("line breaks, Chinese") << 1 << text::NoWakeUpWord
                                              << "未设置对讲机通信的唤醒字，因此没有向对讲机发送任何数据。\n"
                                                 "请在设置文件中添加值 \"WakeUpWord\"（对讲机的七个字符的唤醒字）：\n%1";
        // An id without an entry gives an empty text.
        QTest::newRow("absent id") << 0 << text::Id(1999) << "";
    }
    void textsAsTheySound()
    {
        QFETCH(int, language);
        QFETCH(text::Id, id);
        QFETCH(QString, text);
        // LoadText uses Language as it is at the call, so it has to be set first.
        Language = quint8(language);
        QCOMPARE(LoadText(id), text);
    }

    void chineseIsFetchedUnderIdPlus1000()
    {
        QCOMPARE(textById(text::IdLengthShouldBe5 + 1000), QString::fromUtf8("ID码的长度应该是5位"));
        QCOMPARE(textById(text::Caution + 1000), QString::fromUtf8("注意"));
        QCOMPARE(textIn(text::Caution, 1), QString::fromUtf8("注意"));
    }
};

QTEST_GUILESS_MAIN(TestStrings)
#include "test_strings.moc"
