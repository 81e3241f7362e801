#pragma once
// How the five-tone dialog's special-call grid is edited in place: its GridEdit, with the columns'
// editors (Txt5Tone for the code and the name, Cbo for the standard and the tone length) and
// their rules. The dialog holds what this returns and commits it before it saves.

#include <memory>

namespace zq {

class GridEdit;
class frm5Tone;

std::unique_ptr<GridEdit> makeSpecialCallEditing(frm5Tone &form);

} // namespace zq
