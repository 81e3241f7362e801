#pragma once
// Form sizes are given in twips; 15 twips make one pixel.

#include <QRect>

namespace zq {

constexpr int twips(int tw)
{
    return (tw + 7) / 15;
}

// A control's place on its parent, all four lengths in twips.
constexpr QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(twips(left), twips(top), twips(width), twips(height));
}

} // namespace zq
