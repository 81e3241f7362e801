#pragma once
// The tone list as the radio's design gives it, for a test that holds a tone list whole: the word
// for none, the 51 CTCSS tones as the radio's tone set names them, then every three-digit octal
// DCS code, normal and inverted.

#include <QString>
#include <QStringList>

namespace zq::test {

inline QStringList designedToneList(const QString &none)
{
    QStringList list{none};
    list << QStringList{"62.5",  "67.0",  "69.3",  "71.9",  "74.4",  "77.0",  "79.7",  "82.5",  "85.4",  "88.5",  "91.5",
                        "94.8",  "97.4",  "100.0", "103.5", "107.2", "110.9", "114.8", "118.8", "123.0", "127.3", "131.8",
                        "136.5", "141.3", "146.2", "151.4", "156.7", "159.8", "162.2", "165.5", "167.9", "171.3", "173.8",
                        "177.3", "179.9", "183.5", "186.2", "189.9", "192.8", "196.6", "199.5", "203.5", "206.5", "210.7",
                        "218.1", "225.7", "229.1", "233.6", "241.8", "250.3", "254.1"};
    for (QChar polarity : {QLatin1Char('N'), QLatin1Char('I')})
        for (int k = 0; k < 512; ++k)
            list << QStringLiteral("D%1%2%3%4").arg(k / 64).arg(k / 8 % 8).arg(k % 8).arg(polarity);
    return list;
}

} // namespace zq::test
