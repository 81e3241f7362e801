/*
 * Runs the five-tone dialog: it places the controls, loads them from RadioData, applies the rules
 * between them and stores them on OK. The information codes share one set of controls for several
 * groups, with InfoGroupIndex naming the group shown, and their edits go into RadioData while the
 * dialog is still open. Closing therefore restores the snapshot, and OK renews that snapshot after
 * saving. OK first checks the own ID, then runs the focused control's leave rule, commits an open
 * cell and saves, in that order.
 */
#include "frm5tone.h"

#include "fivetone.h"
#include "infocodes.h"
#include "specialcall.h"
#include "specialcallediting.h"
#include "tonecards.h"

#include "core/globals.h"
#include "core/regions.h"
#include "core/seams.h"
#include "core/strings.h"
#include "forms/gridedit.h"
#include "forms/plugins.h"
#include "forms/twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>

namespace zq {

namespace {

// Sizes in twips.
constexpr int FormWidth = 12900;
constexpr int FormHeight = 9300;
// Rows are 380 twips apart and boxes 315 high, which leaves 65 between them.
constexpr int RowPitch = 380;
constexpr int BoxHeight = 315;
constexpr int ButtonHeight = 360;
constexpr int LabelWidth = 2400;
constexpr int SettingsLeft = 120;
constexpr int SettingsBoxLeft = 2550;
constexpr int SettingsBoxWidth = 1950;   // wide enough for "Beep Tone & Respond"
constexpr int SettingsTop = 200;
constexpr int MiddleLeft = 4650;
constexpr int MiddleWidth = 5400;
// The middle column is stacked without overlap: Frame1 ends at 120 + 2800 = 2920, above frame3 at
// 3000, which ends at 4000, above Frame4 at 4100, which ends at 5100, above the grid at 5250. A
// change to one height or top has to keep this chain.
constexpr int Frame1Height = 2800;
constexpr int Frame2Top = 700;
constexpr int Frame2Height = 2000;
constexpr int CodeFrameHeight = 1000;
constexpr int Frame3Top = 3000;
constexpr int Frame4Top = 4100;
constexpr int GridLeft = 120;
constexpr int GridTop = 5250;
constexpr int GridWidth = 9500;
constexpr int GridHeight = 3350;
constexpr int ButtonTop = 8750;
// The card starts right of the middle column, which ends at 4650 + 5400 = 10050, and its right
// edge at 12750 stays inside the form's 12900.
constexpr int CardLeft = 10250;
constexpr int CardWidth = 2500;
constexpr int CardHeight = 8400;
constexpr int OkWidth = 1150;
constexpr int SpecialWidth = 1650;
// Column 0 is the vertical header. Together they take 9150 of the grid's 9500 twips; the other 350
// are left for the scroll bar and frame.
constexpr int GridColumnTwips[] = {400, 1230, 3980, 1030, 1380, 1130};
constexpr int GridHeaderTwips = 380;
constexpr int GridRowTwips = 280;

// The header row and 100 entries; entry i is row i + 1.
constexpr int GridRows = 101;
constexpr int GridCols = 6;
constexpr int ColCallType = 1;
constexpr int ColCode = 2;
constexpr int ColStandard = 3;
constexpr int ColToneLength = 4;
constexpr int ColName = 5;

// Combo1 elements by role.
constexpr int DecodeStandard = 0;
// From here to 12 the lists belong to the information codes, and 14 to 17 to the BOT and EOT
// codes. Elements 0 to 9 and 13 are plain settings, loaded and stored by their own index.
constexpr int GroupSelector = 10;
constexpr int FunctionOption = 11;
constexpr int Response = 12;
constexpr int DecodeTime = 13;
constexpr int BotStandard = 14;
constexpr int BotToneLength = 15;
constexpr int EotStandard = 16;
constexpr int EotToneLength = 17;
constexpr int OwnIdLength = 5;
constexpr int InfoIdBoxLength = InfoCodeIdDigits;

// The label of each Combo1 element and of the boxes, by Label1 index: string ids.
constexpr text::Id LabelIds[19] = {text::SelfId, text::DecodeStandard, text::DecodingResponse,
                                   text::DecodeToneTime, text::Pretime, text::AutoResetTime,
                                   text::DelayAfterEncode, text::PttIdPauseTime, text::FirstDelay,
                                   text::StopCode, text::StopTime, text::InformationIdNumber,
                                   text::FunctionOption, text::DecodingResponse, text::InformationId,
                                   text::FunctionName, text::DecodeTime, text::EncodeId, text::EncodeId};
// The settings column from the top: Label1 index and Combo1 index (-1: TxtID).
constexpr int SettingsRows[][2] = {{0, -1}, {1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4},
                                   {6, 5},  {7, 6}, {8, 7}, {9, 8}, {10, 9}, {16, 13}};

// A list with nothing selected reports -1; it counts as its first item, so no negative position
// reaches a store function.
int positionOf(const QComboBox *box)
{
    return qMax(0, box->currentIndex());
}

} // namespace

frm5Tone::frm5Tone(QWidget *owner) : SettingsDialog(owner)
{
    setObjectName(QStringLiteral("frm5Tone"));
    setFixedSize(twips(FormWidth), twips(FormHeight));
    // The order is fixed: buildRules puts the grid into the focus order and ties rules to the
    // controls, so both must exist by then.
    buildControls();
    buildGrid();
    buildRules();

    Txt5Tone->hide();
    CurRow = 1;
    CurCol = 1;
    // Stays false until Refresh5ToneData has filled the controls. Until then a list that gets the
    // focus does not write half-loaded information-code fields into the image.
    DataLoaded = false;
    Refresh5Tone();
}

frm5Tone::~frm5Tone() = default;

void frm5Tone::buildControls()
{
    const auto label = [this](int i, QWidget *parent, const QRect &r) {
        Label1[i] = control<QLabel>(parent, QStringLiteral("Label1_%1").arg(i), r);
    };
    const auto list = [this](int i, QWidget *parent, const QRect &r) {
        Combo1[i] = control<QComboBox>(parent, QStringLiteral("Combo1_%1").arg(i), r);
    };
    const auto box = [](const char *name, QWidget *parent, const QRect &r) {
        auto *b = control<QLineEdit>(parent, QLatin1String(name), r);
        b->setAlignment(Qt::AlignCenter);
        return b;
    };
    const auto button = [](const char *name, QWidget *parent, const QRect &r) {
        return control<QPushButton>(parent, QLatin1String(name), r);
    };

    // The settings column.
    for (int k = 0; k < int(std::size(SettingsRows)); ++k) {
        // Row k starts at 200 + k * 380, so the third row, k = 2, is at 960.
        const int top = SettingsTop + k * RowPitch;
        label(SettingsRows[k][0], this, twipsRect(SettingsLeft, top, LabelWidth, BoxHeight));
        const QRect r = twipsRect(SettingsBoxLeft, top, SettingsBoxWidth, BoxHeight);
        if (SettingsRows[k][1] < 0)
            TxtID = box("TxtID", this, r);
        else
            list(SettingsRows[k][1], this, r);
    }
    // Takes the row after the twelve of SettingsRows: its top is 200 + 12 * 380 = 4760 and it ends
    // at 5075, just above the grid at 5250.
    Check1 = control<QCheckBox>(this, QStringLiteral("Check1"),
                                twipsRect(SettingsBoxLeft, SettingsTop + int(std::size(SettingsRows)) * RowPitch, SettingsBoxWidth, BoxHeight));

    // The information codes.
    Frame1 = control<QGroupBox>(this, QStringLiteral("Frame1"), twipsRect(MiddleLeft, 120, MiddleWidth, Frame1Height));
    label(11, Frame1, twipsRect(150, 260, LabelWidth, BoxHeight));
    list(GroupSelector, Frame1, twipsRect(2550, 220, 1200, BoxHeight));
    Frame2 = control<QGroupBox>(Frame1, QStringLiteral("Frame2"), twipsRect(120, Frame2Top, MiddleWidth - 240, Frame2Height));
    // Labels 12 to 15 caption, in this order, the function option, the response, the ID in Text4
    // and the name in Text3.
    for (int k = 0; k < 4; ++k) {
        const int top = 400 + k * RowPitch;
        label(12 + k, Frame2, twipsRect(150, top, LabelWidth, BoxHeight));
        const QRect r = twipsRect(2430, top, 2550, BoxHeight);
        if (k == 0)
            list(FunctionOption, Frame2, r);
        else if (k == 1)
            list(Response, Frame2, r);
        else if (k == 2)
            Text4 = box("Text4", Frame2, r);
        else
            Text3 = box("Text3", Frame2, r);
    }

    // The BOT and EOT codes.
    const auto codeFrame = [&](QGroupBox *&frame, const char *name, int top, int labelIndex, QLineEdit *&text,
                               const char *textName, int standard, int toneLength, QPushButton *&special,
                               const char *specialName) {
        // The frame, text box and button come in as references to the member pointers, so the
        // controls made here end up in the members. Both code frames share this one layout.
        frame = control<QGroupBox>(this, QLatin1String(name), twipsRect(MiddleLeft, top, MiddleWidth, CodeFrameHeight));
        label(labelIndex, frame, twipsRect(150, 320, 1200, BoxHeight));
        text = box(textName, frame, twipsRect(1400, 300, 3850, BoxHeight));
        list(standard, frame, twipsRect(150, 640, 1700, BoxHeight));
        list(toneLength, frame, twipsRect(2000, 640, 1000, BoxHeight));
        special = button(specialName, frame, twipsRect(3600, 620, SpecialWidth, ButtonHeight - 20));
    };
    codeFrame(frame3, "frame3", Frame3Top, 17, Text5, "Text5", BotStandard, BotToneLength, Command2, "Command2");
    codeFrame(Frame4, "Frame4", Frame4Top, 18, Text6, "Text6", EotStandard, EotToneLength, Command3, "Command3");

    Text7 = control<QTextEdit>(this, QStringLiteral("Text7"), twipsRect(CardLeft, SettingsTop, CardWidth, CardHeight));
    Text7->setAcceptRichText(false);
    // Tab moves on to the next control instead of putting a tab character into the card.
    Text7->setTabChangesFocus(true);

    Command1 = button("Command1", this, twipsRect(GridLeft, ButtonTop, SpecialWidth, ButtonHeight));
    CmdOK = button("CmdOK", this, twipsRect(CardLeft, ButtonTop, OkWidth, ButtonHeight));
    CmdCannel = button("CmdCannel", this, twipsRect(CardLeft + CardWidth - OkWidth, ButtonTop, OkWidth, ButtonHeight));

    // The own ID keeps five characters by its key filter, not by cutting a loaded text, so that a
    // bad stored ID is shown whole and refused on OK.
    filterTextBox(TxtID, admitDigit, OwnIdLength);
    filterTextBox(Text4, admitHexUpper, InfoIdBoxLength);
    Text4->setMaxLength(InfoIdBoxLength);
    filterTextBox(Text3, admitPrintable, InfoCodeNameLength);
    Text3->setMaxLength(InfoCodeNameLength);
    for (QLineEdit *code : {Text5, Text6}) {
        filterTextBox(code, admitHexUpper, PttIdCodeDigits);
        code->setMaxLength(PttIdCodeDigits);   // a composed code is cut here as in the store
    }
}

void frm5Tone::buildGrid()
{
    MSHFlexGrid1 = new QTableWidget(GridRows - 1, GridCols - 1, this);
    MSHFlexGrid1->setObjectName(QStringLiteral("MSHFlexGrid1"));
    MSHFlexGrid1->setGeometry(twipsRect(GridLeft, GridTop, GridWidth, GridHeight));
    setUpFixedHeaders(MSHFlexGrid1);
    QHeaderView *side = MSHFlexGrid1->verticalHeader();
    side->setFixedWidth(twips(GridColumnTwips[0]));
    side->setDefaultSectionSize(twips(GridRowTwips));
    for (int c = 1; c < GridCols; ++c) {
        MSHFlexGrid1->setColumnWidth(qtColumn(c), twips(GridColumnTwips[c]));
        // Refresh5ToneFace sets texts on these header items; without them horizontalHeaderItem
        // would return null there.
        MSHFlexGrid1->setHorizontalHeaderItem(qtColumn(c), new QTableWidgetItem);
    }
    // Some headers are wider than their columns, in either language: they wrap, the columns keep
    // their widths.
    wrapHeaderRow(MSHFlexGrid1, twips(GridHeaderTwips));
    for (int r = 1; r < GridRows; ++r) {
        auto *number = new QTableWidgetItem(QString::number(r - 1));
        number->setTextAlignment(Qt::AlignCenter);
        MSHFlexGrid1->setVerticalHeaderItem(qtRow(r), number);
        for (int c = 1; c < GridCols; ++c) {
            auto *it = new QTableWidgetItem;
            // Leaving out the editable flag keeps Qt's own cell editor away; edits go through
            // m_edit.
            it->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            it->setTextAlignment(Qt::AlignCenter);
            MSHFlexGrid1->setItem(qtRow(r), qtColumn(c), it);
        }
        // A row begins with a valid standard and tone length instead of blanks; Refresh5ToneData
        // then writes over all 100 rows.
        MSHFlexGrid1->item(qtRow(r), qtColumn(ColStandard))->setText(fiveToneStandardName(0));
        MSHFlexGrid1->item(qtRow(r), qtColumn(ColToneLength))->setText(SpecialCallRow().toneLength);
    }

    // Both editors are children of the viewport, so they share the cells' coordinates and are
    // clipped to the visible part of the grid.
    Txt5Tone = new QLineEdit(MSHFlexGrid1->viewport());
    Txt5Tone->setObjectName(QStringLiteral("Txt5Tone"));
    Txt5Tone->setFrame(false);
    Txt5Tone->setAlignment(Qt::AlignCenter);
    Cbo = new QComboBox(MSHFlexGrid1->viewport());
    Cbo->setObjectName(QStringLiteral("Cbo"));
    Cbo->hide();

    // Comes after the grid, Txt5Tone and Cbo, since it is handed the dialog that holds them.
    m_edit = makeSpecialCallEditing(*this);
    m_edit->setCurrentCell({1, 1});
}

void frm5Tone::buildRules()
{
    // Also on the group selector: its focus comes before a new choice, so the fields shown are
    // saved to the old group before InfoGroupIndex moves on.
    for (int i = 0; i < 18; ++i) {
        onFocusIn(Combo1[i], [this] { Combo1_GotFocus(); });
    }
    // The card shows the standard picked last in one of these three lists.
    for (int i : {DecodeStandard, BotStandard, EotStandard})
        onClick(Combo1[i], [this, i] { ShowToneTable(Combo1[i]->currentIndex()); });
    // The index has to change before the load, which reads the group it names.
    onClick(Combo1[GroupSelector], [this] {
        InfoGroupIndex = positionOf(Combo1[GroupSelector]);
        RefreshInfoData();
    });
    onClick(Combo1[FunctionOption], [this] { applyOptionRules(); });

    // Keeps the ID as it was on entry; TxtID_Validate needs it to find the codes that contain the
    // old ID.
    onFocusIn(TxtID, [this] { PrevOwnId = TxtID->text(); });
    selectAllOnFocus(TxtID);
    onFocusOut(TxtID, [this] { TxtID_Validate(); });
    for (QLineEdit *b : {Text3, Text4, Text5, Text6})
        selectAllOnFocus(b);
    // Written as soon as the box is left, while InfoGroupIndex still names the group the text
    // belongs to.
    onFocusOut(Text4, [this] { saveInfoCodeId(RadioData, InfoGroupIndex, Text4->text()); });
    onFocusOut(Text3, [this] { saveInfoCodeName(RadioData, InfoGroupIndex, Text3->text()); });
    onFocusOut(Text5, [this] { Text5_Validate(); });
    onFocusOut(Text6, [this] { Text6_Validate(); });

    QList<QWidget *> order = {TxtID};
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 13})
        order.append(Combo1[i]);
    order << Check1 << Combo1[GroupSelector] << Combo1[FunctionOption] << Combo1[Response] << Text4 << Text3
          << Text5 << Combo1[BotStandard] << Combo1[BotToneLength] << Command2 << Text6 << Combo1[EotStandard]
          << Combo1[EotToneLength] << Command3 << MSHFlexGrid1 << Command1 << Text7 << CmdOK << CmdCannel;
    setFocusOrder(order);

    // OK runs the focused control's leave rule itself, after its own-ID check: a refused OK leaves
    // the control entered, so that leaving it later still runs its rule.
    setButtons(nullptr, CmdCannel, nullptr);
    connect(CmdOK, &QPushButton::clicked, this, [this] {
        if (CmdOK_Click())
            accept();
    });
    // Needed because the rules above change RadioData before OK. After OK the snapshot is the one
    // CmdOK_Click has just taken, so the saved values stay.
    onClose([](int) { RestoreSnapshot(); });

    // SpecialTarget tells the two buttons apart, 0 for the BOT code and 1 for the EOT code, and is
    // set before the dialog runs.
    connect(Command2, &QPushButton::clicked, this, [this] {
        SpecialTarget = 0;
        runDialog(QStringLiteral("frmSpecial"), this);
    });
    connect(Command3, &QPushButton::clicked, this, [this] {
        SpecialTarget = 1;
        runDialog(QStringLiteral("frmSpecial"), this);
    });
    connect(Command1, &QPushButton::clicked, this, [this] { runDialog(QStringLiteral("frmSpecial1"), this); });
}

