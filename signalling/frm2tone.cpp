/*
 * Builds the two-tone dialog, fills it from RadioData and writes it back on OK. The constructor
 * makes the widgets, then the grid's cells, then the GridEdit object through which cell texts are
 * read and written; the load comes last because it already writes cells. List positions, not list
 * texts, pass to and from the twotone functions. An open cell edit has to be committed before
 * SaveData collects the cells, so OK does that first. The decode format in Combo1[5] decides which
 * tone boxes are enabled.
 */
#include "frm2tone.h"

#include "core/globals.h"
#include "core/strings.h"
#include "forms/twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace zq {

namespace {

constexpr int GridRows = 33;   // the header row and the 32 entries
constexpr int GridCols = 4;    // the entry numbers, two frequencies and the name
constexpr int ColFirst = 1;
constexpr int ColSecond = 2;
constexpr int ColName = 3;
// Column 0 is the width of the vertical header; the other three are table columns.
constexpr int ColumnTwips[GridCols] = {800, 1680, 1680, 1380};
constexpr int RowTwips = 310;
constexpr int VisibleRows = 12;
constexpr int ListTwips = 1300;
constexpr int ToneBoxTwips = 1000;

constexpr text::Id HeaderIds[GridCols] = {text::Number, text::FirstToneFrequency, text::SecondToneFrequency,
                                          text::Name};
// Label1[i] captions Combo1[i] for these seven. The labels from index 7 on belong to the tone
// boxes and are captioned by tone letter.
constexpr text::Id ComboLabelIds[7] = {text::FirstToneDuration, text::SecondToneDuration,
                                       text::LongToneDuration, text::GapTime, text::AutoResetTime,
                                       text::TwoToneCallFormat, text::DecodingResponse};
// In the order of Combo1[6], whose position is what TwoToneSettings::response carries; a changed
// order would change what a saved position means.
constexpr text::Id ResponseIds[3] = {text::None, text::BeepTone, text::BeepToneAndRespond};

// Judges one character without seeing the rest, so it cannot refuse a second point. The number as
// a whole is settled later, by toneText for the tone boxes and by committedCallFrequency for the
// grid.
QChar admitFrequency(QChar c)
{
    return c == QLatin1Char('.') ? c : admitDigit(c);
}

// What the grid's current column admits: frequencies in columns 1 and 2, a name in column 3.
CharAdmit admitFor(int col)
{
    return col == ColName ? CharAdmit(admitPrintable) : CharAdmit(admitFrequency);
}

} // namespace

