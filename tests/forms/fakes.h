#pragma once
// Stand-ins for the forms of the other subsystems, recording what the main window asks of them.

#include "core/globals.h"
#include "forms/plugins.h"
#include "support/scripted.h"

#include <QStringList>
#include <QWidget>

namespace zq::test {

// The channel list as the main window sees it. Its save writes `editValue` at `EditAddress`
// while it holds an edit, as a real list writes its rows back into the image.
class FakeChannelList : public ChannelListApi {
public:
    static constexpr int EditAddress = 0x2000;

    explicit FakeChannelList(QStringList *log) : m_log(log) {}

    void commitGridEdit() override
    {
        if (!loaded) {
            loaded = true;
            OpenForms |= 1;
        }
        m_log->append(QStringLiteral("commit"));
    }
    void saveData() override
    {
        if (edited)
            RadioData.at(EditAddress) = editValue;
        m_log->append(QStringLiteral("save"));
    }
    void refreshChannel() override
    {
        loaded = true;
        OpenForms |= 1;
        m_log->append(QStringLiteral("refresh"));
        if (onRefresh)
            onRefresh();
    }
    void showList() override { m_log->append(QStringLiteral("show")); }
    void closeList() override
    {
        loaded = false;
        OpenForms &= ~1;
        m_log->append(QStringLiteral("close"));
    }
    bool isLoaded() const override { return loaded; }
    int currentRow() const override { return row; }

    bool loaded = false;
    bool edited = false;
    quint8 editValue = 0x44;
    int row = 1;
    std::function<void()> onRefresh;

private:
    QStringList *m_log;
};

// A settings dialog: records its form name and whether the snapshot equals the image when it
// opens, then closes the way the real dialogs do, selecting the tree's channel-list node.
inline std::function<void(QWidget *)> fakeDialog(const QString &name, QStringList *log)
{
    return [name, log](QWidget *) {
        log->append(name + (RadioData == RadioDataBak ? QStringLiteral(" snap") : QStringLiteral(" nosnap")));
        if (MainWindowHost *host = mainWindow())
            host->selectTreeItem1();
    };
}

inline const QStringList &settingsDialogNames()
{
    static const QStringList names{QStringLiteral("frmEdit"),  QStringLiteral("frmMemoryMap"), QStringLiteral("frmOption"),
                                   QStringLiteral("frmSC"),    QStringLiteral("frmEmg"),       QStringLiteral("frmkey"),
                                   QStringLiteral("frmNote"),  QStringLiteral("frmDTMF"),      QStringLiteral("frm2Tone"),
                                   QStringLiteral("frm5Tone")};
    return names;
}

// Clears every registration, so that each test case starts with an empty registry.
inline void clearPlugins()
{
    plugins().channelList.reset();
    plugins().dialogs.clear();
    plugins().modeless.clear();
    plugins().imageTransfer = {};
    plugins().transferDatas = {};
    plugins().linkBusy = {};
}

// The main window as the model and port dialogs see it.
class FakeHost : public MainWindowHost {
public:
    explicit FakeHost(QStringList *log) : m_log(log) { setMainWindow(this); }
    ~FakeHost() override { setMainWindow(nullptr); }
    QWidget *window() override { return nullptr; }
    QMdiArea *mdiArea() override { return nullptr; }
    void RefreshAll() override { m_log->append(QStringLiteral("RefreshAll")); }
    void updateCaption() override { m_log->append(QStringLiteral("caption")); }
    void selectTreeItem1() override { m_log->append(QStringLiteral("Item1")); }
    void setPortPanel(const QString &text) override { m_log->append(QStringLiteral("panel ") + text); }
    void MainBar_ToolClick(const QString &key) override { m_log->append(QStringLiteral("tool ") + key); }

private:
    QStringList *m_log;
};

} // namespace zq::test
