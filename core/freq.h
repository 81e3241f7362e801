#pragma once
// Frequency texts ("0.00000", MHz with five decimals in the user's number format) and the checks
// that turn whatever a user types into a frequency of the current band.

#include "globals.h"

#include <QString>
#include <optional>

namespace zq {

// 44600625 -> "446.00625" (or "446,00625" under a decimal comma).
QString formatFreq(Freq10 value);

// Reads a frequency text in MHz as the program shows it ("." or the user's decimal separator)
// and rounds it to 10 Hz, a half to even. Empty when the text holds no number.
std::optional<Freq10> freqFromText(const QString &text);

// The typed text held to the receive band and placed on the 5 kHz or 6.25 kHz raster.
QString CheckRxFreq(const QString &freq);

// The same for the transmit band. *aboveBand is set when the value lay above the band, in which
// case the caller shows text::FrequencyOutOfRange with title text::Caution before it goes on.
QString CheckTxFreq(const QString &freq, bool *aboveBand = nullptr);

// The check itself, over explicit limits, in 10 Hz units.
Freq10 checkFreq(const QString &freq, Freq10 min, Freq10 max, bool *aboveBand);

} // namespace zq
