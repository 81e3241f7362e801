#pragma once
// Form sizes are given in twips; 15 twips make one pixel.

namespace zq {

constexpr int twips(int tw)
{
    return (tw + 7) / 15;
}

} // namespace zq
