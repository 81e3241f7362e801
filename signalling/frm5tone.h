#pragma once
// The five-tone dialog: the system settings, the eight information-code groups, the BOT and EOT
// PTT ID codes and the special-call list. Unlike the other settings dialogs it writes into the
// image while it is open (the information-code groups), so OK takes a snapshot and every other
// close restores the one the main window took before it opened.
//
// The composers open from the three "Special Call" buttons as the registered dialogs
// "frmSpecial" (BOT or EOT by SpecialTarget) and "frmSpecial1" (a list row), with this dialog as
// their owner: they reach TxtID, Text5, Text6, the validations and the grid through it.

#include "forms/dialogkit.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTextEdit;

namespace zq {

class GridEdit;

class frm5Tone : public SettingsDialog {
    Q_OBJECT
public:
    // The form's load: the grid's layout, CurRow and CurCol := 1, then Refresh5Tone.
    explicit frm5Tone(QWidget *owner = nullptr);
    ~frm5Tone() override;

    // Face (texts and lists of the current Language) and data (the image into the controls),
    // showing group "1".
    void Refresh5Tone();
    // The controls of the information-code section into the group on display.
    void SaveInfoData();
    // Every control and the grid into the image.
    void SaveData();
    // The repeat-tone rule on the BOT and EOT boxes, as leaving them runs it.
    void Text5_Validate();
    void Text6_Validate();
    // Commits an open editor of the special-call grid into its cell.
    void TransferFocus5Tone();

    // The tone card of a standard (0-13) into Text7; any other value leaves it.
    void ShowToneTable(int standard);

    int infoGroupIndex() const { return InfoGroupIndex; }
    bool dataLoaded() const { return DataLoaded; }
    GridEdit &specialCallEdit() { return *m_edit; }

    QLineEdit *TxtID = nullptr;
    QComboBox *Combo1[18] = {};
    QCheckBox *Check1 = nullptr;
    QLabel *Label1[19] = {};
    QGroupBox *Frame1 = nullptr;
    QGroupBox *Frame2 = nullptr;
    QGroupBox *frame3 = nullptr;
    QGroupBox *Frame4 = nullptr;
    QLineEdit *Text3 = nullptr;
    QLineEdit *Text4 = nullptr;
    QLineEdit *Text5 = nullptr;
    QLineEdit *Text6 = nullptr;
    QTextEdit *Text7 = nullptr;
    QTableWidget *MSHFlexGrid1 = nullptr;
    QLineEdit *Txt5Tone = nullptr;
    QComboBox *Cbo = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command3 = nullptr;
    QPushButton *CmdOK = nullptr;
    QPushButton *CmdCannel = nullptr;

private:
    void buildControls();
    void buildGrid();
    void buildRules();
    void Refresh5ToneFace();
    void Refresh5ToneData();
    void RefreshInfoData();
    void applyOptionRules();
    void Combo1_GotFocus();
    void TxtID_Validate();
    bool CmdOK_Click();
    // Whether the focus is leaving for OK or Cancel, whose own rules follow.
    bool leavingForButtons() const;

    int InfoGroupIndex = 0;
    bool DataLoaded = false;
    QString PrevOwnId;
    std::unique_ptr<GridEdit> m_edit;
};

} // namespace zq
