/*
 * Runs the main window: child-window area, menu strip, docked tree and status strip, from start-up
 * to closing. A tool click arrives as a key, a tree click as an index; both commit the open grid
 * edit, save what the command needs and then run it. Shared state such as Language, ViewFlags and
 * OpenForms lives in globals, from which RefreshAll redraws the window, so commands change the
 * global first and refresh afterwards. File commands call back through hooks set in the
 * constructor. The caption joins GetCaption's text and the maximised child's title.
 */
#include "mdiform1.h"

#include "core/bands.h"
#include "core/defaults.h"
#include "core/filecommands.h"
#include "core/globals.h"
#include "core/registry.h"
#include "core/seams.h"
#include "core/strings.h"
#include "core/tones.h"
#include "forms/dialogkit.h"
#include "frmabout.h"
#include "frmcomport.h"
#include "frmmodel.h"
#include "frmtreeview.h"
#include "forms/gesture.h"
#include "helpwindow.h"
#include "mainbar.h"
#include "menulayout.h"
#include "qttranslations.h"
#include "startup.h"
#include "forms/twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QProgressBar>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>

namespace zq {

namespace {

// The bar above the status panels: it shows no progress, it only takes the hidden gesture.
class GestureBar : public QProgressBar {
public:
    using QProgressBar::QProgressBar;
    std::function<void()> onGesture;

protected:
    // The gesture's press is consumed here; other presses, and all of them while onGesture is
    // empty, go to the progress bar.
    void mousePressEvent(QMouseEvent *e) override
    {
        if (isMemoryMapGesture(e->button(), e->modifiers()) && onGesture)
            onGesture();
        else
            QProgressBar::mousePressEvent(e);
    }
};

QDateTime systemClock()
{
    return QDateTime::currentDateTime();
}

// The one clock of the program, created at first use. It is returned by reference so that
// setStatusClock can replace it in place.
StatusClock &currentClock()
{
    static StatusClock clock = systemClock;
    return clock;
}

// Child windows in equal slices of the area: side by side, or one above the other.
void tileSubWindows(QMdiArea *area, bool sideBySide)
{
    QList<QMdiSubWindow *> windows;
    for (QMdiSubWindow *w : area->subWindowList())
        if (w->isVisible() && !w->isMinimized())
            windows.append(w);
    const QRect r = area->viewport()->rect();
    // Each slice runs from one rounded edge to the next, so rounding leaves no gap. A width of
    // 1000 for three windows gives edges 0, 333, 666 and 1000, hence widths 333, 333 and 334. With
    // no windows the loop does not run and nothing is divided by zero.
    const int n = int(windows.size());
    for (int i = 0; i < n; ++i) {
        QMdiSubWindow *w = windows[i];
        if (w->isMaximized())
            w->showNormal();
        if (sideBySide)
            w->setGeometry(r.width() * i / n, 0, r.width() * (i + 1) / n - r.width() * i / n, r.height());
        else
            w->setGeometry(0, r.height() * i / n, r.width(), r.height() * (i + 1) / n - r.height() * i / n);
    }
}

// Minimised child windows in a row along the bottom of the area.
void arrangeMinimised(QMdiArea *area)
{
    int x = 0;
    const int bottom = area->viewport()->height();
    for (QMdiSubWindow *w : area->subWindowList()) {
        if (!w->isMinimized())
            continue;
        w->move(x, bottom - w->height());
        x += w->width();
    }
}

ChannelListApi *channelList()
{
    return plugins().channelList.get();
}

// The control of `pane` that the focus goes to: the one that had it last, else the first that
// Tab gives the focus to.
QWidget *focusTarget(QWidget *pane)
{
    const auto takes = [](const QWidget *w) { return w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus); };
    if (QWidget *last = pane->focusWidget(); last && takes(last))
        return last;
    // The focus chain is a ring through the whole window, so it also passes controls outside the
    // pane, which isAncestorOf filters out. Coming back to the pane ends the search, and the pane
    // itself is then the answer.
    for (QWidget *w = pane->nextInFocusChain(); w && w != pane; w = w->nextInFocusChain())
        if (pane->isAncestorOf(w) && takes(w))
            return w;
    return pane;
}

} // namespace

// What MainBar_ToolClick does between the grid commit and the command: nothing more for GridOnly,
// CommitEdits() for CommitEdits, and prepareChannelEdit() for ChannelEdit.
enum class Prep { GridOnly, CommitEdits, ChannelEdit };

