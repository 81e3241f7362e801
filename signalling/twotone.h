#pragma once
// Two-tone signalling over the image: the encode and decode settings (TwoToneSettings,
// little-endian), the four tone frequencies A-D (TwoToneFrequencies, big-endian), the decode
// format derived from the stored decode pair, and the list of 32 calls with its occupancy map.
//
// Frequencies are held as tenths of a hertz and every division and rounding is done in integers,
// so that a typed 288.15 rounds as written and not as its nearest binary fraction.

#include "core/image.h"
#include "core/listitems.h"

#include <QString>
#include <QStringList>
#include <array>

namespace zq::twotone {

constexpr int ToneMin = 2880;    // 288.0 Hz, in tenths of a hertz
constexpr int ToneMax = 31160;   // 3116.0 Hz
constexpr int ToneCount = 4;     // A, B, C, D
constexpr int FormatCount = 15;
constexpr int FirstLongFormat = 12;
constexpr int CallCount = 32;
constexpr int ToneTextLength = 6;   // the most a frequency box or cell holds
constexpr int NameLength = 7;

// --- Numbers as texts ----------------------------------------------------------------------------

// The text's leading decimal number ("12.5.1" reads 12.5; "", "." and a text without a leading
// digit or point read 0) in tenths of a hertz, halves to even. Absurdly long numbers saturate.
int leadingTenths(const QString &text);
// The tone rule of the frequency boxes and cells: the leading number clamped to 288.0-3116.0.
int toneTenths(const QString &text);
QString toneText(const QString &text);

// --- Settings and tone frequencies ---------------------------------------------------------------

// The lists of the dialog, items by index.
QStringList durationItems();    // 0.5 ... 10.0 (seconds): stored value - 5
QStringList gapItems();         // 0 ... 2000 (ms): stored value
QStringList autoResetItems();   // 0.0 ... 25.0 (seconds): stored value
QStringList decodeFormatItems();   // "A-B" ... "Long C"

// Tone `tone` (0-3 for A-D) of format `format`: its first, its second (-1 for a long tone).
int firstTone(int format);
int secondTone(int format);
// Whether the format's tone box `tone` is enabled.
bool formatEnables(int format, int tone);

// Row 48 as the dialog's list indices, and the side tone.
struct TwoToneSettings {
    int firstDuration = 0;    // indices of the duration lists
    int secondDuration = 0;
    int longDuration = 0;
    int gap = 0;
    int autoReset = 0;
    int response = 0;         // 0 none, 1 beep tone, 2 beep tone and respond
    bool sideTone = false;
};
// The four tone boxes' texts, A to D.
using TwoToneFrequencies = std::array<QString, ToneCount>;

TwoToneSettings loadTwoToneSettings(Image &image);
// A tone outside 288.0-3116.0 (0xFFFF included) loads as 288.0.
TwoToneFrequencies loadTwoToneFrequencies(Image &image);
// DecodeFormat: the first format whose tones' box texts show the stored decode pair (two-tone
// formats before long ones), or 0 ("A-B") when none does.
int loadDecodeFormat(Image &image, const TwoToneFrequencies &boxes);

// Writes rows 48 and 49: the settings, the four tones (each by the tone rule, so a box the user
// never left still stores a frequency that divides), and the decode pair of `format` copied from
// the tones just written, with its dividers 4800000 / f.
void saveTwoTone(Image &image, const TwoToneSettings &settings, const TwoToneFrequencies &boxes, int format);

// --- The call list -------------------------------------------------------------------------------

// One TwoToneCallEntry as its grid row shows it.
struct TwoToneCallEntry {
    QString first;    // hertz with one decimal, or empty
    QString second;
    QString name;     // up to 7 characters, trailing blanks kept, or empty
    bool operator==(const TwoToneCallEntry &) const = default;
};
using TwoToneCallList = std::array<TwoToneCallEntry, CallCount>;

// 600000 divided by the frequency rounded to whole hertz (halves to even).
int callDivider(int tenths);
// The commit rule of a frequency cell: empty stays empty, anything else by the tone rule.
QString committedCallFrequency(const QString &text);

TwoToneCallList loadTwoToneCallList(Image &image);
// Each entry by its row; an empty first frequency makes the entry empty. Other bits of the map
// and byte 15 of every entry are left as they are.
void saveTwoToneCallList(Image &image, const TwoToneCallList &list);

} // namespace zq::twotone
