/*
 * Turns a model code into receive and transmit limits and into the window caption. The limits are
 * kept as decimal text in a table, converted to whole units of 1/100000 MHz and stored in Band,
 * with floating-point copies in MHz beside it. To take the code from the image, call
 * GetModelFromData before SetBandLimits, because the latter overwrites that image byte with
 * ModelCode. GetCaption reads Band, so it comes after both.
 */
#include "bands.h"

#include "numbers.h"
#include "regions.h"

#include <QLocale>

namespace zq {

namespace {

// Codes first to last, both included, share one band; a single code has the two equal.
struct Line {
    quint8 first, last;
    BandEntry band;
};

constexpr Line Table[] = {
    {0x00, 0x00, {"26", "45.995", "26", "45.995"}},
    {0x01, 0x01, {"33", "42.995", "33", "42.995"}},
    {0x02, 0x02, {"136", "173.9975", "144", "145.9975"}},
    {0x03, 0x03, {"136", "173.9975", "136", "173.9975"}},
    {0x04, 0x04, {"144", "145.9975", "144", "145.9975"}},
    {0x05, 0x05, {"136", "173.9975", "144", "147.9975"}},
    {0x06, 0x06, {"144", "147.9975", "144", "147.9975"}},
    {0x07, 0x07, {"136", "173.9975", "136", "173.9975"}},
    {0x10, 0x10, {"245", "245.9875", "245", "245.9875"}},
    {0x11, 0x11, {"220", "259.995", "220", "259.995"}},
    {0x12, 0x12, {"220", "229.995", "220", "229.995"}},
    {0x13, 0x13, {"230", "249.995", "230", "249.995"}},
    {0x14, 0x14, {"200", "299.995", "200", "299.995"}},
    {0x15, 0x15, {"220", "279.995", "220", "279.995"}},
    {0x16, 0x16, {"216", "279.995", "222", "224.995"}},
    {0x17, 0x17, {"216", "279.995", "220", "259.995"}},
    {0x20, 0x20, {"300", "399.995", "300", "399.995"}},
    {0x21, 0x21, {"350", "369.995", "350", "369.995"}},
    {0x22, 0x22, {"350", "389.995", "350", "389.995"}},
    {0x23, 0x27, {"300", "399.995", "300", "399.995"}},
    {0x30, 0x30, {"400", "469.995", "400", "469.995"}},
    {0x31, 0x31, {"400", "489.995", "400", "489.995"}},
    {0x32, 0x32, {"430", "439.995", "430", "439.995"}},
    {0x33, 0x33, {"420", "449.995", "420", "449.995"}},
    {0x34, 0x34, {"350", "511.995", "400", "489.995"}},
    {0x35, 0x35, {"440", "511.995", "440", "511.995"}},
    {0x36, 0x36, {"410", "429.995", "410", "429.995"}},
    {0x37, 0x37, {"400", "429.995", "400", "429.995"}},
    {0x38, 0x38, {"430", "431.995", "430", "431.995"}},
    {0x39, 0x39, {"400", "499.995", "400", "499.995"}},
};
constexpr BandEntry OtherCodes = {"400", "469.995", "400", "469.995"};

Freq10 units(const char *literal)
{
    // Five decimals give the integer unit: "173.9975" becomes 17399750. The result is dereferenced
    // unchecked, so each table text must be a valid decimal number.
    return *decimalLiteral(literal).roundedHalfEven(5);
}

// A limit in the general number form: no trailing zeros, no trailing separator, no grouping.
QString general(Freq10 value)
{
    QString s = QString::number(value / 100000);
    // Padding to five places keeps the zeros after the point: a remainder of 500 is "00500" and
    // ends as "005", not "5". For 46999500 the result is "469" and "995"; for 40000000 nothing
    // remains and the separator is left out.
    QString decimals = QStringLiteral("%1").arg(value % 100000, 5, 10, QLatin1Char('0'));
    while (decimals.endsWith(QLatin1Char('0')))
        decimals.chop(1);
    if (!decimals.isEmpty())
        s += QLocale().decimalPoint() + decimals;
    return s;
}

} // namespace

const BandEntry &bandEntry(quint8 code)
{
    // The ranges do not overlap, so the order of the lines does not affect the result. 0x25 falls
    // in 0x23-0x27, while 0x08 matches none.
    for (const Line &line : Table)
        if (code >= line.first && code <= line.last)
            return line.band;
    return OtherCodes;
}

BandLimits bandLimits(quint8 code)
{
    const BandEntry &b = bandEntry(code);
    return {units(b.rxMin), units(b.rxMax), units(b.txMin), units(b.txMax)};
}

bool isKnownModelCode(int code)
{
    // Stricter than bandEntry, which answers for every byte: 0x0A gets limits there but is refused
    // here. Taking an int lets values outside a byte be refused instead of wrapping round.
    return (code >= 0x00 && code <= 0x07) || (code >= 0x10 && code <= 0x17) || (code >= 0x20 && code <= 0x27)
        || (code >= 0x30 && code <= 0x39);
}

void SetBandLimits()
{
    Band = bandLimits(ModelCode);
    RxFreqMin = double(Band.rxMin) / 100000.0;
    RxFreqMax = double(Band.rxMax) / 100000.0;
    TxFreqMin = double(Band.txMin) / 100000.0;
    TxFreqMax = double(Band.txMax) / 100000.0;
    RadioData.at(addr::ModelMirror) = ModelCode;
}

void GetModelFromData()
{
    ModelCode = RadioData.at(addr::ModelMirror);
}

QString GetCaption()
{
    const QString caption = QStringLiteral("ZQ-731  [ZQ-731: RX(%1-%2MHz) TX(%3-%4MHz)]")
                                .arg(general(Band.rxMin), general(Band.rxMax), general(Band.txMin), general(Band.txMax));
    // The caption is already built and does not contain FileName; this changes the global itself,
    // so a call is not free of side effects.
    if (FileName.endsWith(QLatin1Char('\\')))
        FileName.chop(1);
    return caption;
}

} // namespace zq