struct MDIForm1::Command {
    QString key;
    Prep prep;
    bool usesLink;   // does nothing while a radio exchange is running
    std::function<void(MDIForm1 &)> run;
};

// The table is built at the first call and kept, so a command may rebuild the menu strip while its
// own entry is running. The keys must match the tool keys of the menu layout, since a key without
// an entry is ignored.
const QList<MDIForm1::Command> &MDIForm1::commands()
{
    using P = Prep;
    // The handler keeps the pointer and not the text, so the form name has to outlive the table,
    // as a string literal does.
    auto dialog = [](const char *form) { return [form](MDIForm1 &w) { w.showDialog(QLatin1String(form)); }; };
    static const QList<Command> table{
        {QStringLiteral("miNew"), P::GridOnly, false, [](MDIForm1 &) { NewData(); }},
        {QStringLiteral("miOpen"), P::GridOnly, false, [](MDIForm1 &) { OpenFile(); }},
        {QStringLiteral("miSave"), P::CommitEdits, false, [](MDIForm1 &) { SaveFile(); }},
        {QStringLiteral("miSave As"), P::CommitEdits, false, [](MDIForm1 &) { SaveFileAs(); }},
        {QStringLiteral("miExit"), P::CommitEdits, false, [](MDIForm1 &w) { w.close(); }},
        {QStringLiteral("miModel Information"), P::CommitEdits, false,
         [](MDIForm1 &w) {
             frmModel d(&w);
             d.exec();
         }},
        {QStringLiteral("miDTMF"), P::CommitEdits, false, dialog("frmDTMF")},
        {QStringLiteral("mi2Tone"), P::CommitEdits, false, dialog("frm2Tone")},
        {QStringLiteral("mi5Tone"), P::CommitEdits, false, dialog("frm5Tone")},
        {QStringLiteral("miKey Setting"), P::CommitEdits, false, dialog("frmkey")},
        {QStringLiteral("miCH Scan"), P::CommitEdits, false, dialog("frmSC")},
        {QStringLiteral("mihelptop"), P::GridOnly, false, [](MDIForm1 &w) { w.ShowHelpTopics(); }},
        {QStringLiteral("miNote"), P::CommitEdits, false, dialog("frmNote")},
        {QStringLiteral("miIni"), P::GridOnly, false, [](MDIForm1 &w) { w.factoryChannels(); }},
        {QStringLiteral("miEmergency Information"), P::CommitEdits, false, dialog("frmEmg")},
        {QStringLiteral("miChannel Information"), P::GridOnly, false,
         [](MDIForm1 &) {
             if (channelList())
                 channelList()->showList();
         }},
        {QStringLiteral("miChannel Edit"), P::ChannelEdit, false, dialog("frmEdit")},
        // Known, but no form belongs to it.
        {QStringLiteral("miRadio Information"), P::GridOnly, false, [](MDIForm1 &) {}},
        {QStringLiteral("miFunction Setting"), P::CommitEdits, false, dialog("frmOption")},
        {QStringLiteral("miEmb"), P::GridOnly, true,
         [](MDIForm1 &w) {
             CloneMode = 0;
             if (plugins().transferDatas)
                 plugins().transferDatas(&w);
         }},
        {QStringLiteral("miRead"), P::GridOnly, true, [](MDIForm1 &w) { w.ReadFromRadio(); }},
        {QStringLiteral("miWrite"), P::CommitEdits, true, [](MDIForm1 &w) { w.WriteToRadio(); }},
        {QStringLiteral("miTreeView"), P::GridOnly, false,
         [](MDIForm1 &w) {
             // Exclusive-or flips one bit and leaves the others: from 7, hiding the tree gives 6,
             // and choosing the command again gives 7. RefreshView then brings check marks and
             // panes into line.
             ViewFlags ^= 1;
             w.RefreshView();
         }},
        {QStringLiteral("miToolBar"), P::GridOnly, false,
         [](MDIForm1 &w) {
             ViewFlags ^= 2;
             w.RefreshView();
         }},
        {QStringLiteral("miStatusBar"), P::GridOnly, false,
         [](MDIForm1 &w) {
             ViewFlags ^= 4;
             w.RefreshView();
         }},
        {QStringLiteral("miCascade"), P::GridOnly, false, [](MDIForm1 &w) { w.arrange(0); }},
        {QStringLiteral("miTileV"), P::GridOnly, false, [](MDIForm1 &w) { w.arrange(2); }},
        {QStringLiteral("miTileH"), P::GridOnly, false, [](MDIForm1 &w) { w.arrange(1); }},
        {QStringLiteral("miArrange"), P::GridOnly, false, [](MDIForm1 &w) { w.arrange(3); }},
        {QStringLiteral("miCloseAll"), P::GridOnly, false, [](MDIForm1 &w) { w.closeAll(); }},
        {QStringLiteral("miAbout"), P::GridOnly, false,
         [](MDIForm1 &w) {
             frmAbout d(&w);
             d.exec();
         }},
        {QStringLiteral("miCommunication Port"), P::GridOnly, false,
         [](MDIForm1 &w) {
             frmComPort d(&w);
             d.exec();
         }},
        {QStringLiteral("miChinese"), P::GridOnly, false, [](MDIForm1 &w) { w.switchLanguage(1); }},
        {QStringLiteral("miEnglish"), P::GridOnly, false, [](MDIForm1 &w) { w.switchLanguage(0); }},
    };
    return table;
}

