/*
 * Edits the note entries of the image, a call ID and a name each, in a grid with one text box that
 * opens over the current cell. Typed text goes from the box to the grid on commit, and from the
 * grid to the image in SaveData, which runs on OK and before an export. Import and export work on
 * the image while the dialog is still open, so closing restores the last snapshot and OK takes a
 * new one first. Grid rows and columns count from 1, with 0 for the headings, while entries count
 * from 0.
 */
#include "frmnote.h"

#include "core/datafile.h"
#include "core/globals.h"
#include "core/phonebook.h"
#include "core/seams.h"
#include "core/strings.h"
#include "forms/twips.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

namespace zq {

namespace {

constexpr int NumberColumnTwips = 800;
constexpr int EntryColumnTwips = 1680;
constexpr int RowTwips = 310;
constexpr int VisibleRows = 14;
constexpr int ButtonWidthTwips = 1100;
constexpr int ButtonHeightTwips = 350;
constexpr int MarginTwips = 120;

int fieldLength(int col)
{
    return col == frmNote::ColCallId ? NoteCallIdLength : NoteNameLength;
}

QChar admitFor(int col, QChar c)
{
    return col == frmNote::ColCallId ? admitDigit(c) : admitNoteName(c);
}

} // namespace

frmNote::frmNote(QWidget *owner) : SettingsDialog(owner)
{
    setObjectName(QStringLiteral("frmNote"));
    Frame2 = new QGroupBox(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    // The grid has to exist before the layouts take it in and before Text2 is made inside its
    // viewport.
    buildGrid();

    const auto button = [this](const char *name) {
        auto *b = new QPushButton(Frame2);
        b->setObjectName(QString::fromLatin1(name));
        b->setFixedSize(twips(ButtonWidthTwips), twips(ButtonHeightTwips));
        return b;
    };
    CmdIn = button("CmdIn");
    CmdOut = button("CmdOut");
    CmdOK = button("CmdOK");
    CmdCannel = button("CmdCannel");
    connect(CmdIn, &QPushButton::clicked, this, &frmNote::CmdIn_Click);
    connect(CmdOut, &QPushButton::clicked, this, &frmNote::CmdOut_Click);
    setButtons(CmdOK, CmdCannel, [this] {
        // The order matters: the open cell is committed to the grid, the grid saved to the image,
        // and the image taken as the snapshot. Without the last step the restore on closing would
        // undo what was just saved.
        TransferFocus();
        SaveData();
        SaveSnapshot();
        return true;
    });
    // After OK the snapshot equals the image; any other close undoes the imports and exports.
    onClose([](int) { RestoreSnapshot(); });

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(CmdIn);
    buttons->addWidget(CmdOut);
    buttons->addStretch();
    buttons->addWidget(CmdOK);
    buttons->addWidget(CmdCannel);
    auto *inner = new QVBoxLayout(Frame2);
    inner->addWidget(MSHFlexGrid1);
    inner->addLayout(buttons);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(twips(MarginTwips), twips(MarginTwips), twips(MarginTwips), twips(MarginTwips));
    outer->addWidget(Frame2);
    // Taken once the layouts are filled, since the hint is computed from them. Text2 lies in no
    // layout and does not affect it.
    setFixedSize(sizeHint());

    // One box serves both columns. As a child of the viewport it is clipped to the cell area and
    // scrolls out of sight with it instead of covering the headings.
    Text2 = new QLineEdit(MSHFlexGrid1->viewport());
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setFrame(false);
    Text2->setAlignment(Qt::AlignCenter);
    Text2->hide();
    // Needs both the grid and Text2, and creates m_edit, which setCurrentCell and RefreshNote
    // below depend on.
    buildCellEditing();
    setFocusOrder({MSHFlexGrid1, CmdIn, CmdOut, CmdOK, CmdCannel});

    setCurrentCell(1, ColCallId);
    CurRow = 1;
    CurCol = 1;
    RefreshNote();
}

frmNote::~frmNote() = default;

void frmNote::buildGrid()
{
    MSHFlexGrid1 = new QTableWidget(NoteEntries, 2, Frame2);
    MSHFlexGrid1->setObjectName(QStringLiteral("MSHFlexGrid1"));
    // Rows as tall as the font needs, should 310 twips be too little for it.
    const int rowHeight = gridRowHeight(MSHFlexGrid1, RowTwips);
    setUpGrid(MSHFlexGrid1, rowHeight, twips(NumberColumnTwips), twips(EntryColumnTwips));

    for (int r = 0; r < NoteEntries; ++r) {
        // The heading shows the entry number, so entry 0 stands in grid row 1.
        auto *number = new QTableWidgetItem(QString::number(r));
        number->setTextAlignment(Qt::AlignCenter);
        MSHFlexGrid1->setVerticalHeaderItem(qtRow(r + 1), number);
        for (int c : {ColCallId, ColName}) {
            auto *it = new QTableWidgetItem;
            // Leaving out ItemIsEditable keeps Qt from opening its own cell editor beside Text2.
            it->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            it->setTextAlignment(Qt::AlignCenter);
            MSHFlexGrid1->setItem(qtRow(r + 1), qtColumn(c), it);
        }
    }
    for (int c : {ColCallId, ColName})
        MSHFlexGrid1->setHorizontalHeaderItem(qtColumn(c), new QTableWidgetItem);

    // The scroll bar's width is added so that it does not cover part of the name column. The
    // height counts 14 entries and one more row for the headings, plus the frame on both sides.
    const int frame = 2 * MSHFlexGrid1->frameWidth();
    const int scrollBar = MSHFlexGrid1->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, MSHFlexGrid1);
    MSHFlexGrid1->setFixedSize(twips(NumberColumnTwips) + 2 * twips(EntryColumnTwips) + scrollBar + frame,
                               (VisibleRows + 1) * rowHeight + frame);
}

void frmNote::buildCellEditing()
{
    GridEdit::Rules rules;
    // Across each entry, then on to the next; the last entry's name leads back to the first.
    rules.walk = [](GridCell from) {
        if (from.col == ColCallId)
            return GridCell{from.row, ColName};
        // The remainder makes the wrap: row 1 gives 2, while the last row, NoteEntries, leaves 0
        // and gives 1.
        return GridCell{from.row % NoteEntries + 1, ColCallId};
    };
    m_edit = std::make_unique<GridEdit>(MSHFlexGrid1, rules);

    // The rules hold the editor to its column's length, so that a paste is filtered before it
    // is cut: a maximum length on the box would cut first.
    for (int col : {ColCallId, ColName}) {
        // The column is captured by value because the rule is kept in m_edit and used long after
        // the loop has ended.
        const auto admit = [col](QChar c) { return admitFor(col, c); };
        GridEdit::Column column;
        column.editor = Text2;
        column.gridKey = GridEdit::typing(admit);
        column.editorKey = typedTextRule(Text2, admit, fieldLength(col));
        // With 15 twips to a pixel, rounded, 10 twips are 1 pixel up and 30 twips are 2 pixels off
        // the width.
        column.place = [](const QRect &cell, const QWidget *) {
            return QRect(cell.x(), cell.y() - twips(10), cell.width() - twips(30), cell.height());
        };
        m_edit->setColumn(col, column);
    }
    const auto openColumn = [this] { return m_edit->openCell().col; };
    // Text2 is shared, so the paste filter asks for the open column at the moment of the paste; a
    // column fixed here would apply one column's characters and length to both.
    filterPastedText(Text2, [openColumn](QChar c) { return admitFor(openColumn(), c); }, [openColumn] { return fieldLength(openColumn()); });
}

void frmNote::RefreshNote()
{
    RefreshNoteFace();
    RefreshNoteData();
}

void frmNote::RefreshNoteFace()
{
    setWindowTitle(LoadText(text::CommunicationNote));
    setCornerText(MSHFlexGrid1, LoadText(text::Number));
    MSHFlexGrid1->horizontalHeaderItem(qtColumn(ColCallId))->setText(QStringLiteral("CALL ID"));
    MSHFlexGrid1->horizontalHeaderItem(qtColumn(ColName))->setText(LoadText(text::Name));
    CmdOK->setText(LoadText(text::Ok));
    CmdCannel->setText(LoadText(text::Cancel));
    CmdIn->setText(LoadText(text::Import));
    CmdOut->setText(LoadText(text::Export));
}

void frmNote::RefreshNoteData()
{
    for (int r = 0; r < NoteEntries; ++r) {
        m_edit->setCellText({r + 1, ColCallId}, noteCallId(RadioData, r));
        m_edit->setCellText({r + 1, ColName}, noteName(RadioData, r));
    }
}

void frmNote::SaveData()
{
    // Writes every entry, changed or not, from the grid's text. A cell still open in Text2 is not
    // seen, so callers run TransferFocus first.
    for (int r = 0; r < NoteEntries; ++r) {
        setNoteCallId(RadioData, r, cell(r + 1, ColCallId));
        setNoteName(RadioData, r, cell(r + 1, ColName));
    }
}

void frmNote::TransferFocus()
{
    if (m_edit->commit())
        MSHFlexGrid1->setFocus(Qt::OtherFocusReason);
}

void frmNote::CmdIn_Click()
{
    TransferFocus();
    const QString path = fileDialogs().openFileName(QString(), QString::fromLatin1(NoteFileFilter));
    if (path.isEmpty())
        return;
    // The grid is reloaded only after a successful import; a cancelled or failed one leaves the
    // cells as typed.
    if (importNoteFile(path))
        RefreshNoteData();
}

void frmNote::CmdOut_Click()
{
    TransferFocus();
    // WriteNoteFile takes no arguments, so NoteBuffer and NoteFileName must be set before it. The
    // buffer is filled from the image, which therefore has to receive the grid first. When the
    // file dialog is cancelled the image keeps these edits until the dialog closes, and a close
    // without OK takes them back.
    SaveData();
    NoteBuffer = commNote(RadioData);
    const QString path = fileDialogs().saveFileName(NoteFileName, QString::fromLatin1(NoteFileFilter));
    if (path.isEmpty())
        return;
    NoteFileName = path;   // kept even when the write fails, so the next export offers it again
    WriteNoteFile();
}

// Reads headings as well as entries, which the table keeps in separate header items: cell(1, 0) is
// "0", the number of the first entry, and cell(0, 0) is the corner text.
QString frmNote::cell(int row, int col) const
{
    if (row == 0 && col == 0)
        return cornerText(MSHFlexGrid1);
    if (row == 0)
        return MSHFlexGrid1->horizontalHeaderItem(qtColumn(col))->text();
    if (col == 0)
        return MSHFlexGrid1->verticalHeaderItem(qtRow(row))->text();
    return m_edit->cellText({row, col});
}

GridCell frmNote::currentCell() const
{
    return m_edit->currentCell();
}

void frmNote::setCurrentCell(int row, int col)
{
    m_edit->setCurrentCell({row, col});
}

} // namespace zq
