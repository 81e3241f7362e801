/*
 * Translates between the image's function-setting bytes and the positions, ticks and texts of a
 * FunctionSetup, and handles the MR channel list and the key-lock bits. Loading turns values a
 * fixed list cannot show into item 0, while saving skips positions below 0, so a list without a
 * selection leaves its byte alone. Bytes shared with other settings are changed bit by bit. The
 * three MR functions belong together: one builds the item texts, one finds the item for a stored
 * channel and one turns an item back into its number.
 */
#include "functionsettings.h"

#include "core/channelsinuse.h"
#include "core/regions.h"

namespace zq {

namespace {

// Offsets within the settings rows 0x0220-0x0238.
constexpr int Length = addr::PasswordEnable - addr::FunctionSettings + 1;
// Relative to addr::FunctionSettings, so 0x02 is image address 0x0222.
constexpr int DisplayMode = 0x00;
constexpr int WorkingMode = 0x01;
constexpr int MrChannel = 0x02;
constexpr int SquelchLevel = addr::SquelchLevel - addr::FunctionSettings;
constexpr int FrequencyScan = 0x05;
constexpr int ChannelLock = 0x06;
constexpr int LampTime = 0x07;
constexpr int Brightness = addr::BacklightBrightness - addr::FunctionSettings;
constexpr int Tbst = 0x0B;
constexpr int TimeOutTimer = addr::TimeOutTimer - addr::FunctionSettings;
constexpr int AutoPowerOff = 0x0E;
constexpr int Beep = addr::Beep - addr::FunctionSettings;
constexpr int Flags = addr::SharedFlags - addr::FunctionSettings;
// Bit numbers within the Flags byte, 0x0230; its bit 2 belongs to another dialog.
constexpr int SqlKeyBit = 0;
constexpr int TailWithoutToneBit = 1;
constexpr int Inhibits = 0x13;
constexpr int InhibitSetupBit = 1;
constexpr int InhibitInitializeBit = 3;
constexpr int TailEliminator = 0x14;
constexpr int PowerPair = 0x15;
constexpr int PasswordInUse = addr::PasswordEnable - addr::FunctionSettings;

// The highest item, 25, becomes 250, which still fits the byte.
constexpr int LampTenths = 10;   // the lamp byte counts tenths of a second

// Reads a byte as a position in a list of count items. With 21 squelch levels a stored 20 stays
// 20, while 21 or 255 gives 0.
int position(const ImageView &v, int off, int count)
{
    const int value = v.byte(off);
    return value < count ? value : 0;
}

// Writes position times scale, or nothing for a negative position. The product must stay within
// 255, as the cast to quint8 would wrap it.
void setPosition(ImageView &v, int off, int position, int scale = 1)
{
    if (position >= 0)
        v.setByte(off, quint8(position * scale));
}

// Opens a view of its own, since the password and the power-on text lie outside the settings rows
// that the callers' view covers.
QString fieldText(Image &image, int address, int length)
{
    return ImageView(image, address, length).paddedText(0, length);
}

void setFieldText(Image &image, int address, int length, const QString &text)
{
    ImageView(image, address, length).setPaddedText(0, length, text);
}

} // namespace

FunctionSetup loadFunctionSetup(Image &image)
{
    namespace n = optionlist;
    const ImageView v(image, addr::FunctionSettings, Length);
    FunctionSetup s;
    s.startingDisplay = fieldText(image, addr::StartingDisplay, addr::StartingDisplayLen);
    s.displayMode = position(v, DisplayMode, n::DisplayModes);
    s.workingMode = position(v, WorkingMode, n::WorkingModes);
    // Taken as stored, without a range check; mrChannelPosition deals with values that match no
    // item.
    s.mrChannel = v.byte(MrChannel);
    s.squelchLevel = position(v, SquelchLevel, n::SquelchLevels);
    s.frequencyScan = position(v, FrequencyScan, n::ScanModes);
    s.channelLock = position(v, ChannelLock, n::ChannelLocks);
    s.lampTime = v.byte(LampTime) / LampTenths;   // 255 is 25 seconds, the last item
    s.brightness = position(v, Brightness, n::Brightnesses);
    s.tbst = position(v, Tbst, n::TbstFrequencies);
    s.timeOutTimer = position(v, TimeOutTimer, n::TimeOutTimes);
    s.autoPowerOff = position(v, AutoPowerOff, n::PowerOffTimes);
    s.beep = position(v, Beep, n::BeepModes);
    s.sqlKey = v.bits(Flags, SqlKeyBit, 1);
    s.tailEliminator = position(v, TailEliminator, n::TailEliminators);
    s.powerPair = position(v, PowerPair, n::PowerPairs);
    s.inhibitSetup = v.bits(Inhibits, InhibitSetupBit, 1) != 0;
    s.inhibitInitialize = v.bits(Inhibits, InhibitInitializeBit, 1) != 0;
    s.tailWithoutTone = v.bits(Flags, TailWithoutToneBit, 1) != 0;
    // Any value other than 1 counts as not in use, and saving then writes 0.
    s.passwordInUse = v.byte(PasswordInUse) == 1;
    s.password = fieldText(image, addr::StartingPassword, addr::StartingPasswordLen);
    return s;
}

// Writes field by field into the existing bytes, so whatever lies between the fields in these rows
// is kept.
void saveFunctionSetup(Image &image, const FunctionSetup &s)
{
    ImageView v(image, addr::FunctionSettings, Length);
    setFieldText(image, addr::StartingDisplay, addr::StartingDisplayLen, s.startingDisplay);
    setPosition(v, DisplayMode, s.displayMode);
    setPosition(v, ChannelLock, s.channelLock);
    setPosition(v, WorkingMode, s.workingMode);
    setPosition(v, MrChannel, s.mrChannel);
    setPosition(v, SquelchLevel, s.squelchLevel);
    setPosition(v, FrequencyScan, s.frequencyScan);
    setPosition(v, Brightness, s.brightness);
    setPosition(v, LampTime, s.lampTime, LampTenths);
    setPosition(v, Tbst, s.tbst);
    setPosition(v, TimeOutTimer, s.timeOutTimer);
    setPosition(v, AutoPowerOff, s.autoPowerOff);
    setPosition(v, Beep, s.beep);
    // A bit cannot go through setPosition, so the "no selection" test is repeated here.
    if (s.sqlKey >= 0)
        v.setBits(Flags, SqlKeyBit, 1, s.sqlKey == 1 ? 1 : 0);
    setPosition(v, TailEliminator, s.tailEliminator);
    setPosition(v, PowerPair, s.powerPair);
    v.setBits(Inhibits, InhibitSetupBit, 1, s.inhibitSetup ? 1 : 0);
    v.setBits(Inhibits, InhibitInitializeBit, 1, s.inhibitInitialize ? 1 : 0);
    v.setBits(Flags, TailWithoutToneBit, 1, s.tailWithoutTone ? 1 : 0);
    v.setByte(PasswordInUse, s.passwordInUse ? 1 : 0);
    setFieldText(image, addr::StartingPassword, addr::StartingPasswordLen, s.password);
}

QStringList mrChannelItems(Image &image)
{
    const QList<int> programmed = programmedChannels(image, true);
    QStringList items;
    for (int c : programmed)
        if (c < ChannelNumberPA)
            items.append(channelItemText(c));
    // Placed between the two loops so that "0" stands in for missing memory channels only and
    // still comes before the others: with just PA programmed the list is "0", "PA".
    if (items.isEmpty())
        items.append(channelItemText(0));
    for (int c : programmed)
        if (c >= ChannelNumberPA)
            items.append(channelItemText(c));
    return items;
}

// With items "5", "9" and "PA", a stored 0 gives 0, 9 gives 1 and 200 gives 2, while 7 gives -1
// because there is no "0" to fall back on. Values above 201 skip the search for an item of their
// own.
int mrChannelPosition(const QStringList &items, int stored)
{
    if (stored == 0 && !items.isEmpty())
        return 0;
    const int own = stored <= ChannelNumberPB ? int(items.indexOf(channelItemText(stored))) : -1;
    return own >= 0 ? own : int(items.indexOf(channelItemText(0)));
}

// The inverse of channelItemText for the items of this list. PA and PB are compared first, as
// their texts are not numbers; text that does not parse, or a number outside 0 to 201, gives 0.
int mrChannelValue(const QString &item)
{
    if (item == channelItemText(ChannelNumberPA))
        return ChannelNumberPA;
    if (item == channelItemText(ChannelNumberPB))
        return ChannelNumberPB;
    bool ok = false;
    const int n = item.toInt(&ok);
    return ok && n >= 0 && n <= ChannelNumberPB ? n : 0;
}

// The view is one byte long, so bit must be 0 to 7, below LockableKeys.
bool keyLocked(Image &image, int bit)
{
    return ImageView(image, addr::KeyLockFlags, 1).bit(bit);
}

void setKeyLocked(Image &image, int bit, bool locked)
{
    ImageView(image, addr::KeyLockFlags, 1).setBit(bit, locked);
}

} // namespace zq
