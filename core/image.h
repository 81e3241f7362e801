#pragma once
// The radio's configuration memory as the program holds it: 16384 bytes, 1024 rows of 16,
// byte (row, column) at address 16 * row + column, and a typed window onto it that every
// region codec of every subsystem is built from.

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <array>

namespace zq {

class Image {
public:
    static constexpr int Rows = 1024;
    static constexpr int Cols = 16;
    static constexpr int Size = Rows * Cols;

    quint8 &operator()(int row, int col) { return m_bytes[index(row * Cols + col)]; }
    quint8 operator()(int row, int col) const { return m_bytes[index(row * Cols + col)]; }
    quint8 &at(int addr) { return m_bytes[index(addr)]; }
    quint8 at(int addr) const { return m_bytes[index(addr)]; }

    quint8 *data() { return m_bytes.data(); }
    const quint8 *data() const { return m_bytes.data(); }
    void fill(quint8 value) { m_bytes.fill(value); }
    void fill(int first, int count, quint8 value);

    QByteArray toByteArray() const;
    // Copies min(bytes.size(), Size - addr) bytes starting at addr.
    void setBytes(int addr, const QByteArray &bytes);

    bool operator==(const Image &other) const = default;

private:
    static int index(int addr)
    {
        Q_ASSERT(addr >= 0 && addr < Size);
        return addr;
    }
    std::array<quint8, Size> m_bytes{};
};

// A window onto an image: `base` is the image address of offset 0, `size` the window's length.
// Offsets are relative to the window and checked against its size in debug builds.
class ImageView {
public:
    ImageView(Image &image, int base, int size);

    int base() const { return m_base; }
    int size() const { return m_size; }

    quint8 byte(int off) const { return m_image->at(addr(off)); }
    void setByte(int off, quint8 value) { m_image->at(addr(off)) = value; }
    void fill(int off, int count, quint8 value);
    QByteArray bytes(int off, int count) const;
    void setBytes(int off, const QByteArray &bytes);

    // Bitmaps: entry n is bit (n mod 8), counted from the least significant bit, of byte n div 8.
    bool bit(int entry) const;
    void setBit(int entry, bool on);

    // A field of `count` bits starting at bit `first` (0 = least significant) of one byte.
    int bits(int off, int first, int count) const;
    void setBits(int off, int first, int count, int value);

    // Packed digits, two per byte, high nibble first: digit i lies in byte off + i / 2.
    quint8 nibble(int off, int i) const;
    void setNibble(int off, int i, quint8 value);
    // `digits` packed decimal digits read as one number, most significant first. A nibble above 9,
    // which only a file or the radio can bring, weighs its own value in its place.
    qint64 bcd(int off, int digits) const;
    // Writes the lowest `digits` decimal digits of value (value must be >= 0).
    void setBcd(int off, int digits, qint64 value);

    quint16 le16(int off) const;
    void setLe16(int off, quint16 value);
    quint16 be16(int off) const;
    void setBe16(int off, quint16 value);

    // Fixed-width text, one byte per character (Latin-1, so every byte survives a round trip).
    QString text(int off, int len) const;
    // Writes s truncated to len and padded with `pad`; characters outside Latin-1 become '?'.
    void setText(int off, int len, const QString &s, char pad);
    // A blank-padded text field whose 0x00 bytes mean "no text": any 0x00 in it reads as an empty
    // text, padding included otherwise; an empty text writes `len` bytes 0x00, any other is
    // padded with blanks.
    QString paddedText(int off, int len) const;
    void setPaddedText(int off, int len, const QString &s);

private:
    int addr(int off) const
    {
        Q_ASSERT(off >= 0 && off < m_size);
        return m_base + off;
    }
    Image *m_image;
    int m_base;
    int m_size;
};

} // namespace zq
