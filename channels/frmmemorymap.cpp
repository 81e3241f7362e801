#include "frmmemorymap.h"

#include "hexcell.h"

#include "core/globals.h"
#include "forms/twips.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QValidator>
#include <QVBoxLayout>

namespace zq {

namespace {

constexpr int GridRows = frmMemoryMap::MaxRow + 1;   // byte rows, the header row not counted
constexpr int GridCols = frmMemoryMap::MaxCol + 1;

constexpr int DialogWidthTwips = 8370;
constexpr int DialogHeightTwips = 5115;
constexpr int GridLeftTwips = 105;
constexpr int GridTopTwips = 120;
constexpr int GridWidthTwips = 8175;
constexpr int GridBottomTwips = 4335;
// The header column takes 2/19 of the grid's width and each byte column 1/19; the last 1/19 is
// the vertical scroll bar's.
constexpr int HeaderColumnTwips = (2 * GridWidthTwips + 9) / 19;
constexpr int ByteColumnTwips = (GridWidthTwips + 9) / 19;
constexpr int RowTwips = 240;
constexpr int LabelWidthTwips = 1095;
constexpr int LabelHeightTwips = 300;
constexpr int EqualsWidthTwips = 135;
constexpr int ValueLeftTwips = 1560;
constexpr int EqualsLeftTwips = 1320;
constexpr int ButtonTopTwips = 4560;
constexpr int ButtonWidthTwips = 1100;
constexpr int ButtonHeightTwips = 350;
constexpr int OkLeftTwips = 6000;
constexpr int CancelLeftTwips = 7173;

QPointer<frmMemoryMap> &openMap()
{
    static QPointer<frmMemoryMap> map;
    return map;
}

void bringForward(frmMemoryMap *map)
{
    map->show();
    map->raise();
    map->activateWindow();
}

// Whatever reaches the editor, typed, pasted or dropped, leaves it holding at most two
// hexadecimal digits, letters in upper case. It is also the editor's length limit: a maximum
// length would cut a pasted "123" down to a byte the user never copied.
class HexCellValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString &input, int &) const override
    {
        const std::optional<QString> text = hexcell::editorText(input);
        if (!text)
            return Invalid;
        input = *text;
        return Acceptable;
    }
};

} // namespace

frmMemoryMap::frmMemoryMap(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmMemoryMap"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Memory Map"));

    buildGrid();
    fillGrid();

    QFont labelFont = font();
    labelFont.setPointSizeF(9.75);
    const auto addrLabel = [&](const QString &name, const QString &text) {
        auto *label = new QLabel(text, this);
        label->setObjectName(name);
        label->setFont(labelFont);
        label->setAlignment(Qt::AlignCenter);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setFixedSize(twips(LabelWidthTwips), twips(LabelHeightTwips));
        return label;
    };
    lblAddr = addrLabel(QStringLiteral("lblAddr"), QStringLiteral("0000"));
    LblValue = addrLabel(QStringLiteral("LblValue"), QString());
    Label1 = new QLabel(QStringLiteral("="), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont equalsFont(QStringLiteral("Times New Roman"));
    equalsFont.setPointSizeF(9.75);
    Label1->setFont(equalsFont);
    Label1->setFixedWidth(twips(EqualsWidthTwips));

    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    for (QPushButton *b : {cmdOK, cmdCancel})
        b->setFixedSize(twips(ButtonWidthTwips), twips(ButtonHeightTwips));
    connect(cmdOK, &QPushButton::clicked, this, &frmMemoryMap::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmMemoryMap::cmdCancel_Click);

    auto *bottom = new QHBoxLayout;
    bottom->setSpacing(0);
    bottom->addWidget(lblAddr);
    bottom->addSpacing(twips(EqualsLeftTwips - GridLeftTwips - LabelWidthTwips));
    bottom->addWidget(Label1);
    bottom->addSpacing(twips(ValueLeftTwips - EqualsLeftTwips - EqualsWidthTwips));
    bottom->addWidget(LblValue);
    bottom->addStretch();
    bottom->addWidget(cmdOK);
    bottom->addSpacing(twips(CancelLeftTwips - OkLeftTwips - ButtonWidthTwips));
    bottom->addWidget(cmdCancel);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(twips(GridLeftTwips), twips(GridTopTwips), twips(GridLeftTwips), twips(GridTopTwips));
    layout->setSpacing(twips(ButtonTopTwips - GridBottomTwips));
    layout->addWidget(msgMemory);
    layout->addLayout(bottom);
    setFixedSize(layout->sizeHint().expandedTo(QSize(twips(DialogWidthTwips), twips(DialogHeightTwips))));

    txtMemory = new QLineEdit(this);
    txtMemory->setObjectName(QStringLiteral("txtMemory"));
    txtMemory->setAlignment(Qt::AlignCenter);
    txtMemory->setFrame(false);
    txtMemory->setValidator(new HexCellValidator(txtMemory));
    txtMemory->hide();
    buildCellEditing();

    setTabOrder(msgMemory, cmdOK);
    setTabOrder(cmdOK, cmdCancel);
    setTabOrder(cmdCancel, txtMemory);

    connect(msgMemory, &QTableWidget::currentCellChanged, this, &frmMemoryMap::msgMemory_EnterCell);
    setCurrentCell(1, 1);
    msgMemory_EnterCell();
    msgMemory->setFocus(Qt::OtherFocusReason);
}

