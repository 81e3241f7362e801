#pragma once
// Which entries of the two-tone call list and of the special-call list are defined, as their
// occupancy maps tell (a set bit marks an empty entry), the sixteen DTMF memories in use and their
// names. Other forms offer a channel or an alarm only the defined entries; a channel stores its
// choice as a position among them, so the order here is the one stored positions count in.

#include "core/image.h"

#include <QList>
#include <QString>

namespace zq {

constexpr int DtmfMemoryCount = 16;

// The defined entries in ascending order: 0-31 of TwoToneCallList, 0-99 of SpecialCallList. The
// map bits past entry 99 belong to no entry and are never read.
QList<int> definedTwoToneCalls(Image &image);
QList<int> definedSpecialCalls(Image &image);

// The DTMF memories in use (their length byte is not 0), 0-15 in ascending order.
QList<int> dtmfMemoriesInUse(Image &image);

// "M1" to "M16" for the memories 0 to 15.
QString dtmfMemoryName(int index);

} // namespace zq
