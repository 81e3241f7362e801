// The text editors of the grids that take text (the two-tone call list, the five-tone special
// calls, the phone book) under the editing commands, with real keys on the dialogs: Ctrl+V
// pastes what the context menu's Paste does, held to the open column; copy, cut, select all,
// undo and redo act as in a plain text box; typed characters keep the column's rules.
#include "core/defaults.h"
#include "core/globals.h"
#include "forms/gridedit.h"
#include "settings/frmnote.h"
#include "signalling/frm2tone.h"
#include "signalling/frm5tone.h"
#include "support/scripted.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QTableWidget>
#include <QTest>
#include <QWindow>
#include <memory>

using namespace zq;

namespace {

// The editing commands by name, as the platform's first key for each (Ctrl+V, Ctrl+C, ...), and
// the End key; a key with Ctrl alone types the control code of its letter, as on X11 and Windows.
QKeyCombination keyOf(const QString &command)
{
    static const QHash<QString, QKeySequence::StandardKey> standard{
        {QStringLiteral("Paste"), QKeySequence::Paste},
        {QStringLiteral("Copy"), QKeySequence::Copy},
        {QStringLiteral("Cut"), QKeySequence::Cut},
        {QStringLiteral("SelectAll"), QKeySequence::SelectAll},
        {QStringLiteral("Undo"), QKeySequence::Undo},
        {QStringLiteral("Redo"), QKeySequence::Redo},
    };
    if (command == QLatin1String("End"))
        return QKeyCombination(Qt::Key_End);
    return QKeySequence::keyBindings(standard.value(command)).value(0)[0];
}

void sendCommand(QObject *to, const QString &command)
{
    const QKeyCombination k = keyOf(command);
    const int letter = k.key() - Qt::Key_A;
    const QString text = k.keyboardModifiers() == Qt::ControlModifier && letter >= 0 && letter < 26
        ? QString(QChar(letter + 1))
        : QString();
    if (auto *window = qobject_cast<QWindow *>(to))
        QTest::sendKeyEvent(QTest::Click, window, k.key(), text, k.keyboardModifiers());
    else
        QTest::sendKeyEvent(QTest::Click, static_cast<QWidget *>(to), k.key(), text, k.keyboardModifiers());
}

// One of the dialogs over a new image, shown and active, with its grid's editing and text editor.
struct Shown {
    test::TempSettings settings;
    test::ScriptedMessageBoxes boxes;
    std::unique_ptr<QDialog> dialog;
    GridEdit *edit = nullptr;
    QLineEdit *editor = nullptr;

    explicit Shown(const QString &form)
    {
        resetGlobals();
        ModelCode = 0x31;
        InitDefaultData();
        SaveSnapshot();
        if (form == QLatin1String("frm2Tone")) {
            auto *d = new frm2Tone;
            dialog.reset(d);
            edit = &d->cellEditing();
            editor = d->Text2;
        } else if (form == QLatin1String("frm5Tone")) {
            auto *d = new frm5Tone;
            dialog.reset(d);
            edit = &d->specialCallEdit();
            editor = d->Txt5Tone;
            // Entry 0 gets a code: on a row without one, every cell opens the code's editor.
            edit->setCellText({1, 2}, QStringLiteral("123"));
        } else {
            auto *d = new frmNote;
            dialog.reset(d);
            edit = &d->cellEditing();
            editor = d->Text2;
        }
        dialog->show();
    }
    ~Shown()
    {
        if (dialog)
            dialog->done(QDialog::Rejected);
    }
    bool active() { return QTest::qWaitForWindowActive(dialog.get()); }

    void key(Qt::Key k) { QTest::keyClick(dialog->windowHandle(), k); }
    void press(const QString &command) { sendCommand(dialog->windowHandle(), command); }
    void type(const QString &keys)
    {
        for (QChar c : keys)
            QTest::keyClick(dialog->windowHandle(), c.toLatin1());
    }
    // Opens the cell's editor with Enter on the grid, as a user does: its whole text selected.
    bool openAt(GridCell cell)
    {
        edit->setCurrentCell(cell);
        edit->grid()->setFocus();
        key(Qt::Key_Return);
        return edit->isOpen(editor) && edit->openCell() == cell;
    }
    // What the editor's context menu does with its Paste.
    void pasteFromMenu()
    {
        const std::unique_ptr<QMenu> menu(editor->createStandardContextMenu());
        for (QAction *a : menu->actions())
            if (a->text().startsWith(QLineEdit::tr("&Paste")))
                return a->trigger();
        QFAIL("the context menu has no Paste");
    }
};

} // namespace

