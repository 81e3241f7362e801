/*
 * Converts between stored channel values and the texts that show them, and normalises what is
 * typed for a tone or a name. A choice's position in its list is its stored value, so the lookups
 * by index and listValue read the same lists in opposite directions. A typed tone is first rounded
 * and limited by roundedWithin, then spelled as the tone table spells it. No state is kept here:
 * results follow from the arguments, LoadText and the locale's decimal point.
 */
#include "channeltexts.h"

#include "channelrecord.h"

#include "core/numbers.h"
#include "core/strings.h"
#include "core/tones.h"
#include "forms/dialogkit.h"

#include <QLocale>

namespace zq {

namespace {

// These codes have one more step at the front of the list, which moves every later index up by
// one: index 0 is "2.5K" for them and "5K" for the others.
bool hasTwoAndAHalf(quint8 modelCode)
{
    return modelCode >= 2 && modelCode <= 7;
}

// The bounds check lets a stray stored value still show a text: step index 9 is "50K" in the
// ten-entry list but lies past the nine-entry one and gives the fallback.
QString textAt(const QStringList &list, int value, const QString &fallback)
{
    return value >= 0 && value < list.size() ? list[value] : fallback;
}

// A number read from text, rounded to `scale` decimals with a half going away from zero, and
// held to [lo, hi] (both in the same scaled units). Empty when the text holds no readable number.
std::optional<qint64> roundedWithin(const QString &text, int scale, qint64 lo, qint64 hi)
{
    QString t = text;
    t.replace(QLocale().decimalPoint(), QStringLiteral("."));
    const std::optional<Decimal> d = readLeadingNumber(t);
    if (!d)
        return std::nullopt;
    // Both limits are tested before scaling, so a very large number returns `hi` without being
    // scaled.
    if (d->compareScaled(lo, scale) < 0)
        return lo;
    if (d->compareScaled(hi, scale) > 0)
        return hi;
    const Decimal::Scaled s = d->scaled(scale);
    // At scale 1, 88.55 has magnitude 885 and rest Half, which gives 886.
    const bool up = s.rest == Decimal::Rest::Half || s.rest == Decimal::Rest::AboveHalf;
    return qBound(lo, s.magnitude + (up ? 1 : 0), hi);
}

} // namespace

QStringList stepTexts(quint8 modelCode)
{
    QStringList list{QStringLiteral("5K"),  QStringLiteral("6.25K"), QStringLiteral("8.33K"),
                     QStringLiteral("10K"), QStringLiteral("12.5K"), QStringLiteral("20K"),
                     QStringLiteral("25K"), QStringLiteral("30K"),   QStringLiteral("50K")};
    if (hasTwoAndAHalf(modelCode))
        list.prepend(QStringLiteral("2.5K"));
    return list;
}

QStringList spacingTexts()
{
    return {QStringLiteral("25K"), QStringLiteral("20K"), QStringLiteral("12.5K")};
}

QStringList powerTexts()
{
    return {LoadText(text::High), LoadText(text::Mid), LoadText(text::Low)};
}

QStringList signallingTexts()
{
    return {LoadText(text::SignallingOff), QStringLiteral("DTMF"), QStringLiteral("2Tone"), QStringLiteral("5Tone")};
}

QString stepText(quint8 modelCode, int index)
{
    return textAt(stepTexts(modelCode), index, QStringLiteral("5K"));
}

QString spacingText(int value)
{
    return textAt(spacingTexts(), value, spacingTexts().first());
}

QString powerText(int value)
{
    return textAt(powerTexts(), value, LoadText(text::High));
}

QString signallingText(int value)
{
    return textAt(signallingTexts(), value, LoadText(text::None));
}

int listValue(const QStringList &list, const QString &text)
{
    return qMax(0, int(list.indexOf(text)));
}

QString defaultStepText(quint8 modelCode)
{
    return hasTwoAndAHalf(modelCode) ? QStringLiteral("2.5K") : QStringLiteral("5K");
}

QString normaliseTypedTone(const QString &typed, const QString &fallback)
{
    // An empty text leaves a null character, which matches neither branch and ends as text::None.
    const QChar h = typed.isEmpty() ? QChar() : typed.front();
    if (h >= QLatin1Char('0') && h <= QLatin1Char('9')) {
        const std::optional<qint64> tenths = roundedWithin(typed, 1, 600, 2600);
        if (!tenths)
            return fallback;
        // The lookup goes by text, so the tenths are spelled out again: "88.54" gives 885, then
        // "88.5" with the locale's decimal point.
        const QString text = QStringLiteral("%1%2%3").arg(*tenths / 10).arg(QLocale().decimalPoint()).arg(*tenths % 10);
        const int i = toneIndex(text);
        return i >= CtcssFirst && i <= CtcssLast ? text : fallback;
    }
    if (h == QLatin1Char('D')) {
        // The limit of 777 keeps the first digit octal, so only the other two need correcting:
        // "D689" becomes 689, then "677". Padding turns "D23" into "023", and an unreadable number
        // counts as 0.
        QString digits = QStringLiteral("%1").arg(roundedWithin(typed.mid(1), 0, 0, 777).value_or(0), 3, 10, QLatin1Char('0'));
        // Octal digits only: an 8 or 9 becomes the highest octal digit.
        for (int i : {1, 2})
            if (digits[i] > QLatin1Char('7'))
                digits[i] = QLatin1Char('7');
        return QLatin1Char('D') + digits + (typed.endsWith(QLatin1Char('I')) ? QLatin1Char('I') : QLatin1Char('N'));
    }
    return LoadText(text::None);
}

QString admittedChannelName(const QString &text)
{
    return admittedText(text, admitNameCharacter, ChannelRecord::NameLength);
}

int squelchModeFor(const QString &rxToneText, const QString &signallingText)
{
    const bool tone = rxToneText != LoadText(text::None) && toneIndex(rxToneText) >= CtcssFirst;
    // The text::None that signallingText gives for an unknown value has no position of its own
    // here, so it counts as Off.
    const bool signal = listValue(signallingTexts(), signallingText) != 0;
    // Tone and signalling add up as two bits: a tone alone gives 1, DTMF alone 2, both 3.
    return (tone ? 1 : 0) + (signal ? 2 : 0);
}

QString channelLabel(int row)
{
    switch (row) {
    case RowPA:
        return QStringLiteral("PA");
    case RowPB:
        return QStringLiteral("PB");
    case RowVFO:
        return QStringLiteral("VFO");
    default:
        return QString::number(row - 1);
    }
}

QString channelCaption(int row)
{
    const QString label = channelLabel(row);
    const QString gap = row >= RowPA ? QStringLiteral("  ") : QStringLiteral(" ");
    return LoadText(text::ChannelInformation) + QLatin1Char('(') + LoadText(text::ChannelShort) + gap + label + QLatin1Char(')');
}

} // namespace zq
