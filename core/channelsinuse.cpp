/*
 * Lists the channels in use by looking at the first byte of each record in the image, and turns
 * channel numbers into the texts a list shows.
 */
#include "channelsinuse.h"

#include "regions.h"

namespace zq {

QList<int> programmedChannels(const Image &image, bool withSpecials)
{
    QList<int> out;
    // Record n starts n record sizes after the first, so the index is also the channel number.
    for (int n = 0; n < addr::MemoryChannelCount; ++n)
        if (image.at(addr::MemoryChannels + n * addr::ChannelRecordSize) != 0)
            out.append(n);
    // Appended last, 200 and 201 keep the list ascending.
    if (withSpecials) {
        if (image.at(addr::ChannelPA) != 0)
            out.append(ChannelNumberPA);
        if (image.at(addr::ChannelPB) != 0)
            out.append(ChannelNumberPB);
    }
    return out;
}

QString channelItemText(int channel)
{
    if (channel == ChannelNumberPA)
        return QStringLiteral("PA");
    if (channel == ChannelNumberPB)
        return QStringLiteral("PB");
    return QString::number(channel);
}

QStringList channelItemTexts(const QList<int> &channels)
{
    QStringList out;
    for (int c : channels)
        out.append(channelItemText(c));
    return out;
}

} // namespace zq
