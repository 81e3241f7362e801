#include "gridedit.h"

#include "dialogkit.h"
#include "twips.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <QTableWidget>

namespace zq {

namespace {

GridKeyAction defaultGridKey(const TypedKey &key)
{
    if (key.isEnter())
        return GridKeyAction::open();
    return key.ch.isNull() || key.isEsc() ? GridKeyAction::pass() : GridKeyAction::ignore();
}

// Tab or Shift+Tab, which move the focus between controls (with Ctrl or Alt they do not).
bool isTabKey(const QKeyEvent *event)
{
    return (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)
        && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

QRect defaultPlace(const QRect &cell, const QWidget *editor)
{
    if (qobject_cast<const QComboBox *>(editor))
        return QRect(cell.topLeft(), QSize(cell.width(), qMax(cell.height(), editor->sizeHint().height())));
    return cell;
}

void setEditorText(QWidget *editor, const QString &text)
{
    if (auto *line = qobject_cast<QLineEdit *>(editor)) {
        line->setText(text);
    } else if (auto *combo = qobject_cast<QComboBox *>(editor)) {
        if (combo->isEditable())
            KeyFilter::setEditText(combo, text);
        else
            combo->setCurrentIndex(combo->findText(text));
    }
}

// A header's text on one line, as a screen reader reads it.
QString headerText(const QTableWidget *grid, int section, Qt::Orientation orientation)
{
    return grid->model()->headerData(section, orientation).toString().replace(QLatin1Char('\n'), QLatin1Char(' ')).simplified();
}

// What a screen reader needs of a grid beyond what Qt serves. Orca reads a row's cells in turn and
// never its header, so the row's first cell is read with it ("2 437.65500"); what the cell shows
// does not change. And Qt tells of the focus a grid gets, not of its current cell, so the cell
// follows, unless the focus came with a move to another cell (Qt tells of that one itself).
class GridReader : public QObject {
public:
    explicit GridReader(QTableWidget *grid) : QObject(grid), m_grid(grid)
    {
        const QAbstractItemModel *model = grid->model();
        connect(model, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex &from, const QModelIndex &to, const QList<int> &roles) {
                    if (from.column() == 0 && (roles.isEmpty() || roles.contains(Qt::DisplayRole)))
                        nameRows(from.row(), to.row());
                });
        connect(model, &QAbstractItemModel::headerDataChanged, this, [this](Qt::Orientation o, int first, int last) {
            if (o == Qt::Vertical)
                nameRows(first, last);
        });
        connect(grid, &QTableWidget::currentCellChanged, this, [this] { ++m_moves; });
        grid->installEventFilter(this);
        nameRows(0, grid->rowCount() - 1);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Qt tells of the grid's focus after this event has been handled.
        if (event->type() == QEvent::FocusIn && QAccessible::isActive())
            QMetaObject::invokeMethod(this, [this, moves = m_moves] {
                if (moves == m_moves)
                    announceCurrentCell();
            }, Qt::QueuedConnection);
        return false;
    }

private:
    void nameRows(int first, int last)
    {
        for (int row = first; row <= last; ++row) {
            QTableWidgetItem *cell = m_grid->item(row, 0);
            if (!cell)
                continue;
            const QString header = headerText(m_grid, row, Qt::Vertical);
            const QString text = cell->text();
            const QString name = header.isEmpty() || text.isEmpty() ? header : header + QLatin1Char(' ') + text;
            if (cell->data(Qt::AccessibleTextRole).toString() != name)
                cell->setData(Qt::AccessibleTextRole, name);
        }
    }

    void announceCurrentCell()
    {
        if (!m_grid->hasFocus() || m_grid->currentRow() < 0 || m_grid->currentColumn() < 0)
            return;
        QAccessibleInterface *grid = QAccessible::queryAccessibleInterface(m_grid);
        QAccessibleTableInterface *cells = grid ? grid->tableInterface() : nullptr;
        if (QAccessibleInterface *cell = cells ? cells->cellAt(m_grid->currentRow(), m_grid->currentColumn()) : nullptr) {
            QAccessibleEvent focus(cell, QAccessible::Focus);
            QAccessible::updateAccessibility(&focus);
        }
    }

    QTableWidget *m_grid;
    int m_moves = 0;
};

// Focus that moves into the editor's own list, a context menu or another window leaves the edit
// open: only a move to another control ends it (not a focus cleared as the widgets go).
bool leavesTheEdit(const QFocusEvent *event, const QWidget *editor)
{
    const QWidget *now = QApplication::focusWidget();
    return event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason
        && !QApplication::activePopupWidget() && now && now != editor && !editor->isAncestorOf(now);
}

QAbstractButton *cornerButton(const QTableWidget *grid)
{
    return grid->findChild<QAbstractButton *>(QString(), Qt::FindDirectChildrenOnly);
}

// A header's alignment also carries the text flag that wraps its texts.
constexpr Qt::Alignment WordWrap = Qt::Alignment::fromInt(Qt::TextWordWrap);

// Whether the header row's texts wrap (wrapHeaderRow): the corner, a section of that row, follows.
Qt::Alignment headerRowWrap(const QTableView *grid)
{
    return grid->horizontalHeader()->defaultAlignment() & WordWrap;
}

class CornerPainter : public QObject {
public:
    static constexpr const char *Name = "cornerPainter";
    explicit CornerPainter(QAbstractButton *corner) : QObject(corner)
    {
        setObjectName(QLatin1String(Name));
        corner->installEventFilter(this);
    }
    static CornerPainter *of(const QAbstractButton *corner)
    {
        return static_cast<CornerPainter *>(corner->findChild<QObject *>(QLatin1String(Name), Qt::FindDirectChildrenOnly));
    }
    static QFont textFont(const QAbstractButton *corner)
    {
        const CornerPainter *painter = of(corner);
        return painter && painter->font ? *painter->font : corner->font();
    }
    static Qt::Alignment alignment(const QAbstractButton *corner)
    {
        const auto *grid = qobject_cast<const QTableView *>(corner->parentWidget());
        return Qt::AlignCenter | (grid ? headerRowWrap(grid) : Qt::Alignment());
    }
    static QColor textColour(const QAbstractButton *corner)
    {
        const CornerPainter *painter = of(corner);
        return painter && painter->colour ? *painter->colour : corner->palette().color(QPalette::Active, QPalette::ButtonText);
    }
    std::optional<QFont> font;
    std::optional<QColor> colour;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        auto *corner = static_cast<QAbstractButton *>(watched);
        QStyleOptionHeader opt;
        opt.initFrom(corner);
        opt.rect = corner->rect();
        opt.text = corner->text();
        opt.textAlignment = alignment(corner);
        opt.position = QStyleOptionHeader::OnlyOneSection;
        opt.state |= QStyle::State_Enabled;
        opt.palette.setCurrentColorGroup(QPalette::Active);   // the corner is disabled, its text is not
        opt.palette.setColor(QPalette::ButtonText, textColour(corner));
        QPainter painter(corner);
        if (font)
            painter.setFont(*font);
        corner->style()->drawControl(QStyle::CE_Header, &opt, &painter, corner);
        return true;
    }
};

// The height a header section `width` wide needs to show `text` whole: the text as the style lays it
// out in the section's label, and the style's margins around the label.
int sectionHeightFor(const QWidget *header, int width, const QString &text, const QFont &font, Qt::Alignment alignment)
{
    constexpr int Tall = 1000;
    QStyleOptionHeader opt;
    opt.initFrom(header);
    opt.rect = QRect(0, 0, width, Tall);
    opt.text = text;
    opt.textAlignment = alignment;
    const QRect label = header->style()->subElementRect(QStyle::SE_HeaderLabel, &opt, header);
    const QRect needed = QFontMetrics(font).boundingRect(QRect(0, 0, label.width(), Tall), alignment.toInt(), text);
    return needed.height() + Tall - label.height();
}

class HeaderRowFitter : public QObject {
public:
    static constexpr const char *Name = "headerRowFitter";
    explicit HeaderRowFitter(QTableWidget *grid) : QObject(grid->horizontalHeader()), m_grid(grid)
    {
        setObjectName(QLatin1String(Name));
        connect(grid->model(), &QAbstractItemModel::headerDataChanged, this, [this](Qt::Orientation o) {
            if (o == Qt::Horizontal)
                fit();
        });
        connect(grid->horizontalHeader(), &QHeaderView::sectionResized, this, &HeaderRowFitter::fit);
        connect(grid->horizontalHeader(), &QHeaderView::sectionCountChanged, this, &HeaderRowFitter::fit);
        grid->horizontalHeader()->installEventFilter(this);
        grid->verticalHeader()->installEventFilter(this);   // its width is the corner's
    }
    static HeaderRowFitter *of(const QTableWidget *grid)
    {
        return static_cast<HeaderRowFitter *>(grid->horizontalHeader()->findChild<QObject *>(QLatin1String(Name), Qt::FindDirectChildrenOnly));
    }
    int minHeight = 0;

