/*
 * Edits one radio channel in a dialog and writes it back on OK. Loading runs in a fixed order: the
 * controls are built, then captions and fixed lists are filled, then the channel's values are put
 * in, part from the channel list's row texts and part from the record in RadioData. Keys are
 * judged one by one in boxKey, while whole entries are checked when a box loses the focus, against
 * the text it held on entry. The decode tone and the signalling decide which squelch modes and
 * codes are on offer, so a change to either refills those lists. A blank decode tone marks an
 * empty channel, which a valid receive frequency turns into a new one with default settings.
 */
#include "frmedit.h"

#include "core/listitems.h"

#include "channeledit.h"
#include "channelkeys.h"
#include "channeltexts.h"
#include "frmchannel.h"
#include "typedkeys.h"

#include "core/freq.h"
#include "core/globals.h"
#include "core/seams.h"
#include "core/strings.h"
#include "core/tones.h"
#include "forms/keyfilter.h"
#include "forms/twips.h"

#include <QAbstractItemView>
#include <QApplication>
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

// Places and sizes are kept as absolute twips, and buildControls turns them into margins and
// spacings by subtraction, so a changed position moves the gaps on both sides of it.
constexpr int DialogWidthTwips = 8160;
constexpr int DialogHeightTwips = 6930;
constexpr int FirstColumnLeftTwips = 120;   // Label1(13), the widest label
constexpr int LabelColumnTwips = 2400;      // from there to the controls at 2520
constexpr int LabelGapTwips = 225;
constexpr int ControlWidthTwips = 1335;
// The columns must add up to FrameLeftTwips: 120 + 2400 + 1335 + 465 = 4320.
constexpr int CodeGapTwips = 465;        // from the controls' right edge to Frame3
constexpr int FrameLeftTwips = 4320;      // Frame3, and the column right of the lists
constexpr int FrameWidthTwips = 3135;
constexpr int FrameHeightTwips = 1335;
constexpr int RowPitchTwips = 470;
constexpr int TextHeightTwips = 270;
constexpr int ListHeightTwips = 300;
constexpr int CheckLeftTwips = 4800;
constexpr int CheckWidthTwips = 2175;
constexpr int CheckHeightTwips = 255;
constexpr int CheckTopTwips = 315;            // Check1(0); Check1(1) and Check1(2) follow at the pitch
constexpr int CheckPitchTwips = 525;
constexpr int FirstRowTopTwips = 265;         // txtRXFreq, the top of the first row
constexpr int Frame3TopTwips = 1920;
constexpr int InFrameCheckLeftTwips = 480;    // Check1(3) and Check1(4) within Frame3
constexpr int InFrameCheckTopTwips = 360;
constexpr int InFrameCheckPitchTwips = 480;
constexpr int ButtonHeightTwips = 375;
constexpr int OkLeftTwips = 4560;
constexpr int CancelLeftTwips = 6240;

// Positions in Combo1; 0, 1 and 2 are step, spacing and power and are written as plain numbers
// below. Lists 0 to 5 are saved by position into consecutive row columns, so renumbering them
// would store texts under the wrong setting.
constexpr int ToneDecode = 3;
constexpr int ToneEncode = 4;
constexpr int SignalList = 5;
constexpr int SquelchList = 6;
constexpr int DtmfPttList = 7;
constexpr int FivePttList = 8;
constexpr int ScramblerList = 9;
constexpr int BusyLockList = 10;
constexpr int CodeList = 11;

// Positions in Check1. CheckReverse is also the dividing line for placement: boxes from 3 on go
// into Frame3.
constexpr int CheckScanSkip = 2;
constexpr int CheckReverse = 3;
constexpr int CheckTalkAround = 4;

