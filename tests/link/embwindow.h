#pragma once
// The embedded-information window comes up modally from inside the read's own event handling, so
// a test meets it from a timer: this one looks at the next frmEmb that is shown, then clicks its
// Close button.

#include "link/frmemb.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace zq::test {

class EmbWindowCatcher {
public:
    explicit EmbWindowCatcher(std::function<void(link::frmEmb &)> look = {}) : m_look(std::move(look))
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto *window = qobject_cast<link::frmEmb *>(QApplication::activeModalWidget());
            if (!window || !window->isVisible())
                return;
            ++seen;
            if (m_look)
                m_look(*window);
            QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("CmdClose")), Qt::LeftButton);
        });
        m_timer.start();
    }

    int seen = 0;

private:
    std::function<void(link::frmEmb &)> m_look;
    QTimer m_timer;
};

} // namespace zq::test
