/*
 * Builds the tone list and finds a text's position in it. The order in which GetToneList appends
 * is the numbering that toneIndex and dcsToneIndex calculate with, so it must agree with the
 * constants in the header. toneIndex works on the shared ToneList, not on a fresh list.
 */
#include "tones.h"

#include "globals.h"
#include "strings.h"

#include <QLocale>

namespace zq {

namespace {

// Entry i stands at list position i + 1, since position 0 is the word for no tone.
const char *const Ctcss[CtcssLast] = {
    "62.5",  "67.0",  "69.3",  "71.9",  "74.4",  "77.0",  "79.7",  "82.5",  "85.4",  "88.5",  "91.5",
    "94.8",  "97.4",  "100.0", "103.5", "107.2", "110.9", "114.8", "118.8", "123.0", "127.3", "131.8",
    "136.5", "141.3", "146.2", "151.4", "156.7", "159.8", "162.2", "165.5", "167.9", "171.3", "173.8",
    "177.3", "179.9", "183.5", "186.2", "189.9", "192.8", "196.6", "199.5", "203.5", "206.5", "210.7",
    "218.1", "225.7", "229.1", "233.6", "241.8", "250.3", "254.1",
};

QString dcsText(int code, QChar polarity)
{
    // Three octal digits, padded with zeros: code 19 gives D023N.
    return QStringLiteral("D%1%2").arg(code, 3, 8, QLatin1Char('0')).arg(polarity);
}

} // namespace

QStringList GetToneList()
{
    QStringList list;
    list.reserve(ToneCount);
    list.append(LoadText(text::None));
    const QString point = QLocale().decimalPoint();
    for (const char *tone : Ctcss)
        list.append(QString::fromLatin1(tone).replace(QLatin1Char('.'), point));
    for (int code = 0; code < 512; ++code)
        list.append(dcsText(code, QLatin1Char('N')));
    for (int code = 0; code < 512; ++code)
        list.append(dcsText(code, QLatin1Char('I')));
    return list;
}

int dcsToneIndex(int code, bool inverted)
{
    // The code is not checked: 19 gives 71 or, inverted, 583, but 512 would run from the normal
    // block into the inverted one.
    return (inverted ? DcsInvertedFirst : DcsNormalFirst) + code;
}

int toneIndex(const QString &text)
{
    if (!ToneList.isEmpty() && text == ToneList.first())
        return 0;
    // Only a list of full length has the known layout; any other, an empty one included, is
    // searched plainly.
    if (ToneList.size() != ToneCount)
        return int(ToneList.indexOf(text));
    // DCS texts are computed from their digits rather than searched.
    if (text.size() == 5 && text[0] == QLatin1Char('D') && (text[4] == QLatin1Char('N') || text[4] == QLatin1Char('I'))) {
        int code = 0;
        for (int i = 1; i <= 3; ++i) {
            const char16_t c = text[i].unicode();
            if (c < u'0' || c > u'7')
                return -1;
            // For D023N the code grows 0, 2, 19, so the result is 71.
            code = code * 8 + (c - u'0');
        }
        return dcsToneIndex(code, text[4] == QLatin1Char('I'));
    }
    // The comparison is exact, so the text must use the decimal separator the list was built with.
    for (int i = CtcssFirst; i <= CtcssLast; ++i)
        if (ToneList[i] == text)
            return i;
    return -1;
}

} // namespace zq
