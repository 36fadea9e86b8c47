#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// printf-style formatting of the program's texts, independent of the C
// locale: the decimal point is always ".", and a number is rounded to the
// nearest printable value from its exact binary value, a tie going to the
// even last digit ("%3.1f" prints 5.25 as "5.2" and 3.75 as "3.8").
//
// Conversions understood: "%d" (an int), "%f" (a double, six decimals),
// each with an optional minimum width and, for "%f", a precision, as in
// "%3.1f"; "%%" prints "%". A field shorter than its width is padded with
// blanks on the left. Anything else in the format is copied as it stands.

// One argument of FormatText: an int for "%d", a double (or a float, widened
// exactly) for "%f".
class FormatArg {
public:
    FormatArg(int value) : isInt_(true), int_(value) {}
    FormatArg(double value) : isInt_(false), real_(value) {}

    bool IsInt() const { return isInt_; }
    int Int() const { return int_; }
    double Real() const { return real_; }

private:
    bool isInt_;
    int int_ = 0;
    double real_ = 0;
};

// Formats `args` into `format`. A conversion the list above does not hold,
// an argument of the wrong kind, or a count of arguments that does not match
// the conversions is a programming error and throws std::invalid_argument.
// Example: FormatText("L=%3.2f, N=%d", {2.7f, 24}) gives "L=2.70, N=24".
std::string FormatText(std::string_view format, std::initializer_list<FormatArg> args);
