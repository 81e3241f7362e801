#pragma once
// The radio's information area (image rows 1 to 15) as the embedded-information read stores it
// and its window shows it: the band text of a band code, the production date, and how a row the
// radio sent goes into the image.

#include "core/image.h"

#include <QString>

namespace zq::link {

// The window's text for band code `code`; empty for a code it has no text for.
QString embeddedBandText(quint8 code);

// ProductionDate: the ten characters whose codes are image bytes 0x0030 to 0x0039, untrimmed.
QString productionDate(const Image &image);

// Row `row` of `from` into `image`, except the mirror of ModelCode, which the image keeps: the
// radio's own byte there would switch the band of a later Save and Open and erase channels.
void storeInformationRow(Image &image, const Image &from, int row);

} // namespace zq::link
