/*
 * Parses typed, stored and built-in numbers into exact decimal digits, then scales, rounds and
 * compares them in integer arithmetic. Each reader first reduces its text to plain bytes, then
 * parseDecimalPrefix collects digits and exponent and normalised brings them to one canonical
 * form. Rounding and comparison both go through scaled, which relies on that form: its test for an
 * exact half holds only if the last digit is not 0.
 */
#include "numbers.h"

#include <QLocale>

namespace zq {

namespace {

constexpr int MaxIntDigits = 18;
constexpr int MaxExponent = 4000;   // far beyond any number a user means; larger overflows

// Strips zeros at both ends, raising the exponent for each one dropped on the right: "00120" with
// exponent 0 becomes "12" with exponent 1. Zero ends up with no digits, no sign and exponent 0, so
// "-0" equals "0".
Decimal normalised(bool negative, QByteArray digits, qint64 exp10)
{
    int lead = 0;
    while (lead < digits.size() && digits[lead] == '0')
        ++lead;
    digits.remove(0, lead);
    while (!digits.isEmpty() && digits.endsWith('0')) {
        digits.chop(1);
        ++exp10;
    }
    Decimal d;
    d.digits = digits;
    d.negative = negative && !digits.isEmpty();
    d.exp10 = digits.isEmpty() ? 0 : int(exp10);
    return d;
}

// Parses sign, digits, point, digits and exponent from s at pos; stops at the first character
// that does not continue the number. Returns false on an exponent overflow.
bool parseDecimalPrefix(const QByteArray &s, int &pos, Decimal &out, bool allowExponent)
{
    bool negative = false;
    if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) {
        negative = s[pos] == '-';
        ++pos;
    }
    QByteArray digits;
    qint64 exp10 = 0;
    while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9')
        digits.append(s[pos++]);
    if (pos < s.size() && s[pos] == '.') {
        ++pos;
        while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') {
            digits.append(s[pos++]);
            --exp10;
        }
    }
    if (allowExponent && pos < s.size() && !digits.isEmpty()
        && (s[pos] == 'e' || s[pos] == 'E' || s[pos] == 'd' || s[pos] == 'D')) {
        // Looks ahead with p and commits to pos only once an exponent digit is found. "12e+"
        // therefore reads as 12 with the "e" left unread, which the leading readers ignore and
        // readLocaleNumber refuses.
        int p = pos + 1;
        bool expNegative = false;
        if (p < s.size() && (s[p] == '+' || s[p] == '-')) {
            expNegative = s[p] == '-';
            ++p;
        }
        if (p < s.size() && s[p] >= '0' && s[p] <= '9') {
            qint64 e = 0;
            while (p < s.size() && s[p] >= '0' && s[p] <= '9') {
                // The cap stops a long run of exponent digits from overflowing e, yet stays far
                // enough above MaxExponent for the range checks below to act.
                e = qMin<qint64>(e * 10 + (s[p] - '0'), qint64(MaxExponent) * 10);
                ++p;
            }
            exp10 += expNegative ? -e : e;
            pos = p;
        }
    }
    const qint64 magnitudeExp = exp10 + digits.size();
    // Zero is exempt, so "0e9999" is still 0. Otherwise "5e3999" just passes, at 3999 + 1 = 4000,
    // and "5e4000" fails.
    if (!digits.isEmpty() && digits.count('0') != digits.size() && magnitudeExp > MaxExponent)
        return false;
    if (exp10 < -MaxExponent) {
        // Far below any unit the program works in: keep the digits that matter.
        const qint64 drop = -MaxExponent - exp10;
        // Digits are cut, not rounded: "12345" with exponent -4002 loses two digits and becomes
        // "123" with exponent -4000.
        digits.chop(int(qMin<qint64>(drop, digits.size())));
        exp10 = -MaxExponent;
    }
    out = normalised(negative, digits, exp10);
    return true;
}

} // namespace

// Places the decimal point by counting digits. For 12.345 at scale 2, digits "12345" and e = -3 +
// 2 = -1 give intLen 4, so the magnitude is 1234 and the remaining "5" is exactly Half. When
// intLen exceeds the digits held, the loop pads with zeros.
Decimal::Scaled Decimal::scaled(int scale) const
{
    Scaled r;
    if (digits.isEmpty())
        return r;
    const int e = exp10 + scale;
    // Integer part: the digits before position e (from the right).
    const int intLen = int(digits.size()) + e;
    if (intLen > MaxIntDigits) {
        r.overflow = true;
        return r;
    }
    qint64 m = 0;
    for (int i = 0; i < intLen; ++i)
        m = m * 10 + (i < digits.size() ? digits[i] - '0' : 0);
    r.magnitude = m;
    const int fracStart = qMax(intLen, 0);
    if (fracStart >= digits.size())
        return r;
    // The rest begins after -intLen leading zeros when intLen < 0.
    if (intLen < 0) {
        // At least one zero follows the point, so what is left is under 0.1 whatever the digits
        // are.
        r.rest = Rest::BelowHalf;
        return r;
    }
    const char first = digits[fracStart];
    const bool more = fracStart + 1 < digits.size();   // normalised: the remaining digits are not all 0
    if (first < '5')
        r.rest = Rest::BelowHalf;
    else if (first == '5' && !more)
        r.rest = Rest::Half;
    else
        r.rest = Rest::AboveHalf;
    return r;
}

