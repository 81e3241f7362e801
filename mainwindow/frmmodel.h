#pragma once
// The model-and-band dialog: chooses the radio's band variant (ModelCode). Another variant
// resets the whole image to that variant's defaults, after a warning.

#include <QDialog>

class QComboBox;

namespace zq {

class frmModel : public QDialog {
    Q_OBJECT
public:
    explicit frmModel(QWidget *owner = nullptr);

    void RefreshModelData();   // selects the entry of ModelCode
    void RefreshModelFace();   // texts and lists of the Language; keeps the code at opening

    // However the dialog ends, the tree's channel-list node is selected again.
    void done(int result) override;

private:
    void Command1_Click();

    QComboBox *m_model;
    QComboBox *m_band;
    quint8 m_codeAtOpening = 0;
};

} // namespace zq
