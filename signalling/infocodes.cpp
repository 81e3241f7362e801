/*
 * Reads and writes information-code groups through a view of 32 bytes, which groupView makes only
 * for a valid group number. Loads and saves alike turn an option or response outside its list into
 * 0 rather than fail. saveInfoCodeGroup is built on the single-field saves, so option, ID and name
 * are encoded the same way alone or together.
 */
#include "infocodes.h"

#include "fivetone.h"

#include "core/regions.h"
#include "core/strings.h"

namespace zq {

namespace {

// The ID digits fill bytes 3-14 and the name bytes 16-22, so the saves leave bytes 15 and 23-31 as
// they were.
constexpr int GroupSize = 32;
constexpr int OptionOff = 0;
constexpr int ResponseOff = 1;
constexpr int IdLengthOff = 2;
constexpr int IdOff = 3;
constexpr int NameOff = 16;
constexpr int ResponseCount = 3;

std::optional<ImageView> groupView(Image &image, int group)
{
    if (group < 0 || group >= InfoCodeGroupCount)
        return std::nullopt;
    return ImageView(image, addr::InfoCodeGroups + GroupSize * group, GroupSize);
}

} // namespace

QStringList infoFunctionTexts()
{
    return {LoadText(text::SquelchOff), LoadText(text::CallAll), LoadText(text::EmergencyAlarm), LoadText(text::RemotelyKill),
            LoadText(text::RemotelyStun), LoadText(text::RemotelyWakeUp),  LoadText(text::GroupCall)};
}

QStringList infoResponseTexts()
{
    return {LoadText(text::None), LoadText(text::BeepTone), LoadText(text::BeepToneAndRespond)};
}

InfoOptionRule infoOptionRule(int option)
{
    switch (option) {
    case 1: return {2, 0, true, true};    // call all
    case 2: return {2, 0, false, true};   // emergency alarm
    case 3:                               // remotely kill, stun, wake up
    case 4:
    case 5: return {3, 2, false, true};
    case 6: return {2, 0, false, false};  // group call
    // An option number outside the list gets this rule too.
    default: return {3, 0, true, false};  // squelch off
    }
}

std::optional<InfoCodeFields> loadInfoCodeGroup(Image &image, int group)
{
    const auto v = groupView(image, group);
    if (!v)
        return std::nullopt;
    InfoCodeFields f;
    const int option = v->byte(OptionOff);
    f.option = option < InfoFunctionCount ? option : 0;
    const int response = v->byte(ResponseOff);
    f.response = response < ResponseCount ? response : 0;
    for (int k = 0; k < InfoCodeIdDigits; ++k)
        f.id += QString::number(v->byte(IdOff + k), 16).toUpper();
    // The cut comes after all twelve bytes are read: bytes 1, 2, 3 with a length of 3 give "123",
    // and a length beyond the text cuts nothing.
    f.id.truncate(v->byte(IdLengthOff));
    // The blanks that pad the field go; a name's own spaces stay, or its next save would lose them.
    f.name = v->paddedText(NameOff, InfoCodeNameLength);
    while (f.name.endsWith(QLatin1Char(' ')))
        f.name.chop(1);
    return f;
}

int shownInfoResponse(int option, int response)
{
    // Option 6 offers two responses, so a stored 2 shows as 0; under option 3, which offers three,
    // it stays 2.
    return response >= 0 && response < infoOptionRule(option).responses ? response : 0;
}

bool saveInfoCodeGroup(Image &image, int group, const InfoCodeFields &fields)
{
    if (!saveInfoCodeOption(image, group, fields.option))
        return false;
    // The view needs no check here, since saveInfoCodeOption has just accepted the same group.
    groupView(image, group)->setByte(ResponseOff, quint8(fields.response >= 0 && fields.response < ResponseCount ? fields.response : 0));
    saveInfoCodeId(image, group, fields.id);
    saveInfoCodeName(image, group, fields.name);
    return true;
}

bool saveInfoCodeOption(Image &image, int group, int option)
{
    auto v = groupView(image, group);
    if (!v)
        return false;
    v->setByte(OptionOff, quint8(option >= 0 && option < InfoFunctionCount ? option : 0));
    return true;
}

bool saveInfoCodeId(Image &image, int group, const QString &id)
{
    auto v = groupView(image, group);
    if (!v)
        return false;
    const QString digits = id.left(InfoCodeIdDigits);
    v->setByte(IdLengthOff, quint8(digits.size()));
    // Clears what a longer old ID left behind; as 0 is also a digit, only the length byte tells
    // where the ID ends.
    v->fill(IdOff, InfoCodeIdDigits, 0);
    for (int k = 0; k < digits.size(); ++k)
        v->setByte(IdOff + k, quint8(toneDigitValue(digits.at(k))));
    return true;
}

bool saveInfoCodeName(Image &image, int group, const QString &name)
{
    auto v = groupView(image, group);
    if (!v)
        return false;
    v->setPaddedText(NameOff, InfoCodeNameLength, name);
    return true;
}

} // namespace zq
