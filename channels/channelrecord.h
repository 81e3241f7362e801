#pragma once
// The 32-byte channel record, where each record lies, the two channel bitmaps, and the codec
// that turns a record into the texts of the channel list and back. No widgets: the list passes
// its cells in as texts.
//
// A record is addressed by its channel-list row: 1-200 are memory channels 0-199, 201 "PA",
// 202 "PB", 203 "VFO".

#include "core/globals.h"
#include "core/image.h"

#include <QString>
#include <optional>

namespace zq {

constexpr int FirstChannelRow = 1;
constexpr int RowPA = 201;
constexpr int RowPB = 202;
constexpr int RowVFO = 203;
constexpr int LastChannelRow = RowVFO;

// The first image row of the record of list row `row`; record byte k is at 16 * slot + k.
int ChannelSlot(int row);

// The record's index in EmptyChannelMap and ScanSkipMap (row - 1), or -1 for the "VFO", which has
// no bit in either.
int channelBitIndex(int row);

// Which half of a channel a frequency or tone belongs to: receive/decode or transmit/encode.
enum class Kind { Rx, Tx };

enum class ToneType { None = 0, Ctcss = 1, Dcs = 2, Invalid = 3 };

class ChannelRecord {
public:
    // Byte offsets of the record's fields.
    enum Field {
        RxFreq = 0,          // 8 BCD digits, 100 Hz
        TxOffset = 5,        // 6 BCD digits, 100 Hz
        StepIndex = 8,
        ChannelFlags = 9,    // TxOff, Reverse, Spacing, TxDcsInverted, TxDcsBit8
        ModeFlags = 10,      // ShiftDirection, Power, RxDcsInverted, RxDcsBit8, Compander, TalkAround
        ToneTypes = 11,      // TxToneType, RxToneType, DtmfMemoryIndex
        TxCtcssIndex = 12,
        RxCtcssIndex = 13,
        TxDcsCode = 14,
        RxDcsCode = 15,
        OptSignal = 16,
        TwoToneCode = 17,
        FiveToneCode = 18,
        ChannelName = 19,    // 7 bytes
        BusyLock = 26,
        PttId = 28,          // low nibble DTMF, high nibble five-tone
        SquelchMode = 29,
        Scrambler = 30,
    };
    static constexpr int Size = 32;
    static constexpr int NameLength = 7;

    enum class Shift { Simplex = 0, Minus = 2, Plus = 3 };

    ChannelRecord(Image &image, int row);

    ImageView &view() { return m_view; }
    const ImageView &view() const { return m_view; }

    bool isEmpty() const;   // receive frequency zero
    void clear();           // all 32 bytes 0

    qint64 rxFreq() const { return m_view.bcd(RxFreq, 8); }   // 100 Hz
    void setRxFreq(qint64 units100Hz) { m_view.setBcd(RxFreq, 8, units100Hz); }
    qint64 txOffset() const { return m_view.bcd(TxOffset, 6); }   // 100 Hz
    void setTxOffset(qint64 units100Hz) { m_view.setBcd(TxOffset, 6, units100Hz); }
    // 0 or 1 simplex, 2 minus, 3 plus.
    int shiftDirection() const { return m_view.bits(ModeFlags, 0, 2); }
    void setShiftDirection(int v) { m_view.setBits(ModeFlags, 0, 2, v); }

    int stepIndex() const { return m_view.byte(StepIndex); }
    void setStepIndex(int v) { m_view.setByte(StepIndex, quint8(v)); }
    bool txOff() const { return m_view.bits(ChannelFlags, 0, 1); }
    void setTxOff(bool on) { m_view.setBits(ChannelFlags, 0, 1, on); }
    bool reverse() const { return m_view.bits(ChannelFlags, 1, 1); }
    void setReverse(bool on) { m_view.setBits(ChannelFlags, 1, 1, on); }
    int spacing() const { return m_view.bits(ChannelFlags, 2, 2); }
    void setSpacing(int v) { m_view.setBits(ChannelFlags, 2, 2, v); }
    int power() const { return m_view.bits(ModeFlags, 2, 2); }
    void setPower(int v) { m_view.setBits(ModeFlags, 2, 2, v); }
    bool compander() const { return m_view.bits(ModeFlags, 6, 1); }
    void setCompander(bool on) { m_view.setBits(ModeFlags, 6, 1, on); }
    bool talkAround() const { return m_view.bits(ModeFlags, 7, 1); }
    void setTalkAround(bool on) { m_view.setBits(ModeFlags, 7, 1, on); }

