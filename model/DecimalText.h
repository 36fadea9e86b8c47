#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Binary floating-point numbers as decimal texts and decimal numbers as
// binary floating point, computed exactly with integers so that every
// platform and C++ library gives the same texts and values. The texts are
// those of std::to_chars in the "C" locale ("." as the decimal point, "-"
// for a set sign bit, "inf", "nan", an exponent of at least two digits as in
// "1e-05"); not every C++ library has its floating-point forms.

// `value` with exactly `precision` (0 or more) digits after the point, the
// last one rounded from the exact binary value, a tie going to the even
// digit: FixedText(0.125, 2) is "0.12", FixedText(-2.5, 0) is "-2".
std::string FixedText(double value, int precision);

// `value` with `precision` significant digits (0 counts as 1), as printf's
// "%.*g" writes it: plain digits when the decimal exponent X of the rounded
// value lies in -4 <= X < precision, "d.ddde+XX" otherwise, trailing zeros
// of the fraction and a bare point dropped. GeneralText(53.26737213, 7) is
// "53.26737", GeneralText(1e-5, 7) is "1e-05".
std::string GeneralText(double value, int precision);

// The fewest significant digits that read back as the very float `value`
// (of those, the nearest to it, a tie going to the even digit), written with
// plain digits (fixed notation; a whole number past those digits is written
// in full, as 16777216 for 2^24) or, for ShortestText, in whichever of fixed
// and exponent notation is shorter, fixed on a tie.
std::string ShortestFixedText(float value);
std::string ShortestText(float value);

// A decimal number rounded to the nearest double or float, a tie going to
// the even significand, however many digits it has.
template <typename Float>
struct DecimalValue {
    enum Range {
        InRange,   // `value` is the nearest (0 only for a zero number)
        Overflow,  // beyond the largest finite value; `value` is 0
        Underflow, // nonzero, but nearer 0 than half the smallest denormal; `value` is 0
    } range;
    Float value;
};

// The number `digits` x 10^`exponent`, negated for `negative`: `digits` holds
// decimal digits only (none at all reads as 0). Example: (false, "27", -1)
// is 2.7.
DecimalValue<double> DecimalToDouble(bool negative, std::string_view digits, std::int64_t exponent);
DecimalValue<float> DecimalToFloat(bool negative, std::string_view digits, std::int64_t exponent);
