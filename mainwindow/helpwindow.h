#pragma once
// The program's help: a page per language, shown in a window of its own beside the main window.

#include <QDialog>
#include <QUrl>

class QTextBrowser;

namespace zq {

// "qrc:/zq/help/en.html" for English, "qrc:/zq/help/zh.html" for Chinese.
QUrl helpPage(quint8 language);

class HelpWindow : public QDialog {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget *owner);
    // Shows the page of the language, brought to the front.
    void showTopic(quint8 language);
    QTextBrowser *browser() const { return m_browser; }

private:
    QTextBrowser *m_browser;
};

} // namespace zq
