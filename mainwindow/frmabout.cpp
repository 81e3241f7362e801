/*
 * Builds a fixed-size dialog entirely in code: a painted banner on top, a text label under it, and
 * one default button that accepts. The banner is rendered once into a pixmap, which later paint
 * events copy to the widget until the screen's pixel ratio changes.
 */
#include "frmabout.h"

#include "core/strings.h"
#include "forms/twips.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtMath>

namespace zq {

namespace {

// `size` is in the banner's pixels; the picture has as many device pixels as the screen shows there.
QPixmap banner(const QSize &size, qreal pixelRatio)
{
    // Rounding up keeps a fractional ratio from losing an edge: 407 by 88 at 1.25 gives 509 by 110
    // device pixels.
    QPixmap pix(qCeil(size.width() * pixelRatio), qCeil(size.height() * pixelRatio));
    // Must come before the painter is opened, which then works in the banner's own pixels, so the
    // area, gradient and font size need no scaling.
    pix.setDevicePixelRatio(pixelRatio);
    const QRect area(QPoint(0, 0), size);
    QPainter p(&pix);
    p.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient g(0, 0, size.width(), 0);
    g.setColorAt(0, QColor(0x13, 0x3A, 0x95));
    g.setColorAt(1, QColor(0x5B, 0x8D, 0xD9));
    p.fillRect(area, g);
    QFont f = p.font();
    f.setPixelSize(size.height() / 2);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(area, Qt::AlignCenter, QStringLiteral("ZQ-731"));
    return pix;
}

} // namespace

void AboutBanner::paintEvent(QPaintEvent *)
{
    const qreal ratio = devicePixelRatioF();
    // Null means nothing has been painted yet. The size is not compared, so this relies on the
    // owner fixing it before the first paint.
    if (m_picture.isNull() || m_picture.devicePixelRatio() != ratio)
        m_picture = banner(size(), ratio);
    QPainter(this).drawPixmap(0, 0, m_picture);
}

frmAbout::frmAbout(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(twips(6120), twips(2955));
    setWindowTitle(LoadText(text::About) + QStringLiteral(" ZQ-731"));

    auto *image = new AboutBanner(this);
    image->setObjectName(QStringLiteral("Image1"));
    image->setFixedSize(twips(6120), twips(1320));

    auto *label = new QLabel(this);
    label->setObjectName(QStringLiteral("Label1"));
    label->setText(QStringLiteral("ZQ-731") + LoadText(text::AboutVersion) + QStringLiteral("v1.00\n")
                   + LoadText(text::AllRightsReserved) + QStringLiteral("\n\n2016-09-21"));

    auto *ok = new QPushButton(LoadText(text::OkAccessKey), this);
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 8, 8);
    layout->addWidget(image);
    auto *text = new QHBoxLayout;
    text->setContentsMargins(12, 0, 0, 0);
    text->addWidget(label);
    // The stretch of 1 gives this row the spare height, which keeps the button row at the bottom.
    layout->addLayout(text, 1);
    layout->addLayout(buttons);
}

} // namespace zq
