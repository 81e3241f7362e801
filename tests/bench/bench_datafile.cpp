// Data files: compressing and expanding a realistic image against a plain copy, and a save then
// open round trip against writing and reading the same bytes with a plain QFile.
#include "bench/bench.h"

#include "core/bands.h"
#include "core/compressor.h"
#include "core/datafile.h"
#include "core/defaults.h"
#include "core/filecommands.h"
#include "core/globals.h"
#include "support/scripted.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

// Builds one data file from the factory channels and keeps it both plain and encoded, so that
// every timed loop starts from the same bytes. The in-memory loops come first and share the copy
// loop as baseline. The file loops follow: SaveFile and OpenFile work on the global FileName and
// image, with scripted boxes and dialogs in place so that no user is needed.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    using namespace zq;
    test::TempSettings store;
    QTemporaryDir dir;
    ModelCode = 0x31;
    SetBandLimits();
    InitFactoryChannels();
    const QByteArray plain = buildDataFile(RadioData);
    QByteArray encoded = plain;
    EnCode(encoded);

    volatile qsizetype sink = 0;
    const double copy = bench::medianNs([&] {
        for (int i = 0; i < 20; ++i) {
            // The constructor from pointer and size copies the bytes. Assigning plain would only
            // share its buffer and leave almost nothing to time.
            QByteArray c(plain.constData(), plain.size());
            sink = sink + c.size();
        }
    });
    const double encode = bench::medianNs([&] {
        for (int i = 0; i < 20; ++i) {
            // d shares the buffer of plain until EnCode writes to it, so plain stays unencoded for
            // the next pass.
            QByteArray d = plain;
            EnCode(d);
            sink = sink + d.size();
        }
    });
    const double decode = bench::medianNs([&] {
        for (int i = 0; i < 20; ++i) {
            QByteArray d = encoded;
            DeCode(d);
            sink = sink + d.size();
        }
    });
    bench::report("EnCode, 16400-byte image x20", encode, copy, "copy of the same bytes");
    bench::report("DeCode, 16400-byte image x20", decode, copy, "copy of the same bytes");

    const QString plainPath = dir.filePath(QStringLiteral("plain.bin"));
    const double plainFile = bench::medianNs([&] {
        for (int i = 0; i < 5; ++i) {
            QFile out(plainPath);
            out.open(QIODevice::WriteOnly);
            out.write(plain);
            out.close();
            QFile in(plainPath);
            in.open(QIODevice::ReadOnly);
            sink = sink + in.readAll().size();
        }
    });
    test::ScriptedMessageBoxes boxes;
    test::ScriptedFileDialogs dialogs;
    FileName = dir.filePath(QStringLiteral("image.rq"));
    const double roundTrip = bench::medianNs([&] {
        for (int i = 0; i < 5; ++i) {
            SaveFile();
            // A path is queued before each OpenFile, one for every pass.
            dialogs.paths << FileName;
            OpenFile();
        }
    });
    bench::report("Save then Open x5", roundTrip, plainFile, "QFile write+read of 16400 bytes");
    return 0;
}
