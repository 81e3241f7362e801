#pragma once
// The scan dialog: the scan row of the image in nine lists and a check box, written back on OK.

#include "listform.h"

#include <QList>
#include <QString>

class QCheckBox;

namespace zq {

class frmSC : public ListDialog {
    Q_OBJECT
public:
    explicit frmSC(QWidget *owner);

    QCheckBox *Check1 = nullptr;

private:
    void RefreshSC();
    void RefreshSCFace();
    void RefreshSCData();
    void SaveData();
    void scanKeyRule();
    void priorityModeRule();

    QString RevertText;
    QList<int> m_channels;   // what the priority-channel lists offer, in list order
};

} // namespace zq
