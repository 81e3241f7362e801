/*
 * Decides how the special-call grid is walked, what each column accepts and what a committed code
 * turns into. The rules are plain functions of column and text; makeSpecialCallGridEdit binds them
 * to one GridEdit, which shares a line edit between code and name and a combo box between standard
 * and tone length. Committing a code can rewrite the call type cell as well, because
 * committedSpecialCode recognises the special forms in the typed digits.
 */
#include "specialcallgrid.h"

#include "fivetone.h"
#include "specialcall.h"

#include "core/seams.h"
#include "core/strings.h"
#include "forms/twips.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTableWidget>

namespace zq {

namespace {

constexpr int PttIdPrefixLength = 7;     // "E6" and a five-digit own ID
constexpr int DataMessageHead = 8;       // "E1", the called ID and "E"
constexpr int CalledIdLength = 5;
constexpr int OwnIdLength = 5;

} // namespace

// With own ID 12345, E612345 becomes PTT ID with an empty code, 9876512345 becomes ANI with code
// 98765, and E123456E0 becomes a data message to 23456 with an empty message. Input that matches
// no form keeps the call type it came with.
CallTypeAndCode committedSpecialCode(const QString &typed, const QString &callType, const QString &ownId)
{
    const QString &s = typed;
    const bool dataHead = s.startsWith(QLatin1String("E1"));
    CallTypeAndCode out{callType, s};
    if (s.left(PttIdPrefixLength) == QLatin1String("E6") + ownId) {
        out = {pttIdCallType(), QString()};
    } else if (dataHead && s.size() < DataMessageHead) {
        // An unfinished data message head empties both cells instead of staying as a plain code.
        out = {};
    } else if (dataHead && s.size() > DataMessageHead) {
        // The 8th digit closes the called ID: an E, or the 7th again where a repeat tone stands.
        const QChar eighth = s.at(DataMessageHead - 1);
        if (eighth == QLatin1Char('E') || eighth == s.at(DataMessageHead - 2))
            out = {dataMessageCallType(), dataMessageText(s.mid(2, CalledIdLength), QString())};
    } else if ((s.size() == 10 || s.size() == 11) && s.right(OwnIdLength) == ownId) {
        out = {aniCallType(), s.left(s.size() - OwnIdLength)};
    }
    // Only a plain code gets its repeat tones here; a code with a call type keeps its shown form.
    if (out.callType.isEmpty() && !out.code.isEmpty())
        out.code = applyRepeatTones(out.code);
    return out;
}

GridCell specialCallWalk(GridCell from)
{
    if (from.col < specialcol::Name)
        return {from.row, from.col + 1};
    // From the name the walk goes to the next row's code, passing over the call type, which has no
    // editor; in the last of 100 rows, 100 % 100 + 1 leads back to row 1.
    return {from.row % SpecialCallGridRows + 1, specialcol::Code};
}

bool asksSpecialCallReset(int col, const QString &callType)
{
    // With a call type set, the code cell does not show the entry's full digits, so it has to be
    // cleared before digits are typed into it.
    return col == specialcol::Code && !callType.isEmpty();
}

QString specialCallResetQuestion()
{
    return QStringLiteral("Reset Special Call of this channel,OK or Not");
}

QString specialCallResetTitle()
{
    return ProductName;
}

int specialCallOpenColumn(int col, const QString &code)
{
    // An entry without a code has to get one first; a PTT ID row shows an empty code and is sent
    // there as well.
    return code.isEmpty() ? specialcol::Code : col;
}

CharAdmit specialCallAdmit(int col)
{
    if (col == specialcol::Code)
        return admitHexUpper;
    if (col == specialcol::Name)
        return admitPrintable;
    // A null character refuses the key, so the call type and the two list columns take no typed
    // text.
    return [](QChar) { return QChar(); };
}

GridKeyRule specialCallGridKey(int col)
{
    // Typing starts an entry with a digit only: a code never begins with a letter typed on the grid.
    if (col == specialcol::Code)
        return GridEdit::typing(admitDigit);
    return GridEdit::typing(specialCallAdmit(col));
}

KeyRule specialCallEditorKey(int col)
{
    return GridEdit::accepting(specialCallAdmit(col));
}

int specialCallEditorLength(int col)
{
    return col == specialcol::Code ? SpecialCallCodeDigits : SpecialCallNameLength;
}

QStringList specialCallListItems(int col)
{
    if (col == specialcol::Standard)
        return fiveToneStandardNames();
    if (col == specialcol::ToneLength)
        return toneLengthTexts();
    return {};
}

int specialCallListDefault(int col)
{
    // Looks up the tone length a fresh row has, so the list's default and the row's default stay
    // in step.
    return col == specialcol::ToneLength ? int(toneLengthTexts().indexOf(SpecialCallRow().toneLength)) : 0;
}

std::unique_ptr<GridEdit> makeSpecialCallGridEdit(const SpecialCallGridParts &parts)
{
    // The rules act on the cells through the editor they are given to, which exists only after them.
    auto self = std::make_shared<QPointer<GridEdit>>();
    // The QPointer does not own the editor, so callbacks stored inside the editor form no
    // ownership cycle, and it turns null when the editor is deleted.
    auto cell = [self](int row, int col) { return (*self)->cellText({row, col}); };
    auto setCell = [self](int row, int col, const QString &text) { (*self)->setCellText({row, col}, text); };

    GridEdit::Rules rules;
    // Returning true stops the opening. OK clears both cells, since a code left without its call
    // type would count as plain.
    rules.veto = [self, cell, setCell] {
        const GridCell at = (*self)->currentCell();
        if (!asksSpecialCallReset(at.col, cell(at.row, specialcol::CallType)))
            return false;
        if (showMessage(*self, specialCallResetQuestion(), specialCallResetTitle(), MsgIcon::Critical, MsgButtons::OkCancel)
            != MsgAnswer::Ok)
            return true;
        setCell(at.row, specialcol::CallType, QString());
        setCell(at.row, specialcol::Code, QString());
        return false;
    };
    rules.redirect = [self, cell] {
        const GridCell at = (*self)->currentCell();
        const int col = specialCallOpenColumn(at.col, cell(at.row, specialcol::Code));
        if (col != at.col)
            (*self)->setCurrentCell({at.row, col});
    };
    rules.walk = specialCallWalk;
    rules.opened = [](int, int col, QWidget *editor) {
        auto *list = qobject_cast<QComboBox *>(editor);
        if (list && list->currentIndex() < 0)
            list->setCurrentIndex(specialCallListDefault(col));
    };
    auto edit = std::make_unique<GridEdit>(parts.grid, std::move(rules));
    *self = edit.get();

    QLineEdit *text = parts.txt5Tone;
    text->setFrame(false);
    text->setAlignment(Qt::AlignCenter);
    // A paste or a drop into the editor is held to the open column's characters as typing is.
    filterPastedText(text, [self](QChar c) { return *self ? specialCallAdmit((*self)->openCell().col)(c) : QChar(); }, 0);
    for (int col : {specialcol::Code, specialcol::Name}) {
        GridEdit::Column c;
        c.editor = text;
        // One line edit serves two columns, so its limit is set again at each opening: 40 for a
        // code, 7 for a name.
        c.prepare = [text](int, int col) {
            text->setMaxLength(specialCallEditorLength(col));
            return true;
        };
        c.gridKey = specialCallGridKey(col);
        c.editorKey = specialCallEditorKey(col);
        c.place = [](const QRect &cell, const QWidget *) {
            return QRect(cell.left(), cell.top(), cell.width() - twips(30), cell.height() - twips(10));
        };
        if (col == specialcol::Code) {
            // The call type is read before either cell is overwritten, and the own ID is asked for
            // at commit time, so a change made since the setup counts.
            c.commit = [cell, setCell, ownId = parts.ownId](int row, int, const QString &typed) {
                const CallTypeAndCode out = committedSpecialCode(typed, cell(row, specialcol::CallType), ownId());
                setCell(row, specialcol::CallType, out.callType);
                setCell(row, specialcol::Code, out.code);
            };
        }
        edit->setColumn(col, c);
    }

    QComboBox *list = parts.cbo;
    for (int col : {specialcol::Standard, specialcol::ToneLength}) {
        GridEdit::Column c;
        c.editor = list;
        c.prepare = [list](int, int col) {
            fillList(list, specialCallListItems(col));
            return true;
        };
        c.gridKey = specialCallGridKey(col);
        c.esc = GridEdit::Esc::None;
        c.place = [](const QRect &cell, const QWidget *editor) {
            return QRect(cell.left() - twips(20), cell.top() - twips(20), cell.width() + twips(20), editor->height());
        };
        edit->setColumn(col, c);
    }
    // The list's click: while the standard column is current, each choice shows its tone card,
    // the one the list opens on included.
    QObject::connect(list, &QComboBox::currentIndexChanged, edit.get(),
                     [self, show = parts.showToneTable](int index) {
                         // An emptied list reports index -1, and while the tone length column is
                         // current an index names no standard; neither may reach the tone card.
                         if (index >= 0 && (*self)->currentCell().col == specialcol::Standard && show)
                             show(index);
                     });
    // No editor is set; the text here follows from the code's commit, a reset or a composer.
    GridEdit::Column callType;
    callType.gridKey = specialCallGridKey(specialcol::CallType);
    edit->setColumn(specialcol::CallType, callType);
    return edit;
}

} // namespace zq
