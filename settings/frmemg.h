#pragma once
// The emergency dialog: the emergency settings of the image in nine lists, written back on OK.

#include "listform.h"

#include <QList>

namespace zq {

class frmEmg : public ListDialog {
    Q_OBJECT
public:
    explicit frmEmg(QWidget *owner);

private:
    void RefreshEmg();
    void RefreshEmgFace();
    void RefreshEmgData();
    void SaveData();
    void enablingRule();
    void identityRule();

    QList<int> m_identities;        // what the identity list offers, in list order
    int m_identityType = -1;        // the ENI type the identity list was built for
    QList<int> m_channels;          // what the emergency-channel list offers
};

} // namespace zq
