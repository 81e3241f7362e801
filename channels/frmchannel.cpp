/*
 * Shows the channel records as a grid whose cells are the working copy of their texts. RefreshData
 * decodes the image into the cells, and SaveData commits the open editor and encodes all rows
 * back. In between, GridEdit lays one of three shared editors over a cell and hands the finished
 * text to the validate methods, which normalise it and set the cell. Some record data the grid
 * does not show, such as the empty and skip bits and the squelch mode, is written to RadioData
 * during the edit itself. The globals CurRow and CurCol follow the current cell, and the edit
 * dialog is started only after a save.
 */
#include "frmchannel.h"

#include "channelkeys.h"
#include "channeltexts.h"
#include "listcolours.h"

#include "core/freq.h"
#include "core/globals.h"
#include "core/seams.h"
#include "core/strings.h"
#include "forms/dialogkit.h"
#include "forms/gesture.h"
#include "forms/plugins.h"
#include "forms/twips.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>

namespace zq {

namespace {

constexpr int GridRows = LastChannelRow + 1;   // the header row and the 203 records
constexpr int GridCols = ColMore + 1;

// Indexed by ChannelColumn. Entry 0 is the width of the vertical header, since the label column is
// no column of the Qt grid.
constexpr int ColumnTwips[GridCols] = {750, 1250, 1250, 1250, 900, 1100, 1100, 1450, 1450, 1050, 1100};
constexpr int HeaderRowTwips = 500;
constexpr int WindowWidthTwips = 13420;
constexpr int WindowHeightTwips = 10800;

// An editor laid over a cell takes its row's colour; its text is the palette's, as the cells' is.
void paintEditor(QWidget *editor, int row, const ChannelListColours &colours)
{
    QPalette p = editor->palette();
    // Which role fills an editor depends on the kind of widget and the style, so all three get the
    // row's colour.
    for (QPalette::ColorRole role : {QPalette::Base, QPalette::Button, QPalette::Window})
        p.setColor(role, colours.row(row));
    editor->setPalette(p);
}

QStringList listEditorEntries(int col)
{
    switch (col) {
    case ColStep:
        return stepTexts(ModelCode);
    case ColSpacing:
        return spacingTexts();
    case ColPower:
        return powerTexts();
    default:
        return signallingTexts();
    }
}

QString headerText(int col)
{
    // Indexed by column, so the order must stay that of ChannelColumn.
    static const text::Id Ids[GridCols] = {text::ChannelShort, text::RxFreq, text::TxFreq, text::ChannelName,
                                           text::Step, text::ChannelInterval, text::TxPower, text::DecodeShort,
                                           text::EncodeShort, text::OptSignal, text::More};
    switch (col) {
    case ColRxTone:
    case ColTxTone:
        return QStringLiteral("QT/DQT ") + LoadText(Ids[col]);
    default:
        return LoadText(Ids[col]);
    }
}

QFont headerFont(const QWidget *w)
{
    QFont f = w->font();
    f.setPointSize(10);
    return f;
}

} // namespace

// The order matters: every cell gets its item before anything reads or sets cells, the editing
// rules are built on the finished grid, and the refresh comes last because it fills those items.
frmChannel::frmChannel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmChannel"));
    OpenForms |= 1;
    m_loaded = true;
    resize(twips(WindowWidthTwips), twips(WindowHeightTwips));

