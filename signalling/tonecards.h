#pragma once
// The reference card of a five-tone standard that the five-tone dialog shows beside its lists:
// the standard's name, the frequency of each tone digit 0-F, the tone length and the roles of
// the digits A and E. Fixed text per standard; nothing computes with the frequencies.

#include <QString>
#include <optional>

namespace zq {

struct ToneCard {
    QString text;          // 23 lines joined by CR LF, the first one empty
    QString fontFamily;    // the card's font
    double pointSize = 0;
};

// The card of a FiveToneStandard with English headings for a language other than 1, Chinese for 1;
// nothing for a standard outside 0-13.
std::optional<ToneCard> toneCard(int standard, int language);

} // namespace zq
