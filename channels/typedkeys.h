#pragma once
// What a typed character does in the boxes a channel is edited in, decided without a widget:
// the box passes in the character and its text, and acts on the outcome. Characters are those a
// key produces (keyfilter.h: Enter KeyEnter, Backspace KeyBackspace, Esc KeyEsc). Keys that
// produce no character (arrows, Delete, Tab) never reach these rules.

#include "mainwindow/keyfilter.h"

namespace zq {

enum class KeyAction {
    Pass,          // the box handles the key as it would
    Drop,          // the key has no effect
    Insert,        // `insert` replaces the selection (or goes in at the caret)
    NextControl,   // no character goes in; the focus moves on as Tab would
    Restore,       // no character goes in; the box takes back the text it had on entry
};

struct KeyOutcome {
    KeyAction action = KeyAction::Drop;
    QChar insert;
    bool dropDown = false;   // the tone box opens its list first
    bool operator==(const KeyOutcome &) const = default;
};

// A tone box, `text` its text before the key: digits up to five characters ("254.1") or, after a
// "D", four; one "." after one to three characters; "D" only in place of the whole text; "N" or
// "I" only after "D" and three digits; letters upper-cased. A text counts as wholly selected
// when it is empty.
KeyOutcome toneBoxKey(QChar key, const QString &text, bool wholeSelected);

// A frequency box: digits and "." while the text is shorter than nine characters or some of it
// is selected. Enter and "l" move on, from an empty box only when `nextWhenEmpty`.
KeyOutcome frequencyBoxKey(QChar key, int length, bool hasSelection, bool nextWhenEmpty);

// The name box: printable ASCII while the text is shorter than seven characters or some of it is
// selected; Enter moves on; Esc restores.
KeyOutcome nameBoxKey(QChar key, int length, bool hasSelection);

// A drop-down list takes no typed selection: Backspace passes, Enter moves on, the rest is
// dropped.
KeyOutcome listBoxKey(QChar key);

// A check box: Enter moves on, every other key passes.
KeyOutcome checkBoxKey(QChar key);

} // namespace zq
