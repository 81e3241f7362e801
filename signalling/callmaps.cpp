#include "callmaps.h"

#include "dtmf.h"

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
    // A memory's code is empty exactly when its length byte is 0; the memories lie one a row.
    QList<int> inUse;
    for (int k = 0; k < DtmfMemoryCount; ++k)
        if (!DtmfCode(image, addr::DtmfMemory + k * Image::Cols, DtmfCode::CodeBytes).text().isEmpty())
            inUse.append(k);
    return inUse;
}

QString dtmfMemoryName(int index)
{
    return QStringLiteral("M%1").arg(index + 1);
}

} // namespace zq
