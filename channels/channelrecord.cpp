/*
 * Translates between the 32-byte channel records in the image and the texts of a list row.
 * ChannelSlot finds a record, ChannelRecord reads and writes its fields, and the remaining
 * functions turn these into frequencies, tones and names. Frequencies are calculated in 10 Hz
 * units but stored in 100 Hz units, so reading restores a lost last digit from the channel raster.
 * A transmit frequency is kept as offset and direction, so it has to be read and written against
 * the matching receive value. Two bitmaps hold the empty and scan-skip marks outside the records.
 */
#include "channelrecord.h"

#include "core/freq.h"
#include "core/regions.h"
#include "core/strings.h"
#include "core/tones.h"

namespace zq {

namespace {

constexpr int SlotPA = addr::ChannelPA / 16;
constexpr int SlotPB = addr::ChannelPB / 16;
constexpr int SlotVFO = addr::ChannelVFO / 16;
constexpr qint64 OffsetLimit = 10000000;   // 100 MHz in 10 Hz: the six offset digits end below it

// Units are 10 Hz, so 625 is 6.25 kHz and 250 is 2.5 kHz. Both divide 100 kHz, so the remainder
// decides for the whole value. Adding 10000 before the second modulo keeps it non-negative when a
// minus offset exceeds the receive frequency.
bool onRaster(Freq10 v)
{
    const qint64 m = ((v % 10000) + 10000) % 10000;   // the part below 100 kHz
    return m % 625 == 0 || m % 250 == 0;
}

ImageView mapView(Image &image, int base)
{
    return ImageView(image, base, addr::ChannelMapBytes);
}

bool mapBit(Image &image, int base, int row)
{
    const int c = channelBitIndex(row);
    return c >= 0 && mapView(image, base).bit(c);
}

void setMapBit(Image &image, int base, int row, bool on)
{
    const int c = channelBitIndex(row);
    if (c >= 0)
        mapView(image, base).setBit(c, on);
}

} // namespace

int ChannelSlot(int row)
{
    Q_ASSERT(row >= FirstChannelRow && row <= LastChannelRow);
    switch (row) {
    case RowPA:
        return SlotPA;
    case RowPB:
        return SlotPB;
    case RowVFO:
        return SlotVFO;
    default:
        // A record spans two 16-byte slots: row 1 lies at the start of the memory channels, row 2
        // two slots on, row 200 398 slots on.
        return 2 * row + addr::MemoryChannels / 16 - 2;
    }
}

int channelBitIndex(int row)
{
    // PA and PB follow the memory channels as bits 200 and 201.
    return row >= FirstChannelRow && row < RowVFO ? row - 1 : -1;
}

ChannelRecord::ChannelRecord(Image &image, int row) : m_view(image, 16 * ChannelSlot(row), Size)
{
}

bool ChannelRecord::isEmpty() const
{
    return m_view.byte(0) == 0 && m_view.byte(1) == 0 && m_view.byte(2) == 0 && m_view.byte(3) == 0;
}

void ChannelRecord::clear()
{
    m_view.fill(0, Size, 0);
}

ToneType ChannelRecord::toneType(Kind k) const
{
    // The low nibble carries both types, encode from bit 0 and decode from bit 2. The high nibble
    // is the DTMF memory index, so the setter must change two bits and not the whole byte.
    return ToneType(m_view.bits(ToneTypes, k == Kind::Rx ? 2 : 0, 2));
}

void ChannelRecord::setToneType(Kind k, ToneType t)
{
    m_view.setBits(ToneTypes, k == Kind::Rx ? 2 : 0, 2, int(t));
}

int ChannelRecord::dcsCode(Kind k) const
{
    return m_view.byte(k == Kind::Rx ? RxDcsCode : TxDcsCode) + 256 * m_view.bits(dcsFlagsByte(k), 5, 1);
}

void ChannelRecord::setDcsCode(Kind k, int code)
{
    Q_ASSERT(code >= 0 && code < 512);
    // Code 300 is stored as 44 in the code byte and 1 in bit 5 of the flags byte; dcsCode adds 44
    // + 256 again.
    m_view.setByte(k == Kind::Rx ? RxDcsCode : TxDcsCode, quint8(code & 0xFF));
    m_view.setBits(dcsFlagsByte(k), 5, 1, code >> 8);
}

bool channelEmptyBit(Image &image, int row)
{
    return mapBit(image, addr::EmptyChannelMap, row);
}

void setChannelEmptyBit(Image &image, int row, bool on)
{
    setMapBit(image, addr::EmptyChannelMap, row, on);
}

bool scanSkipBit(Image &image, int row)
{
    return mapBit(image, addr::ScanSkipMap, row);
}

void setScanSkipBit(Image &image, int row, bool on)
{
    setMapBit(image, addr::ScanSkipMap, row, on);
}

std::optional<Freq10> channelRxFreq(Image &image, int row)
{
    const ChannelRecord rec(image, row);
    if (rec.isEmpty())
        return std::nullopt;
    // 145.00625 MHz is stored as 1450062 and comes back as 14500620, which is on neither raster;
    // adding 5 gives 14500625.
    Freq10 v = rec.rxFreq() * 10;
    if (!onRaster(v))
        v += 5;   // the 10 Hz digit that storing a 6.25 kHz value dropped
    return v;
}

Freq10 channelTxFreq(Image &image, int row, Freq10 rx)
{
    const ChannelRecord rec(image, row);
    const qint64 offset = rec.txOffset() * 10;
    Freq10 v = rx;
    int restore = 5;
    switch (rec.shiftDirection()) {
    case int(ChannelRecord::Shift::Plus):
        v += offset;
        break;
    case int(ChannelRecord::Shift::Minus):
        // The offset lost its 10 Hz digit when it was stored; below the receive frequency
        // giving it back lowers the result.
        v -= offset;
        // Receive 14500625 with transmit 14440000 is a distance of 60625, stored as 6062.
        // Subtracting 60620 gives 14440005, and -5 restores 14440000.
        restore = -5;
        break;
    default:
        break;
    }
    if (!onRaster(v))
        v += restore;
    return v;
}

bool setChannelRxFreq(Image &image, int row, Freq10 rx)
{
    if (rx < 0 || rx / 10 >= 100000000)
        return false;
    ChannelRecord(image, row).setRxFreq(rx / 10);   // the 10 Hz digit is dropped, not rounded
    return true;
}

bool canStoreTxFreq(Freq10 rx, Freq10 tx)
{
    // The largest distance allowed, 9999999, divides down to 999999, which just fills six digits.
    return qAbs(tx - rx) < OffsetLimit;
}

bool setChannelTxFreq(Image &image, int row, Freq10 rx, Freq10 tx)
{
    if (!canStoreTxFreq(rx, tx))
        return false;
    ChannelRecord rec(image, row);
    const qint64 d = tx - rx;
    rec.setTxOffset(qAbs(d) / 10);
    rec.setShiftDirection(int(d == 0 ? ChannelRecord::Shift::Simplex
                              : d < 0 ? ChannelRecord::Shift::Minus
                                      : ChannelRecord::Shift::Plus));
    return true;
}

QString GetChannelFreq(Image &image, Kind kind, int row, const QString &rxText)
{
    if (kind == Kind::Rx) {
        const std::optional<Freq10> rx = channelRxFreq(image, row);
        return rx ? formatFreq(*rx) : QString();
    }
    const std::optional<Freq10> rx = freqFromText(rxText);
    return rx ? formatFreq(channelTxFreq(image, row, *rx)) : QString();
}

bool canStoreTxFreq(const QString &rxText, const QString &txText)
{
    if (txText.isEmpty())
        return true;
    const std::optional<Freq10> rx = freqFromText(rxText);
    const std::optional<Freq10> tx = freqFromText(txText);
    return rx && tx && canStoreTxFreq(*rx, *tx);
}

bool SetChannelFreq(Image &image, Kind kind, int row, const QString &freq, const QString &rxText)
{
    if (kind == Kind::Rx) {
        const std::optional<Freq10> rx = freqFromText(freq);
        return rx && setChannelRxFreq(image, row, *rx);
    }
    if (freq.isEmpty()) {
        // A record has no form for a missing transmit frequency; simplex is the one that keeps
        // the channel usable.
        ChannelRecord rec(image, row);
        rec.setTxOffset(0);
        rec.setShiftDirection(int(ChannelRecord::Shift::Simplex));
        return true;
    }
    const std::optional<Freq10> rx = freqFromText(rxText);
    const std::optional<Freq10> tx = freqFromText(freq);
    return rx && tx && setChannelTxFreq(image, row, *rx, *tx);
}

QString GetChannelTone(Image &image, Kind kind, int row)
{
    const ChannelRecord rec(image, row);
    switch (rec.toneType(kind)) {
    case ToneType::None:
        return LoadText(text::None);
    case ToneType::Ctcss: {
        const int index = rec.ctcssIndex(kind) + CtcssFirst;
        // A byte beyond the 51 tones would otherwise name a DCS code.
        return index <= CtcssLast ? ToneList.value(index) : LoadText(text::None);
    }
    case ToneType::Dcs:
        return ToneList.value(dcsToneIndex(rec.dcsCode(kind), rec.dcsInverted(kind)));
    case ToneType::Invalid:
        break;
    }
    // Type 3 gives an empty text, unlike the none-word of a record without a tone.
    return QString();
}

void SetChannelTone(Image &image, Kind kind, int row, const QString &tone)
{
    ChannelRecord rec(image, row);
    // A text that matches no range below then ends as no tone. The old CTCSS and DCS code bytes
    // stay, but the type no longer points to them.
    rec.setToneType(kind, ToneType::None);
    if (tone == LoadText(text::None))
        return;
    const int f = toneIndex(tone);
    if (f >= CtcssFirst && f <= CtcssLast) {
        rec.setToneType(kind, ToneType::Ctcss);
        rec.setCtcssIndex(kind, f - CtcssFirst);
    } else if (f >= DcsNormalFirst && f < ToneCount) {
        // The normal and the inverted DCS codes are separate blocks of the tone list, so the
        // position within the block is the code and the block gives the inversion.
        const bool inverted = f >= DcsInvertedFirst;
        rec.setToneType(kind, ToneType::Dcs);
        rec.setDcsInverted(kind, inverted);
        rec.setDcsCode(kind, f - (inverted ? DcsInvertedFirst : DcsNormalFirst));
    }
}

QString GetChannelName(Image &image, int row)
{
    const ChannelRecord rec(image, row);
    if (rec.view().byte(ChannelRecord::ChannelName) == 0)
        return QString();
    return rec.view().text(ChannelRecord::ChannelName, ChannelRecord::NameLength);
}

void SetChannelName(Image &image, int row, const QString &name)
{
    ChannelRecord rec(image, row);
    // An empty name is filled with zero bytes, giving the zero first byte that GetChannelName
    // takes as no name; a short name is padded with spaces.
    rec.view().setText(ChannelRecord::ChannelName, ChannelRecord::NameLength, name, name.isEmpty() ? '\0' : ' ');
}

} // namespace zq
