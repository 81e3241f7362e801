#pragma once
// The DTMF fields of the image: the packed digit codes, the settings row with its two bytes among
// the function settings, the remote codes, the PTT ID codes and the sixteen memories, each turned
// into the state of the DTMF dialog's controls and back. Also the dialog's text rules (the
// characters a code box takes, the self ID completed on the right and followed by the memories
// built from it, the special-call codes), which need no widget either.

#include "callmaps.h"
#include "core/image.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <array>

namespace zq {

// --- DtmfCode ------------------------------------------------------------------------------------

// "0"-"9", "A"-"D", "*", "#" are the digit values 0-15.
QChar dtmfCharacter(int value);
int dtmfDigitValue(QChar c);   // -1 for a character outside the table
// What a code box admits: the table's characters, "a"-"d" raised to "A"-"D".
QChar admitDtmfDigit(QChar c);

// A code of `digitBytes` bytes of two digits each, high nibble first, followed by its length byte.
class DtmfCode {
public:
    static constexpr int CodeBytes = 12;     // PTT ID codes and memories: up to 24 characters
    static constexpr int RemoteBytes = 7;    // remote kill and stun: up to 14 characters

    DtmfCode(Image &image, int base, int digitBytes);

    int maxLength() const { return 2 * m_digitBytes; }
    // Empty when the length byte is 0; a length beyond the field shows every digit of it.
    QString text() const;
    // Every digit byte and the length byte are written; a character outside the table is stored
    // as 0 and still counted. Characters past the field's room are not stored.
    void setText(const QString &text);

private:
    ImageView m_view;
    int m_digitBytes;
};

// --- The dialog's controls -----------------------------------------------------------------------

// The lists of the DTMF dialog by their element of Combo1, which has no element 2.
enum DtmfList {
    AniList = 0,
    TransmitTimeList = 1,
    SeparatorList = 3,
    GroupCodeList = 4,
    ResponseList = 5,
    FirstDigitTimeList = 6,
    PretimeList = 7,
    AutoResetTimeList = 8,
    TimeLapseList = 9,
    PttIdPauseList = 10,
};
constexpr int DtmfListSlots = 11;
constexpr std::array<int, 10> DtmfLists = {0, 1, 3, 4, 5, 6, 7, 8, 9, 10};

// The items of a list in the current Language.
QStringList dtmfListItems(int list);

// What the dialog shows of the image: the item of every list, the side-tone box and the texts.
struct DtmfState {
    std::array<int, DtmfListSlots> item{};   // by Combo1 element; element 2 unused
    bool sideTone = false;
    QString selfId;
    QString bot, eot, remoteKill, remoteStun;
    std::array<QString, DtmfMemoryCount> memories;
};

// A stored value outside a list's values selects its first item.
DtmfState loadDtmf(Image &image);
// Writes every field, changed or not; of 0x0230 only bit 2. An item outside its list is saved as
// the first item.
void saveDtmf(Image &image, const DtmfState &state);

// --- Text rules ----------------------------------------------------------------------------------

constexpr int SelfIdLength = 3;
constexpr int OtherIdLength = 5;

// An ID completed on the right with "0" to three characters: "1" becomes "100", "" "000".
QString padIdRight(const QString &id);

// The memories that end in the old self ID after more than it, made to end in the new one.
void followSelfId(std::array<QString, DtmfMemoryCount> &memories, const QString &oldId, const QString &newId);

// The special-call types of the composer and the code each composes.
enum class SpecialDtmfCall { Ani = 0, PttId = 1 };
QString specialDtmfCode(SpecialDtmfCall type, const QString &otherId, const QString &selfId);

} // namespace zq
