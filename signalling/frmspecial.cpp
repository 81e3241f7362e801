/*
 * Composes a special call from a call type, an ID and a message or separator, and hands the result
 * to the dialog behind SpecialCallTarget. SpecialComposer builds the shared controls and swaps the
 * two sets of fields as the call type changes. Its subclasses add their captions and choose the
 * destination: the PTT ID code named by the global SpecialTarget, or a row of the list. Each
 * subclass constructor has to call loadCommon, as the base constructor leaves the lists empty. On
 * OK, write() composes from input(); if no result comes back it shows the ID message, returns
 * false and leaves the target untouched.
 */
#include "frmspecial.h"

#include "specialcall.h"

#include "core/globals.h"
#include "core/seams.h"
#include "core/strings.h"
#include "forms/keyfilter.h"
#include "forms/twips.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace zq {

namespace {

// Sizes in twips.
constexpr int FormWidth = 4560;
constexpr int FormHeight = 3840;
constexpr int FrameTop = 60;
constexpr int FrameHeight = 1335;
// The upper frame ends at 60 + 1335 = 1395, so this leaves a gap of 105 twips.
constexpr int Frame2Top = 1500;
constexpr int Frame2Height = 1455;
constexpr int BoxLeft = 120;
constexpr int BoxWidth = 4320;
constexpr int LabelLeft = 180;
constexpr int LabelWidth = 1980;
constexpr int FieldLeft = 2220;
constexpr int FieldWidth = 1920;
constexpr int RowHeight = 300;
constexpr int ButtonTop = 3120;
constexpr int ButtonWidth = 1215;
constexpr int ButtonHeight = 375;
// Has five digits, the length the refusal message asks for.
constexpr int DefaultId = 12345;

QLineEdit *idBox(QWidget *parent, const char *name, const QRect &at, CharAdmit admit, int length)
{
    auto *box = control<QLineEdit>(parent, name, at);
    box->setAlignment(Qt::AlignCenter);
    filterTextBox(box, std::move(admit), length);
    return box;
}

} // namespace

