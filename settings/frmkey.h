#pragma once
// The key-lock dialog: which keys of the radio's panel and hand microphone are locked, the eight
// bits of KeyLockFlags. OK rewrites that byte from the boxes and writes nothing else.

#include "forms/dialogkit.h"

class QCheckBox;
class QGroupBox;
class QPushButton;

namespace zq {

class frmkey : public SettingsDialog {
    Q_OBJECT
public:
    explicit frmkey(QWidget *owner = nullptr);

    // Check1(k) stands for bit k - 4; the array has no elements 0 to 3.
    static constexpr int FirstCheck = 4;
    QCheckBox *Check1(int k) const { return m_checks[k - FirstCheck]; }

    QGroupBox *frame3 = nullptr;   // the panel keys
    QGroupBox *Frame1 = nullptr;   // the hand microphone's keys
    QPushButton *CmdOK = nullptr;
    QPushButton *CmdCannel = nullptr;

private:
    void RefreshKey();
    void RefreshKeyFace();
    void RefreshKeyData();
    void SaveData();

    QCheckBox *m_checks[8] = {};
};

} // namespace zq
