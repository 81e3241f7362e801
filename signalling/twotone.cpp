/*
 * Converts two-tone settings, tone frequencies and a call list between image bytes and the texts
 * and list indices of a dialog. Frequencies pass through integer tenths of a hertz, and
 * out-of-range values are replaced on loading as well as on saving. The decode format isn't stored
 * as such: loadDecodeFormat finds it by comparing the stored tone pair with the box texts, so the
 * frequencies must be loaded first. Saving goes the other way, writing the four tones before it
 * copies the chosen pair and works out the dividers.
 */
#include "twotone.h"

#include "core/listitems.h"
#include "core/regions.h"

#include <QList>
#include <algorithm>

namespace zq::twotone {

namespace {

// Row 48: offsets in TwoToneSettings.
constexpr int FirstDecodeTone = 0x00;
constexpr int SecondDecodeTone = 0x02;
constexpr int FirstDecodeDivider = 0x04;
constexpr int SecondDecodeDivider = 0x06;
constexpr int Response = 0x08;
constexpr int FirstDuration = 0x09;
constexpr int SecondDuration = 0x0A;
constexpr int LongDuration = 0x0B;
constexpr int Gap = 0x0C;
constexpr int AutoReset = 0x0D;
constexpr int SideTone = 0x0E;

constexpr int DurationOffset = 5;   // 0.5 s, the first item
// Stored values 5 to 100, which are 0.5 to 10.0 seconds.
constexpr int DurationCount = 96;
constexpr int GapCount = 21;        // 0-2000 ms: every item reloads as itself
constexpr int AutoResetCount = 251;
constexpr int ResponseCount = 3;

// Scaled by ten so that tenths divide it directly. The lowest tone, 2880, gives the largest
// divider, 16666, which fits 16 bits.
constexpr qint64 DecodeClock = 48000000;   // 4800000 Hz, over tenths of a hertz
constexpr int CallClock = 600000;

// One entry of the call list.
constexpr int CallFirstDivider = 0;
constexpr int CallSecondDivider = 2;
constexpr int CallFirstFrequency = 4;
constexpr int CallSecondFrequency = 6;
constexpr int CallName = 8;
constexpr quint16 NoFrequency = 0xFFFF;
// Below 9.5 Hz the whole hertz would divide by zero or give a divider past 16 bits.
constexpr int CallMinStorable = 95;

constexpr qint64 Saturation = 1000000000;   // tenths: far beyond anything a box can hold

// Tones are indices into the four frequency boxes. The table keeps the two-tone formats ahead of
// the long ones, because loadDecodeFormat splits its search at FirstLongFormat and reads a second
// index for everything before it.
struct Format {
    const char *item;
    int first;
    int second;   // -1: a long tone
};
constexpr Format Formats[FormatCount] = {
    {"A-B", 0, 1},  {"A-C", 0, 2},  {"A-D", 0, 3},  {"B-A", 1, 0},     {"B-C", 1, 2},
    {"B-D", 1, 3},  {"C-A", 2, 0},  {"C-B", 2, 1},  {"C-D", 2, 3},     {"D-A", 3, 0},
    {"D-B", 3, 1},  {"D-C", 3, 2},  {"Long A", 0, -1}, {"Long B", 1, -1}, {"Long C", 2, -1},
};

const Format &format(int index)
{
    return Formats[index >= 0 && index < FormatCount ? index : 0];
}

// A stored value that selects its item when the list has it, else item 0.
int listIndex(int value, int offset, int count)
{
    // With the duration offset of 5, a stored 70 selects item 65 (7.0 s), while a stored 3 gives
    // -2 and falls back to item 0 (0.5 s).
    const int index = value - offset;
    return index >= 0 && index < count ? index : 0;
}

QString callFrequencyText(quint16 stored)
{
    // Zero and 0xFFFF both read as an empty cell. Other values too low to divide show as 288.0,
    // but one above 3116.0 is shown unchanged.
    if (stored == 0 || stored == NoFrequency)
        return {};
    return tenthsText(stored < CallMinStorable ? ToneMin : stored);
}

// What a frequency cell stores: its number, kept as it is unless it could not make a divider.
int storableCallTenths(const QString &text)
{
    // "9.4" is 94 tenths and becomes 2880. From 6553.5 up the value would equal the empty marker
    // or overflow 16 bits, so it becomes 31160; 6553.4 is still kept.
    const int tenths = leadingTenths(text);
    if (tenths < CallMinStorable)
        return ToneMin;
    return tenths >= NoFrequency ? ToneMax : tenths;
}

} // namespace

int leadingTenths(const QString &text)
{
    // Gives -1 past the end as well as for a non-digit, so the loops below stop there without a
    // bounds test of their own.
    const auto digit = [&text](qsizetype i) {
        return i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9') ? text[i].unicode() - u'0' : -1;
    };
    qsizetype i = 0;
    qint64 whole = 0;
    // Capping at every digit keeps the next multiplication far inside 64 bits however long the
    // text is; the last qMin brings the result into int range.
    for (; digit(i) >= 0; ++i)
        whole = qMin(whole * 10 + digit(i), Saturation);
    QList<int> decimals;
    if (i < text.size() && text[i] == QLatin1Char('.'))
        for (++i; digit(i) >= 0; ++i)
            decimals.append(digit(i));
    // value(0) reads 0 when there are no decimals, so "288" and "288." both give 2880.
    qint64 tenths = whole * 10 + decimals.value(0);
    // Halves to even, on the digits as written.
    if (decimals.size() > 1) {
        // "288.15" starts as 2881 with a next digit of 5; 2881 is odd, so it rounds to 2882.
        // "288.25" stays at the even 2882, but "288.251" lies beyond the half and gives 2883.
        const int next = decimals[1];
        const bool beyondHalf = std::any_of(decimals.cbegin() + 2, decimals.cend(), [](int d) { return d != 0; });
        if (next > 5 || (next == 5 && (beyondHalf || tenths % 2 == 1)))
            ++tenths;
    }
    return int(qMin(tenths, Saturation));
}

int toneTenths(const QString &text)
{
    return qBound(ToneMin, leadingTenths(text), ToneMax);
}

QString toneText(const QString &text)
{
    return tenthsText(toneTenths(text));
}

QStringList durationItems()
{
    return tenthsItems(DurationOffset, DurationOffset + DurationCount - 1);
}

QStringList gapItems()
{
    return steppedItems(0, 100, GapCount);
}

QStringList autoResetItems()
{
    return tenthsItems(0, AutoResetCount - 1);
}

QStringList decodeFormatItems()
{
    QStringList items;
    for (const Format &f : Formats)
        items << QString::fromLatin1(f.item);
    return items;
}

int firstTone(int index)
{
    return format(index).first;
}

int secondTone(int index)
{
    return format(index).second;
}

bool formatEnables(int index, int tone)
{
    return firstTone(index) == tone || secondTone(index) == tone;
}

TwoToneSettings loadTwoToneSettings(Image &image)
{
    const ImageView row(image, addr::TwoToneSettings, 16);
    TwoToneSettings s;
    s.firstDuration = listIndex(row.byte(FirstDuration), DurationOffset, DurationCount);
    s.secondDuration = listIndex(row.byte(SecondDuration), DurationOffset, DurationCount);
    s.longDuration = listIndex(row.byte(LongDuration), DurationOffset, DurationCount);
    s.gap = listIndex(row.byte(Gap), 0, GapCount);
    s.autoReset = listIndex(row.byte(AutoReset), 0, AutoResetCount);
    s.sideTone = row.byte(SideTone) != 0;
    s.response = listIndex(row.byte(Response), 0, ResponseCount);
    return s;
}

TwoToneFrequencies loadTwoToneFrequencies(Image &image)
{
    const ImageView row(image, addr::TwoToneFrequencies, 16);
    TwoToneFrequencies boxes;
    for (int t = 0; t < ToneCount; ++t) {
        // Two bytes per tone, high byte first, unlike the little-endian decode pair in the
        // settings row.
        const int v = row.be16(2 * t);
        boxes[t] = tenthsText(v >= ToneMin && v <= ToneMax ? v : ToneMin);
    }
    return boxes;
}

int loadDecodeFormat(Image &image, const TwoToneFrequencies &boxes)
{
    const ImageView row(image, addr::TwoToneSettings, 16);
    // The pair is compared as text because the boxes hold text; both sides go through tenthsText
    // when the boxes come from loadTwoToneFrequencies.
    const QString p1 = tenthsText(row.le16(FirstDecodeTone));
    const quint16 second = row.le16(SecondDecodeTone);
    const QString p2 = tenthsText(second);
    // The first match wins, so equal tones can't be told apart: with B and C the same, a pair
    // saved as "A-C" loads as "A-B".
    for (int f = 0; f < FirstLongFormat; ++f)
        if (p1 == boxes[Formats[f].first] && p2 == boxes[Formats[f].second])
            return f;
    // A long tone is recognised by a second tone of exactly zero, which saveTwoTone writes for
    // these formats.
    for (int f = FirstLongFormat; f < FormatCount; ++f)
        if (p1 == boxes[Formats[f].first] && second == 0)
            return f;
    return 0;
}

void saveTwoTone(Image &image, const TwoToneSettings &s, const TwoToneFrequencies &boxes, int formatIndex)
{
    ImageView row(image, addr::TwoToneSettings, 16);
    // Clamps the index before adding the offset, so an index outside the list stores the nearest
    // end item: -1 stores 5 and 200 stores 100.
    row.setByte(FirstDuration, quint8(qBound(0, s.firstDuration, DurationCount - 1) + DurationOffset));
    row.setByte(SecondDuration, quint8(qBound(0, s.secondDuration, DurationCount - 1) + DurationOffset));
    row.setByte(LongDuration, quint8(qBound(0, s.longDuration, DurationCount - 1) + DurationOffset));
    row.setByte(Gap, quint8(qBound(0, s.gap, GapCount - 1)));
    row.setByte(AutoReset, quint8(qBound(0, s.autoReset, AutoResetCount - 1)));
    row.setByte(SideTone, s.sideTone ? 1 : 0);
    row.setByte(Response, quint8(qBound(0, s.response, ResponseCount - 1)));

    ImageView tones(image, addr::TwoToneFrequencies, 16);
    std::array<int, ToneCount> tenths{};
    for (int t = 0; t < ToneCount; ++t) {
        // The clamped number is kept for the divisions below; being at least 2880, it can't be a
        // zero divisor.
        tenths[t] = toneTenths(boxes[t]);
        tones.setBe16(2 * t, quint16(tenths[t]));
    }

    const Format &f = format(formatIndex);
    const int first = tones.be16(2 * f.first);
    row.setLe16(FirstDecodeTone, quint16(first));
    // A tone of 1000.0 Hz is 10000 tenths and gets the divider 4800.
    row.setLe16(FirstDecodeDivider, quint16(DecodeClock / tenths[f.first]));
    // The test must come before the second index is used, since -1 would reach outside the tone
    // array.
    if (f.second < 0) {
        row.setLe16(SecondDecodeTone, 0);
        row.setLe16(SecondDecodeDivider, 0);
    } else {
        row.setLe16(SecondDecodeTone, tones.be16(2 * f.second));
        row.setLe16(SecondDecodeDivider, quint16(DecodeClock / tenths[f.second]));
    }
}

int callDivider(int tenths)
{
    int hertz = tenths / 10;
    const int rest = tenths % 10;
    // 2885 tenths stay at the even 288 Hz and give 2083; 2895 go from 289 up to 290 Hz and give
    // 2068.
    if (rest > 5 || (rest == 5 && hertz % 2 == 1))
        ++hertz;
    // Below 10 Hz the quotient no longer fits 16 bits, so saveTwoToneCallList passes tenths
    // through storableCallTenths first. The smallest it lets by, 95, rounds to 10 Hz and gives
    // 60000.
    return hertz > 0 ? CallClock / hertz : 0xFFFF;
}

QString committedCallFrequency(const QString &text)
{
    // Empty has to be tested here because toneText would turn it into "288.0" and so fill a cell
    // meant to be blank.
    return text.isEmpty() ? text : toneText(text);
}

TwoToneCallList loadTwoToneCallList(Image &image)
{
    const ImageView map(image, addr::TwoToneListMap, 4);
    TwoToneCallList list;
    for (int i = 0; i < CallCount; ++i) {
        // A set bit means empty; the entry then keeps its default blank texts.
        if (map.bit(i))
            continue;   // an empty entry's bytes are not looked at
        const ImageView entry(image, addr::TwoToneCallList + i * addr::TwoToneCallEntrySize, addr::TwoToneCallEntrySize);
        TwoToneCallEntry &e = list[i];
        e.first = callFrequencyText(entry.le16(CallFirstFrequency));
        e.second = callFrequencyText(entry.le16(CallSecondFrequency));
        e.name = entry.paddedText(CallName, NameLength);
    }
    return list;
}

void saveTwoToneCallList(Image &image, const TwoToneCallList &list)
{
    ImageView map(image, addr::TwoToneListMap, 4);
    for (int i = 0; i < CallCount; ++i) {
        ImageView entry(image, addr::TwoToneCallList + i * addr::TwoToneCallEntrySize, addr::TwoToneCallEntrySize);
        const TwoToneCallEntry &e = list[i];
        // Pairs each text with its frequency offset and its divider offset, so both frequencies go
        // through the same rule.
        const std::pair<const QString *, std::pair<int, int>> frequencies[] = {
            {&e.first, {CallFirstFrequency, CallFirstDivider}},
            {&e.second, {CallSecondFrequency, CallSecondDivider}},
        };
        for (const auto &[text, at] : frequencies) {
            if (text->isEmpty()) {
                // The marker goes into the divider as well, and callFrequencyText reads the
                // frequency back as an empty cell.
                entry.setLe16(at.first, NoFrequency);
                entry.setLe16(at.second, NoFrequency);
            } else {
                const int tenths = storableCallTenths(*text);
                entry.setLe16(at.first, quint16(tenths));
                entry.setLe16(at.second, quint16(callDivider(tenths)));
            }
        }
        // The first frequency alone decides occupancy. A second frequency or name without it is
        // still written to the entry, but the next load skips the entry and shows a blank row.
        map.setBit(i, e.first.isEmpty());
        entry.setPaddedText(CallName, NameLength, e.name);
    }
}

} // namespace zq::twotone