// Label captions by label index: a text, or none ({}) for the literal beside it.
struct LabelCaption {
    text::Id id;
    const char *literal;
};
// Entry i captions Label1[i] in grid row i. The first three belong to the text boxes, so entry 3 +
// n names Combo1[n]: entry 9, the squelch mode, stands beside Combo1[6].
constexpr LabelCaption LabelCaptions[14] = {
    {text::RxFrequency, nullptr}, {text::TxFrequency, nullptr}, {text::ChannelName, nullptr}, {text::Step, nullptr},
    {text::ChannelInterval, nullptr}, {text::TxPower, nullptr}, {text::QtDqtDecode, nullptr}, {text::QtDqtEncode, nullptr},
    {text::OptSignal, nullptr}, {text::SquelchMode, nullptr},
    {{}, "DTMF PTT ID"}, {{}, "5Tone PTT ID"}, {text::ScramblerSwitch, nullptr}, {text::BusyChannelLockout, nullptr},
};
constexpr text::Id CheckCaptions[5] = {text::TxOff, text::Compander, text::ScanSkip, text::Reverse, text::TalkAround};

// The label row of each list Combo1(0) to Combo1(10): lists 0-10 stand in rows 3-13, below the
// three text boxes.
constexpr int FirstListRow = 3;

// The two tone lists take typed text as well as a choice, so they need text clearing, key rules
// and a check on leaving that the other lists do without.
bool isToneBox(int index)
{
    return index == ToneDecode || index == ToneEncode;
}

// Changes the Base colour alone, starting from the widget's own palette so that its other colours
// survive. Both faces come from the application palette and follow the desktop's colours.
void setButtonFace(QWidget *w, bool buttonFace)
{
    QPalette p = w->palette();
    const QPalette system = QApplication::palette();
    p.setColor(QPalette::Base, buttonFace ? system.color(QPalette::Button) : system.color(QPalette::Base));
    w->setPalette(p);
}

} // namespace

// The row is clamped and fixed here, so a later change of CurRow does not move an open dialog to
// another channel. The three calls depend on their order: the lists must exist before they are
// filled, and be filled before a value can be selected in them.
frmEdit::frmEdit(frmChannel &list, QWidget *owner)
    : SettingsDialog(owner), m_list(&list), m_row(qBound(FirstChannelRow, CurRow, LastChannelRow))
{
    setObjectName(QStringLiteral("frmEdit"));
    setSelectsTreeOnClose(false);
    setFixedSize(twips(DialogWidthTwips), twips(DialogHeightTwips));
    buildControls();
    RefreshEdFace();
    RefreshEdData();
}

