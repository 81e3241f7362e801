#pragma once
// What the channel tests share: a fresh program state on a 400-489.995 MHz radio, and reading
// and writing whole records as hexadecimal text.

#include "channels/channelrow.h"

#include "core/bands.h"
#include "core/globals.h"
#include "core/tones.h"

#include <QLocale>
#include <QStringList>

namespace zq::test {

inline void resetChannelState()
{
    resetGlobals();
    QLocale::setDefault(QLocale::c());
    ToneList = GetToneList();
    ModelCode = 0x31;
    SetBandLimits();
    ChannelGridRows = 204;
    ChannelGridCols = 11;
}

inline QByteArray recordBytes(int row, int off = 0, int count = ChannelRecord::Size)
{
    return ChannelRecord(RadioData, row).view().bytes(off, count);
}

// Writes the leading bytes of a record from hexadecimal text; the rest stay.
inline void setRecord(int row, const QByteArray &hex)
{
    ChannelRecord(RadioData, row).view().setBytes(0, QByteArray::fromHex(hex));
}

// The nine cell texts of a row, columns 1 to 9 in order.
inline ChannelRowTexts rowOf(const QStringList &cells)
{
    ChannelRowTexts t;
    for (int c = FirstTextColumn; c <= LastTextColumn; ++c)
        t[c] = cells.value(c - 1);
    return t;
}

} // namespace zq::test