frm2Tone::frm2Tone(QWidget *owner) : SettingsDialog(owner)
{
    setObjectName(QStringLiteral("frm2Tone"));
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    Frame2 = new QFrame;
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame1 = new QFrame;
    Frame1->setObjectName(QStringLiteral("Frame1"));
    // Frame2 goes in first, so the encode tab has index 0, which the tab captions and the
    // constructor's last line count on. addTab also gives the frames their parent.
    SSTab1->addTab(Frame2, QString());
    SSTab1->addTab(Frame1, QString());

    // The labels and lists have no parent yet; the layouts made in buildEncTab and buildDecTab
    // place them in a frame, which then owns them.
    for (int i = 0; i < int(Label1.size()); ++i) {
        Label1[i] = new QLabel;
        Label1[i]->setObjectName(QStringLiteral("Label1_%1").arg(i));
    }
    for (int i = 0; i < int(Combo1.size()); ++i) {
        Combo1[i] = new QComboBox;
        Combo1[i]->setObjectName(QStringLiteral("Combo1_%1").arg(i));
        Combo1[i]->setFixedWidth(twips(ListTwips));
        // The rule hangs on all seven lists, though it reads Combo1[5] alone; for the others it
        // just sets the same states again.
        onClick(Combo1[i], [this] { enableToneBoxes(); });
    }
    buildEncTab();
    buildDecTab();

    CmdOK = new QPushButton;
    CmdOK->setObjectName(QStringLiteral("CmdOK"));
    CmdCannel = new QPushButton;
    CmdCannel->setObjectName(QStringLiteral("CmdCannel"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CmdOK);
    buttons->addWidget(CmdCannel);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(SSTab1);
    layout->addLayout(buttons);
    // The dialog takes its size from the layout and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // TransferFocus has to come first: SaveData reads the grid's cells, and text still in the open
    // editor would otherwise be missed.
    setButtons(CmdOK, CmdCannel, [this] {
        TransferFocus();
        SaveData();
        return true;
    });
    setFocusOrder({Combo1[0], Combo1[1], Combo1[2], Combo1[3], Combo1[4], Check1, MSHFlexGrid1, Combo1[5], Combo1[6],
                   Text1[0], Text1[1], Text1[2], Text1[3], CmdOK, CmdCannel});

    // The form's load.
    setUpGrid();
    // Needs the cells made by setUpGrid, and must precede Refresh2Tone, whose setCell calls go
    // through m_edit.
    buildCellEditing();
    CurRow = 1;
    CurCol = 1;
    Refresh2Tone();
    SSTab1->setCurrentIndex(0);
}

frm2Tone::~frm2Tone() = default;

void frm2Tone::showModal(QWidget *owner)
{
    // The dialog lives on the stack: exec() blocks until it closes, and its widgets are gone when
    // this returns.
    frm2Tone dialog(owner);
    dialog.exec();
}

void frm2Tone::buildEncTab()
{
    Check1 = new QCheckBox;
    Check1->setObjectName(QStringLiteral("Check1"));
    // Qt keeps headers outside the table, so it has 32 rows and 3 columns. qtRow and qtColumn turn
    // the numbering with headers into Qt's own.
    MSHFlexGrid1 = new QTableWidget(GridRows - 1, GridCols - 1);
    MSHFlexGrid1->setObjectName(QStringLiteral("MSHFlexGrid1"));
    // One box edits all three columns; its maximum length is set anew for the column being opened.
    Text2 = new QLineEdit;
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setFrame(false);
    Text2->setAlignment(Qt::AlignCenter);

    auto *grid = new QGridLayout(Frame2);
    for (int i = 0; i < 5; ++i) {
        grid->addWidget(Label1[i], i, 0);
        grid->addWidget(Combo1[i], i, 1);
    }
    grid->addWidget(Check1, 5, 0, 1, 2);
    // Row 6 holds nothing but the grid's last span, so it takes the spare height and the lists
    // stay together at the top.
    grid->setRowStretch(6, 1);
    grid->addWidget(MSHFlexGrid1, 0, 2, 7, 1);
}

void frm2Tone::buildDecTab()
{
    auto *grid = new QGridLayout(Frame1);
    for (int i = 5; i < 7; ++i) {
        grid->addWidget(Label1[i], i - 5, 0);
        grid->addWidget(Combo1[i], i - 5, 1);
    }
    for (int t = 0; t < twotone::ToneCount; ++t) {
        QLineEdit *box = Text1[t] = new QLineEdit;
        box->setObjectName(QStringLiteral("Text1_%1").arg(t));
        box->setMaxLength(twotone::ToneTextLength);
        box->setAlignment(Qt::AlignCenter);
        box->setFixedWidth(twips(ToneBoxTwips));
        grid->addWidget(Label1[7 + t], 2 + t, 0);
        grid->addWidget(box, 2 + t, 1);
        filterTextBox(box, admitFrequency, twotone::ToneTextLength);
        selectAllOnFocus(box);
        // The validation: the leading number, clamped, with one decimal; the focus moves on.
        onFocusOut(box, [box] { box->setText(twotone::toneText(box->text())); });
    }
    grid->setRowStretch(6, 1);
    grid->setColumnStretch(2, 1);
}

void frm2Tone::setUpGrid()
{
    Text2->hide();
    QTableWidget *g = MSHFlexGrid1;
    setUpFixedHeaders(g);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Always shown, because the fixed width worked out below reserves room for it.
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QHeaderView *rows = g->verticalHeader();
    QHeaderView *cols = g->horizontalHeader();
    rows->setDefaultSectionSize(twips(RowTwips));
    rows->setFixedWidth(twips(ColumnTwips[0]));
    cols->setFixedHeight(twips(RowTwips));
    int width = twips(ColumnTwips[0]);
    for (int c = 1; c < GridCols; ++c) {
        g->setColumnWidth(qtColumn(c), twips(ColumnTwips[c]));
        width += twips(ColumnTwips[c]);
    }
    QStringList numbers;
    for (int r = 1; r < GridRows; ++r)
        numbers << QString::number(r - 1);
    g->setVerticalHeaderLabels(numbers);
    for (int r = 1; r < GridRows; ++r) {
        for (int c = 1; c < GridCols; ++c) {
            auto *item = new QTableWidgetItem;
            // Without the editable flag Qt opens no editor of its own, which leaves cell editing
            // to GridEdit.
            item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            item->setTextAlignment(Qt::AlignCenter);
            g->setItem(qtRow(r), qtColumn(c), item);
        }
    }
    const int frame = 2 * g->frameWidth();
    const int scrollBar = g->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, g);
    // The width adds up the converted column widths, so it matches the columns whatever the
    // rounding. The height is 13 rows of 310 twips, the header and 12 entries; the other entries
    // are reached by scrolling.
    g->setFixedSize(width + scrollBar + frame, (VisibleRows + 1) * twips(RowTwips) + frame);
    g->setCurrentCell(qtRow(1), qtColumn(1));
}

