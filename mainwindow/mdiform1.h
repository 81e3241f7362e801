#pragma once
// The main window: start-up and shut-down, the command dispatcher of the menu and tool strip,
// the refresh after the image or the language changed, the views, the navigation tree and the
// status strip. The channel list lives in its MDI area as the only child window.

#include "helpwindow.h"
#include "forms/plugins.h"

#include "core/textids.h"

#include <QDateTime>
#include <QMainWindow>
#include <QPointer>
#include <QSet>

#include <functional>

class QLabel;
class QMdiArea;
class QProgressBar;
class QStatusBar;

namespace zq {

class MainBar;
class frmTreeView;

// The clock whose date and time the status strip shows, read once a second; tests move it.
// Installing an empty one restores the system's clock. Returns the previous one.
using StatusClock = std::function<QDateTime()>;
StatusClock setStatusClock(StatusClock clock);

class MDIForm1 : public QMainWindow, public MainWindowHost {
    Q_OBJECT
public:
    // Runs the start-up: settings, globals, default image, strip, tree, channel list, caption.
    // Registers itself as the main window (mainWindow()) for as long as it lives.
    explicit MDIForm1(QWidget *parent = nullptr);
    ~MDIForm1() override;

    // MainWindowHost
    void MainBar_ToolClick(const QString &key) override;
    void RefreshAll() override;
    QWidget *window() override { return this; }
    QMdiArea *mdiArea() override { return m_mdi; }
    void updateCaption() override;
    void selectTreeItem1() override;
    void setPortPanel(const QString &text) override;

    MainBar *mainBar() const { return m_bar; }
    frmTreeView *treeView() const { return m_tree; }
    QStatusBar *statusStrip() const { return m_strip; }
    QProgressBar *progressBar() const { return m_progress; }
    QString panelText(int panel) const;   // status panels 1 to 4
    HelpWindow *helpWindow() const { return m_help; }

    // The keys the dispatcher knows, in the order it compares them.
    static QStringList commandKeys();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    QMenu *createPopupMenu() override { return nullptr; }   // bands are switched by ViewFlags only

private:
    struct Command;
    static const QList<Command> &commands();

    void buildStatusStrip();
    void refreshClock();
    void RefreshView();
    void MainBar_BandClose(const QString &band);
    void Tree0_Click(int index);
    // F6 (`step` 1) and Shift+F6 (-1): the focus to the next or previous pane, the tree and the
    // child window, in turn.
    void focusPane(int step);

    void CommitGridEdit();
    void CommitEdits();
    void prepareChannelEdit();
    void showDialog(const QString &form);
    void ReadFromRadio();
    void WriteToRadio();
    void transfer(quint8 mode, text::Id question);
    void ShowHelpTopics();
    void factoryChannels();
    void closeAll();
    void arrange(int code);
    void switchLanguage(quint8 language);
    bool confirmUnsavedWork();
    void showCaption();

    // GetCaption as last asked for; a maximised child window's title is shown behind it.
    QString m_caption;
    bool m_showingCaption = false;

    QMdiArea *m_mdi;
    MainBar *m_bar;
    frmTreeView *m_tree = nullptr;
    QStatusBar *m_strip = nullptr;
    QProgressBar *m_progress = nullptr;
    QLabel *m_panels[4] = {};
    QPointer<HelpWindow> m_help;
    QSet<QString> m_layoutWarnings;   // each broken layout file is reported once
};

} // namespace zq
