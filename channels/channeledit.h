#pragma once
// The channel edit dialog's side of a channel that the channel list does not carry: the
// settings it reads from and writes to the record and ScanSkipMap directly, the squelch-mode
// list that the decode tone and the signalling type imply, and the list of signalling codes.
// No widgets: the dialog hands in list positions and texts.

#include "channelrow.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace zq {

// List positions of the optional-signalling list, as record byte 16 stores them.
enum Signalling { SignalOff = 0, SignalDtmf = 1, SignalTwoTone = 2, SignalFiveTone = 3 };
constexpr int SignallingCount = 4;

// Record byte 29: 0 Carrier, 1 CTCSS/DCS, 2 Opt.Signal, 3 CTCSS/DCS and, 4 or, Opt.Signal.
constexpr int SquelchModeCount = 5;
QString squelchModeText(int mode);
std::optional<int> squelchModeOfText(const QString &text);

// Whether a decode-tone text counts as no tone for the squelch list: only the none-word does; an
// empty text counts as a tone.
bool isNoDecodeTone(const QString &decodeToneText);

// The modes the squelch list offers, in list order.
QList<int> offeredSquelchModes(bool noDecodeTone, bool signallingOff);
// The mode a choice of decode tone or signalling type selects.
int chosenSquelchMode(bool noDecodeTone, bool signallingOff);
// The mode a load selects: the stored one when the list offers it, else Carrier.
int loadedSquelchMode(int stored, const QList<int> &offered);

// The code list of a signalling type: "M1" to "M16" for DTMF, the numbers of the defined
// two-tone or special-call entries (the single item "0" when none is defined), nothing for Off.
QStringList signallingCodeTexts(Image &image, int signalling);
// The position a record's stored code selects in that list: the DTMF memory, or the stored
// position among the defined entries when there are that many, else 0.
int storedCodePosition(Image &image, int row, int signalling);

// The settings the dialog keeps in the record itself, as list positions and ticks. On load each
// holds its value or its list's fallback; on save a position of -1 (no selection) and an empty
// squelch mode leave the stored value alone.
struct ChannelEditFields {
    int signalling = SignalOff;   // byte 16, read on load only: the list's save writes it
    int code = -1;                // position in the code list of `signalling`, save only
    std::optional<int> squelchMode;
    int dtmfPttId = 0;
    int fiveTonePttId = 0;
    int scrambler = 0;
    int busyLock = 0;
    bool txOff = false;
    bool compander = false;
    bool scanSkip = false;        // the VFO has none: always false on load, never written
    bool reverse = false;
    bool talkAround = false;
    bool operator==(const ChannelEditFields &) const = default;
};

ChannelEditFields loadChannelEditFields(Image &image, int row);
// Writes every field but `signalling`, each alone, keeping the other bits of its byte. The code
// goes where the signalling type keeps it; with Off the two-tone position is cleared.
void saveChannelEditFields(Image &image, int row, const ChannelEditFields &fields);

// The row texts the dialog hands to the list on OK. A record cannot say "no transmit frequency"
// or "no tone": an empty transmit text becomes the receive text (simplex) and an empty tone the
// none-word.
ChannelRowTexts savedEditTexts(ChannelRowTexts texts);

} // namespace zq
