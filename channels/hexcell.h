#pragma once
// The cells of the memory map without a widget: every byte of the image is a cell of exactly two
// upper-case hexadecimal digits, and these rules decide what may be typed into one, what an edit
// commits and which byte a cell stands for.

#include <QChar>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace zq::hexcell {

inline constexpr int Digits = 2;   // the most a cell or its editor holds

// Two upper-case digits, high nibble first: 10 is "0A".
QString byteText(quint8 value);
// A row or column header: upper-case hexadecimal without leading zeros, "0" to "3FF".
QString headerText(int number);
// The address label of image row `row`, column `col`: the row header followed by the column
// header, so at least two digits ("05", "1AC", "3FFF").
QString addressText(int row, int col);
// The value label: the cell's byte in decimal ("0" to "255"); empty for a cell that holds no byte.
QString valueText(const QString &cell);

// A hexadecimal digit as a cell takes it: "0"-"9" and "A"-"F", lower-case letters raised; null
// for every other character.
QChar digit(QChar c);
// A character typed into the editor: the digit it types, or null when it is dropped. A digit goes
// in while the editor holds fewer than two characters, or in place of a selection.
QChar typedDigit(QChar c, int length, bool hasSelection);
// Pasted or dropped text the editor may come to hold: at most two digits, in upper case; nullopt
// when any character is no digit.
std::optional<QString> editorText(const QString &text);

// What leaving the editor writes into its cell: an empty text is "FF", one digit gets a leading
// "0". A text that is no byte at all leaves the cell's old text.
QString committed(const QString &text, const QString &oldCell);

// The byte a cell stands for: exactly two hexadecimal digits; nullopt for anything else, which
// must never be written into the image as some other byte.
std::optional<quint8> cellByte(const QString &cell);

} // namespace zq::hexcell
