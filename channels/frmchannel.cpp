#include "frmchannel.h"

#include "channeltexts.h"

#include "core/freq.h"
#include "core/globals.h"
#include "core/seams.h"
#include "core/strings.h"
#include "mainwindow/twips.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QStyleOptionHeader>
#include <QTableWidget>
#include <QVBoxLayout>

namespace zq {

namespace {

constexpr int GridRows = LastChannelRow + 1;   // the header row and the 203 records
constexpr int GridCols = ColMore + 1;

constexpr int ColumnTwips[GridCols] = {750, 1250, 1250, 1250, 900, 1100, 1100, 1450, 1450, 1050, 1100};
constexpr int HeaderRowTwips = 500;
constexpr int WindowWidthTwips = 13420;
constexpr int WindowHeightTwips = 10800;

const QColor BandColour(0xFE, 0xFC, 0xF8);
const QColor HeaderTextColour(0x13, 0x3A, 0x95);
const QColor LabelColour(0x00, 0x00, 0xFF);

QString headerText(int col)
{
    static const int Ids[GridCols] = {1120, 1121, 1122, 1349, 1357, 1417, 1631, 1123, 1124, 1125, 0};
    switch (col) {
    case ColRxTone:
    case ColTxTone:
        return QStringLiteral("QT/DQT ") + LoadText(Ids[col]);
    case ColMore:
        return pick("More..", "更多..");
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

// The table's corner button stands in the header row's column 0; Qt paints it without text.
QAbstractButton *cornerButton(QTableWidget *grid)
{
    return grid->findChild<QAbstractButton *>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

frmChannel::frmChannel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmChannel"));
    OpenForms |= 1;
    m_loaded = true;
    resize(twips(WindowWidthTwips), twips(WindowHeightTwips));

    ChannelGrid = new QTableWidget(GridRows - 1, GridCols - 1, this);
    ChannelGrid->setObjectName(QStringLiteral("ChannelGrid"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ChannelGrid);   // the grid always fills the window's inner area

    TxtChannel = new QLineEdit(ChannelGrid->viewport());
    TxtChannel->setObjectName(QStringLiteral("TxtChannel"));
    TxtChannel->setFrame(false);
    TxtChannel->setAlignment(Qt::AlignCenter);
    TxtChannel->setStyleSheet(QStringLiteral("background: white"));
    TxtChannel->hide();
    for (int i = 0; i < 2; ++i) {
        CboChannel[i] = new QComboBox(ChannelGrid->viewport());
        CboChannel[i]->setObjectName(QStringLiteral("CboChannel_%1").arg(i));
        CboChannel[i]->hide();
    }
    CboChannel[0]->setEditable(true);
    CboChannel[0]->addItems(ToneList);

    ChannelGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ChannelGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    ChannelGrid->horizontalHeader()->setFixedHeight(twips(HeaderRowTwips));
    ChannelGrid->horizontalHeader()->setSectionsClickable(false);
    ChannelGrid->verticalHeader()->setFixedWidth(twips(ColumnTwips[ColLabel]));
    ChannelGrid->verticalHeader()->setSectionsClickable(false);
    ChannelGrid->setCornerButtonEnabled(false);
    if (QAbstractButton *corner = cornerButton(ChannelGrid))
        corner->installEventFilter(this);
    for (int c = FirstTextColumn; c < GridCols; ++c) {
        ChannelGrid->setColumnWidth(qtColumn(c), twips(ColumnTwips[c]));
        ChannelGrid->setHorizontalHeaderItem(qtColumn(c), new QTableWidgetItem);
    }
    for (int r = FirstChannelRow; r < GridRows; ++r) {
        auto *label = new QTableWidgetItem(channelLabel(r));
        label->setTextAlignment(Qt::AlignCenter);
        ChannelGrid->setVerticalHeaderItem(qtRow(r), label);
        const bool banded = r % 2 == 0 && r < RowVFO;
        for (int c = FirstTextColumn; c < GridCols; ++c) {
            auto *it = new QTableWidgetItem;
            it->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            it->setTextAlignment(Qt::AlignCenter);
            if (banded)
                it->setBackground(BandColour);
            ChannelGrid->setItem(qtRow(r), qtColumn(c), it);
        }
    }

    connect(ChannelGrid, &QTableWidget::currentCellChanged, this, [](int row, int col) {
        if (row < 0 || col < 0)
            return;
        CurRow = listRow(row);
        CurCol = listColumn(col);
    });
    setCurrentCell(FirstChannelRow, ColRxFreq);
    CurRow = FirstChannelRow;
    CurCol = ColRxFreq;
    RefreshChannel();
}

frmChannel::~frmChannel() = default;

void frmChannel::RefreshChannel()
{
    RefreshChannelFace();
    RefreshData();
}

void frmChannel::RefreshChannelFace()
{
    setWindowTitle(channelCaption(CurRow >= FirstChannelRow && CurRow <= LastChannelRow ? CurRow : FirstChannelRow));
    const QFont font = headerFont(this);
    for (int c = FirstTextColumn; c < GridCols; ++c) {
        QTableWidgetItem *h = ChannelGrid->horizontalHeaderItem(qtColumn(c));
        h->setText(headerText(c));
        h->setForeground(HeaderTextColour);
        h->setFont(font);
    }
    if (QAbstractButton *corner = cornerButton(ChannelGrid)) {
        corner->setText(headerText(ColLabel));
        corner->update();
    }
    for (int r = FirstChannelRow; r < GridRows; ++r) {
        item(r, ColMore)->setText(QStringLiteral(">>"));
        ChannelGrid->verticalHeaderItem(qtRow(r))->setForeground(LabelColour);
    }
}

void frmChannel::RefreshData()
{
    ChannelRowTexts texts;
    for (int r = FirstChannelRow; r <= LastChannelRow; ++r) {
        if (readChannelRow(RadioData, r, texts))
            setRowTexts(r, texts);
        else
            setChannelRx(r, QString());
    }
}

void frmChannel::SaveData()
{
    if (editorOpen(TxtChannel))
        TxtChannel_Validate();
    for (int i = 0; i < 2; ++i)
        if (editorOpen(CboChannel[i]))
            CboChannel_Validate(i);
    for (int r = FirstChannelRow; r <= LastChannelRow; ++r)
        writeChannelRow(RadioData, r, rowTexts(r));
}

void frmChannel::CommitGridEdit()
{
    if (editorOpen(TxtChannel))
        TxtChannel_Validate();
    else if (editorOpen(CboChannel[0]))
        CboChannel_Validate(0);
    else if (editorOpen(CboChannel[1]))
        CboChannel_Validate(1);
    else
        return;
    ChannelGrid->setFocus();
}

void frmChannel::TxtChannel_Validate()
{
    const QString text = TxtChannel->text();
    const int col = currentColumn();
    closeEditor(TxtChannel);
    TxtChannel_Validate(CurRow, col, text);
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
        setCell(row, ColName, admittedChannelName(text));
        break;
    default:
        break;
    }
}

void frmChannel::CboChannel_Validate(int index)
{
    if (index < 0 || index > 1 || !editorOpen(CboChannel[index]))
        return;
    const QString text = CboChannel[index]->currentText();
    closeEditor(CboChannel[index]);
    CboChannel_Validate(index, CurRow, CurCol, text);
}

void frmChannel::CboChannel_Validate(int index, int row, int col, const QString &text)
{
    setCell(row, col, index == 0 ? normaliseTypedTone(text, SavedComboText) : text);
    if (text != SavedComboText && (col == ColRxTone || col == ColSignal))
        ChannelRecord(RadioData, row).setSquelchMode(squelchModeFor(cell(row, ColRxTone), cell(row, ColSignal)));
}

void frmChannel::setChannelRx(int row, const QString &freq)
{
    if (freq.isEmpty()) {
        setRowTexts(row, ChannelRowTexts());
        setChannelEmptyBit(RadioData, row, true);
        setScanSkipBit(RadioData, row, true);
        return;
    }
    const QString rx = CheckRxFreq(freq);
    const bool existing = !cell(row, ColRxTone).isEmpty();
    bool aboveBand = false;
    const QString tx = existing ? cell(row, ColTxFreq) : newChannelTxFreq(rx, &aboveBand);
    // The record holds the transmit frequency as a six-digit distance: a receive frequency 100 MHz
    // or more away from it is refused, and the cell keeps its text.
    const bool storable = canStoreTxFreq(rx, tx);
    if (aboveBand || !storable)
        warnOutOfRange();
    if (!storable)
        return;
    setCell(row, ColRxFreq, rx);
    setChannelEmptyBit(RadioData, row, false);
    if (existing)
        return;
    setRowTexts(row, newChannelTexts(rx, tx));
    initNewChannelRecord(RadioData, row);
}

void frmChannel::setChannelTx(int row, const QString &freq)
{
    if (freq.isEmpty()) {
        setCell(row, ColTxFreq, SavedCellText);
        return;
    }
    bool aboveBand = false;
    const QString tx = CheckTxFreq(freq, &aboveBand);
    const QString rx = cell(row, ColRxFreq);
    const bool storable = rx.isEmpty() || canStoreTxFreq(rx, tx);
    if (aboveBand || !storable)
        warnOutOfRange();
    if (!storable)
        return;
    setCell(row, ColTxFreq, tx);
    if (cell(row, ColTxTone).isEmpty())
        setCell(row, ColTxTone, LoadText(1137));
}

void frmChannel::warnOutOfRange()
{
    showMessage(LoadText(1654), LoadText(1655), MsgIcon::Exclamation);
}

QTableWidgetItem *frmChannel::item(int row, int col) const
{
    return ChannelGrid->item(qtRow(row), qtColumn(col));
}

QString frmChannel::cell(int row, int col) const
{
    if (row == 0 && col == 0) {
        const QAbstractButton *corner = cornerButton(ChannelGrid);
        return corner ? corner->text() : QString();
    }
    const QTableWidgetItem *it = row == 0 ? ChannelGrid->horizontalHeaderItem(qtColumn(col))
                               : col == 0 ? ChannelGrid->verticalHeaderItem(qtRow(row))
                                          : item(row, col);
    return it ? it->text() : QString();
}

void frmChannel::setCell(int row, int col, const QString &text)
{
    Q_ASSERT(row >= FirstChannelRow && row <= LastChannelRow && col >= FirstTextColumn && col <= ColMore);
    item(row, col)->setText(text);
}

ChannelRowTexts frmChannel::rowTexts(int row) const
{
    ChannelRowTexts t;
    for (int c = FirstTextColumn; c <= LastTextColumn; ++c)
        t[c] = item(row, c)->text();
    return t;
}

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

bool frmChannel::editorOpen(const QWidget *editor) const
{
    return !editor->isHidden();
}

void frmChannel::closeEditor(QWidget *editor)
{
    // Hiding a focused child hands the focus on as Tab would, and the grid would take that as a
    // move to the next cell; the grid takes the focus first instead.
    if (editor->hasFocus())
        ChannelGrid->setFocus();
    // Hidden before anything is committed, so that a commit started again while a warning is
    // open finds no editor.
    editor->hide();
}

void frmChannel::closeEvent(QCloseEvent *event)
{
    if (m_loaded) {
        m_loaded = false;
        OpenForms &= quint8(~1u);
        SaveData();
    }
    event->accept();
}

bool frmChannel::eventFilter(QObject *watched, QEvent *event)
{
    auto *corner = qobject_cast<QAbstractButton *>(watched);
    if (corner && event->type() == QEvent::Paint) {
        QStyleOptionHeader opt;
        opt.initFrom(corner);
        opt.rect = corner->rect();
        opt.text = corner->text();
        opt.textAlignment = Qt::AlignCenter;
        opt.position = QStyleOptionHeader::OnlyOneSection;
        opt.state |= QStyle::State_Enabled;
        opt.palette.setColor(QPalette::ButtonText, HeaderTextColour);
        QPainter painter(corner);
        painter.setFont(headerFont(this));
        corner->style()->drawControl(QStyle::CE_Header, &opt, &painter, corner);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace zq
