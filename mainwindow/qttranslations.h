#pragma once
// Qt's own texts (the standard buttons of message boxes, the file dialogs) in the chosen language:
// Qt's Chinese translations are installed while Language is 1 and removed again for English.
// What Qt formats by locale in its own lists (the file dialogs' sizes and dates) follows it too.

#include <QLocale>

namespace zq {

// Installs or removes Qt's translator for `language` (0 English, 1 Chinese). A missing
// translation file leaves Qt's English texts.
void applyQtTranslations(quint8 language);

// The locale that Qt's lists format sizes and dates with in `language`: the system's when it speaks
// that language (its country's conventions hold then), else the language's own (en_US, zh_CN).
// The program's own numbers keep the default locale, the user's decimal separator.
QLocale qtLocale(quint8 language);

} // namespace zq
