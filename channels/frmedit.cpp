#include "frmedit.h"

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
#include "mainwindow/keyfilter.h"
#include "mainwindow/twips.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <iterator>

namespace zq {

namespace {

constexpr int DialogWidthTwips = 8160;
constexpr int DialogHeightTwips = 6930;
constexpr int FirstColumnLeftTwips = 120;   // Label1(13), the widest label
constexpr int LabelColumnTwips = 2400;      // from there to the controls at 2520
constexpr int LabelGapTwips = 225;
constexpr int ControlWidthTwips = 1335;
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

constexpr int ToneDecode = 3;
constexpr int ToneEncode = 4;
constexpr int SignalList = 5;
constexpr int SquelchList = 6;
constexpr int DtmfPttList = 7;
constexpr int FivePttList = 8;
constexpr int ScramblerList = 9;
constexpr int BusyLockList = 10;
constexpr int CodeList = 11;

constexpr int CheckScanSkip = 2;
constexpr int CheckReverse = 3;
constexpr int CheckTalkAround = 4;

// Label captions by label index: a string id, or 0 for the literal beside it.
struct LabelCaption {
    int id;
    const char *literal;
};
constexpr LabelCaption LabelCaptions[14] = {
    {1626, nullptr}, {1629, nullptr}, {1349, nullptr}, {1357, nullptr}, {1417, nullptr},
    {1631, nullptr}, {1627, nullptr}, {1630, nullptr}, {1125, nullptr}, {1532, nullptr},
    {0, "DTMF PTT ID"}, {0, "5Tone PTT ID"}, {1533, nullptr}, {1534, nullptr},
};
constexpr int CheckCaptions[5] = {1535, 1536, 1537, 1538, 1539};

// The label row of each list Combo1(0) to Combo1(10): lists 0-10 stand in rows 3-13, below the
// three text boxes.
constexpr int FirstListRow = 3;

bool isToneBox(int index)
{
    return index == ToneDecode || index == ToneEncode;
}

QStringList texts(std::initializer_list<int> ids)
{
    QStringList out;
    for (int id : ids)
        out.append(LoadText(id));
    return out;
}

void fill(QComboBox *box, const QStringList &items)
{
    box->clear();
    box->addItems(items);
}

void setButtonFace(QWidget *w, bool buttonFace)
{
    QPalette p = w->palette();
    const QPalette system = QApplication::palette();
    p.setColor(QPalette::Base, buttonFace ? system.color(QPalette::Button) : system.color(QPalette::Base));
    w->setPalette(p);
}

} // namespace

frmEdit::frmEdit(frmChannel &list, QWidget *owner)
    : QDialog(owner), m_list(&list), m_row(qBound(FirstChannelRow, CurRow, LastChannelRow))
{
    setObjectName(QStringLiteral("frmEdit"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(twips(DialogWidthTwips), twips(DialogHeightTwips));
    buildControls();
    RefreshEdFace();
    RefreshEdData();
    txtRXFreq->setFocus();
}

frmEdit::~frmEdit()
{
    m_closing = true;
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

    QLineEdit **boxes[3] = {&txtRXFreq, &txtTxFreq, &txtAlias};
    const char *boxNames[3] = {"txtRXFreq", "txtTxFreq", "txtAlias"};
    for (int i = 0; i < 3; ++i) {
        auto *box = new QLineEdit(Frame2);
        box->setObjectName(QLatin1String(boxNames[i]));
        box->setFixedSize(twips(ControlWidthTwips), twips(TextHeightTwips));
        box->installEventFilter(this);
        filterKeys(box);
        grid->addWidget(box, i, 1);
        *boxes[i] = box;
    }
    // Pasted text and drops pass the same filter as typed keys.
    connect(txtAlias, &QLineEdit::textEdited, this, [this](const QString &text) {
        const QString admitted = admittedChannelName(text);
        if (admitted != text) {
            const int caret = qMin(txtAlias->cursorPosition(), int(admitted.size()));
            txtAlias->setText(admitted);
            txtAlias->setCursorPosition(caret);
        }
    });

    const int listWidths[12] = {1335, 1335, 1335, 1335, 1335, 1335, 2775, 2175, 2175, 1335, 1335, 855};
    for (int i = 0; i < 12; ++i) {
        auto *box = new QComboBox(Frame2);
        box->setObjectName(QStringLiteral("Combo1_%1").arg(i));
        box->setFixedSize(twips(listWidths[i]), twips(ListHeightTwips));
        box->installEventFilter(this);
        box->setEditable(isToneBox(i));
        KeyFilter *keys = filterKeys(box);
        if (isToneBox(i))   // the list marks the tone that leaving the box will store
            keys->setListEntry([this](const QString &typed) { return normaliseTypedTone(typed, OldText); });
        connect(box, &QComboBox::activated, this, [this, i] { Combo1_Click(i); });
        Combo1[i] = box;
        if (i < CodeList)
            grid->addWidget(box, FirstListRow + i, 1, 1, i == SquelchList || i == DtmfPttList || i == FivePttList ? 3 : 1,
                            Qt::AlignLeft);
    }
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
        box->installEventFilter(this);
        filterKeys(box);
        connect(box, &QCheckBox::clicked, this, [this, i] { Check1_Click(i); });
        (inFrame3 ? inFrame : checks)->addWidget(box);
        Check1[i] = box;
    }
    inFrame->addStretch();
    auto *column = new QVBoxLayout;
    column->setContentsMargins(0, twips(CheckTopTwips - FirstRowTopTwips), 0, 0);
    column->setSpacing(0);
    column->addLayout(checks);
    column->addSpacing(twips(Frame3TopTwips - (CheckTopTwips + 2 * CheckPitchTwips + CheckHeightTwips)));
    column->addWidget(Frame3, 0, Qt::AlignLeft);
    column->addStretch();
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
    grid->addLayout(buttons, 12, 3, 2, 2, Qt::AlignBottom);
    connect(CmdOK, &QPushButton::clicked, this, &frmEdit::CmdOK_Click);
    connect(CmdCannel, &QPushButton::clicked, this, &QDialog::reject);

    QWidget *order[] = {txtRXFreq, txtTxFreq, txtAlias, Combo1[0], Combo1[1], Combo1[2], Combo1[3], Combo1[4],
                        Combo1[5], Combo1[11], Combo1[6], Combo1[7], Combo1[8], Combo1[9], Combo1[10], Check1[0],
                        Check1[1], Check1[2], Check1[3], Check1[4], CmdOK, CmdCannel};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void frmEdit::RefreshEdFace()
{
    setWindowTitle(LoadText(1624));
    for (int i = 0; i < 14; ++i)
        Label1[i]->setText(LabelCaptions[i].id ? LoadText(LabelCaptions[i].id) : QLatin1String(LabelCaptions[i].literal));
    for (int i = 0; i < 5; ++i)
        Check1[i]->setText(LoadText(CheckCaptions[i]));
    CmdOK->setText(LoadText(1093));
    CmdCannel->setText(LoadText(1094));

    fill(Combo1[0], stepTexts(ModelCode));
    fill(Combo1[1], spacingTexts());
    fill(Combo1[2], powerTexts());
    fill(Combo1[SignalList], signallingTexts());
    const QStringList pttIds = texts({1150, 1482, 1483, 1484});
    fill(Combo1[DtmfPttList], pttIds);
    fill(Combo1[FivePttList], pttIds);
    fill(Combo1[ScramblerList], texts({1150, 1149}));
    fill(Combo1[BusyLockList], {LoadText(1150), QStringLiteral("Repeater"), QStringLiteral("Busy")});
    for (int i : {ToneDecode, ToneEncode})
        fill(Combo1[i], ToneList);
}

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
    choose(SignalList, f.signalling);
    fillCodeList();
    const bool noTone = isNoDecodeTone(Combo1[ToneDecode]->currentText());
    const bool off = signalling() == SignalOff;
    fillSquelchList(noTone, off, loadedSquelchMode(f.squelchMode.value_or(0), offeredSquelchModes(noTone, off)));
    choose(DtmfPttList, f.dtmfPttId);
    choose(FivePttList, f.fiveTonePttId);
    choose(ScramblerList, f.scrambler);
    choose(BusyLockList, f.busyLock);
    const bool ticks[5] = {f.txOff, f.compander, f.scanSkip, f.reverse, f.talkAround};
    for (int i = 0; i < 5; ++i)
        tick(i, ticks[i]);
}

void frmEdit::setEdRx(const QString &freq)
{
    if (freq.isEmpty()) {
        txtRXFreq->clear();
        InitNullChannel();
        return;
    }
    const QString rx = CheckRxFreq(freq);
    const bool existing = !Combo1[ToneDecode]->currentText().isEmpty();
    bool aboveBand = false;
    const QString tx = existing ? txtTxFreq->text() : newChannelTxFreq(rx, &aboveBand);
    if (!acceptFrequency(txtRXFreq, rx, OldText, aboveBand, canStoreTxFreq(rx, tx)))
        return;
    if (existing)
        return;

    txtTxFreq->setText(tx);
    enableChannelControls();
    setListText(0, defaultStepText(ModelCode));
    setListText(1, spacingTexts().first());
    setListText(2, LoadText(1147));
    setToneText(ToneDecode, LoadText(1137));
    setToneText(ToneEncode, LoadText(1137));
    // Chosen as the user would, so that the squelch and code lists follow the new channel.
    choose(SignalList, SignalOff);
    setListText(SquelchList, LoadText(1139));
    for (int i : {DtmfPttList, FivePttList, ScramblerList, BusyLockList})
        setListText(i, LoadText(1150));
    for (QCheckBox *box : Check1)
        box->setChecked(false);
}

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
    if (!acceptFrequency(txtTxFreq, tx, m_txOnEntry, aboveBand, rx.isEmpty() || canStoreTxFreq(rx, tx)))
        return;
    if (Combo1[ToneEncode]->currentText().isEmpty())
        setToneText(ToneEncode, LoadText(1137));
}

bool frmEdit::acceptFrequency(QLineEdit *box, const QString &checked, const QString &previous, bool aboveBand, bool storable)
{
    // The record keeps the transmit frequency as a six-digit distance, as the channel list does:
    // a pair of frequencies 100 MHz or more apart is refused.
    if (aboveBand || !storable)
        showMessage(LoadText(1654), LoadText(1655), MsgIcon::Exclamation);
    box->setText(storable ? checked : previous);
    return storable;
}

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
    for (int i = 0; i <= SignalList; ++i)
        t[ColStep + i] = Combo1[i]->currentText();
    m_list->setRowTexts(m_row, savedEditTexts(t));

