/*
 * Builds the DTMF settings dialog in code and moves values between its controls and RadioData. The
 * constructor creates the controls, then fills labels and lists, then loads the stored fields.
 * Edits stay in the controls until the OK handler runs SaveData, which gathers them into a fresh
 * DtmfState for saveDtmf. Meanwhile focus changes do part of the work: leaving the self ID pads it
 * and carries the change into the memories, and leaving a memory box records which one the
 * special-call composer is to fill.
 */
#include "frmdtmf.h"

#include "frmspecialdtmf.h"

#include "core/globals.h"
#include "core/strings.h"
#include "forms/twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zq {

namespace {

// The settings column: a label and its control per row, then the side tone and the four codes,
// each under its label.
constexpr int Frame1Left = 120, FrameTop = 60, Frame1Width = 5100, FrameHeight = 7305;
// Row 10, the PTT ID pause time, starts at 240 + 10 * 375 = 3990 and ends at 4305, just above the
// side tone at 4395. One more row would run to 4680 and overlap it.
constexpr int RowTop = 240, RowPitch = 375, LabelLeft = 120, LabelWidth = 2700, LabelHeight = 255;
constexpr int ControlLeft = 2880, ControlWidth = 2040, ControlHeight = 315;
constexpr int CheckTop = 4395, CheckHeight = 285;
// The fourth code has its label at 4770 + 3 * 615 = 6615 and its box from 6870 to 7185, which
// still fits the frame height of 7305.
constexpr int CodeTop = 4770, CodePitch = 615, CodeWidth = 4800;
// The memory frame: "M1"-"M16" at the left of their boxes, then the button and the hint.
constexpr int Frame2Left = 5340, Frame2Width = 3720;
// The sixteenth box starts at 240 + 15 * 360 = 5640 and ends at 5940, leaving 120 twips above the
// button at 6060.
constexpr int MemoryPitch = 360, MemoryLabelWidth = 480, MemoryLeft = 660, MemoryWidth = 2880, MemoryHeight = 300;
constexpr int CommandTop = 6060, ButtonWidth = 1800, ButtonHeight = 375;
constexpr int HintTop = 6555, HintWidth = 3480;
constexpr int OkTop = 7485, OkWidth = 1200, CancelLeft = 7860, OkLeft = 6540;
constexpr int FormWidth = 9180, FormHeight = 7980;

// Lengths count characters, two for each byte of the stored field.
constexpr int CodeLength = 2 * DtmfCode::CodeBytes;
constexpr int RemoteLength = 2 * DtmfCode::RemoteBytes;

// Label1(1)-(14); Label1(0) is the same in both languages.
constexpr text::Id LabelTexts[] = {text::Id{}, text::DtmfTransmittingTime, text::SelfId,
                                   text::DtmfIntervalCharacter, text::GroupCode, text::DecodingResponse,
                                   text::FirstDigitTime, text::Pretime, text::AutoResetTime,
                                   text::DelayAfterEncode, text::PttIdPauseTime, text::PttIdStarting,
                                   text::PttIdEnding, text::TxInhibit, text::TxRxInhibit};

QLineEdit *textBox(QWidget *parent, const QString &name, CharAdmit admit, int maxLength)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setAlignment(Qt::AlignCenter);
    keepCaretOnFocus(box);
    filterTextBox(box, std::move(admit), maxLength);
    return box;
}

QLineEdit *codeBox(QWidget *parent, const QString &name, int maxLength)
{
    return textBox(parent, name, admitDtmfDigit, maxLength);
}

QLabel *label(QWidget *parent, int index, const QRect &place)
{
    return control<QLabel>(parent, QStringLiteral("Label1_%1").arg(index), place);
}

} // namespace

frmDTMF::frmDTMF(QWidget *owner) : SettingsDialog(owner)
{
    setObjectName(QStringLiteral("frmDTMF"));
    buildControls();
    // Needs buildControls to have run, because the refresh writes through the control pointers
    // without a null check.
    RefreshDTMF();
}

