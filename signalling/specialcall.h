#pragma once
// The five-tone special-call list (SpecialCallList, 100 entries of 32 bytes at 0x0D00) and its
// occupancy map (SpecialCallMap, a set bit marking an empty entry), as the five-tone dialog's
// grid shows them: per entry a call type, a code, a standard name, a tone length and a name.
//
// Four kinds of code share the tone-digit format (fivetone.h); the call type tells them apart:
// - plain ("" ): the digits themselves, repeat tones written as E;
// - "PTT ID": stored as "E6" and the own ID, shown with an empty code;
// - "ANI": shown as the called party's prefix (the ID and an optional separator digit, 5 or 6
//   characters), stored as prefix and own ID;
// - data message (text::Send): shown as dataMessageText(), stored as "E1", the called
//   ID and "E", then one character code a byte.
// PTT ID and ANI entries hold no copy of the own ID while shown: the store writes the own ID it
// is given, and the load recognises them only while their digits end in the own ID it is given.

#include "fivetone.h"

#include "core/image.h"

#include <QList>
#include <QString>

namespace zq {

constexpr int SpecialCallCodeDigits = 40;
constexpr int SpecialCallMessageLength = 16;
constexpr int SpecialCallNameLength = FiveToneNameLength;

// The grid's columns 1 to 5 of one entry.
struct SpecialCallRow {
    QString callType;
    QString code;
    QString standard = QStringLiteral("ZVEI1");
    QString toneLength = QStringLiteral("70");
    QString name;
    bool operator==(const SpecialCallRow &) const = default;
};

enum class SpecialCallKind { Plain, PttId, Ani, DataMessage };

// The call-type texts; the data message's is text::Send in the current Language.
QString pttIdCallType();
QString aniCallType();
QString dataMessageCallType();
// The kind a call-type text names; an empty or unknown text is a plain code.
SpecialCallKind specialCallKind(const QString &callType);

// The code column of a data message: the called ID, two ideographic spaces, text::InformationLabel
// ("Information：") and the message, all in the current Language.
QString dataMessageText(const QString &calledId, const QString &message);
// Where the message begins in that text (zero-based), behind a five-character called ID.
int dataMessageOffset();

// One entry as the grid shows it; an entry whose map bit is set shows "ZVEI1", "70" and nothing
// else. A length above 40 shows the whole code, a data message at most 16 characters.
SpecialCallRow loadSpecialCall(Image &image, int entry, const QString &ownId);
// Writes the entry and its map bit (set when call type and code are both empty); the other bits
// of the map stay. Codes are cut to 40 digits, messages to 16 characters, names to 7.
void storeSpecialCall(Image &image, int entry, const SpecialCallRow &row, const QString &ownId);

QList<SpecialCallRow> loadSpecialCallList(Image &image, const QString &ownId);
// Rows past the list's 100 entries are ignored; entries without a row are left alone.
void storeSpecialCallList(Image &image, const QList<SpecialCallRow> &rows, const QString &ownId);

} // namespace zq