// The target is used again when OK is pressed, so it must outlive the composer.
SpecialComposer::SpecialComposer(SpecialCallTarget &target, QWidget *owner, const QString &objectName, bool editableSeparator)
    : SettingsDialog(owner), m_target(target)
{
    setObjectName(objectName);
    setFixedSize(twips(FormWidth), twips(FormHeight));
    setWindowTitle(LoadText(text::SpecialCall));

    frame = control<QGroupBox>(this, "frame", twipsRect(BoxLeft, FrameTop, BoxWidth, FrameHeight));
    Label1 = control<QLabel>(frame, "Label1", twipsRect(LabelLeft, 300, BoxWidth - 2 * LabelLeft, RowHeight));
    Label2 = control<QLabel>(frame, "Label2", twipsRect(LabelLeft, 840, LabelWidth, RowHeight));
    Combo1 = control<QComboBox>(frame, "Combo1", twipsRect(FieldLeft, 800, FieldWidth, RowHeight));

    Frame2 = control<QGroupBox>(this, "Frame2", twipsRect(BoxLeft, Frame2Top, BoxWidth, Frame2Height));
    // The two sets of boxes share their places; the call type shows one of them.
    Label3 = control<QLabel>(Frame2, "Label3", twipsRect(LabelLeft, 400, LabelWidth, RowHeight));
    Label5 = control<QLabel>(Frame2, "Label5", twipsRect(LabelLeft, 400, LabelWidth, RowHeight));
    Text1 = idBox(Frame2, "Text1", twipsRect(FieldLeft, 360, FieldWidth, RowHeight), admitComposerIdChar, ComposerIdLength);
    Text3 = idBox(Frame2, "Text3", twipsRect(FieldLeft, 360, FieldWidth, RowHeight), admitComposerIdChar, ComposerIdLength);
    Label4 = control<QLabel>(Frame2, "Label4", twipsRect(LabelLeft, 920, LabelWidth, RowHeight));
    Label6 = control<QLabel>(Frame2, "Label6", twipsRect(LabelLeft, 920, LabelWidth, RowHeight));
    Text2 = idBox(Frame2, "Text2", twipsRect(FieldLeft, 880, FieldWidth, RowHeight), admitComposerMessageChar, ComposerMessageLength);
    Combo2 = control<QComboBox>(Frame2, "Combo2", twipsRect(FieldLeft, 880, FieldWidth, RowHeight));
    if (editableSeparator) {
        Combo2->setEditable(true);
        // Typed or pasted, a separator is one of "A"-"F"; "No Stop" comes only from the list.
        // A typed separator replaces the whole text, "No Stop" included.
        new KeyFilter(Combo2, [box = Combo2](const TypedKey &key, const QString &, bool) {
            // Keys without a character, such as the arrows, and Backspace, Enter and Esc go
            // through, or moving, deleting and closing by keyboard would stop working.
            if (key.ch.isNull() || key.isBackspace() || key.isEnter() || key.isEsc())
                return KeyVerdict::pass();
            // The admitted character is set here and the key is then dropped, since passing it on
            // would insert it a second time. A refused character leaves the text as it was.
            if (const QChar c = admitSeparatorChar(key.ch); !c.isNull())
                box->setEditText(QString(c));
            return KeyVerdict::drop();
        });
        // Pasting does not come through the key filter as typed characters, so it needs its own
        // check, limited to one character.
        filterPastedText(Combo2->lineEdit(), admitSeparatorChar, 1);
    }

    CmdOK = control<QPushButton>(this, "CmdOK", twipsRect(840, ButtonTop, ButtonWidth, ButtonHeight));
    CmdCannel = control<QPushButton>(this, "CmdCannel", twipsRect(2520, ButtonTop, ButtonWidth, ButtonHeight));
    CmdOK->setText(LoadText(text::Ok));
    CmdCannel->setText(LoadText(text::Cancel));
    Label2->setText(LoadText(text::ChooseCallingType));
    Label3->setText(LoadText(text::OtherSideId));
    Label5->setText(LoadText(text::OtherSideId));
    Label4->setText(LoadText(text::Message));
    Label6->setText(LoadText(text::Character));
    Frame2->setTitle(LoadText(text::SendMessage));

    onClick(Combo1, [this] { Combo1_Click(); });
    for (QLineEdit *box : {Text1, Text2, Text3})
        selectAllOnFocus(box);
    onFocusOut(Text1, [this] { idLeft(Text1); });
    onFocusOut(Text3, [this] { idLeft(Text3); });
    // write() is called at the click, after construction has finished, so it reaches the
    // subclass's version. A direct call in this constructor could not.
    setButtons(CmdOK, CmdCannel, [this] { return write(); });
}

void SpecialComposer::loadCommon()
{
    fillList(Combo1, composedCallTypeItems());
    choose(Combo1, int(ComposedCallType::SendMessage));
    fillList(Combo2, separatorItems());
    const QString id = QString::number(DefaultId);
    // Both ID boxes start alike but stay independent: switching the call type changes neither, so
    // each keeps what was typed in it.
    Text1->setText(id);
    Text3->setText(id);
}

ComposedCallType SpecialComposer::callType() const
{
    const int i = Combo1->currentIndex();
    // Any index other than ANI or PTT ID, including -1 for no selection, counts as a message, so
    // callers always get one of the three types.
    return i == int(ComposedCallType::Ani) ? ComposedCallType::Ani
         : i == int(ComposedCallType::PttId) ? ComposedCallType::PttId
                                             : ComposedCallType::SendMessage;
}

ComposerInput SpecialComposer::input() const
{
    // Reads both sets of fields, hidden ones included; the type is the only sign of which set was
    // on display.
    ComposerInput in;
    in.type = callType();
    in.messageId = Text1->text();
    in.message = Text2->text();
    in.aniId = Text3->text();
    in.separator = Combo2->currentText();
    return in;
}

void SpecialComposer::Combo1_Click()
{
    const ComposedCallType type = callType();
    const bool message = type == ComposedCallType::SendMessage;
    for (QWidget *w : QWidgetList{Label3, Label4, Text1, Text2})
        w->setVisible(message);
    for (QWidget *w : QWidgetList{Label5, Label6, Text3, Combo2})
        w->setVisible(type == ComposedCallType::Ani);
    switch (type) {
    case ComposedCallType::SendMessage:
        Frame2->setTitle(LoadText(text::SendMessage));
        break;
    case ComposedCallType::Ani:
        Frame2->setTitle(aniCallType());
        // Every switch to ANI starts again from the usual separator.
        if (!selectText(Combo2, QStringLiteral("D")) && Combo2->isEditable())
            Combo2->setEditText(QStringLiteral("D"));
        break;
    case ComposedCallType::PttId:
        Frame2->setTitle(pttIdCallType());
        break;
    }
    // For PTT ID both loops above have hidden their fields, so an empty frame would remain without
    // this.
    Frame2->setVisible(type != ComposedCallType::PttId);
}

