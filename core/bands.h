#pragma once
// Model codes (the radio's band variants), their band limits and the main window's caption.

#include "globals.h"

#include <QString>

namespace zq {

struct BandEntry {
    const char *rxMin;   // MHz, as decimal literals
    const char *rxMax;
    const char *txMin;
    const char *txMax;
};

// The limits of a model code; a code without a line of its own gets the 400-469.995 MHz line.
const BandEntry &bandEntry(quint8 code);
BandLimits bandLimits(quint8 code);

// The codes start-up accepts: 0x00-0x07, 0x10-0x17, 0x20-0x27, 0x30-0x39.
bool isKnownModelCode(int code);

constexpr quint8 DefaultModelCode = 0x31;

void SetBandLimits();      // band limits from ModelCode, then ModelCode into image 0x0017
void GetModelFromData();   // ModelCode := image 0x0017
QString GetCaption();      // "ZQ-731  [ZQ-731: RX(a-bMHz) TX(c-dMHz)]"; drops one trailing "\" of FileName

} // namespace zq
