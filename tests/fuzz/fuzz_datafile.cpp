// Arbitrary bytes as a data file and as a phone-book file: decoding and the container check must
// neither crash, nor read outside their input, nor change the image unless the bytes are such a
// file, and a phone book read in changes nothing outside its region.
#include "core/compressor.h"
#include "core/datafile.h"
#include "core/image.h"
#include "core/phonebook.h"

#include <cstdlib>

namespace {

void phoneBook(const QByteArray &input)
{
    QByteArray book("untouched");
    const zq::ContainerRead read = zq::decodeContainer(input, zq::CommNoteSize, book);
    if (read != zq::ContainerRead::Ok) {
        if (book != "untouched")
            std::abort();   // a refused file gives nothing
        return;
    }
    if (book.size() != zq::CommNoteSize)
        std::abort();
    zq::Image image;
    image.fill(0x5A);
    zq::setCommNote(image, book);
    const QByteArray after = image.toByteArray();
    const int first = zq::addr::CommNoteIds;
    const int end = first + zq::CommNoteSize;
    if (after.left(first) != QByteArray(first, 0x5A) || after.mid(end) != QByteArray(zq::Image::Size - end, 0x5A))
        std::abort();   // nothing outside the phone book
    if (zq::commNote(image) != book)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    phoneBook(input);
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
