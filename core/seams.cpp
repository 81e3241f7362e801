#include "seams.h"

#include <QDebug>

namespace zq {

namespace {

class Unattended : public MessageBoxes, public FileDialogs {
public:
    MsgAnswer show(const MessageRequest &r) override
    {
        qWarning().noquote() << "message box without a user:" << r.title << "-" << r.text;
        // Picks the declining answer wherever the buttons offer one, so nothing is agreed to
        // without a user.
        switch (r.buttons) {
        case MsgButtons::Ok: return MsgAnswer::Ok;
        case MsgButtons::YesNo: return MsgAnswer::No;
        default: return MsgAnswer::Cancel;
        }
    }
    // An empty name is also what QFileDialog returns when the user cancels.
    QString openFileName(const QString &, const QString &) override { return {}; }
    QString saveFileName(const QString &, const QString &) override { return {}; }
};

Unattended unattended;
MessageBoxes *currentBoxes = &unattended;
FileDialogs *currentDialogs = &unattended;

} // namespace

MessageBoxes &messageBoxes() { return *currentBoxes; }
void setMessageBoxes(MessageBoxes *boxes) { currentBoxes = boxes ? boxes : &unattended; }
FileDialogs &fileDialogs() { return *currentDialogs; }
void setFileDialogs(FileDialogs *dialogs) { currentDialogs = dialogs ? dialogs : &unattended; }

MsgAnswer showMessage(const QString &text, const QString &title, MsgIcon icon, MsgButtons buttons, int defaultButton)
{
    return showMessage(nullptr, text, title, icon, buttons, defaultButton);
}

MsgAnswer showMessage(QObject *asker, const QString &text, const QString &title, MsgIcon icon, MsgButtons buttons,
                      int defaultButton)
{
    // The request is filled by position, with asker last, so reordering the members of
    // MessageRequest means changing this line too.
    return messageBoxes().show({text, title, icon, buttons, defaultButton, asker});
}

} // namespace zq
