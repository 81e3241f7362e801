#include "callmaps.h"

#include "core/regions.h"

namespace zq {

namespace {

QList<int> definedEntries(Image &image, int mapBase, int entries)
{
    const ImageView map(image, mapBase, (entries + 7) / 8);
    QList<int> defined;
    for (int i = 0; i < entries; ++i)
        if (!map.bit(i))
            defined.append(i);
    return defined;
}

} // namespace

QList<int> definedTwoToneCalls(Image &image)
{
    return definedEntries(image, addr::TwoToneListMap, addr::TwoToneCallEntries);
}

QList<int> definedSpecialCalls(Image &image)
{
    return definedEntries(image, addr::SpecialCallMap, addr::SpecialCallEntries);
}

QString dtmfMemoryName(int index)
{
    return QStringLiteral("M%1").arg(index + 1);
}

} // namespace zq
