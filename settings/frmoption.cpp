/*
 * Puts the radio image's function settings on screen as text boxes, lists and check boxes, loaded
 * on construction and written back by OK. Data goes from RadioData through a FunctionSetup into
 * the controls, and back the same way; the byte work is left to loadFunctionSetup and
 * saveFunctionSetup. List positions are what gets stored, so the order of a list's items carries
 * meaning. Captions and items must be in place before data, since a selection needs its items. Two
 * rules run both on loading and on clicks: the display mode governs the channel lock and the
 * working mode, and the password tick shows or hides the password box.
 */
#include "frmoption.h"

#include "core/listitems.h"

#include "functionsettings.h"

#include "core/globals.h"
#include "core/strings.h"
#include "forms/twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zq {

namespace {

// Indexes into Combo1. Lists 0 to 12 have their caption one further on in Label1, so the squelch
// list, 3, goes with label 4, and the layout loops rely on that. LockList has no caption, and
// LampList goes with LampLabel.
constexpr int DisplayList = 0;
constexpr int WorkingList = 1;
constexpr int MrList = 2;
constexpr int SquelchList = 3;
constexpr int ScanList = 4;
constexpr int BrightnessList = 5;
constexpr int TbstList = 6;
constexpr int TimeOutList = 7;
constexpr int PowerOffList = 8;
constexpr int BeepList = 9;
constexpr int SqlKeyList = 10;
constexpr int TailList = 11;
constexpr int PowerList = 12;
constexpr int LockList = 13;
constexpr int LampList = 14;

// Indexes into Check1, in the order of CheckIds.
constexpr int CheckInhibitSetup = 0;
constexpr int CheckInhibitInitialize = 1;
constexpr int CheckTailWithoutTone = 2;
constexpr int CheckPassword = 3;

// These two leave the "list index plus one" pattern: label 14 captions the password box Text2, not
// list 13.
constexpr int PasswordLabel = 14;
constexpr int LampLabel = 15;

// Label1(0) to Label1(15) and Check1(0) to Check1(3), by string id.
constexpr text::Id LabelIds[16] = {text::StartingDisplay, text::DisplayMode, text::VfoMr, text::MrChannel,
                                   text::SquelchLevel, text::FrequencyScan, text::BacklightBrightness,
                                   text::TbstFrequency, text::TimeOutTimer, text::AutoPowerOff,
                                   text::VoicePrompt, text::SqlKeyFunction, text::TailEliminatorType,
                                   text::ChooseTxPower, text::StartingPassword, text::BacklightLampAndKeys};
constexpr text::Id CheckIds[4] = {text::InhibitFunctionSetup, text::InhibitInitialize,
                                  text::EliminateTailWithoutTones, text::UseStartingPassword};

// These match the image fields: 0x03E0-0x03E6 holds 7 bytes and 0x0210-0x0215 holds 6, so whatever
// the boxes admit fits.
constexpr int StartingDisplayChars = 7;
constexpr int PasswordDigits = 6;

// A twip is 1/1440 inch: 1800 is 1.25 inches, 2700 is 1.875 and 360 a quarter inch.
constexpr int ListWidthTwips = 1800;
constexpr int WideListWidthTwips = 2700;
constexpr int ColumnGapTwips = 360;

} // namespace

// buildControls has to come first, because RefreshOP uses the controls it creates and expects the
// click rules to be connected.
frmOption::frmOption(QWidget *owner) : SettingsDialog(owner)
{
    setObjectName(QStringLiteral("frmOption"));
    buildControls();
    RefreshOP();
    // The lamp time lies below the frame's visible area, placed once the captions have sized the
    // frame: it loads and saves like every list but is never seen and takes no focus.
    const int below = Frame1->sizeHint().height() + twips(ColumnGapTwips);
    Label1[LampLabel]->move(0, below);
    Combo1[LampList]->move(twips(ListWidthTwips), below);
}

