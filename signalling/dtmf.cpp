/*
 * Turns the DTMF bytes of the image into list items and texts, and writes them back. Loading and
 * saving share listField(), which holds the address and value rule of each list that has a byte of
 * its own; the ANI list is one bit of a shared byte and is handled apart. DtmfCode packs and
 * unpacks the digit codes. Loading and saving again can change bytes, since values outside a list
 * become its first item and digits beyond a code's length are cleared. The functions at the end
 * work on texts alone.
 */
#include "dtmf.h"

#include "core/listitems.h"
#include "core/regions.h"
#include "core/strings.h"

namespace zq {

namespace {

// Both directions of the conversion read this table, so a change of its order would change the
// meaning of every stored code.
constexpr char DigitTable[] = "0123456789ABCD*#";
constexpr int AniBit = 2;
constexpr int SelfIdOffset = 7;    // in the settings row
constexpr int SideToneOffset = 13;
constexpr int MemoryRowSize = 16;
// The kill code before it takes 7 digit bytes and a length byte, hence the 8.
constexpr int RemoteStun = addr::DtmfRemoteCodes + 8;

// A list saved by item: item k stands for k + shift, except item 0 when it has a value of its own.
struct ListField {
    int address;
    int count;
    int shift;
    int itemZeroValue;   // -1: item 0 stands for shift as the others do

