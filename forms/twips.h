#pragma once
// Form sizes are given in twips. The forms were drawn for a font whose average character is
// 6 x 13 pixels (MS Sans Serif 8.25 points at 96 DPI): at that font, or a smaller one, 15 twips
// make one pixel; a larger application font makes every length grow with it, as dialog units do,
// so that the texts keep their room.

#include <QRect>

class QFont;

namespace zq {

// Pixels per twip for `font`: 1/15, or more as far as the font's average character is wider or
// taller than the design font's (the larger of the two ratios, so that a form keeps its shape).
double pixelsPerTwip(const QFont &font);
// The same for the application's font, measured again only when that font changes.
double pixelsPerTwip();

int twips(int tw);

// A control's place on its parent, all four lengths in twips.
inline QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(twips(left), twips(top), twips(width), twips(height));
}

} // namespace zq