void frm2Tone::buildCellEditing()
{
    GridEdit::Rules rules;
    // An empty entry is always started at its first frequency.
    rules.redirect = [this] {
        // For example, the name cell of an empty row 5 sends the edit to row 5, column 1. Row 0 is
        // left alone, being the header.
        const GridCell at = m_edit->currentCell();
        if (at.row >= 1 && at.col != ColFirst && cell(at.row, ColFirst).isEmpty())
            m_edit->setCurrentCell({at.row, ColFirst});
    };
    // Goes along the entry and then to the next one: {5, 1} leads to {5, 2}, {5, 3} to {6, 1}, and
    // the last cell {32, 3} wraps to {1, 1}.
    rules.walk = [](GridCell from) {
        if (from.col < ColName)
            return GridCell{from.row, from.col + 1};
        return GridCell{from.row < GridRows - 1 ? from.row + 1 : 1, ColFirst};
    };
    m_edit = std::make_unique<GridEdit>(MSHFlexGrid1, rules);

    // Laid 10 twips below the cell's top, 30 twips narrower and lower than the cell.
    const auto place = [](const QRect &cell, const QWidget *) {
        return QRect(cell.left(), cell.top() + twips(10), cell.width() - twips(30), cell.height() - twips(30));
    };
    for (int col = ColFirst; col <= ColName; ++col) {
        GridEdit::Column c;
        c.editor = Text2;
        const int length = col == ColName ? twotone::NameLength : twotone::ToneTextLength;
        // Set at each opening, since Text2 may still have the limit of another column.
        c.prepare = [this, length](int, int) {
            Text2->setMaxLength(length);
            return true;
        };
        c.gridKey = GridEdit::typing(admitFor(col));
        c.editorKey = GridEdit::accepting(admitFor(col));
        // Emptying the first frequency deletes the whole entry, which fits the redirect rule: a
        // row without a first frequency is treated as empty. Other frequencies are put in their
        // stored form before they reach the cell.
        c.commit = [this](int row, int at, const QString &text) {
            if (at == ColName) {
                setCell(row, at, text);   // exactly as typed
            } else if (at == ColFirst && text.isEmpty()) {
                for (int k = ColFirst; k <= ColName; ++k)
                    setCell(row, k, QString());
            } else {
                setCell(row, at, twotone::committedCallFrequency(text));
            }
        };
        c.esc = GridEdit::Esc::RestoreCell;
        c.place = place;
        m_edit->setColumn(col, c);
    }
    // A pasted text is held to what the open cell admits; the box's maximum length caps it.
    filterPastedText(Text2, [this](QChar ch) { return admitFor(m_edit->openCell().col)(ch); }, 0);
}

QString frm2Tone::cell(int row, int col) const
{
    return m_edit->cellText({row, col});
}

void frm2Tone::setCell(int row, int col, const QString &text)
{
    m_edit->setCellText({row, col}, text);
}

void frm2Tone::Refresh2Tone()
{
    // The captions and lists come first, because the data then selects positions in those lists.
    Refresh2ToneFace();
    Refresh2ToneData();
}

