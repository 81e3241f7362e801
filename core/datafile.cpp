#include "datafile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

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

QByteArray buildDataFile(const Image &image)
{
    return buildContainer(image.toByteArray());
}

bool parseDataFile(const QByteArray &plain, Image &image)
{
    if (!checkContainer(plain, Image::Size))
        return false;
    image.setBytes(0, plain.mid(ContainerHeaderSize));
    return true;
}

FileRead readWholeFile(const QString &path, QByteArray &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return FileRead::Unreadable;
    if (f.size() > MaxFileSize)
        return FileRead::TooLarge;
    if (f.size() == 0)
        return FileRead::Empty;
    // One byte more than allowed tells a file that grew since its size was taken.
    QByteArray read = f.read(MaxFileSize + 1);
    if (f.error() != QFileDevice::NoError)
        return FileRead::Unreadable;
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
        const int code = errno;
        return fail(code != 0 ? qt_error_string(code) : f.errorString());
    }
    if (!f.commit())
        return fail(f.errorString());
    return true;
}

QString withDataFileSuffix(const QString &path)
{
    if (QFileInfo(path).fileName().contains(QLatin1Char('.')))
        return path;
    return path + QStringLiteral(".rq");
}

} // namespace zq