// Creates the controls as children of the form or its frames, which delete them with the form, and
// then lays them out. Grid columns 0 and 1 hold the left captions and lists, 2 the channel lock, 3
// a gap, 4 and 5 the right captions and controls. Captions and items are left to RefreshOPFace.
void frmOption::buildControls()
{
    auto *outer = new QVBoxLayout(this);
    // The window follows the layout's size hint and cannot be resized by hand. The lamp controls
    // are in no layout, so they do not enlarge it.
    outer->setSizeConstraint(QLayout::SetFixedSize);
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    outer->addWidget(Frame1);
    auto *grid = new QGridLayout(Frame1);
    grid->setColumnMinimumWidth(2, twips(ListWidthTwips));
    grid->setColumnMinimumWidth(3, twips(ColumnGapTwips));

    for (int i = 0; i < 16; ++i) {
        Label1[i] = new QLabel(Frame1);
        Label1[i]->setObjectName(QStringLiteral("Label1_%1").arg(i));
    }
    for (int i = 0; i < 15; ++i) {
        Combo1[i] = new QComboBox(Frame1);
        Combo1[i]->setObjectName(QStringLiteral("Combo1_%1").arg(i));
        Combo1[i]->setMinimumWidth(twips(ListWidthTwips));
    }
    // The power items name both bands in one line and need the wider list.
    Combo1[PowerList]->setMinimumWidth(twips(WideListWidthTwips));
    Text1 = new QLineEdit(Frame1);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text2 = new QLineEdit(Frame1);
    Text2->setObjectName(QStringLiteral("Text2"));
    for (QLineEdit *box : {Text1, Text2}) {
        box->setAlignment(Qt::AlignCenter);
        box->setMinimumWidth(twips(ListWidthTwips));
    }
    Frame2 = new QGroupBox(Frame1);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto *inFrame2 = new QVBoxLayout(Frame2);
    for (int i = 0; i < 4; ++i) {
        // The password switch sits directly in Frame1's grid, above the box it governs; the other
        // three are stacked in Frame2, so the parent differs.
        Check1[i] = new QCheckBox(i == CheckPassword ? Frame1 : Frame2);
        Check1[i]->setObjectName(QStringLiteral("Check1_%1").arg(i));
        if (i != CheckPassword)
            inFrame2->addWidget(Check1[i]);
    }
    CmdOK = new QPushButton(Frame1);
    CmdOK->setObjectName(QStringLiteral("CmdOK"));
    CmdCannel = new QPushButton(Frame1);
    CmdCannel->setObjectName(QStringLiteral("CmdCannel"));

    // Left column: the power-on text and ten lists, each with its label; the channel lock beside
    // the display mode.
    grid->addWidget(Label1[0], 0, 0);
    grid->addWidget(Text1, 0, 1);
    // Row 0 is taken by the power-on text, so list i goes in row i + 1 beside label i + 1; the
    // beep list, 9, ends the column in row 10.
    for (int i = DisplayList; i <= BeepList; ++i) {
        grid->addWidget(Label1[i + 1], i + 1, 0);
        grid->addWidget(Combo1[i], i + 1, 1);
    }
    grid->addWidget(Combo1[LockList], DisplayList + 1, 2);
    // Right column: squelch key, tail eliminator, power, the password switch and box, Frame2.
    for (int i = SqlKeyList; i <= PowerList; ++i) {
        // Rows start again at 0 here: list 10 takes row 0 with label 11, and list 12 takes row 2
        // with label 13.
        grid->addWidget(Label1[i + 1], i - SqlKeyList, 4);
        grid->addWidget(Combo1[i], i - SqlKeyList, 5);
    }
    grid->addWidget(Check1[CheckPassword], 3, 4, 1, 2);
    grid->addWidget(Label1[PasswordLabel], 4, 4);
    grid->addWidget(Text2, 4, 5);
    // Covers rows 5 to 8 across both right-hand columns, which leaves row 10 for the buttons.
    grid->addWidget(Frame2, 5, 4, 4, 2);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CmdOK);
    buttons->addWidget(CmdCannel);
    grid->addLayout(buttons, 10, 4, 1, 2);
    // Shown and hidden by the rules, these keep their place so that nothing else moves.
    for (QWidget *w : {static_cast<QWidget *>(Combo1[LockList]), static_cast<QWidget *>(Text2),
                       static_cast<QWidget *>(Label1[PasswordLabel])}) {
        QSizePolicy p = w->sizePolicy();
        p.setRetainSizeWhenHidden(true);
        w->setSizePolicy(p);
    }
    // Goes with leaving this list out of the focus order below: the keyboard must not land on a
    // list that cannot be seen.
    Combo1[LampList]->setFocusPolicy(Qt::NoFocus);

    // A click passes true, so the working mode follows the new display mode. Loading calls the
    // same rule with false to leave room for the stored working mode.
    onClick(Combo1[DisplayList], [this] { showForDisplayMode(true); });
    onClick(Check1[CheckPassword], [this] { showPassword(); });
    filterTextBox(Text1, admitPrintable, StartingDisplayChars);
    filterTextBox(Text2, admitDigit, PasswordDigits);
    selectAllOnFocus(Text1);
    selectAllOnFocus(Text2);
    // The lock follows the display mode because it stands beside it, ahead of its place by index.
    // The loop then adds lists 2 to 12 in index order.
    QList<QWidget *> order{Text1, Combo1[DisplayList], Combo1[LockList], Combo1[WorkingList]};
    for (int i = MrList; i <= PowerList; ++i)
        order.append(Combo1[i]);
    order << Check1[CheckPassword] << Text2 << Check1[CheckInhibitSetup] << Check1[CheckInhibitInitialize]
          << Check1[CheckTailWithoutTone] << CmdOK << CmdCannel;
    setFocusOrder(order);
    setButtons(CmdOK, CmdCannel, [this] {
        SaveData();
        return true;
    });
}

