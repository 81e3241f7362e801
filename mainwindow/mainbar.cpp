/*
 * Builds menus, tool bars and docked panes from a MenuLayout and finds them again by band name and
 * tool key. Each load makes a fresh m_built object; actions are its children, and menus and tool
 * bars are deleted when it is destroyed, so dropping that one object clears the previous strip.
 * Docks stay outside this scheme and live on in m_docks with the forms inside them. A triggered
 * action posts a request that emits toolClick, and a dock closed by the user emits bandClose.
 */
#include "mainbar.h"

#include "forms/plugins.h"
#include "forms/twips.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMetaEnum>
#include <QStyle>
#include <QSet>
#include <QToolBar>
#include <functional>

namespace zq {

namespace {

// A docked pane that tells when the user closes it with its own button.
class BandDock : public QDockWidget {
public:
    using QDockWidget::QDockWidget;
    std::function<void()> onClose;

protected:
    // The base class goes first because it settles whether the close is accepted. Hiding a pane
    // with hide or setVisible sends no close event, so bandClose is not emitted when the program
    // itself hides one.
    void closeEvent(QCloseEvent *e) override
    {
        QDockWidget::closeEvent(e);
        if (e->isAccepted() && onClose)
            onClose();
    }
};

// Kept once loaded: decoding the style's pictures is most of the cost of rebuilding the strip.
QIcon standardIcon(const QString &name)
{
    static QHash<QString, QIcon> cache;
    if (name.isEmpty())
        return {};
    if (const auto it = cache.constFind(name); it != cache.constEnd())
        return *it;
    bool ok = false;
    const int value = QMetaEnum::fromType<QStyle::StandardPixmap>().keyToValue(name.toLatin1().constData(), &ok);
    const QIcon icon = ok ? QApplication::style()->standardIcon(QStyle::StandardPixmap(value)) : QIcon();
    // A name that QStyle does not know is stored as well, with an empty icon, so it is looked up
    // only once.
    cache.insert(name, icon);
    return icon;
}

QString plainCaption(QString caption)
{
    // "保存(&S)" -> "保存", "&Open..." -> "Open"
    const qsizetype paren = caption.indexOf(QLatin1String("(&"));
    // Cutting at the parenthesis drops any dots behind it too: "打开(&O)..." becomes "打开".
    if (paren > 0)
        caption.truncate(paren);
    caption.remove(QLatin1Char('&'));
    if (caption.endsWith(QLatin1String("...")))
        caption.chop(3);
    return caption;
}

} // namespace

MainBar::MainBar(QMainWindow *window) : QObject(window), m_window(window)
{
    setObjectName(QStringLiteral("MainBar"));
}

QAction *MainBar::makeTool(const QString &band, const LayoutTool &t, QObject *owner)
{
    auto *a = new QAction(standardIcon(t.icon), t.caption, owner);
    a->setObjectName(t.key);
    a->setToolTip(plainCaption(t.caption));
    a->setCheckable(t.checkable);
    if (!t.shortcut.isEmpty())
        a->setShortcut(QKeySequence(t.shortcut));
    // The key is copied into the handler because the posted request may run after the action has
    // been deleted.
    const QString key = t.key;
    connect(a, &QAction::triggered, this, [this, a, key] {
        // Check marks follow the program's state, not the click: the command sets them.
        if (a->isCheckable())
            a->setChecked(!a->isChecked());
        postRequest(this, key, [this, key] { emit toolClick(key); });
    });
    // A second tool with the same key in the same band takes the first one's place in this lookup,
    // though both actions exist.
    m_tools[band].insert(t.key, a);
    return a;
}

// A dock is created once per band name and reused by later loads; only its title is set anew each
// time, so it follows the language.
QDockWidget *MainBar::dockFor(const LayoutBand &band)
{
    QDockWidget *dock = m_docks.value(band.name);
    if (!dock) {
        auto *d = new BandDock(m_window);
        d->setObjectName(band.name);
        d->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
        d->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
        const QString name = band.name;
        d->onClose = [this, name] { emit bandClose(name); };
        m_window->addDockWidget(Qt::LeftDockWidgetArea, d);
        m_docks.insert(band.name, d);
        dock = d;
    }
    dock->setWindowTitle(band.caption);
    return dock;
}

void MainBar::load(const MenuLayout &layout)
{
    // Stored before anything is built, because dock() looks the band up in m_layout and
    // setBandWidth further down relies on dock().
    m_layout = layout;
    if (m_built) {
        m_window->menuBar()->clear();
        for (QToolBar *bar : std::as_const(m_toolBars))
            m_window->removeToolBar(bar);
        // Deletion waits for the event loop, so a command that calls load does not lose the action
        // it came from while it is still running.
        m_built->deleteLater();
    }
    m_built = new QObject(this);
    m_tools.clear();
    m_menus.clear();
    m_toolBars.clear();

    // Pop-up menus first, so that the menu bar and sub-menus can refer to them in any order.
    for (const LayoutBand &b : layout.bands) {
        if (b.kind != LayoutBand::Kind::Popup)
            continue;
        auto *menu = new QMenu(b.caption, m_window);
        menu->setObjectName(b.name);
        // The window is the menu's parent, so this connection is what makes the menu go away with
        // its load instead of piling up until the window closes.
        connect(m_built, &QObject::destroyed, menu, &QObject::deleteLater);
        m_menus.insert(b.name, menu);
    }
    auto fill = [this](QWidget *target, const LayoutBand &b) {
        for (const LayoutTool &t : b.tools) {
            if (t.separator) {
                auto *sep = new QAction(m_built);
                sep->setSeparator(true);
                target->addAction(sep);
            } else if (!t.band.isEmpty()) {
                // Each tool that names a band needs a pop-up band of that name in the same layout;
                // the first pass has already created its menu.
                QMenu *sub = m_menus.value(t.band);
                sub->setTitle(t.caption);
                target->addAction(sub->menuAction());
            } else {
                target->addAction(makeTool(b.name, t, m_built));
            }
        }
    };
    QSet<QString> docksInLayout;
    for (const LayoutBand &b : layout.bands) {
        switch (b.kind) {
        case LayoutBand::Kind::Popup:
            fill(m_menus.value(b.name), b);
            break;
        case LayoutBand::Kind::MenuBar:
            fill(m_window->menuBar(), b);
            break;
        case LayoutBand::Kind::ToolBar: {
            auto *bar = new QToolBar(b.caption, m_window);
            bar->setObjectName(b.name);
            bar->setMovable(false);
            connect(m_built, &QObject::destroyed, bar, &QObject::deleteLater);
            fill(bar, b);
            m_window->addToolBar(Qt::TopToolBarArea, bar);
            bar->setVisible(b.visible);
            m_toolBars.insert(b.name, bar);
            break;
        }
        case LayoutBand::Kind::Dock: {
            QDockWidget *dock = dockFor(b);
            // A dock shows no buttons for its tools. The actions are made so that tool() finds
            // their keys, which hostForm requires before it places a form.
            for (const LayoutTool &t : b.tools)
                if (!t.separator && t.band.isEmpty())
                    makeTool(b.name, t, m_built);
            dock->setVisible(b.visible);
            if (b.width > 0)
                setBandWidth(b.name, twips(b.width));
            docksInLayout.insert(b.name);
            break;
        }
        }
    }
    // Docks left over from an earlier layout are hidden, not deleted, as they may still hold a
    // form.
    for (auto it = m_docks.cbegin(); it != m_docks.cend(); ++it)
        if (!docksInLayout.contains(it.key()))
            it.value()->hide();
}

QAction *MainBar::tool(const QString &band, const QString &key) const
{
    return m_tools.value(band).value(key);
}

void MainBar::setToolChecked(const QString &band, const QString &key, bool on)
{
    if (QAction *a = tool(band, key))
        a->setChecked(on);
}

void MainBar::setBandVisible(const QString &band, bool visible)
{
    if (QToolBar *bar = m_toolBars.value(band))
        bar->setVisible(visible);
    else if (QDockWidget *d = dock(band))
        d->setVisible(visible);
}

void MainBar::setBandWidth(const QString &band, int pixels)
{
    if (QDockWidget *d = dock(band))
        m_window->resizeDocks({d}, {pixels}, Qt::Horizontal);
}

// Visibility is asked relative to the window, so a band counts as visible even before the window
// itself is shown.
bool MainBar::isBandVisible(const QString &band) const
{
    if (QToolBar *bar = m_toolBars.value(band))
        return bar->isVisibleTo(m_window);
    if (QDockWidget *d = dock(band))
        return d->isVisibleTo(m_window);
    return false;
}

QToolBar *MainBar::toolBar(const QString &band) const
{
    return m_toolBars.value(band);
}

// A dock kept from an earlier load is reported only while the current layout has a dock band of
// that name.
QDockWidget *MainBar::dock(const QString &band) const
{
    const LayoutBand *b = m_layout.band(band);
    return b && b->kind == LayoutBand::Kind::Dock ? m_docks.value(band) : nullptr;
}

QMenu *MainBar::menu(const QString &band) const
{
    return m_menus.value(band);
}

QString MainBar::menuCaption(const QString &band) const
{
    const QMenu *m = menu(band);
    return m ? plainCaption(m->title()) : QString();
}

// Does nothing unless the current layout has both the dock and the tool, and leaves a form that is
// already in place untouched, so it can be called after each load.
void MainBar::hostForm(const QString &band, const QString &toolKey, QWidget *form)
{
    QDockWidget *d = dock(band);
    if (!d || !tool(band, toolKey))
        return;
    if (d->widget() != form)
        d->setWidget(form);
}

} // namespace zq