void frm5Tone::Refresh5Tone()
{
    // Set before the load, which selects this group in the selector. The lists are filled before
    // the data too, as the data selects positions in them.
    InfoGroupIndex = 0;
    Refresh5ToneFace();
    Refresh5ToneData();
}

void frm5Tone::Refresh5ToneFace()
{
    setWindowTitle(QStringLiteral("5 Tone"));
    for (int i = 0; i < 19; ++i)
        Label1[i]->setText(LoadText(LabelIds[i]));
    for (QPushButton *b : {Command1, Command2, Command3})
        b->setText(LoadText(text::SpecialCall));
    Check1->setText(LoadText(text::SideTone));
    CmdOK->setText(LoadText(text::Ok));
    CmdCannel->setText(LoadText(text::Cancel));
    Frame2->setTitle(LoadText(text::InformationCodeFunction));
    frame3->setTitle(LoadText(text::PttIdStarting));
    Frame4->setTitle(LoadText(text::PttIdEnding));
    for (int i = 0; i < 18; ++i)
        fillList(Combo1[i], fiveToneListItems(i));

    // In column order from column 1, so column c has headers[c - 1].
    const QStringList headers = {LoadText(text::SpecialCall), LoadText(text::EncodeId), LoadText(text::EncodeStandard), LoadText(text::EncodeToneTime), LoadText(text::Name)};
    for (int c = 1; c < GridCols; ++c)
        MSHFlexGrid1->horizontalHeaderItem(qtColumn(c))->setText(headers[c - 1]);
    // The standard and tone-length lists of the BOT and EOT codes stand under the code's label, with
    // none of their own: they are read as the special-call grid's headers for the same values.
    for (int i : {BotStandard, EotStandard})
        nameControl(Combo1[i], headers[ColStandard - 1]);
    for (int i : {BotToneLength, EotToneLength})
        nameControl(Combo1[i], headers[ColToneLength - 1]);
    setCornerText(MSHFlexGrid1, LoadText(text::Number));
}

