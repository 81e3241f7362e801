// Editing the special-call list in place: what a committed code makes of its row, the walk, the
// keys that open an editor, and the grid with its two editors and the reset question under real
// keys and mice.
#include "fivetonefixture.h"

#include "signalling/fivetone.h"
#include "signalling/specialcall.h"
#include "signalling/specialcallgrid.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>

using namespace zq;

namespace {

// Tests the rules of the special-call grid first as plain functions, then through a real window.
// The function tests cover the turning of a typed code into call type and code, the move to the
// next cell and the filtering of keys. The window tests build a Grid, show it, send keys or clicks
// and read the cells back through the GridEdit that connects the table with its line edit and
// combo box. Where the reset question is expected, its answer must be queued before the click or
// key that raises it.
const QString OwnId = QStringLiteral("12345");

// A window with the grid of 100 rows, the two editors and the own-ID box, rows empty as a new
// image shows them.
struct Grid {
    // The layout makes window the parent of the table and the own-ID box, which are then deleted
    // with it. The two callbacks hold this, so a Grid has to stay where it was built.
    Grid()
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(grid);
        layout->addWidget(ownId);
        window.resize(700, 400);
        ownId->setText(OwnId);
        // Each cell needs an item from the start, because click() looks up the item to find its
        // place on screen.
        for (int r = 1; r <= SpecialCallGridRows; ++r)
            setRow(r, SpecialCallRow{});
        // The own ID is passed as a function so that each commit reads the box anew. The second
        // callback records which standard's tone card was asked for.
        edit = makeSpecialCallGridEdit({grid, txt5Tone, cbo, [this] { return ownId->text(); },
                                        [this](int standard) { toneTables << standard; }});
    }
    // Has to succeed before any typing: keys go through the window's handle, which exists once the
    // window is shown, and reach the focus widget only in an active window.
    bool show()
    {
        window.show();
        return QTest::qWaitForWindowActive(&window);
    }
    // Rows and columns count from 1 here, and qtRow() and qtColumn() turn them into the table's
    // own indexes. The columns are call type, code, standard, tone length and name. setItem()
    // takes ownership and deletes the item it replaces.
    void setRow(int r, const SpecialCallRow &row)
    {
        const QStringList cells{row.callType, row.code, row.standard, row.toneLength, row.name};
        for (int c = 1; c <= 5; ++c)
            grid->setItem(qtRow(r), qtColumn(c), new QTableWidgetItem(cells.at(c - 1)));
    }
    SpecialCallRow row(int r) const
    {
        auto t = [this, r](int c) { return edit->cellText({r, c}); };
        return {t(1), t(2), t(3), t(4), t(5)};
    }
    void click(int r, int c, Qt::MouseButton button = Qt::LeftButton)
    {
        // With 100 rows most lie outside the visible part, and a click at such a position would
        // miss the cell.
        grid->scrollToItem(grid->item(qtRow(r), qtColumn(c)));
        QTest::mouseClick(grid->viewport(), button, {}, grid->visualItemRect(grid->item(qtRow(r), qtColumn(c))).center());
    }
    void keys(const QString &typed)
    {
        // Only Latin-1 characters can be typed this way.
        for (QChar c : typed)
            QTest::keyClick(window.windowHandle(), c.toLatin1());
    }
    void key(Qt::Key k) { QTest::keyClick(window.windowHandle(), k); }
    // Types on the grid with cell (r, c) current.
    void typeAt(int r, int c, const QString &typed)
    {
        // Keys go to the window and from there to the focus widget, so the table must have the
        // focus before the first one is sent.
        grid->setFocus();
        edit->setCurrentCell({r, c});
        keys(typed);
    }

    // Declared before edit and so destroyed after it: the widgets placed in the window still exist
    // when the GridEdit goes.
    QWidget window;
    QTableWidget *grid = new QTableWidget(SpecialCallGridRows, 5);
    QLineEdit *txt5Tone = new QLineEdit;
    QComboBox *cbo = new QComboBox;
    QLineEdit *ownId = new QLineEdit;
    std::unique_ptr<GridEdit> edit;
    QList<int> toneTables;
};

// A row with a call type and a code, the case in which the code column asks before it opens.
SpecialCallRow aniRow()
{
    return {aniCallType(), QStringLiteral("23456D"), QStringLiteral("CCIR1"), QStringLiteral("40"), QStringLiteral("Base")};
}

} // namespace

