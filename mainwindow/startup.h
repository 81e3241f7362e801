#pragma once
// The pieces of start-up that are plain rules: reading the two stored settings and the first
// window size.

#include <QRect>
#include <QSize>
#include <QString>

namespace zq {

// The stored "Model" text as a model code: the leading number, rounded half to even, accepted
// only when it names a known band variant; an empty or unusable text gives the default code.
quint8 modelCodeFromSetting(const QString &text);

// The stored "Language" text: 0 or 1; anything else (a missing value included) gives English.
quint8 languageFromSetting(const QString &text);

// The window is three quarters of the screen high and 4:3 plus a margin wide, kept inside the
// screen's available area.
QSize startupWindowSize(int screenHeight, const QRect &available);

} // namespace zq
