/*
 * Maps between image bytes, grid cell texts and what a user types or pastes. Input passes through
 * digit, which settles case and alphabet; editorText applies it to a whole text, and committed and
 * cellByte build on that, so typing, pasting and committing accept the same digits.
 */
#include "hexcell.h"

#include <array>

namespace zq::hexcell {

QString byteText(quint8 value)
{
    // Shared texts: filling the 16384 cells then allocates no string of its own.
    static const auto texts = [] {
        std::array<QString, 256> t;
        for (int v = 0; v < 256; ++v)
            t[v] = QString::number(v, 16).toUpper().rightJustified(Digits, QLatin1Char('0'));
        return t;
    }();
    return texts[value];
}

QString headerText(int number)
{
    return QString::number(number, 16).toUpper();
}

QString addressText(int row, int col)
{
    return headerText(row) + headerText(col);
}

QString valueText(const QString &cell)
{
    const std::optional<quint8> b = cellByte(cell);
    return b ? QString::number(*b) : QString();
}

QChar digit(QChar c)
{
    const char16_t u = c.toUpper().unicode();
    // Comparing against ASCII ranges keeps out the digits of other scripts, which QChar::isDigit
    // would accept.
    if ((u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'F'))
        return QChar(u);
    return QChar();
}

QChar typedDigit(QChar c, int length, bool hasSelection)
{
    // A full editor still takes a digit when a selection will make room for it.
    if (length >= Digits && !hasSelection)
        return QChar();
    return digit(c);
}

std::optional<QString> editorText(const QString &text)
{
    if (text.size() > Digits)
        return std::nullopt;
    QString out;
    for (QChar c : text) {
        const QChar d = digit(c);
        if (d.isNull())
            return std::nullopt;
        out += d;
    }
    return out;
}

QString committed(const QString &text, const QString &oldCell)
{
    const std::optional<QString> t = editorText(text);
    if (!t)
        return oldCell;
    // Tested before padding, which would turn an empty text into "00"; "7" becomes "07".
    if (t->isEmpty())
        return QStringLiteral("FF");
    return t->rightJustified(Digits, QLatin1Char('0'));
}

std::optional<quint8> cellByte(const QString &cell)
{
    const std::optional<QString> t = editorText(cell);
    // editorText also accepts zero or one digit, so the length is checked again: "A" is no byte,
    // "0A" is 10.
    if (!t || t->size() != Digits)
        return std::nullopt;
    return quint8(t->toUInt(nullptr, 16));
}

} // namespace zq::hexcell
