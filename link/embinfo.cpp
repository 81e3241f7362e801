/*
 * Turns information bytes of the radio into text and copies a row of them between images.
 * embeddedBandText is a fixed lookup by band code; productionDate and storeInformationRow work on
 * an Image at the offsets in addr, and only the latter changes it. The functions share no state
 * and need no order of calls.
 */
#include "embinfo.h"

#include "core/regions.h"

namespace zq::link {

QString embeddedBandText(quint8 code)
{
    // A text does not lead back to one code: 0x03 and 0x07 give the same, as do 0x20 and 0x23 to
    // 0x27. A code in a gap, such as 0x08 or 0x18, gives a null string.
    switch (code) {
    case 0x00: return QStringLiteral("RX(26-45.9950MHz) TX(26-45.9950MHz)");
    case 0x01: return QStringLiteral("RX(33-42.9950MHz) TX(33-42.9950MHz)");
    case 0x02: return QStringLiteral("RX(136-173.99750MHz) TX(144-145.99750MHz)");
    case 0x03: return QStringLiteral("RX(136-173.99750MHz) TX(136-173.99750MHz)");
    case 0x04: return QStringLiteral("RX(144-145.99750MHz) TX(144-145.99750MHz)");
    case 0x05: return QStringLiteral("RX(136-173.99750MHz) TX(144-147.99750MHz)");
    case 0x06: return QStringLiteral("RX(144-147.99750MHz) TX(144-147.99750MHz)");
    case 0x07: return QStringLiteral("RX(136-173.99750MHz) TX(136-173.99750MHz)");
    case 0x10: return QStringLiteral("RX(245-245.98750MHz) TX(245-245.98750MHz)");
    case 0x11: return QStringLiteral("RX(220-259.9950MHz) TX(220-259.9950MHz)");
    case 0x12: return QStringLiteral("RX(220-229.9950MHz) TX(220-229.9950MHz)");
    case 0x13: return QStringLiteral("RX(230-249.9950MHz) TX(230-249.9950MHz)");
    case 0x14: return QStringLiteral("RX(200-299.9950MHz) TX(200-299.9950MHz)");
    case 0x15: return QStringLiteral("RX(220-279.9950MHz) TX(220-279.9950MHz)");
    case 0x16: return QStringLiteral("RX(216-279.9950MHz) TX(222-224.9950MHz)");
    case 0x17: return QStringLiteral("RX(216-279.9950MHz) TX(220-259.9950MHz)");
    case 0x20:
    case 0x23:
    case 0x24:
    case 0x25:
    case 0x26:
    case 0x27: return QStringLiteral("RX(300-399.9950MHz) TX(300-399.9950MHz)");
    case 0x21: return QStringLiteral("RX(350-369.9950MHz) TX(350-369.9950MHz)");
    case 0x22: return QStringLiteral("RX(350-389.9950MHz) TX(350-389.9950MHz)");
    case 0x30: return QStringLiteral("RX(400-469.9950MHz) TX(400-469.9950MHz)");
    case 0x31: return QStringLiteral("RX(400-489.9950MHz) TX(400-489.9950MHz) ");   // the radio's own text ends in a blank
    case 0x32: return QStringLiteral("RX(430-439.9950MHz) TX(430-439.9950MHz)");
    case 0x33: return QStringLiteral("RX(420-449.9950MHz) TX(420-449.9950MHz)");
    case 0x34: return QStringLiteral("RX(350-511.9950MHz) TX(400-489.9950MHz)");
    case 0x35: return QStringLiteral("RX(440-511.9950MHz) TX(440-511.9950MHz)");
    case 0x36: return QStringLiteral("RX(410-429.9950MHz) TX(410-429.9950MHz)");
    case 0x37: return QStringLiteral("RX(400-429.9950MHz) TX(400-429.9950MHz)");
    default: return {};
    }
}

QString productionDate(const Image &image)
{
    // With the length given, each byte becomes one character: the field needs no terminator, and a
    // zero byte stays in the string instead of ending it.
    return QString::fromLatin1(reinterpret_cast<const char *>(image.data()) + addr::ProductionDate,
                               addr::ProductionDateLen);
}

void storeInformationRow(Image &image, const Image &from, int row)
{
    // Read before the copy, since the row may cover this byte; written back afterwards, it keeps
    // the image's own value instead of the one in `from`. For a row that does not cover it, the
    // write changes nothing.
    const quint8 mirror = image.at(addr::ModelMirror);
    for (int col = 0; col < Image::Cols; ++col)
        image(row, col) = from(row, col);
    image.at(addr::ModelMirror) = mirror;
}

} // namespace zq::link
