#pragma once
// The DTMF dialog: every DTMF field of the image (dtmf.h), written only by OK. The self ID keeps
// three digits and takes the memories built from it along when it changes; the special-call
// composer writes into the memory box last left (CurrentDtmfMemory).

#include "dtmf.h"

#include "forms/dialogkit.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zq {

class frmDTMF : public SettingsDialog {
    Q_OBJECT
public:
    explicit frmDTMF(QWidget *owner = nullptr);

    // The face of the current Language, then the fields of RadioData into the controls.
    void RefreshDTMF();
    // The controls into RadioData, every field.
    void SaveData();

    QComboBox *Combo1[DtmfListSlots] = {};   // there is no Combo1(2)
    QLabel *Label1[32] = {};
    QLineEdit *TxtID = nullptr;
    QLineEdit *TxtBot = nullptr;
    QLineEdit *TxtEot = nullptr;
    QLineEdit *Txtbi = nullptr;
    QLineEdit *Txtyun = nullptr;
    QLineEdit *Txtdtmf[DtmfMemoryCount] = {};
    QCheckBox *Check1 = nullptr;
    QPushButton *Command1 = nullptr;
    QGroupBox *Frame1 = nullptr;
    QGroupBox *Frame2 = nullptr;
    QPushButton *CmdOK = nullptr;
    QPushButton *CmdCannel = nullptr;

private:
    void buildControls();
    void RefreshDTMFFace();
    void RefreshDTMFData();
    void TxtID_Validate();
    void Command1_Click();

    QString m_idOnEntry;   // TxtID's text when it last got the focus
};

} // namespace zq
