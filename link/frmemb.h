#pragma once
// frmEmb: the radio's information just read, in fourteen read-only boxes, with one button, Close.
// Two boxes come from the information rows (the band text and the production date); the others
// keep fixed texts.

#include "core/image.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zq::link {

class frmEmb : public QDialog {
    Q_OBJECT
public:
    static constexpr int Fields = 14;

    // `information` holds the rows as the radio sent them: its band byte may differ from the
    // image's, which keeps the mirror of ModelCode.
    frmEmb(const Image &information, QWidget *owner = nullptr);

    void RefreshEmb();
    void RefreshEmbFace();   // captions and labels of the Language
    void RefreshEmbData();   // the band text and the production date

private:
    Image m_information;
    QLabel *Label1[Fields];
    QLineEdit *Text1[Fields];
    QGroupBox *Frame1;
    QPushButton *CmdClose;
};

} // namespace zq::link
