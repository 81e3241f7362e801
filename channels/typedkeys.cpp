/*
 * Decides from a character and a few facts about the box what a key press does, without touching
 * any widget or keeping state. The name box asks editingKey first and applies its own character
 * rule only to what is left; the frequency, list and check boxes settle Enter and Backspace
 * themselves.
 */
#include "typedkeys.h"

#include "channelrecord.h"
#include "channeltexts.h"

namespace zq {

namespace {

// Room for three digits, the point and five decimals, as in "145.98750".
constexpr int FrequencyLength = 9;

KeyOutcome outcome(KeyAction a)
{
    return KeyOutcome{a};
}

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

std::optional<KeyOutcome> editingKey(QChar key)
{
    switch (key.unicode()) {
    case KeyBackspace:
        return outcome(KeyAction::Pass);
    case KeyEnter:
        return outcome(KeyAction::NextControl);
    case KeyEsc:
        return outcome(KeyAction::Restore);
    default:
        return std::nullopt;
    }
}

KeyOutcome frequencyBoxKey(QChar key, int length, bool hasSelection, bool nextWhenEmpty)
{
    if (key == KeyBackspace)
        return outcome(KeyAction::Pass);
    if (key == KeyEnter || key == QLatin1Char('l'))
        return outcome(length > 0 || nextWhenEmpty ? KeyAction::NextControl : KeyAction::Drop);
    // Only length and characters are judged here, so a second "." passes too.
    if (isDigit(key) || key == QLatin1Char('.'))
        return outcome(length < FrequencyLength || hasSelection ? KeyAction::Pass : KeyAction::Drop);
    // Esc ends here as well: a frequency box has no Restore outcome.
    return outcome(KeyAction::Drop);
}

KeyOutcome nameBoxKey(QChar key, int length, bool hasSelection)
{
    if (const std::optional<KeyOutcome> o = editingKey(key))
        return *o;
    if (isNameCharacter(key.unicode()))
        return outcome(length < ChannelRecord::NameLength || hasSelection ? KeyAction::Pass : KeyAction::Drop);
    return outcome(KeyAction::Drop);
}

KeyOutcome listBoxKey(QChar key)
{
    if (key == KeyBackspace)
        return outcome(KeyAction::Pass);
    return outcome(key == KeyEnter ? KeyAction::NextControl : KeyAction::Drop);
}

KeyOutcome checkBoxKey(QChar key)
{
    // Passing the rest leaves Space to toggle the box.
    return outcome(key == KeyEnter ? KeyAction::NextControl : KeyAction::Pass);
}

} // namespace zq
