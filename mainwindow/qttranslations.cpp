#include "qttranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace zq {

void applyQtTranslations(quint8 language)
{
    // Owned by the application, so that it goes with it; installed at most once.
    static QTranslator *chinese = nullptr;
    static bool installed = false;
    const bool wanted = language == 1;
    if (wanted == installed)
        return;
    if (!wanted) {
        QCoreApplication::removeTranslator(chinese);
        installed = false;
        return;
    }
    if (!chinese) {
        auto *t = new QTranslator(QCoreApplication::instance());
        if (!t->load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            delete t;
            return;   // tried again at the next switch
        }
        chinese = t;
    }
    installed = QCoreApplication::installTranslator(chinese);
}

QLocale qtLocale(quint8 language)
{
    const QLocale chosen = language == 1 ? QLocale(QLocale::Chinese, QLocale::China)
                                         : QLocale(QLocale::English, QLocale::UnitedStates);
    const QLocale system = QLocale::system();
    return system.language() == chosen.language() ? system : chosen;
}

} // namespace zq
