#include "helpwindow.h"

#include "core/registry.h"
#include "core/strings.h"
#include "forms/dialogkit.h"

#include <QTextBrowser>
#include <QVBoxLayout>

namespace zq {

namespace {

// The pages name the settings file where they say "@SETTINGS_FILE@": its place depends on the user.
class HelpBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

    QVariant loadResource(int type, const QUrl &name) override
    {
        QVariant page = QTextBrowser::loadResource(type, name);
        if (type != QTextDocument::HtmlResource)
            return page;
        QString html = page.typeId() == QMetaType::QByteArray ? QString::fromUtf8(page.toByteArray()) : page.toString();
        return html.replace(QLatin1String("@SETTINGS_FILE@"), settingsFileName().toHtmlEscaped());
    }
};

} // namespace

QUrl helpPage(quint8 language)
{
    return QUrl(language != 0 ? QStringLiteral("qrc:/zq/help/zh.html") : QStringLiteral("qrc:/zq/help/en.html"));
}

HelpWindow::HelpWindow(QWidget *owner) : QDialog(owner), m_browser(new HelpBrowser(this))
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
    setWindowTitle(LoadText(text::HelpTitle));
    m_browser->setSource(helpPage(language));
    // The page scrolls by itself: a window larger than its room on the screen shrinks into it.
    if (!isVisible())
        resize(size().boundedTo(roomOnScreen(this)));
    show();
    raise();
    activateWindow();
}

} // namespace zq
