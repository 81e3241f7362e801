#pragma once
// In-place editing of a grid's cells, the one pattern of every grid of the program (channel list,
// memory map, phone book, two-tone and five-tone lists). A grid declares, per column, which editor
// is laid over the cell and its rules; GridEdit does the rest:
//
// - it opens the column's editor (a QLineEdit or QComboBox of the form, moved over the current
//   cell and filled afresh each time) on the release of a mouse button over the grid, or on a key
//   typed on the grid that the column's grid-key rule opens with (Enter: the cell's text; an
//   accepted character: that character alone, the caret after it);
// - every key typed into the editor passes the column's editor-key rule (see keyfilter.h; a combo
//   box's dropped-down list included), except the editing commands (Ctrl+V, ...): they are the
//   editor's own, and paste, cut and undo as its context menu does;
// - Enter commits into the cell and moves the current cell by the grid's walk rule, opening no
//   editor; Esc follows the column's Esc rule; Tab and Shift+Tab commit it and go on to the
//   control after (before) the grid, as from the grid itself;
// - the editor's losing the focus to another control commits it into the cell it was opened on
//   (a combo box's own list, a context menu and a switch to another window do not count); a scroll
//   of the grid commits or cancels it, as the grid chooses; the form's commit routine calls
//   commit() before it saves or runs a command;
// - the editor is hidden before a commit rule runs, so a message box that the rule shows cannot
//   start a second commit.
//
// The view's own editing and its Tab key are switched off (Tab moves the focus), and Esc on the
// grid goes on to the form (a dialog's Cancel) unless a grid-key rule gives it a meaning. Rows
// and columns are numbered as the grids are: row 0
// and column 0 are the fixed header row and column, shown by Qt's headers, and the cells are rows
// and columns from 1.

#include "keyfilter.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <functional>
#include <optional>

class QKeyEvent;
class QMouseEvent;
class QTableWidget;
class QTableWidgetItem;
class QWidget;

namespace zq {

// The one mapping between a grid's numbering and Qt's model indices: the header row is the
// table's horizontal header (Qt row -1) and the header column its vertical header (Qt column -1).
constexpr int qtRow(int row) { return row - 1; }
constexpr int qtColumn(int col) { return col - 1; }
constexpr int listRow(int qtRowIndex) { return qtRowIndex + 1; }
constexpr int listColumn(int qtColumnIndex) { return qtColumnIndex + 1; }

// The look every grid shares: one cell selected at a time, no word wrap, and the header row and
// column fixed: not clickable, not highlighted, centred, never resized by the user.
void setUpFixedHeaders(QTableWidget *grid);
// The header row's texts wrap onto as many lines as their columns need (between words, and between
// ideographs), and the row is as high as its tallest text needs, never lower than `minHeight`. It
// is fitted again whenever a header text, the corner text, a column's width or the header's font
// changes; the columns keep their widths. Without it a header text wider than its column is cut.
void wrapHeaderRow(QTableWidget *grid, int minHeight);
// setUpFixedHeaders, and: no horizontal scroll bar and a vertical one always shown, rows
// `rowHeight` high (the header row too), the header column `headerWidth` wide and every other
// column `columnWidth`.
void setUpGrid(QTableWidget *grid, int rowHeight, int headerWidth, int columnWidth);
// A row height of `twipsHigh`, or what the grid's font needs when that is more.
int gridRowHeight(const QTableWidget *grid, int twipsHigh);

// The text of the header row's column 0, which Qt's corner button paints without one: drawn as a
// header section, centred (and wrapped as the header row's texts are), in `font` and `colour` when
// given (else the corner's own). Calling it again changes them.
void setCornerText(QTableWidget *grid, const QString &text, std::optional<QFont> font = {},
                   std::optional<QColor> colour = {});
QString cornerText(const QTableWidget *grid);
QColor cornerTextColour(const QTableWidget *grid);   // the colour the corner's text is drawn in

struct GridCell {
    int row = 0;
    int col = 0;
    bool operator==(const GridCell &) const = default;
};

// What a key typed on the grid does while no editor is open.
struct GridKeyAction {
    enum Action {
        Pass,       // the grid's own handling: cursor keys and Tab move the current cell
        Ignore,     // no effect
        Open,       // the current cell's editor opens with the cell's text
        OpenWith,   // the editor opens and its text becomes `text`, the caret after it
    };
    Action action = Ignore;
    QString text;

    static GridKeyAction pass() { return {Pass, QString()}; }
    static GridKeyAction ignore() { return {}; }
    static GridKeyAction open() { return {Open, QString()}; }
    static GridKeyAction openWith(const QString &t) { return {OpenWith, t}; }
};

using GridKeyRule = std::function<GridKeyAction(const TypedKey &key)>;

class GridEdit : public QObject {
    Q_OBJECT
public:
    enum class Esc {
        RestoreCell,     // the cell gets back the text it had when the editor opened; closed, no commit
        RestoreEditor,   // the editor gets back the text it had when it opened, and stays open
        None,            // no meaning of its own: the editor's handling, then the form's
    };
    enum class OnScroll { Commit, Cancel };   // Cancel: as Esc with RestoreCell

