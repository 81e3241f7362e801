/*
 * Moves the settings of one channel between its record and plain list positions and ticks, and
 * works out which squelch modes and signalling codes can be offered. Loading replaces out-of-range
 * stored positions with 0; saving writes back field by field. The squelch choices rest on two
 * facts, whether there is a decode tone and whether signalling is off. The offered two-tone and
 * five-tone codes and the stored code positions both count through the same lists of defined
 * entries.
 */
#include "channeledit.h"

#include "core/strings.h"
#include "signalling/callmaps.h"

namespace zq {

namespace {

// A stored list position, or the list's first item when the list has no such position.
int positionOr0(int value, int count)
{
    return value >= 0 && value < count ? value : 0;
}

constexpr int PttIdCount = 4;
constexpr int ScramblerCount = 2;
constexpr int BusyLockCount = 3;

} // namespace

QString squelchModeText(int mode)
{
    const QString tone = QStringLiteral("CTCSS/DCS");
    switch (mode) {
    case 1:
        return tone;
    case 2:
        return LoadText(text::OptSignal);
    case 3:
        return tone + LoadText(text::AndWord) + LoadText(text::OptSignal);
    case 4:
        return tone + LoadText(text::OrWord) + LoadText(text::OptSignal);
    default:
        return LoadText(text::Carrier);
    }
}

std::optional<int> squelchModeOfText(const QString &text)
{
    // Searches by rebuilding each mode's text, so both directions stay in step. A text no mode
    // produces gives nullopt, which saveChannelEditFields takes as leaving the stored mode alone.
    for (int m = 0; m < SquelchModeCount; ++m)
        if (squelchModeText(m) == text)
            return m;
    return std::nullopt;
}

bool isNoDecodeTone(const QString &decodeToneText)
{
    return decodeToneText == LoadText(text::None);
}

QList<int> offeredSquelchModes(bool noDecodeTone, bool signallingOff)
{
    // Modes 1, 3 and 4 involve the tone and 2, 3 and 4 the signalling, so a missing part removes
    // its modes; Carrier needs neither and stays.
    if (noDecodeTone)
        return signallingOff ? QList<int>{0} : QList<int>{0, 2};
    return signallingOff ? QList<int>{0, 1} : QList<int>{0, 1, 2, 3, 4};
}

int chosenSquelchMode(bool noDecodeTone, bool signallingOff)
{
    // Picks the mode that uses whatever is available: 3 with both, 1 or 2 with one, 0 with
    // neither. The result is in the list offeredSquelchModes gives for the same arguments.
    if (noDecodeTone)
        return signallingOff ? 0 : 2;
    return signallingOff ? 1 : 3;
}

int loadedSquelchMode(int stored, const QList<int> &offered)
{
    return offered.contains(stored) ? stored : 0;
}

QStringList signallingCodeTexts(Image &image, int signalling)
{
    QStringList texts;
    switch (signalling) {
    case SignalDtmf:
        for (int k = 0; k < DtmfMemoryCount; ++k)
            texts.append(dtmfMemoryName(k));
        return texts;
    case SignalTwoTone:
    case SignalFiveTone: {
        const QList<int> defined = signalling == SignalTwoTone ? definedTwoToneCalls(image) : definedSpecialCalls(image);
        for (int entry : defined)
            texts.append(QString::number(entry));
        // The lone "0" gives position 0, which storedCodePosition returns when nothing is defined,
        // an item to select.
        if (texts.isEmpty())
            texts.append(QStringLiteral("0"));
        return texts;
    }
    default:
        return texts;
    }
}

int storedCodePosition(Image &image, int row, int signalling)
{
    const ChannelRecord rec(image, row);
    switch (signalling) {
    case SignalDtmf:
        return rec.dtmfMemoryIndex();
    case SignalTwoTone:
        // The byte holds a position, not an entry number: with entries 3 and 7 defined, 1 selects
        // 7, and a stored 2 falls back to 0.
        return positionOr0(rec.twoToneCode(), int(definedTwoToneCalls(image).size()));
    case SignalFiveTone:
        return positionOr0(rec.fiveToneCode(), int(definedSpecialCalls(image).size()));
    default:
        return 0;
    }
}

ChannelEditFields loadChannelEditFields(Image &image, int row)
{
    // The code member stays -1 here, so saving freshly loaded fields leaves a DTMF, two-tone or
    // five-tone code as stored.
    const ChannelRecord rec(image, row);
    ChannelEditFields f;
    f.signalling = positionOr0(rec.optSignal(), SignallingCount);
    f.squelchMode = positionOr0(rec.squelchMode(), SquelchModeCount);
    f.dtmfPttId = positionOr0(rec.dtmfPttId(), PttIdCount);
    f.fiveTonePttId = positionOr0(rec.fiveTonePttId(), PttIdCount);
    f.scrambler = positionOr0(rec.scrambler(), ScramblerCount);
    f.busyLock = positionOr0(rec.busyLock(), BusyLockCount);
    f.txOff = rec.txOff();
    f.compander = rec.compander();
    f.scanSkip = scanSkipBit(image, row);
    f.reverse = rec.reverse();
    f.talkAround = rec.talkAround();
    return f;
}

void saveChannelEditFields(Image &image, int row, const ChannelEditFields &f)
{
    ChannelRecord rec(image, row);
    switch (f.signalling) {
    case SignalOff:
        rec.setTwoToneCode(0);
        break;
    case SignalDtmf:
        // The index has four bits in the record, so a position past the last memory must not reach
        // the setter.
        if (f.code >= 0 && f.code < DtmfMemoryCount)
            rec.setDtmfMemoryIndex(f.code);
        break;
    case SignalTwoTone:
        if (f.code >= 0)
            rec.setTwoToneCode(f.code);
        break;
    case SignalFiveTone:
        if (f.code >= 0)
            rec.setFiveToneCode(f.code);
        break;
    default:
        break;
    }
    if (f.squelchMode)
        rec.setSquelchMode(*f.squelchMode);
    if (f.dtmfPttId >= 0)
        rec.setDtmfPttId(f.dtmfPttId);
    if (f.fiveTonePttId >= 0)
        rec.setFiveTonePttId(f.fiveTonePttId);
    if (f.scrambler >= 0)
        rec.setScrambler(f.scrambler);
    if (f.busyLock >= 0)
        rec.setBusyLock(f.busyLock);
    rec.setTxOff(f.txOff);
    rec.setCompander(f.compander);
    setScanSkipBit(image, row, f.scanSkip);
    rec.setReverse(f.reverse);
    rec.setTalkAround(f.talkAround);
}

ChannelRowTexts savedEditTexts(ChannelRowTexts texts)
{
    // When the receive text is empty too, the transmit text stays empty.
    if (texts[ColTxFreq].isEmpty())
        texts[ColTxFreq] = texts[ColRxFreq];
    for (int col : {int(ColRxTone), int(ColTxTone)})
        if (texts[col].isEmpty())
            texts[col] = LoadText(text::None);
    return texts;
}

} // namespace zq