QStringList MDIForm1::commandKeys()
{
    QStringList keys;
    for (const Command &c : commands())
        keys.append(c.key);
    return keys;
}

// The status strip and the signal connections are made before the start-up steps, because
// RefreshAll writes to the panels and builds the menus.
MDIForm1::MDIForm1(QWidget *parent) : QMainWindow(parent), m_mdi(new QMdiArea(this)), m_bar(new MainBar(this))
{
    setObjectName(QStringLiteral("MDIForm1"));
    fitEveryDialogWhenShown();
    m_mdi->setObjectName(QStringLiteral("MDIClient"));
    setCentralWidget(m_mdi);
    m_mdi->viewport()->installEventFilter(this);   // to watch the child windows as they come
    buildStatusStrip();
    connect(m_bar, &MainBar::toolClick, this, &MDIForm1::MainBar_ToolClick);
    connect(m_bar, &MainBar::bandClose, this, &MDIForm1::MainBar_BandClose);
    // The tree keeps its cursor keys and the channel list its Tab, so panes are reached by F6.
    connect(new QShortcut(QKeySequence(Qt::Key_F6), this), &QShortcut::activated, this, [this] { focusPane(1); });
    connect(new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F6), this), &QShortcut::activated, this, [this] { focusPane(-1); });
    // Registered before the start-up steps, so that code they call already finds this window
    // through mainWindow().
    setMainWindow(this);
    setFileCommandHooks({
        [this] { CommitGridEdit(); },
        [] {
            if (channelList() && (OpenForms & 1))
                channelList()->saveData();
        },
        [this] { RefreshAll(); },
        [this] { updateCaption(); },
    });

    // Start-up; the tone list needs the language, the default image the model code, the
    // channel list the band limits, the tone list and the grid size.
    ModelCode = modelCodeFromSetting(GetSettingString(RegistryRoot::LocalMachine, settingsKeyPath(), QStringLiteral("Model")));
    Language = languageFromSetting(GetSettingString(RegistryRoot::LocalMachine, settingsKeyPath(), QStringLiteral("Language")));
    applyQtTranslations(Language);
    ComPort = 1;
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        resize(startupWindowSize(screen->geometry().height(), available));
        // The resize has to come first, as rect() is the new size here. In an area of 1920 by 1040
        // at the origin, a window of 1000 by 700 moves to (959 - 499, 519 - 349) = (460, 170).
        move(available.center() - rect().center());
    }
    // Bit 0 stands for the channel list. While it is set, the methods here save the list before a
    // command and refresh it in RefreshAll; closeAll clears it.
    OpenForms = 1;
    // All three view bits are on: tree, tool bar and status strip.
    ViewFlags = 7;
    ToneList = GetToneList();
    ChannelGridRows = 204;
    ChannelGridCols = 11;
    FileName = QStringLiteral("Untitled");
    NoteFileName = QStringLiteral("new");
    AppPath = QCoreApplication::applicationDirPath();
    // Code that appends a file name to AppPath can count on the slash; a path that already ends in
    // one is not given a second.
    if (!AppPath.endsWith(QLatin1Char('/')))
        AppPath += QLatin1Char('/');
    InitDefaultData();
    SetBandLimits();
    RefreshAll();
    if (channelList())
        channelList()->refreshChannel();
    updateCaption();
    if (channelList())
        channelList()->showList();
}