    void fit()
    {
        QHeaderView *header = m_grid->horizontalHeader();
        const QAbstractItemModel *model = header->model();
        int height = minHeight;
        for (int s = 0; s < header->count(); ++s) {
            if (header->isSectionHidden(s))
                continue;
            const QVariant font = model->headerData(s, Qt::Horizontal, Qt::FontRole);
            const QVariant alignment = model->headerData(s, Qt::Horizontal, Qt::TextAlignmentRole);
            height = qMax(height, sectionHeightFor(header, header->sectionSize(s),
                                                   model->headerData(s, Qt::Horizontal, Qt::DisplayRole).toString(),
                                                   font.isValid() ? font.value<QFont>() : header->font(),
                                                   alignment.isValid() ? Qt::Alignment::fromInt(alignment.toInt()) : header->defaultAlignment()));
        }
        if (const QAbstractButton *corner = cornerButton(m_grid); corner && !corner->text().isEmpty()) {
            height = qMax(height, sectionHeightFor(corner, m_grid->verticalHeader()->width(), corner->text(),
                                                   CornerPainter::textFont(corner), CornerPainter::alignment(corner)));
        }
        if (header->height() != height || header->minimumHeight() != height)
            header->setFixedHeight(height);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type t = event->type();
        if (t == QEvent::FontChange || t == QEvent::StyleChange || (t == QEvent::Resize && watched == m_grid->verticalHeader()))
            fit();
        return false;
    }

private:
    QTableWidget *m_grid;
};

} // namespace

