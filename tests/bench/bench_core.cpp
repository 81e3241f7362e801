// Radio data core: the frequency check and the tone lookup against plain number parsing.
#include "bench/bench.h"

#include "core/bands.h"
#include "core/freq.h"
#include "core/globals.h"
#include "core/tones.h"

#include <QCoreApplication>
#include <QStringList>

// Sets the model code, band limits and tone list first, then times three loops of 2000 operations
// and prints the two zq ones as multiples of the single parsing loop.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    zq::ModelCode = 0x31;
    zq::SetBandLimits();
    zq::ToneList = zq::GetToneList();

    QStringList typed;
    // The texts run from 400.00000 to 488.69563, since 1999 x 0.04437 is 88.69563.
    for (int i = 0; i < 2000; ++i)
        typed << QString::number(400 + i * 0.04437, 'f', 5);
    // Volatile, so the optimiser cannot drop loops whose results nobody reads.
    volatile double sink = 0;
    const double parse = zq::bench::medianNs([&] {
        for (const QString &t : typed)
            sink = sink + t.toDouble();
    });
    const double check = zq::bench::medianNs([&] {
        for (const QString &t : typed)
            sink = sink + zq::CheckRxFreq(t).size();
    });
    zq::bench::report("CheckRxFreq, 2000 texts", check, parse, "QString::toDouble");

    const double lookup = zq::bench::medianNs([&] {
        for (int i = 0; i < 2000; ++i)
            sink = sink + zq::toneIndex(zq::ToneList[i % zq::ToneCount]);
    });
    zq::bench::report("toneIndex, 2000 texts", lookup, parse, "QString::toDouble");
    return 0;
}
