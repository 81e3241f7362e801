#include "typedkeys.h"

#include "channelrecord.h"
#include "channeltexts.h"

#include <optional>

namespace zq {

namespace {

constexpr int FrequencyLength = 9;
constexpr int CtcssLength = 5;   // "254.1"
constexpr int DcsDigitsLength = 4;   // "D" and three digits, before the polarity

KeyOutcome outcome(KeyAction a)
{
    return KeyOutcome{a, QChar(), false};
}

// A tone-box character that goes in as `c` when it fits.
KeyOutcome typed(bool fits, QChar c, bool dropDown)
{
    return KeyOutcome{fits ? KeyAction::Insert : KeyAction::Drop, fits ? c : QChar(), dropDown};
}

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The keys a box with a text to go back to handles alike.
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

} // namespace

KeyOutcome toneBoxKey(QChar key, const QString &text, bool wholeSelected)
{
    if (const std::optional<KeyOutcome> o = editingKey(key))
        return *o;
    wholeSelected = wholeSelected || text.isEmpty();
    const bool dcs = text.startsWith(QLatin1Char('D'));
    switch (key.unicode()) {
    case u'.': {
        const bool fits = text.size() >= 1 && text.size() <= 3 && !text.contains(QLatin1Char('.'));
        return typed(fits, key, false);
    }
    case u'D':
    case u'd':
        return typed(wholeSelected, QLatin1Char('D'), true);
    case u'N':
    case u'n':
    case u'I':
    case u'i': {
        const bool fits = dcs && text.size() == DcsDigitsLength;
        return typed(fits, key.toUpper(), true);
    }
    default:
        break;
    }
    if (isDigit(key)) {
        const bool fits = wholeSelected || text.size() < (dcs ? DcsDigitsLength : CtcssLength);
        return typed(fits, key, true);
    }
    return outcome(KeyAction::Drop);
}

KeyOutcome frequencyBoxKey(QChar key, int length, bool hasSelection, bool nextWhenEmpty)
{
    if (key == KeyBackspace)
        return outcome(KeyAction::Pass);
    if (key == KeyEnter || key == QLatin1Char('l'))
        return outcome(length > 0 || nextWhenEmpty ? KeyAction::NextControl : KeyAction::Drop);
    if (isDigit(key) || key == QLatin1Char('.'))
        return outcome(length < FrequencyLength || hasSelection ? KeyAction::Pass : KeyAction::Drop);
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
    return outcome(key == KeyEnter ? KeyAction::NextControl : KeyAction::Pass);
}

} // namespace zq
