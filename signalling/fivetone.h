#pragma once
// The five-tone system settings (FiveToneSettings, 0x0320-0x0334), the BOT and EOT PTT ID codes
// (PttIdCode, 0x0360-0x037F) and the tone-digit format that every five-tone code shares. No
// widgets: the five-tone dialog hands in and takes list positions and texts, and fills its lists
// from fiveToneListItems(), so a list and the load that selects in it always agree.
//
// A tone digit is 0-15, written "0"-"9", "A"-"F"; E is the repeat tone (the tone before it once
// more). A code is packed two digits a byte, high nibble first; an odd code ends in the nibble E;
// the bytes after it are 0; its number of digits is held in a length byte of its own.

#include "core/image.h"

#include <QString>
#include <QStringList>

namespace zq {

// FiveToneStandard: the standards every five-tone standard list shows, in stored order.
constexpr int FiveToneStandardCount = 14;
const QStringList &fiveToneStandardNames();       // "ZVEI1" ... "CCITT"
// The name of a stored standard, "ZVEI1" for a value the enumeration lacks.
QString fiveToneStandardName(int standard);
// The position of a name among the standards, or -1.
int fiveToneStandardOf(const QString &name);

// Tone lengths "30" to "100" (ms), stored as 3 to 10 units of 10 ms.
constexpr int MinToneLength = 3;
constexpr int MaxToneLength = 10;
const QStringList &toneLengthTexts();
// The list position a stored tone length selects: n - 3, or 0 ("30") outside 3-10.
int toneLengthPosition(int stored);

// The pre-carrier time, delay after encoding and first delay run from 10 to 2550 ms (stored 1 to
// 255), so that every value a former list offered comes back as itself.
constexpr int DelayListItems = 255;

// The items of Combo1(index) of the five-tone dialog, 0 to 17, in the current Language.
// Combo1(12) gets the full response list here; the option rules of the information codes narrow
// it (infocodes.h).
QStringList fiveToneListItems(int index);

// The settings lists: Combo1(0) to Combo1(9) and Combo1(13). Each load maps its stored byte to a
// list position (with the list's fallback for a value it lacks); each store maps the position
// back (a position outside the list counts as the first item).
int loadSettingPosition(Image &image, int combo);
void storeSettingPosition(Image &image, int combo, int position);

// The own ID: the decimal text of each of the five bytes 0x0325-0x0329, joined (a byte above 9
// makes the text longer than five characters). The store writes the digit value of each of the
// first five characters, 0 for a missing or non-digit one.
QString loadOwnId(Image &image);
void storeOwnId(Image &image, const QString &ownId);

// The side tone, 0x0330: ticked when not 0; stored as 1 or 0.
bool loadSideTone(Image &image);
void storeSideTone(Image &image, bool on);

// Tone digits.
// The value of a tone-digit character, "0"-"9" and "A"-"F" (either case); 0 for any other.
int toneDigitValue(QChar c);
// Every byte of an area as two upper-case hexadecimal characters, high nibble first.
QString digitAreaText(const ImageView &view, int off, int bytes);
// Zeroes the `bytes` bytes from `off` and packs `code` into them, cut to 2 * bytes digits. With
// `firstPairRepeat` a second digit equal to the first is written as E.
void packCode(ImageView &view, int off, int bytes, const QString &code, bool firstPairRepeat = false);

// The repeat-tone rule: scanning from the first character up to the `limit`-th (the whole text
// when limit < 0), a character equal to the one before it becomes "E" and the scan skips past it.
// "11223" becomes "1E2E3", "111" "1E1", "1111" "1E1E".
QString applyRepeatTones(const QString &code, int limit = -1);
// The rule as the BOT and EOT boxes apply it: a data message ("E1", the called ID, "E", then the
// message digits) is scanned over its first eight characters only.
QString codeBoxRepeatTones(const QString &code);
// The BOT or EOT code after the own ID changed from `previousId` to `ownId`: an ANI code (10 or 11
// characters ending in the previous ID) keeps its prefix and takes the new ID, a PTT ID code ("E6"
// and the previous ID) takes the new ID; any other code comes back as it was.
QString codeForNewOwnId(const QString &code, const QString &previousId, const QString &ownId);

// The seven-byte names of the special-call list and the information codes (ImageView's padded
// text: blanks after the name, seven 0 bytes for none).
constexpr int FiveToneNameLength = 7;

// PttIdCode: BOT at addr::PttIdBot, EOT at addr::PttIdEot, 16 bytes each; byte 0 is never touched.
constexpr int PttIdCodeDigits = 24;
struct PttIdFields {
    int standard = 0;            // position in the standard list
    int toneLength = 0;          // position in the tone-length list
    QString code;                // at most 24 tone digits
    bool operator==(const PttIdFields &) const = default;
};
PttIdFields loadPttIdCode(Image &image, int base);
// Writes the standard, the tone length, the length byte and the digits. A code longer than 24
// digits (a composed data message) is cut to 24, the length byte with it.
void storePttIdCode(Image &image, int base, const PttIdFields &fields);

} // namespace zq
