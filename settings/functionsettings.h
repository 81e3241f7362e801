#pragma once
// The function settings without a widget: the power-on password (0x0210-0x0215), the settings
// rows 0x0220-0x0238 and the power-on text (0x03E0-0x03E6) as the function-setup dialog's controls
// hold them, the MR channel list and its selection, and the key-lock bits of 0x022A.
//
// 0x022A, bit 2 of 0x0230 and 0x0232 belong to other dialogs and are never touched by the
// function setup; the bits of 0x0230 and 0x0233 that are no field keep their values.

#include "core/image.h"

#include <QString>
#include <QStringList>

namespace zq {

// The number of items of each fixed list; a stored value the list cannot show loads as item 0.
namespace optionlist {
inline constexpr int DisplayModes = 3;      // frequency, channel, name
inline constexpr int WorkingModes = 2;      // VFO, MR
inline constexpr int SquelchLevels = 21;    // 0-20
inline constexpr int ScanModes = 3;         // TO, CO, SE
inline constexpr int ChannelLocks = 2;
inline constexpr int LampTimes = 26;        // always on, 1-25 seconds
inline constexpr int Brightnesses = 32;     // steps 1-32
inline constexpr int TbstFrequencies = 4;
inline constexpr int TimeOutTimes = 31;     // off, 1-30 minutes
inline constexpr int PowerOffTimes = 4;
inline constexpr int BeepModes = 2;
inline constexpr int SqlKeyModes = 2;
inline constexpr int TailEliminators = 3;
inline constexpr int PowerPairs = 2;
} // namespace optionlist

inline constexpr int DisplayModeChannel = 1;
inline constexpr int DisplayModeName = 2;
inline constexpr int WorkingModeVfo = 0;
inline constexpr int WorkingModeMr = 1;

// The settings as list positions, ticks and texts. On load every position is one its list
// holds; on save a negative position (a list without a selection) leaves its byte as it was.
struct FunctionSetup {
    QString startingDisplay;     // empty: no text
    int displayMode = 0;
    int workingMode = 0;
    int mrChannel = 0;           // 0x0222 as stored: 0-199, 200 "PA", 201 "PB"
    int squelchLevel = 0;
    int frequencyScan = 0;
    int channelLock = 0;
    int lampTime = 0;            // item k: k seconds, item 0 always on
    int brightness = 0;
    int tbst = 0;
    int timeOutTimer = 0;
    int autoPowerOff = 0;
    int beep = 0;
    int sqlKey = 0;              // 0x0230 bit 0
    int tailEliminator = 0;
    int powerPair = 0;
    bool inhibitSetup = false;       // 0x0233 bit 1
    bool inhibitInitialize = false;  // 0x0233 bit 3
    bool tailWithoutTone = false;    // 0x0230 bit 1
    bool passwordInUse = false;      // 0x0238 == 1
    QString password;            // empty: no password
    bool operator==(const FunctionSetup &) const = default;
};

FunctionSetup loadFunctionSetup(Image &image);
void saveFunctionSetup(Image &image, const FunctionSetup &setup);

// The MR channel list: the programmed memory channels in ascending order, or the single item "0"
// in their place when none is; then "PA" and "PB" when those records are programmed.
QStringList mrChannelItems(Image &image);
// The item a stored MR channel selects: the first for 0, the channel's own item, else "0" when the
// list holds it; -1 for none.
int mrChannelPosition(const QStringList &items, int stored);
// What an item stores: "PA" 200, "PB" 201, otherwise its number; no item (an empty text) stores 0.
int mrChannelValue(const QString &item);

// KeyLockFlags: bit b locks key b (0 Fun, 1 Call, 2 SQ, 3 V/M, 4 MHz, 5 TC/DCS, 6 the hand
// microphone's up and down keys, 7 its digit keys).
inline constexpr int LockableKeys = 8;
bool keyLocked(Image &image, int bit);
void setKeyLocked(Image &image, int bit, bool locked);

} // namespace zq
