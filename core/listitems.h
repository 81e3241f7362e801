#pragma once
// The items of the dialogs' fixed lists, in the current Language.

#include "core/textids.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <initializer_list>

namespace zq {

// Each text, in order.
QStringList textItems(std::initializer_list<text::Id> ids);
// "first" to "last" in decimal, each followed by `unit`.
QStringList numberItems(int first, int last, const QString &unit = QString());
// `count` numbers from `first` in steps of `step`: steppedItems(10, 10, 3) is "10", "20", "30".
QStringList steppedItems(int first, int step, int count);
// A number of tenths with one decimal: tenthsText(5) is "0.5".
QString tenthsText(int tenths);
// Tenths shown with one decimal: tenthsItems(5, 50) is "0.5" to "5.0".
QStringList tenthsItems(int first, int last);

// A list built from the image (programmed channels, memories in use, defined entries) offers some
// values; a stored value it does not offer is no choice, and no choice is stored as 0.
inline constexpr int NoChoice = -1;
int offeredValue(const QList<int> &offered, int value);
quint8 storedChoice(int choice);

} // namespace zq
