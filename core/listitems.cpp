#include "listitems.h"

#include "strings.h"

namespace zq {

QStringList textItems(std::initializer_list<int> ids)
{
    QStringList out;
    for (int id : ids)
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

QStringList tenthsItems(int first, int last)
{
    QStringList out;
    for (int n = first; n <= last; ++n)
        out.append(QStringLiteral("%1.%2").arg(n / 10).arg(n % 10));
    return out;
}

} // namespace zq