// Face before data: filling a list replaces its items, so a selection made earlier would not last.
void frmOption::RefreshOP()
{
    RefreshOPFace();
    RefreshOPData();
}

// Sets the captions and fills the lists. Item k of a fixed list stands for position k in the
// image, so adding, removing or moving an item changes what stored bytes mean, and the counts in
// optionlist have to change with it. Squelch 0 to 20 is 21 items, matching SquelchLevels.
void frmOption::RefreshOPFace()
{
    setWindowTitle(LoadText(text::FunctionSetup));
    for (int i = 0; i < 16; ++i)
        Label1[i]->setText(LoadText(LabelIds[i]));
    for (int i = 0; i < 4; ++i)
        Check1[i]->setText(LoadText(CheckIds[i]));
    CmdOK->setText(LoadText(text::Ok));
    CmdCannel->setText(LoadText(text::Cancel));

    const QString off = LoadText(text::Off);
    const QString degree = LoadText(text::Degree);
    fillList(Combo1[DisplayList], textItems({text::Frequency, text::Channel, text::Name}));
    fillList(Combo1[WorkingList], textItems({text::Vfo, text::MrShort}));
    fillList(Combo1[SquelchList], numberItems(0, 20));
    fillList(Combo1[ScanList], {QStringLiteral("TO"), QStringLiteral("CO"), QStringLiteral("SE")});
    // Item 0 is the always-on entry, which makes the item number equal to the seconds: item 5
    // reads 5 seconds and is stored as 50 tenths.
    fillList(Combo1[LampList], QStringList{LoadText(text::LongBright)} + numberItems(1, 25, QLatin1Char(' ') + LoadText(text::Seconds)));
    // There is no leading "off" item here, so position 0 reads "1" and position 31 reads "32".
    fillList(Combo1[BrightnessList], numberItems(1, 32));
    fillList(Combo1[TbstList], {QStringLiteral("1750Hz"), QStringLiteral("2100Hz"), QStringLiteral("1000Hz"), QStringLiteral("1450Hz")});
    fillList(Combo1[TimeOutList], QStringList{off} + numberItems(1, 30, LoadText(text::Minutes)));
    fillList(Combo1[PowerOffList], {off, QStringLiteral("30") + LoadText(text::Minutes), QStringLiteral("1") + LoadText(text::Hours),
                                    QStringLiteral("2") + LoadText(text::Hours)});
    fillList(Combo1[BeepList], textItems({text::BeepOff, text::BeepOn}));
    fillList(Combo1[SqlKeyList], textItems({text::SquelchOffMomentary, text::SqOff}));
    fillList(Combo1[TailList], {off, QStringLiteral("120") + degree, QStringLiteral("180") + degree});
    fillList(Combo1[PowerList], {QStringLiteral("60W(VHF)   45W(UHF)"), QStringLiteral("25W(VHF)   25W(UHF)")});
    fillList(Combo1[LockList], textItems({text::NoLock, text::Lock}));
    fillList(Combo1[MrList], mrChannelItems(RadioData));
}

