#pragma once
// The emergency settings (0x03A0-0x03A9) as the emergency dialog's lists hold them. The identity
// and the emergency channel are offered from other regions of the image: the DTMF memories in
// use or the defined special calls, and the programmed memory channels. 0x03A7 belongs to no
// field and is never written.

#include "core/image.h"
#include "core/listitems.h"

#include <QList>
#include <QStringList>

namespace zq {

enum EniType { EniOff = 0, EniDtmf = 1, Eni5Tone = 2 };

// An identity or an emergency channel that names nothing the image offers.
inline constexpr int NoEmergencyChoice = NoChoice;

struct EmergencySettings {
    int alarmMode = 0;        // position in alarmModeItems()
    int eniType = EniOff;     // position in eniTypeItems()
    int identity = NoEmergencyChoice;   // a DTMF memory in use 0-15 or a defined special call 0-99
    int alarmTime = 0;        // positions in secondsItems(): the item reads position + 1
    int firstDuration = 0;    // the upper duration row, 0x03A5
    int secondDuration = 0;   // the lower duration row, 0x03A4
    int sendChannel = 0;      // position in sendChannelItems()
    int emergencyChannel = NoEmergencyChoice;   // a programmed memory channel 0-199
    int cycle = 0;            // position in cycleItems(): 0 "Keep", n that many cycles

    bool operator==(const EmergencySettings &) const = default;
};

// A stored value outside a fixed list takes its first item, a stored duration or alarm time of 0
// shows "1"; an identity or channel the image does not offer is NoEmergencyChoice.
EmergencySettings loadEmergencySettings(Image &image);
// NoEmergencyChoice is stored as 0, and so is the identity under the type Off.
void saveEmergencySettings(Image &image, const EmergencySettings &settings);

// What the identity list offers under `type`, in list order: the DTMF memories in use, the
// defined special calls, nothing for Off.
QList<int> emergencyIdentities(Image &image, int type);
// Their texts: "M1" to "M16", or the entry numbers. With the type 5Tone and no entry defined the
// list holds a lone "0", which stands for no entry and is never selected by a load.
QStringList identityItems(int type, const QList<int> &identities);

inline constexpr int AlarmModeCount = 4;
inline constexpr int EniTypeCount = 3;

QStringList alarmModeItems();
QStringList eniTypeItems();
QStringList secondsItems();       // "1" to "255"
QStringList sendChannelItems();
QStringList cycleItems();         // "Keep", then "1" to "255"

// Whether the alarm mode sends an identity: its ENI fields are enabled and the alarm time is not.
bool sendsIdentity(int alarmMode);

} // namespace zq
