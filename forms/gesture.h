#pragma once
// The hidden gesture that opens the memory map: the right mouse button with exactly Shift, Ctrl
// and Alt held.

#include <Qt>

namespace zq {

inline bool isMemoryMapGesture(Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    const Qt::KeyboardModifiers all = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    return button == Qt::RightButton && (modifiers & ~Qt::KeypadModifier) == all;
}

} // namespace zq
