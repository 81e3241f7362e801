/*
 * Keeps the memory image in one flat byte array and reads or writes bit fields, packed digits,
 * 16-bit words and text in it. The view's codecs all go through byte() and setByte(), which add
 * the base and reach the image directly; nothing is cached, so overlapping views see each other's
 * writes. A view holds a bare pointer, so its image must outlive it.
 */
#include "image.h"

#include <cstring>

namespace zq {

void Image::fill(int first, int count, quint8 value)
{
    Q_ASSERT(first >= 0 && count >= 0 && first + count <= Size);
    std::memset(m_bytes.data() + first, value, size_t(count));
}

QByteArray Image::toByteArray() const
{
    return QByteArray(reinterpret_cast<const char *>(m_bytes.data()), Size);
}

void Image::setBytes(int addr, const QByteArray &bytes)
{
    Q_ASSERT(addr >= 0 && addr <= Size);
    // Clipped to the room left: 20 bytes at address 16380 copy 4. A shorter array leaves the bytes
    // after it unchanged.
    const int n = int(qMin<qsizetype>(bytes.size(), Size - addr));
    std::memcpy(m_bytes.data() + addr, bytes.constData(), size_t(n));
}

ImageView::ImageView(Image &image, int base, int size) : m_image(&image), m_base(base), m_size(size)
{
    Q_ASSERT(base >= 0 && size >= 0 && base + size <= Image::Size);
}

void ImageView::fill(int off, int count, quint8 value)
{
    for (int i = 0; i < count; ++i)
        setByte(off + i, value);
}

QByteArray ImageView::bytes(int off, int count) const
{
    QByteArray out(count, '\0');
    for (int i = 0; i < count; ++i)
        out[i] = char(byte(off + i));
    return out;
}

// Does not clip, unlike Image::setBytes: the whole array has to fit between off and the window's
// end.
void ImageView::setBytes(int off, const QByteArray &bytes)
{
    for (int i = 0; i < bytes.size(); ++i)
        setByte(off + i, quint8(bytes[i]));
}

bool ImageView::bit(int entry) const
{
    return (byte(entry / 8) >> (entry % 8)) & 1;
}

void ImageView::setBit(int entry, bool on)
{
    const quint8 mask = quint8(1u << (entry % 8));
    const quint8 old = byte(entry / 8);
    setByte(entry / 8, on ? quint8(old | mask) : quint8(old & ~mask));
}

int ImageView::bits(int off, int first, int count) const
{
    return (byte(off) >> first) & ((1 << count) - 1);
}

void ImageView::setBits(int off, int first, int count, int value)
{
    const int mask = ((1 << count) - 1) << first;
    // Bits outside the mask keep their value, and a value too wide is cut: 5 in a two-bit field at
    // bit 4 gives 0x50 & 0x30 = 0x10, stored as 1.
    setByte(off, quint8((byte(off) & ~mask) | ((value << first) & mask)));
}

quint8 ImageView::nibble(int off, int i) const
{
    const quint8 b = byte(off + i / 2);
    return (i % 2 == 0) ? quint8(b >> 4) : quint8(b & 0x0F);
}

void ImageView::setNibble(int off, int i, quint8 value)
{
    const int o = off + i / 2;
    const quint8 b = byte(o);
    setByte(o, (i % 2 == 0) ? quint8((b & 0x0F) | ((value & 0x0F) << 4)) : quint8((b & 0xF0) | (value & 0x0F)));
}

qint64 ImageView::bcd(int off, int digits) const
{
    qint64 v = 0;
    // Bytes 04 35 read as 435 over four digits; the byte 1A gives 1 * 10 + 10 = 20.
    for (int i = 0; i < digits; ++i)
        v = v * 10 + nibble(off, i);
    return v;
}

void ImageView::setBcd(int off, int digits, qint64 value)
{
    Q_ASSERT(value >= 0);
    // Fills from the last digit backwards, so unused leading places become 0 and excess high
    // digits drop out: 123 in two digits stores 23.
    for (int i = digits - 1; i >= 0; --i) {
        setNibble(off, i, quint8(value % 10));
        value /= 10;
    }
}

quint16 ImageView::le16(int off) const
{
    return quint16(byte(off) | (byte(off + 1) << 8));
}

void ImageView::setLe16(int off, quint16 value)
{
    setByte(off, quint8(value & 0xFF));
    setByte(off + 1, quint8(value >> 8));
}

quint16 ImageView::be16(int off) const
{
    return quint16((byte(off) << 8) | byte(off + 1));
}

void ImageView::setBe16(int off, quint16 value)
{
    setByte(off, quint8(value >> 8));
    setByte(off + 1, quint8(value & 0xFF));
}

QString ImageView::text(int off, int len) const
{
    return QString::fromLatin1(bytes(off, len));
}

void ImageView::setText(int off, int len, const QString &s, char pad)
{
    for (int i = 0; i < len; ++i) {
        quint8 b = quint8(pad);
        if (i < s.size()) {
            const char16_t c = s.at(i).unicode();
            b = c < 0x100 ? quint8(c) : quint8('?');
        }
        setByte(off + i, b);
    }
}

QString ImageView::paddedText(int off, int len) const
{
    const QByteArray field = bytes(off, len);
    return field.contains('\0') ? QString() : QString::fromLatin1(field);
}

void ImageView::setPaddedText(int off, int len, const QString &s)
{
    if (s.isEmpty())
        fill(off, len, 0x00);
    else
        setText(off, len, s, ' ');
}

} // namespace zq
