/*
 * Keeps the main window's pointer and the tables of named openers, and runs an opener by name.
 */
#include "plugins.h"

namespace zq {

namespace {
MainWindowHost *host = nullptr;
}

MainWindowHost *mainWindow() { return host; }
void setMainWindow(MainWindowHost *h) { host = h; }

Plugins &plugins()
{
    static Plugins p;
    return p;
}

namespace {

// False means that nothing was opened: the name is unknown or its function is empty, and calling
// an empty one would throw.
bool run(const QHash<QString, std::function<void(QWidget *)>> &openers, const QString &name, QWidget *owner)
{
    const auto it = openers.constFind(name);
    if (it == openers.constEnd() || !*it)
        return false;
    (*it)(owner);
    return true;
}

} // namespace

bool runDialog(const QString &name, QWidget *owner)
{
    return run(plugins().dialogs, name, owner);
}

bool showModeless(const QString &name, QWidget *owner)
{
    return run(plugins().modeless, name, owner);
}

} // namespace zq