void setUpFixedHeaders(QTableWidget *grid)
{
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setCornerButtonEnabled(false);
    grid->setWordWrap(false);
    for (QHeaderView *h : {grid->verticalHeader(), grid->horizontalHeader()}) {
        h->setSectionsClickable(false);
        h->setHighlightSections(false);
        h->setDefaultAlignment(Qt::AlignCenter);
        h->setMinimumSectionSize(1);
        h->setSectionResizeMode(QHeaderView::Fixed);
    }
}

void wrapHeaderRow(QTableWidget *grid, int minHeight)
{
    QHeaderView *header = grid->horizontalHeader();
    header->setDefaultAlignment(header->defaultAlignment() | WordWrap);
    HeaderRowFitter *fitter = HeaderRowFitter::of(grid);
    if (!fitter)
        fitter = new HeaderRowFitter(grid);
    fitter->minHeight = minHeight;
    fitter->fit();
    if (QAbstractButton *corner = cornerButton(grid))
        corner->update();
}

void setUpGrid(QTableWidget *grid, int rowHeight, int headerWidth, int columnWidth)
{
    setUpFixedHeaders(grid);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    grid->verticalHeader()->setDefaultSectionSize(rowHeight);
    grid->verticalHeader()->setFixedWidth(headerWidth);
    grid->horizontalHeader()->setDefaultSectionSize(columnWidth);
    grid->horizontalHeader()->setFixedHeight(rowHeight);
}

