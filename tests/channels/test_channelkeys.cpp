// The tone rule that the channel list's tone editor and the channel edit dialog's tone boxes type
// by, key by key; both forms' own Enter and Esc are tested with them.
#include "channels/channelkeys.h"

#include <QTest>

using namespace zq;

// Registers KeyVerdict with Qt's meta-type system so that it can be a column of the test table;
// the macro has to stand at global scope, outside the namespace.
Q_DECLARE_METATYPE(zq::KeyVerdict)

namespace zq {
// QCOMPARE finds this overload by argument-dependent lookup, so it has to live in KeyVerdict's own
// namespace; elsewhere a failing row would print no values. The string is allocated by
// QTest::toString and freed by QCOMPARE.
char *toString(const KeyVerdict &v)
{
    return QTest::toString(QStringLiteral("action %1 ch '%2' dropDown %3").arg(int(v.action)).arg(v.ch).arg(v.dropDown));
}
} // namespace zq

namespace {

KeyVerdict pass() { return KeyVerdict::pass(); }
KeyVerdict drop(bool dropDown = false) { return dropDown ? KeyVerdict::drop().droppingDown() : KeyVerdict::drop(); }
// The default is the opposite of drop()'s: an accepted digit or letter also drops the list down,
// while an accepted point does not and passes false.
KeyVerdict insert(char c, bool dropDown = true)
{
    const KeyVerdict v = KeyVerdict::insert(QLatin1Char(c));
    return dropDown ? v.droppingDown() : v;
}

} // namespace

class TestChannelKeys : public QObject {
    Q_OBJECT
private slots:
    void toneKeys_data()
    {
        QTest::addColumn<QChar>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<KeyVerdict>("verdict");
        QTest::newRow("digit into an empty box") << QChar('1') << "" << false << insert('1');
        QTest::newRow("fifth character of a CTCSS tone") << QChar('1') << "254." << false << insert('1');
        // "254.1" already has five characters, the most a CTCSS text may hold, so the digit is
        // refused, yet the list still drops down.
        QTest::newRow("sixth character") << QChar('1') << "254.1" << false << drop(true);
        // With the whole text selected the key replaces it, so the length that refuses the digit
        // in the row above does not count.
        QTest::newRow("digit replaces the whole text") << QChar('1') << "254.1" << true << insert('1');
        QTest::newRow("fourth character of a DCS code") << QChar('3') << "D02" << false << insert('3');
        // A text that starts with D is full for digits at four characters, one sooner than a CTCSS
        // text; the fifth place is left for N or I.
        QTest::newRow("digit after D and three digits") << QChar('3') << "D023" << false << drop(true);
        QTest::newRow("d upper-cased into an empty box") << QChar('d') << "" << false << insert('D');
        QTest::newRow("D after a tone at the caret") << QChar('d') << "67.0" << false << drop(true);
        QTest::newRow("D over the whole text") << QChar('D') << "67.0" << true << insert('D');
        QTest::newRow("n after D and three digits") << QChar('n') << "D123" << false << insert('N');
        QTest::newRow("I after D and three digits") << QChar('I') << "D123" << false << insert('I');
        QTest::newRow("N after D and two digits") << QChar('N') << "D12" << false << drop(true);
        QTest::newRow("N after a CTCSS text") << QChar('N') << "1234" << false << drop(true);
        QTest::newRow("point after one digit") << QChar('.') << "6" << false << insert('.', false);
        QTest::newRow("point after three digits") << QChar('.') << "254" << false << insert('.', false);
        QTest::newRow("point in an empty box") << QChar('.') << "" << false << drop();
        QTest::newRow("point after four characters") << QChar('.') << "2541" << false << drop();
        QTest::newRow("second point") << QChar('.') << "25.4" << false << drop();
        QTest::newRow("letter") << QChar('x') << "" << false << drop();
        // What Enter and Esc do is the form's: the list commits or restores its editor, the dialog
        // moves on or restores its box.
        QTest::newRow("Enter") << QChar(KeyEnter) << "67.0" << false << drop();
        QTest::newRow("Esc") << QChar(KeyEsc) << "67" << false << drop();
        QTest::newRow("Backspace") << QChar(KeyBackspace) << "67" << false << pass();
        // A null QChar has no character to judge, so the key goes on to the box like Backspace.
        QTest::newRow("a key that types nothing") << QChar() << "67" << false << pass();
    }
    void toneKeys()
    {
        QFETCH(QChar, key);
        QFETCH(QString, text);
        QFETCH(bool, selected);
        QFETCH(KeyVerdict, verdict);
        QCOMPARE(toneBoxKey(TypedKey::character(key), text, selected), verdict);
    }
};

QTEST_MAIN(TestChannelKeys)
#include "test_channelkeys.moc"
