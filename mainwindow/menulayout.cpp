/*
 * Turns the JSON text of a menu layout into bands and tools and refuses one the program could not
 * work with. loadMenuLayout picks the file, parseFile reads it, and parseMenuLayout builds the
 * bands in file order. Only then does check judge the layout as a whole, because a sub-menu may
 * open a band that comes later in the list. The reason for a failure travels up through the error
 * pointer; loadMenuLayout makes it a warning or, for the built-in file, ends the program.
 */
#include "menulayout.h"

#include "core/strings.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

namespace zq {

namespace {

// Bands and tools the main window addresses by name.
struct Required {
    const char *band;
    LayoutBand::Kind kind;
    QList<const char *> tools;
};

// An empty tool list demands only the band itself, in the given kind. Renaming a band or tool here
// means changing the layout files too, or check refuses them.
const QList<Required> &required()
{
    static const QList<Required> r{
        {"miView", LayoutBand::Kind::Popup, {"miTreeView", "miToolBar", "miStatusBar"}},
        {"miLanguage", LayoutBand::Kind::Popup, {"miChinese", "miEnglish"}},
        {"ToolBar", LayoutBand::Kind::ToolBar, {}},
        {"BandTree", LayoutBand::Kind::Dock, {"frmTreeView"}},
        {"StatusBar", LayoutBand::Kind::ToolBar, {}},
    };
    return r;
}

// The comparison is exact, so "Popup" with a capital gives nothing, and parseMenuLayout then
// rejects the whole file.
std::optional<LayoutBand::Kind> kindOf(const QString &text)
{
    if (text == QLatin1String("menubar"))
        return LayoutBand::Kind::MenuBar;
    if (text == QLatin1String("popup"))
        return LayoutBand::Kind::Popup;
    if (text == QLatin1String("toolbar"))
        return LayoutBand::Kind::ToolBar;
    if (text == QLatin1String("dock"))
        return LayoutBand::Kind::Dock;
    return std::nullopt;
}

// Reports no error itself: a missing value or one of the wrong type becomes an empty string or
// false. An element that is no JSON object thus ends up as a tool without key or band, which check
// refuses.
LayoutTool toolOf(const QJsonObject &o)
{
    LayoutTool t;
    t.key = o.value(QLatin1String("key")).toString();
    t.caption = o.value(QLatin1String("caption")).toString();
    t.band = o.value(QLatin1String("band")).toString();
    t.shortcut = o.value(QLatin1String("shortcut")).toString();
    t.icon = o.value(QLatin1String("icon")).toString();
    t.checkable = o.value(QLatin1String("checkable")).toBool();
    t.separator = o.value(QLatin1String("separator")).toBool();
    return t;
}

// Returning false lets check report and leave in one statement. The caller may pass null if it
// does not want the reason.
bool fail(QString *error, const QString &why)
{
    if (error)
        *error = why;
    return false;
}

// Stops at the first fault, so *error names one problem even if there are more.
bool check(const MenuLayout &layout, QString *error)
{
    QSet<QString> names;
    int menuBars = 0;
    for (const LayoutBand &b : layout.bands) {
        if (b.name.isEmpty() || names.contains(b.name))
            return fail(error, QStringLiteral("band name \"%1\" is empty or repeated").arg(b.name));
        names.insert(b.name);
        // The comparison adds 1 for a menu bar and 0 for another kind.
        menuBars += b.kind == LayoutBand::Kind::MenuBar;
    }
    if (menuBars != 1)
        return fail(error, QStringLiteral("there must be exactly one menu bar band"));
    // Runs after the names are known to be unique, so a look-up by name cannot hit the wrong one
    // of two bands.
    for (const LayoutBand &b : layout.bands) {
        for (const LayoutTool &t : b.tools) {
            if (t.separator)
                continue;
            // A tool that opens a band needs no key; one that opens none must have a key.
            if (!t.band.isEmpty()) {
                const LayoutBand *sub = layout.band(t.band);
                if (!sub || sub->kind != LayoutBand::Kind::Popup)
                    return fail(error, QStringLiteral("band \"%1\" opens \"%2\", which is no pop-up band")
                                           .arg(b.name, t.band));
            } else if (t.key.isEmpty()) {
                return fail(error, QStringLiteral("a tool of band \"%1\" has no key").arg(b.name));
            }
        }
    }
    for (const Required &r : required()) {
        const LayoutBand *b = layout.band(QLatin1String(r.band));
        if (!b || b->kind != r.kind)
            return fail(error, QStringLiteral("band \"%1\" is missing or of the wrong kind").arg(QLatin1String(r.band)));
        for (const char *key : r.tools)
            if (!b->tool(QLatin1String(key)))
                return fail(error, QStringLiteral("band \"%1\" lacks the tool \"%2\"")
                                       .arg(QLatin1String(r.band), QLatin1String(key)));
    }
    return true;
}

std::optional<MenuLayout> parseFile(const QString &path, QString *error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = f.errorString();
        return std::nullopt;
    }
    return parseMenuLayout(f.readAll(), error);
}

} // namespace