class TestGridEditorKeys : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { QApplication::clipboard()->clear(); }

    void ctrlVPastesAsTheContextMenu_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<GridCell>("cell");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("typed");   // after the paste, under the column's rules
        QTest::addColumn<QString>("text");
        QTest::newRow("two-tone frequency keeps digits and the point") << "frm2Tone" << GridCell{1, 1} << "1x2.5" << "12.5" << "a9" << "12.59";
        QTest::newRow("two-tone name keeps printable ASCII") << "frm2Tone" << GridCell{1, 3} << "a\tb\u00e9 c" << "ab c" << "!d~x" << "ab c!d~";
        QTest::newRow("five-tone code keeps hex digits, raised") << "frm5Tone" << GridCell{1, 2} << "12 zz-ab" << "12AB" << "gc" << "12ABC";
        QTest::newRow("five-tone name keeps printable ASCII") << "frm5Tone" << GridCell{1, 5} << "Jo\te" << "Joe" << " Bloggs" << "Joe Blo";
        QTest::newRow("phone-book CALL ID keeps digits, five at most") << "frmNote" << GridCell{3, 1} << "ab12x345678" << "12345" << "6" << "12345";
        QTest::newRow("phone-book name raised, refused characters dropped") << "frmNote" << GridCell{3, 2} << "jo n_1{" << "JON1" << "_a" << "JON1A";
    }
    void ctrlVPastesAsTheContextMenu()
    {
        QFETCH(QString, form);
        QFETCH(GridCell, cell);
        QFETCH(QString, clipboard);
        QFETCH(QString, pasted);
        QFETCH(QString, typed);
        QFETCH(QString, text);
        Shown s(form);
        QVERIFY(s.active());
        QApplication::clipboard()->setText(clipboard);

        QVERIFY(s.openAt(cell));
        s.pasteFromMenu();
        const QString fromMenu = s.editor->text();
        s.key(Qt::Key_Escape);
        QVERIFY(!s.edit->isOpen());

        QVERIFY(s.openAt(cell));
        s.press(QStringLiteral("Paste"));
        QVERIFY(s.edit->isOpen(s.editor));
        QCOMPARE(s.editor->text(), fromMenu);
        QCOMPARE(s.editor->text(), pasted);
        s.type(typed);
        QCOMPARE(s.editor->text(), text);
    }

    // After typing into the opened editor, the commands leave the same text, selection and
    // clipboard as in a plain text box of the same length that opened with the same text.
    void commandsAsInAPlainBox_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<GridCell>("cell");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("commands");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("copied");
        const QStringList cut{"SelectAll", "Cut"};
        const QStringList copyAndPaste{"SelectAll", "Copy", "End", "Paste"};
        const QStringList undo{"Undo"};
        const QStringList redo{"Undo", "Redo", "Undo"};   // the second undo has a redo to undo
        QTest::newRow("two-tone frequency: select all and cut") << "frm2Tone" << GridCell{1, 1} << "12" << cut << "" << "12";
        QTest::newRow("two-tone name: copy and paste") << "frm2Tone" << GridCell{1, 3} << "ab" << copyAndPaste << "abab" << "ab";
        QTest::newRow("two-tone frequency: undo") << "frm2Tone" << GridCell{1, 1} << "12" << undo << "321.7" << "";
        QTest::newRow("five-tone code: select all and cut") << "frm5Tone" << GridCell{1, 2} << "1A" << cut << "" << "1A";
        QTest::newRow("five-tone code: copy and paste") << "frm5Tone" << GridCell{1, 2} << "1a" << copyAndPaste << "1A1A" << "1A";
        QTest::newRow("five-tone name: undo") << "frm5Tone" << GridCell{1, 5} << "ab" << undo << "" << "";
        QTest::newRow("five-tone code: undo, redo and undo") << "frm5Tone" << GridCell{1, 2} << "1a" << redo << "123" << "";
        QTest::newRow("phone-book CALL ID: select all and cut") << "frmNote" << GridCell{3, 1} << "12" << cut << "" << "12";
        QTest::newRow("phone-book name: copy and paste") << "frmNote" << GridCell{3, 2} << "ab" << copyAndPaste << "ABAB" << "AB";
        QTest::newRow("phone-book name: undo") << "frmNote" << GridCell{3, 2} << "ab" << undo << "" << "";
    }
    void commandsAsInAPlainBox()
    {
        QFETCH(QString, form);
        QFETCH(GridCell, cell);
        QFETCH(QString, typed);
        QFETCH(QStringList, commands);
        QFETCH(QString, text);
        QFETCH(QString, copied);
        Shown s(form);
        QVERIFY(s.active());

        QVERIFY(s.openAt(cell));
        QLineEdit plain;
        plain.setMaxLength(s.editor->maxLength());
        plain.setText(s.editor->text());
        plain.selectAll();
        s.type(typed);
        QTest::keyClicks(&plain, s.editor->text().right(typed.size()));   // as the column's rule typed them
        for (const QString &c : commands) {
            s.press(c);
            QVERIFY(s.edit->isOpen(s.editor));
        }
        const QString editorCopied = QApplication::clipboard()->text();
        QCOMPARE(s.editor->text(), text);
        QCOMPARE(editorCopied, copied);

        QApplication::clipboard()->clear();
        for (const QString &c : commands)
            sendCommand(&plain, c);
        QCOMPARE(s.editor->text(), plain.text());
        QCOMPARE(s.editor->selectedText(), plain.selectedText());
        QCOMPARE(editorCopied, QApplication::clipboard()->text());
    }
};

QTEST_MAIN(TestGridEditorKeys)
#include "test_grideditorkeys.moc"