    // Tones: the type bits, the CTCSS byte (ToneList index - 1), the nine-bit DCS code and its
    // inversion bit, for the decode (Rx) or the encode (Tx) side.
    ToneType toneType(Kind k) const;
    void setToneType(Kind k, ToneType t);
    int ctcssIndex(Kind k) const { return m_view.byte(k == Kind::Rx ? RxCtcssIndex : TxCtcssIndex); }
    void setCtcssIndex(Kind k, int v) { m_view.setByte(k == Kind::Rx ? RxCtcssIndex : TxCtcssIndex, quint8(v)); }
    int dcsCode(Kind k) const;
    void setDcsCode(Kind k, int code);   // 0-511
    bool dcsInverted(Kind k) const { return m_view.bits(dcsFlagsByte(k), 4, 1); }
    void setDcsInverted(Kind k, bool on) { m_view.setBits(dcsFlagsByte(k), 4, 1, on); }

    int dtmfMemoryIndex() const { return m_view.bits(ToneTypes, 4, 4); }
    void setDtmfMemoryIndex(int v) { m_view.setBits(ToneTypes, 4, 4, v); }
    int optSignal() const { return m_view.byte(OptSignal); }
    void setOptSignal(int v) { m_view.setByte(OptSignal, quint8(v)); }
    int twoToneCode() const { return m_view.byte(TwoToneCode); }
    void setTwoToneCode(int v) { m_view.setByte(TwoToneCode, quint8(v)); }
    int fiveToneCode() const { return m_view.byte(FiveToneCode); }
    void setFiveToneCode(int v) { m_view.setByte(FiveToneCode, quint8(v)); }
    int busyLock() const { return m_view.byte(BusyLock); }
    void setBusyLock(int v) { m_view.setByte(BusyLock, quint8(v)); }
    int dtmfPttId() const { return m_view.bits(PttId, 0, 4); }
    void setDtmfPttId(int v) { m_view.setBits(PttId, 0, 4, v); }
    int fiveTonePttId() const { return m_view.bits(PttId, 4, 4); }
    void setFiveTonePttId(int v) { m_view.setBits(PttId, 4, 4, v); }
    int squelchMode() const { return m_view.byte(SquelchMode); }
    void setSquelchMode(int v) { m_view.setByte(SquelchMode, quint8(v)); }
    int scrambler() const { return m_view.byte(Scrambler); }
    void setScrambler(int v) { m_view.setByte(Scrambler, quint8(v)); }

private:
    static int dcsFlagsByte(Kind k) { return k == Kind::Rx ? ModeFlags : ChannelFlags; }
    ImageView m_view;
};

// EmptyChannelMap (set = empty) and ScanSkipMap (set = skipped by scan). The "VFO" row has no
// bit: reading gives false and writing does nothing.
bool channelEmptyBit(Image &image, int row);
void setChannelEmptyBit(Image &image, int row, bool on);
bool scanSkipBit(Image &image, int row);
void setScanSkipBit(Image &image, int row, bool on);

// The codec between a record and the texts of its list row. Frequencies are "0.00000" texts in
// MHz; tones ToneList texts, text::None for none; names at most seven characters.

// The same in 10 Hz units. The receive frequency as shown: empty for an empty record; 50 Hz
// added where the stored value lies on neither the 2.5 kHz nor the 6.25 kHz raster. The transmit
// frequency as shown beside receive frequency `rx`.
std::optional<Freq10> channelRxFreq(Image &image, int row);
Freq10 channelTxFreq(Image &image, int row, Freq10 rx);
// False, writing nothing, for a value the eight digits cannot hold.
bool setChannelRxFreq(Image &image, int row, Freq10 rx);
// False, writing nothing, when the distance cannot be stored (100 MHz or more).
bool setChannelTxFreq(Image &image, int row, Freq10 rx, Freq10 tx);
bool canStoreTxFreq(Freq10 rx, Freq10 tx);

// "Rx": the receive frequency text (empty for an empty record). "Tx": the transmit frequency
// computed from `rxText`, the row's receive text, with the record's offset and direction.
QString GetChannelFreq(Image &image, Kind kind, int row, const QString &rxText = QString());

// "Rx": writes the receive frequency from `freq` (its 10 Hz digit dropped). "Tx": writes offset
// and direction of `freq` against `rxText`; an empty `freq` is stored as simplex. Writes nothing
// and returns false when the text cannot be read or the distance cannot be stored.
bool SetChannelFreq(Image &image, Kind kind, int row, const QString &freq, const QString &rxText = QString());

// Whether the record can hold transmit text `txText` beside receive text `rxText`: the offset
// has six digits, so the two must lie less than 100 MHz apart.
bool canStoreTxFreq(const QString &rxText, const QString &txText);

QString GetChannelTone(Image &image, Kind kind, int row);
// A text that is neither text::None nor in ToneList is stored as no tone, like text::None: only
// the two type bits change.
void SetChannelTone(Image &image, Kind kind, int row, const QString &tone);

// Empty for a record without a name, else exactly seven characters, trailing spaces included.
QString GetChannelName(Image &image, int row);
void SetChannelName(Image &image, int row, const QString &name);

} // namespace zq