void frm2Tone::Refresh2ToneFace()
{
    setWindowTitle(QStringLiteral("2 Tone"));
    SSTab1->setTabText(0, LoadText(text::EncodeShort));
    SSTab1->setTabText(1, LoadText(text::DecodeShort));
    for (int i = 0; i < 7; ++i)
        Label1[i]->setText(LoadText(ComboLabelIds[i]));
    // The tone's letter goes before the shared caption, "A" for tone 0, "B" for tone 1 and so on.
    for (int t = 0; t < twotone::ToneCount; ++t)
        Label1[7 + t]->setText(QChar(u'A' + t) + LoadText(text::ToneFrequency));
    Check1->setText(LoadText(text::SideTone));
    CmdOK->setText(LoadText(text::Ok));
    CmdCannel->setText(LoadText(text::Cancel));

    const QStringList durations = twotone::durationItems();
    for (int i = 0; i < 3; ++i)
        fillList(Combo1[i], durations);
    fillList(Combo1[3], twotone::gapItems());
    fillList(Combo1[4], twotone::autoResetItems());
    fillList(Combo1[5], twotone::decodeFormatItems());
    QStringList responses;
    for (text::Id id : ResponseIds)
        responses << LoadText(id);
    fillList(Combo1[6], responses);

    setCornerText(MSHFlexGrid1, LoadText(HeaderIds[0]));
    QStringList headers;
    for (int c = 1; c < GridCols; ++c)
        headers << LoadText(HeaderIds[c]);
    MSHFlexGrid1->setHorizontalHeaderLabels(headers);
}

void frm2Tone::Refresh2ToneData()
{
    const twotone::TwoToneSettings s = twotone::loadTwoToneSettings(RadioData);
    selectItem(Combo1[0], s.firstDuration);
    selectItem(Combo1[1], s.secondDuration);
    selectItem(Combo1[2], s.longDuration);
    selectItem(Combo1[3], s.gap);
    selectItem(Combo1[4], s.autoReset);
    Check1->setChecked(s.sideTone);
    selectItem(Combo1[6], s.response);

    const twotone::TwoToneFrequencies tones = twotone::loadTwoToneFrequencies(RadioData);
    for (int t = 0; t < twotone::ToneCount; ++t)
        Text1[t]->setText(tones[t]);
    // The format is worked out from the image together with the tones, so the tones have to be
    // loaded before it.
    choose(Combo1[5], twotone::loadDecodeFormat(RadioData, tones));

    const twotone::TwoToneCallList calls = twotone::loadTwoToneCallList(RadioData);
    for (int i = 0; i < twotone::CallCount; ++i) {
        // Entry i stands in grid row i + 1, below the header; SaveData uses the same shift.
        setCell(i + 1, ColFirst, calls[i].first);
        setCell(i + 1, ColSecond, calls[i].second);
        setCell(i + 1, ColName, calls[i].name);
    }
}

void frm2Tone::enableToneBoxes()
{
    // The index is -1 while nothing is selected, for instance in a list still empty; the boxes
    // then keep their state. A disabled box keeps its text, and SaveData still passes it on.
    const int format = Combo1[5]->currentIndex();
    if (format < 0)
        return;
    for (int t = 0; t < twotone::ToneCount; ++t)
        Text1[t]->setEnabled(twotone::formatEnables(format, t));
}

void frm2Tone::SaveData()
{
    twotone::TwoToneSettings s;
    s.firstDuration = Combo1[0]->currentIndex();
    s.secondDuration = Combo1[1]->currentIndex();
    s.longDuration = Combo1[2]->currentIndex();
    s.gap = Combo1[3]->currentIndex();
    s.autoReset = Combo1[4]->currentIndex();
    s.sideTone = Check1->isChecked();
    s.response = Combo1[6]->currentIndex();
    twotone::TwoToneFrequencies tones;
    for (int t = 0; t < twotone::ToneCount; ++t) {
        // Again here: a box whose text was set without leaving it must still make a divider.
        Text1[t]->setText(twotone::toneText(Text1[t]->text()));
        tones[t] = Text1[t]->text();
    }
    twotone::saveTwoTone(RadioData, s, tones, Combo1[5]->currentIndex());

    twotone::TwoToneCallList calls;
    for (int i = 0; i < twotone::CallCount; ++i)
        calls[i] = {cell(i + 1, ColFirst), cell(i + 1, ColSecond), cell(i + 1, ColName)};
    twotone::saveTwoToneCallList(RadioData, calls);
}

void frm2Tone::TransferFocus()
{
    // With no edit open the focus stays where it is.
    if (!m_edit->isOpen())
        return;
    m_edit->commit();
    MSHFlexGrid1->setFocus(Qt::OtherFocusReason);
}

void frm2Tone::ShowCellEditor()
{
    m_edit->open();
}

} // namespace zq
