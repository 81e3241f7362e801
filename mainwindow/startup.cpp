/*
 * Turns the two stored setting texts into codes that can be used whatever was stored, and works
 * out the first window size; the functions keep no state.
 */
#include "startup.h"

#include "core/bands.h"
#include "core/numbers.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace zq {

namespace {

std::optional<qint64> leadingWholeNumber(const QString &text)
{
    const auto number = readSettingNumber(text);
    if (!number)
        return std::nullopt;
    return number->roundedHalfEven(0);
}

} // namespace

quint8 modelCodeFromSetting(const QString &text)
{
    if (text.isEmpty())
        return DefaultModelCode;
    const auto value = leadingWholeNumber(text);
    // The range is tested on the 64-bit value, before a cast could cut a larger number down to a
    // known code.
    if (!value || *value < 0 || *value > 255 || !isKnownModelCode(int(*value)))
        return DefaultModelCode;
    return quint8(*value);
}

quint8 languageFromSetting(const QString &text)
{
    const auto value = leadingWholeNumber(text);
    return value && *value == 1 ? 1 : 0;
}

QSize startupWindowSize(int screenHeight, const QRect &available)
{
    // Worked in twips, single precision, as the window has always been sized.
    const float heightTw = 0.75f * float(screenHeight) * 15.0f;
    const float widthTw = heightTw / 3.0f * 4.0f + 700.0f;
    // A screen 1080 high gives 12150 twips, so 810 pixels, and a width of 16900 twips, rounded to
    // 1127 pixels.
    const int height = int(std::lround(heightTw / 15.0f));
    const int width = int(std::lround(widthTw / 15.0f));
    return {std::min(width, available.width()), std::min(height, available.height())};
}

} // namespace zq
