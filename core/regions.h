#pragma once
// The memory map of the whole radio: where every region of the image lies, who writes it and
// what a new image holds there. Forms address the image only through these names.

#include <QList>
#include <QString>

namespace zq::addr {

constexpr int RadioRow0 = 0x0000;          // row 0: a radio read fills it from radio 0x0040-0x004F
constexpr int EmbeddedInfo = 0x0010;        // rows 1-15, the radio's information area
constexpr int EmbeddedInfoEnd = 0x00FF;
constexpr int ModelMirror = 0x0017;         // mirror of ModelCode
constexpr int ProductionDate = 0x0030;      // ten characters
constexpr int ProductionDateLen = 10;
constexpr int EmptyChannelMap = 0x0100;     // bits 0-201
constexpr int ScanSkipMap = 0x0120;         // bits 0-201
constexpr int ChannelMapBytes = 26;         // 0x0100-0x0119, 0x0120-0x0139
constexpr int StartingPassword = 0x0210;    // six ASCII digits, space padded
constexpr int StartingPasswordLen = 6;
constexpr int FunctionSettings = 0x0220;    // 0x0220-0x0238
constexpr int SquelchLevel = 0x0223;
constexpr int BacklightBrightness = 0x0228;
constexpr int KeyLockFlags = 0x022A;
constexpr int TimeOutTimer = 0x022C;
constexpr int Beep = 0x022F;
constexpr int SharedFlags = 0x0230;         // bits 0-1 function setup, bit 2 DTMF
constexpr int DtmfTransmitTime = 0x0232;
constexpr int PasswordEnable = 0x0238;
constexpr int ChannelPB = 0x0260;
constexpr int ChannelPA = 0x0280;
constexpr int ChannelVFO = 0x02C0;
constexpr int DtmfSettings = 0x02E0;
constexpr int DtmfRemoteCodes = 0x02F0;
constexpr int TwoToneSettings = 0x0300;
constexpr int TwoToneFrequencies = 0x0310;
constexpr int FiveToneSettings = 0x0320;
constexpr int DtmfPttIdBot = 0x0340;
constexpr int DtmfPttIdEot = 0x0350;
constexpr int PttIdBot = 0x0360;
constexpr int PttIdEot = 0x0370;
constexpr int TwoToneListMap = 0x0380;      // bits 0-31
constexpr int SpecialCallMap = 0x0390;      // bits 0-99
constexpr int EmergencySettings = 0x03A0;
constexpr int ScanSettings = 0x03B0;
constexpr int StartingDisplay = 0x03E0;     // seven ASCII characters, space padded
constexpr int StartingDisplayLen = 7;
constexpr int SettingsLastRow = 0x03F0;     // row 63, no field, 0xFF in a new image
constexpr int DtmfMemory = 0x0400;          // M1-M16, one row each
constexpr int InfoCodeGroups = 0x0500;      // eight groups of 32 bytes
constexpr int TwoToneCallList = 0x0B00;     // 32 entries of 16 bytes
constexpr int TwoToneCallEntries = 32;
constexpr int TwoToneCallEntrySize = 16;
constexpr int SpecialCallList = 0x0D00;     // 100 entries of 32 bytes
constexpr int SpecialCallEntries = 100;
constexpr int SpecialCallEntrySize = 32;
constexpr int CommNoteIds = 0x1980;         // 5 bytes per entry 0-127
constexpr int CommNoteNames = 0x1C00;       // 8-byte slot per entry 0-127
constexpr int CommNoteEnd = 0x1FFF;
constexpr int MemoryChannels = 0x2000;      // channel n at 0x2000 + 32n
constexpr int MemoryChannelCount = 200;
constexpr int ChannelRecordSize = 32;

} // namespace zq::addr

namespace zq {

// FunctionAndSignalling: function setup and the DTMF dialog share the region, each changing only
// its own bits.
enum class RegionOwner { RadioLink, RadioDataCore, ChannelEditing, FunctionSettings, Signalling, FunctionAndSignalling, NoField };
enum class RegionFill { Zero, FF, Defaults };   // Defaults: the default image writes individual values

struct Region {
    int first;
    int last;               // inclusive
    QString name;
    RegionOwner owner;
    RegionFill fill;
};

// Every address 0x0000-0x3FFF lies in exactly one region; regions are in address order.
const QList<Region> &regionTable();
const Region &regionAt(int addr);

} // namespace zq
