// The shared in-place cell editing on a small plain grid: how an editor opens, what its keys do,
// Enter, Esc and Tab, every way an open edit is committed or dropped, and the wrapping header row.
#include "forms/gridedit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>

using namespace zq;

namespace {

// A 40 x 4 grid whose cells read "r,c". Column 1: a text editor for digits; column 2: the same
// editor, taking letters as upper case, Esc restoring the cell; column 3: an editable combo box
// whose digits drop its list down, Esc restoring the editor; column 4: a list. Enter walks one
// column right, from the last column to the next row.
struct Fixture {
    explicit Fixture(GridEdit::OnScroll onScroll = GridEdit::OnScroll::Commit)
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(grid);
        layout->addWidget(outside);
        window.resize(500, 300);
        for (int r = 0; r < grid->rowCount(); ++r)
            for (int c = 0; c < grid->columnCount(); ++c)
                grid->setItem(r, c, new QTableWidgetItem(QStringLiteral("%1,%2").arg(listRow(r)).arg(listColumn(c))));
        combo->setEditable(true);
        combo->addItems({QStringLiteral("None"), QStringLiteral("100.0"), QStringLiteral("123.0"), QStringLiteral("D023N")});
        list->addItems({QStringLiteral("Off"), QStringLiteral("On")});

        GridEdit::Rules rules;
        rules.veto = [this] {   // a question that guards nothing: it only counts
            ++questions;
            return false;
        };
        rules.walk = [this](GridCell from) {
            return from.col < grid->columnCount() ? GridCell{from.row, from.col + 1} : GridCell{from.row + 1, 1};
        };
        rules.scroll = onScroll;
        edit = new GridEdit(grid, rules);

        auto record = [this](int row, int col, const QString &text) {
            commits.append(QStringLiteral("%1,%2=%3").arg(row).arg(col).arg(text));
            edit->setCellText({row, col}, text);
        };
        GridEdit::Column digits;
        digits.editor = text;
        digits.gridKey = GridEdit::typing([](QChar c) { return c.isDigit() ? c : QChar(); });
        digits.editorKey = GridEdit::accepting([](QChar c) { return c.isDigit() ? c : QChar(); });
        digits.commit = record;
        edit->setColumn(1, digits);

        GridEdit::Column letters = digits;
        letters.gridKey = GridEdit::typing([](QChar c) { return c.isLetter() ? c.toUpper() : QChar(); });
        letters.editorKey = GridEdit::accepting([](QChar c) { return c.isLetter() ? c.toUpper() : QChar(); });
        edit->setColumn(2, letters);

        GridEdit::Column typed;
        typed.editor = combo;
        typed.editorKey = [](const TypedKey &key, const QString &, bool) {
            if (key.ch.isNull() || key.isBackspace())
                return KeyVerdict::pass();
            return key.isDigit() || key.ch == QLatin1Char('.') ? KeyVerdict::insert(key.ch).droppingDown() : KeyVerdict::drop();
        };
        typed.esc = GridEdit::Esc::RestoreEditor;
        typed.commit = record;
        edit->setColumn(3, typed);

        GridEdit::Column choice;
        choice.editor = list;
        choice.esc = GridEdit::Esc::None;
        choice.commit = record;
        edit->setColumn(4, choice);
    }

    bool show()
    {
        window.show();
        return QTest::qWaitForWindowActive(&window);
    }
    QPoint centre(int row, int col) const
    {
        return grid->visualRect(grid->model()->index(qtRow(row), qtColumn(col))).center();
    }
    void click(int row, int col, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(grid->viewport(), button, {}, centre(row, col));
    }
    // Keys as the window system delivers them: to the focus widget, or to a shown list.
    void keys(const QString &typed)
    {
        for (QChar c : typed)
            QTest::keyClick(window.windowHandle(), c.toLatin1());
    }
    void key(Qt::Key k) { QTest::keyClick(window.windowHandle(), k); }
    QString cell(int row, int col) const { return edit->cellText({row, col}); }

