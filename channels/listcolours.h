#pragma once
// The channel list's colours for a desktop palette: the one place the cells, their editors, the
// header row, its corner and the row numbers take them from.

#include <QColor>

class QPalette;
class QStyle;

namespace zq {

struct ChannelListColours {
    QColor plainRow;    // an editor's ground on a row without the band (the cells there stand on the palette's base)
    QColor bandRow;     // the band of the even rows 2 to 202, cells and editors alike
    QColor headerText;  // the header row and its corner
    QColor rowNumber;   // column 0
    QColor row(int row) const;   // plainRow or bandRow, as `row` is banded
};

// Whether a row of the list carries the band.
bool isBandedRow(int row);

// Under a light palette the list's own colours; under a dark one a dark list, still banded, whose
// texts (the palette's text in the cells) read on what they stand on, the header's on the header
// sections as `style` paints them.
ChannelListColours channelListColours(const QPalette &palette, const QStyle &style);

} // namespace zq
