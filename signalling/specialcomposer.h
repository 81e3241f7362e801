#pragma once
// What the special-call composers make of their inputs, without widgets: the BOT or EOT code that
// frmSpecial writes into the five-tone dialog's code box, and the call type and code cells of a
// special-call list row that frmSpecial1 writes into its grid.

#include "specialcallgrid.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace zq {

// The call types by their position in the composers' type list.
enum class ComposedCallType { SendMessage = 0, Ani = 1, PttId = 2 };
QStringList composedCallTypeItems();   // text::SendMessage, "ANI", "PTT ID"

constexpr int ComposerIdLength = 5;
constexpr int ComposerMessageLength = 16;

// The other side's ID: digits and "A" ("a" raised); every other letter is refused.
QChar admitComposerIdChar(QChar c);
// The message: digits and letters, lower case raised; the space too is refused.
QChar admitComposerMessageChar(QChar c);
// A separator typed into frmSpecial's box: "A"-"F", lower case raised.
QChar admitSeparatorChar(QChar c);

// The ID check of both dialogs (text::IdLengthShouldBe5): exactly five characters.
bool isComposerIdComplete(const QString &id);

// The separator list: text::NoStop, then "A" to "F".
QStringList separatorItems();
// The digit a separator box's text puts between the two IDs of an ANI code: the text itself when
// it is one of "A"-"F", nothing for "No Stop" and for any other text, which no code may carry.
QString separatorDigit(const QString &text);

struct ComposerInput {
    ComposedCallType type = ComposedCallType::SendMessage;
    QString messageId;   // Text1, the other side's ID of a message
    QString message;     // Text2
    QString aniId;       // Text3, the other side's ID of an ANI code
    QString separator;   // Combo2's text
};

// The ID box the call type checks, or null for PTT ID, which has none.
const QString *checkedComposerId(const ComposerInput &in);

// frmSpecial: the code before the code box's repeat-tone rule. A message: "E1", the ID, "E" and
// the character code of each message character in two upper-case hexadecimal digits; ANI: the ID,
// the separator and the own ID; PTT ID: "E6" and the own ID. Nothing when the checked ID is not
// five characters long.
std::optional<QString> composedPttIdCode(const ComposerInput &in, const QString &ownId);
// frmSpecial1: the row's call type and code cells. A message: "Send" and its display text with the
// message as typed; ANI: "ANI" and the ID with the separator (the list adds the own ID when it
// stores the entry); PTT ID: "PTT ID" and no code. Nothing when the checked ID is not complete.
std::optional<CallTypeAndCode> composedListEntry(const ComposerInput &in);

} // namespace zq