void frm5Tone::Refresh5ToneData()
{
    // The own ID goes in first because the special-call list below is loaded with it.
    TxtID->setText(loadOwnId(RadioData));
    for (int i = 0; i <= 9; ++i)
        choose(Combo1[i], loadSettingPosition(RadioData, i));
    choose(Combo1[GroupSelector], InfoGroupIndex);
    choose(Combo1[DecodeTime], loadSettingPosition(RadioData, DecodeTime));
    tick(Check1, loadSideTone(RadioData));

    const auto loadCode = [this](int base, int standard, int toneLength, QLineEdit *text) {
        const PttIdFields f = loadPttIdCode(RadioData, base);
        choose(Combo1[standard], f.standard);
        choose(Combo1[toneLength], f.toneLength);
        text->setText(f.code);
    };
    loadCode(addr::PttIdBot, BotStandard, BotToneLength, Text5);
    loadCode(addr::PttIdEot, EotStandard, EotToneLength, Text6);

    // Must give at least 100 rows, as at() does not allow an index past the end.
    const QList<SpecialCallRow> rows = loadSpecialCallList(RadioData, TxtID->text());
    for (int r = 1; r < GridRows; ++r) {
        const SpecialCallRow &row = rows.at(r - 1);
        // In the order of the grid's columns 1 to 5; the loop relies on it.
        const QString texts[] = {row.callType, row.code, row.standard, row.toneLength, row.name};
        for (int c = ColCallType; c <= ColName; ++c)
            m_edit->setCellText({r, c}, texts[c - 1]);
    }
    // Set last, when the fields are complete and may be written back.
    DataLoaded = true;
}

