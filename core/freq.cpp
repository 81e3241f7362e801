#include "freq.h"

#include "numbers.h"

#include <QLocale>

namespace zq {

QString formatFreq(Freq10 value)
{
    const bool negative = value < 0;
    const qint64 m = negative ? -value : value;
    return QStringLiteral("%1%2%3%4")
        .arg(negative ? QStringLiteral("-") : QString())
        .arg(m / 100000)
        .arg(QLocale().decimalPoint())
        .arg(m % 100000, 5, 10, QLatin1Char('0'));
}

std::optional<Freq10> freqFromText(const QString &text)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    t.replace(QLocale().decimalPoint(), QStringLiteral("."));
    const std::optional<Decimal> d = readLeadingNumber(t);
    if (!d)
        return std::nullopt;
    return d->roundedHalfEven(5);
}

Freq10 checkFreq(const QString &freq, Freq10 min, Freq10 max, bool *aboveBand)
{
    if (aboveBand)
        *aboveBand = false;
    // A text with a comma is read in the user's number format, any other as its leading number.
    const std::optional<Decimal> x = freq.contains(QLatin1Char(',')) ? readLocaleNumber(freq) : readLeadingNumber(freq);
    if (!x)
        return min;   // what cannot be read ends quietly in the band minimum
    if (x->compareScaled(max, 5) > 0) {
        if (aboveBand)
            *aboveBand = true;
        return max;
    }
    if (x->compareScaled(min, 5) < 0)
        return min;
    const qint64 k = *x->roundedHalfEven(5);
    const qint64 on5k = k - k % 500;
    const qint64 on6k25 = k - k % 625;
    // Both lie at or below the typed value, so the nearer one is the higher; a tie keeps 5 kHz.
    return on6k25 > on5k ? on6k25 : on5k;
}

QString CheckRxFreq(const QString &freq)
{
    return formatFreq(checkFreq(freq, Band.rxMin, Band.rxMax, nullptr));
}

QString CheckTxFreq(const QString &freq, bool *aboveBand)
{
    return formatFreq(checkFreq(freq, Band.txMin, Band.txMax, aboveBand));
}

} // namespace zq
