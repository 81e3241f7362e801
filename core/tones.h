#pragma once
// The tone list: the word for no tone, the 51 CTCSS tones and the 1024 DCS codes in both
// polarities. A tone's position in this list is how channel records and tone lists name it.

#include <QString>
#include <QStringList>

namespace zq {

constexpr int ToneCount = 1076;
constexpr int CtcssFirst = 1, CtcssLast = 51;
constexpr int DcsNormalFirst = 52;     // "D000N" .. "D777N"
constexpr int DcsInvertedFirst = 564;  // "D000I" .. "D777I"

// A new list; entry 0 is text::None in the current Language, the CTCSS entries use the user's
// decimal separator.
QStringList GetToneList();

// The first position of ToneList whose text equals `text` exactly, or -1.
int toneIndex(const QString &text);

// A DCS code 0-511 with its polarity as a ToneList position, and back.
int dcsToneIndex(int code, bool inverted);

} // namespace zq
