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

QList<int> dtmfMemoriesInUse(Image &image)
{
    // A memory is twelve digit bytes followed by its length byte, one row each.
    constexpr int lengthByte = 12;
    QList<int> inUse;
    for (int k = 0; k < DtmfMemoryCount; ++k)
        if (ImageView(image, addr::DtmfMemory + k * Image::Cols, Image::Cols).byte(lengthByte) != 0)
            inUse.append(k);
    return inUse;
}

QString dtmfMemoryName(int index)
{
    return QStringLiteral("M%1").arg(index + 1);
}

} // namespace zq