void frm5Tone::RefreshInfoData()
{
    // With no such group the controls keep what they show.
    const auto fields = loadInfoCodeGroup(RadioData, InfoGroupIndex);
    if (!fields)
        return;
    // The option goes first, because its click rule, applyOptionRules, refills the response list
    // and may clear the name. The response, ID and name set after it then stand.
    choose(Combo1[FunctionOption], fields->option);
    selectItem(Combo1[Response], shownInfoResponse(fields->option, fields->response));
    Text4->setText(fields->id);
    Text3->setText(fields->name);
}

void frm5Tone::applyOptionRules()
{
    const int option = positionOf(Combo1[FunctionOption]);
    const InfoOptionRule rule = infoOptionRule(option);
    // Keeps the first entries of the full list, so a position means the same response in the short
    // list as in the full one. With rule.responses at 2, positions 0 and 1 remain.
    fillList(Combo1[Response], infoResponseTexts().mid(0, rule.responses));
    selectItem(Combo1[Response], rule.preset);
    Combo1[Response]->setEnabled(rule.responseEnabled);
    // A name the option does not allow is emptied before its box is disabled, so a later
    // SaveInfoData does not store it.
    if (!rule.nameEnabled)
        Text3->clear();
    Text3->setEnabled(rule.nameEnabled);
    // Stores the option alone; the other fields follow with SaveInfoData or when their boxes are
    // left.
    saveInfoCodeOption(RadioData, InfoGroupIndex, option);
}

