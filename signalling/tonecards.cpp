/*
 * Composes the text of a five-tone standard's reference card from a fixed table, one line per tone
 * digit, between a heading and the notes on length and digit roles. The standard's number indexes
 * both the table and the name lookup, so the range check in toneCard must come before either.
 * Nothing is kept between calls.
 */
#include "tonecards.h"

#include "fivetone.h"

#include "core/strings.h"

#include <QStringList>

namespace zq {

namespace {

// Table rows are found by position, so their order must follow the standard numbers and the tones
// within a row must follow the digit values. Frequencies stay text because they are shown exactly
// as written, including forms such as "979.8" and "825/885" that are no integers.
struct Standard {
    const char *tones[16];   // digits 0-9, A-F; "" where the standard has no tone
    const char *length;      // ms
};


// clang-format off
const Standard Standards[FiveToneStandardCount] = {
    {{"2400", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "2200", "2800", "810", "970", "885", "2600", "680"}, "70"},   // ZVEI1
    {{"2400", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "2200", "885", "810", "740", "680", "970", "260"}, "70"},    // ZVEI2
    {{"2200", "970", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "885", "", "", "", "2400", ""}, "70"},               // ZVEI3
    {{"2400", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "2200", "970", "810", "2800", "885", "2600", "680"}, "70"},  // PZVEI
    {{"2200", "970", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "825/885", "740", "2600", "885", "2400", "680"}, "70"},   // DVEI1
    {{"2200", "970", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "825", "886", "2600", "856", "2400", ""}, "70"},     // PDVEI1
    {{"1981", "1124", "1197", "1275", "1358", "1446", "1540", "1640", "1747", "1860", "2400", "930", "2247", "991", "2110", "1055"}, "100"},   // CCIR1
    {{"1981", "1124", "1197", "1275", "1358", "1446", "1540", "1640", "1747", "1860", "2400", "930", "2247", "991", "2110", "1055"}, "70"},    // CCIR2
    {{"1981", "1124", "1197", "1275", "1358", "1446", "1540", "1640", "1747", "1860", "1050", "930", "2400", "991", "2110", ""}, "100"},      // PCCIR
    {{"1981", "1124", "1197", "1275", "1358", "1446", "1540", "1640", "1747", "1860", "1055", "930", "2400", "991", "2110", "2247"}, "40"},    // EEA
    {{"979.8", "903.1", "832.5", "767.4", "707.4", "652.0", "601.0", "554.0", "510.7", "470.8", "", "", "", "", "1062.9", ""}, "100"},      // EURO SIGNAL
    {{"1633", "631", "697", "770", "852", "941", "1040", "1209", "1336", "1477", "1995", "571", "2205", "2437", "1805", "2694"}, "70"},    // NATEL
    {{"637.5", "787.5", "937.5", "1087.5", "1237.5", "1387.5", "1537.5", "1687.5", "1837.5", "1987.5", "", "", "", "", "487.5", ""}, "40"},   // MODAL
    {{"400.0", "697.0", "770.0", "852.0", "941.0", "1209.0", "1335.0", "1477.0", "1663.0", "1800.0", "1900.0", "2000.0", "2100.0", "2200.0", "2300.0", "0.0"}, "70"},   // CCITT
};
// clang-format on

constexpr int PdveiStandard = 5;
// Digit value of "A", used for the one table cell exempt from the padding rule.
constexpr int DigitA = 10;

// "B  810": a whole three-digit frequency takes a second space, lining up with four digits.
QString toneLine(int standard, int digit)
{
    const QString name = QString::number(digit, 16).toUpper();
    const QString tone = QString::fromLatin1(Standards[standard].tones[digit]);
    // A digit without a tone still gets its line, with no trailing space, so the card keeps the
    // same number of lines for every standard.
    if (tone.isEmpty())
        return name;
    bool whole = false;
    // Only a text that is an integer in full sets the flag: "810" does, while "652.0" and
    // "825/885" don't and so keep the single space.
    tone.toInt(&whole);
    // ZVEI1 digit B is "810" and becomes "B  810" with two spaces, its digit 0 becomes "0 2400"
    // with one. PDVEI1 digit A is "825" but keeps one space through the exception.
    const bool pad = whole && tone.size() == 3 && !(standard == PdveiStandard && digit == DigitA);
    return name + (pad ? QLatin1String("  ") : QLatin1String(" ")) + tone;
}

} // namespace

std::optional<ToneCard> toneCard(int standard, int language)
{
    if (standard < 0 || standard >= FiveToneStandardCount)
        return std::nullopt;
    // Four heading lines, two of them blank, then 16 tones, the length and two role notes make up
    // the 23 lines the card's type promises.
    QStringList lines = {QString(), fiveToneStandardName(standard), QString(),
                         textIn(text::ToneCardFrequencies, language)};
    for (int digit = 0; digit < 16; ++digit)
        lines.append(toneLine(standard, digit));
    lines.append(textIn(text::ToneCardLength, language) + QLatin1String("(ms) ")
                 + QLatin1String(Standards[standard].length));
    lines.append(textIn(text::ToneCardGroupTone, language));
    lines.append(textIn(text::ToneCardRepeatTone, language));
    return ToneCard{lines.join(QLatin1String("\r\n")), QStringLiteral("宋体"), 10.5};
}

} // namespace zq
