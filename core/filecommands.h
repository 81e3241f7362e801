#pragma once
// The file commands New, Open, Save and Save As, and the data-file container they read and write.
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

void NewData();
void OpenFile();
bool SaveFile();     // true when the file was written
bool SaveFileAs();   // true when the file was written

} // namespace zq
