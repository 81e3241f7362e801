#include "twips.h"

#include <QApplication>
#include <QFont>
#include <QFontMetricsF>

namespace zq {

namespace {

// The design font's average character and line height in whole pixels, measured as dialog base
// units are: the mean advance of the 52 letters, rounded, and the font's height.
constexpr double DesignCharWidth = 6.0;
constexpr double DesignCharHeight = 13.0;
constexpr double DesignPixelsPerTwip = 1.0 / 15;

} // namespace

double pixelsPerTwip(const QFont &font)
{
    const QFontMetricsF fm(font);
    const int average = qRound(fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) / 52);
    const int height = QFontMetrics(font).height();
    const double scale = qMax(average / DesignCharWidth, height / DesignCharHeight);
    return scale > 1 ? DesignPixelsPerTwip * scale : DesignPixelsPerTwip;
}

double pixelsPerTwip()
{
    static QString measured;
    static double factor = 0;
    const QFont font = QApplication::font();
    if (factor == 0 || font.key() != measured) {
        measured = font.key();
        factor = pixelsPerTwip(font);
    }
    return factor;
}

int twips(int tw)
{
    const double factor = pixelsPerTwip();
    // At the design font exactly as the forms have always been laid out.
    if (factor == DesignPixelsPerTwip)
        return (tw + 7) / 15;
    return qRound(tw * factor);
}

} // namespace zq
