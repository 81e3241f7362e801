#pragma once
// Colours read against what they are drawn on, for light and dark desktop palettes.

#include <QColor>
#include <QList>

class QPalette;
class QStyle;

namespace zq {

// The contrast of two colours as the web's accessibility guidelines define it: 1 (the same
// luminance) to 21 (black on white). Text wants at least ReadableContrast against its ground.
double contrastRatio(const QColor &a, const QColor &b);
inline constexpr double ReadableContrast = 4.5;

// A palette whose windows are darker than their texts: a dark desktop colour scheme.
bool isDarkPalette(const QPalette &palette);

// `wanted` where it reads on every one of `grounds`; otherwise `wanted` mixed with white (on dark
// grounds) or black (on light ones), no more than it takes to read on all of them.
QColor readableOn(const QColor &wanted, const QList<QColor> &grounds);

// Every colour `style` paints a header section in under `palette` where the section's text goes
// (the style's place for its label), across and down, as it stands, pressed or current and under
// the mouse: the ground a header's texts are drawn on, as it is drawn rather than as a guess
// from the palette.
QList<QColor> headerSectionGround(const QPalette &palette, const QStyle &style);

// `from` moved the fraction `amount` (0 to 1) of the way towards `to`.
QColor mixed(const QColor &from, const QColor &to, double amount);

} // namespace zq