// Skips separators even if they carry a key. The pointer leads into this band's own list and holds
// only while that list is unchanged.
const LayoutTool *LayoutBand::tool(const QString &key) const
{
    for (const LayoutTool &t : tools)
        if (!t.separator && t.key == key)
            return &t;
    return nullptr;
}

const LayoutBand *MenuLayout::band(const QString &name) const
{
    for (const LayoutBand &b : bands)
        if (b.name == name)
            return &b;
    return nullptr;
}

std::optional<MenuLayout> parseMenuLayout(const QByteArray &json, QString *error)
{
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        fail(error, QStringLiteral("%1 at offset %2").arg(parseError.errorString()).arg(parseError.offset));
        return std::nullopt;
    }
    // If the top level is not an object, object() is empty, so such a file also fails here.
    const QJsonValue bands = doc.object().value(QLatin1String("bands"));
    if (!bands.isArray()) {
        fail(error, QStringLiteral("no list of bands"));
        return std::nullopt;
    }
    MenuLayout layout;
    for (const QJsonValue &v : bands.toArray()) {
        const QJsonObject o = v.toObject();
        const auto kind = kindOf(o.value(QLatin1String("type")).toString());
        if (!kind) {
            fail(error, QStringLiteral("band \"%1\" has an unknown type").arg(o.value(QLatin1String("name")).toString()));
            return std::nullopt;
        }
        LayoutBand b;
        b.name = o.value(QLatin1String("name")).toString();
        b.kind = *kind;
        b.caption = o.value(QLatin1String("caption")).toString();
        // A band is hidden only by an explicit false; a missing or non-boolean value leaves it
        // visible.
        b.visible = o.value(QLatin1String("visible")).toBool(true);
        b.width = o.value(QLatin1String("width")).toInt(0);
        // Without a "tools" array the loop does nothing and the band stays empty, which is valid
        // unless required() lists tools for it.
        for (const QJsonValue &t : o.value(QLatin1String("tools")).toArray())
            b.tools.append(toolOf(t.toObject()));
        layout.bands.append(b);
    }
    if (!check(layout, error))
        return std::nullopt;
    return layout;
}

// Zero selects English; any other value selects Chinese.
QString layoutFileName(quint8 language)
{
    return language != 0 ? QStringLiteral("C.json") : QStringLiteral("E.json");
}

LoadedLayout loadMenuLayout(quint8 language, const QString &appPath)
{
    LoadedLayout out;
    // The name is appended as it is, so appPath must end with a separator.
    const QString beside = appPath + layoutFileName(language);
    // A missing file is the normal case and gives no warning; only one that exists but fails to
    // load does.
    if (QFileInfo::exists(beside)) {
        QString why;
        if (auto layout = parseFile(beside, &why)) {
            out.layout = *layout;
            return out;
        }
        // Control goes on to the built-in layout, so the caller gets a usable layout along with
        // the warning.
        out.warning = LoadText(text::MenuLayoutUnusable).arg(beside, why);
    }
    QString why;
    auto builtIn = parseFile(QStringLiteral(":/zq/layout/") + layoutFileName(language), &why);
    // There is nothing left to fall back on here, so the program stops.
    if (!builtIn)
        qFatal("The built-in menu layout is broken: %s", qPrintable(why));
    out.layout = *builtIn;
    return out;
}

} // namespace zq