int gridRowHeight(const QTableWidget *grid, int twipsHigh)
{
    return qMax(twips(twipsHigh), grid->fontMetrics().height() + 4);
}

void setCornerText(QTableWidget *grid, const QString &text, std::optional<QFont> font, std::optional<QColor> colour)
{
    QAbstractButton *corner = cornerButton(grid);
    if (!corner)
        return;
    CornerPainter *painter = CornerPainter::of(corner);
    if (!painter)
        painter = new CornerPainter(corner);
    painter->font = std::move(font);
    painter->colour = std::move(colour);
    corner->setText(text);
    corner->update();
    if (HeaderRowFitter *fitter = HeaderRowFitter::of(grid))
        fitter->fit();
}

QString cornerText(const QTableWidget *grid)
{
    const QAbstractButton *corner = cornerButton(grid);
    return corner ? corner->text() : QString();
}

QColor cornerTextColour(const QTableWidget *grid)
{
    const QAbstractButton *corner = cornerButton(grid);
    return corner ? CornerPainter::textColour(corner) : QColor();
}

GridEdit::GridEdit(QTableWidget *grid, Rules rules, QObject *parent) : QObject(parent ? parent : grid), m_grid(grid), m_viewport(grid->viewport()), m_rules(std::move(rules))
{
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab moves the focus between controls, as everywhere on the forms; left to the view it would
    // also move the current cell from under an open editor, which it reaches through the editor's
    // focus chain without the editor losing the focus.
    m_grid->setTabKeyNavigation(false);
    m_grid->installEventFilter(this);
    m_viewport->installEventFilter(this);
    new GridReader(m_grid);
    connect(m_grid->verticalScrollBar(), &QScrollBar::valueChanged, this, &GridEdit::scrolled);
    connect(m_grid->horizontalScrollBar(), &QScrollBar::valueChanged, this, &GridEdit::scrolled);
}

void GridEdit::setColumn(int col, Column column)
{
    QWidget *editor = column.editor;
    if (editor && editor->parent() != m_viewport) {
        editor->setParent(m_viewport);
        editor->hide();
    }
    bool known = false;
    for (const Column &c : std::as_const(m_columns))
        known = known || (editor && c.editor == editor);
    m_columns.insert(col, std::move(column));
    if (!editor || known)
        return;
    new KeyFilter(editor, [this, editor](const TypedKey &key, const QString &text, bool allSelected) {
        return editorKey(editor, key, text, allSelected);
    });
    editor->installEventFilter(this);
}

const GridEdit::Column *GridEdit::column(int col) const
{
    const auto it = m_columns.constFind(col);
    return it == m_columns.constEnd() ? nullptr : &*it;
}

GridCell GridEdit::currentCell() const
{
    return {listRow(m_grid->currentRow()), listColumn(m_grid->currentColumn())};
}

void GridEdit::setCurrentCell(GridCell cell)
{
    m_grid->setCurrentCell(qtRow(cell.row), qtColumn(cell.col));
}

QTableWidgetItem *GridEdit::item(GridCell cell) const
{
    return m_grid->item(qtRow(cell.row), qtColumn(cell.col));
}

QString GridEdit::cellText(GridCell cell) const
{
    const QTableWidgetItem *it = item(cell);
    return it ? it->text() : QString();
}

void GridEdit::setCellText(GridCell cell, const QString &text)
{
    if (QTableWidgetItem *it = item(cell))
        it->setText(text);
    else
        m_grid->setItem(qtRow(cell.row), qtColumn(cell.col), new QTableWidgetItem(text));
}

bool GridEdit::isOpen() const
{
    return m_editor && !m_editor->isHidden();
}

bool GridEdit::isOpen(const QWidget *editor) const
{
    return editor && isOpen() && m_editor == editor;
}