// Writes the four controls to the group in InfoGroupIndex, so that index and the controls must
// belong to the same group when this is called.
void frm5Tone::SaveInfoData()
{
    saveInfoCodeGroup(RadioData, InfoGroupIndex,
                      {positionOf(Combo1[FunctionOption]), positionOf(Combo1[Response]), Text4->text(), Text3->text()});
}

// Saves the group on show whenever a list gets the focus. This also catches a changed response,
// which has no click rule that stores it.
void frm5Tone::Combo1_GotFocus()
{
    // The selector cannot be edited, so it always names one of the eight groups.
    InfoGroupIndex = positionOf(Combo1[GroupSelector]);
    if (DataLoaded)
        SaveInfoData();
}

// Expects the own ID checked and an open cell committed, as CmdOK_Click does: storeOwnId fills
// missing digits with 0, and the grid is read from its cells, not from the editor.
void frm5Tone::SaveData()
{
    storeOwnId(RadioData, TxtID->text());
    for (int i = 0; i <= 9; ++i)
        storeSettingPosition(RadioData, i, positionOf(Combo1[i]));
    InfoGroupIndex = positionOf(Combo1[GroupSelector]);
    SaveInfoData();
    storeSettingPosition(RadioData, DecodeTime, positionOf(Combo1[DecodeTime]));
    storeSideTone(RadioData, Check1->isChecked());
    storePttIdCode(RadioData, addr::PttIdBot,
                   {positionOf(Combo1[BotStandard]), positionOf(Combo1[BotToneLength]), Text5->text()});
    storePttIdCode(RadioData, addr::PttIdEot,
                   {positionOf(Combo1[EotStandard]), positionOf(Combo1[EotToneLength]), Text6->text()});

    QList<SpecialCallRow> rows;
    for (int r = 1; r < GridRows; ++r)
        rows.append({m_edit->cellText({r, ColCallType}), m_edit->cellText({r, ColCode}),
                     m_edit->cellText({r, ColStandard}), m_edit->cellText({r, ColToneLength}),
                     m_edit->cellText({r, ColName})});
    // Takes the same own ID as the load did, here the text stored at the top of this method.
    storeSpecialCallList(RadioData, rows, TxtID->text());
}

