#pragma once
// The texts a channel is shown and edited with, shared by the channel list and the channel edit
// dialog: the choice lists of step, spacing, power and signalling, the typed-tone rule, the name
// filter, the squelch mode that a tone and a signalling choice imply, and the window caption.

#include <QString>
#include <QStringList>

namespace zq {

// The step list of a model code: with "2.5K" first for codes 2 to 7, without it otherwise.
QStringList stepTexts(quint8 modelCode);
QStringList spacingTexts();      // "25K", "20K", "12.5K"
QStringList powerTexts();        // text::High, text::Mid, text::Low
QStringList signallingTexts();   // text::SignallingOff, "DTMF", "2Tone", "5Tone"

// A stored field value as its list text; values the list lacks show their fallback
// (step "5K", spacing "25K", power text::High, signalling text::None).
QString stepText(quint8 modelCode, int index);
QString spacingText(int value);
QString powerText(int value);
QString signallingText(int value);

// A list text as the value to store; a text the list lacks gives 0.
int listValue(const QStringList &list, const QString &text);

// The step text of a new channel: "2.5K" for model codes 2 to 7, "5K" otherwise.
QString defaultStepText(quint8 modelCode);

// What a typed tone becomes: a number becomes its CTCSS text "0.0" (held to 60-260) when the tone
// list has it, else `fallback`; "D" and digits becomes the nearest DCS code with polarity "N" or
// "I" ("D89" -> "D077N"); anything else becomes text::None.
QString normaliseTypedTone(const QString &typed, const QString &fallback);

// A name as the editors admit it: printable ASCII (0x20-0x7E) only, at most seven characters.
// Pasted text passes through the same filter as typed keys.
QString admittedChannelName(const QString &text);
constexpr bool isNameCharacter(char16_t c) { return c >= 0x20 && c <= 0x7E; }
// One character of a name: itself when a name may hold it, else a null character.
inline QChar admitNameCharacter(QChar c) { return isNameCharacter(c.unicode()) ? c : QChar(); }

// Record byte 29 for a decode-tone text and a signalling text, judged by what a save stores: a
// tone text that stores no tone counts as none, a signalling text other than "DTMF", "2Tone"
// and "5Tone" as Off.
int squelchModeFor(const QString &rxToneText, const QString &signallingText);

// Whether a frequency box's text differs from its text on entry. Only an edited text is checked
// again: the check would move an untouched band-top value such as 173.99750 down to its raster.
inline bool frequencyEdited(const QString &text, const QString &onEntry)
{
    return text != onEntry;
}

// "Channel Information(CH. 0)" for row 1, "...(CH.  PA)" for row 201.
QString channelCaption(int row);

// The row label in column 0: "0" to "199", "PA", "PB", "VFO".
QString channelLabel(int row);

} // namespace zq