// At scale 2, 12.345 stays at 1234 because that is even, while 12.355 goes from 1235 to 1236. The
// sign is applied last, so negative values round as their magnitudes do.
std::optional<qint64> Decimal::roundedHalfEven(int scale) const
{
    const Scaled s = scaled(scale);
    if (s.overflow)
        return std::nullopt;
    qint64 m = s.magnitude;
    if (s.rest == Rest::AboveHalf || (s.rest == Rest::Half && (m % 2) == 1))
        ++m;
    return negative ? -m : m;
}

int Decimal::compareScaled(qint64 units, int scale) const
{
    const Scaled s = scaled(scale);
    if (negative) {
        if (units >= 0)
            return -1;
        // Both negative: compare magnitudes the other way round.
        if (s.overflow)
            return -1;
        const qint64 u = -units;
        if (s.magnitude != u)
            return s.magnitude > u ? -1 : 1;
        // A remainder puts the value further from zero than units, hence lower: -1.5 against -1
        // gives -1.
        return s.rest == Rest::Zero ? 0 : -1;
    }
    if (s.overflow)
        return 1;
    if (s.magnitude != units)
        return s.magnitude > units ? 1 : -1;
    return s.rest == Rest::Zero ? 0 : 1;
}

namespace {

std::optional<Decimal> readLeading(const QString &text, bool radixPrefixes)
{
    QByteArray s;
    s.reserve(text.size());
    for (QChar c : text) {
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n'))
            continue;
        // A character outside ASCII becomes a byte that no number contains, so parsing stops there
        // instead of misreading a truncated code.
        s.append(c.unicode() < 0x80 ? char(c.unicode()) : '\x7f');
    }
    int pos = 0;
    if (radixPrefixes && s.size() >= 2 && s[0] == '&' && (s[1] == 'h' || s[1] == 'H' || s[1] == 'o' || s[1] == 'O')) {
        const int base = (s[1] == 'h' || s[1] == 'H') ? 16 : 8;
        quint64 v = 0;
        for (pos = 2; pos < s.size(); ++pos) {
            const int d = QChar(s[pos]).isDigit() ? s[pos] - '0'
                : (base == 16 && QByteArray("abcdefABCDEF").contains(s[pos])) ? (s[pos] | 0x20) - 'a' + 10
                : -1;
            if (d < 0 || d >= base)
                break;
            v = v * quint64(base) + quint64(d);
            // Checking after every digit keeps v within 32 bits before the next multiplication, so
            // the 64-bit product cannot wrap. "&hFFFFFFFF" still passes.
            if (v > 0xFFFFFFFFull)
                return std::nullopt;
        }
        return normalised(false, QByteArray::number(v), 0);
    }
    Decimal d;
    if (!parseDecimalPrefix(s, pos, d, true))
        return std::nullopt;
    return d;
}

} // namespace

std::optional<Decimal> readLeadingNumber(const QString &text)
{
    return readLeading(text, false);
}

std::optional<Decimal> readSettingNumber(const QString &text)
{
    return readLeading(text, true);
}

std::optional<Decimal> readLocaleNumber(const QString &text)
{
    const QLocale locale;
    const QString point = locale.decimalPoint();
    const QString group = locale.groupSeparator();
    QString t = text.trimmed();
    // Grouping goes before the point is translated. With "." grouping and "," as point, "1.234,5"
    // becomes "1234,5" and then "1234.5"; the other order would delete the new point as well.
    if (!group.isEmpty() && group != point) {
        t.remove(group);
        // Users type an ordinary blank where the locale groups with a no-break one.
        if (group == QString(QChar(0x00A0)) || group == QString(QChar(0x202F)))
            t.remove(QLatin1Char(' '));
    }
    t.replace(point, QStringLiteral("."));
    if (t.isEmpty())
        return std::nullopt;
    QByteArray s;
    for (QChar c : t) {
        if (c.unicode() >= 0x80)
            return std::nullopt;
        s.append(char(c.unicode()));
    }
    int pos = 0;
    Decimal d;
    if (!parseDecimalPrefix(s, pos, d, true) || pos != s.size())
        return std::nullopt;
    // A lone sign or point is not a number.
    if (d.isZero() && !s.contains('0'))
        return std::nullopt;
    return d;
}

Decimal decimalLiteral(const char *text)
{
    const QByteArray s(text);
    int pos = 0;
    Decimal d;
    // Exponents are off, so an "e" in a literal stays unread and trips the assertion.
    const bool ok = parseDecimalPrefix(s, pos, d, false);
    Q_ASSERT(ok && pos == s.size());
    Q_UNUSED(ok);
    return d;
}

} // namespace zq
