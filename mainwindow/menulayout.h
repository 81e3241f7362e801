#pragma once
// The menu and tool strip's layout: bands (the menu bar, its pop-up menus, tool bars and docked
// panes) holding tools addressed by key. It is read from a JSON file per language: one beside
// the program takes precedence over the one built in.

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace zq {

struct LayoutTool {
    QString key;        // what the dispatcher compares; empty for a separator or a sub-menu
    QString caption;
    QString band;       // a sub-menu: the pop-up band it opens
    QString shortcut;   // QKeySequence text
    QString icon;       // a QStyle standard pixmap name, "SP_DialogOpenButton"
    bool checkable = false;
    bool separator = false;
};

struct LayoutBand {
    enum class Kind { MenuBar, Popup, ToolBar, Dock };
    QString name;
    Kind kind = Kind::Popup;
    QString caption;
    bool visible = true;
    int width = 0;      // twips; docked panes only
    QList<LayoutTool> tools;

    const LayoutTool *tool(const QString &key) const;
};

struct MenuLayout {
    QList<LayoutBand> bands;
    const LayoutBand *band(const QString &name) const;
};

// Parses and checks a layout: every band and tool the program addresses must be there.
// On failure returns nothing and says why in *error.
std::optional<MenuLayout> parseMenuLayout(const QByteArray &json, QString *error);

// "E.json" for English, "C.json" for Chinese.
QString layoutFileName(quint8 language);

struct LoadedLayout {
    MenuLayout layout;
    QString warning;    // set when a file beside the program could not be used
};

// The layout for the language: appPath + layoutFileName() when that file exists and is sound,
// else the built-in one.
LoadedLayout loadMenuLayout(quint8 language, const QString &appPath);

} // namespace zq
