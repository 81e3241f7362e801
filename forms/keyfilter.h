#pragma once
// Key-by-key input filtering for text boxes and combo boxes: a rule sees every typed key with the
// box's text before it, and drops it, lets it pass, or types a character of its own choosing.
//
// The editing commands (paste, copy, cut, select all, undo, redo) never reach the rule: they are
// the box's own, as in its context menu, whatever their key types (Ctrl+V types a control code,
// which a rule would drop). What they put into the text is held by the box's paste filter
// (filterPastedText in dialogkit.h, or a validator), the same for the key and the menu.
//
// A combo box whose list is dropped down gets no keys itself: Qt hands them to the list. For an
// editable combo box the filter takes them from the list and types them into the box through the
// same rule, so typing goes on while the list is shown; Enter then closes the list without taking
// its highlighted entry (the typed text stays), and the cursor keys copy the entry they move to
// into the box and choose it, as a click on it would. A non-editable combo box keeps Qt's own list
// keys.

#include <QChar>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QComboBox;
class QKeyEvent;
class QLineEdit;
class QWidget;

namespace zq {

// The character codes of the keys that type no visible character but still count as typed.
inline constexpr char16_t KeyBackspace = u'\b';
inline constexpr char16_t KeyEnter = u'\r';
inline constexpr char16_t KeyEsc = u'\x1b';

// A key press as the rules see it: its character code as the system counts it (Enter 13, Esc 27,
// Backspace 8, printable characters and control codes), or a null character for keys that type
// nothing (cursor keys, Tab, Delete, function keys); the Qt key and modifiers for rules that need
// the key itself.
struct TypedKey {
    QChar ch;
    int key = 0;
    Qt::KeyboardModifiers modifiers;

    static TypedKey from(const QKeyEvent *event);
    static TypedKey character(QChar c);   // a key that types `c` (for rules and their tests)

    bool isEnter() const { return ch == QChar(KeyEnter); }
    bool isEsc() const { return ch == QChar(KeyEsc); }
    bool isBackspace() const { return ch == QChar(KeyBackspace); }
    // The numeric keypad's separator key (a comma on the keypad).
    bool isKeypadSeparator() const { return key == Qt::Key_Comma && modifiers.testFlag(Qt::KeypadModifier); }
    bool isDigit() const { return ch >= QLatin1Char('0') && ch <= QLatin1Char('9'); }
    bool isPrintable() const { return ch.unicode() >= 32 && ch.unicode() <= 126; }   // codes 32 to 126
    // Paste, copy, cut, select all, undo or redo: keys that type a control code but edit the text.
    bool isEditingCommand() const;
};

// What a rule makes of a key.
struct KeyVerdict {
    enum Action {
        Pass,     // the box's own handling (a dropped-down list types the character into the box)
        Drop,     // no effect
        Insert,   // `ch` typed in place of the key, replacing a selection, within the maximum length
    };
    Action action = Pass;
    QChar ch;
    bool dropDown = false;   // a combo box's list is shown as well, whatever the action

    static KeyVerdict pass() { return {}; }
    static KeyVerdict drop() { return {Drop, QChar(), false}; }
    static KeyVerdict insert(QChar c) { return {Insert, c, false}; }
    KeyVerdict droppingDown() const
    {
        KeyVerdict v = *this;
        v.dropDown = true;
        return v;
    }
    bool operator==(const KeyVerdict &) const = default;
};

// `text` is the box's text before the key; `allSelected` whether the whole of it is selected (an
// empty text counts as wholly selected; a non-editable combo box is always wholly selected).
using KeyRule = std::function<KeyVerdict(const TypedKey &key, const QString &text, bool allSelected)>;

class KeyFilter : public QObject {
    Q_OBJECT
public:
    // `box` is a QLineEdit or a QComboBox, or another control whose keys the rule only passes or
    // drops (a check box); the filter lives as long as the box. An editable combo box loses its
    // inline completer, which would type text that the rule never saw.
    KeyFilter(QWidget *box, KeyRule rule);

    void setRule(KeyRule rule) { m_rule = std::move(rule); }

    // The filter installed on `box`, or null.
    static KeyFilter *of(QWidget *box);
    // Which entry a dropped-down list marks while the box's text is `typed`: the entry of the text
    // returned, when the list has one. Unset: the first entry that begins with the typed text.
    using EntryRule = std::function<QString(const QString &typed)>;
    void setListEntry(EntryRule rule) { m_entry = std::move(rule); }
    // Shows `text` in an editable combo box and makes the entry of that text current, so that its
    // list opens on it; a text the list lacks makes no entry current.
    static void setEditText(QComboBox *box, const QString &text);

    // The text a rule sees, and whether all of it is selected.
    static QString textOf(const QWidget *box);
    static bool allSelected(const QWidget *box);
    // The line edit that typed keys go into: the box itself or an editable combo box's own.
    static QLineEdit *lineOf(QWidget *box);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // `fromList`: the key as the dropped-down list got it, or null for a key typed on the box.
    bool typed(const TypedKey &key, QKeyEvent *fromList);
    bool moveInList(QKeyEvent *event);
    void highlightTypedEntry();

    QPointer<QWidget> m_box;
    QComboBox *m_combo = nullptr;
    QObject *m_list = nullptr;   // an editable combo box's list
    KeyRule m_rule;
    EntryRule m_entry;
    bool m_forwarding = false;
};

} // namespace zq
