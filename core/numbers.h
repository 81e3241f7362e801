#pragma once
// Exact reading of the numbers users type. Typed texts are kept as decimal digits, never as
// binary floating point, so that rounding ties and band limits come out exactly.

#include <QByteArray>
#include <QString>
#include <optional>

namespace zq {

// value = (negative ? -1 : 1) * digits * 10^exp10; digits has no leading zeros ("" is zero).
struct Decimal {
    bool negative = false;
    QByteArray digits;
    int exp10 = 0;

    bool isZero() const { return digits.isEmpty(); }

    // value * 10^scale split into its integer part (truncated towards zero, of the magnitude)
    // and what is left below one unit.
    enum class Rest { Zero, BelowHalf, Half, AboveHalf };
    struct Scaled {
        bool overflow = false;   // the integer part does not fit in 18 digits
        qint64 magnitude = 0;
        Rest rest = Rest::Zero;
    };
    Scaled scaled(int scale) const;

    // value * 10^scale rounded to an integer, a half going to the even neighbour.
    // Empty when the result does not fit in 18 digits.
    std::optional<qint64> roundedHalfEven(int scale) const;

    // Compares value * 10^scale with an integer: -1, 0 or 1.
    int compareScaled(qint64 units, int scale) const;
};

// The leading number of a text, read the way a typed number is read everywhere in the program:
// blanks, tabs and line feeds anywhere are ignored, then an optional sign, digits, "." and
// digits, and an optional exponent (E or D). A text with no number reads as 0. Empty when the
// exponent overflows.
std::optional<Decimal> readLeadingNumber(const QString &text);

// The same reading for a value from the settings store, where "&h" and "&o" also introduce
// hexadecimal and octal integers (the form a numeric setting comes back in). Empty when the
// integer overflows 32 bits.
std::optional<Decimal> readSettingNumber(const QString &text);

// A whole text read in the user's number format (its decimal and grouping separators, blanks
// around it allowed). Empty when the text is not a number.
std::optional<Decimal> readLocaleNumber(const QString &text);

// A text of digits with "." as decimal point, exactly as written (no exponent); used for the
// decimal literals of built-in tables. Asserts on malformed input.
Decimal decimalLiteral(const char *text);

} // namespace zq