void frmEdit::buildControls()
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    Frame2 = new QGroupBox(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    outer->addWidget(Frame2);

    // The first row's top and the wide label's left edge, less the frame's own border.
    const QMargins frameBorder = Frame2->contentsMargins();
    auto *grid = new QGridLayout(Frame2);
    grid->setContentsMargins(twips(FirstColumnLeftTwips) - frameBorder.left(), twips(FirstRowTopTwips) - frameBorder.top(), 0, 0);
    grid->setHorizontalSpacing(0);
    // The gap is what a list leaves of the pitch: 470 - 300 = 170 twips, which puts the rows 470
    // apart.
    grid->setVerticalSpacing(twips(RowPitchTwips - ListHeightTwips));
    grid->setColumnMinimumWidth(0, twips(LabelColumnTwips));
    grid->setColumnMinimumWidth(1, twips(ControlWidthTwips));
    grid->setColumnMinimumWidth(2, twips(CodeGapTwips));
    grid->setColumnMinimumWidth(3, twips(FrameWidthTwips));
    grid->setColumnStretch(4, 1);
    grid->setRowStretch(14, 1);   // the rows keep their pitch; what is left stays below them

    for (int i = 0; i < 14; ++i) {
        Label1[i] = new QLabel(Frame2);
        Label1[i]->setObjectName(QStringLiteral("Label1_%1").arg(i));
        Label1[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Label1[i]->setIndent(twips(LabelGapTwips));
        grid->addWidget(Label1[i], i, 0);
        grid->setRowMinimumHeight(i, twips(ListHeightTwips));
    }

    // Addresses of the members, so that one loop can create the three boxes and still set each
    // named pointer.
    QLineEdit **boxes[3] = {&txtRXFreq, &txtTxFreq, &txtAlias};
    const char *boxNames[3] = {"txtRXFreq", "txtTxFreq", "txtAlias"};
    for (int i = 0; i < 3; ++i) {
        auto *box = new QLineEdit(Frame2);
        box->setObjectName(QLatin1String(boxNames[i]));
        box->setFixedSize(twips(ControlWidthTwips), twips(TextHeightTwips));
        filterKeys(box);
        // Entry records the text that leaveControl later compares with, and that a refused entry
        // goes back to.
        onFocusIn(box, [this, box] { gotFocus(box); });
        selectAllOnFocus(box);
        onFocusOut(box, [this, box] { leaveControl(box); });
        grid->addWidget(box, i, 1);
        *boxes[i] = box;
    }
    // Pasted text and drops pass the same filter as typed keys.
    filterPastedText(txtAlias, admitNameCharacter, ChannelRecord::NameLength);

    // Widths in twips by Combo1 position. Those above 1335 are wider than the control column, so
    // lists 6, 7 and 8 span three grid columns below.
    const int listWidths[12] = {1335, 1335, 1335, 1335, 1335, 1335, 2775, 2175, 2175, 1335, 1335, 855};
    for (int i = 0; i < 12; ++i) {
        auto *box = new QComboBox(Frame2);
        box->setObjectName(QStringLiteral("Combo1_%1").arg(i));
        box->setFixedSize(twips(listWidths[i]), twips(ListHeightTwips));
        box->setEditable(isToneBox(i));
        KeyFilter *keys = filterKeys(box);
        if (isToneBox(i))   // the list marks the tone that leaving the box will store
            keys->setListEntry([this](const QString &typed) { return normaliseTypedTone(typed, OldText); });
        onClick(box, [this, i] { Combo1_Click(i); });
        onFocusIn(box, [this, box] { gotFocus(box); });
        onFocusOut(box, [this, box] { leaveControl(box); });
        Combo1[i] = box;
        if (i < CodeList)
            grid->addWidget(box, FirstListRow + i, 1, 1, i == SquelchList || i == DtmfPttList || i == FivePttList ? 3 : 1,
                            Qt::AlignLeft);
    }
    // Row 3 + 5 = 8, right beside the signalling list whose codes it shows. At 855 twips it is
    // wider than the 465 gap column and therefore spans into the next one.
    grid->addWidget(Combo1[CodeList], FirstListRow + SignalList, 2, 1, 2, Qt::AlignLeft);

    // Check1(0) to Check1(2) stand in a column of their own above Frame3, which holds Check1(3)
    // and Check1(4). The frame's own border and title space count towards the boxes' places.
    Frame3 = new QGroupBox(Frame2);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    Frame3->setFixedSize(twips(FrameWidthTwips), twips(FrameHeightTwips));
    const QMargins border = Frame3->contentsMargins();
    auto *inFrame = new QVBoxLayout(Frame3);
    inFrame->setContentsMargins(twips(InFrameCheckLeftTwips) - border.left(), twips(InFrameCheckTopTwips) - border.top(), 0, 0);
    inFrame->setSpacing(twips(InFrameCheckPitchTwips - CheckHeightTwips));
    auto *checks = new QVBoxLayout;
    checks->setContentsMargins(twips(CheckLeftTwips - FrameLeftTwips), 0, 0, 0);
    checks->setSpacing(twips(CheckPitchTwips - CheckHeightTwips));
    for (int i = 0; i < 5; ++i) {
        const bool inFrame3 = i >= CheckReverse;
        auto *box = new QCheckBox(inFrame3 ? Frame3 : Frame2);
        box->setObjectName(QStringLiteral("Check1_%1").arg(i));
        box->setFixedSize(twips(CheckWidthTwips), twips(CheckHeightTwips));
        filterKeys(box);
        onClick(box, [this, i] { Check1_Click(i); });
        (inFrame3 ? inFrame : checks)->addWidget(box);
        Check1[i] = box;
    }
    inFrame->addStretch();
    auto *column = new QVBoxLayout;
    // The grid already starts at the first row's top, so only the difference is added: 315 - 265 =
    // 50 twips.
    column->setContentsMargins(0, twips(CheckTopTwips - FirstRowTopTwips), 0, 0);
    column->setSpacing(0);
    column->addLayout(checks);
    // The third box ends at 315 + 2 * 525 + 255 = 1620, which leaves 1920 - 1620 = 300 twips down
    // to Frame3.
    column->addSpacing(twips(Frame3TopTwips - (CheckTopTwips + 2 * CheckPitchTwips + CheckHeightTwips)));
    column->addWidget(Frame3, 0, Qt::AlignLeft);
    column->addStretch();
    // Spans rows 0 to 6 only. The code list in row 8 and the wide lists from row 9 on reach into
    // column 3 and need it free.
    grid->addLayout(column, 0, 3, 7, 2);

    CmdOK = new QPushButton(Frame2);
    CmdOK->setObjectName(QStringLiteral("CmdOK"));
    CmdCannel = new QPushButton(Frame2);
    CmdCannel->setObjectName(QStringLiteral("CmdCannel"));
    QFont buttonFont(QStringLiteral("Times New Roman"));
    buttonFont.setPointSizeF(10.5);
    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(twips(OkLeftTwips - FrameLeftTwips), 0, 0, 0);
    buttons->setSpacing(twips(CancelLeftTwips - OkLeftTwips - ControlWidthTwips));
    for (QPushButton *b : {CmdOK, CmdCannel}) {
        b->setFont(buttonFont);
        b->setFixedSize(twips(ControlWidthTwips), twips(ButtonHeightTwips));
        buttons->addWidget(b);
    }
    buttons->addStretch();
    // Rows 12 and 13, beside the scrambler and busy lock lists, are free in these columns, so the
    // buttons add no row of their own.
    grid->addLayout(buttons, 12, 3, 2, 2, Qt::AlignBottom);
    // A box left by the keyboard's OK has had no focus-out yet: its rules apply first.
    setButtons(CmdOK, CmdCannel, [this] {
        // m_list turns null when the channel list is destroyed. SaveEdData uses it unchecked, so
        // this test has to come first.
        if (m_list)
            SaveEdData();
        return true;
    });

    // The code list, Combo1[11], follows the signalling list it stands beside, not its index.
    setFocusOrder({txtRXFreq, txtTxFreq, txtAlias, Combo1[0], Combo1[1], Combo1[2], Combo1[3], Combo1[4], Combo1[5],
                   Combo1[11], Combo1[6], Combo1[7], Combo1[8], Combo1[9], Combo1[10], Check1[0], Check1[1], Check1[2],
                   Check1[3], Check1[4], CmdOK, CmdCannel});
}

// The squelch and code lists are left out here because their items depend on the channel's decode
// tone and signalling; fillSquelchList and fillCodeList fill them.
void frmEdit::RefreshEdFace()
{
    setWindowTitle(LoadText(text::ChannelEdit));
    for (int i = 0; i < 14; ++i)
        Label1[i]->setText(LabelCaptions[i].id ? LoadText(LabelCaptions[i].id) : QLatin1String(LabelCaptions[i].literal));
    for (int i = 0; i < 5; ++i)
        Check1[i]->setText(LoadText(CheckCaptions[i]));
    CmdOK->setText(LoadText(text::Ok));
    CmdCannel->setText(LoadText(text::Cancel));

    fillList(Combo1[0], stepTexts(ModelCode));
    fillList(Combo1[1], spacingTexts());
    fillList(Combo1[2], powerTexts());
    fillList(Combo1[SignalList], signallingTexts());
    // Off must stay first: Combo1_Click takes index 0 as no PTT ID and any higher index as one,
    // and the index itself is what gets saved.
    const QStringList pttIds = textItems({text::Off, text::Begin, text::End, text::BeginEnd});
    fillList(Combo1[DtmfPttList], pttIds);
    fillList(Combo1[FivePttList], pttIds);
    fillList(Combo1[ScramblerList], textItems({text::Off, text::On}));
    fillList(Combo1[BusyLockList], {LoadText(text::Off), QStringLiteral("Repeater"), QStringLiteral("Busy")});
    for (int i : {ToneDecode, ToneEncode})
        fillList(Combo1[i], ToneList);
}

// Values the channel list shows are taken from its row as texts; the rest come from the record as
// numbers that serve as list positions.
void frmEdit::RefreshEdData()
{
    const ChannelRowTexts t = m_list->rowTexts(m_row);
    txtRXFreq->setText(t[ColRxFreq]);
    txtTxFreq->setText(t[ColTxFreq]);
    txtAlias->setText(t[ColName]);
    setListText(0, t[ColStep]);
    setListText(1, t[ColSpacing]);
    setListText(2, t[ColPower]);
    setToneText(ToneDecode, t[ColRxTone]);
    setToneText(ToneEncode, t[ColTxTone]);
    setListText(SignalList, t[ColSignal]);

    const ChannelEditFields f = loadChannelEditFields(RadioData, m_row);
    choose(Combo1[SignalList], f.signalling);
    fillCodeList();
    const bool noTone = isNoDecodeTone(Combo1[ToneDecode]->currentText());
    const bool off = signalling() == SignalOff;
    // Filled after the signalling is chosen, because that choice can rebuild this list with a mode
    // worked out from tone and signalling. Done earlier, the stored mode would be lost. A record
    // without a mode counts as 0.
    fillSquelchList(noTone, off, loadedSquelchMode(f.squelchMode.value_or(0), offeredSquelchModes(noTone, off)));
    choose(Combo1[DtmfPttList], f.dtmfPttId);
    choose(Combo1[FivePttList], f.fiveTonePttId);
    choose(Combo1[ScramblerList], f.scrambler);
    choose(Combo1[BusyLockList], f.busyLock);
    // Same order as Check1 and CheckCaptions.
    const bool ticks[5] = {f.txOff, f.compander, f.scanSkip, f.reverse, f.talkAround};
    for (int i = 0; i < 5; ++i)
        tick(Check1[i], ticks[i]);
}

// Takes one of three paths: an empty text blanks the channel, a frequency on an existing channel
// replaces just the receive text, and a frequency on an empty channel also fills in every other
// setting. A refused frequency leaves before any default is set, so an empty channel stays empty.
void frmEdit::setEdRx(const QString &freq)
{
    if (freq.isEmpty()) {
        txtRXFreq->clear();
        InitNullChannel();
        return;
    }
    const QString rx = CheckRxFreq(freq);
    // InitNullChannel blanks the decode tone and a channel in use shows at least the text for
    // none, so a blank here means the channel is new.
    const bool existing = !Combo1[ToneDecode]->currentText().isEmpty();
    bool aboveBand = false;
    // An existing channel keeps its transmit frequency, and aboveBand then stays false; just a
    // newly derived one can set it.
    const QString tx = existing ? txtTxFreq->text() : newChannelTxFreq(rx, &aboveBand);
    if (!acceptFrequency(txtRXFreq, rx, OldText, aboveBand, canStoreTxFreq(rx, tx)))
        return;
    if (existing)
        return;

    txtTxFreq->setText(tx);
    enableChannelControls();
    setListText(0, defaultStepText(ModelCode));
    setListText(1, spacingTexts().first());
    setListText(2, LoadText(text::High));
    setToneText(ToneDecode, LoadText(text::None));
    setToneText(ToneEncode, LoadText(text::None));
    // Chosen as the user would, so that the squelch and code lists follow the new channel.
    choose(Combo1[SignalList], SignalOff);
    // Has to follow the signalling choice, since the rebuild it starts refills the squelch list.
    setListText(SquelchList, LoadText(text::Carrier));
    for (int i : {DtmfPttList, FivePttList, ScramblerList, BusyLockList})
        setListText(i, LoadText(text::Off));
    for (QCheckBox *box : Check1)
        box->setChecked(false);
}

// Erasing the transmit frequency also blanks the encode tone. When a frequency is entered again,
// that blank is replaced by the text for none, while a tone already present is kept.
void frmEdit::setEdTx(const QString &freq)
{
    if (freq.isEmpty()) {
        txtTxFreq->clear();
        setToneText(ToneEncode, QString());
        return;
    }
    bool aboveBand = false;
    const QString tx = CheckTxFreq(freq, &aboveBand);
    const QString rx = txtRXFreq->text();
    // With no receive frequency there is nothing to measure the distance from, so the pair test is
    // skipped.
    if (!acceptFrequency(txtTxFreq, tx, m_txOnEntry, aboveBand, rx.isEmpty() || canStoreTxFreq(rx, tx)))
        return;
    if (Combo1[ToneEncode]->currentText().isEmpty())
        setToneText(ToneEncode, LoadText(text::None));
}

// The warning and the refusal are separate. A frequency above the band that can still be stored
// brings the message, yet goes into the box and returns true; one that cannot be stored brings the
// same message, puts the earlier text back and returns false.
bool frmEdit::acceptFrequency(QLineEdit *box, const QString &checked, const QString &previous, bool aboveBand, bool storable)
{
    // The record keeps the transmit frequency as a six-digit distance, as the channel list does:
    // a pair of frequencies 100 MHz or more apart is refused.
    if (aboveBand || !storable)
        showMessage(this, LoadText(text::FrequencyOutOfRange), LoadText(text::Caution), MsgIcon::Exclamation);
    box->setText(storable ? checked : previous);
    return storable;
}

// The list's row gets its texts first, then the remaining fields go straight into the record, and
// the list's SaveData runs last. An empty receive box clears the record instead and skips all of
// that.
void frmEdit::SaveEdData()
{
    if (txtRXFreq->text().isEmpty()) {
        ChannelRecord(RadioData, m_row).clear();
        return;
    }
    ChannelRowTexts t;
    t[ColRxFreq] = txtRXFreq->text();
    t[ColTxFreq] = txtTxFreq->text();
    t[ColName] = txtAlias->text();
    // Relies on the row's columns from ColStep on having the order of lists 0 to 5: list 3, the
    // decode tone, goes to ColStep + 3.
    for (int i = 0; i <= SignalList; ++i)
        t[ColStep + i] = Combo1[i]->currentText();
    m_list->setRowTexts(m_row, savedEditTexts(t));

    ChannelEditFields f;
    f.signalling = signalling();
    f.code = Combo1[CodeList]->currentIndex();
    // Saved by its text, because the position depends on which modes are on offer at the moment
    // and is not the mode's number.
    f.squelchMode = squelchModeOfText(Combo1[SquelchList]->currentText());
    f.dtmfPttId = Combo1[DtmfPttList]->currentIndex();
    f.fiveTonePttId = Combo1[FivePttList]->currentIndex();
    f.scrambler = Combo1[ScramblerList]->currentIndex();
    f.busyLock = Combo1[BusyLockList]->currentIndex();
    f.txOff = Check1[0]->isChecked();
    f.compander = Check1[1]->isChecked();
    f.scanSkip = Check1[CheckScanSkip]->isChecked();
    f.reverse = Check1[CheckReverse]->isChecked();
    f.talkAround = Check1[CheckTalkAround]->isChecked();
    saveChannelEditFields(RadioData, m_row, f);
    m_list->SaveData();
}

// Leaves the receive box alone, so it remains the way back: a frequency typed there makes setEdRx
// enable the controls again.
void frmEdit::InitNullChannel()
{
    txtTxFreq->setEnabled(false);
    txtTxFreq->clear();
    for (int i = 0; i <= BusyLockList; ++i) {
        // An editable list can show text without a selection, so its text has to be emptied. The
        // blank decode tone is also what setEdRx later reads as an empty channel.
        if (isToneBox(i))
            setToneText(i, QString());
        else
            selectNothing(Combo1[i]);
        Combo1[i]->setEnabled(false);
        setButtonFace(Combo1[i], true);
    }
    for (QCheckBox *box : Check1) {
        box->setEnabled(false);
        box->setChecked(false);
    }
    txtAlias->clear();
    txtAlias->setEnabled(false);
    if (m_list)
        m_list->setRowTexts(m_row, ChannelRowTexts());
}

// Undoes the disabling and the grey face set by InitNullChannel, over the same lists; the values
// are filled in by setEdRx.
void frmEdit::enableChannelControls()
{
    for (int i = 0; i <= BusyLockList; ++i) {
        Combo1[i]->setEnabled(true);
        setButtonFace(Combo1[i], false);
    }
    txtTxFreq->setEnabled(true);
    txtAlias->setEnabled(true);
    for (QCheckBox *box : Check1)
        box->setEnabled(true);
}

// OldText is shared by all boxes but the transmit one, so each entry overwrites it. The rules of
// the box being left must therefore run before the next box records its text.
void frmEdit::gotFocus(QWidget *w)
{
    if (auto *box = qobject_cast<QLineEdit *>(w)) {
        if (box == txtTxFreq)
            m_txOnEntry = box->text();
        else
            OldText = box->text();
    } else if (auto *list = qobject_cast<QComboBox *>(w)) {
        OldText = list->currentText();
    }
}

// Frequencies are checked only if their text was edited, so tabbing through a box neither repeats
// a warning nor resets anything. Lists other than the two tone lists have no rule on leaving.
void frmEdit::leaveControl(QWidget *w)
{
    if (w == txtRXFreq) {
        if (frequencyEdited(txtRXFreq->text(), OldText))
            setEdRx(txtRXFreq->text());
    } else if (w == txtTxFreq) {
        if (frequencyEdited(txtTxFreq->text(), m_txOnEntry))
            setEdTx(txtTxFreq->text());
    } else if (w == txtAlias) {
        if (m_list)
            m_list->setCell(m_row, ColName, txtAlias->text());
    } else if (w == Combo1[ToneDecode]) {
        validateTone(ToneDecode);
    } else if (w == Combo1[ToneEncode]) {
        validateTone(ToneEncode);
    }
}

// OldText is the fallback for the typed text. Going from no tone to 88.5 rebuilds the squelch
// list, while going from 88.5 to 100.0 leaves it and the chosen mode as they are.
void frmEdit::validateTone(int index)
{
    setToneText(index, normaliseTypedTone(Combo1[index]->currentText(), OldText));
    // A typed tone that turns the decode tone on or off changes the squelch modes on offer.
    if (index == ToneDecode && isNoDecodeTone(Combo1[index]->currentText()) != m_squelchForNoTone)
        Combo1_Click(ToneDecode);
}

KeyFilter *frmEdit::filterKeys(QWidget *box)
{
    return new KeyFilter(box, [this, box](const TypedKey &key, const QString &text, bool allSelected) {
        return boxKey(box, key, text, allSelected);
    });
}

// Picks the key rules by the kind of box and turns their outcome into a verdict. Keys that carry
// no character, such as the arrows, pass untouched.
KeyVerdict frmEdit::boxKey(QWidget *box, const TypedKey &key, const QString &text, bool allSelected)
{
    if (key.ch.isNull())
        return KeyVerdict::pass();
    const QChar c = key.ch;
    const QLineEdit *line = KeyFilter::lineOf(box);
    // A typed character replaces selected text instead of lengthening it, so the rules need to
    // know about a selection as well as the length.
    const bool hasSelection = line && line->hasSelectedText();
    std::optional<KeyOutcome> o;
    if (box == txtRXFreq || box == txtTxFreq) {
        o = frequencyBoxKey(c, int(text.size()), hasSelection, box == txtTxFreq);
    } else if (box == txtAlias) {
        o = nameBoxKey(c, int(text.size()), hasSelection);
    } else if (box == Combo1[ToneDecode] || box == Combo1[ToneEncode]) {
        o = editingKey(c);
        // No outcome means the key is not an editing key, and the tone rules give the verdict
        // themselves. The switch below is therefore not reached with an empty outcome from this
        // branch.
        if (!o)
            return toneBoxKey(key, text, allSelected);
    } else if (qobject_cast<QComboBox *>(box)) {
        o = listBoxKey(c);
    } else {
        o = checkBoxKey(c);
    }

    switch (o->action) {
    case KeyAction::Pass:
        return KeyVerdict::pass();
    case KeyAction::Drop:
        break;
    case KeyAction::NextControl:
        // A tone list that a refused key dropped down closes first: the focus leaves the box.
        if (auto *list = qobject_cast<QComboBox *>(box); list && list->view()->isVisible())
            list->hidePopup();
        // Moving the focus makes the box lose it, which runs leaveControl and so checks the entry.
        focusNextChild();
        break;
    case KeyAction::Restore:
        // Anything that is neither the name box nor the decode list is taken to be the encode
        // list, so rules for other boxes must not ask for a restore.
        if (box == txtAlias)
            txtAlias->setText(OldText);
        else
            setToneText(box == Combo1[ToneDecode] ? ToneDecode : ToneEncode, OldText);
        break;
    }
    // Moving on and restoring have already done their work, so the key itself is swallowed just
    // like a dropped one.
    return KeyVerdict::drop();
}

// The two PTT ID lists exclude each other: choosing an ID in one sets the other to Off. This
// cannot bounce back, as each case acts only on an index of 1 or more.
void frmEdit::Combo1_Click(int index)
{
    switch (index) {
    case ToneDecode:
    case SignalList:
        rebuildDependentLists();
        break;
    case DtmfPttList:
        if (Combo1[DtmfPttList]->currentIndex() >= 1)
            choose(Combo1[FivePttList], 0);
        break;
    case FivePttList:
        if (Combo1[FivePttList]->currentIndex() >= 1)
            choose(Combo1[DtmfPttList], 0);
        break;
    default:
        break;
    }
}

// Reverse and talk-around exclude each other. Only ticking has an effect on the other box, so both
// may be off.
void frmEdit::Check1_Click(int index)
{
    if (index == CheckReverse && Check1[CheckReverse]->isChecked())
        tick(Check1[CheckTalkAround], false);
    else if (index == CheckTalkAround && Check1[CheckTalkAround]->isChecked())
        tick(Check1[CheckReverse], false);
}

// Serves a change of tone or signalling in the dialog. Unlike loading, it takes the squelch mode
// from the new state and not from the record.
void frmEdit::rebuildDependentLists()
{
    const bool noTone = isNoDecodeTone(Combo1[ToneDecode]->currentText());
    // No selection gives -1 and counts as off too, which hides the code list.
    const bool off = signalling() <= SignalOff;
    fillSquelchList(noTone, off, chosenSquelchMode(noTone, off));
    Combo1[CodeList]->setVisible(!off);
    fillCodeList();
}

// Modes are numbers, positions are not: if modes 0 and 2 were on offer, mode 2 would be selected
// at position 1. A mode that is not on offer gives position -1.
void frmEdit::fillSquelchList(bool noDecodeTone, bool signallingOff, int mode)
{
    QComboBox *box = Combo1[SquelchList];
    const QList<int> modes = offeredSquelchModes(noDecodeTone, signallingOff);
    QStringList items;
    for (int m : modes)
        items.append(squelchModeText(m));
    fillList(box, items);
    selectItem(box, int(modes.indexOf(mode)));
    // validateTone compares with this to tell whether a typed tone calls for a rebuild, so it must
    // be set on every fill.
    m_squelchForNoTone = noDecodeTone;
}

void frmEdit::fillCodeList()
{
    const int s = signalling();
    if (s < 0)
        return;   // no type chosen: the list stays as it is
    QComboBox *box = Combo1[CodeList];
    if (s == SignalOff) {
        box->hide();
        return;
    }
    box->show();
    // Beside the signalling list, under no label of its own: read as the signalling it holds the
    // codes of, the text shown beside it.
    nameControl(box, Combo1[SignalList]->currentText());
    // Codes are read from the image for this signalling type, so the items have to be replaced
    // before the channel's stored position can be selected.
    fillList(box, signallingCodeTexts(RadioData, s));
    selectItem(box, storedCodePosition(RadioData, m_row, s));
}

// The list position doubles as the signalling type; it is -1 while nothing is selected, as on an
// empty channel.
int frmEdit::signalling() const
{
    return Combo1[SignalList]->currentIndex();
}

void frmEdit::setToneText(int index, const QString &text)
{
    KeyFilter::setEditText(Combo1[index], text);
}

void frmEdit::setListText(int index, const QString &text)
{
    // A text the list does not hold leaves it without a selection.
    if (!selectText(Combo1[index], text))
        selectNothing(Combo1[index]);
}

} // namespace zq
