#pragma once
// The two-tone dialog: encode settings and the call list on tab "Enc", decode format, response
// and the four tone frequencies on tab "Dec". It writes the image only on OK.
//
// The call list's grid is numbered as the grid's: row 0 and column 0 are the headers, entry i is
// row i + 1; column 1 the first frequency, 2 the second, 3 the name.

#include "twotone.h"

#include "forms/dialogkit.h"
#include "forms/gridedit.h"

#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace zq {

class frm2Tone : public SettingsDialog {
    Q_OBJECT
public:
    explicit frm2Tone(QWidget *owner = nullptr);
    ~frm2Tone() override;

    // Opens the dialog modally on the image.
    static void showModal(QWidget *owner);

    void Refresh2Tone();
    void SaveData();
    // Commits an open cell edit and gives the grid the focus.
    void TransferFocus();
    // Opens the cell editor on the grid's current cell.
    void ShowCellEditor();

    GridEdit &cellEditing() { return *m_edit; }
    QString cell(int row, int col) const;

    QTabWidget *SSTab1 = nullptr;
    QFrame *Frame1 = nullptr;   // tab "Dec"
    QFrame *Frame2 = nullptr;   // tab "Enc"
    std::array<QComboBox *, 7> Combo1{};
    std::array<QLabel *, 11> Label1{};
    QCheckBox *Check1 = nullptr;
    QTableWidget *MSHFlexGrid1 = nullptr;
    QLineEdit *Text2 = nullptr;
    std::array<QLineEdit *, twotone::ToneCount> Text1{};
    QPushButton *CmdOK = nullptr;
    QPushButton *CmdCannel = nullptr;

private:
    void buildEncTab();
    void buildDecTab();
    void setUpGrid();
    void buildCellEditing();
    void Refresh2ToneFace();
    void Refresh2ToneData();
    void enableToneBoxes();
    void setCell(int row, int col, const QString &text);

    // Gone before the widgets it watches.
    std::unique_ptr<GridEdit> m_edit;
};

} // namespace zq
