#pragma once
// How the main window reaches the forms of the other subsystems, and how they reach it back.
// The subsystems register their forms here at start (see main.cpp); a command whose form is not
// registered runs its preparation and shows nothing.

#include <QHash>
#include <QString>
#include <functional>
#include <memory>

class QMdiArea;
class QObject;
class QWidget;

namespace zq {

// What the other subsystems use of the main window.
class MainWindowHost {
public:
    virtual ~MainWindowHost() = default;
    virtual QWidget *window() = 0;
    virtual QMdiArea *mdiArea() = 0;
    virtual void RefreshAll() = 0;
    virtual void updateCaption() = 0;                       // caption := GetCaption()
    virtual void selectTreeItem1() = 0;                     // moves the tree's selection only
    virtual void setPortPanel(const QString &text) = 0;     // status panel 3
    virtual void MainBar_ToolClick(const QString &key) = 0;
};

// The running main window, or null (tests of a form on its own).
MainWindowHost *mainWindow();
void setMainWindow(MainWindowHost *host);

// The channel list as the main window and the other forms see it.
class ChannelListApi {
public:
    virtual ~ChannelListApi() = default;
    // CommitGridEdit: an open cell editor is validated into its cell. Loads the list from the
    // image first when it is not loaded, which sets OpenForms flag 1.
    virtual void commitGridEdit() = 0;
    virtual void saveData() = 0;          // SaveData: every row into its record
    virtual void refreshChannel() = 0;    // RefreshChannel: creates the list when needed
    virtual void showList() = 0;          // shown as a child window and brought to the front
    virtual void closeList() = 0;         // unloaded; its unloading writes it into the image
    virtual bool isLoaded() const = 0;
    virtual int currentRow() const = 0;   // the grid's current row, 1-203
};

struct Plugins {
    std::unique_ptr<ChannelListApi> channelList;

    // Modal dialogs by form name: "frmEdit", "frmMemoryMap", "frmOption", "frmSC", "frmEmg",
    // "frmkey", "frmNote", "frmDTMF", "frm2Tone", "frm5Tone". The owner may be null.
    QHash<QString, std::function<void(QWidget *owner)>> dialogs;
    // Windows shown modelessly by form name: "frmMemoryMap" (the channel list's hidden gesture).
    // The opener shows the window, or brings it to the front when it is already open, and returns
    // at once.
    QHash<QString, std::function<void(QWidget *owner)>> modeless;

    // frmclone in the direction of CloneMode. False when the transfer could not start because
    // the port could not be opened (the link has shown the system's error; the caller adds
    // text::CannotOpenPort).
    std::function<bool(QWidget *owner)> imageTransfer;
    // TransferDatas of frmcloneemb: starts reading the radio's information and returns at once.
    std::function<void(QWidget *owner)> transferDatas;
    // True while a radio exchange is running, so that no second one shares the port.
    std::function<bool()> linkBusy;
};

Plugins &plugins();

// Runs a registered dialog; returns false when no form is registered under that name.
bool runDialog(const QString &name, QWidget *owner);
// Shows a registered modeless window; returns false when no form is registered under that name.
bool showModeless(const QString &name, QWidget *owner);

// What a click or a key asks of the application (a command of the strip, a tree node, the channel
// edit dialog) runs once the event that asked has been handled, so that a dialog's own event loop
// never starts inside it. While a request of the same `key` waits, or while a modal dialog is up,
// a new request is dropped, and a waiting one that finds a modal dialog up when its turn comes
// does not run: a second dialog would otherwise open inside the first, and the outer one's OK
// would write back what it had loaded over the inner one's edit. Dialogs opened on purpose from
// inside a dialog (message boxes, file dialogs, composers) are opened directly and never wait
// here. `run` is dropped with `context`.
void postRequest(QObject *context, const QString &key, std::function<void()> run);

} // namespace zq
