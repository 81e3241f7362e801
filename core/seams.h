#pragma once
// What the program asks of the user goes through these two small interfaces, so that every
// question can be answered by a test. The main window installs the Qt implementations.

#include <QString>
#include <QStringList>

class QObject;

namespace zq {

enum class MsgIcon { None, Question, Exclamation, Critical, Information };
enum class MsgButtons { Ok, OkCancel, YesNoCancel, YesNo, RetryCancel };
enum class MsgAnswer { Ok, Cancel, Yes, No, Retry };

struct MessageRequest {
    QString text;
    QString title;
    MsgIcon icon = MsgIcon::None;
    MsgButtons buttons = MsgButtons::Ok;
    int defaultButton = 1;   // 1 = the first button of `buttons`, 2 the second, ...
    // The form or the exchange that asks: the box belongs to its window (the nearest shown one
    // among its owners), whatever window is active. Without one, to the active window.
    QObject *asker = nullptr;
};

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // Shows the box modally and returns the button chosen; closing the box counts as Cancel
    // (as No for YesNo, as Ok for a lone OK).
    virtual MsgAnswer show(const MessageRequest &request) = 0;
};

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // `filter` is in the "Description (*.ext)|*.ext" form. An empty result means cancelled.
    virtual QString openFileName(const QString &preset, const QString &filter) = 0;
    virtual QString saveFileName(const QString &preset, const QString &filter) = 0;
};

// The installed implementations (never null once set; until then calls are answered by a
// stand-in that cancels every question and warns on the console).
MessageBoxes &messageBoxes();
void setMessageBoxes(MessageBoxes *boxes);
FileDialogs &fileDialogs();
void setFileDialogs(FileDialogs *dialogs);

MsgAnswer showMessage(const QString &text, const QString &title, MsgIcon icon,
                      MsgButtons buttons = MsgButtons::Ok, int defaultButton = 1);
// The same, asked by `asker` (MessageRequest::asker).
MsgAnswer showMessage(QObject *asker, const QString &text, const QString &title, MsgIcon icon,
                      MsgButtons buttons = MsgButtons::Ok, int defaultButton = 1);

} // namespace zq
