#include "colours.h"

#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QSet>
#include <QStyle>
#include <QStyleOptionHeader>

#include <algorithm>
#include <cmath>

namespace zq {

namespace {

double linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double luminance(const QColor &c)
{
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

} // namespace

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool isDarkPalette(const QPalette &palette)
{
    return luminance(palette.color(QPalette::Window)) < luminance(palette.color(QPalette::WindowText));
}

QColor mixed(const QColor &from, const QColor &to, double amount)
{
    const auto channel = [amount](int a, int b) { return int(std::lround(a + (b - a) * amount)); };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()), channel(from.blue(), to.blue()));
}

QColor readableOn(const QColor &wanted, const QList<QColor> &grounds)
{
    // Away from the grounds: towards white when even the lightest of them is nearer black (white
    // then reads better on each than black does).
    double lightest = 0;
    for (const QColor &g : grounds)
        lightest = std::max(lightest, luminance(g));
    const QColor away = lightest < 0.18 ? QColor(Qt::white) : QColor(Qt::black);
    const auto reads = [&grounds](const QColor &c) {
        return std::all_of(grounds.begin(), grounds.end(), [&c](const QColor &g) { return contrastRatio(c, g) >= ReadableContrast; });
    };
    constexpr int Steps = 40;
    for (int step = 0; step < Steps; ++step) {
        const QColor c = mixed(wanted, away, double(step) / Steps);
        if (reads(c))
            return c;
    }
    return away;
}

QList<QColor> headerSectionGround(const QPalette &palette, const QStyle &style)
{
    // Large enough for a style's borders and gradient to show whole; they do not grow with it.
    const QSize size(48, 24);
    const QStyle::State states[] = {QStyle::State_Raised, QStyle::State_Sunken | QStyle::State_On, QStyle::State_MouseOver};
    QSet<QRgb> seen;
    for (const Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
        for (const QStyle::State state : states) {
            QImage image(size, QImage::Format_RGB32);
            // A header view stands on its button colour, which shows through what a style leaves open.
            image.fill(palette.color(QPalette::Button));
            QStyleOptionHeader option;
            option.rect = image.rect();
            option.palette = palette;
            option.orientation = orientation;
            option.state = QStyle::State_Enabled | state | (orientation == Qt::Horizontal ? QStyle::State_Horizontal : QStyle::State_None);
            option.position = QStyleOptionHeader::Middle;
            QPainter painter(&image);
            style.drawControl(QStyle::CE_HeaderSection, &option, &painter);
            painter.end();
            // Where the style puts a section's text: its edges (a highlight, a separator) are
            // no text's ground.
            QRect label = style.subElementRect(QStyle::SE_HeaderLabel, &option, nullptr) & image.rect();
            if (label.isEmpty())
                label = image.rect();
            for (int y = label.top(); y <= label.bottom(); ++y)
                for (int x = label.left(); x <= label.right(); ++x)
                    seen.insert(image.pixel(x, y));
        }
    }
    QList<QColor> ground;
    ground.reserve(seen.size());
    for (const QRgb rgb : std::as_const(seen))
        ground.append(QColor(rgb));
    return ground;
}

} // namespace zq
