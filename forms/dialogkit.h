#pragma once
// What every settings and signalling dialog shares: lists filled and selected by code without
// running the user's click handling, click rules that a selection made by code runs as well, the
// keys (Enter moving the focus as Tab does, or pressing a focused button; Esc working Cancel; the
// dialog opening on the first control of its tab order), the rules a control runs when the focus
// leaves it (also when OK is pressed without the focus having moved), one filter for what may be
// typed or pasted into a text box, and the tree's "Item1" selected again however the dialog closes.

#include "keyfilter.h"

#include <QDialog>
#include <QHash>
#include <QPointer>
#include <QRect>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zq {

// --- Lists ---------------------------------------------------------------------------------------

// Fills `box` with `items`, running none of its handlers; afterwards nothing is selected (Qt would
// select the first item by itself).
void fillList(QComboBox *box, const QStringList &items);
// Selects item `index` without running handlers. An index outside the list leaves the box as it
// was and returns false, as a control refuses an assignment it cannot show.
bool selectItem(QComboBox *box, int index);
// Selects the item whose text is `text`; false, and the box unchanged, when there is none.
bool selectText(QComboBox *box, const QString &text);
// The explicit "nothing selected" state.
void selectNothing(QComboBox *box);

// --- Text boxes ----------------------------------------------------------------------------------

// What a text box admits of one character: the character it stores (a lower-case letter may be
// raised), or a null character when the character is refused.
using CharAdmit = std::function<QChar(QChar)>;

QChar admitDigit(QChar c);            // "0"-"9"
QChar admitPrintable(QChar c);        // codes 0x20-0x7E
QChar admitHexUpper(QChar c);         // "0"-"9", "A"-"F", lower case raised

// `text` as the box would hold it had it been typed key by key: refused characters dropped,
// admitted ones as the rule stores them, at most `maxLength` of them.
QString admittedText(const QString &text, const CharAdmit &admit, int maxLength);

// Holds a text box to `admit` and `maxLength` (0: no limit) for typed keys and for pasted or
// dropped text alike. Text set by code is never touched, so bytes an image brought survive an
// unedited OK. Backspace and the editing commands pass; Enter and Esc pass on to the dialog.
void filterTextBox(QLineEdit *box, CharAdmit admit, int maxLength);
// The typed-key half alone, as a rule for a box whose key filter is another's (a grid's cell
// editor): refused characters and characters past `maxLength` (unless replacing a selection) are
// dropped; Backspace, Enter and Esc pass (the editing commands never reach a rule: keyfilter.h).
KeyRule typedTextRule(QLineEdit *box, CharAdmit admit, int maxLength);
// The pasted-text half alone, for a box whose typed keys have a rule of their own: what an edit
// inserts (a paste, a drop, an undo) passes `admit` and `maxLength`; the text around it is kept.
void filterPastedText(QLineEdit *box, CharAdmit admit, int maxLength);
// The same for a box whose length limit changes (one editor over cells of different lengths):
// `maxLength` is asked at each edit.
void filterPastedText(QLineEdit *box, CharAdmit admit, std::function<int()> maxLength);
// The box does not select its text when Tab, Enter or a shortcut gives it the focus, as a line
// edit would: the caret stays where it was.
void keepCaretOnFocus(QLineEdit *box);
// While a screen reader listens, a text box (a line edit, an editable list) that Tab, Enter or a
// shortcut gives the focus selects its text only once the reader has been told of the focus (told
// of the selection first, Orca reads the box late, twice or not at all), and before any key it
// gets. Run once for the application (fitEveryDialogWhenShown runs it).
void selectAfterFocus();

// --- Controls ------------------------------------------------------------------------------------

// A control of a form: made on `parent`, named by its system name and placed (see twipsRect()).
template <class W>
W *control(QWidget *parent, const QString &name, const QRect &place)
{
    auto *w = new W(parent);
    w->setObjectName(name);
    w->setGeometry(place);
    return w;
}

// --- Fitting a form to its texts and to the screen --------------------------------------------
// Both run whenever one of the application's own dialogs (not Qt's message boxes or file dialogs)
// is shown, once fitEveryDialogWhenShown() has run (the main window and every SettingsDialog run it),
// after nameControlsByLabels (below).
void fitEveryDialogWhenShown();

// A label, button, check box or drop-down list placed by hand whose text is wider than it grows
// to its text as far as it can without covering a control beside it or leaving its frame: to the
// right, or to the left for a right-aligned label, or to both sides for a centred one.
void fitControlsToTexts(QWidget *form);
// The largest size `window` may take on the screen it opens on (its owner's) so that it lies whole,
// with its frame, in the room the desktop leaves: the screen's available area, less a panel's
// thickness on each axis where the platform does not tell what the panels take (as on Wayland).
QSize roomOnScreen(QWidget *window);
// A window larger than its room on the screen (roomOnScreen) opens at that size, its contents at
// their own size in a scroll area that brings each control given the focus other than by a click
// into view; a window that fits is left as it is.
void fitOnScreen(QWidget *window);

