/*
 * Reads and edits the phone book inside the radio image and moves it as one block to and from its
 * own file. Single entries are addressed straight in the image, while file traffic goes through
 * the shared NoteBuffer. Entry numbers are not checked here and must be 0 to 127: name slot 128
 * would start at 0x2000, in the memory channels.
 */
#include "phonebook.h"

#include "filecommands.h"

namespace zq {

namespace {

ImageView callIdField(Image &image, int entry)
{
    return ImageView(image, addr::CommNoteIds + NoteCallIdLength * entry, NoteCallIdLength);
}

// The view spans seven bytes of the eight-byte slot, which keeps the last byte out of an edit's
// reach. Entry 2 covers 0x1C10 to 0x1C16.
ImageView nameField(Image &image, int entry)
{
    return ImageView(image, addr::CommNoteNames + NoteNameSlot * entry, NoteNameLength);
}

QString fieldText(const Image &image, int first, int length)
{
    QString text;
    for (int a = first; a < first + length && image.at(a) != 0; ++a)
        text.append(QChar(image.at(a)));
    return text;
}

} // namespace

QString noteCallId(const Image &image, int entry)
{
    return fieldText(image, addr::CommNoteIds + NoteCallIdLength * entry, NoteCallIdLength);
}

QString noteName(const Image &image, int entry)
{
    return fieldText(image, addr::CommNoteNames + NoteNameSlot * entry, NoteNameLength);
}

void setNoteCallId(Image &image, int entry, const QString &text)
{
    callIdField(image, entry).setText(0, NoteCallIdLength, text, 0);
}

void setNoteName(Image &image, int entry, const QString &text)
{
    nameField(image, entry).setText(0, NoteNameLength, text, 0);
}

QChar admitNoteName(QChar c)
{
    // Lower-case letters lie above "Z", so they must be raised before the range test or they would
    // be refused. A blank lies below "!" and is not admitted.
    if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
        return c.toUpper();
    return c >= QLatin1Char('!') && c <= QLatin1Char('Z') ? c : QChar();
}

QByteArray commNote(const Image &image)
{
    return image.toByteArray().mid(addr::CommNoteIds, CommNoteSize);
}

void setCommNote(Image &image, const QByteArray &bytes)
{
    Q_ASSERT(bytes.size() == CommNoteSize);
    image.setBytes(addr::CommNoteIds, bytes.left(CommNoteSize));
}

bool importNoteFile(const QString &path)
{
    // Cleared before reading, so after a refused file NoteBuffer holds zeros, not the previous
    // phone book.
    NoteBuffer.fill(0);
    QByteArray payload;
    if (!readContainerFile(path, CommNoteSize, payload))
        return false;
    NoteBuffer = payload;
    setCommNote(RadioData, NoteBuffer);
    return true;
}

// Writes NoteBuffer and not the image, so entries changed with the setters reach the file only
// after the buffer has been refilled.
bool WriteNoteFile()
{
    return writeContainerFile(NoteFileName, NoteBuffer);
}

} // namespace zq
