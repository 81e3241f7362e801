/*
 * Converts the five-tone settings, the own ID and the PTT ID codes between image bytes and list
 * positions or texts. A list number selects its items in fiveToneListItems() and its storage rule
 * in linearList(), and the two must agree. Codes are texts of hexadecimal digits in which "E"
 * marks a repeated tone: applyRepeatTones() sets the marks, packCode() packs two digits into a
 * byte and digitAreaText() reads them back. codeForNewOwnId() works on the text alone, so its
 * result still has to be stored.
 */
#include "fivetone.h"

#include "infocodes.h"

#include "core/listitems.h"
#include "core/regions.h"
#include "core/strings.h"

namespace zq {

namespace {

constexpr int SettingsSize = 0x15;   // 0x0320-0x0334
constexpr int OwnIdOff = 0x05;       // 0x0325-0x0329
constexpr int OwnIdDigits = 5;
constexpr int SideToneOff = 0x10;
constexpr int PttIdSize = 16;
// The digits start at byte 4 of the 16-byte record, so no more than 12 digit bytes fit.
constexpr int PttIdDigitBytes = PttIdCodeDigits / 2;

ImageView settingsView(Image &image)
{
    return ImageView(image, addr::FiveToneSettings, SettingsSize);
}

// A list whose position is the stored byte less `offset` for bytes from `lo` to `hi`; any other
// byte selects the first item.
struct LinearList {
    // `off` is the place of the byte in the settings row; `offset` is the difference between the
    // byte and the list position.
    int off;
    int offset;
    int lo;
    int hi;
};

// The linear settings lists by Combo1 index; the PTT ID pause and the stop code have rules of
// their own.
constexpr int PttIdPauseCombo = 6;
constexpr int StopCodeCombo = 8;
constexpr int PttIdPauseOff = 0x0D;
constexpr int StopCodeOff = 0x12;
// Position k stands for the k-th value here. The values have gaps, so a single offset cannot
// describe this list.
constexpr int StopCodes[] = {0, 11, 12, 13, 15};

// When the result is false, `list` is left unset and must not be read.
bool linearList(int combo, LinearList &list)
{
    switch (combo) {
    case 0: list = {0x02, 0, 0, FiveToneStandardCount - 1}; return true;   // decode standard
    case 1: list = {0x01, 0, 0, 2}; return true;                            // decode response
    case 2: list = {0x04, MinToneLength, MinToneLength, MaxToneLength}; return true;
    case 3: list = {0x0B, 1, 1, DelayListItems}; return true;               // pre-carrier time
    case 4: list = {0x0E, 0, 0, 250}; return true;                          // auto reset, 0.1 s
    case 5: list = {0x0C, 1, 1, DelayListItems}; return true;               // delay after encoding
    // Byte 5 is position 1 and byte 20 is position 16, the item "20". Position 0 is "Off", which
    // any byte outside 5-75 selects.
    case PttIdPauseCombo: list = {PttIdPauseOff, 4, 5, 75}; return true;
    case 7: list = {0x0F, 1, 1, DelayListItems}; return true;               // first delay
    case 9: list = {0x13, 0, 0, 255}; return true;                          // stop time
    case 13: list = {0x14, 0, 0, 200}; return true;                         // decode time
    default: return false;
    }
}

QStringList withOff(const QStringList &rest)
{
    return QStringList{LoadText(text::Off)} + rest;
}

} // namespace

const QStringList &fiveToneStandardNames()
{
    static const QStringList names = {
        QStringLiteral("ZVEI1"), QStringLiteral("ZVEI2"), QStringLiteral("ZVEI3"), QStringLiteral("PZVEI"),
        QStringLiteral("DVEI1"), QStringLiteral("PDVEI1"), QStringLiteral("CCIR1"), QStringLiteral("CCIR2"),
        QStringLiteral("PCCIR"), QStringLiteral("EEA"), QStringLiteral("EURO SIGNAL"), QStringLiteral("NATEL"),
        QStringLiteral("MODAL"), QStringLiteral("CCITT"),
    };
    return names;
}

QString fiveToneStandardName(int standard)
{
    // An unknown number reads as the first name, whereas fiveToneStandardOf() answers an unknown
    // name with -1, which its caller has to handle.
    return fiveToneStandardNames().value(standard, fiveToneStandardNames().first());
}

int fiveToneStandardOf(const QString &name)
{
    return int(fiveToneStandardNames().indexOf(name));
}

// Position p stands for the stored value p + MinToneLength, each unit being a step of 10 in the
// text. toneLengthPosition() is the way back.
const QStringList &toneLengthTexts()
{
    static const QStringList texts = steppedItems(MinToneLength * 10, 10, MaxToneLength - MinToneLength + 1);
    return texts;
}

int toneLengthPosition(int stored)
{
    return stored >= MinToneLength && stored <= MaxToneLength ? stored - MinToneLength : 0;
}

// Lists 10 to 12 and 14 to 17 have items but no storage rule here: loadSettingPosition() returns 0
// for them and storeSettingPosition() writes nothing.
QStringList fiveToneListItems(int index)
{
    switch (index) {
    case 0:
    case 14:
    case 16:
        return fiveToneStandardNames();
    case 1:
    case 12:
        return infoResponseTexts();
    case 2:
    case 15:
    case 17:
        return toneLengthTexts();
    case 3:
    case 5:
    case 7:
        return steppedItems(10, 10, DelayListItems);
    case 4:
        return tenthsItems(0, 250);
    case PttIdPauseCombo:
        return withOff(steppedItems(5, 1, 71));
    case StopCodeCombo:
        return withOff({QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("F")});
    case 9:
        // The count must equal the number of bytes linearList() accepts for the list: 256 for
        // 0-255 here, 201 for 0-200 in list 13.
        return steppedItems(0, 10, 256);
    case 10:
        return steppedItems(1, 1, InfoCodeGroupCount);
    case 11:
        return infoFunctionTexts();
    case 13:
        return steppedItems(0, 10, 201);
    default:
        return {};
    }
}

int loadSettingPosition(Image &image, int combo)
{
    const ImageView v = settingsView(image);
    if (combo == StopCodeCombo) {
        const int n = v.byte(StopCodeOff);
        // Byte 13 is found at position 3, the item "D"; 14 is not in the table and so selects
        // "Off".
        for (int k = 0; k < int(std::size(StopCodes)); ++k)
            if (StopCodes[k] == n)
                return k;
        return 0;
    }
    LinearList list;
    if (!linearList(combo, list))
        return 0;
    const int n = v.byte(list.off);
    return n >= list.lo && n <= list.hi ? n - list.offset : 0;
}

void storeSettingPosition(Image &image, int combo, int position)
{
    ImageView v = settingsView(image);
    // The limit comes from the items the user sees. For the stop code these are five, as many as
    // StopCodes has, so k is a valid index there.
    const int items = int(fiveToneListItems(combo).size());
    const int k = position >= 0 && position < items ? position : 0;
    if (combo == StopCodeCombo) {
        v.setByte(StopCodeOff, quint8(StopCodes[k]));
        return;
    }
    LinearList list;
    if (!linearList(combo, list))
        return;
    // The general rule would store position 0 as 0 + 4 = 4, but "Off" is stored as 0.
    if (combo == PttIdPauseCombo && k == 0) {
        v.setByte(list.off, 0);   // "Off"
        return;
    }
    v.setByte(list.off, quint8(k + list.offset));
}

QString loadOwnId(Image &image)
{
    const ImageView v = settingsView(image);
    QString id;
    for (int k = 0; k < OwnIdDigits; ++k)
        id += QString::number(v.byte(OwnIdOff + k));
    return id;
}

void storeOwnId(Image &image, const QString &ownId)
{
    ImageView v = settingsView(image);
    for (int k = 0; k < OwnIdDigits; ++k) {
        const QChar c = k < ownId.size() ? ownId.at(k) : QChar();
        // isDigit() also accepts digits of other scripts, for which the subtraction would give no
        // digit value, so the range test limits it to ASCII. A missing character is a null QChar
        // and gives 0: "12" is stored as 1, 2, 0, 0, 0.
        v.setByte(OwnIdOff + k, c.isDigit() && c.unicode() < 0x80 ? quint8(c.unicode() - '0') : 0);
    }
}

bool loadSideTone(Image &image)
{
    // Any byte other than 0 counts as on, though storing writes only 0 or 1.
    return settingsView(image).byte(SideToneOff) != 0;
}

void storeSideTone(Image &image, bool on)
{
    settingsView(image).setByte(SideToneOff, on ? 1 : 0);
}

// Lower-case letters are accepted. Any other character gives 0, which the caller cannot tell from
// the digit "0".
int toneDigitValue(QChar c)
{
    const char16_t u = c.toUpper().unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return 0;
}

// The bytes 0x12 0xE4 read as "12E4". The text covers the whole area including its padding, so a
// caller that knows the code's length has to cut it.
QString digitAreaText(const ImageView &view, int off, int bytes)
{
    return QString::fromLatin1(view.bytes(off, bytes).toHex().toUpper());
}

void packCode(ImageView &view, int off, int bytes, const QString &code, bool firstPairRepeat)
{
    // Bytes past the end of a shorter code are left at 0.
    view.fill(off, bytes, 0);
    const QString s = code.left(2 * bytes);
    for (int p = 0; p < s.size() / 2; ++p) {
        const int high = toneDigitValue(s.at(2 * p));
        int low = toneDigitValue(s.at(2 * p + 1));
        // With `firstPairRepeat`, "1123" is stored as 0x1E 0x23, otherwise as 0x11 0x23. Later
        // pairs are not examined, so their marks must already be in the text.
        if (firstPairRepeat && p == 0 && s.at(1) == s.at(0))
            low = 14;
        view.setByte(off + p, quint8(high * 16 + low));
    }
    // An odd last digit goes into the high half and 14 fills the low half: "123" becomes 0x12
    // 0x3E. Only a length kept elsewhere tells this filler from a repeat mark.
    if (s.size() % 2 != 0)
        view.setByte(off + s.size() / 2, quint8(toneDigitValue(s.back()) * 16 + 14));
}

// The second of two equal neighbours becomes "E", and the scan goes on behind it, so a third equal
// digit stays: "11123" gives "1E123" and "1111" gives "1E1E". `limit` is the number of positions
// tried as the first of a pair; a negative one covers the whole code.
QString applyRepeatTones(const QString &code, int limit)
{
    QString s = code;
    const int last = limit < 0 ? int(s.size()) : limit;
    int i = 0;   // zero-based: compares character i + 1 with character i
    while (i < last) {
        if (i + 1 < s.size() && s.at(i + 1) == s.at(i)) {
            s[i + 1] = QLatin1Char('E');
            i += 2;
        } else {
            i += 1;
        }
    }
    return s;
}

QString codeBoxRepeatTones(const QString &code)
{
    // For a code of this form the limit of 8 makes the ninth character the last that can become a
    // mark; from the tenth on the text is untouched. The size test has to come before at(7).
    const bool message = code.startsWith(QLatin1String("E1")) && code.size() >= 8 && code.at(7) == QLatin1Char('E');
    return applyRepeatTones(code, message ? 8 : -1);
}

QString codeForNewOwnId(const QString &code, const QString &previousId, const QString &ownId)
{
    // With the ID "12345" changed to "54321", "6789012345" becomes "6789054321". A code of another
    // length is left alone even if it ends in the old ID, except for "E6" followed by just that
    // ID.
    if ((code.size() == 10 || code.size() == 11) && code.right(5) == previousId)
        return code.left(code.size() - 5) + ownId;
    if (code == QLatin1String("E6") + previousId)
        return QLatin1String("E6") + ownId;
    return code;
}

PttIdFields loadPttIdCode(Image &image, int base)
{
    const ImageView v(image, base, PttIdSize);
    PttIdFields f;
    const int standard = v.byte(1);
    f.standard = standard < FiveToneStandardCount ? standard : 0;
    f.toneLength = toneLengthPosition(v.byte(3));
    // Cutting to the count in byte 2 drops the padding and an odd code's filler: 0x12 0x3E with
    // count 3 gives "123". A count beyond the area returns all its digits.
    f.code = digitAreaText(v, 4, PttIdDigitBytes).left(v.byte(2));
    return f;
}

// Byte 0 of the record is neither read nor written, so it keeps what the image holds. A standard
// or tone length outside its list is stored as the first one.
void storePttIdCode(Image &image, int base, const PttIdFields &fields)
{
    ImageView v(image, base, PttIdSize);
    // The code is cut before its size is stored, so that the count does not exceed the digits
    // packCode() has room for.
    const QString code = fields.code.left(PttIdCodeDigits);
    v.setByte(1, quint8(fields.standard >= 0 && fields.standard < FiveToneStandardCount ? fields.standard : 0));
    v.setByte(2, quint8(code.size()));
    v.setByte(3, quint8(fields.toneLength >= 0 && fields.toneLength < int(toneLengthTexts().size())
                            ? fields.toneLength + MinToneLength
                            : MinToneLength));
    packCode(v, 4, PttIdDigitBytes, code);
}

} // namespace zq
