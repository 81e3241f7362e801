#pragma once
// The compressor of the data and phone-book files (module modEnDecode_Eliminator): each pass
// removes every copy of the most frequent byte and records in a small control part where the
// copies stood; the encoded form ends with the number of passes. Files written by any other
// program that uses this format must come out byte for byte the same, so every rule here is fixed.

#include <QByteArray>

namespace zq {

// The largest plain size either direction handles: a data file is 16400 bytes plain, so this is
// ample, and it keeps a hostile file from asking for more memory than that per pass.
constexpr int MaxPlainSize = 1 << 20;

// Replaces data (1 to MaxPlainSize bytes) by its encoded form. False, with data unchanged, for an
// empty or oversized input or when more than 255 passes would have to be counted.
bool EnCode(QByteArray &data);

// Replaces encoded data by the plain bytes. False, with data unchanged, when the input is not a
// well-formed encoded array; it never reads outside the input.
bool DeCode(QByteArray &data);

} // namespace zq
