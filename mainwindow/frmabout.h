#pragma once
// The about box: product name, version and release date.

#include <QDialog>
#include <QPixmap>

namespace zq {

// The about box's banner, drawn at the pixel density of the screen it is shown on, and drawn anew
// when that changes (the window moved to another screen, the desktop's scale changed), so it is
// never scaled.
class AboutBanner : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    const QPixmap &picture() const { return m_picture; }   // as last drawn

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_picture;
};

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget *owner = nullptr);
};

} // namespace zq