// --- Names for a screen reader -------------------------------------------------------------------
// A screen reader reads a control by its accessible name, and on Linux a combo box by the label
// whose buddy it is (Qt's "labelled-by" relation): setAccessibleName does not reach a combo box
// there. So a control is named by the label a sighted user reads for it, made its buddy.

// `label` names `control`: it becomes its buddy. What the label shows does not change: an "&" in its
// text stays shown (it is doubled, as a buddy's label would otherwise take it for an access key),
// and it gains no access key. A text set on the label afterwards is taken as a buddy's label takes
// it: "&&" shows an "&".
void nameByLabel(QLabel *label, QWidget *control);
// `control`, which no label names where it stands, is read as `name`, a text a sighted user reads
// for it: a combo box through a label of its own, never shown. Called again, the name changes.
void nameControl(QWidget *control, const QString &name);
// Every control of `form` that a label names by where it stands gets that label
// (nameByLabel): the nearest label on its left in its row, else the nearest label right above it.
// A shown control takes a shown label, a hidden one (shown with a mode) a hidden label first. A
// control that already has a name or a label, a button (its own text names it), a grid or a tree,
// and a label that names another control already are passed over. Run whenever one of the
// application's dialogs or a page of one of their tabs is shown (fitEveryDialogWhenShown), so a
// form names only the exceptions its layout cannot tell.
void nameControlsByLabels(QWidget *form);
// A grid, a tree or a text view with no name of its own is named after the title the screen shows
// for it: its dock's, its child window's or its window's, and follows that title as it changes.
// Run for every one shown in one of the application's windows (fitEveryDialogWhenShown).
void nameAfterTitle(QWidget *view);

// --- The dialog ----------------------------------------------------------------------------------

class SettingsDialog : public QDialog {
    Q_OBJECT
public:
    // A dialog without minimise and maximise buttons, centred on its owner.
    explicit SettingsDialog(QWidget *owner);

    // The click rule of a list or a check box: run when the user picks an item or ticks the box,
    // and by choose()/tick().
    void onClick(QComboBox *box, std::function<void()> rule);
    void onClick(QCheckBox *box, std::function<void()> rule);
    // A selection or tick made by code, followed by the rule the same choice by the user runs. A
    // refused index changes nothing and runs no rule.
    void choose(QComboBox *box, int index);
    void tick(QCheckBox *box, bool on);

    // Rules run when a control gets the focus and when the focus leaves it for another control of
    // the dialog (a list dropping down, a message box or another window taking the focus do not
    // count).
    void onFocusIn(QWidget *control, std::function<void()> rule);
    void onFocusOut(QWidget *control, std::function<void()> rule);
    // The whole text is selected whenever the box gets the focus.
    void selectAllOnFocus(QLineEdit *box);
    // Runs the leave rule of the control holding the focus now, as leaving it would, so that OK
    // pressed from the keyboard sees what the rule makes of its text. Run once per entry.
    void leaveFocusedControl();

    // The tab chain: Tab and Enter move along it; hidden and disabled controls are passed over.
    // Whenever the dialog is shown, the first of them that can take the focus has it.
    void setFocusOrder(const QList<QWidget *> &order);

    // OK runs the focused control's leave rule, then `ok`; `ok` returns false to keep the dialog
    // open. Cancel closes without writing.
    void setButtons(QPushButton *ok, QPushButton *cancel, std::function<bool()> okAction);

    // The keys that reach the dialog, that is those its focused control leaves unused (a control
    // that takes Enter or Esc itself, by a key rule or a grid's editor, keeps it):
    // - Enter (Return, or the keypad's Enter) presses a focused push button and, on every other
    //   control, moves the focus on as Tab does;
    // - Esc works the Cancel button given to setButtons (a dialog without one ignores Esc).
    // Enter pressed in `control` does nothing, for a control that has no key handling of its own.
    void ignoreEnter(QWidget *control) { m_enterIgnored.insert(control); }

    // Whether the tree's "Item1" is selected when the dialog closes (default: yes).
    void setSelectsTreeOnClose(bool selects) { m_selectsTree = selects; }
    // Run once when the dialog closes, however it closes, before the tree's selection moves.
    void onClose(std::function<void(int result)> rule) { m_onClose = std::move(rule); }

    void done(int result) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void watch(QWidget *control);

    QHash<QObject *, std::function<void()>> m_focusIn;
    QHash<QObject *, std::function<void()>> m_focusOut;
    QHash<QObject *, std::function<void()>> m_click;
    QSet<const QObject *> m_enterIgnored;
    QList<QPointer<QWidget>> m_focusOrder;
    QPointer<QPushButton> m_cancel;
    QPointer<QWidget> m_entered;   // the control whose entry ran last and whose leave has not
    bool m_selectsTree = true;
    bool m_closing = false;
    std::function<void(int)> m_onClose;
};

} // namespace zq
