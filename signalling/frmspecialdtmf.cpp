/*
 * Lays out the composer in twips and carries its one result back to the frmDTMF dialog it was
 * opened with. The constructor installs the digit filter and the padding on focus loss and starts
 * with ANI and the ID 000; nothing reaches the DTMF dialog until OK runs CmdOK_Click. That method
 * reads the self ID from TxtID at that moment and overwrites one Txtdtmf box, so the DTMF dialog
 * must outlive this one.
 */
#include "frmspecialdtmf.h"

#include "dtmf.h"
#include "frmdtmf.h"

#include "core/globals.h"
#include "core/strings.h"
#include "forms/twips.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zq {

namespace {

// These twip values depend on each other: the form's width is 120 + 4200 + 120 = 4440 and its
// height 1335 + 735 + 120 = 2190, so resizing a frame means redoing the sums.
constexpr int FrameLeft = 120, FrameTop = 60, FrameWidth = 4200, FrameHeight = 1215;
constexpr int Frame2Top = 1335, Frame2Height = 735;
constexpr int LabelLeft = 120, LabelWidth = 1800, LabelHeight = 255;
constexpr int BoxLeft = 2040, BoxWidth = 2040, ListTop = 210, ListHeight = 315, TextTop = 240, TextHeight = 300;
constexpr int ButtonTop = 720, OkLeft = 1560, CancelLeft = 2880, ButtonWidth = 1200, ButtonHeight = 375;
constexpr int FormWidth = 4440, FormHeight = 2190;

} // namespace

frmSpecialDTMF::frmSpecialDTMF(frmDTMF &dtmf) : SettingsDialog(&dtmf), m_dtmf(dtmf)
{
    setObjectName(QStringLiteral("frmSpecialDTMF"));
    setSelectsTreeOnClose(false);
    setFixedSize(twips(FormWidth), twips(FormHeight));
    setWindowTitle(LoadText(text::SpecialCall));

    frame = control<QGroupBox>(this, "frame", twipsRect(FrameLeft, FrameTop, FrameWidth, FrameHeight));
    Label1 = control<QLabel>(frame, "Label1", twipsRect(LabelLeft, TextTop, LabelWidth, LabelHeight));
    Label1->setText(LoadText(text::ChooseCallingType));
    Combo1 = control<QComboBox>(frame, "Combo1", twipsRect(BoxLeft, ListTop, BoxWidth, ListHeight));
    CmdOK = control<QPushButton>(frame, "CmdOK", twipsRect(OkLeft, ButtonTop, ButtonWidth, ButtonHeight));
    CmdOK->setText(LoadText(text::Ok));
    CmdCannel = control<QPushButton>(frame, "CmdCannel", twipsRect(CancelLeft, ButtonTop, ButtonWidth, ButtonHeight));
    CmdCannel->setText(LoadText(text::Cancel));

    Frame2 = control<QGroupBox>(this, "Frame2", twipsRect(FrameLeft, Frame2Top, FrameWidth, Frame2Height));
    Label2 = control<QLabel>(Frame2, "Label2", twipsRect(LabelLeft, TextTop + (TextHeight - LabelHeight) / 2, LabelWidth, LabelHeight));
    Label2->setText(LoadText(text::OtherSideId));
    Text1 = control<QLineEdit>(Frame2, "Text1", twipsRect(BoxLeft, TextTop, BoxWidth, TextHeight));
    Text1->setAlignment(Qt::AlignCenter);
    filterTextBox(Text1, admitDigit, OtherIdLength);
    selectAllOnFocus(Text1);
    onFocusOut(Text1, [this] { Text1->setText(padIdRight(Text1->text())); });

    fillList(Combo1, {QStringLiteral("ANI"), QStringLiteral("PTT ID")});
    // Only ANI needs the other side's ID, so PTT ID hides its frame; the hidden box keeps its
    // text, and OK still passes it on.
    onClick(Combo1, [this] { Frame2->setVisible(Combo1->currentIndex() == int(SpecialDtmfCall::Ani)); });
    choose(Combo1, int(SpecialDtmfCall::Ani));
    Text1->setText(QStringLiteral("000"));

    setFocusOrder({Combo1, Text1, CmdOK, CmdCannel});
    setButtons(CmdOK, CmdCannel, [this] {
        CmdOK_Click();
        return true;
    });
}

void frmSpecialDTMF::CmdOK_Click()
{
    const auto type = Combo1->currentIndex() == int(SpecialDtmfCall::PttId) ? SpecialDtmfCall::PttId : SpecialDtmfCall::Ani;
    // A memory number at or past DtmfMemoryCount writes box 0 instead of indexing past the end of
    // Txtdtmf.
    const int memory = CurrentDtmfMemory < DtmfMemoryCount ? CurrentDtmfMemory : 0;
    m_dtmf.Txtdtmf[memory]->setText(specialDtmfCode(type, Text1->text(), m_dtmf.TxtID->text()));
}

} // namespace zq
