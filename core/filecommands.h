#pragma once
// The file commands New, Open, Save and Save As, and the reading and writing of the files in the
// data-file container (the data file, the phone-book file).
// They ask the user through the message-box and file-dialog interfaces (seams.h) and reach the
// main window and the channel list only through the hooks below, so the core stays headless.

#include <QByteArray>
#include <QString>
#include <functional>

namespace zq {

struct FileCommandHooks {
    std::function<void()> commitGridEdit;     // CommitGridEdit of the channel list
    std::function<void()> writeChannelList;   // the channel list's SaveData, no snapshot (when it exists)
    std::function<void()> refreshAll;         // RefreshAll of the main window
    std::function<void()> updateCaption;      // the main window's caption := GetCaption()
};
void setFileCommandHooks(FileCommandHooks hooks);

// Reads the file at path as a container around payloadSize bytes and returns them in payload.
// False, with payload untouched, when the file is refused: text::IncorrectFileType titled "Error" when its
// bytes do not expand, titled "ZQ-731" when it is too large or not a container of that size;
// "<path>: <why>" titled "Error" when it cannot be read, is empty or is no plain file.
bool readContainerFile(const QString &path, int payloadSize, QByteArray &payload);
// Writes payload in the container, compressed, in place of the file at path. False when it could
// not, after showing "<path>: <why>" (a failed write leaves the old file as it was).
bool writeContainerFile(const QString &path, const QByteArray &payload);

void NewData();
void OpenFile();
bool SaveFile();     // true when the file was written
bool SaveFileAs();   // true when the file was written

} // namespace zq