    struct Column {
        // The QLineEdit or QComboBox laid over the cell (made a child of the grid's viewport), or
        // null: the column opens no editor. One editor may serve several columns.
        QWidget *editor = nullptr;
        // Fills the editor for the cell about to open: a combo box's list, a maximum length, the
        // colours. False: no editor opens. The editor's text is then set from the cell: a line edit
        // or an editable combo box takes the text, a list chooses the entry of that text (none
        // when the list lacks it).
        std::function<bool(int row, int col)> prepare;
        // Keys typed on the grid over this column (after the grid's redirect). Unset: Enter opens,
        // other characters do nothing, Esc and keys without a character are the grid's.
        GridKeyRule gridKey;
        // Keys typed into the editor other than Enter and a handled Esc. Unset: the editor's own.
        KeyRule editorKey;
        // Writes the committed text; `row` and `col` are the cell the editor was opened on. Unset:
        // the text becomes the cell's text.
        std::function<void(int row, int col, const QString &text)> commit;
        Esc esc = Esc::RestoreCell;
        // The editor's geometry in the viewport for the cell's rectangle. Unset: the cell's
        // rectangle (a combo box keeps at least its own height).
        std::function<QRect(const QRect &cell, const QWidget *editor)> place;
    };

    struct Rules {
        // First of all on a mouse-button release over the grid (any button) and on a key with a
        // character other than Esc typed on the grid while no editor is open: true ends the event
        // there (no redirect, no editor, no click). A question that guards a cell is asked here.
        std::function<bool()> veto;
        // Before an editor opens from the grid: on the mouse release that opens one and on every
        // key with a character. May move the current cell within its row.
        std::function<void()> redirect;
        // Whether a mouse-button release over the grid opens the current cell's editor. Unset: the
        // left button does. A grid may act on other buttons here (a hidden gesture).
        std::function<bool(Qt::MouseButton button, Qt::KeyboardModifiers modifiers)> mouseUp;
        // The grid's click: after a left-button release has been handled.
        std::function<void()> click;
        // At the start of every opening, whether or not an editor then opens.
        std::function<void(int row, int col)> opening;
        // After an editor has opened, filled and focused, before a typed character replaces its text.
        std::function<void(int row, int col, QWidget *editor)> opened;
        // The cell made current after Enter has committed the editor opened on `from`. Unset: the
        // current cell stays.
        std::function<GridCell(GridCell from)> walk;
        OnScroll scroll = OnScroll::Commit;
    };

    // Hold it where it goes before the grid and the editors do (a std::unique_ptr member of the
    // form, or a child of the grid): it watches their events until it is gone.
    GridEdit(QTableWidget *grid, Rules rules, QObject *parent = nullptr);

    void setColumn(int col, Column column);

    QTableWidget *grid() const { return m_grid; }
    GridCell currentCell() const;
    void setCurrentCell(GridCell cell);
    QString cellText(GridCell cell) const;
    void setCellText(GridCell cell, const QString &text);

    bool isOpen() const;
    bool isOpen(const QWidget *editor) const;   // that editor is the open one
    QWidget *openEditor() const { return isOpen() ? m_editor.data() : nullptr; }
    GridCell openCell() const { return m_cell; }   // the cell of the open (or last) editor

    // ShowCellEditor: opens the editor of the current cell (an open editor is committed first).
    // False when the column has no editor or its preparation refuses.
    bool open();
    // Opens and replaces the editor's text by `text`, the caret after it.
    bool openWith(const QString &text);
    // Commits the open editor, or only `editor` when it is given and open, into the cell the
    // editor was opened on. False when nothing was open.
    bool commit(const QWidget *editor = nullptr);
    // Closes the open editor without committing; its cell keeps the text it had when it opened.
    void cancel();

    // Grid-key rule of the usual kind: Enter opens; a character that `admit` returns non-null for
    // opens with the character it returns; other characters do nothing; Esc and keys without one
    // are the grid's.
    static GridKeyRule typing(std::function<QChar(QChar)> admit);
    // Editor-key rule of the usual kind: Backspace passes; a character that `admit` returns non-null
    // for is typed as the character it returns; other characters are dropped; keys without one are
    // the editor's.
    static KeyRule accepting(std::function<QChar(QChar)> admit);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    const Column *column(int col) const;
    bool gridKeyPressed(const TypedKey &key);
    void mouseReleased(QMouseEvent *event);
    KeyVerdict editorKey(const QWidget *editor, const TypedKey &key, const QString &text, bool allSelected);
    void enterPressed();
    void escPressed();
    void tabPressed(const QKeyEvent *event);
    void close();
    void scrolled();
    QTableWidgetItem *item(GridCell cell) const;

    QTableWidget *m_grid;
    QWidget *m_viewport;
    Rules m_rules;
    QHash<int, Column> m_columns;
    QPointer<QWidget> m_editor;
    GridCell m_cell;
    QString m_cellText;   // the cell's text when the editor opened
    QString m_openText;   // the editor's text once it was filled
};

} // namespace zq