    QWidget window;
    QTableWidget *grid = new QTableWidget(40, 4);
    QLineEdit *outside = new QLineEdit;
    QLineEdit *text = new QLineEdit;
    QComboBox *combo = new QComboBox;
    QComboBox *list = new QComboBox;
    GridEdit *edit = nullptr;
    QStringList commits;
    int questions = 0;
};

// Counts the Esc key presses that reach `form`, that is those its controls left unused.
class EscCount : public QObject {
public:
    explicit EscCount(QWidget *form) { form->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape)
            ++count;
        return false;
    }
};

} // namespace

class TestGridEdit : public QObject {
    Q_OBJECT
private slots:
    void aReleaseOpensTheEditorOverTheCell()
    {
        Fixture f;
        QVERIFY(f.show());
        QCOMPARE(f.grid->editTriggers(), QAbstractItemView::NoEditTriggers);
        f.click(3, 2, Qt::RightButton);
        QVERIFY(!f.edit->isOpen());

        f.click(3, 1);
        QCOMPARE(f.edit->openEditor(), f.text);
        QCOMPARE(f.edit->openCell(), (GridCell{3, 1}));
        QCOMPARE(f.text->parentWidget(), f.grid->viewport());
        QCOMPARE(f.text->geometry(), f.grid->visualRect(f.grid->model()->index(2, 0)));
        QCOMPARE(f.text->text(), QStringLiteral("3,1"));
        QCOMPARE(f.text->selectedText(), QStringLiteral("3,1"));
        QVERIFY(f.text->hasFocus());

        // The list editor chooses the cell's entry, or none when its list lacks it.
        f.edit->setCellText({5, 4}, QStringLiteral("On"));
        f.click(5, 4);   // the open editor is committed first
        QCOMPARE(f.commits, QStringList{QStringLiteral("3,1=3,1")});
        QCOMPARE(f.edit->openEditor(), f.list);
        QCOMPARE(f.list->currentText(), QStringLiteral("On"));
        f.edit->cancel();
        f.click(6, 4);
        QCOMPARE(f.list->currentIndex(), -1);
    }

