#pragma once
// The container of the data file ("*.rq") and, with another payload, of the phone-book file:
// the magic "KDVMBA", ten bytes 0xFF and the payload in address order, stored through EnCode.
// Reading and writing whole files goes through here too, so both files get the same care.

#include "image.h"

#include <QByteArray>
#include <QString>

namespace zq {

constexpr int ContainerHeaderSize = 16;
constexpr int DataFilePlainSize = ContainerHeaderSize + Image::Size;   // 16400
constexpr qint64 MaxFileSize = 1 << 20;   // no valid file comes near it; larger ones are refused unread
inline constexpr char DataFileFilter[] = "rq Files (*.rq)|*.rq";
inline constexpr char NoteFileFilter[] = "note Files (*.note)|*.note";

// A path chosen to save a data file under: ".rq" is added to a file name without extension, so
// that the file appears in Open's list; a name with an extension is kept as typed.
QString withDataFileSuffix(const QString &path);

// The plain container around payload.
QByteArray buildContainer(const QByteArray &payload);
// True when plain is a container of exactly payloadSize payload bytes: the length and the
// six-byte magic (case-sensitive) are all that is checked; the ten 0xFF bytes are not.
bool checkContainer(const QByteArray &plain, int payloadSize);

enum class ContainerRead {
    Ok,
    NotEncoded,   // DeCode cannot expand the bytes
    WrongType,    // they expand, but not to a container of the expected payload size
};
// Expands stored (a file's bytes) and takes the payload out of its container, in memory. Anything
// but Ok leaves payload untouched.
ContainerRead decodeContainer(const QByteArray &stored, int payloadSize, QByteArray &payload);

// The plain data file of an image (16400 bytes), and the image back from one: false, with the
// image untouched, when the bytes are not a data file.
QByteArray buildDataFile(const Image &image);
bool parseDataFile(const QByteArray &plain, Image &image);

enum class FileRead { Ok, Unreadable, NotAFile, Empty, TooLarge };
// Reads the whole file, refusing one larger than MaxFileSize before reading it, and a folder,
// FIFO, device or socket before reading from it (nothing waits for a writer). On Unreadable
// *error holds the system's description (a folder's included).
FileRead readWholeFile(const QString &path, QByteArray &bytes, QString *error = nullptr);
// Replaces the file's content through a temporary file beside it, so that a failed write leaves
// the old file as it was. On failure *error holds the system's description.
bool writeWholeFile(const QString &path, const QByteArray &bytes, QString *error);

} // namespace zq