frmMemoryMap::~frmMemoryMap() = default;

void frmMemoryMap::buildGrid()
{
    msgMemory = new QTableWidget(GridRows, GridCols, this);
    msgMemory->setObjectName(QStringLiteral("msgMemory"));
    // Rows as tall as the font needs, so that the header row and exactly 16 rows of bytes show.
    const int rowHeight = gridRowHeight(msgMemory, RowTwips);
    setUpGrid(msgMemory, rowHeight, twips(HeaderColumnTwips), twips(ByteColumnTwips));

    const int frame = 2 * msgMemory->frameWidth();
    const int scrollBar = msgMemory->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, msgMemory);
    // Made 2 pixels narrower than its place, but never so narrow that a byte column is hidden.
    const int width = qMax(twips(GridWidthTwips) - 2, twips(HeaderColumnTwips) + GridCols * twips(ByteColumnTwips) + scrollBar + frame);
    msgMemory->setFixedSize(width, 17 * rowHeight + frame);
}

void frmMemoryMap::fillGrid()
{
    // One item per byte: the view repaints nothing until the last of them is in.
    msgMemory->setUpdatesEnabled(false);
    QStringList rowHeaders;
    rowHeaders.reserve(GridRows);
    for (int r = 0; r < GridRows; ++r)
        rowHeaders << hexcell::headerText(r);
    msgMemory->setVerticalHeaderLabels(rowHeaders);
    QStringList colHeaders;
    for (int c = 0; c < GridCols; ++c)
        colHeaders << hexcell::headerText(c);
    msgMemory->setHorizontalHeaderLabels(colHeaders);

    QTableWidgetItem prototype;
    prototype.setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    prototype.setTextAlignment(Qt::AlignCenter);
    for (int r = 0; r <= MaxRow; ++r) {
        for (int c = 0; c <= MaxCol; ++c) {
            auto *item = new QTableWidgetItem(prototype);
            item->setText(hexcell::byteText(RadioData(r, c)));
            msgMemory->setItem(r, c, item);
        }
    }
    msgMemory->setUpdatesEnabled(true);
}

