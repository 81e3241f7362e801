#include "specialcallediting.h"

#include "frm5tone.h"

#include "mainwindow/gridedit.h"

namespace zq {

// The grid shows the list; its cells get their editors and rules here.
std::unique_ptr<GridEdit> makeSpecialCallEditing(frm5Tone &form)
{
    return std::make_unique<GridEdit>(form.MSHFlexGrid1, GridEdit::Rules{});
}

} // namespace zq
