#pragma once
// The function-setup dialog: the power-on text and password, display and working mode, MR
// channel and the radio's general options (functionsettings.h). It keeps nothing between
// openings; OK writes every field back, Cancel and the close box write nothing.

#include "forms/dialogkit.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zq {

class frmOption : public SettingsDialog {
    Q_OBJECT
public:
    // Builds the form and loads it: face, then data.
    explicit frmOption(QWidget *owner = nullptr);

    void RefreshOP();   // RefreshOPFace, then RefreshOPData
    void SaveData();    // every control into the image

    QLineEdit *Text1 = nullptr;   // power-on text
    QLineEdit *Text2 = nullptr;   // password
    QComboBox *Combo1[15] = {};
    QCheckBox *Check1[4] = {};
    QLabel *Label1[16] = {};
    QGroupBox *Frame1 = nullptr;
    QGroupBox *Frame2 = nullptr;
    QPushButton *CmdOK = nullptr;
    QPushButton *CmdCannel = nullptr;

private:
    void buildControls();
    void RefreshOPFace();
    void RefreshOPData();
    // The display mode's effect on the channel lock and VFO/MR boxes; a choice of mode also
    // chooses the working mode that goes with it.
    void showForDisplayMode(bool chooseWorkingMode);
    void showPassword();
};

} // namespace zq
