#pragma once
// The memory map: every byte of the image as two hexadecimal digits in a grid of 1024 rows by 16
// columns, edited in place; OK writes the whole grid back into the image, Cancel nothing.
//
// The grid is a copy of the image taken when the map opens and is never refreshed while it is
// open. OK brings nothing else up to date: the model code is not read again, no form is
// refreshed and no snapshot is taken, so the edits count as unsaved changes.
//
// Rows and columns are numbered as the grid's: row 0 and column 0 are the headers, the byte at
// image row r, column c is cell (r + 1, c + 1).

#include "forms/gridedit.h"

#include <QDialog>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace zq {

class frmMemoryMap : public QDialog {
    Q_OBJECT
public:
    // Loading: builds the grid from the image, the current cell at address 0x0000.
    explicit frmMemoryMap(QWidget *owner = nullptr);
    ~frmMemoryMap() override;

    // The open memory map (modal or modeless), or null. There is never more than one.
    static frmMemoryMap *instance();
    // The openers of the two hidden gestures: the main window's shows the map modally, the
    // channel list's modelessly. Either brings an open map to the front instead of opening a
    // second one.
    static void showModal(QWidget *owner);
    static void showModeless(QWidget *owner);

    static constexpr int MaxRow = 1023;   // the highest row and column index of the image
    static constexpr int MaxCol = 15;

    // Cells in the grid's numbering: row 1-1024, column 1-16.
    QString cell(int row, int col) const;
    void setCell(int row, int col, const QString &text);
    GridCell currentCell() const;
    void setCurrentCell(int row, int col);
    GridEdit &cellEditing() { return *m_edit; }

    QTableWidget *msgMemory = nullptr;
    QLineEdit *txtMemory = nullptr;
    QLabel *lblAddr = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *LblValue = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;

    // The text of the cell over which the editor was last opened.
    QString OldCellText;

private:
    void buildGrid();
    void fillGrid();
    void buildCellEditing();
    void msgMemory_EnterCell();
    void cmdOK_Click();
    void cmdCancel_Click();

    // Gone before the widgets it watches: a member is destroyed before the form's children.
    std::unique_ptr<GridEdit> m_edit;
};

} // namespace zq