bool GridEdit::open()
{
    if (isOpen())
        commit();
    const GridCell at = currentCell();
    if (at.row < 1 || at.col < 1)
        return false;
    if (m_rules.opening)
        m_rules.opening(at.row, at.col);
    const Column *c = column(at.col);
    if (!c || !c->editor || (c->prepare && !c->prepare(at.row, at.col)))
        return false;
    QWidget *editor = c->editor;
    const QString text = cellText(at);
    const QRect cell = m_grid->visualRect(m_grid->model()->index(qtRow(at.row), qtColumn(at.col)));
    editor->setGeometry(c->place ? c->place(cell, editor) : defaultPlace(cell, editor));
    // Read as the cell's column header and its row's label.
    nameControl(editor, QStringList{headerText(m_grid, qtColumn(at.col), Qt::Horizontal),
                                   headerText(m_grid, qtRow(at.row), Qt::Vertical)}.join(QLatin1Char(' ')).trimmed());
    m_editor = editor;
    m_cell = at;
    m_cellText = text;
    editor->show();
    editor->raise();
    // The focus first, then the text: a screen reader that hears of the text and its selection
    // before the focus takes them for the focus move and never reads the editor's name.
    editor->setFocus(Qt::OtherFocusReason);
    setEditorText(editor, text);
    m_openText = KeyFilter::textOf(editor);
    if (QLineEdit *line = KeyFilter::lineOf(editor))
        line->selectAll();
    if (m_rules.opened)
        m_rules.opened(at.row, at.col, editor);
    return true;
}

bool GridEdit::openWith(const QString &text)
{
    if (!open())
        return false;
    if (QLineEdit *line = KeyFilter::lineOf(m_editor))
        line->setText(text);   // the caret after it
    return true;
}

bool GridEdit::commit(const QWidget *editor)
{
    if (!isOpen() || (editor && editor != m_editor))
        return false;
    const GridCell at = m_cell;
    const QString text = KeyFilter::textOf(m_editor);
    const Column *c = column(at.col);
    const auto rule = c ? c->commit : nullptr;
    close();
    if (rule)
        rule(at.row, at.col, text);
    else
        setCellText(at, text);
    return true;
}

void GridEdit::cancel()
{
    if (!isOpen())
        return;
    const GridCell at = m_cell;
    close();
    setCellText(at, m_cellText);
}

// Hidden before any commit rule runs and before the focus moves, so that neither the focus
// leaving it nor a second commit started meanwhile finds it open.
void GridEdit::close()
{
    QWidget *editor = m_editor;
    m_editor = nullptr;
    if (auto *combo = qobject_cast<QComboBox *>(editor); combo && combo->view()->isVisible())
        combo->hidePopup();
    // Hiding the focused editor would hand the focus on as Tab does, and the grid would take that
    // as a move to its next cell.
    const QWidget *focus = editor->window()->focusWidget();
    if (focus && (focus == editor || editor->isAncestorOf(focus)))
        m_grid->setFocus(Qt::OtherFocusReason);
    editor->hide();
}

void GridEdit::scrolled()
{
    if (!isOpen())
        return;
    if (m_rules.scroll == OnScroll::Commit)
        commit();
    else
        cancel();
}

KeyVerdict GridEdit::editorKey(const QWidget *editor, const TypedKey &key, const QString &text, bool allSelected)
{
    if (!isOpen(editor))
        return KeyVerdict::pass();
    const Column *c = column(m_cell.col);
    if (key.isEnter()) {
        enterPressed();
        return KeyVerdict::drop();
    }
    if (key.isEsc() && c && c->esc != Esc::None) {
        escPressed();
        return KeyVerdict::drop();
    }
    return c && c->editorKey ? c->editorKey(key, text, allSelected) : KeyVerdict::pass();
}

void GridEdit::enterPressed()
{
    const GridCell from = m_cell;
    const QPointer<GridEdit> alive(this);
    commit();
    if (!alive)
        return;
    m_grid->setFocus(Qt::OtherFocusReason);
    if (m_rules.walk)
        setCurrentCell(m_rules.walk(from));
}

