/*
 * Carries a whole list row between its texts and the channel record, and supplies the values of a
 * new channel. Frequencies, tones and names go through the record codec, the other columns through
 * text lists. The bitmaps change along with the record: a blank row sets the empty and scan-skip
 * bits, any other row clears just the empty bit. For a new channel, initNewChannelRecord has to
 * run before the texts are written, as it zeroes bytes that they fill.
 */
#include "channelrow.h"

#include "channeltexts.h"

#include "core/freq.h"
#include "core/strings.h"

namespace zq {

bool readChannelRow(Image &image, int row, ChannelRowTexts &out)
{
    // A false return leaves a blank row behind, whatever out held before.
    out = ChannelRowTexts();
    const std::optional<Freq10> rx = channelRxFreq(image, row);
    if (!rx || *rx < Band.rxMin || *rx > Band.rxMax)
        return false;
    const ChannelRecord rec(image, row);
    out[ColRxFreq] = formatFreq(*rx);
    out[ColName] = GetChannelName(image, row);
    out[ColStep] = stepText(ModelCode, rec.stepIndex());
    out[ColSpacing] = spacingText(rec.spacing());
    out[ColPower] = powerText(rec.power());
    out[ColRxTone] = GetChannelTone(image, Kind::Rx, row);
    out[ColSignal] = signallingText(rec.optSignal());
    out[ColTxFreq] = formatFreq(channelTxFreq(image, row, *rx));
    out[ColTxTone] = GetChannelTone(image, Kind::Tx, row);
    return true;
}

void writeChannelRow(Image &image, int row, const ChannelRowTexts &texts)
{
    ChannelRecord rec(image, row);
    if (texts.isBlank()) {
        rec.clear();
        setChannelEmptyBit(image, row, true);
        setScanSkipBit(image, row, true);
        return;
    }
    setChannelEmptyBit(image, row, false);
    // Read once: the receive text serves both frequencies.
    const std::optional<Freq10> rx = freqFromText(texts[ColRxFreq]);
    // An unreadable receive text leaves both stored frequencies alone, while the fields below are
    // still written.
    if (rx) {
        setChannelRxFreq(image, row, *rx);
        if (texts[ColTxFreq].isEmpty())
            SetChannelFreq(image, Kind::Tx, row, QString());
        else if (const std::optional<Freq10> tx = freqFromText(texts[ColTxFreq]))
            setChannelTxFreq(image, row, *rx, *tx);
    }
    SetChannelName(image, row, texts[ColName]);
    rec.setStepIndex(listValue(stepTexts(ModelCode), texts[ColStep]));
    rec.setSpacing(listValue(spacingTexts(), texts[ColSpacing]));
    rec.setPower(listValue(powerTexts(), texts[ColPower]));
    SetChannelTone(image, Kind::Rx, row, texts[ColRxTone]);
    SetChannelTone(image, Kind::Tx, row, texts[ColTxTone]);
    rec.setOptSignal(listValue(signallingTexts(), texts[ColSignal]));
}

QString newChannelTxFreq(const QString &rxText, bool *aboveBand)
{
    // Reset here because the early return below does not reach CheckTxFreq.
    if (aboveBand)
        *aboveBand = false;
    const std::optional<Freq10> rx = freqFromText(rxText);
    // The transmit check would place a band-top receive value such as 173.99750 on a raster
    // below it; a frequency the transmit band holds is taken as it is.
    if (rx && *rx >= Band.txMin && *rx <= Band.txMax)
        return formatFreq(*rx);
    return CheckTxFreq(rxText, aboveBand);
}

ChannelRowTexts newChannelTexts(const QString &rxText, const QString &txText)
{
    ChannelRowTexts t;
    t[ColRxFreq] = rxText;
    t[ColTxFreq] = txText;
    t[ColStep] = defaultStepText(ModelCode);
    t[ColSpacing] = spacingTexts().first();
    t[ColPower] = LoadText(text::High);
    t[ColRxTone] = LoadText(text::None);
    t[ColTxTone] = LoadText(text::None);
    t[ColSignal] = LoadText(text::SignallingOff);
    return t;
}

void initNewChannelRecord(Image &image, int row)
{
    // ChannelFlags and ModeFlags also hold spacing, power, shift direction and the DCS inversion
    // and ninth bits, so those are zeroed too. Step, frequencies, tone types and name are
    // untouched.
    ChannelRecord rec(image, row);
    for (int b : {int(ChannelRecord::OptSignal), int(ChannelRecord::TwoToneCode), int(ChannelRecord::FiveToneCode),
                  int(ChannelRecord::SquelchMode), int(ChannelRecord::PttId), int(ChannelRecord::Scrambler),
                  int(ChannelRecord::BusyLock), int(ChannelRecord::ChannelFlags), int(ChannelRecord::ModeFlags)})
        rec.view().setByte(b, 0);
    // Shares its byte with the tone types, so just its four bits are cleared.
    rec.setDtmfMemoryIndex(0);
    // writeChannelRow does not clear this bit, so without this a channel once blanked would stay
    // skipped.
    setScanSkipBit(image, row, false);
}

} // namespace zq