class TestSpecialCallGrid : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        test::newFiveToneImage();
    }

    void committedCode_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("callType");
        QTest::addColumn<QString>("code");
        const QString none;
        const QString ptt = pttIdCallType();
        const QString ani = aniCallType();
        const QString send = QStringLiteral("Send");
        const QString info = QStringLiteral("23456\u3000\u3000Information\uff1a");
        // E stands for the digit before it, so 11223 becomes 1E2E3. In a longer run digit and E
        // alternate: 111 gives 1E1 and 2222 gives 2E2E.
        QTest::newRow("repeats become E") << "11223" << none << none << "1E2E3";
        QTest::newRow("three and four alike") << "1112222" << none << none << "1E12E2E";
        QTest::newRow("E6 and the own ID is a PTT ID") << "E612345" << none << ptt << none;
        QTest::newRow("E6, the own ID and more is a PTT ID") << "E61234599" << none << ptt << none;
        QTest::newRow("E6 and another ID is plain") << "E612346" << none << none << "E612346";
        // Ten or eleven characters ending in the own ID leave a prefix of five or six, which makes
        // an ANI. Only the prefix goes into the code cell, with its repeats as typed. Nine or
        // twelve characters stay plain.
        QTest::newRow("prefix of five and own ID is ANI, repeats kept") << "1122312345" << none << ani << "11223";
        QTest::newRow("prefix of six and own ID is ANI") << "23456D12345" << none << ani << "23456D";
        QTest::newRow("prefix of four and own ID is plain") << "112212345" << none << none << "1E2E12345";
        QTest::newRow("twelve ending in the own ID is plain") << "23456AB12345" << none << none << "23456AB12345";
        QTest::newRow("short E1 is dropped") << "E1123" << none << none << none;
        QTest::newRow("short E1 drops a call type") << "E1123" << ptt << none << none;
        // E1 is followed by the ID 23456, and an E in eighth place marks the message. The 12 typed
        // after it is lost: the cell gets the ID and the label with no text behind them.
        QTest::newRow("E1, ID and E is a message, tail not kept") << "E123456E12" << none << send << info;
        // An eighth digit equal to the seventh counts like an E: in E1234566AB both are 6.
        QTest::newRow("E1 whose 8th repeats the 7th is a message") << "E1234566AB" << none << send << info;
        QTest::newRow("E1 whose 8th is neither stays plain") << "E123456789" << none << none << "E123456789";
        QTest::newRow("E1 of exactly eight is plain") << "E1234567" << none << none << "E1234567";
        // With PTT ID already in the row the typed text is taken as it is, whereas the same 1122
        // in a plain row would become 1E2E.
        QTest::newRow("a PTT ID row keeps its type, no repeats") << "1122" << ptt << ptt << "1122";
        QTest::newRow("empty stays empty") << "" << none << none << none;
    }
    void committedCode()
    {
        QFETCH(QString, typed);
        QFETCH(QString, before);
        QFETCH(QString, callType);
        QFETCH(QString, code);
        QCOMPARE(committedSpecialCode(typed, before, OwnId), (CallTypeAndCode{callType, code}));
    }

    void messageTextsFollowTheLanguage()
    {
        Language = 1;
        // The 41 behind the closing E is dropped here too; only the call type and the label change
        // with the language.
        QCOMPARE(committedSpecialCode(QStringLiteral("E123456E41"), QString(), OwnId),
                 (CallTypeAndCode{QStringLiteral("数传"), QStringLiteral("23456\u3000\u3000信息：")}));
    }

    void walk_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("toRow");
        QTest::addColumn<int>("toCol");
        QTest::newRow("code to standard") << 7 << 2 << 7 << 3;
        QTest::newRow("standard to tone length") << 7 << 3 << 7 << 4;
        QTest::newRow("tone length to name") << 7 << 4 << 7 << 5;
        // The walk never stops at column 1, since the call type follows from the code. From the
        // name it goes to column 2 of the next row, and from row 100 back to row 1.
        QTest::newRow("name to the next code") << 7 << 5 << 8 << 2;
        QTest::newRow("last row to the first") << 100 << 5 << 1 << 2;
    }
    void walk()
    {
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(int, toRow);
        QFETCH(int, toCol);
        QCOMPARE(specialCallWalk({row, col}), (GridCell{toRow, toCol}));
    }

    void gridKeys_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<QChar>("ch");
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("text");
        const QChar enter(KeyEnter);
        QTest::newRow("digit opens the code") << 2 << QChar(u'5') << int(GridKeyAction::OpenWith) << "5";
        // The open editor accepts a-f, but on the closed cell only a digit starts a code.
        QTest::newRow("letter on the code does nothing") << 2 << QChar(u'a') << int(GridKeyAction::Ignore) << "";
        QTest::newRow("Enter opens the code") << 2 << enter << int(GridKeyAction::Open) << "";
        QTest::newRow("printable opens the name") << 5 << QChar(u'a') << int(GridKeyAction::OpenWith) << "a";
        QTest::newRow("space opens the name") << 5 << QChar(u' ') << int(GridKeyAction::OpenWith) << " ";
        QTest::newRow("control code on the name does nothing") << 5 << QChar(u'\x01') << int(GridKeyAction::Ignore) << "";
        QTest::newRow("digit on the standard does nothing") << 3 << QChar(u'5') << int(GridKeyAction::Ignore) << "";
        QTest::newRow("Enter opens the tone length") << 4 << enter << int(GridKeyAction::Open) << "";
        QTest::newRow("cursor keys are the grid's") << 2 << QChar() << int(GridKeyAction::Pass) << "";
    }
    void gridKeys()
    {
        QFETCH(int, col);
        QFETCH(QChar, ch);
        QFETCH(int, action);
        QFETCH(QString, text);
        TypedKey key = TypedKey::character(ch);
        // An empty character stands for a key without text; Down is used, and it has to be left to
        // the table.
        if (ch.isNull())
            key.key = Qt::Key_Down;
        const GridKeyAction a = specialCallGridKey(col)(key);
        QCOMPARE(int(a.action), action);
        QCOMPARE(a.text, text);
    }

    void editorKeys_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<QChar>("ch");
        QTest::addColumn<KeyVerdict>("verdict");
        // Insert replaces the typed character with the given one, drop swallows it, and pass hands
        // the key to the editor, which Backspace needs in order to delete.
        QTest::newRow("code raises a-f") << 2 << QChar(u'a') << KeyVerdict::insert(u'A');
        QTest::newRow("code refuses g") << 2 << QChar(u'g') << KeyVerdict::drop();
        QTest::newRow("code refuses a control code") << 2 << QChar(u'\x16') << KeyVerdict::drop();
        QTest::newRow("code passes Backspace") << 2 << QChar(KeyBackspace) << KeyVerdict::pass();
        QTest::newRow("name keeps lower case") << 5 << QChar(u'a') << KeyVerdict::insert(u'a');
        QTest::newRow("name refuses a non-ASCII letter") << 5 << QChar(u'\u00e9') << KeyVerdict::drop();
    }
    void editorKeys()
    {
        QFETCH(int, col);
        QFETCH(QChar, ch);
        QFETCH(KeyVerdict, verdict);
        QCOMPARE(specialCallEditorKey(col)(TypedKey::character(ch), QString(), true), verdict);
        // The code takes 40 characters and the name seven, the same limits that storing an entry
        // applies.
        QCOMPARE(specialCallEditorLength(col), col == 2 ? 40 : 7);
    }

    // The grid under real keys and mice.

    void aDigitOpensTheCodeAndEscRestoresIt()
    {
        Grid g;
        QVERIFY(g.show());
        // A digit on the standard is ignored by the key rule. It opens the code here because
        // choosing a cell in an empty row moves to column 2 before the key arrives.
        g.typeAt(4, 3, QStringLiteral("5"));   // an empty row: the code column becomes current
        QVERIFY(g.edit->isOpen(g.txt5Tone));
        QCOMPARE(g.edit->openCell(), (GridCell{4, 2}));
        QCOMPARE(g.txt5Tone->text(), QStringLiteral("5"));
        QCOMPARE(g.txt5Tone->cursorPosition(), 1);
        g.key(Qt::Key_Escape);
        QVERIFY(!g.edit->isOpen());
        QCOMPARE(g.row(4), SpecialCallRow{});
    }

    void enterCommitsTheCodeAndMovesToTheStandard()
    {
        Grid g;
        QVERIFY(g.show());
        // The g is dropped and the a raised, leaving 112A3. Two Backspaces and 23 then make 11223,
        // which is committed as 1E2E3.
        g.typeAt(4, 2, QStringLiteral("11g2a3"));
        QCOMPARE(g.txt5Tone->text(), QStringLiteral("112A3"));
        g.key(Qt::Key_Backspace);
        g.key(Qt::Key_Backspace);
        g.keys(QStringLiteral("23"));
        g.key(Qt::Key_Return);
        QVERIFY(!g.edit->isOpen());
        QCOMPARE(g.row(4).code, QStringLiteral("1E2E3"));
        QCOMPARE(g.row(4).callType, QString());
        QCOMPARE(g.edit->currentCell(), (GridCell{4, 3}));
    }

    void aCommittedCodeTakesItsCallType()
    {
        Grid g;
        QVERIFY(g.show());
        g.typeAt(9, 2, QStringLiteral("1122312345"));
        g.key(Qt::Key_Return);
        QCOMPARE(g.row(9).callType, aniCallType());
        QCOMPARE(g.row(9).code, QStringLiteral("11223"));

        // The own ID as its box holds it now, not as it was when the grid opened.
        g.ownId->setText(QStringLiteral("54321"));
        // The prefix 11223 is followed by the new ID 54321. Checked against the old 12345 this
        // would be a plain code.
        g.typeAt(10, 2, QStringLiteral("1122354321"));
        g.key(Qt::Key_Return);
        QCOMPARE(g.row(10).callType, aniCallType());
    }

    void theNameWalksToTheNextRowAndWraps()
    {
        Grid g;
        QVERIFY(g.show());
        // The row needs a code, or choosing its name would lead to the code column as in an empty
        // row.
        g.setRow(100, {QString(), QStringLiteral("123"), QStringLiteral("ZVEI1"), QStringLiteral("70"), QString()});
        g.typeAt(100, 5, QStringLiteral("aabb"));
        QVERIFY(g.edit->isOpen(g.txt5Tone));
        g.keys(QStringLiteral("ccddeeff"));   // seven characters at most
        g.key(Qt::Key_Return);
        QCOMPARE(g.row(100).name, QStringLiteral("aabbccd"));
        QCOMPARE(g.edit->currentCell(), (GridCell{1, 2}));
        QVERIFY(!g.edit->isOpen());
    }

    void theResetQuestion_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::addColumn<bool>("ok");
        QTest::newRow("click, OK") << false << true;
        QTest::newRow("click, Cancel") << false << false;
        QTest::newRow("key, OK") << true << true;
        QTest::newRow("key, Cancel") << true << false;
    }
    void theResetQuestion()
    {
        QFETCH(bool, byKey);
        QFETCH(bool, ok);
        Grid g;
        QVERIFY(g.show());
        test::ScriptedMessageBoxes boxes;
        // The answer is queued first because the box is raised inside the click or key call below.
        boxes.answer(ok ? MsgAnswer::Ok : MsgAnswer::Cancel);
        g.setRow(12, aniRow());
        if (byKey)
            g.typeAt(12, 2, QStringLiteral("7"));
        else
            g.click(12, 2);
        // Exactly one box: moving to the cell and typing in it must not both ask.
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(boxes.shown[0].text, QStringLiteral("Reset Special Call of this channel,OK or Not"));
        QCOMPARE(boxes.shown[0].title, QStringLiteral("ZQ-731"));
        QCOMPARE(boxes.shown[0].icon, MsgIcon::Critical);
        QCOMPARE(boxes.shown[0].buttons, MsgButtons::OkCancel);
        SpecialCallRow expected = aniRow();
        if (ok) {
            // OK empties just the call type and the code; standard, tone length and name stay.
            expected.callType.clear();
            expected.code.clear();
        }
        QCOMPARE(g.edit->isOpen(g.txt5Tone), ok);
        // The key that raised the question isn't lost: after OK the editor opens with the 7 in it.
        // After a click it opens empty.
        if (ok)
            QCOMPARE(g.txt5Tone->text(), byKey ? QStringLiteral("7") : QString());
        // Cancelling closes the editor but doesn't undo the reset, so after OK the old code 23456D
        // stays gone.
        g.edit->cancel();
        QCOMPARE(g.row(12), expected);
    }

    void aRightClickAsksButOpensNothing()
    {
        Grid g;
        QVERIFY(g.show());
        test::ScriptedMessageBoxes boxes;
        boxes.answer(MsgAnswer::Ok);
        g.setRow(12, aniRow());
        g.click(12, 2);   // asked and reset, then the editor opens
        g.edit->cancel();
        g.setRow(12, aniRow());
        boxes.answer(MsgAnswer::Ok);
        g.click(12, 2, Qt::RightButton);
        // The ANI row was put back after the first reset, so the right click has to ask a second
        // time. It clears the call type like a left click.
        QCOMPARE(boxes.shown.size(), 2);
        QVERIFY(!g.edit->isOpen());
        QCOMPARE(g.row(12).callType, QString());
    }

    void aPttIdRowOpensItsCodeWithoutTheQuestion()
    {
        Grid g;
        QVERIFY(g.show());
        test::ScriptedMessageBoxes boxes;
        SpecialCallRow ptt = aniRow();
        ptt.callType = pttIdCallType();
        ptt.code.clear();
        g.setRow(3, ptt);
        // The click is on the standard, but a PTT ID row has an empty code, so the code column
        // opens instead. No answer is queued, because no box may appear.
        g.click(3, 3);
        QVERIFY(boxes.shown.isEmpty());
        QVERIFY(g.edit->isOpen(g.txt5Tone));
        QCOMPARE(g.edit->openCell(), (GridCell{3, 2}));
        g.keys(QStringLiteral("1122"));
        g.key(Qt::Key_Return);
        // The row is still a PTT ID after the commit, and therefore 1122 is kept without E for its
        // repeats.
        QCOMPARE(g.row(3).callType, pttIdCallType());
        QCOMPARE(g.row(3).code, QStringLiteral("1122"));
    }

    void theStandardListShowsItsToneCard()
    {
        Grid g;
        QVERIFY(g.show());
        g.setRow(5, aniRow());   // CCIR1, the seventh standard
        g.click(5, 3);
        QVERIFY(g.edit->isOpen(g.cbo));
        QCOMPARE(g.cbo->count(), 14);
        QCOMPARE(g.cbo->currentText(), QStringLiteral("CCIR1"));
        // Standards are reported counting from 0, so the seventh is 6. value() with -1 makes the
        // check fail cleanly if no card was asked for at all.
        QCOMPARE(g.toneTables.value(g.toneTables.size() - 1, -1), 6);
        // Moving through the open list asks for the next card at once, before anything is
        // committed.
        g.key(Qt::Key_Down);
        QCOMPARE(g.toneTables.last(), 7);
        g.key(Qt::Key_Escape);   // no meaning of its own in the list
        QVERIFY(g.edit->isOpen(g.cbo));
        g.key(Qt::Key_Return);
        QCOMPARE(g.row(5).standard, QStringLiteral("CCIR2"));
        QCOMPARE(g.edit->currentCell(), (GridCell{5, 4}));

        // The tone-length list shows no card.
        const qsizetype cards = g.toneTables.size();
        g.typeAt(5, 4, QString(QChar(KeyEnter)));
        QVERIFY(g.edit->isOpen(g.cbo));
        QCOMPARE(g.cbo->count(), 8);
        QCOMPARE(g.cbo->currentText(), QStringLiteral("40"));
        g.key(Qt::Key_Down);
        // Commit is called directly here and has to write the chosen text just as Return does.
        g.edit->commit();
        QCOMPARE(g.row(5).toneLength, QStringLiteral("50"));
        QCOMPARE(g.toneTables.size(), cards);
    }

    void aListOpensOnItsDefaultForAnUnknownText_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("shown");
        QTest::newRow("standard") << 3 << "ZVEI1";
        QTest::newRow("tone length") << 4 << "70";
    }
    void aListOpensOnItsDefaultForAnUnknownText()
    {
        QFETCH(int, col);
        QFETCH(QString, shown);
        Grid g;
        QVERIFY(g.show());
        // Neither XYZ nor 75 is in its list. The code 123 keeps the click in the chosen column,
        // and the empty call type means no question is asked.
        g.setRow(8, {QString(), QStringLiteral("123"), QStringLiteral("XYZ"), QStringLiteral("75"), QString()});
        g.click(8, col);
        QVERIFY(g.edit->isOpen(g.cbo));
        QCOMPARE(g.cbo->currentText(), shown);
        // Return without a choice still writes the default, so the unknown text is replaced in the
        // cell.
        g.key(Qt::Key_Return);
        QCOMPARE(g.edit->cellText({8, col}), shown);
    }

    void aPasteIntoTheCodeKeepsOnlyItsDigits()
    {
        Grid g;
        QVERIFY(g.show());
        g.typeAt(6, 2, QString(QChar(KeyEnter)));
        QVERIFY(g.edit->isOpen(g.txt5Tone));
        // Inserted text doesn't pass through the key filter, so the editor has to clean its
        // content as well: the blank, zz and the hyphen go, and ab becomes AB.
        g.txt5Tone->insert(QStringLiteral("12 zz-ab"));   // as a paste from the context menu inserts
        QCOMPARE(g.txt5Tone->text(), QStringLiteral("12AB"));
    }
};

// The grid and its editors are widgets, so these tests need a full QApplication, unlike the two
// tests above that run without a GUI.
QTEST_MAIN(TestSpecialCallGrid)
#include "test_specialcallgrid.moc"
