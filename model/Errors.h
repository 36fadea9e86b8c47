#pragma once

#include <stdexcept>
#include <string>

// The errors this program shows to the user. Each carries the exact text the
// error display prints (the display appends a full stop where needed).
// what() ends at the first NUL byte; message() is the whole text, which may
// quote a typed text holding one.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string &message) : std::runtime_error(message), message_(message)
    {
    }
    explicit Exception(const char *message) : Exception(std::string(message)) {}

    const std::string &message() const noexcept { return message_; }

private:
    std::string message_;
};

// A floating-point event that ends the running action.
class EMathError : public Exception {
public:
    using Exception::Exception;
};

// 0/0, inf/inf, inf-inf, 0*inf, a comparison with NaN, NaN or |x| >= 2^63 to an integer.
class EInvalidOp : public EMathError {
public:
    EInvalidOp() : EMathError("Invalid floating point operation") {}
};

// A finite nonzero value divided by zero.
class EZeroDivide : public EMathError {
public:
    EZeroDivide() : EMathError("Floating point division by zero") {}
};

// A finite result too large for the place it is stored in.
class EOverflow : public EMathError {
public:
    EOverflow() : EMathError("Floating point overflow") {}
};

// A text that is not a number.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};