void frmDTMF::buildControls()
{
    setFixedSize(twips(FormWidth), twips(FormHeight));

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(twipsRect(Frame1Left, FrameTop, Frame1Width, FrameHeight));

    // The rows of the settings column in their order; row 2 is the self ID.
    QList<QWidget *> order;
    for (int row = 0; row <= PttIdPauseList; ++row) {
        const int top = RowTop + RowPitch * row;
        // The label is lower than its control, so it is moved down by half the difference, (315 -
        // 255) / 2 = 30 twips, to sit centred beside it.
        Label1[row] = label(Frame1, row, twipsRect(LabelLeft, top + (ControlHeight - LabelHeight) / 2, LabelWidth, LabelHeight));
        QWidget *control;
        // This row leaves Combo1[2] null. The loops over DtmfLists use Combo1 unchecked, so that
        // list must not contain 2.
        if (row == 2) {
            // Three digits are held by the filter alone: a loaded self ID may be longer.
            TxtID = textBox(Frame1, QStringLiteral("TxtID"), admitDigit, SelfIdLength);
            control = TxtID;
        } else {
            Combo1[row] = new QComboBox(Frame1);
            Combo1[row]->setObjectName(QStringLiteral("Combo1_%1").arg(row));
            control = Combo1[row];
        }
        control->setGeometry(twipsRect(ControlLeft, top, ControlWidth, ControlHeight));
        order << control;
    }

    Check1 = new QCheckBox(Frame1);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setGeometry(twipsRect(LabelLeft, CheckTop, LabelWidth, CheckHeight));
    order << Check1;

    TxtBot = codeBox(Frame1, QStringLiteral("TxtBot"), CodeLength);
    TxtEot = codeBox(Frame1, QStringLiteral("TxtEot"), CodeLength);
    Txtbi = codeBox(Frame1, QStringLiteral("Txtbi"), RemoteLength);
    Txtyun = codeBox(Frame1, QStringLiteral("Txtyun"), RemoteLength);
    // The order must match entries 11 to 14 of LabelTexts, as box i stands under Label1[11 + i].
    // Swapping two boxes here would put each under the other's caption.
    QLineEdit *const codes[] = {TxtBot, TxtEot, Txtbi, Txtyun};
    for (int i = 0; i < 4; ++i) {
        const int top = CodeTop + CodePitch * i;
        Label1[11 + i] = label(Frame1, 11 + i, twipsRect(LabelLeft, top, CodeWidth, LabelHeight));
        codes[i]->setGeometry(twipsRect(LabelLeft, top + LabelHeight, CodeWidth, ControlHeight));
        order << codes[i];
    }

    Frame2 = new QGroupBox(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setGeometry(twipsRect(Frame2Left, FrameTop, Frame2Width, FrameHeight));
    for (int m = 0; m < DtmfMemoryCount; ++m) {
        const int top = RowTop + MemoryPitch * m;
        // Label1 is one array for the whole form: 0 to 10 are the settings rows, 11 to 14 the
        // codes, 15 to 30 the memories and 31 the hint.
        Label1[15 + m] = label(Frame2, 15 + m, twipsRect(LabelLeft, top + (MemoryHeight - LabelHeight) / 2, MemoryLabelWidth, LabelHeight));
        Txtdtmf[m] = codeBox(Frame2, QStringLiteral("Txtdtmf_%1").arg(m), CodeLength);
        Txtdtmf[m]->setGeometry(twipsRect(MemoryLeft, top, MemoryWidth, MemoryHeight));
        // The index is recorded on leaving, so it still names the box after the button has taken
        // the focus. m is captured by value because the loop variable is gone by then.
        onFocusOut(Txtdtmf[m], [m] { CurrentDtmfMemory = quint8(m); });
        order << Txtdtmf[m];
    }
    Command1 = new QPushButton(Frame2);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(twipsRect(MemoryLeft, CommandTop, ButtonWidth, ButtonHeight));
    Label1[31] = label(Frame2, 31, twipsRect(LabelLeft, HintTop, HintWidth, LabelHeight));
    connect(Command1, &QPushButton::clicked, this, &frmDTMF::Command1_Click);

    CmdOK = new QPushButton(this);
    CmdOK->setObjectName(QStringLiteral("CmdOK"));
    CmdOK->setGeometry(twipsRect(OkLeft, OkTop, OkWidth, ButtonHeight));
    CmdCannel = new QPushButton(this);
    CmdCannel->setObjectName(QStringLiteral("CmdCannel"));
    CmdCannel->setGeometry(twipsRect(CancelLeft, OkTop, OkWidth, ButtonHeight));
    order << Command1 << CmdOK << CmdCannel;

    // Keeps the ID from before the edit, which TxtID_Validate needs to find the memories built
    // from it.
    onFocusIn(TxtID, [this] { m_idOnEntry = TxtID->text(); });
    onFocusOut(TxtID, [this] { TxtID_Validate(); });
    setFocusOrder(order);
    setButtons(CmdOK, CmdCannel, [this] {
        SaveData();
        return true;
    });
}

void frmDTMF::RefreshDTMF()
{
    // The face goes first: it fills the lists, and a stored index can only be selected once its
    // item exists.
    RefreshDTMFFace();
    RefreshDTMFData();
}

void frmDTMF::RefreshDTMFFace()
{
    setWindowTitle(QStringLiteral("DTMF"));
    Label1[0]->setText(QStringLiteral("DTMF ANI"));
    for (int i = 1; i < int(std::size(LabelTexts)); ++i)
        Label1[i]->setText(LoadText(LabelTexts[i]));
    for (int m = 0; m < DtmfMemoryCount; ++m)
        Label1[15 + m]->setText(dtmfMemoryName(m));
    Label1[31]->setText(LoadText(text::PleaseInput) + QStringLiteral("0～9,A,B,C,D,*,#"));
    Check1->setText(LoadText(text::SideTone));
    Command1->setText(LoadText(text::SpecialCall));
    Frame2->setTitle(QStringLiteral("DTMF") + LoadText(text::Encode));
    CmdOK->setText(LoadText(text::Ok));
    CmdCannel->setText(LoadText(text::Cancel));

    for (int list : DtmfLists)
        fillList(Combo1[list], dtmfListItems(list));
    // The index is a global that outlives the dialog. One past the last memory falls back to the
    // first: 15 is kept, 16 becomes 0.
    if (CurrentDtmfMemory >= DtmfMemoryCount)
        CurrentDtmfMemory = 0;
}

void frmDTMF::RefreshDTMFData()
{
    const DtmfState s = loadDtmf(RadioData);
    for (int list : DtmfLists)
        selectItem(Combo1[list], s.item[list]);
    Check1->setChecked(s.sideTone);
    TxtID->setText(s.selfId);
    TxtBot->setText(s.bot);
    TxtEot->setText(s.eot);
    Txtbi->setText(s.remoteKill);
    Txtyun->setText(s.remoteStun);
    for (int m = 0; m < DtmfMemoryCount; ++m)
        Txtdtmf[m]->setText(s.memories[m]);
}

void frmDTMF::SaveData()
{
    // A list without a selection gives currentIndex -1, which is passed on to saveDtmf unchanged.
    DtmfState s;
    for (int list : DtmfLists)
        s.item[list] = Combo1[list]->currentIndex();
    s.sideTone = Check1->isChecked();
    s.selfId = TxtID->text();
    s.bot = TxtBot->text();
    s.eot = TxtEot->text();
    s.remoteKill = Txtbi->text();
    s.remoteStun = Txtyun->text();
    for (int m = 0; m < DtmfMemoryCount; ++m)
        s.memories[m] = Txtdtmf[m]->text();
    saveDtmf(RadioData, s);
}

void frmDTMF::TxtID_Validate()
{
    const QString id = padIdRight(TxtID->text());
    TxtID->setText(id);
    // The padded text is compared, so an ID edited and then restored leaves the memories alone,
    // while a change made by padding alone counts as a change.
    if (id == m_idOnEntry)
        return;
    std::array<QString, DtmfMemoryCount> memories;
    for (int m = 0; m < DtmfMemoryCount; ++m)
        memories[m] = Txtdtmf[m]->text();
    // Works on copies of the memory texts. Only boxes whose text differs afterwards are set again,
    // since setText would reset the caret and undo history of the others too.
    followSelfId(memories, m_idOnEntry, id);
    for (int m = 0; m < DtmfMemoryCount; ++m)
        if (Txtdtmf[m]->text() != memories[m])
            Txtdtmf[m]->setText(memories[m]);
}

void frmDTMF::Command1_Click()
{
    // Pressed from the keyboard the button may not have taken the focus: the box left still counts.
    leaveFocusedControl();
    // The composer holds a reference to this dialog and lives on the stack, so it is gone before
    // the dialog can be.
    frmSpecialDTMF composer(*this);
    composer.exec();
}

} // namespace zq
