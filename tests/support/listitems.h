#pragma once
// What a list shows, item by item, and the words and runs of numbers a list's items are written
// as, so a test holds a whole list against the items it must offer.

#include <QComboBox>
#include <QList>
#include <QString>
#include <QStringList>

namespace zq::test {

inline QStringList items(const QComboBox *box)
{
    QStringList out;
    for (int k = 0; k < box->count(); ++k)
        out.append(box->itemText(k));
    return out;
}

// A list's word as the user reads it in `language` (1 Chinese, otherwise English), each written
// out in both: const auto t = wordsIn(language); t("Off", "关").
inline auto wordsIn(int language)
{
    return [language](const char *english, const char *chinese) {
        return QString::fromUtf8(language == 1 ? chinese : english);
    };
}

// "first", "first + step", ... up to "last", each followed by `unit`.
inline QStringList numbers(int first, int last, int step = 1, const QString &unit = QString())
{
    QStringList out;
    for (int n = first; n <= last; n += step)
        out.append(QString::number(n) + unit);
    return out;
}

// Tenths from `first` to `last` with one decimal and a point: tenths(5, 7) is "0.5", "0.6", "0.7".
inline QStringList tenths(int first, int last)
{
    QStringList out;
    for (int n = first; n <= last; ++n)
        out.append(QStringLiteral("%1.%2").arg(n / 10).arg(n % 10));
    return out;
}

// The stored values `first` to `last`, one per item.
inline QList<int> values(int first, int last)
{
    QList<int> out;
    for (int n = first; n <= last; ++n)
        out.append(n);
    return out;
}

} // namespace zq::test
