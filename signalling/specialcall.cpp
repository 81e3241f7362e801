/*
 * Translates list entries between their stored bytes and the texts of a grid row. Storing picks
 * the encoding by the call-type text, while loading infers the type from the length byte, the
 * digits and the own ID, so the two sides must change together. Data messages also depend on the
 * current Language, which supplies their call type and the place where the message begins; a row
 * must be stored under the Language it was built in.
 */
#include "specialcall.h"

#include "fivetone.h"

#include "core/regions.h"
#include "core/strings.h"

namespace zq {

namespace {

// The digit area is bytes 4-23, so a data message starting at byte 8 ends with its 16th character
// at byte 23. A store leaves bytes 0 and 31 of the entry as they were.
constexpr int StandardOff = 1;
constexpr int LengthOff = 2;
constexpr int ToneLengthOff = 3;
constexpr int DigitOff = 4;
constexpr int DigitBytes = SpecialCallCodeDigits / 2;
constexpr int MessageOff = 8;             // a data message's character codes, one a byte
constexpr int MessageDigits = 8;          // "E1", the called ID and "E" in bytes 4-7
constexpr int NameOff = 24;
constexpr int CalledIdLength = 5;
const QString Ideographic2 = QStringLiteral("\u3000\u3000");

// The entry number is not checked here; callers keep it within 0 to 99.
ImageView entryView(Image &image, int entry)
{
    return ImageView(image, addr::SpecialCallList + addr::SpecialCallEntrySize * entry, addr::SpecialCallEntrySize);
}

ImageView mapView(Image &image)
{
    return ImageView(image, addr::SpecialCallMap, (addr::SpecialCallEntries + 7) / 8);
}

// A called ID as a code writes it, with its repeat tones turned back into digits: a second
// character E becomes the first, then a fourth E the third.
QString withoutPrefixRepeats(QString id)
{
    // For example, "1E3E5" becomes "113E5" here and "11335" in the next step.
    if (id.size() > 1 && id.at(1) == QLatin1Char('E'))
        id[1] = id.at(0);
    if (id.size() > 3 && id.at(3) == QLatin1Char('E'))
        id[3] = id.at(2);
    return id;
}

// Half of `digits` as the list has always counted it: a half rounds to the even whole number.
int messageLength(int digits)
{
    // 3 digits halve to 1.5 and give 2, 5 halve to 2.5 and give 2, 7 halve to 3.5 and give 4.
    const int half = digits / 2;
    return digits % 2 != 0 && half % 2 != 0 ? half + 1 : half;
}

void decodeCode(ImageView &v, const QString &ownId, SpecialCallRow &row)
{
    const QString h = digitAreaText(v, DigitOff, DigitBytes);
    // The order of the tests below matters: ANI comes before the data message, so a 10-digit code
    // that starts with E1 but ends in the own ID loads as ANI.
    const int n = v.byte(LengthOff);
    if (n == 7 && h.left(7) == QLatin1String("E6") + ownId) {
        row.callType = pttIdCallType();
    } else if (n == 11 && h.mid(6, 5) == ownId) {
        row.callType = aniCallType();
        row.code = withoutPrefixRepeats(h.left(6));
    } else if (n == 10 && h.mid(5, 5) == ownId) {
        row.callType = aniCallType();
        row.code = h.left(5);
    } else if (n > 7 && h.startsWith(QLatin1String("E1")) && h.at(7) == QLatin1Char('E')) {
        row.callType = dataMessageCallType();
        // A called ID beginning with 1 is stored with an E there, because it follows the 1 of
        // "E1": "E1E2345E" gives back 12345.
        const QString calledId = h.at(2) == QLatin1Char('E') ? QLatin1Char('1') + h.mid(3, 4)
                                                             : withoutPrefixRepeats(h.mid(2, 5));
        const int length = qMin(messageLength(n - MessageDigits), int(SpecialCallMessageLength));
        row.code = dataMessageText(calledId, v.text(MessageOff, length));
    } else {
        row.code = h.left(n);
    }
}

void encodeDataMessage(ImageView &v, const QString &code)
{
    const QString message = code.mid(dataMessageOffset()).left(SpecialCallMessageLength);
    const QString digits = code.startsWith(QLatin1Char('1'))
                               ? QLatin1String("E1E") + code.mid(1, 4) + QLatin1Char('E')
                               : QLatin1String("E1") + code.left(CalledIdLength) + QLatin1Char('E');
    // The length counts digits, two for each character: a message of 5 gives 8 + 2 * 5 = 18, and
    // the full 16 give 40, the end of the digit area.
    v.setByte(LengthOff, quint8(MessageDigits + 2 * message.size()));
    packCode(v, DigitOff, MessageDigits / 2, digits, true);
    v.setText(MessageOff, int(message.size()), message, 0);
}

} // namespace

QString pttIdCallType()
{
    return QStringLiteral("PTT ID");
}

QString aniCallType()
{
    return QStringLiteral("ANI");
}

QString dataMessageCallType()
{
    return LoadText(text::Send);
}

SpecialCallKind specialCallKind(const QString &callType)
{
    if (callType == pttIdCallType())
        return SpecialCallKind::PttId;
    if (callType == aniCallType())
        return SpecialCallKind::Ani;
    // The test for empty keeps an empty translation from turning plain rows, whose call type is
    // empty, into data messages.
    if (!callType.isEmpty() && callType == dataMessageCallType())
        return SpecialCallKind::DataMessage;
    return SpecialCallKind::Plain;
}

QString dataMessageText(const QString &calledId, const QString &message)
{
    return calledId + Ideographic2 + LoadText(text::InformationLabel) + message;
}

int dataMessageOffset()
{
    // Measured on a text with a dummy ID and no message, so it follows the label of the current
    // Language: a label of 12 characters gives 5 + 2 + 12 = 19.
    return int(dataMessageText(QString(CalledIdLength, QLatin1Char('0')), QString()).size());
}

SpecialCallRow loadSpecialCall(Image &image, int entry, const QString &ownId)
{
    SpecialCallRow row;
    if (mapView(image).bit(entry))
        return row;
    ImageView v = entryView(image, entry);
    row.standard = fiveToneStandardName(v.byte(StandardOff));
    row.toneLength = toneLengthTexts().at(toneLengthPosition(v.byte(ToneLengthOff)));
    decodeCode(v, ownId, row);
    row.name = v.paddedText(NameOff, SpecialCallNameLength);
    return row;
}

void storeSpecialCall(Image &image, int entry, const SpecialCallRow &row, const QString &ownId)
{
    ImageView v = entryView(image, entry);
    // A name with a negative index is stored as 0; an unknown tone length likewise becomes
    // MinToneLength.
    v.setByte(StandardOff, quint8(qMax(0, fiveToneStandardOf(row.standard))));
    const int toneLength = int(toneLengthTexts().indexOf(row.toneLength));
    v.setByte(ToneLengthOff, quint8(MinToneLength + qMax(0, toneLength)));
    // Old digits must go before new ones are packed, as a code may fill only part of the area.
    v.fill(DigitOff, DigitBytes, 0);
    // An empty entry still gets its other bytes written; the set bit alone makes the next load
    // show it blank.
    mapView(image).setBit(entry, row.callType.isEmpty() && row.code.isEmpty());

    switch (specialCallKind(row.callType)) {
    case SpecialCallKind::Plain: {
        const QString code = row.code.left(SpecialCallCodeDigits);
        v.setByte(LengthOff, quint8(code.size()));
        packCode(v, DigitOff, DigitBytes, code);
        break;
    }
    case SpecialCallKind::PttId:
        v.setByte(LengthOff, 7);
        packCode(v, DigitOff, DigitBytes, QLatin1String("E6") + ownId.left(CalledIdLength).leftJustified(CalledIdLength, QLatin1Char('0')));
        break;
    case SpecialCallKind::Ani: {
        const QString code = (row.code + ownId).left(SpecialCallCodeDigits);
        v.setByte(LengthOff, quint8(code.size()));
        packCode(v, DigitOff, DigitBytes, code, true);
        break;
    }
    case SpecialCallKind::DataMessage:
        encodeDataMessage(v, row.code);
        break;
    }

    v.setPaddedText(NameOff, SpecialCallNameLength, row.name);
}

QList<SpecialCallRow> loadSpecialCallList(Image &image, const QString &ownId)
{
    QList<SpecialCallRow> rows;
    rows.reserve(addr::SpecialCallEntries);
    for (int i = 0; i < addr::SpecialCallEntries; ++i)
        rows.append(loadSpecialCall(image, i, ownId));
    return rows;
}

void storeSpecialCallList(Image &image, const QList<SpecialCallRow> &rows, const QString &ownId)
{
    for (int i = 0; i < qMin(int(rows.size()), addr::SpecialCallEntries); ++i)
        storeSpecialCall(image, i, rows.at(i), ownId);
}

} // namespace zq
