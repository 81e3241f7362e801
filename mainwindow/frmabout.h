#pragma once
// The about box: product name, version and release date.

#include <QDialog>

namespace zq {

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget *owner = nullptr);
};

} // namespace zq
