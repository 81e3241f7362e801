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

bool runDialog(const QString &name, QWidget *owner)
{
    const auto it = plugins().dialogs.constFind(name);
    if (it == plugins().dialogs.constEnd() || !*it)
        return false;
    (*it)(owner);
    return true;
}

} // namespace zq