// The hooks capture this window, so they are emptied before it goes. The registration is withdrawn
// only if it still names this window and not another one.
MDIForm1::~MDIForm1()
{
    setFileCommandHooks({});
    if (mainWindow() == this)
        setMainWindow(nullptr);
}

void MDIForm1::buildStatusStrip()
{
    m_strip = new QStatusBar(this);
    m_strip->setObjectName(QStringLiteral("PicClone"));
    m_strip->setSizeGripEnabled(false);
    auto *inner = new QWidget(m_strip);
    auto *column = new QVBoxLayout(inner);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(1);

    auto *bar = new GestureBar(inner);
    bar->setObjectName(QStringLiteral("PrgClone"));
    bar->setTextVisible(false);
    bar->setRange(0, 100);
    bar->setValue(0);
    bar->setFixedHeight(8);
    bar->onGesture = [this] { runDialog(QStringLiteral("frmMemoryMap"), this); };
    m_progress = bar;
    column->addWidget(bar);

    auto *panels = new QWidget(inner);
    panels->setObjectName(QStringLiteral("MSBar"));
    panels->setFixedHeight(twips(350));
    auto *row = new QHBoxLayout(panels);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    // Panel 1 shows the date, panel 2 the time, panel 3 the port and panel 4 the product name;
    // m_panels counts the same four from 0.
    for (int i = 0; i < 4; ++i) {
        auto *panel = new QLabel(panels);
        panel->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setContentsMargins(4, 0, 4, 0);
        row->addWidget(panel, 1);
        m_panels[i] = panel;
    }
    column->addWidget(panels);
    m_strip->addPermanentWidget(inner, 1);
    setStatusBar(m_strip);

    auto *clock = new QTimer(this);
    connect(clock, &QTimer::timeout, this, &MDIForm1::refreshClock);
    clock->start(1000);
    // The timer fires for the first time after a second, so the date and time are filled in at
    // once.
    refreshClock();
}

// Returns the clock in use until now, so that a caller can put it back later; an empty argument
// restores the system clock.
StatusClock setStatusClock(StatusClock clock)
{
    StatusClock previous = currentClock();
    currentClock() = clock ? std::move(clock) : StatusClock(systemClock);
    return previous;
}

void MDIForm1::refreshClock()
{
    // A new QLocale at each tick takes the default locale of that moment. The clock is read once
    // for both panels, so date and time cannot fall on different sides of midnight.
    const QLocale locale;
    const QDateTime now = currentClock()();
    m_panels[0]->setText(locale.toString(now.date(), QLocale::ShortFormat));
    m_panels[1]->setText(locale.toString(now.time(), QLocale::ShortFormat));
}

// Panels are counted from 1 here; a number outside 1 to 4 gives an empty string.
QString MDIForm1::panelText(int panel) const
{
    return panel >= 1 && panel <= 4 ? m_panels[panel - 1]->text() : QString();
}

// The grid's open edit is committed for each key, even an unknown one. The link test stands before
// the preparation, so a command refused during a radio exchange neither saves the list nor takes a
// snapshot. Only the first entry with the key runs.
void MDIForm1::MainBar_ToolClick(const QString &key)
{
    CommitGridEdit();
    for (const Command &c : commands()) {
        if (c.key != key)
            continue;
        if (c.usesLink && plugins().linkBusy && plugins().linkBusy())
            return;
        if (c.prep == Prep::CommitEdits)
            CommitEdits();
        else if (c.prep == Prep::ChannelEdit)
            prepareChannelEdit();
        c.run(*this);
        return;
    }
}

void MDIForm1::CommitGridEdit()
{
    if (channelList())
        channelList()->commitGridEdit();
}

// The list hands over its edits before SaveSnapshot runs. The snapshot is taken even when the list
// is closed or there is none.
void MDIForm1::CommitEdits()
{
    if (channelList() && (OpenForms & 1))
        channelList()->saveData();
    SaveSnapshot();
}

// The row is read just before the edit dialog opens, so CurRow names the channel that is current
// in the list. Unlike CommitEdits this takes no snapshot and does not look at OpenForms.
void MDIForm1::prepareChannelEdit()
{
    if (!channelList())
        return;
    channelList()->saveData();
    CurRow = channelList()->currentRow();
}

void MDIForm1::showDialog(const QString &form)
{
    runDialog(form, this);
}

void MDIForm1::ReadFromRadio()
{
    transfer(0, text::AboutToRead);
}