    // Header row and label column are Qt headers, which leaves 203 rows and 10 columns of cells.
    ChannelGrid = new QTableWidget(GridRows - 1, GridCols - 1, this);
    ChannelGrid->setObjectName(QStringLiteral("ChannelGrid"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ChannelGrid);   // the grid always fills the window's inner area

    // The editors are children of the viewport, so a cell's rectangle, which Qt gives in viewport
    // coordinates, can place them directly.
    TxtChannel = new QLineEdit(ChannelGrid->viewport());
    TxtChannel->setObjectName(QStringLiteral("TxtChannel"));
    TxtChannel->setFrame(false);
    TxtChannel->setAlignment(Qt::AlignCenter);
    TxtChannel->hide();
    for (int i = 0; i < 2; ++i) {
        CboChannel[i] = new QComboBox(ChannelGrid->viewport());
        CboChannel[i]->setObjectName(QStringLiteral("CboChannel_%1").arg(i));
        CboChannel[i]->hide();
    }
    CboChannel[0]->setEditable(true);
    // The tone box is filled once here; the other box is refilled at each opening because four
    // columns share it.
    CboChannel[0]->addItems(ToneList);

    ChannelGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    ChannelGrid->horizontalHeader()->setFixedHeight(twips(HeaderRowTwips));
    ChannelGrid->horizontalHeader()->setSectionsClickable(false);
    ChannelGrid->verticalHeader()->setFixedWidth(twips(ColumnTwips[ColLabel]));
    ChannelGrid->verticalHeader()->setSectionsClickable(false);
    ChannelGrid->setCornerButtonEnabled(false);
    for (int c = FirstTextColumn; c < GridCols; ++c) {
        ChannelGrid->setColumnWidth(qtColumn(c), twips(ColumnTwips[c]));
        ChannelGrid->setHorizontalHeaderItem(qtColumn(c), new QTableWidgetItem);
    }
    for (int r = FirstChannelRow; r < GridRows; ++r) {
        auto *label = new QTableWidgetItem(channelLabel(r));
        label->setTextAlignment(Qt::AlignCenter);
        ChannelGrid->setVerticalHeaderItem(qtRow(r), label);
        for (int c = FirstTextColumn; c < GridCols; ++c) {
            auto *it = new QTableWidgetItem;
            // Without the editable flag Qt opens no editor of its own, and all editing goes
            // through GridEdit.
            it->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            it->setTextAlignment(Qt::AlignCenter);
            ChannelGrid->setItem(qtRow(r), qtColumn(c), it);
        }
    }

    connect(ChannelGrid, &QTableWidget::currentCellChanged, this, [](int row, int col) {
        // Qt reports -1 when no cell is current; the globals then keep the last real cell.
        if (row < 0 || col < 0)
            return;
        CurRow = listRow(row);
        CurCol = listColumn(col);
    });
    buildCellEditing();
    setCurrentCell(FirstChannelRow, ColRxFreq);
    // Set directly as well, so that the caption made by RefreshChannel does not depend on the
    // signal having been emitted.
    CurRow = FirstChannelRow;
    CurCol = ColRxFreq;
    RefreshChannel();
}

void frmChannel::buildCellEditing()
{
    GridEdit::Rules rules;
    rules.redirect = [this] { redirectToEditableCell(); };
    rules.mouseUp = [this](Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
        if (isMemoryMapGesture(button, modifiers)) {
            showModeless(QStringLiteral("frmMemoryMap"), owner());
            return false;
        }
        return button == Qt::LeftButton;
    };
    // The redirect has already moved an empty row's click to its receive cell, so ">>" opens the
    // dialog for programmed rows only.
    rules.click = [this] {
        if (CurCol == ColMore)
            openChannelEdit();
    };
    rules.opening = [this](int row, int) { setWindowTitle(channelCaption(row)); };
    // The text on entry serves the commit later. A frequency is compared with SavedCellText, and a
    // cleared transmit frequency gets it back; SavedComboText is the fallback for an unusable tone
    // and tells whether a choice changed.
    rules.opened = [this](int row, int col, QWidget *editor) {
        if (editor == TxtChannel)
            SavedCellText = cell(row, col);
        else
            SavedComboText = KeyFilter::textOf(editor);
    };
    rules.walk = [this](GridCell from) {
        // An empty encode-tone cell is passed over.
        if (from.col == ColRxTone && cell(from.row, ColTxTone).isEmpty())
            return GridCell{from.row, ColSignal};
        return GridCell{from.row, from.col + 1};
    };
    m_edit = std::make_unique<GridEdit>(ChannelGrid, rules);

    GridEdit::Column text;
    text.editor = TxtChannel;
    text.prepare = [this](int row, int col) {
        // Nine characters hold a full frequency such as 173.99750.
        TxtChannel->setMaxLength(col == ColName ? ChannelRecord::NameLength : 9);
        paintEditor(TxtChannel, row, channelListColours(palette(), *style()));
        return true;
    };
    text.commit = [this](int row, int col, const QString &t) {
        // Returning here also means that an empty row which was merely entered and left does not
        // run through the deletion in setChannelRx.
        if ((col == ColRxFreq || col == ColTxFreq) && !frequencyEdited(t, SavedCellText))
            return;
        TxtChannel_Validate(row, col, t);
    };
    text.place = [](const QRect &cell, const QWidget *) { return cell.adjusted(0, 0, -twips(20), -twips(20)); };
    const auto admitFrequencyCharacter = [](QChar c) { return isFrequencyCharacter(c) ? c : QChar(); };
    for (int col : {ColRxFreq, ColTxFreq}) {
        // The key that opens the editor must be able to begin a frequency; once it is open, the
        // wider set of frequency characters applies.
        text.gridKey = GridEdit::typing([](QChar c) { return isFrequencyStart(c) ? c : QChar(); });
        text.editorKey = GridEdit::accepting(admitFrequencyCharacter);
        m_edit->setColumn(col, text);
    }
    text.gridKey = GridEdit::typing(admitNameCharacter);
    text.editorKey = GridEdit::accepting(admitNameCharacter);
    m_edit->setColumn(ColName, text);
    // What a paste (Ctrl+V or the context menu), a drop or an undo puts into the text editor is
    // held to the open column's characters, as its typed keys are; the length is the editor's.
    filterPastedText(TxtChannel, [this, admitFrequencyCharacter](QChar c) {
        return m_edit->openCell().col == ColName ? admitNameCharacter(c) : admitFrequencyCharacter(c);
    }, 0);

    // A combo box keeps its own height, but no less than the cell it covers: Qt's rows are taller
    // than a combo box.
    const auto placeList = [](const QRect &cell, const QWidget *editor) {
        const int height = qMax(editor->sizeHint().height(), cell.height() + twips(20));
        return QRect(cell.x() - twips(20), cell.y() - twips(20), cell.width() + twips(20), height);
    };
    GridEdit::Column tone;
    tone.editor = CboChannel[0];
    tone.prepare = [this](int row, int col) {
        // A tone cell is empty on a blank row, and the encode tone also where the row has no
        // transmit frequency. There is nothing to attach a tone to, so the edit is declined.
        if (cell(row, col).isEmpty())
            return false;
        paintEditor(CboChannel[0], row, channelListColours(palette(), *style()));
        // Entry 0 is set to the very text that normaliseTypedTone returns for no tone, so that the
        // two match.
        CboChannel[0]->setItemText(0, LoadText(text::None));
        return true;
    };
    tone.editorKey = toneBoxKey;
    tone.esc = GridEdit::Esc::RestoreEditor;
    tone.commit = [this](int row, int col, const QString &t) { CboChannel_Validate(0, row, col, t); };
    tone.place = placeList;
    for (int col : {ColRxTone, ColTxTone})
        m_edit->setColumn(col, tone);
    // While a tone is typed, its list marks the tone that Enter will store.
    KeyFilter::of(CboChannel[0])->setListEntry([this](const QString &typed) { return normaliseTypedTone(typed, SavedComboText); });

    GridEdit::Column list;
    list.editor = CboChannel[1];
    list.prepare = [this](int row, int col) {
        QComboBox *box = CboChannel[1];
        box->clear();
        paintEditor(box, row, channelListColours(palette(), *style()));
        box->addItems(listEditorEntries(col));
        return true;
    };
    list.esc = GridEdit::Esc::None;   // the list keeps its own keys
    list.commit = [this](int row, int col, const QString &t) { CboChannel_Validate(1, row, col, t); };
    list.place = placeList;
    for (int col : {ColStep, ColSpacing, ColPower, ColSignal})
        m_edit->setColumn(col, list);

    GridEdit::Column more;
    more.gridKey = [this](const TypedKey &key) {
        // Keys without a character, such as the arrows, are passed on; any key with one opens the
        // dialog.
        if (key.ch.isNull())
            return GridKeyAction::pass();
        openChannelEdit();   // Enter and Esc as well
        return GridKeyAction::ignore();
    };
    m_edit->setColumn(ColMore, more);
}

// Typing or clicking on an empty row starts at its receive frequency; the encode tone of a row
// without a transmit frequency starts at that frequency.
void frmChannel::redirectToEditableCell()
{
    const int row = currentRow();
    // With no current cell Qt's -1 becomes list row 0, the header, which has nothing to edit.
    if (row < FirstChannelRow)
        return;
    if (cell(row, ColRxFreq).isEmpty())
        setCurrentCell(row, ColRxFreq);
    else if (currentColumn() == ColTxTone && cell(row, ColTxFreq).isEmpty())
        setCurrentCell(row, ColTxFreq);
}

void frmChannel::openChannelEdit()
{
    // A request as the main window's commands are: run once the click or key has been handled, and
    // a key typed ahead while the dialog opens asks for no second one.
    postRequest(this, QStringLiteral("frmEdit"), [this] {
        // The request runs later, and the list may have been closed in the meantime.
        if (!m_loaded)
            return;
        // The save puts the grid's edits, including one still open in an editor, into RadioData
        // before the dialog runs.
        SaveData();
        CurRow = currentRow();
        runDialog(QStringLiteral("frmEdit"), owner());
    });
}

// Falls back to this widget's own window when there is no main window host or the host has no
// window.
QWidget *frmChannel::owner() const
{
    MainWindowHost *host = mainWindow();
    QWidget *main = host ? host->window() : nullptr;
    return main ? main : window();
}

frmChannel::~frmChannel() = default;

void frmChannel::RefreshChannel()
{
    RefreshChannelFace();
    RefreshData();
}

void frmChannel::RefreshChannelFace()
{
    // CurRow is a global and may lie outside the records; the caption then names the first row.
    setWindowTitle(channelCaption(CurRow >= FirstChannelRow && CurRow <= LastChannelRow ? CurRow : FirstChannelRow));
    const QFont font = headerFont(this);
    for (int c = FirstTextColumn; c < GridCols; ++c) {
        QTableWidgetItem *h = ChannelGrid->horizontalHeaderItem(qtColumn(c));
        h->setText(headerText(c));
        h->setFont(font);
    }
    for (int r = FirstChannelRow; r < GridRows; ++r)
        item(r, ColMore)->setText(QStringLiteral(">>"));
    paintList();
}

// Colours are computed anew on each call, so the same method serves the first painting and a later
// palette change. An open editor took its colour when it opened and has to be repainted
// separately.
void frmChannel::paintList()
{
    const ChannelListColours colours = channelListColours(palette(), *style());
    for (int c = FirstTextColumn; c < GridCols; ++c)
        ChannelGrid->horizontalHeaderItem(qtColumn(c))->setForeground(colours.headerText);
    setCornerText(ChannelGrid, headerText(ColLabel), headerFont(this), colours.headerText);
    for (int r = FirstChannelRow; r < GridRows; ++r) {
        ChannelGrid->verticalHeaderItem(qtRow(r))->setForeground(colours.rowNumber);
        if (!isBandedRow(r))
            continue;   // the other rows stand on the palette's base
        for (int c = FirstTextColumn; c < GridCols; ++c)
            item(r, c)->setBackground(colours.bandRow);
    }
    if (QWidget *editor = m_edit ? m_edit->openEditor() : nullptr)
        paintEditor(editor, m_edit->openCell().row, colours);
}

// m_edit is created after the header and cell items, so testing it also keeps an early palette
// event from reaching items that do not exist yet.
void frmChannel::changeEvent(QEvent *event)
{
    // A desktop turning dark or light while the list is open.
    if (event->type() == QEvent::PaletteChange && m_edit)
        paintList();
    QWidget::changeEvent(event);
}

void frmChannel::RefreshData()
{
    // Asked before the loop, because a blank row sets its empty and skip bits in RadioData and
    // could make an untouched image look edited.
    const bool saved = !HasUnsavedChanges();
    ChannelRowTexts texts;
    for (int r = FirstChannelRow; r <= LastChannelRow; ++r) {
        // A readable record goes into the cells as it is, without the band checks and warnings of
        // an edit. Any other row takes the deletion path of setChannelRx, which clears its cells
        // and marks it empty and skipped.
        if (readChannelRow(RadioData, r, texts))
            setRowTexts(r, texts);
        else
            setChannelRx(r, QString());
    }
    // The saved state is kept in the form this list writes it (a simplex "VFO" stores no offset),
    // so that only the user's own edits count as unsaved work.
    if (saved) {
        // The rows are written into a copy, so RadioData keeps its own bytes until a save. A later
        // SaveData without edits writes the same rows and does not count as a change.
        Image listed = RadioData;
        writeRows(listed);
        LastSavedData = listed;
    }
}

void frmChannel::SaveData()
{
    // Must come before writeRows, which reads only the cells: text still in the editor would
    // otherwise not be written.
    m_edit->commit();   // the one open editor, if any
    writeRows(RadioData);
}

// Takes the image as a parameter because RefreshData writes into a copy and SaveData into
// RadioData.
void frmChannel::writeRows(Image &image) const
{
    for (int r = FirstChannelRow; r <= LastChannelRow; ++r)
        writeChannelRow(image, r, rowTexts(r));
}

void frmChannel::CommitGridEdit()
{
    if (m_edit->commit())
        ChannelGrid->setFocus();
}

void frmChannel::TxtChannel_Validate()
{
    m_edit->commit(TxtChannel);
}

void frmChannel::TxtChannel_Validate(int row, int col, const QString &text)
{
    switch (col) {
    case ColRxFreq:
        setChannelRx(row, text);
        break;
    case ColTxFreq:
        setChannelTx(row, text);
        break;
    case ColName:
        // Filtered again although the editor already filters its keys, since this method can be
        // called with text from elsewhere.
        setCell(row, ColName, admittedChannelName(text));
        break;
    default:
        break;
    }
}

void frmChannel::CboChannel_Validate(int index)
{
    // CboChannel has two entries; another index is ignored instead of reading past them.
    if (index == 0 || index == 1)
        m_edit->commit(CboChannel[index]);
}

void frmChannel::CboChannel_Validate(int index, int row, int col, const QString &text)
{
    // Only a tone can be typed freely and needs normalising; a list text is one of the box's own
    // entries. The cell is set first because the squelch mode below is worked out from the cells.
    setCell(row, col, index == 0 ? normaliseTypedTone(text, SavedComboText) : text);
    // An unchanged choice leaves the record's squelch mode as it was. The encode tone and the
    // other lists have no part in it.
    if (text != SavedComboText && (col == ColRxTone || col == ColSignal))
        ChannelRecord(RadioData, row).setSquelchMode(squelchModeFor(cell(row, ColRxTone), cell(row, ColSignal)));
}

void frmChannel::setChannelRx(int row, const QString &freq)
{
    // Deleting clears the texts and sets both bits at once; the record's 32 bytes are zeroed only
    // when writeChannelRow saves the blank row.
    if (freq.isEmpty()) {
        setRowTexts(row, ChannelRowTexts());
        setChannelEmptyBit(RadioData, row, true);
        setScanSkipBit(RadioData, row, true);
        return;
    }
    const QString rx = CheckRxFreq(freq);
    // A programmed row shows a decode tone text even when it uses no tone, so an empty cell there
    // means the row is blank and this frequency creates a channel.
    const bool existing = !cell(row, ColRxTone).isEmpty();
    bool aboveBand = false;
    // An existing channel keeps its transmit frequency when the receive frequency changes; only a
    // new one derives it, and only then can aboveBand become true.
    const QString tx = existing ? cell(row, ColTxFreq) : newChannelTxFreq(rx, &aboveBand);
    // The record holds the transmit frequency as a six-digit distance: a receive frequency 100 MHz
    // or more away from it is refused, and the cell keeps its text.
    const bool storable = canStoreTxFreq(rx, tx);
    // The two cases share a warning but end differently: a transmit frequency held to its band is
    // still used, while a distance that cannot be stored ends the edit.
    if (aboveBand || !storable)
        warnOutOfRange();
    if (!storable)
        return;
    setCell(row, ColRxFreq, rx);
    setChannelEmptyBit(RadioData, row, false);
    if (existing)
        return;
    setRowTexts(row, newChannelTexts(rx, tx));
    // writeChannelRow keeps the bytes the list does not show, so whatever an earlier channel left
    // in them has to be reset now.
    initNewChannelRecord(RadioData, row);
}

// An accepted frequency changes only the cells; the record learns of it at the next save.
// CheckTxFreq may move the typed value to one the band allows, and the distance check uses that
// result.
void frmChannel::setChannelTx(int row, const QString &freq)
{
    if (freq.isEmpty()) {
        setCell(row, ColTxFreq, SavedCellText);
        return;
    }
    bool aboveBand = false;
    const QString tx = CheckTxFreq(freq, &aboveBand);
    const QString rx = cell(row, ColRxFreq);
    // Without a receive frequency there is no distance to measure, so the value is accepted.
    const bool storable = rx.isEmpty() || canStoreTxFreq(rx, tx);
    if (aboveBand || !storable)
        warnOutOfRange();
    if (!storable)
        return;
    setCell(row, ColTxFreq, tx);
    // A row that had no transmit frequency has an empty encode tone. Setting it to no tone lets
    // the tone editor open on that cell from now on.
    if (cell(row, ColTxTone).isEmpty())
        setCell(row, ColTxTone, LoadText(text::None));
}

void frmChannel::warnOutOfRange()
{
    showMessage(this, LoadText(text::FrequencyOutOfRange), LoadText(text::Caution), MsgIcon::Exclamation);
}

QTableWidgetItem *frmChannel::item(int row, int col) const
{
    return ChannelGrid->item(qtRow(row), qtColumn(col));
}

// Row 0 and column 0 are read from the corner and the Qt headers, which have no cell items; where
// an item is absent the result is empty.
QString frmChannel::cell(int row, int col) const
{
    if (row == 0 && col == 0)
        return cornerText(ChannelGrid);
    const QTableWidgetItem *it = row == 0 ? ChannelGrid->horizontalHeaderItem(qtColumn(col))
                               : col == 0 ? ChannelGrid->verticalHeaderItem(qtRow(row))
                                          : item(row, col);
    return it ? it->text() : QString();
}

void frmChannel::setCell(int row, int col, const QString &text)
{
    // Headers cannot be set this way. The assertion is absent from builds with QT_NO_DEBUG, so
    // callers must keep to the range themselves.
    Q_ASSERT(row >= FirstChannelRow && row <= LastChannelRow && col >= FirstTextColumn && col <= ColMore);
    item(row, col)->setText(text);
}

// Entry 0 stays empty and column 10 is left out, since neither is part of a channel.
ChannelRowTexts frmChannel::rowTexts(int row) const
{
    ChannelRowTexts t;
    for (int c = FirstTextColumn; c <= LastTextColumn; ++c)
        t[c] = item(row, c)->text();
    return t;
}

// Changes the cells alone; bits and record bytes are up to the caller or the next save.
void frmChannel::setRowTexts(int row, const ChannelRowTexts &texts)
{
    for (int c = FirstTextColumn; c <= LastTextColumn; ++c)
        item(row, c)->setText(texts[c]);
}

int frmChannel::currentRow() const
{
    return listRow(ChannelGrid->currentRow());
}

int frmChannel::currentColumn() const
{
    return listColumn(ChannelGrid->currentColumn());
}

void frmChannel::setCurrentCell(int row, int col)
{
    ChannelGrid->setCurrentCell(qtRow(row), qtColumn(col));
}

void frmChannel::closeEvent(QCloseEvent *event)
{
    if (m_loaded) {
        // Cleared before the save, so a second close event does not write again and a dialog
        // request still waiting finds the list unloaded.
        m_loaded = false;
        // The cast narrows the mask to eight bits: only flag 1 is cleared, and the flags of other
        // forms stay.
        OpenForms &= quint8(~1u);
        SaveData();
    }
    event->accept();
}

} // namespace zq
