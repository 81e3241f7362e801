#pragma once
// The phone book (CommNote, 0x1980-0x1FFF): 128 entries, each a CALL ID of up to five digits at
// 0x1980 + 5r and a name of up to seven characters in the eight-byte slot at 0x1C00 + 8r. A
// field's text ends at its first 0x00 or at its full length. The last byte of a name slot is
// never written by an edit; the phone-book file carries it like every other byte.

#include "globals.h"
#include "image.h"
#include "regions.h"

#include <QByteArray>
#include <QChar>
#include <QString>

namespace zq {

constexpr int NoteEntries = 128;
constexpr int NoteCallIdLength = 5;
constexpr int NoteNameLength = 7;
constexpr int NoteNameSlot = 8;
constexpr int CommNoteSize = addr::CommNoteEnd - addr::CommNoteIds + 1;   // 1664
static_assert(CommNoteSize == NoteBufferSize);
static_assert(addr::CommNoteIds + NoteEntries * NoteCallIdLength == addr::CommNoteNames);

// Each byte is the character of its code, so a byte no editor admits survives an unedited save.
QString noteCallId(const Image &image, int entry);
QString noteName(const Image &image, int entry);
// Clears the field, then writes the text's characters from its first byte on, one byte each,
// at most the field's length. The name slot's last byte stays as it is.
void setNoteCallId(Image &image, int entry, const QString &text);
void setNoteName(Image &image, int entry, const QString &text);

// What a name admits: "!" to "Z", lower-case letters raised; null for anything else.
QChar admitNoteName(QChar c);

// The region's 1664 bytes in address order, and back (exactly CommNoteSize bytes).
QByteArray commNote(const Image &image);
void setCommNote(Image &image, const QByteArray &bytes);

// The import's core: reads the phone-book file at path into NoteBuffer and the image's CommNote.
// False, with the image untouched, when the file is refused (readContainerFile has said why).
bool importNoteFile(const QString &path);
// WriteNoteFile: writes NoteBuffer as a phone-book file named NoteFileName; false, after showing
// why, when it could not.
bool WriteNoteFile();

} // namespace zq