void MDIForm1::WriteToRadio()
{
    transfer(1, text::AboutToWrite);
}

// Mode 0 reads and mode 1 writes. CloneMode is set only after the user has agreed, so a refusal
// leaves it alone, and it must be set before imageTransfer starts. A false result is reported as a
// port that cannot be opened; without the plugin nothing happens after the question.
void MDIForm1::transfer(quint8 mode, text::Id question)
{
    const QString text = LoadText(question) + QLatin1Char('\n') + LoadText(text::WishToContinue);
    if (showMessage(this, text, ProductName, MsgIcon::Question, MsgButtons::OkCancel, 1) != MsgAnswer::Ok)
        return;
    CloneMode = mode;
    if (plugins().imageTransfer && !plugins().imageTransfer(this))
        showMessage(this, LoadText(text::CannotOpenPort), QString(), MsgIcon::Critical, MsgButtons::Ok);
}

void MDIForm1::ShowHelpTopics()
{
    CommitGridEdit();
    // Created at the first request and kept afterwards. The language is passed each time, so a
    // later call shows the page of the language then in force.
    if (!m_help)
        m_help = new HelpWindow(this);
    m_help->showTopic(Language);
}

void MDIForm1::factoryChannels()
{
    // The whole image is replaced: ask as New does.
    if (showMessage(this, LoadText(text::AllDataWillBeCleared), LoadText(text::Alert), MsgIcon::Exclamation, MsgButtons::OkCancel, 2) != MsgAnswer::Ok)
        return;
    InitFactoryChannels();
    RefreshAll();
}

// The list is saved while it still counts as open and closed after that. With OpenForms at 0,
// later commits and refreshes pass it by.
void MDIForm1::closeAll()
{
    if (channelList()) {
        if (OpenForms & 1)
            channelList()->saveData();
        channelList()->closeList();
    }
    OpenForms = 0;
}

// Code 0 cascades, 1 puts the windows one above the other, 2 side by side, and 3 lines up the
// minimised ones. Code 3 is exempt from the single-window rule, so one minimised child is still
// moved to the bottom.
void MDIForm1::arrange(int code)
{
    // A single child window (the channel list) has nothing to be arranged with: it stays maximised.
    const QList<QMdiSubWindow *> windows = m_mdi->subWindowList();
    if (code != 3 && windows.size() == 1) {
        windows.first()->showMaximized();
        return;
    }
    switch (code) {
    case 0: m_mdi->cascadeSubWindows(); break;
    case 1: tileSubWindows(m_mdi, false); break;
    case 2: tileSubWindows(m_mdi, true); break;
    default: arrangeMinimised(m_mdi); break;
    }
}

void MDIForm1::switchLanguage(quint8 language)
{
    // Choosing the language already in force changes nothing. The check mark is still right, as
    // the tool's handler has undone the flip made by the click.
    if (Language == language)
        return;
    // Edits are committed before the language changes, so the refresh at the end meets no pending
    // edit.
    CommitEdits();
    Language = language;
    applyQtTranslations(language);
    m_bar->setToolChecked(QStringLiteral("miLanguage"), QStringLiteral("miChinese"), language == 1);
    m_bar->setToolChecked(QStringLiteral("miLanguage"), QStringLiteral("miEnglish"), language == 0);
    // Only the first entry of the tone list is text in the program's language, so it is replaced
    // alone and the rest of the list stays.
    if (!ToneList.isEmpty())
        ToneList[0] = LoadText(text::None);
    RefreshAll();
}