void frmMemoryMap::buildCellEditing()
{
    GridEdit::Rules rules;
    rules.opened = [this](int row, int col, QWidget *) { OldCellText = cell(row, col); };
    // Across the rows in address order; the last byte, 0x3FFF, stays current.
    rules.walk = [](GridCell from) {
        if (from.col < GridCols)
            return GridCell{from.row, from.col + 1};
        if (from.row < GridRows)
            return GridCell{from.row + 1, 1};
        return from;
    };
    rules.scroll = GridEdit::OnScroll::Cancel;
    m_edit = std::make_unique<GridEdit>(msgMemory, rules);

    GridEdit::Column hex;
    hex.editor = txtMemory;
    hex.gridKey = [](const TypedKey &key) {
        if (key.isEnter() || key.isKeypadSeparator())
            return GridKeyAction::open();
        // Esc goes on to the dialog, which closes as Cancel does.
        if (key.ch.isNull() || key.isEsc())
            return GridKeyAction::pass();
        const QChar d = hexcell::digit(key.ch);
        return d.isNull() ? GridKeyAction::ignore() : GridKeyAction::openWith(QString(d));
    };
    hex.editorKey = [this](const TypedKey &key, const QString &text, bool) {
        if (key.ch.isNull() || key.isBackspace())
            return KeyVerdict::pass();
        const QChar d = hexcell::typedDigit(key.ch, int(text.size()), txtMemory->hasSelectedText());
        return d.isNull() ? KeyVerdict::drop() : KeyVerdict::insert(d);
    };
    hex.commit = [this](int row, int col, const QString &text) {
        setCell(row, col, hexcell::committed(text, OldCellText));
        if (currentCell() == GridCell{row, col})
            msgMemory_EnterCell();   // the value label follows the byte it shows
    };
    hex.esc = GridEdit::Esc::RestoreCell;
    for (int col = 1; col <= GridCols; ++col)
        m_edit->setColumn(col, hex);
}

void frmMemoryMap::msgMemory_EnterCell()
{
    const GridCell at = currentCell();
    if (at.row < 1 || at.col < 1)
        return;
    lblAddr->setText(hexcell::addressText(at.row - 1, at.col - 1));
    LblValue->setText(hexcell::valueText(cell(at.row, at.col)));
}

QString frmMemoryMap::cell(int row, int col) const
{
    return m_edit->cellText({row, col});
}

void frmMemoryMap::setCell(int row, int col, const QString &text)
{
    m_edit->setCellText({row, col}, text);
}

GridCell frmMemoryMap::currentCell() const
{
    return m_edit->currentCell();
}

void frmMemoryMap::setCurrentCell(int row, int col)
{
    m_edit->setCurrentCell({row, col});
}

void frmMemoryMap::cmdOK_Click()
{
    m_edit->commit();   // a mnemonic clicks without taking the focus from the editor
    for (int r = 0; r <= MaxRow; ++r) {
        for (int c = 0; c <= MaxCol; ++c) {
            // A cell that holds no byte leaves the image's byte as it is.
            if (const std::optional<quint8> b = hexcell::cellByte(cell(r + 1, c + 1)))
                RadioData(r, c) = *b;
        }
    }
    accept();
}

void frmMemoryMap::cmdCancel_Click()
{
    m_edit->cancel();
    reject();
}

frmMemoryMap *frmMemoryMap::instance()
{
    return openMap();
}

void frmMemoryMap::showModal(QWidget *owner)
{
    if (frmMemoryMap *open = openMap()) {
        bringForward(open);   // a map shown modelessly cannot be made modal as well
        return;
    }
    frmMemoryMap map(owner);
    openMap() = &map;
    map.exec();
}

void frmMemoryMap::showModeless(QWidget *owner)
{
    if (frmMemoryMap *open = openMap()) {
        bringForward(open);   // without loading it again
        return;
    }
    auto *map = new frmMemoryMap(owner);
    connect(map, &QDialog::finished, map, [map] {
        if (openMap() == map)
            openMap() = nullptr;   // a gesture from now on opens a fresh copy of the image
        map->deleteLater();
    });
    openMap() = map;
    map->show();
}

} // namespace zq
