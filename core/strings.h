#pragma once
// The string table: every user-visible text by number, English under id N and Chinese under
// N + 1000, loaded from the UTF-8 resource strings.tsv.

#include <QList>
#include <QString>

namespace zq {

// The text of string n (its English id) in the current Language; a Language other than 0 or 1
// counts as English. An id the table does not hold gives an empty text.
QString LoadText(int n);

// The text of one id exactly as stored (English ids and Chinese ids alike).
QString textById(int id);

// The English ids the table holds, in ascending order.
QList<int> englishIds();

// Picks the English or the Chinese literal of a text pair by the current Language.
QString pick(const char *english, const char *chinese);

// The product's name, in both languages: the title of the program's message boxes, also of those
// that are given no title of their own.
inline const QString ProductName = QStringLiteral("ZQ-731");

} // namespace zq
