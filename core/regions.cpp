/*
 * Holds the map that assigns each address of the 16 KB image to a region with an owner and an
 * initial fill, and finds the region for an address. The table is built on the first call and
 * lives until the program ends, so references returned by both functions stay valid. The lookup
 * depends on the rows being sorted and leaving no gaps.
 */
#include "regions.h"

#include <QtGlobal>

namespace zq {

const QList<Region> &regionTable()
{
    using O = RegionOwner;
    using F = RegionFill;
    // Each row must start one past the end of the row before it. The bounds are literals that
    // repeat the constants in the header, so a changed entry count or size must be carried over by
    // hand: 200 channels of 32 bytes fill 0x2000 to 0x38FF. Rows owned by NoField have an empty
    // name.
    static const QList<Region> table = {
        {0x0000, 0x000F, "RadioRow0", O::RadioLink, F::Zero},
        {0x0010, 0x00FF, "EmbeddedInfo", O::RadioLink, F::Defaults},       // 0x0017 = ModelCode
        {0x0100, 0x0119, "EmptyChannelMap", O::ChannelEditing, F::FF},
        {0x011A, 0x011F, "", O::NoField, F::FF},
        {0x0120, 0x0139, "ScanSkipMap", O::ChannelEditing, F::FF},
        {0x013A, 0x01FF, "", O::NoField, F::FF},
        {0x0200, 0x020F, "", O::NoField, F::Zero},
        {0x0210, 0x0215, "StartingPassword", O::FunctionSettings, F::Defaults},
        {0x0216, 0x021F, "", O::NoField, F::Zero},
        {0x0220, 0x022F, "FunctionSettings", O::FunctionSettings, F::Defaults},
        {0x0230, 0x023F, "FunctionSettings", O::FunctionAndSignalling, F::Defaults},   // bit 2 of 0x0230 and 0x0232: DTMF
        {0x0240, 0x025F, "", O::NoField, F::Zero},
        {0x0260, 0x027F, "ChannelRecord PB", O::ChannelEditing, F::Zero},
        {0x0280, 0x029F, "ChannelRecord PA", O::ChannelEditing, F::Zero},
        {0x02A0, 0x02BF, "", O::NoField, F::Zero},
        {0x02C0, 0x02DF, "ChannelRecord VFO", O::ChannelEditing, F::Defaults},
        {0x02E0, 0x02EF, "DtmfSettings", O::Signalling, F::Defaults},
        {0x02F0, 0x02FF, "DtmfRemoteCodes", O::Signalling, F::Zero},
        {0x0300, 0x030F, "TwoToneSettings", O::Signalling, F::Defaults},
        {0x0310, 0x031F, "TwoToneFrequencies", O::Signalling, F::Defaults},
        {0x0320, 0x033F, "FiveToneSettings", O::Signalling, F::Defaults},
        {0x0340, 0x035F, "DtmfPttIdCode", O::Signalling, F::Zero},
        {0x0360, 0x037F, "PttIdCode", O::Signalling, F::Defaults},
        {0x0380, 0x0383, "TwoToneListMap", O::Signalling, F::Defaults},         // FE FF FF FF
        {0x0384, 0x038F, "", O::NoField, F::FF},
        {0x0390, 0x039C, "SpecialCallMap", O::Signalling, F::Defaults},         // FE, then FF
        {0x039D, 0x039F, "", O::NoField, F::FF},
        {0x03A0, 0x03AF, "EmergencySettings", O::FunctionSettings, F::Defaults},
        {0x03B0, 0x03BF, "ScanSettings", O::FunctionSettings, F::Defaults},
        {0x03C0, 0x03DF, "", O::NoField, F::Zero},
        {0x03E0, 0x03E6, "StartingDisplay", O::FunctionSettings, F::Zero},
        {0x03E7, 0x03EF, "", O::NoField, F::Zero},
        {0x03F0, 0x03FF, "", O::NoField, F::FF},
        {0x0400, 0x04FF, "DtmfMemory", O::Signalling, F::Zero},
        {0x0500, 0x05FF, "InfoCodeGroup", O::Signalling, F::Zero},
        {0x0600, 0x0AFF, "", O::NoField, F::Zero},
        {0x0B00, 0x0CFF, "TwoToneCallList", O::Signalling, F::Defaults},
        {0x0D00, 0x197F, "SpecialCallList", O::Signalling, F::Defaults},
        {0x1980, 0x1BFF, "CommNote ids", O::FunctionSettings, F::Zero},
        {0x1C00, 0x1FFF, "CommNote names", O::FunctionSettings, F::Zero},
        {0x2000, 0x38FF, "ChannelRecord memory channels", O::ChannelEditing, F::Zero},
        {0x3900, 0x3FFF, "", O::NoField, F::Zero},
    };
    return table;
}

const Region &regionAt(int addr)
{
    const auto &table = regionTable();
    // The table is in address order; a binary search keeps the lookup cheap for the memory map.
    int lo = 0, hi = int(table.size()) - 1;
    // Row lo starts at or below addr, and every row after hi starts above it. Rounding mid up
    // matters: with lo and hi adjacent, rounding down would give lo again and the loop would never
    // end. For 0x0118 the search narrows from 42 rows to row 2, EmptyChannelMap.
    while (lo < hi) {
        const int mid = (lo + hi + 1) / 2;
        if (table[mid].first <= addr)
            lo = mid;
        else
            hi = mid - 1;
    }
    // An address outside the image still lands on the first or last row, so only this assertion
    // notices it.
    Q_ASSERT(addr >= table[lo].first && addr <= table[lo].last);
    return table[lo];
}

} // namespace zq