// Loads the image into the controls. The display mode goes first because its rule can change the
// working mode, which is then set from the image. With display mode 2 (name) and working mode 0
// stored, the box ends on VFO although choosing "name" by hand would give MR.
void frmOption::RefreshOPData()
{
    const FunctionSetup s = loadFunctionSetup(RadioData);
    Text1->setText(s.startingDisplay);
    choose(Combo1[DisplayList], s.displayMode);
    showForDisplayMode(false);
    selectItem(Combo1[LockList], s.channelLock);
    // The stored working mode wins over the display mode's, also in the disabled box.
    selectItem(Combo1[WorkingList], s.workingMode);
    // Built again from the image as it is now; a stored channel that names no item selects nothing.
    const QStringList channels = mrChannelItems(RadioData);
    fillList(Combo1[MrList], channels);
    selectItem(Combo1[MrList], mrChannelPosition(channels, s.mrChannel));
    // The lists without a rule of their own, paired with their loaded positions; their order does
    // not matter.
    const std::pair<int, int> lists[] = {
        {SquelchList, s.squelchLevel}, {ScanList, s.frequencyScan}, {LampList, s.lampTime},
        {BrightnessList, s.brightness}, {TbstList, s.tbst},         {TimeOutList, s.timeOutTimer},
        {PowerOffList, s.autoPowerOff}, {BeepList, s.beep},         {SqlKeyList, s.sqlKey},
        {TailList, s.tailEliminator},  {PowerList, s.powerPair},
    };
    for (const auto &[list, position] : lists)
        selectItem(Combo1[list], position);
    tick(Check1[CheckInhibitSetup], s.inhibitSetup);
    tick(Check1[CheckInhibitInitialize], s.inhibitInitialize);
    tick(Check1[CheckTailWithoutTone], s.tailWithoutTone);
    tick(Check1[CheckPassword], s.passwordInUse);
    // Applied directly after the tick, so the password box matches the loaded state before anyone
    // clicks.
    showPassword();
    // Filled even when the box is hidden, because SaveData reads it either way; left empty, it
    // would blank the stored password on OK.
    Text2->setText(s.password);
}

// Collects the controls into a fresh FunctionSetup. A control added to the form must be read here
// too: a position left at its default 0 is written as 0, not skipped. A list without a selection
// gives -1, which keeps the stored byte.
void frmOption::SaveData()
{
    FunctionSetup s;
    s.startingDisplay = Text1->text();
    s.displayMode = Combo1[DisplayList]->currentIndex();
    s.channelLock = Combo1[LockList]->currentIndex();
    s.workingMode = Combo1[WorkingList]->currentIndex();
    // No selection stores channel 0, as the other dialogs store an empty channel.
    s.mrChannel = mrChannelValue(Combo1[MrList]->currentIndex() >= 0 ? Combo1[MrList]->currentText() : QString());
    s.squelchLevel = Combo1[SquelchList]->currentIndex();
    s.frequencyScan = Combo1[ScanList]->currentIndex();
    s.brightness = Combo1[BrightnessList]->currentIndex();
    s.lampTime = Combo1[LampList]->currentIndex();
    s.tbst = Combo1[TbstList]->currentIndex();
    s.timeOutTimer = Combo1[TimeOutList]->currentIndex();
    s.autoPowerOff = Combo1[PowerOffList]->currentIndex();
    s.beep = Combo1[BeepList]->currentIndex();
    s.sqlKey = Combo1[SqlKeyList]->currentIndex();
    s.tailEliminator = Combo1[TailList]->currentIndex();
    s.powerPair = Combo1[PowerList]->currentIndex();
    s.inhibitSetup = Check1[CheckInhibitSetup]->isChecked();
    s.inhibitInitialize = Check1[CheckInhibitInitialize]->isChecked();
    s.tailWithoutTone = Check1[CheckTailWithoutTone]->isChecked();
    s.passwordInUse = Check1[CheckPassword]->isChecked();
    // Saved whether or not the box is shown.
    s.password = Text2->text();
    saveFunctionSetup(RadioData, s);
}

// Applies the display mode to its two dependent lists. Channel mode shows the lock and fixes the
// working mode at MR with its box disabled. Otherwise the lock is hidden and the box is enabled,
// and with chooseWorkingMode set, frequency picks VFO and name picks MR, which the user may still
// change.
void frmOption::showForDisplayMode(bool chooseWorkingMode)
{
    const int mode = Combo1[DisplayList]->currentIndex();
    const bool channel = mode == DisplayModeChannel;
    Combo1[LockList]->setVisible(channel);
    Combo1[WorkingList]->setEnabled(!channel);
    if (channel)
        selectItem(Combo1[WorkingList], WorkingModeMr);
    else if (chooseWorkingMode)
        selectItem(Combo1[WorkingList], mode == DisplayModeName ? WorkingModeMr : WorkingModeVfo);
}

// Hiding leaves the text in the box, so unticking and ticking again brings the same password back.
// The hidden widgets keep their space in the grid.
void frmOption::showPassword()
{
    const bool shown = Check1[CheckPassword]->isChecked();
    Text2->setVisible(shown);
    Label1[PasswordLabel]->setVisible(shown);
}

} // namespace zq
