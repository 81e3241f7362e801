#include "listcolours.h"

#include "channelrecord.h"

#include "forms/colours.h"

#include <QPalette>

namespace zq {

namespace {

const QColor BandColour(0xFE, 0xFC, 0xF8);
const QColor HeaderTextColour(0x13, 0x3A, 0x95);
const QColor RowNumberColour(0x00, 0x00, 0xFF);

// How far the band moves from the base towards the text under a dark palette: enough to tell
// the rows apart, little enough for the text to stay as clear as on the base.
constexpr double DarkBand = 0.08;

} // namespace

QColor ChannelListColours::row(int r) const
{
    return isBandedRow(r) ? bandRow : plainRow;
}

bool isBandedRow(int row)
{
    return row % 2 == 0 && row < RowVFO;
}

ChannelListColours channelListColours(const QPalette &palette, const QStyle &style)
{
    if (!isDarkPalette(palette))
        return {QColor(Qt::white), BandColour, HeaderTextColour, RowNumberColour};
    const QColor base = palette.color(QPalette::Base);
    const QColor text = palette.color(QPalette::Text);
    // A style shades its header sections as it likes (Fusion's gradient runs well above the
    // button colour): the texts are made to read on every pixel it paints where they go.
    QList<QColor> header = headerSectionGround(palette, style);
    header << palette.color(QPalette::Button) << palette.color(QPalette::Window);
    const auto onHeader = [&](const QColor &c) { return readableOn(c, header); };
    return {base, mixed(base, text, DarkBand), onHeader(HeaderTextColour), onHeader(RowNumberColour)};
}

} // namespace zq
