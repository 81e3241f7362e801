#pragma once
// The menu and tool strip: the menu bar, tool bars and docked panes of one MenuLayout, built on
// a QMainWindow. Tools are addressed by band and key; a click reaches toolClick after the
// click's own handling is over, so a command may rebuild the strip without deleting the action
// that is still running.

#include "menulayout.h"

#include <QHash>
#include <QObject>
#include <QPointer>

class QAction;
class QDockWidget;
class QMainWindow;
class QMenu;
class QToolBar;

namespace zq {

class MainBar : public QObject {
    Q_OBJECT
public:
    explicit MainBar(QMainWindow *window);

    // Replaces every band, tool, caption, check mark and visibility. Docked panes are kept
    // (hidden when the layout has no such band) so that the forms they host survive.
    void load(const MenuLayout &layout);

    QAction *tool(const QString &band, const QString &key) const;
    void setToolChecked(const QString &band, const QString &key, bool on);
    void setBandVisible(const QString &band, bool visible);
    void setBandWidth(const QString &band, int pixels);
    bool isBandVisible(const QString &band) const;
    QToolBar *toolBar(const QString &band) const;
    QDockWidget *dock(const QString &band) const;
    QMenu *menu(const QString &band) const;
    // The caption of the menu `band` as words, without its access key ("窗口(&W)" -> "窗口").
    QString menuCaption(const QString &band) const;
    // Puts `form` into the docked pane `band` (its tool `toolKey` names the form it hosts).
    void hostForm(const QString &band, const QString &toolKey, QWidget *form);

signals:
    void toolClick(const QString &key);
    void bandClose(const QString &band);

private:
    QAction *makeTool(const QString &band, const LayoutTool &t, QObject *owner);
    QDockWidget *dockFor(const LayoutBand &band);

    QMainWindow *m_window;
    MenuLayout m_layout;
    QPointer<QObject> m_built;                         // owns this load's menus, tool bars and actions
    QHash<QString, QHash<QString, QAction *>> m_tools; // band -> key -> tool
    QHash<QString, QMenu *> m_menus;
    QHash<QString, QToolBar *> m_toolBars;
    QHash<QString, QDockWidget *> m_docks;             // kept across loads
};

} // namespace zq
