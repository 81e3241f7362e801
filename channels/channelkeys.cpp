/*
 * Judges each key typed into a tone box by the text already there, steering entry towards a CTCSS
 * number such as 254.1 or a DCS code such as D023N.
 */
#include "channelkeys.h"

namespace zq {

namespace {

constexpr int CtcssLength = 5;       // "254.1"
constexpr int DcsDigitsLength = 4;   // "D" and three digits, before the polarity

} // namespace

KeyVerdict toneBoxKey(const TypedKey &key, const QString &text, bool allSelected)
{
    if (key.ch.isNull() || key.isBackspace())
        return KeyVerdict::pass();   // the caret keys and Delete keep their use
    const QChar c = key.ch.toUpper();
    allSelected = allSelected || text.isEmpty();
    const bool dcs = text.startsWith(QLatin1Char('D'));
    auto taken = [&](bool accept) { return (accept ? KeyVerdict::insert(c) : KeyVerdict::drop()).droppingDown(); };
    // In D023N the digits are taken at lengths 1, 2 and 3, and the N at length 4.
    if (key.isDigit())
        return taken(allSelected || text.size() < (dcs ? DcsDigitsLength : CtcssLength));
    if (c == QLatin1Char('D'))
        return taken(allSelected);
    if (c == QLatin1Char('N') || c == QLatin1Char('I'))
        return taken(dcs && text.size() == DcsDigitsLength);
    // Unlike the other inserted keys, the point does not drop the list down.
    if (c == QLatin1Char('.') && text.size() >= 1 && text.size() <= 3 && !text.contains(QLatin1Char('.')))
        return KeyVerdict::insert(c);
    return KeyVerdict::drop();
}

} // namespace zq
