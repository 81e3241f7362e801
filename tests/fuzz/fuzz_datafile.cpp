// Arbitrary bytes as a data file: decoding and the container check must neither crash, nor read
// outside their input, nor change the image unless the bytes are a data file.
#include "core/compressor.h"
#include "core/datafile.h"
#include "core/image.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    QByteArray bytes = input;
    if (!zq::DeCode(bytes)) {
        if (bytes != input)
            std::abort();   // a failed decode must leave its input alone
        return 0;
    }
    if (bytes.size() > zq::MaxPlainSize)
        std::abort();
    zq::Image image;
    image.fill(0x5A);
    const zq::Image before = image;
    const bool accepted = zq::parseDataFile(bytes, image);
    if (!accepted && !(image == before))
        std::abort();
    if (accepted && image.toByteArray() != bytes.mid(zq::ContainerHeaderSize))
        std::abort();
    // Whatever decoded must encode and decode back to itself.
    if (!bytes.isEmpty()) {
        QByteArray again = bytes;
        if (zq::EnCode(again) && (!zq::DeCode(again) || again != bytes))
            std::abort();
    }
    return 0;
}
