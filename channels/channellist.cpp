/*
 * Keeps the single channel list window and hands it out: channelListForm looks it up,
 * loadChannelList creates it on demand, and ChannelListImpl offers both to the main window as an
 * interface. Committing, refreshing and showing load a missing list, while saving, closing and
 * asking for the row do not. All of them rest on the one pointer, instance.
 */
#include "channellist.h"

#include "frmchannel.h"

#include "core/globals.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace zq {

namespace {

// Becomes null by itself when the list is deleted, so closing needs no reset here.
QPointer<frmChannel> instance;

// The window that shows the list: its MDI child window, or the list itself.
QWidget *frame(frmChannel *list)
{
    // addSubWindow makes the QMdiSubWindow the list's parent, so closing or raising must act on
    // that outer window.
    auto *sub = qobject_cast<QMdiSubWindow *>(list->parentWidget());
    return sub ? static_cast<QWidget *>(sub) : list;
}

class ChannelListImpl : public ChannelListApi {
public:
    void commitGridEdit() override { CommitGridEdit(); }
    void saveData() override
    {
        if (frmChannel *list = channelListForm())
            list->SaveData();
    }
    void refreshChannel() override
    {
        if (frmChannel *list = channelListForm())
            list->RefreshChannel();
        else
            loadChannelList();   // loading refreshes
    }
    void showList() override
    {
        frmChannel &list = loadChannelList();
        QWidget *w = frame(&list);
        w->showMaximized();
        w->raise();
        if (auto *sub = qobject_cast<QMdiSubWindow *>(w))
            sub->mdiArea()->setActiveSubWindow(sub);
        else
            w->activateWindow();
    }
    void closeList() override
    {
        if (frmChannel *list = channelListForm())
            frame(list)->close();
    }
    bool isLoaded() const override { return channelListForm() != nullptr; }
    int currentRow() const override
    {
        const frmChannel *list = channelListForm();
        // CurRow answers for the row while no list is loaded.
        return list ? list->currentRow() : CurRow;
    }
};

} // namespace

frmChannel *channelListForm()
{
    // A list object that still exists but reports itself unloaded counts as absent.
    return instance && instance->isLoaded() ? instance.data() : nullptr;
}

frmChannel &loadChannelList()
{
    if (frmChannel *list = channelListForm())
        return *list;
    MainWindowHost *host = mainWindow();
    QMdiArea *area = host ? host->mdiArea() : nullptr;
    instance = new frmChannel;
    if (area) {
        // A child window without control box: only "miCloseAll" closes it.
        QMdiSubWindow *sub = area->addSubWindow(instance, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        // Deleting the child window on close deletes the list inside it, which clears instance.
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->showMaximized();
    } else {
        instance->setAttribute(Qt::WA_DeleteOnClose);
        instance->show();
    }
    return *instance;
}

void CommitGridEdit()
{
    if (frmChannel *list = channelListForm())
        list->CommitGridEdit();
    else
        loadChannelList();   // no editor can be open in a list just loaded
}

std::unique_ptr<ChannelListApi> makeChannelListApi()
{
    return std::make_unique<ChannelListImpl>();
}

} // namespace zq
