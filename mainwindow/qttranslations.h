#pragma once
// Qt's own texts (the standard buttons of message boxes, the file dialogs) in the chosen language:
// Qt's Chinese translations are installed while Language is 1 and removed again for English.

#include <QtGlobal>

namespace zq {

// Installs or removes Qt's translator for `language` (0 English, 1 Chinese). A missing
// translation file leaves Qt's English texts.
void applyQtTranslations(quint8 language);

} // namespace zq
