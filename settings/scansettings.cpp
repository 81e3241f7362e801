/*
 * Converts the scan row of the image to list positions and back, and builds the items of those
 * lists. Loading puts position 0 for a time, mode or revert byte outside its list, and saving adds
 * back the minimum that loading took off a time. The revert list depends on the priority mode:
 * revertIds() is the one source of its texts and its length, and a revert position means something
 * only together with its mode. After a change of mode, carriedRevert() finds the old text in the
 * new list.
 */
#include "scansettings.h"

#include "core/listitems.h"

#include "core/channelsinuse.h"
#include "core/regions.h"
#include "core/strings.h"

namespace zq {

namespace {

// Offsets in the row.
constexpr int ScanKey = 0x0;
constexpr int PriorityMode = 0x1;
constexpr int Revert = 0x2;
constexpr int LookBackA = 0x3;
constexpr int LookBackB = 0x4;
constexpr int DropoutDelay = 0x5;
constexpr int TxDwell = 0x6;
constexpr int ScanningTone = 0x8;
constexpr int PriorityChannel1 = 0xB;
constexpr int PriorityChannel2 = 0xD;

constexpr int LookBackMin = 5;    // tenths of a second
constexpr int DelayMin = 1;
constexpr int TimeMax = 50;

// The revert items by text; the priority channels, which are no texts of the table, stand as -1 and -2.
constexpr text::Id PriorityItem1 = text::Id(-1);
constexpr text::Id PriorityItem2 = text::Id(-2);

// The order gives the stored revert byte its meaning: 2 is the last called channel in mode 0 but
// priority channel 1 in mode 1. Moving an item would change what existing images say.
QList<text::Id> revertIds(int mode)
{
    switch (mode) {
    case 1:
        return {text::Selected, text::SelectedTalkBack, PriorityItem1, text::LastCalled, text::LastUsed,
                text::PriorityChannel1TalkBack};
    case 2:
        return {text::Selected, text::SelectedTalkBack, PriorityItem2, text::LastCalled, text::LastUsed,
                text::PriorityChannel2TalkBack};
    case 3:
        return {text::Selected, text::SelectedTalkBack, PriorityItem1, PriorityItem2, text::LastCalled,
                text::LastUsed, text::PriorityChannel1TalkBack, text::PriorityChannel2TalkBack};
    default:
        return {text::Selected, text::SelectedTalkBack, text::LastCalled, text::LastUsed};
    }
}

// The result is a list position, not a time. With a minimum of 5, byte 12 gives position 7, the
// item "1.2"; bytes 4 and 51 both give 0.
int fromTime(quint8 v, int min)
{
    return v >= min && v <= TimeMax ? v - min : 0;
}

// The byte is checked against the channels programmed at this moment, so the result depends on
// more of the image than the scan row.
int priorityChannel(Image &image, quint8 v)
{
    return offeredValue(programmedChannels(image), v);
}

} // namespace

ScanSettings loadScanSettings(Image &image)
{
    const ImageView row(image, addr::ScanSettings, Image::Cols);
    ScanSettings s;
    s.scanKey = row.byte(ScanKey) == 1 ? 1 : 0;
    s.priorityMode = row.byte(PriorityMode) < PriorityModeCount ? row.byte(PriorityMode) : 0;
    // The mode has to be loaded first, because it sets the limit: byte 5 is kept in mode 1 with
    // its six items but becomes 0 in mode 0 with four.
    s.revert = row.byte(Revert) < revertCount(s.priorityMode) ? row.byte(Revert) : 0;
    s.lookBackA = fromTime(row.byte(LookBackA), LookBackMin);
    s.lookBackB = fromTime(row.byte(LookBackB), LookBackMin);
    s.dropoutDelay = fromTime(row.byte(DropoutDelay), DelayMin);
    s.txDwell = fromTime(row.byte(TxDwell), DelayMin);
    s.scanningTone = row.byte(ScanningTone) == 1;
    s.priorityChannel1 = priorityChannel(image, row.byte(PriorityChannel1));
    s.priorityChannel2 = priorityChannel(image, row.byte(PriorityChannel2));
    return s;
}

// Positions are not checked here and must come from their lists. A revert of -1, for instance,
// would be stored as 255.
void saveScanSettings(Image &image, const ScanSettings &s)
{
    ImageView row(image, addr::ScanSettings, Image::Cols);
    row.setByte(ScanKey, quint8(s.scanKey));
    row.setByte(PriorityMode, quint8(s.priorityMode));
    row.setByte(PriorityChannel1, storedChoice(s.priorityChannel1));
    row.setByte(PriorityChannel2, storedChoice(s.priorityChannel2));
    row.setByte(Revert, quint8(s.revert));
    row.setByte(LookBackA, quint8(s.lookBackA + LookBackMin));
    row.setByte(LookBackB, quint8(s.lookBackB + LookBackMin));
    row.setByte(DropoutDelay, quint8(s.dropoutDelay + DelayMin));
    row.setByte(TxDwell, quint8(s.txDwell + DelayMin));
    row.setByte(ScanningTone, s.scanningTone ? 1 : 0);
}

QStringList scanKeyItems()
{
    return textItems({text::Off, text::On});
}

QString priorityChannelText(int which)
{
    return LoadText(text::PriorityChannel) + QString::number(which);
}

QStringList priorityModeItems()
{
    return {LoadText(text::Off), priorityChannelText(1), priorityChannelText(2),
            priorityChannelText(1) + QLatin1Char('+') + priorityChannelText(2)};
}

QStringList revertItems(int mode)
{
    QStringList out;
    // The two placeholders must be caught before LoadText(), which is only for ids of the text
    // table.
    for (text::Id id : revertIds(mode))
        out.append(id == PriorityItem1 ? priorityChannelText(1) : id == PriorityItem2 ? priorityChannelText(2) : LoadText(id));
    return out;
}

int revertCount(int mode)
{
    return int(revertIds(mode).size());
}

QStringList lookBackItems()
{
    return tenthsItems(LookBackMin, TimeMax);
}

QStringList delayItems()
{
    return tenthsItems(DelayMin, TimeMax);
}

// Modes 1 and 2 equal the number of the channel they use, and mode 0 matches neither.
bool usesPriorityChannel(int mode, int which)
{
    return mode == which || mode == 3;
}

// Texts are compared as displayed. "Last used" moves from position 3 in mode 0 to 4 in mode 1; a
// text not found gives -1, which qMax() lifts to 0.
int carriedRevert(const QString &revertText, int mode)
{
    return qMax(0, int(revertItems(mode).indexOf(revertText)));
}

} // namespace zq
