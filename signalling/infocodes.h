#pragma once
// The eight five-tone information-code groups (InfoCodeGroup, 0x0500-0x05FF, 32 bytes each):
// function option, decode response, an ID of up to twelve tone digits and a seven-character name.
// The five-tone dialog shows one group at a time and writes it at once; every call names its group
// 0-7 and is refused for any other number, so no save reaches past the region.

#include "fivetone.h"

#include "core/image.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace zq {

constexpr int InfoCodeGroupCount = 8;
constexpr int InfoCodeIdDigits = 12;
constexpr int InfoCodeNameLength = FiveToneNameLength;

// InfoFunction: 0 squelch off, 1 call all, 2 emergency alarm, 3 remotely kill, 4 remotely stun,
// 5 remotely wake up, 6 group call.
constexpr int InfoFunctionCount = 7;
QStringList infoFunctionTexts();                  // in the current Language
// "None", "Beep Tone", "Beep Tone & Respond": decode responses 0 to 2.
QStringList infoResponseTexts();

// What a choice of function option does to the response list and the name box.
struct InfoOptionRule {
    int responses = 3;           // the list offers responses 0 to responses - 1
    int preset = 0;              // the response the choice selects
    bool responseEnabled = true;
    bool nameEnabled = true;     // a disabled name box is also emptied
    bool operator==(const InfoOptionRule &) const = default;
};
InfoOptionRule infoOptionRule(int option);

struct InfoCodeFields {
    int option = 0;              // position in the function list
    int response = 0;            // decode response 0-2
    QString id;                  // tone digits "0"-"9", "A"-"F"
    QString name;
    bool operator==(const InfoCodeFields &) const = default;
};

// The group as the dialog shows it: an option of 7 or more as 0, a response outside 0-2 as 0, the
// ID bytes in hexadecimal cut to the length byte, a name with a 0 byte as empty and without its
// spaces. Nothing for a group outside 0-7.
std::optional<InfoCodeFields> loadInfoCodeGroup(Image &image, int group);
// The response a loaded group shows under its option: the stored one when the option's list
// offers it, else "None" (0).
int shownInfoResponse(int option, int response);

// The saves return false, writing nothing, for a group outside 0-7.
bool saveInfoCodeGroup(Image &image, int group, const InfoCodeFields &fields);
// Byte +0, as a choice of option writes it at once.
bool saveInfoCodeOption(Image &image, int group, int option);
// The ID: its length and one digit a byte, the other digit bytes 0; cut to twelve digits.
bool saveInfoCodeId(Image &image, int group, const QString &id);
// The name: seven bytes padded with spaces, or seven 0 bytes when it is empty.
bool saveInfoCodeName(Image &image, int group, const QString &name);

} // namespace zq