    // For the group code (count 7, shift 9, own value 255) item 0 gives 255 and item 1 gives 10,
    // the digit "A". An item outside the list is first turned into item 0, so it gets that item's
    // value too.
    int valueOf(int item) const
    {
        if (item < 0 || item >= count)
            item = 0;
        return item == 0 && itemZeroValue >= 0 ? itemZeroValue : item + shift;
    }
    // The own value of item 0 needs no test, because whatever matches no other item selects item
    // 0. For the group code, 12 gives item 3, while 255 gives 246, which is beyond the 7 items,
    // and so 0.
    int itemOf(int value) const
    {
        const int first = itemZeroValue >= 0 ? 1 : 0;
        const int item = value - shift;
        return item >= first && item < count ? item : 0;
    }
};

const ListField &listField(int list)
{
    static const ListField transmit{addr::DtmfTransmitTime, 6, 0, -1};
    // The entries follow the list numbers from SeparatorList on, not the addresses, because the
    // table is indexed by list - SeparatorList. That is why offset 0x4 stands before 0x3.
    static const ListField row46[] = {
        {addr::DtmfSettings + 0x0, 6, 10, -1},    // separator "A"-"#"
        {addr::DtmfSettings + 0x1, 7, 9, 255},    // group code: "Off", then "A"-"#"
        {addr::DtmfSettings + 0x2, 3, 0, -1},     // decoding response
        {addr::DtmfSettings + 0x4, 251, 0, -1},   // first digit time 0-2500 ms
        {addr::DtmfSettings + 0x3, 250, 1, -1},   // pretime 10-2500 ms
        {addr::DtmfSettings + 0x5, 251, 0, -1},   // auto reset time 0.0-25.0 s
        {addr::DtmfSettings + 0xE, 250, 1, -1},   // time-lapse after encoding 10-2500 ms
        {addr::DtmfSettings + 0xF, 72, 4, 0},     // PTT ID pause: "Off", then 5-75 s
    };
    // AniList has no entry, so callers must skip it; without assertions it would index the table
    // at -3.
    Q_ASSERT(list == TransmitTimeList || (list >= SeparatorList && list <= PttIdPauseList));
    return list == TransmitTimeList ? transmit : row46[list - SeparatorList];
}

DtmfCode memoryCode(Image &image, int memory)
{
    return {image, addr::DtmfMemory + MemoryRowSize * memory, DtmfCode::CodeBytes};
}

const QStringList &letterItems()
{
    static const QStringList letters{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                     QStringLiteral("D"), QStringLiteral("*"), QStringLiteral("#")};
    return letters;
}

} // namespace

QChar dtmfCharacter(int value)
{
    // The mask keeps the index within the sixteen characters for any value: 0x1A reads as "A".
    return QLatin1Char(DigitTable[value & 0x0F]);
}

int dtmfDigitValue(QChar c)
{
    for (int v = 0; v < 16; ++v)
        if (c == QLatin1Char(DigitTable[v]))
            return v;
    return -1;
}

QChar admitDtmfDigit(QChar c)
{
    // Only "a" to "d" are raised. A null QChar tells the caller that the character is refused.
    const QChar raised = c >= QLatin1Char('a') && c <= QLatin1Char('d') ? c.toUpper() : c;
    return dtmfDigitValue(raised) >= 0 ? raised : QChar();
}

// The length byte follows the digits, so m_digitBytes is both the number of digit bytes and the
// offset of the length byte.
DtmfCode::DtmfCode(Image &image, int base, int digitBytes) : m_view(image, base, digitBytes + 1), m_digitBytes(digitBytes)
{
}

QString DtmfCode::text() const
{
    // The cap keeps the loop inside the digit bytes: with 12 of them, a length of 30 would run on
    // into the length byte and past it.
    const int length = qMin<int>(m_view.byte(m_digitBytes), maxLength());
    QString text;
    for (int i = 0; i < length; ++i)
        text.append(dtmfCharacter(m_view.nibble(0, i)));
    return text;
}

void DtmfCode::setText(const QString &text)
{
    const int length = qMin<int>(int(text.size()), maxLength());
    // Clearing first removes the tail of a longer old code: "12" written over "1234" leaves the
    // bytes 0x12, 0x00 and the length 2.
    m_view.fill(0, m_digitBytes, 0);
    for (int i = 0; i < length; ++i)
        m_view.setNibble(0, i, quint8(qMax(0, dtmfDigitValue(text[i]))));
    m_view.setByte(m_digitBytes, quint8(length));
}

// The number of items must agree with `count` in listField(), as loading can yield any position
// below it. The PTT ID pause has "Off" and 71 steps, 72 in all.
QStringList dtmfListItems(int list)
{
    switch (list) {
    case AniList:
        return {LoadText(text::Off), LoadText(text::On)};
    case TransmitTimeList: {
        QStringList items;
        for (const char *ms : {"30", "50", "100", "200", "300", "500"})
            items << QLatin1String(ms) + LoadText(text::Milliseconds);
        return items;
    }
    case SeparatorList:
        return letterItems();
    case GroupCodeList:
        return QStringList{LoadText(text::Off)} + letterItems();
    case ResponseList:
        return {LoadText(text::None), LoadText(text::BeepTone), LoadText(text::BeepToneAndRespond)};
    case FirstDigitTimeList:
        return steppedItems(0, 10, 251);
    case PretimeList:
    case TimeLapseList:
        return steppedItems(10, 10, 250);
    case AutoResetTimeList:
        return tenthsItems(0, 250);
    case PttIdPauseList:
        return QStringList{LoadText(text::Off)} + steppedItems(5, 1, 71);
    default:
        return {};
    }
}

DtmfState loadDtmf(Image &image)
{
    DtmfState s;
    s.item[AniList] = ImageView(image, addr::SharedFlags, 1).bits(0, AniBit, 1);
    for (int list : DtmfLists)
        if (list != AniList)
            s.item[list] = listField(list).itemOf(image.at(listField(list).address));

    const ImageView row(image, addr::DtmfSettings, 16);
    // The self ID holds one digit in each byte as a plain number, unlike the packed codes.
    for (int i = 0; i < SelfIdLength; ++i)
        s.selfId += QString::number(row.byte(SelfIdOffset + i));
    s.sideTone = row.byte(SideToneOffset) == 1;

    s.bot = DtmfCode(image, addr::DtmfPttIdBot, DtmfCode::CodeBytes).text();
    s.eot = DtmfCode(image, addr::DtmfPttIdEot, DtmfCode::CodeBytes).text();
    s.remoteKill = DtmfCode(image, addr::DtmfRemoteCodes, DtmfCode::RemoteBytes).text();
    s.remoteStun = DtmfCode(image, RemoteStun, DtmfCode::RemoteBytes).text();
    for (int m = 0; m < DtmfMemoryCount; ++m)
        s.memories[m] = memoryCode(image, m).text();
    return s;
}

// The memories are written as given, so followSelfId() has to run before this if they are to take
// up a new self ID.
void saveDtmf(Image &image, const DtmfState &s)
{
    ImageView(image, addr::SharedFlags, 1).setBits(0, AniBit, 1, s.item[AniList] == 1 ? 1 : 0);
    for (int list : DtmfLists)
        if (list != AniList)
            image.at(listField(list).address) = quint8(listField(list).valueOf(s.item[list]));

    // Only the digits of the box are read; one that is missing or not a digit is stored as 0.
    ImageView row(image, addr::DtmfSettings, 16);
    // An ID that is too short is thus stored as padIdRight() would complete it: "7" becomes 7, 0,
    // 0.
    for (int i = 0; i < SelfIdLength; ++i) {
        const QChar c = i < s.selfId.size() ? s.selfId[i] : QLatin1Char('0');
        row.setByte(SelfIdOffset + i, c >= QLatin1Char('0') && c <= QLatin1Char('9') ? quint8(c.unicode() - '0') : 0);
    }
    row.setByte(SideToneOffset, s.sideTone ? 1 : 0);

    DtmfCode(image, addr::DtmfPttIdBot, DtmfCode::CodeBytes).setText(s.bot);
    DtmfCode(image, addr::DtmfPttIdEot, DtmfCode::CodeBytes).setText(s.eot);
    DtmfCode(image, addr::DtmfRemoteCodes, DtmfCode::RemoteBytes).setText(s.remoteKill);
    DtmfCode(image, RemoteStun, DtmfCode::RemoteBytes).setText(s.remoteStun);
    for (int m = 0; m < DtmfMemoryCount; ++m)
        memoryCode(image, m).setText(s.memories[m]);
}

QString padIdRight(const QString &id)
{
    // A longer ID is returned uncut.
    return id.size() >= SelfIdLength ? id : id + QString(SelfIdLength - id.size(), QLatin1Char('0'));
}

void followSelfId(std::array<QString, DtmfMemoryCount> &memories, const QString &oldId, const QString &newId)
{
    // A memory consisting of the ID alone is left as it is. With "123" changed to "500", "A123"
    // becomes "A500" but "123" stays. An old ID that has not exactly three characters matches
    // nothing.
    for (QString &m : memories)
        if (m.size() > SelfIdLength && m.right(SelfIdLength) == oldId)
            m = m.left(m.size() - SelfIdLength) + newId;
}

// With the other ID "12345" and the self ID "100" this gives "12345*100" for Ani and "*100" for
// PttId. Both end in the self ID after at least one character, so followSelfId() can update them
// once they are in a memory.
QString specialDtmfCode(SpecialDtmfCall type, const QString &otherId, const QString &selfId)
{
    const QString tail = QLatin1Char('*') + selfId;
    return type == SpecialDtmfCall::Ani ? otherId + tail : tail;
}

} // namespace zq
