#pragma once
// The image of a new, empty configuration, and the factory channels written on top of it.

#include <QByteArray>

namespace zq {

// The configured default power-on password of a new model 0x31 image (setting "DefaultPassword"):
// its six ASCII digits, or an empty array when the setting is missing or not exactly six digits.
QByteArray defaultPowerOnPassword();

// Resets every byte of RadioData to the new image of ModelCode, then takes the snapshot and
// marks the image as the last saved state. Leaves ModelCode and the band limits alone.
void InitDefaultData();

// The default image with the factory channels of ModelCode (0x31, 0x03 and 0x07 have a set) in
// channels 0-31, those channels scanned; snapshot and last saved state taken as above.
void InitFactoryChannels();

} // namespace zq
