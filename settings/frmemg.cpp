/*
 * Shows the emergency settings in nine lists and writes them back when the dialog is accepted. A
 * refresh first fills the lists that do not depend on a choice, then loads the settings and
 * selects their positions. The identity list depends on the chosen type and is built by
 * identityRule alone. m_identities and m_channels hold the values behind the items of their lists,
 * and both loading and saving translate positions through them.
 */
#include "frmemg.h"

#include "emergencysettings.h"
#include "core/listitems.h"

#include "core/channelsinuse.h"
#include "core/globals.h"
#include "core/strings.h"

#include <QComboBox>

namespace zq {

namespace {

constexpr int LabelWidthTwips = 2880;
constexpr int ListWidthTwips = 3600;   // wide enough for the alarm modes' Chinese texts

// Indexes into Combo1, in the same order as the labels that RefreshEmgFace hands to setTexts;
// moving one means moving its label too.
constexpr int ModeList = 0;
constexpr int TypeList = 1;
constexpr int IdentityList = 2;
constexpr int AlarmTimeList = 3;
constexpr int FirstDurationList = 4;
constexpr int SecondDurationList = 5;
constexpr int SendList = 6;
constexpr int ChannelList = 7;
constexpr int CycleList = 8;

} // namespace

frmEmg::frmEmg(QWidget *owner) : ListDialog(owner, QStringLiteral("frmEmg"), LabelWidthTwips, ListWidthTwips)
{
    // Both rules are connected before RefreshEmg picks the mode and the type, since the identity
    // list stays empty until identityRule has run.
    onClick(Combo1[ModeList], [this] { enablingRule(); });
    onClick(Combo1[TypeList], [this] { identityRule(); });
    setUp({}, [this] { SaveData(); });
    RefreshEmg();
}

void frmEmg::RefreshEmg()
{
    RefreshEmgFace();
    RefreshEmgData();
}

void frmEmg::RefreshEmgFace()
{
    // text::TxDuration labels the byte 0x03A5 and text::RxDuration 0x03A4; the English and Chinese texts of
    // the two ids name transmit and receive the other way round; both are kept as the string table has them.
    setTexts(LoadText(text::EmergencyInformation), textItems({text::Emergency, text::EniTypeSelect, text::EmergencyId,
                                                              text::AlarmTime, text::TxDuration, text::RxDuration,
                                                              text::EmergencyEniSendSelect, text::EmergencyChannel,
                                                              text::EmergencyCycle}));

    fillList(Combo1[ModeList], alarmModeItems());
    fillList(Combo1[TypeList], eniTypeItems());
    for (int i : {AlarmTimeList, FirstDurationList, SecondDurationList})
        fillList(Combo1[i], secondsItems());
    fillList(Combo1[SendList], sendChannelItems());
    fillList(Combo1[CycleList], cycleItems());
    // Kept beside the list because an item's position is not its channel: with channels 0, 3 and 7
    // programmed, position 2 means channel 7.
    m_channels = programmedChannels(RadioData);
    fillList(Combo1[ChannelList], channelItemTexts(m_channels));
    fillList(Combo1[IdentityList], {});
    m_identities.clear();
    // No type has the position -1, so the next identityRule rebuilds the list even for the type
    // shown before.
    m_identityType = -1;
}

void frmEmg::RefreshEmgData()
{
    const EmergencySettings s = loadEmergencySettings(RadioData);
    choose(Combo1[ModeList], s.alarmMode);
    // The type has to be chosen before the identity is selected, because m_identities was emptied
    // by RefreshEmgFace and is filled for the new type.
    choose(Combo1[TypeList], s.eniType);
    selectOffered(Combo1[IdentityList], m_identities, s.identity);
    selectItem(Combo1[AlarmTimeList], s.alarmTime);
    selectItem(Combo1[FirstDurationList], s.firstDuration);
    selectItem(Combo1[SecondDurationList], s.secondDuration);
    selectItem(Combo1[SendList], s.sendChannel);
    selectOffered(Combo1[ChannelList], m_channels, s.emergencyChannel);
    selectItem(Combo1[CycleList], s.cycle);
}

void frmEmg::SaveData()
{
    EmergencySettings s;
    s.alarmMode = Combo1[ModeList]->currentIndex();
    s.eniType = Combo1[TypeList]->currentIndex();
    s.identity = offeredChoice(Combo1[IdentityList], m_identities, NoEmergencyChoice);
    s.alarmTime = Combo1[AlarmTimeList]->currentIndex();
    s.firstDuration = Combo1[FirstDurationList]->currentIndex();
    s.secondDuration = Combo1[SecondDurationList]->currentIndex();
    s.sendChannel = Combo1[SendList]->currentIndex();
    s.emergencyChannel = offeredChoice(Combo1[ChannelList], m_channels, NoEmergencyChoice);
    s.cycle = Combo1[CycleList]->currentIndex();
    saveEmergencySettings(RadioData, s);
}

void frmEmg::enablingRule()
{
    // A disabled list keeps its selection and is saved like the others.
    const bool sends = sendsIdentity(Combo1[ModeList]->currentIndex());
    // In mode 0 these four lists are greyed and the alarm time is open; modes 1 to 3 swap that.
    // The send, channel and cycle lists are not touched.
    for (int i : {TypeList, IdentityList, FirstDurationList, SecondDurationList})
        Combo1[i]->setEnabled(sends);
    Combo1[AlarmTimeList]->setEnabled(!sends);
}

void frmEmg::identityRule()
{
    // Picking the type already shown keeps the identity chosen under it.
    const int type = Combo1[TypeList]->currentIndex();
    if (type == m_identityType)
        return;
    m_identityType = type;
    m_identities = emergencyIdentities(RadioData, type);
    fillList(Combo1[IdentityList], identityItems(type, m_identities));
    // The test is on m_identities, not on the items: 5Tone with no entry defined still shows "0",
    // which has no identity behind it.
    if (!m_identities.isEmpty())
        selectItem(Combo1[IdentityList], 0);
}

} // namespace zq