// Redraws everything that depends on the globals. Loading the strip resets check marks and
// visibility, so these are set again after it, never before.
void MDIForm1::RefreshAll()
{
    const LoadedLayout loaded = loadMenuLayout(Language, AppPath);
    // The same warning is shown once per run of the window, although each refresh loads the layout
    // anew. It is noted before the message opens, so a refresh during the message does not repeat
    // it.
    if (!loaded.warning.isEmpty() && !m_layoutWarnings.contains(loaded.warning)) {
        m_layoutWarnings.insert(loaded.warning);
        showMessage(this, loaded.warning, ProductName, MsgIcon::Exclamation);
    }
    m_bar->load(loaded.layout);
    // A screen reader passes through the child-window area on its way to the channel list: it is
    // read as the menu that arranges its windows.
    m_mdi->setAccessibleName(m_bar->menuCaption(QStringLiteral("miWindow")));
    // The status strip is the window's own m_strip, which RefreshView shows and hides; a band of
    // this name in the layout therefore stays hidden.
    m_bar->setBandVisible(QStringLiteral("StatusBar"), false);
    m_bar->setToolChecked(QStringLiteral("miLanguage"), QStringLiteral("miEnglish"), Language == 0);
    m_bar->setToolChecked(QStringLiteral("miLanguage"), QStringLiteral("miChinese"), Language != 0);
    m_bar->setBandWidth(QStringLiteral("BandTree"), twips(2900));
    // The tree is made once and survives later loads, because MainBar keeps the dock that holds
    // it. Only its texts are refreshed below.
    if (!m_tree) {
        m_tree = new frmTreeView(this);
        connect(m_tree, &frmTreeView::nodeClick, this, &MDIForm1::Tree0_Click);
    }
    m_bar->hostForm(QStringLiteral("BandTree"), QStringLiteral("frmTreeView"), m_tree);
    RefreshView();
    m_tree->RefreshFace();
    if ((OpenForms & 1) && channelList())
        channelList()->refreshChannel();
    setPortPanel(QStringLiteral("COM%1").arg(ComPort));
    m_panels[3]->setText(ProductName);
}

// Each bit drives a check mark and the matching part of the window: a ViewFlags of 5 shows the
// tree and the status strip and hides the tool bar. It changes no flag, so it can be called at any
// time after the strip is loaded.
void MDIForm1::RefreshView()
{
    const bool tree = ViewFlags & 1, tools = ViewFlags & 2, status = ViewFlags & 4;
    const QString view = QStringLiteral("miView");
    m_bar->setToolChecked(view, QStringLiteral("miTreeView"), tree);
    m_bar->setBandVisible(QStringLiteral("BandTree"), tree);
    m_bar->setToolChecked(view, QStringLiteral("miToolBar"), tools);
    m_bar->setBandVisible(QStringLiteral("ToolBar"), tools);
    m_bar->setToolChecked(view, QStringLiteral("miStatusBar"), status);
    m_strip->setVisible(status);
}

// The user has already closed the pane, so only the check mark and the flag have to follow.
// Without clearing the flag, the next RefreshView would open the tree again.
void MDIForm1::MainBar_BandClose(const QString &band)
{
    if (band != QLatin1String("BandTree"))
        return;
    m_bar->setToolChecked(QStringLiteral("miView"), QStringLiteral("miTreeView"), false);
    ViewFlags &= ~1;
}

// The index is that of frmTreeView::nodeIndex. 1 is the root and does nothing, 2 shows the channel
// list, and 3 to 8 pick entries 0 to 5 of the table: 3 opens frmOption and 8 opens frmNote. The
// table must keep the order of the tree's nodes.
void MDIForm1::Tree0_Click(int index)
{
    static const char *const dialogs[] = {"frmOption", "frmDTMF", "frm2Tone", "frm5Tone", "frmSC", "frmNote"};
    CommitGridEdit();
    if (index == 2) {
        if (channelList())
            channelList()->showList();
    } else if (index >= 3 && index <= 8) {
        CommitEdits();
        showDialog(QLatin1String(dialogs[index - 3]));
    }
}

void MDIForm1::updateCaption()
{
    m_caption = GetCaption();
    showCaption();
}

// Qt puts a maximised child window's title behind the caption, but from a copy of the caption
// taken when the child was maximised; the caption is composed here instead, whenever Qt sets it.
void MDIForm1::showCaption()
{
    // Composing starts from m_caption and not from windowTitle(), which may already carry a
    // child's title. With a maximised child titled "CH. 0", " - [CH. 0]" is added; the first such
    // child decides.
    QString title = m_caption;
    for (const QMdiSubWindow *w : m_mdi->subWindowList()) {
        if (w->isMaximized() && !w->isHidden() && !w->windowTitle().isEmpty()) {
            title += QStringLiteral(" - [") + w->windowTitle() + QLatin1Char(']');
            break;
        }
    }
    if (windowTitle() == title)
        return;
    // Setting the title sends a WindowTitleChange to changeEvent before the call returns; the flag
    // tells that change from one made by Qt, so it is not answered with another round.
    m_showingCaption = true;
    setWindowTitle(title);
    m_showingCaption = false;
}

void MDIForm1::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowTitleChange && !m_showingCaption)
        showCaption();
}

