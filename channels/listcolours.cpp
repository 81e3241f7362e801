#include "listcolours.h"

#include "channelrecord.h"

#include "mainwindow/colours.h"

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

ChannelListColours channelListColours(const QPalette &palette)
{
    if (!isDarkPalette(palette))
        return {QColor(Qt::white), BandColour, HeaderTextColour, RowNumberColour};
    const QColor base = palette.color(QPalette::Base);
    const QColor text = palette.color(QPalette::Text);
    // A style may shade a header section up to a quarter lighter than its button colour.
    const QColor button = palette.color(QPalette::Button);
    const auto onHeader = [&](const QColor &c) {
        return readableOn(c, {button, button.lighter(124), palette.color(QPalette::Window)});
    };
    return {base, mixed(base, text, DarkBand), onHeader(HeaderTextColour), onHeader(RowNumberColour)};
}

} // namespace zq
