/*
 * Builds the strings for fixed choice lists and converts between a stored value and a choice. The
 * builders append in ascending index order, so an item's position follows from its arguments, and
 * a range whose last is below its first gives an empty list.
 */
#include "listitems.h"

#include "strings.h"

namespace zq {

QStringList textItems(std::initializer_list<text::Id> ids)
{
    QStringList out;
    for (text::Id id : ids)
        out.append(LoadText(id));
    return out;
}

QStringList numberItems(int first, int last, const QString &unit)
{
    QStringList out;
    for (int n = first; n <= last; ++n)
        out.append(QString::number(n) + unit);
    return out;
}

QStringList steppedItems(int first, int step, int count)
{
    QStringList out;
    out.reserve(count);
    for (int k = 0; k < count; ++k)
        out.append(QString::number(first + k * step));
    return out;
}

QString tenthsText(int tenths)
{
    return QStringLiteral("%1.%2").arg(tenths / 10).arg(tenths % 10);
}

QStringList tenthsItems(int first, int last)
{
    QStringList out;
    for (int n = first; n <= last; ++n)
        out.append(tenthsText(n));
    return out;
}

int offeredValue(const QList<int> &offered, int value)
{
    return offered.contains(value) ? value : NoChoice;
}

// NoChoice and a real choice of 0 both store 0. The cast keeps eight bits, so a choice must lie in
// 0 to 255.
quint8 storedChoice(int choice)
{
    return choice == NoChoice ? 0 : quint8(choice);
}

} // namespace zq