    void keysOnTheGrid_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QString>("editorText");
        QTest::addColumn<int>("currentRow");   // after the key
        QTest::newRow("Enter opens with the cell's text") << 1 << int(Qt::Key_Return) << true << "2,1" << 2;
        QTest::newRow("an accepted digit replaces it") << 1 << int(Qt::Key_7) << true << "7" << 2;
        QTest::newRow("a refused letter does nothing, no search") << 1 << int(Qt::Key_A) << false << "" << 2;
        QTest::newRow("the rule may change the character") << 2 << int(Qt::Key_Q) << true << "Q" << 2;
        QTest::newRow("a cursor key is the grid's") << 2 << int(Qt::Key_Down) << false << "" << 3;
        QTest::newRow("a list opens by Enter only") << 4 << int(Qt::Key_O) << false << "" << 2;
    }
    void keysOnTheGrid()
    {
        QFETCH(int, column);
        QFETCH(int, key);
        QFETCH(bool, opens);
        QFETCH(QString, editorText);
        QFETCH(int, currentRow);
        Fixture f;
        QVERIFY(f.show());
        f.edit->setCellText({33, 1}, QStringLiteral("a"));   // what the view's own search would find
        f.edit->setCurrentCell({2, column});
        f.grid->setFocus();
        QTest::keyClick(f.grid, Qt::Key(key));
        QCOMPARE(f.edit->isOpen(), opens);
        if (opens)
            QCOMPARE(f.text->text(), editorText);
        QCOMPARE(f.edit->currentCell(), (GridCell{currentRow, column}));
    }

    void enterCommitsAndWalksWithoutOpeningTheNextEditor()
    {
        Fixture f;
        QVERIFY(f.show());
        f.edit->setCurrentCell({2, 1});
        f.grid->setFocus();
        f.keys(QStringLiteral("4x2"));
        QCOMPARE(f.text->text(), QStringLiteral("42"));
        f.key(Qt::Key_Return);
        QCOMPARE(f.commits, QStringList{QStringLiteral("2,1=42")});
        QVERIFY(!f.edit->isOpen());
        QVERIFY(f.text->isHidden());
        QVERIFY(f.grid->hasFocus());
        QCOMPARE(f.edit->currentCell(), (GridCell{2, 2}));

        f.edit->setCellText({2, 4}, QStringLiteral("Off"));
        f.edit->setCurrentCell({2, 4});
        f.key(Qt::Key_Return);
        QCOMPARE(f.edit->openEditor(), f.list);
        f.key(Qt::Key_Down);   // the list's own keys
        f.key(Qt::Key_Return);
        QCOMPARE(f.cell(2, 4), QStringLiteral("On"));
        QCOMPARE(f.edit->currentCell(), (GridCell{3, 1}));
    }

    void escFollowsTheColumnsRule()
    {
        Fixture f;
        QVERIFY(f.show());
        f.edit->setCurrentCell({4, 2});
        f.grid->setFocus();
        f.keys(QStringLiteral("ab"));
        f.key(Qt::Key_Escape);
        QVERIFY(!f.edit->isOpen());
        QCOMPARE(f.cell(4, 2), QStringLiteral("4,2"));
        QVERIFY(f.commits.isEmpty());
        QVERIFY(f.grid->hasFocus());

        f.edit->setCurrentCell({4, 3});
        f.key(Qt::Key_Return);
        f.keys(QStringLiteral("12"));
        QCOMPARE(f.combo->currentText(), QStringLiteral("12"));
        f.key(Qt::Key_Escape);   // closes the shown list, then restores the editor's text
        QCOMPARE(f.edit->openEditor(), f.combo);
        QCOMPARE(f.combo->currentText(), QStringLiteral("4,3"));
        QVERIFY(f.commits.isEmpty());
    }

    // Clicking another cell commits into the cell the editor was opened on, then opens there.
    void losingTheFocusCommitsIntoTheOpenedCell()
    {
        Fixture f;
        QVERIFY(f.show());
        f.click(1, 1);
        f.keys(QStringLiteral("9"));
        f.click(3, 2);
        QCOMPARE(f.commits, QStringList{QStringLiteral("1,1=9")});
        QCOMPARE(f.edit->openCell(), (GridCell{3, 2}));
        f.keys(QStringLiteral("z"));
        f.outside->setFocus();
        QCOMPARE(f.commits.last(), QStringLiteral("3,2=Z"));
        QVERIFY(!f.edit->isOpen());
        QVERIFY(f.outside->hasFocus());   // the commit leaves the focus where it went

        // Tab moves the focus on, and so commits; the current cell stays.
        f.click(4, 1);
        f.keys(QStringLiteral("5"));
        f.key(Qt::Key_Tab);
        QCOMPARE(f.commits.last(), QStringLiteral("4,1=5"));
        QVERIFY(!f.edit->isOpen());
        QCOMPARE(f.edit->currentCell(), (GridCell{4, 1}));
        QVERIFY(f.outside->hasFocus());   // the control after the grid, as from the grid
    }

    // Esc that no rule of the grid's gives a meaning goes on to the form (a dialog's Cancel): on
    // the grid, where it asks no question that guards a cell, and from a list without an Esc rule.
    void escOtherwiseGoesOnToTheForm_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("open");   // an editor open when Esc comes
        QTest::addColumn<bool>("reaches");
        QTest::newRow("on the grid") << 1 << false << true;
        QTest::newRow("on the grid, a column without a grid-key rule") << 4 << false << true;
        QTest::newRow("in a list without an Esc rule") << 4 << true << true;
        QTest::newRow("in an editor that restores its cell") << 1 << true << false;
        QTest::newRow("in an editor that restores its text") << 3 << true << false;
    }
    void escOtherwiseGoesOnToTheForm()
    {
        QFETCH(int, column);
        QFETCH(bool, open);
        QFETCH(bool, reaches);
        Fixture f;
        EscCount reached(&f.window);
        QVERIFY(f.show());
        f.edit->setCurrentCell({2, column});
        f.grid->setFocus();
        if (open) {
            f.key(Qt::Key_Return);
            QVERIFY(f.edit->isOpen());
        }
        f.questions = 0;
        f.key(Qt::Key_Escape);
        QCOMPARE(reached.count, reaches ? 1 : 0);
        QCOMPARE(f.questions, 0);
    }

    // Qt hands typed keys to a shown list: they still pass the editor's rule, the list is no
    // focus loss, and Enter commits the typed text, not the list's highlighted entry.
    void typingWithTheListShown()
    {
        Fixture f;
        QVERIFY(f.show());
        f.edit->setCurrentCell({2, 3});
        f.grid->setFocus();
        f.key(Qt::Key_Return);
        f.keys(QStringLiteral("1"));
        QVERIFY(f.combo->view()->isVisible());
        QVERIFY(QApplication::activePopupWidget());
        f.keys(QStringLiteral("2x3"));
        QCOMPARE(f.combo->currentText(), QStringLiteral("123"));
        QCOMPARE(f.combo->view()->currentIndex().row(), 2);   // the list follows the typing
        QVERIFY(f.edit->isOpen());
        QVERIFY(f.commits.isEmpty());
        f.key(Qt::Key_Backspace);
        f.key(Qt::Key_Return);
        QCOMPARE(f.commits, QStringList{QStringLiteral("2,3=12")});
        QVERIFY(!QApplication::activePopupWidget());
        QCOMPARE(f.edit->currentCell(), (GridCell{2, 4}));

        // A cursor key in the list takes the entry it moves to.
        f.edit->setCurrentCell({3, 3});
        f.key(Qt::Key_Return);
        f.keys(QStringLiteral("1"));
        f.key(Qt::Key_Down);
        QCOMPARE(f.combo->currentText(), QStringLiteral("123.0"));
        f.key(Qt::Key_Return);
        QCOMPARE(f.commits.last(), QStringLiteral("3,3=123.0"));
    }

    // Whatever the column's rule, the editing commands are the editor's own, also while a combo
    // box's list is shown: Ctrl+V types a control code, which the rule would drop.
    void editingCommandsPassEveryRule_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");   // after select all, cut, and two pastes
        QTest::newRow("a text editor") << 1 << "12" << "1212";
        QTest::newRow("an editable combo box with its list shown") << 3 << "1." << "1.1.";
    }
    void editingCommandsPassEveryRule()
    {
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(QString, text);
        Fixture f;
        QVERIFY(f.show());
        f.edit->setCurrentCell({2, column});
        f.grid->setFocus();
        f.key(Qt::Key_Return);
        f.keys(typed);
        QCOMPARE(QApplication::activePopupWidget() != nullptr, column == 3);
        for (auto [key, code] : {std::pair{Qt::Key_A, u'\x01'}, {Qt::Key_X, u'\x18'}, {Qt::Key_V, u'\x16'}, {Qt::Key_V, u'\x16'}})
            QTest::sendKeyEvent(QTest::Click, f.window.windowHandle(), key, QString(QChar(code)), Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), typed);
        QCOMPARE(KeyFilter::textOf(f.edit->openEditor()), text);
        QVERIFY(f.commits.isEmpty());
        QApplication::clipboard()->clear();
    }

    void scrollingCommitsOrCancels_data()
    {
        QTest::addColumn<bool>("commits");
        QTest::newRow("commit") << true;
        QTest::newRow("cancel") << false;
    }
    void scrollingCommitsOrCancels()
    {
        QFETCH(bool, commits);
        Fixture f(commits ? GridEdit::OnScroll::Commit : GridEdit::OnScroll::Cancel);
        QVERIFY(f.show());
        f.click(2, 2);
        f.keys(QStringLiteral("k"));
        f.grid->verticalScrollBar()->setValue(f.grid->verticalScrollBar()->value() + 3);
        QVERIFY(!f.edit->isOpen());
        QCOMPARE(f.cell(2, 2), commits ? QStringLiteral("K") : QStringLiteral("2,2"));
        QCOMPARE(f.commits.size(), commits ? 1 : 0);
        QVERIFY(f.grid->hasFocus());
    }

    // The form's commit routine before it saves: nothing open is nothing done; an open editor is
    // hidden before its rule runs, so a commit started again meanwhile (as from a message box's
    // own event loop) finds nothing to commit.
    void commitBeforeASave()
    {
        Fixture f;
        QVERIFY(f.show());
        f.outside->setFocus();
        QVERIFY(!f.edit->commit());
        QVERIFY(f.outside->hasFocus());

        int runs = 0;
        GridEdit::Column c;
        c.editor = f.text;
        c.commit = [&](int, int, const QString &) {
            ++runs;
            QVERIFY(f.text->isHidden());
            QVERIFY(!f.edit->commit());
            QApplication::processEvents();
        };
        f.edit->setColumn(1, c);
        f.edit->setCurrentCell({5, 1});
        QVERIFY(f.edit->open());
        QVERIFY(!f.edit->commit(f.combo));   // only the editor named
        QVERIFY(f.edit->commit(f.text));
        QCOMPARE(runs, 1);
        QVERIFY(f.grid->hasFocus());
    }

    // A wrapping header row follows its texts, the column's and the corner's: it grows for a text
    // its column shows only on several lines and goes back to its least height when the text is
    // short again; the columns keep their widths. A grid that does not wrap keeps its height.
    void wrappingHeaderRowFollowsItsTexts_data()
    {
        QTest::addColumn<bool>("corner");
        QTest::newRow("a column's header") << false;
        QTest::newRow("the corner") << true;
    }
    void wrappingHeaderRowFollowsItsTexts()
    {
        QFETCH(bool, corner);
        QTableWidget wrapping(3, 2);
        QTableWidget plain(3, 2);
        // The least height leaves room for one line of the header's font, whichever it is.
        const QFontMetrics metrics = wrapping.horizontalHeader()->fontMetrics();
        const int least = 2 * metrics.height();
        for (QTableWidget *g : {&wrapping, &plain}) {
            setUpFixedHeaders(g);
            g->verticalHeader()->setFixedWidth(60);
            g->horizontalHeader()->setFixedHeight(least);
            g->setColumnWidth(0, 60);
            g->setColumnWidth(1, 60);
            g->setHorizontalHeaderLabels({QStringLiteral("A"), QStringLiteral("B")});
            setCornerText(g, QStringLiteral("NO."));
        }
        wrapHeaderRow(&wrapping, least);
        QCOMPARE(wrapping.horizontalHeader()->height(), least);
        const auto setText = [corner](QTableWidget *g, const QString &text) {
            if (corner)
                setCornerText(g, text);
            else
                g->horizontalHeaderItem(1)->setText(text);
        };
        const QString words = QStringLiteral("one two three four five six");
        for (QTableWidget *g : {&wrapping, &plain})
            setText(g, words);
        QVERIFY(metrics.horizontalAdvance(words) > 60);
        QVERIFY(wrapping.horizontalHeader()->height() >= 3 * metrics.height());
        QCOMPARE(plain.horizontalHeader()->height(), least);
        setText(&wrapping, QStringLiteral("B"));
        QCOMPARE(wrapping.horizontalHeader()->height(), least);
        QCOMPARE(wrapping.columnWidth(0), 60);
        QCOMPARE(wrapping.columnWidth(1), 60);
        QCOMPARE(wrapping.verticalHeader()->width(), 60);
    }
};

QTEST_MAIN(TestGridEdit)
#include "test_gridedit.moc"
