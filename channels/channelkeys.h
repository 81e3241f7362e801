#pragma once
// What the channel editors make of typed keys: the frequency characters, and the one tone rule of
// the channel list's tone editor and the channel edit dialog's tone boxes.

#include "forms/keyfilter.h"

namespace zq {

// "0" to "9" and ".": what opens a frequency editor from the grid.
constexpr bool isFrequencyStart(QChar c) { return (c >= u'0' && c <= u'9') || c == u'.'; }
// What a frequency editor takes: digits, "." and "," (a decimal comma is read by the band checks).
constexpr bool isFrequencyCharacter(QChar c) { return isFrequencyStart(c) || c == u','; }

// A key typed into a tone box, T being its text before the key: a CTCSS number of up to five
// characters ("254.1") with one "." after one to three characters, or "D", three digits and "N" or
// "I" ("d", "n" and "i" are taken as upper case). A digit is taken in place of a wholly selected T
// (an empty T counts as wholly selected), or while T is shorter than 4 characters ("D...") or 5 (a
// number); "D" only in place of all of T; "N" and "I" only after "D" and three digits. Digits,
// "D", "N" and "I" drop the list down, taken or not. Backspace and keys that type nothing pass;
// every other key, Enter and Esc included, is dropped: what those two do is the caller's.
KeyVerdict toneBoxKey(const TypedKey &key, const QString &text, bool allSelected);

} // namespace zq