void frm5Tone::Text5_Validate()
{
    // Writes repeated digits with the repeat tone: "1123" becomes "1E23", and "1E23" comes back
    // unchanged when the box is left again.
    Text5->setText(codeBoxRepeatTones(Text5->text()));
}

void frm5Tone::Text6_Validate()
{
    Text6->setText(codeBoxRepeatTones(Text6->text()));
}

void frm5Tone::TransferFocus5Tone()
{
    if (m_edit->commit())
        MSHFlexGrid1->setFocus();
}

void frm5Tone::ShowToneTable(int standard)
{
    // Without a card for this standard and Language, the previous card stays on show.
    const auto card = toneCard(standard, Language);
    if (!card)
        return;
    QFont font(card->fontFamily);
    font.setPointSizeF(card->pointSize);
    Text7->setFont(font);
    Text7->setPlainText(QString(card->text).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    // Read by the standard's name, the card's title line.
    Text7->setAccessibleName(Text7->document()->toPlainText().trimmed().section(QLatin1Char('\n'), 0, 0).trimmed());
    QTextCursor all(Text7->document());
    // Alignment belongs to each paragraph, so it is set over the whole document once the new text
    // is in.
    all.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignCenter);
    all.mergeBlockFormat(centred);
}

bool frm5Tone::leavingForButtons() const
{
    // During a focus-out Qt already names the widget that takes the focus. It is null when the
    // focus leaves the application, and the answer is then false.
    const QWidget *next = QApplication::focusWidget();
    return next == CmdOK || next == CmdCannel;
}