void GridEdit::escPressed()
{
    const Column *c = column(m_cell.col);
    if (c && c->esc == Esc::RestoreEditor) {
        setEditorText(m_editor, m_openText);
        if (QLineEdit *line = KeyFilter::lineOf(m_editor))
            line->selectAll();
        return;
    }
    cancel();
    m_grid->setFocus(Qt::OtherFocusReason);
}

bool GridEdit::gridKeyPressed(const TypedKey &key)
{
    // Esc opens no editor: it asks no question that guards a cell.
    if (!key.ch.isNull() && !key.isEsc() && m_rules.veto && m_rules.veto())
        return true;
    if (!key.ch.isNull() && m_rules.redirect)
        m_rules.redirect();
    const Column *c = column(currentCell().col);
    const GridKeyAction a = c && c->gridKey ? c->gridKey(key) : defaultGridKey(key);
    switch (a.action) {
    case GridKeyAction::Pass:
        return false;
    case GridKeyAction::Ignore:
        break;
    case GridKeyAction::Open:
        open();
        break;
    case GridKeyAction::OpenWith:
        openWith(a.text);
        break;
    }
    return true;
}

void GridEdit::mouseReleased(QMouseEvent *event)
{
    if (m_rules.veto && m_rules.veto())
        return;
    const bool opens = m_rules.mouseUp ? m_rules.mouseUp(event->button(), event->modifiers())
                                       : event->button() == Qt::LeftButton;
    if (opens) {
        if (m_rules.redirect)
            m_rules.redirect();
        open();
    }
    if (event->button() == Qt::LeftButton && m_rules.click)
        m_rules.click();
}

void GridEdit::tabPressed(const QKeyEvent *event)
{
    const QPointer<GridEdit> alive(this);
    commit();   // the grid has the focus now, unless the commit rule gave it elsewhere
    if (!alive || !m_grid->hasFocus())
        return;
    // On from the grid as Tab typed on it goes: Qt's own walk of the tab chain, in which the
    // editor, laid into the viewport, stands last and would wrap the walk to the first control.
    QKeyEvent again(QEvent::KeyPress, event->key(), event->modifiers(), event->text());
    QCoreApplication::sendEvent(m_grid, &again);
}

bool GridEdit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_grid && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // A key that the open editor left unused must not move the current cell from under it;
        // only Esc, which an editor without an Esc rule of its own leaves, goes on to the form.
        if (isOpen())
            return key->key() != Qt::Key_Escape;
        return gridKeyPressed(TypedKey::from(key));
    }
    if (event->type() == QEvent::KeyPress && isOpen(qobject_cast<QWidget *>(watched))
        && isTabKey(static_cast<QKeyEvent *>(event))) {
        tabPressed(static_cast<QKeyEvent *>(event));
        return true;
    }
    if (watched == m_viewport && event->type() == QEvent::MouseButtonRelease) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (!(isOpen() && m_editor->geometry().contains(mouse->position().toPoint())))
            mouseReleased(mouse);
        return false;   // the view finishes its own click
    }
    if (event->type() == QEvent::FocusOut && isOpen(qobject_cast<QWidget *>(watched))
        && leavesTheEdit(static_cast<QFocusEvent *>(event), m_editor))
        commit();
    return false;
}

GridKeyRule GridEdit::typing(std::function<QChar(QChar)> admit)
{
    return [admit = std::move(admit)](const TypedKey &key) {
        if (key.isEnter())
            return GridKeyAction::open();
        if (key.ch.isNull() || key.isEsc())
            return GridKeyAction::pass();
        const QChar c = admit(key.ch);
        return c.isNull() ? GridKeyAction::ignore() : GridKeyAction::openWith(QString(c));
    };
}

KeyRule GridEdit::accepting(std::function<QChar(QChar)> admit)
{
    return [admit = std::move(admit)](const TypedKey &key, const QString &, bool) {
        if (key.ch.isNull() || key.isBackspace())
            return KeyVerdict::pass();
        const QChar c = admit(key.ch);
        return c.isNull() ? KeyVerdict::drop() : KeyVerdict::insert(c);
    };
}

} // namespace zq