void SpecialComposer::refuseId()
{
    showMessage(this, LoadText(text::IdLengthShouldBe5), LoadText(text::Caution), MsgIcon::Exclamation);
}

void SpecialComposer::idLeft(QLineEdit *box)
{
    // OK makes the same check itself, and Cancel writes nothing: neither needs the message here.
    const QWidget *next = QApplication::focusWidget();
    // The focus has already moved when this runs. An ID of "123" left for the call type list is
    // refused here; left for OK, it is refused once, by write().
    if (isComposerIdComplete(box->text()) || next == CmdOK || next == CmdCannel)
        return;
    refuseId();
    // The focus is given back on the next turn of the event loop, after the current focus change
    // has finished. With box as the context the call is dropped if the dialog is destroyed first,
    // and the visibility check covers one that was merely closed.
    QTimer::singleShot(0, box, [this, box] {
        if (isVisible())
            box->setFocus(Qt::OtherFocusReason);
    });
}

frmSpecial::frmSpecial(SpecialCallTarget &target, QWidget *owner)
    : SpecialComposer(target, owner, QStringLiteral("frmSpecial"), true)
{
    Label1->setAlignment(Qt::AlignCenter);
    // 0 selects the starting code; any other value gets the ending caption.
    Label1->setText(LoadText(SpecialTarget == 0 ? text::PttIdStarting : text::PttIdEnding));
    loadCommon();
    // Both sets of fields are listed, because Qt passes over hidden widgets on Tab and one order
    // then serves all call types.
    setFocusOrder({Combo1, Text1, Text2, Text3, Combo2, CmdOK, CmdCannel});
}

bool frmSpecial::write()
{
    // The own ID is read from the target at this moment, not when the composer opened.
    const std::optional<QString> code = composedPttIdCode(input(), m_target.ownIdText());
    if (!code) {
        refuseId();
        return false;
    }
    // SpecialTarget is read again here, so it must not change while the composer is open, or the
    // code would go somewhere other than the caption says.
    m_target.setPttIdCode(SpecialTarget, *code);
    return true;
}

frmSpecial1::frmSpecial1(SpecialCallTarget &target, QWidget *owner)
    : SpecialComposer(target, owner, QStringLiteral("frmSpecial1"), false)
{
    // The caption is wider than the other labels; the group numbers need less than a field.
    constexpr int GroupLabelWidth = 2280, GroupLeft = LabelLeft + GroupLabelWidth + 60;
    Label1->setGeometry(twipsRect(LabelLeft, 300, GroupLabelWidth, RowHeight));
    Label1->setText(LoadText(text::ChooseEncodingGroup));
    // GroupLeft is 180 + 2280 + 60 = 2520, which leaves a width of 2220 + 1920 - 2520 = 1620 and
    // lines up the right edge with Combo1 at 4140.
    Combo3 = control<QComboBox>(frame, "Combo3", twipsRect(GroupLeft, 260, FieldLeft + FieldWidth - GroupLeft, RowHeight));
    QStringList entries;
    for (int i = 0; i < SpecialCallGridRows; ++i)
        entries << QString::number(i);
    fillList(Combo3, entries);
    loadCommon();
    // The entry the user was on; the first one when the grid has no current row.
    if (!selectItem(Combo3, m_target.currentListRow() - 1))
        selectItem(Combo3, 0);
    setFocusOrder({Combo3, Combo1, Text1, Text2, Text3, Combo2, CmdOK, CmdCannel});
}

bool frmSpecial1::write()
{
    // Unlike the PTT ID code, a list entry is composed without the own ID.
    const std::optional<CallTypeAndCode> entry = composedListEntry(input());
    if (!entry) {
        refuseId();
        return false;
    }
    // Combo3 counts from 0 and the list rows from 1, so entry "4" goes to row 5. The constructor
    // takes the opposite step with - 1; the two must change together.
    m_target.setListEntry(Combo3->currentIndex() + 1, *entry);
    return true;
}

} // namespace zq
