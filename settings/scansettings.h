#pragma once
// The scan row (0x03B0-0x03BF) as the scan dialog's lists hold it. Times are stored in tenths of a
// second; the bytes 0x03B7, 0x03B9, 0x03BA, 0x03BC, 0x03BE and 0x03BF belong to no field and are
// never written.

#include "core/image.h"
#include "core/listitems.h"

#include <QString>
#include <QStringList>

namespace zq {

// A priority channel that names no programmed memory channel.
inline constexpr int NoPriorityChannel = NoChoice;

struct ScanSettings {
    int scanKey = 0;             // position in scanKeyItems(): 0 off, 1 on
    int priorityMode = 0;        // position in priorityModeItems(): 0 off, 1 and 2 one channel, 3 both
    int revert = 0;              // position in revertItems(priorityMode)
    int lookBackA = 0;           // positions in lookBackItems()
    int lookBackB = 0;
    int dropoutDelay = 0;        // positions in delayItems()
    int txDwell = 0;
    bool scanningTone = false;
    int priorityChannel1 = NoPriorityChannel;   // a programmed memory channel 0-199
    int priorityChannel2 = NoPriorityChannel;

    bool operator==(const ScanSettings &) const = default;
};

// A stored value outside its list takes the list's first item; a priority channel that is not
// programmed is NoPriorityChannel.
ScanSettings loadScanSettings(Image &image);
// A priority channel of NoPriorityChannel is stored as 0.
void saveScanSettings(Image &image, const ScanSettings &settings);

inline constexpr int PriorityModeCount = 4;

QStringList scanKeyItems();
QStringList priorityModeItems();
// "priority channel1" and "priority channel2" as their lists' labels read.
QString priorityChannelText(int which);
// The revert list under `mode`; the stored revert byte is a position in it.
QStringList revertItems(int mode);
int revertCount(int mode);
QStringList lookBackItems();   // "0.5" to "5.0"
QStringList delayItems();      // "0.1" to "5.0"

// Whether `mode` uses priority channel `which` (1 or 2).
bool usesPriorityChannel(int mode, int which);
// Where the revert text kept from the list before a mode change stands in the list of `mode`:
// its first position there, or the first item when the list has no such text.
int carriedRevert(const QString &revertText, int mode);

} // namespace zq
