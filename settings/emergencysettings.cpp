/*
 * Converts the ten-byte emergency row of the image to list positions and back, and supplies the
 * texts of those lists. Loading replaces values that a fixed list cannot show, and looks up the
 * identity and the channel in what other regions of the image offer at that moment. Saving takes
 * the positions as they are, so they must come from the same lists.
 */
#include "emergencysettings.h"

#include "core/listitems.h"

#include "core/channelsinuse.h"
#include "core/regions.h"
#include "core/strings.h"
#include "signalling/callmaps.h"

namespace zq {

namespace {

// Offsets in the row.
constexpr int AlarmMode = 0x0;
constexpr int Type = 0x1;
constexpr int Identity = 0x2;
constexpr int AlarmTime = 0x3;
constexpr int SecondDuration = 0x4;   // the image holds the two durations crossed
constexpr int FirstDuration = 0x5;
constexpr int SendChannel = 0x6;
constexpr int Channel = 0x8;
constexpr int Cycle = 0x9;
constexpr int RowSize = 10;

int fromSeconds(quint8 v)
{
    // Stored 1 to 255 become positions 0 to 254. A stored 0 joins position 0, so saving it again
    // writes 1.
    return v == 0 ? 0 : v - 1;
}

} // namespace

EmergencySettings loadEmergencySettings(Image &image)
{
    const ImageView row(image, addr::EmergencySettings, RowSize);
    EmergencySettings s;
    s.alarmMode = row.byte(AlarmMode) < AlarmModeCount ? row.byte(AlarmMode) : 0;
    s.eniType = row.byte(Type) < EniTypeCount ? int(row.byte(Type)) : int(EniOff);
    // The type must be settled first, as it picks the list that the identity is looked up in: a
    // stored 5 under DTMF counts only while memory 5 is in use.
    s.identity = offeredValue(emergencyIdentities(image, s.eniType), row.byte(Identity));
    s.alarmTime = fromSeconds(row.byte(AlarmTime));
    s.firstDuration = fromSeconds(row.byte(FirstDuration));
    s.secondDuration = fromSeconds(row.byte(SecondDuration));
    s.sendChannel = row.byte(SendChannel) == 1 ? 1 : 0;
    s.emergencyChannel = offeredValue(programmedChannels(image), row.byte(Channel));
    s.cycle = row.byte(Cycle);
    return s;
}

void saveEmergencySettings(Image &image, const EmergencySettings &s)
{
    ImageView row(image, addr::EmergencySettings, RowSize);
    row.setByte(AlarmMode, quint8(s.alarmMode));
    row.setByte(Type, quint8(s.eniType));
    row.setByte(Identity, s.eniType == EniOff ? 0 : storedChoice(s.identity));
    row.setByte(AlarmTime, quint8(s.alarmTime + 1));
    row.setByte(FirstDuration, quint8(s.firstDuration + 1));
    row.setByte(SecondDuration, quint8(s.secondDuration + 1));
    row.setByte(SendChannel, quint8(s.sendChannel));
    row.setByte(Channel, storedChoice(s.emergencyChannel));
    row.setByte(Cycle, quint8(s.cycle));
}

QList<int> emergencyIdentities(Image &image, int type)
{
    switch (type) {
    case EniDtmf:
        return dtmfMemoriesInUse(image);
    case Eni5Tone:
        return definedSpecialCalls(image);
    default:
        return {};
    }
}

QStringList identityItems(int type, const QList<int> &identities)
{
    // The text list then has one item more than identities, so a caller has to test identities,
    // not the item count, before selecting.
    if (type == Eni5Tone && identities.isEmpty())
        return {QStringLiteral("0")};
    QStringList out;
    for (int id : identities)
        out.append(type == EniDtmf ? dtmfMemoryName(id) : QString::number(id));
    return out;
}

QStringList alarmModeItems()
{
    return textItems({text::Alarm, text::TranspondBackground, text::TranspondAlarm, text::Both});
}

QStringList eniTypeItems()
{
    return {LoadText(text::Off), QStringLiteral("DTMF"), QStringLiteral("5Tone")};
}

QStringList secondsItems()
{
    return numberItems(1, 255);
}

QStringList sendChannelItems()
{
    return textItems({text::AssignedChannel, text::SelectedChannel});
}

QStringList cycleItems()
{
    // With "Keep" in front of 1 to 255 the position equals the stored byte, so cycle needs no
    // shift by one as the seconds do.
    return QStringList{LoadText(text::Keep)} + numberItems(1, 255);
}

bool sendsIdentity(int alarmMode)
{
    return alarmMode != 0;
}

} // namespace zq
