#pragma once
// Acting on the modal dialog that a command is about to open.

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>

namespace zq::test {

// Runs `act` on the modal dialog once it is shown, from inside its event loop. `*seen` tells
// afterwards whether a dialog came up at all.
inline void onNextModal(std::function<void(QDialog *)> act, bool *seen = nullptr)
{
    if (seen)
        *seen = false;
    QTimer::singleShot(0, [act, seen] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (seen)
            *seen = dialog != nullptr;
        if (dialog)
            act(dialog);
    });
}

// As onNextModal, for a command that opens its dialog from a posted event (a tree click): looks
// for the dialog each time the event loop turns until one is up, then acts on it once.
inline void onModalOnceUp(std::function<void(QDialog *)> act, bool *seen)
{
    *seen = false;
    auto *poll = new QTimer(QApplication::instance());
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act, seen] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        poll->stop();
        poll->deleteLater();
        *seen = true;
        act(dialog);
    });
    poll->start(0);
}

} // namespace zq::test
