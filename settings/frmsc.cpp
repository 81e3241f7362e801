/*
 * Shows the scan settings of the radio image in nine lists and a check box, and writes them back
 * through SaveData. Loading fills the lists first and then selects the stored values; choosing the
 * scan key and the mode also runs their two rules, which enable other controls and rebuild the
 * revert list. The channels offered are remembered in m_channels, which ties list rows to channel
 * numbers for both loading and saving.
 */
#include "frmsc.h"

#include "core/listitems.h"
#include "scansettings.h"

#include "core/channelsinuse.h"
#include "core/globals.h"
#include "core/strings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QVBoxLayout>

namespace zq {

namespace {

constexpr int LabelWidthTwips = 2880;
constexpr int ListWidthTwips = 2520;

// Indexes into Combo1, in the order of the captions given to setTexts. Lists 5 to 8 are used by
// number: look-back A and B, dropout delay, TX dwell.
constexpr int ScanKeyList = 0;
constexpr int ModeList = 1;
constexpr int Channel1List = 2;
constexpr int Channel2List = 3;
constexpr int RevertList = 4;

} // namespace

// The rules are connected before RefreshSC, because loading depends on them to set the enabled
// states and the revert items.
frmSC::frmSC(QWidget *owner) : ListDialog(owner, QStringLiteral("frmSC"), LabelWidthTwips, ListWidthTwips)
{
    Check1 = new QCheckBox(Frame1);
    Check1->setObjectName(QStringLiteral("Check1"));
    belowLists()->addWidget(Check1);
    ignoreEnter(Check1);
    onClick(Combo1[ScanKeyList], [this] { scanKeyRule(); });
    onClick(Combo1[ModeList], [this] { priorityModeRule(); });
    setUp({Check1}, [this] { SaveData(); });
    RefreshSC();
}

void frmSC::RefreshSC()
{
    RefreshSCFace();
    RefreshSCData();
}

void frmSC::RefreshSCFace()
{
    setTexts(LoadText(text::ScanInformation), QStringList{LoadText(text::ScanKey), LoadText(text::PriorityChannel), priorityChannelText(1), priorityChannelText(2)}
                                 + textItems({text::RevertChannel, text::LookBackTimeA, text::LookBackTimeB, text::DropoutDelayTime, text::TxDwellTime}));
    Check1->setText(LoadText(text::ScanningTone));

    fillList(Combo1[ScanKeyList], scanKeyItems());
    fillList(Combo1[ModeList], priorityModeItems());
    // Both lists and m_channels must come from the same reading of the image; if m_channels
    // changed alone, a row would stand for another channel.
    m_channels = programmedChannels(RadioData);
    fillList(Combo1[Channel1List], channelItemTexts(m_channels));
    fillList(Combo1[Channel2List], channelItemTexts(m_channels));
    fillList(Combo1[RevertList], revertItems(3));
    for (int i : {5, 6})
        fillList(Combo1[i], lookBackItems());
    for (int i : {7, 8})
        fillList(Combo1[i], delayItems());
}

void frmSC::RefreshSCData()
{
    // The mode's rule runs after the scan key's, so a row with scanning off still shows the
    // priority-channel lists of its mode enabled.
    const ScanSettings s = loadScanSettings(RadioData);
    // The mode must be chosen before the revert item is selected, since its rule refills that
    // list.
    choose(Combo1[ScanKeyList], s.scanKey);
    choose(Combo1[ModeList], s.priorityMode);
    selectOffered(Combo1[Channel1List], m_channels, s.priorityChannel1);
    selectOffered(Combo1[Channel2List], m_channels, s.priorityChannel2);
    selectItem(Combo1[RevertList], s.revert);
    selectItem(Combo1[5], s.lookBackA);
    selectItem(Combo1[6], s.lookBackB);
    selectItem(Combo1[7], s.dropoutDelay);
    selectItem(Combo1[8], s.txDwell);
    tick(Check1, s.scanningTone);
}

// Channel rows are turned back into channel numbers through m_channels, with NoPriorityChannel as
// the value for no channel; the other lists give their positions.
void frmSC::SaveData()
{
    ScanSettings s;
    s.scanKey = Combo1[ScanKeyList]->currentIndex();
    s.priorityMode = Combo1[ModeList]->currentIndex();
    s.priorityChannel1 = offeredChoice(Combo1[Channel1List], m_channels, NoPriorityChannel);
    s.priorityChannel2 = offeredChoice(Combo1[Channel2List], m_channels, NoPriorityChannel);
    s.revert = Combo1[RevertList]->currentIndex();
    s.lookBackA = Combo1[5]->currentIndex();
    s.lookBackB = Combo1[6]->currentIndex();
    s.dropoutDelay = Combo1[7]->currentIndex();
    s.txDwell = Combo1[8]->currentIndex();
    s.scanningTone = Check1->isChecked();
    saveScanSettings(RadioData, s);
}

// Turning scanning off disables lists 1 to 8 and the check box, leaving the scan key itself usable
// to turn it on again.
void frmSC::scanKeyRule()
{
    // Scanning on enables both priority-channel lists, whichever the mode uses.
    const bool on = Combo1[ScanKeyList]->currentIndex() == 1;
    for (int i = 1; i < 9; ++i)
        Combo1[i]->setEnabled(on);
    Check1->setEnabled(on);
}

// Enables the priority-channel lists the mode uses and rebuilds the revert list, whose items
// depend on the mode.
void frmSC::priorityModeRule()
{
    // Taken before the refill below replaces the items. The choice is carried over by its text, as
    // the same position may mean something else in the new list.
    RevertText = Combo1[RevertList]->currentText();
    const int mode = Combo1[ModeList]->currentIndex();
    Combo1[Channel1List]->setEnabled(usesPriorityChannel(mode, 1));
    Combo1[Channel2List]->setEnabled(usesPriorityChannel(mode, 2));
    fillList(Combo1[RevertList], revertItems(mode));
    selectItem(Combo1[RevertList], carriedRevert(RevertText, mode));
}

} // namespace zq