void frm5Tone::TxtID_Validate()
{
    // With 12345 on entry and 54321 now, the PTT ID code "E612345" becomes "E654321" in both code
    // boxes. An unchanged ID leaves the codes alone.
    const QString id = TxtID->text();
    // OK makes the same check itself, and Cancel closes: neither needs the message here.
    const bool refused = id.size() != OwnIdLength && !leavingForButtons();
    if (refused)
        showMessage(this, LoadText(text::IdLengthShouldBe5), LoadText(text::Caution), MsgIcon::Exclamation);
    if (id != PrevOwnId) {
        Text5->setText(codeForNewOwnId(Text5->text(), PrevOwnId, id));
        Text6->setText(codeForNewOwnId(Text6->text(), PrevOwnId, id));
        // The new ID can bring in equal neighbours, so the repeat rule runs again: ID 11234 gives
        // "E611234" and then "E61E234".
        Text5_Validate();
        Text6_Validate();
    }
    // The focus goes back from the event loop, after the present focus change has finished. The
    // dialog may have closed by then, hence the visibility test; with `this` as context the call
    // is dropped if the dialog no longer exists.
    if (refused)
        QTimer::singleShot(0, this, [this] {
            if (isVisible())
                TxtID->setFocus(Qt::OtherFocusReason);
        });
}

bool frm5Tone::CmdOK_Click()
{
    // Also catches a bad stored ID: the bytes 1, 2, 3, 4, 12 load as "123412", six characters. The
    // return comes before anything is committed or saved.
    if (TxtID->text().size() != OwnIdLength) {
        showMessage(this, LoadText(text::IdLengthShouldBe5), LoadText(text::Caution), MsgIcon::Exclamation);
        return false;
    }
    // The leave rule may still change a code or an information field, and the commit a cell, so
    // both come before SaveData. SaveSnapshot comes last, or closing would put the old data back.
    leaveFocusedControl();
    TransferFocus5Tone();
    SaveData();
    SaveSnapshot();
    return true;
}

} // namespace zq
