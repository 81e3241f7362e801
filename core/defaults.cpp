#include "defaults.h"

#include "globals.h"
#include "image.h"
#include "regions.h"
#include "registry.h"

#include <QList>

namespace zq {

namespace {

struct Bytes {
    int address;
    const char *hex;
};

// The settings of a new image that are not 0, row by row where a whole row is defaulted.
constexpr Bytes Settings[] = {
    {addr::FunctionSettings, "00000004000000001800000003000001"},   // squelch 4, backlight 24, TOT 3, beep
    {addr::DtmfTransmitTime, "01"},
    {addr::DtmfSettings, "0E0A0032146400000001000000011400"},
    {addr::TwoToneSettings, "910C4124483A33140005050A0A640100"},    // decode pair and dividers, little-endian
    {addr::TwoToneFrequencies, "0C91244118794FD6"},                   // tones A-D, big-endian
    {addr::FiveToneSettings, "00000005070102030405003214006414"},
    {addr::FiveToneSettings + 16, "010D0F14"},
    {addr::PttIdBot + 3, "07"},
    {addr::PttIdEot + 3, "07"},
    {addr::EmergencySettings, "0000000A000000000000001401000000"},
    {addr::ScanSettings, "0100000F191E1E0001FF"},
    {addr::TwoToneCallList, "49078602910C4124"},                      // entry 0: dividers, then frequencies
    {addr::SpecialCallList + 2, "050712345E"},                        // entry 0: length, tone length, 12345
};

// Rows a new image fills with 0xFF: both channel maps and the bytes after them, the two call
// list maps, and the last row of the settings area.
struct Span {
    int address, count;
};
constexpr Span FilledRows[] = {
    {addr::EmptyChannelMap, 0x100},
    {addr::TwoToneListMap, 0x20},
    {addr::SettingsLastRow, 0x10},
};

// The "VFO" record of a new image, by model code: its leading bytes (the rest are 0). Codes
// without a line get an empty record. 0x12 gets 225 MHz, inside its 220-229.995 MHz band: at
// 215 MHz the channel list would show a new image's "VFO" as empty.
struct VfoLine {
    QList<int> codes;
    const char *record;
};
const VfoLine VfoLines[] = {
    {{0x00}, "00360000"},
    {{0x01}, "00380000"},
    {{0x02, 0x05}, "01550000"},
    {{0x03, 0x07}, "014500000000000005"},
    {{0x04}, "01450000"},
    {{0x06}, "01460000"},
    {{0x10}, "02450000"},
    {{0x11, 0x13}, "02400000"},
    {{0x12}, "02250000"},
    {{0x14, 0x15}, "02500000"},
    {{0x16, 0x17}, "02480000"},
    {{0x20, 0x23, 0x24, 0x25, 0x26, 0x27}, "03500000"},
    {{0x21}, "03600000"},
    {{0x22}, "037000000000000006"},
    {{0x30, 0x32, 0x33}, "04350000"},
    // 5 MHz offset left simplex, 12.5K step, and tones "88.5"/"D023N" stored but not in use.
    {{0x31}, "04350000000500000600000009091313"},
    {{0x34}, "04310000"},
    {{0x35}, "04760000"},
    {{0x36}, "04200000"},
    {{0x37}, "04150000"},
};

// One base channel of a factory set: channel n and n + 16 share it, n + 16 with the compander on.
struct FactoryChannel {
    const char *rxFreq;   // bytes 0-3
    quint8 byte9, byte10, toneTypes;
    const char *tones;    // bytes 12-15
    quint8 squelchMode;   // byte 29
};

constexpr FactoryChannel UhfSet[16] = {
    {"04353250", 0x00, 0x00, 0x00, "09090F0F", 0},
    {"04364375", 0x00, 0x00, 0x00, "09090F0F", 0},
    {"04376550", 0x00, 0x00, 0x05, "01010F0F", 1},   // 67.0
    {"04387250", 0x00, 0x00, 0x05, "15150F0F", 1},   // 131.8
    {"04398750", 0x00, 0x00, 0x05, "32320F0F", 1},   // 254.1
    {"04411250", 0x00, 0x00, 0x0A, "09092929", 1},   // D051N
    {"04424750", 0x00, 0x00, 0x0A, "09099696", 1},   // D226N
    {"04457250", 0x20, 0x20, 0x0A, "09094E4E", 1},   // D516N
    {"04468750", 0x00, 0x00, 0x0A, "09098F8F", 1},   // D217N
    {"04479250", 0x00, 0x00, 0x0A, "0909C5C5", 1},   // D305N
    {"04483450", 0x00, 0x00, 0x0A, "0909E5E5", 1},   // D345N
    {"04495250", 0x20, 0x20, 0x0A, "09091515", 1},   // D425N
    {"04518250", 0x10, 0x10, 0x0A, "0909ACAC", 1},   // D254I
    {"04617250", 0x30, 0x30, 0x0A, "09095C5C", 1},   // D534I
    {"04558750", 0x30, 0x30, 0x0A, "0909A5A5", 1},   // D645I
    {"04355850", 0x30, 0x30, 0x0A, "0909F5F5", 1},   // D765I
};

constexpr FactoryChannel VhfSet[16] = {
    {"01451000", 0x00, 0x00, 0x00, "09090F0F", 1},
    {"01451450", 0x00, 0x00, 0x00, "09090F0F", 1},
    {"01440750", 0x00, 0x00, 0x05, "01010F0F", 1},   // 67.0
    {"01443750", 0x00, 0x00, 0x05, "15150F0F", 1},   // 131.8
    {"01445250", 0x00, 0x00, 0x05, "32320F0F", 1},   // 254.1
    {"01446350", 0x00, 0x00, 0x0A, "09092929", 1},   // D051N
    {"01448750", 0x00, 0x00, 0x0A, "09099696", 1},   // D226N
    {"01449850", 0x20, 0x20, 0x0A, "09094E4E", 1},   // D516N
    {"01456000", 0x00, 0x00, 0x0A, "09095D5D", 1},   // D135N
    {"01451250", 0x00, 0x00, 0x0A, "09098F8F", 1},   // D217N
    {"01452250", 0x00, 0x00, 0x0A, "0909C5C5", 1},   // D305N
    {"01454350", 0x00, 0x00, 0x0A, "0909E5E5", 1},   // D345N
    {"01455700", 0x20, 0x20, 0x0A, "09091515", 1},   // D425N
    {"01458050", 0x30, 0x30, 0x0A, "09095C5C", 1},   // D534I
    {"01459250", 0x30, 0x30, 0x0A, "0909A5A5", 1},   // D645I
    {"01459950", 0x30, 0x30, 0x0A, "0909F5F5", 1},   // D765I
};

constexpr quint8 CompanderBit = 0x40;   // byte 10 bit 6
constexpr int FactoryChannels = 32;

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

ImageView channel(int n)
{
    return ImageView(RadioData, addr::MemoryChannels + n * addr::ChannelRecordSize, addr::ChannelRecordSize);
}

void writeFactorySet(const FactoryChannel (&set)[16], quint8 stepIndex)
{
    for (int n = 0; n < FactoryChannels; ++n) {
        const FactoryChannel &c = set[n % 16];
        ImageView record = channel(n);
        record.setBytes(0, hex(c.rxFreq));
        record.setByte(8, stepIndex);
        record.setByte(9, c.byte9);
        record.setByte(10, n < 16 ? c.byte10 : quint8(c.byte10 | CompanderBit));
        record.setByte(11, c.toneTypes);
        record.setBytes(12, hex(c.tones));
        record.setByte(29, c.squelchMode);
    }
}

} // namespace

QByteArray defaultPowerOnPassword()
{
    const QString value = configValue(QStringLiteral("DefaultPassword"));
    if (value.size() != addr::StartingPasswordLen)
        return {};
    for (const QChar ch : value)
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return {};
    return value.toLatin1();
}

void InitDefaultData()
{
    RadioData.fill(0);
    for (const Span &rows : FilledRows)
        RadioData.fill(rows.address, rows.count, 0xFF);
    // Entry 0 of each call list is defined in a new image; this follows the 0xFF fill above.
    RadioData.at(addr::TwoToneListMap) = 0xFE;
    RadioData.at(addr::SpecialCallMap) = 0xFE;

    if (ModelCode == 0x31)
        RadioData.setBytes(addr::StartingPassword, defaultPowerOnPassword());

    for (const Bytes &b : Settings)
        RadioData.setBytes(b.address, hex(b.hex));
    for (int k = 1; k < addr::SpecialCallEntries; ++k)
        RadioData.at(addr::SpecialCallList + k * addr::SpecialCallEntrySize + 3) = 7;   // tone length

    for (const VfoLine &line : VfoLines)
        for (int code : line.codes)
            if (code == ModelCode)
                RadioData.setBytes(addr::ChannelVFO, hex(line.record));

    RadioData.at(addr::ModelMirror) = ModelCode;
    SaveSnapshot();
    MarkSaved();
}

void InitFactoryChannels()
{
    InitDefaultData();
    const bool uhf = ModelCode == 0x31;
    const bool vhf = ModelCode == 0x03 || ModelCode == 0x07;
    if (uhf) {
        writeFactorySet(UhfSet, 4);   // "12.5K" in the list without "2.5K"
        channel(31).setBytes(12, hex("0000"));
    } else if (vhf) {
        writeFactorySet(VhfSet, 5);   // "12.5K" in the list that starts with "2.5K"
        channel(1).setByte(26, 0x20);
        channel(17).setByte(26, 0x20);
        channel(28).setBytes(0, hex("01455750"));   // 145.5750 where channel 12 has 145.5700
    }
    constexpr int FactoryMapBytes = FactoryChannels / 8;
    if (uhf || vhf)
        RadioData.fill(addr::EmptyChannelMap, FactoryMapBytes, 0);
    RadioData.fill(addr::ScanSkipMap, FactoryMapBytes, 0);   // scanned, with or without a channel
    SaveSnapshot();
    MarkSaved();
}

} // namespace zq
