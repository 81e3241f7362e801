#pragma once
// The phone book: its 128 entries in a grid, edited in place, and its own file (import, export).
//
// Unlike the other settings dialogs it writes into the image while it is open (an import, the
// save before an export) and relies on the snapshot to undo: OK writes the grid and takes the
// snapshot, and every way of closing restores the snapshot. Esc with no cell being edited closes
// nothing, since closing would drop the grid's edits and any import.
//
// Rows and columns are numbered as the grid's: row 0 and column 0 are the headers, entry r is
// row r + 1, its CALL ID column 1 and its name column 2.

#include "forms/dialogkit.h"
#include "forms/gridedit.h"

#include <memory>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace zq {

class frmNote : public SettingsDialog {
    Q_OBJECT
public:
    // Loading: builds the grid, makes row 1, column 1 current (CurRow and CurCol := 1) and runs
    // RefreshNote.
    explicit frmNote(QWidget *owner = nullptr);
    ~frmNote() override;

    static constexpr int ColCallId = 1;
    static constexpr int ColName = 2;

    void RefreshNote();
    void SaveData();        // every cell of columns 1 and 2 into the image
    void TransferFocus();   // commits an open editor and gives the grid the focus

    void CmdIn_Click();    // import
    void CmdOut_Click();   // export

    QString cell(int row, int col) const;
    GridCell currentCell() const;
    void setCurrentCell(int row, int col);
    GridEdit &cellEditing() { return *m_edit; }

    QGroupBox *Frame2 = nullptr;
    QTableWidget *MSHFlexGrid1 = nullptr;
    QLineEdit *Text2 = nullptr;
    QPushButton *CmdOK = nullptr;
    QPushButton *CmdCannel = nullptr;
    QPushButton *CmdIn = nullptr;
    QPushButton *CmdOut = nullptr;

private:
    void buildGrid();
    void buildCellEditing();
    void RefreshNoteFace();
    void RefreshNoteData();

    // Gone before the widgets it watches: a member is destroyed before the form's children.
    std::unique_ptr<GridEdit> m_edit;
};

} // namespace zq