    ChannelEditFields f;
    f.signalling = signalling();
    f.code = Combo1[CodeList]->currentIndex();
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

void frmEdit::CmdOK_Click()
{
    // A box left by the keyboard's OK has had no focus-out yet: its rules apply first.
    if (m_focused)
        leaveControl(m_focused);
    if (m_list)
        SaveEdData();
    accept();
}

void frmEdit::done(int result)
{
    m_closing = true;
    QDialog::done(result);
}

void frmEdit::InitNullChannel()
{
    txtTxFreq->setEnabled(false);
    txtTxFreq->clear();
    for (int i = 0; i <= BusyLockList; ++i) {
        if (isToneBox(i))
            setToneText(i, QString());
        else
            Combo1[i]->setCurrentIndex(-1);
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

void frmEdit::gotFocus(QWidget *w)
{
    m_focused = w;
    if (auto *box = qobject_cast<QLineEdit *>(w)) {
        box->selectAll();
        if (box == txtTxFreq)
            m_txOnEntry = box->text();
        else
            OldText = box->text();
    } else if (auto *list = qobject_cast<QComboBox *>(w)) {
        OldText = list->currentText();
    }
}

void frmEdit::leaveControl(QWidget *w)
{
    m_focused = nullptr;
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

void frmEdit::validateTone(int index)
{
    setToneText(index, normaliseTypedTone(Combo1[index]->currentText(), OldText));
    // A typed tone that turns the decode tone on or off changes the squelch modes on offer.
    if (index == ToneDecode && isNoDecodeTone(Combo1[index]->currentText()) != m_squelchForNoTone)
        Combo1_Click(ToneDecode);
}

bool frmEdit::eventFilter(QObject *watched, QEvent *event)
{
    if (m_closing)
        return QDialog::eventFilter(watched, event);
    QWidget *w = controlOf(watched);
    if (!w)
        return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::FocusIn:
        // A list closing up or the window coming back gives the focus back; the control never left.
        if (static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason && m_focused != w)
            gotFocus(w);
        break;
    case QEvent::FocusOut: {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason && !QApplication::activePopupWidget()
            && m_focused == w)
            leaveControl(w);
        break;
    }
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

KeyFilter *frmEdit::filterKeys(QWidget *box)
{
    return new KeyFilter(box, [this, box](const TypedKey &key, const QString &text, bool allSelected) {
        return boxKey(box, key, text, allSelected);
    });
}

KeyVerdict frmEdit::boxKey(QWidget *box, const TypedKey &key, const QString &text, bool allSelected)
{
    // Paste, undo and the like are the box's own; a pasted name is filtered as it changes.
    if (key.ch.isNull() || key.isEditingCommand())
        return KeyVerdict::pass();
    const QChar c = key.ch;
    const QLineEdit *line = KeyFilter::lineOf(box);
    const bool hasSelection = line && line->hasSelectedText();
    std::optional<KeyOutcome> o;
    if (box == txtRXFreq || box == txtTxFreq) {
        o = frequencyBoxKey(c, int(text.size()), hasSelection, box == txtTxFreq);
    } else if (box == txtAlias) {
        o = nameBoxKey(c, int(text.size()), hasSelection);
    } else if (box == Combo1[ToneDecode] || box == Combo1[ToneEncode]) {
        o = editingKey(c);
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
        focusNextChild();
        break;
    case KeyAction::Restore:
        if (box == txtAlias)
            txtAlias->setText(OldText);
        else
            setToneText(box == Combo1[ToneDecode] ? ToneDecode : ToneEncode, OldText);
        break;
    }
    return KeyVerdict::drop();
}

void frmEdit::keyPressEvent(QKeyEvent *event)
{
    // Esc belongs to the boxes (it restores their text); it does not close the dialog.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

QWidget *frmEdit::controlOf(QObject *watched) const
{
    for (QWidget *w : {static_cast<QWidget *>(txtRXFreq), static_cast<QWidget *>(txtTxFreq), static_cast<QWidget *>(txtAlias)})
        if (watched == w)
            return w;
    for (QComboBox *box : Combo1)
        if (watched == box)
            return box;
    for (QCheckBox *box : Check1)
        if (watched == box)
            return box;
    return nullptr;
}

void frmEdit::Combo1_Click(int index)
{
    switch (index) {
    case ToneDecode:
    case SignalList:
        rebuildDependentLists();
        break;
    case DtmfPttList:
        if (Combo1[DtmfPttList]->currentIndex() >= 1)
            choose(FivePttList, 0);
        break;
    case FivePttList:
        if (Combo1[FivePttList]->currentIndex() >= 1)
            choose(DtmfPttList, 0);
        break;
    default:
        break;
    }
}

void frmEdit::Check1_Click(int index)
{
    if (index == CheckReverse && Check1[CheckReverse]->isChecked())
        tick(CheckTalkAround, false);
    else if (index == CheckTalkAround && Check1[CheckTalkAround]->isChecked())
        tick(CheckReverse, false);
}

void frmEdit::choose(int index, int position)
{
    Combo1[index]->setCurrentIndex(position);
    Combo1_Click(index);
}

void frmEdit::tick(int index, bool on)
{
    Check1[index]->setChecked(on);
    Check1_Click(index);
}

void frmEdit::rebuildDependentLists()
{
    const bool noTone = isNoDecodeTone(Combo1[ToneDecode]->currentText());
    const bool off = signalling() <= SignalOff;
    fillSquelchList(noTone, off, chosenSquelchMode(noTone, off));
    Combo1[CodeList]->setVisible(!off);
    fillCodeList();
}

void frmEdit::fillSquelchList(bool noDecodeTone, bool signallingOff, int mode)
{
    QComboBox *box = Combo1[SquelchList];
    const QList<int> modes = offeredSquelchModes(noDecodeTone, signallingOff);
    box->clear();
    for (int m : modes)
        box->addItem(squelchModeText(m));
    box->setCurrentIndex(int(modes.indexOf(mode)));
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
    fill(box, signallingCodeTexts(RadioData, s));
    box->setCurrentIndex(storedCodePosition(RadioData, m_row, s));
}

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
    Combo1[index]->setCurrentIndex(Combo1[index]->findText(text));
}

} // namespace zq
