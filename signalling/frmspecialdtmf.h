#pragma once
// The DTMF special-call composer: builds a code from the call type, the other side's ID and the
// self ID the DTMF dialog shows, and puts it into that dialog's current memory box. The image is
// not touched; the DTMF dialog's OK stores the box.

#include "forms/dialogkit.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zq {

class frmDTMF;

class frmSpecialDTMF : public SettingsDialog {
    Q_OBJECT
public:
    explicit frmSpecialDTMF(frmDTMF &dtmf);

    QLabel *Label1 = nullptr;
    QComboBox *Combo1 = nullptr;
    QLabel *Label2 = nullptr;
    QLineEdit *Text1 = nullptr;
    QGroupBox *frame = nullptr;
    QGroupBox *Frame2 = nullptr;
    QPushButton *CmdOK = nullptr;
    QPushButton *CmdCannel = nullptr;

private:
    void CmdOK_Click();

    frmDTMF &m_dtmf;
};

} // namespace zq
