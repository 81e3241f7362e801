#pragma once
// The string table: every user-visible text by name (text::Name, generated from the table), English
// under id N and Chinese under N + 1000, loaded from the UTF-8 resource strings.tsv.

#include "core/textids.h"

#include <QList>
#include <QString>

namespace zq {

// The text in the current Language; a Language other than 0 or 1 counts as English. An id the
// table does not hold gives an empty text.
QString LoadText(text::Id id);

// The text in `language` (1 Chinese, anything else English), whatever the current Language.
QString textIn(text::Id id, int language);

// The text of one id exactly as stored (English ids and Chinese ids alike).
QString textById(int id);

// The English ids the table holds, in ascending order.
QList<int> englishIds();

// The product's name, in both languages: the title of the program's message boxes, also of those
// that are given no title of their own.
inline const QString ProductName = QStringLiteral("ZQ-731");

} // namespace zq