// Qt leaves the caption alone when a child window's new title already stands in the caption it
// copied (the list back at "CH. 0" after a language switch, say), so every child window's title
// change recomposes the caption here.
bool MDIForm1::eventFilter(QObject *watched, QEvent *event)
{
    // A child can be announced before its constructor has finished, when its type cannot be told
    // yet. The filter is therefore put on each child, and the type is tested later, when a title
    // changes.
    if (watched == m_mdi->viewport() && event->type() == QEvent::ChildAdded)
        static_cast<QChildEvent *>(event)->child()->installEventFilter(this);
    else if (event->type() == QEvent::WindowTitleChange && qobject_cast<QMdiSubWindow *>(watched))
        showCaption();
    return QMainWindow::eventFilter(watched, event);
}

// Moves the focus forwards or backwards among at most two panes, the visible tree and one child
// window, and does nothing when neither is visible.
void MDIForm1::focusPane(int step)
{
    QList<QWidget *> panes;
    if (m_tree && m_tree->isVisible())
        panes << m_tree->tree();
    QMdiSubWindow *child = m_mdi->currentSubWindow();
    // When the current child window is missing or hidden, the first visible one takes its place.
    if (!child || !child->isVisible()) {
        child = nullptr;
        for (QMdiSubWindow *w : m_mdi->subWindowList())
            if (w->isVisible() && !child)
                child = w;
    }
    if (child)
        panes << child;
    if (panes.isEmpty())
        return;
    const QWidget *focus = QApplication::focusWidget();
    qsizetype at = -1;
    for (qsizetype i = 0; i < panes.size(); ++i)
        if (focus && (panes[i] == focus || panes[i]->isAncestorOf(focus)))
            at = i;
    const qsizetype n = panes.size();
    // With the focus in no pane, F6 starts at the first and Shift+F6 at the last. Otherwise the
    // index wraps round; adding n keeps it from going negative: from pane 0 of 2 a step of -1
    // gives (-1 + 2) % 2 = 1.
    QWidget *pane = panes[at < 0 ? (step > 0 ? 0 : n - 1) : ((at + step) % n + n) % n];
    // The child is activated before the focus is set, so the area's active window and the focus
    // agree.
    if (pane == child)
        m_mdi->setActiveSubWindow(child);
    focusTarget(pane)->setFocus(Qt::ShortcutFocusReason);
}

// This only moves the selection, so no dialog or list is opened by it.
void MDIForm1::selectTreeItem1()
{
    if (m_tree)
        m_tree->selectNode(QStringLiteral("Item1"));
}

void MDIForm1::setPortPanel(const QString &text)
{
    m_panels[2]->setText(text);
}

bool MDIForm1::confirmUnsavedWork()
{
    // The list's edits are saved first, so that HasUnsavedChanges takes them into account.
    if (channelList() && (OpenForms & 1))
        channelList()->saveData();
    if (!HasUnsavedChanges())
        return true;
    switch (showMessage(this, LoadText(text::SaveChangesFirst), QString(), MsgIcon::Exclamation, MsgButtons::YesNoCancel, 1)) {
    case MsgAnswer::Yes: return SaveFile();   // a cancelled or failed save keeps the window open
    case MsgAnswer::No: return true;
    // Cancel, like any answer other than Yes or No, keeps the window open.
    default: return false;
    }
}

// The question about unsaved work comes first, so a cancelled close writes no settings and leaves
// the help open.
void MDIForm1::closeEvent(QCloseEvent *event)
{
    if (!confirmUnsavedWork()) {
        event->ignore();
        return;
    }
    // Both are tried whatever the first does; one that fails is told once, and the window still closes.
    bool saved = SaveSettingString(RegistryRoot::LocalMachine, settingsKeyPath(), QStringLiteral("Model"), QString::number(ModelCode));
    // The call stands on the left of the && so that a failed first save does not skip it.
    saved = SaveSettingString(RegistryRoot::LocalMachine, settingsKeyPath(), QStringLiteral("language"), QString::number(Language)) && saved;
    if (!saved) {
        QString where = QDir::toNativeSeparators(settingsFileName());
        const QString why = whySettingsCannotBeSaved();
        if (!why.isEmpty())
            where += QStringLiteral(": ") + why;
        showMessage(this, LoadText(text::SettingsNotSaved).arg(where), ProductName, MsgIcon::Exclamation);
    }
    if (m_help)
        m_help->close();
    event->accept();
}

} // namespace zq
