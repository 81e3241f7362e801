#pragma once
// In-place editing of the five-tone dialog's special-call grid (rows 1-100, entries 0-99; columns
// 1 call type, 2 code, 3 standard, 4 tone length, 5 name). The rules are plain functions, tested
// without a display; makeSpecialCallGridEdit() binds them to the grid and its two editors through
// the shared GridEdit. The cells are the working copy of the list: nothing here writes the image.

#include "forms/dialogkit.h"
#include "forms/gridedit.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QComboBox;
class QLineEdit;

namespace zq {

namespace specialcol {
constexpr int CallType = 1;
constexpr int Code = 2;
constexpr int Standard = 3;
constexpr int ToneLength = 4;
constexpr int Name = 5;
} // namespace specialcol

constexpr int SpecialCallGridRows = 100;

struct CallTypeAndCode {
    QString callType;
    QString code;
    bool operator==(const CallTypeAndCode &) const = default;
};

// What a code committed in the code column makes of the row, given the row's call type and the
// own ID as TxtID holds it: "E6" and the own ID is a PTT ID; "E1" and fewer than 8 digits is
// dropped; "E1" and more than 8 digits whose 8th is "E" or the 7th again is a data message (the
// digits after the 8th are not kept); 10 or 11 digits ending in the own ID are an ANI prefix. A
// code left without a call type gets the repeat-tone rule; one left under a call type stays as
// typed.
CallTypeAndCode committedSpecialCode(const QString &typed, const QString &callType, const QString &ownId);

// The cell made current after Enter has committed the editor of `from`: one column right, and
// from the name to the code of the next row, from the last row to the first.
GridCell specialCallWalk(GridCell from);

// Whether a click or a typed key on the cell asks the reset question before anything else: the
// code cell of a row with a call type, whose code may be typed only once the type is reset.
bool asksSpecialCallReset(int col, const QString &callType);
QString specialCallResetQuestion();   // the same text in both languages
QString specialCallResetTitle();

// The column a click or a typed key goes on in: the code column of a row without a code.
int specialCallOpenColumn(int col, const QString &code);

// Keys typed on the grid: Enter opens the cell's editor; a digit on the code and a printable
// character on the name open it holding that character alone; other characters do nothing.
GridKeyRule specialCallGridKey(int col);
// Keys typed into the text editor: hexadecimal digits (lower case raised) for the code,
// printable characters for the name; Backspace passes; anything else is dropped.
KeyRule specialCallEditorKey(int col);
CharAdmit specialCallAdmit(int col);
int specialCallEditorLength(int col);   // 40 digits of a code, 7 characters of a name

// The list editor's items: the standards for the standard column, "30" to "100" for the tone
// length; none for another column.
QStringList specialCallListItems(int col);
// The item the list opens on when the cell's text is none of them: the first standard, "70".
int specialCallListDefault(int col);

// What the editing binds: the grid and its two editors (hidden until they open), the own ID as
// its box holds it now, and the tone card shown while the standard column's list is open.
struct SpecialCallGridParts {
    QTableWidget *grid = nullptr;
    QLineEdit *txt5Tone = nullptr;
    QComboBox *cbo = nullptr;
    std::function<QString()> ownId;
    std::function<void(int standard)> showToneTable;
};

// The grid's editing; the form holds it and commits it (GridEdit::commit) before it saves.
std::unique_ptr<GridEdit> makeSpecialCallGridEdit(const SpecialCallGridParts &parts);

} // namespace zq
