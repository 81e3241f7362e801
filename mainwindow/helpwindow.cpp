#include "helpwindow.h"

#include "core/strings.h"

#include <QTextBrowser>
#include <QVBoxLayout>

namespace zq {

QUrl helpPage(quint8 language)
{
    return QUrl(language != 0 ? QStringLiteral("qrc:/zq/help/zh.html") : QStringLiteral("qrc:/zq/help/en.html"));
}

HelpWindow::HelpWindow(QWidget *owner) : QDialog(owner), m_browser(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowFlags(Qt::Window);
    m_browser->setObjectName(QStringLiteral("HelpBrowser"));
    m_browser->setOpenExternalLinks(false);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    resize(640, 560);
}

void HelpWindow::showTopic(quint8 language)
{
    setWindowTitle(pick("ZQ-731 Help", "ZQ-731 帮助"));
    m_browser->setSource(helpPage(language));
    show();
    raise();
    activateWindow();
}

} // namespace zq
