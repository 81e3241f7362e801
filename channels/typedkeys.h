#pragma once
// What a typed key does in the boxes of the channel edit dialog, decided without a widget: the
// dialog passes in the character and the box's state, and acts on the outcome. Characters are
// those a key produces (keyfilter.h: Enter KeyEnter, Backspace KeyBackspace, Esc KeyEsc); keys that
// produce none (arrows, Delete, Tab) never reach these rules. The tone boxes type by the tone rule
// they share with the channel list (channelkeys.h); their Enter and Esc are editingKey's.

#include "forms/keyfilter.h"

#include <optional>

namespace zq {

enum class KeyAction {
    Pass,          // the box handles the key as it would
    Drop,          // the key has no effect
    NextControl,   // no character goes in; the focus moves on as Tab would
    Restore,       // no character goes in; the box takes back the text it had on entry
};

struct KeyOutcome {
    KeyAction action = KeyAction::Drop;
    bool operator==(const KeyOutcome &) const = default;
};

// A box with a text to go back to (the name and the tone boxes): Backspace passes, Enter moves on,
// Esc restores; none for every other key.
std::optional<KeyOutcome> editingKey(QChar key);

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
