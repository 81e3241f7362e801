/*
 * Keeps the process-wide state through which forms are reached: the main window pointer, the
 * registry of openers and the keys of queued requests. runDialog and showModeless look a name up
 * and call its opener at once, while postRequest leaves the call to the event loop and lets one
 * request per key wait.
 */
#include "plugins.h"

#include <QApplication>
#include <QSet>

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

bool run(const QHash<QString, std::function<void(QWidget *)>> &openers, const QString &name, QWidget *owner)
{
    const auto it = openers.constFind(name);
    // An empty function under a name counts as unregistered, since calling it would throw.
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

namespace {

QSet<QString> &waitingRequests()
{
    static QSet<QString> keys;
    return keys;
}

// A request's place in the queue: freed when its turn comes, or when Qt drops the call because
// its context has gone, so that a key never stays taken.
class QueuedRequest {
public:
    explicit QueuedRequest(const QString &key) : m_key(key) { waitingRequests().insert(key); }
    ~QueuedRequest() { leave(); }
    void leave()
    {
        // Once left, the key may belong to a newer request, whose place the destructor would
        // otherwise free.
        if (!m_left)
            waitingRequests().remove(m_key);
        m_left = true;
    }

private:
    QString m_key;
    bool m_left = false;
};

bool modalDialogUp()
{
    return QApplication::activeModalWidget() != nullptr;
}

} // namespace

void postRequest(QObject *context, const QString &key, std::function<void()> run)
{
    if (modalDialogUp() || waitingRequests().contains(key))
        return;
    auto place = std::make_shared<QueuedRequest>(key);
    QMetaObject::invokeMethod(
        context,
        [place, run = std::move(run)] {
            // Freed before run(), so that a request with this key posted from inside it is not
            // taken for a duplicate.
            place->leave();
            if (!modalDialogUp())
                run();
        },
        Qt::QueuedConnection);
}

} // namespace zq
