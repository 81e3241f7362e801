#pragma once
// A channel as the nine texts of its list row (columns 1-9), and how a whole row is read from
// and written into its record: the refresh and the save of the channel list, and what a new
// channel starts with. Column 10 holds ">>" in every row and is no part of a channel.

#include "channelrecord.h"

#include <QString>
#include <array>

namespace zq {

// Columns of the channel list.
enum ChannelColumn {
    ColLabel = 0,
    ColRxFreq = 1,
    ColTxFreq = 2,
    ColName = 3,
    ColStep = 4,
    ColSpacing = 5,
    ColPower = 6,
    ColRxTone = 7,
    ColTxTone = 8,
    ColSignal = 9,
    ColMore = 10,
};
constexpr int FirstTextColumn = ColRxFreq;
constexpr int LastTextColumn = ColSignal;

struct ChannelRowTexts {
    std::array<QString, LastTextColumn + 1> cells;   // index = column; [0] unused

    QString &operator[](int col) { return cells[size_t(col)]; }
    const QString &operator[](int col) const { return cells[size_t(col)]; }
    bool isBlank() const { return cells[ColRxFreq].isEmpty(); }
    bool operator==(const ChannelRowTexts &) const = default;
};

// The texts the list shows for the record of `row`. False (and `out` all empty) when the record
// is empty or its receive frequency lies outside the receive band: the list shows that row
// blank.
bool readChannelRow(Image &image, int row, ChannelRowTexts &out);

// Writes one row into its record and bitmap bits, keeping every byte and bit the list does not
// show. A blank row writes 32 zero bytes and marks the channel empty and skipped.
void writeChannelRow(Image &image, int row, const ChannelRowTexts &texts);

// The transmit frequency a new channel starts with: the receive frequency itself when the
// transmit band holds it, else the receive frequency held to the transmit band (`aboveBand` as
// CheckTxFreq sets it).
QString newChannelTxFreq(const QString &rxText, bool *aboveBand);

// The texts of a new channel with the given frequencies: empty name, the model code's first
// step, spacing "25K", power High, no tones, signalling Off.
ChannelRowTexts newChannelTexts(const QString &rxText, const QString &txText);

// The record bytes a new channel starts with, written at once when the list creates it: bytes
// 9, 10, 16, 17, 18, 26, 28, 29, 30 zero, the DTMF memory nibble cleared, the channel scanned.
void initNewChannelRecord(Image &image, int row);

} // namespace zq
