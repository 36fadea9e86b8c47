#pragma once

#include <string_view>

// Conversion of a typed text to a number, with the decimal separator of the
// user's regional settings ("," under Russian settings, "." otherwise).
//
// Accepted, in this order and nothing else: any number of spaces (the space
// character only, not tabs); an optional "+" or "-"; decimal digits;
// optionally the separator and more digits; optionally "E" or "e", an
// optional sign and exponent digits; any number of spaces. At least one digit
// or the separator stands before the exponent, so "," reads as 0 while "" and
// "E5" are refused. Reading of the exponent stops once its value reaches 500;
// a digit left over then makes the text invalid ("1E500" is read, "1E5000" is
// not). Examples with ",": " 2,7 " is 2.7, "-,5" is -0.5, "5," is 5, "1e3" is
// 1000, "2.7" is refused.
//
// The result is the double nearest the decimal value (ties to even), however
// many digits are typed. A value too small for a double gives 0 or the
// nearest denormal, with its sign.
//
// Throws EConvertError "'<text>' is not a valid floating point value" for a
// refused text (the text exactly as given) and EOverflow for a value too
// large for a double. An empty separator matches nothing.
double TextToDouble(std::string_view text, std::string_view decimalSeparator);

// TextToDouble, then rounded to the nearest 32-bit float: what a parameter
// field stores. A finite value beyond the float range (about 3.4028235e38)
// throws EOverflow; a value too small gives 0 or the nearest denormal float.
float TextToFloat32(std::string_view text, std::string_view decimalSeparator);
