#pragma once
// How the five-tone dialog's special-call grid is edited in place: its GridEdit, with the columns'
// editors (Txt5Tone for the code and the name, Cbo for the standard and the tone length) and
// their rules. The dialog holds what this returns and commits it before it saves.
//
// And the special-call composers as the five-tone dialog opens them: frmSpecial writes its BOT or
// EOT code box, frmSpecial1 a row of its grid.

#include <memory>

class QWidget;

namespace zq {

class GridEdit;
class frm5Tone;

std::unique_ptr<GridEdit> makeSpecialCallEditing(frm5Tone &form);

// The registered openers of "frmSpecial" and "frmSpecial1": modal over `owner`, which must be the
// five-tone dialog they write into; with any other owner nothing is shown.
void showFrmSpecial(QWidget *owner);
void showFrmSpecial1(QWidget *owner);

} // namespace zq
