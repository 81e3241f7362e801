/*
 * Wraps a payload in a 16-byte header and moves whole files between disk and memory. Decoding
 * expands first, then checks length and magic, and only then hands out the payload, so a refusal
 * leaves the caller's data alone. The file functions know nothing of the container: they pass
 * plain byte arrays and report failure through their result and an optional text.
 */
#include "datafile.h"

#include "compressor.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zq {

namespace {
const QByteArray Magic = QByteArrayLiteral("KDVMBA");
}

QByteArray buildContainer(const QByteArray &payload)
{
    QByteArray plain = Magic;
    plain.append(ContainerHeaderSize - Magic.size(), char(0xFF));
    plain.append(payload);
    return plain;
}

bool checkContainer(const QByteArray &plain, int payloadSize)
{
    return plain.size() == ContainerHeaderSize + payloadSize && plain.startsWith(Magic);
}

ContainerRead decodeContainer(const QByteArray &stored, int payloadSize, QByteArray &payload)
{
    QByteArray plain = stored;
    if (!DeCode(plain))
        return ContainerRead::NotEncoded;
    if (!checkContainer(plain, payloadSize))
        return ContainerRead::WrongType;
    payload = plain.mid(ContainerHeaderSize);
    return ContainerRead::Ok;
}

QByteArray buildDataFile(const Image &image)
{
    return buildContainer(image.toByteArray());
}

bool parseDataFile(const QByteArray &plain, Image &image)
{
    if (!checkContainer(plain, Image::Size))
        return false;
    // setBytes would accept a short array and leave the old tail behind it, so the exact length
    // check has to come first.
    image.setBytes(0, plain.mid(ContainerHeaderSize));
    return true;
}

FileRead readWholeFile(const QString &path, QByteArray &bytes, QString *error)
{
    const auto unreadable = [error](const QString &why) {
        if (error)
            *error = why;
        return FileRead::Unreadable;
    };
    // Without O_NONBLOCK, opening a FIFO would wait for a writer and hang the program.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return unreadable(qt_error_string(errno));
    QFile f;
    // Once this succeeds, f owns the descriptor and closes it on every return below; until then it
    // has to be closed by hand.
    if (!f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return unreadable(f.errorString());
    }
    // fstat asks about the open descriptor, not the path, so type and size belong to the file
    // being read even if the path is replaced meanwhile.
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return unreadable(qt_error_string(errno));
    if (S_ISDIR(st.st_mode))
        return unreadable(qt_error_string(EISDIR));
    if (!S_ISREG(st.st_mode))
        return FileRead::NotAFile;
    if (st.st_size > MaxFileSize)
        return FileRead::TooLarge;
    if (st.st_size == 0)
        return FileRead::Empty;
    // One byte more than allowed tells a file that grew since its size was taken.
    QByteArray read = f.read(MaxFileSize + 1);
    if (f.error() != QFileDevice::NoError)
        return unreadable(f.errorString());
    if (read.size() > MaxFileSize)
        return FileRead::TooLarge;
    if (read.isEmpty())
        return FileRead::Empty;
    bytes = read;
    return FileRead::Ok;
}

bool writeWholeFile(const QString &path, const QByteArray &bytes, QString *error)
{
    QSaveFile f(path);
    const auto fail = [&](const QString &description) {
        if (error)
            *error = description;
        f.cancelWriting();
        return false;
    };
    if (!f.open(QIODevice::WriteOnly))
        return fail(f.errorString());
    // QSaveFile::commit() still renames after a flush that ran out of space, so a short write is
    // caught here, while the old file is still in place; errno then names what went wrong.
    errno = 0;
    if (f.write(bytes) != bytes.size() || !f.flush()) {
        // Saved at once, because later calls may overwrite errno; when it is still 0, Qt's own
        // text is used.
        const int code = errno;
        return fail(code != 0 ? qt_error_string(code) : f.errorString());
    }
    if (!f.commit())
        return fail(f.errorString());
    return true;
}

QString withDataFileSuffix(const QString &path)
{
    // Only the last path component counts: "/a.b/radio" becomes "/a.b/radio.rq", while "radio.v2"
    // stays as it is.
    if (QFileInfo(path).fileName().contains(QLatin1Char('.')))
        return path;
    return path + QStringLiteral(".rq");
}

} // namespace zq
