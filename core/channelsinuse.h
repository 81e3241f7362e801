#pragma once
// The programmed channels, as the settings dialogs offer them: a record whose first byte is not 0
// is programmed. Memory channels are numbered 0-199; "PA" counts as 200 and "PB" as 201.

#include "image.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace zq {

inline constexpr int ChannelNumberPA = 200;
inline constexpr int ChannelNumberPB = 201;

// The programmed memory channels in ascending order, then "PA" and "PB" when `withSpecials` and
// they are programmed. "VFO" is never offered.
QList<int> programmedChannels(const Image &image, bool withSpecials = false);

// A channel as a list shows it: its decimal number without leading zeros, "PA" or "PB".
QString channelItemText(int channel);
QStringList channelItemTexts(const QList<int> &channels);

} // namespace zq
