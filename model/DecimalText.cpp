#include "DecimalText.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "BitCast.h"

namespace {

// An unsigned integer of up to 5120 bits, enough for every number the
// conversions below meet (the largest: 801 decimal digits over 10^1200,
// shifted by 64 bits).
class BigUnsigned {
public:
    explicit BigUnsigned(std::uint64_t value = 0)
    {
        words_[0] = static_cast<std::uint32_t>(value);
        words_[1] = static_cast<std::uint32_t>(value >> 32);
        size_ = words_[1] != 0 ? 2 : words_[0] != 0 ? 1 : 0;
    }
    // Only the words in use are copied: the numbers are mostly short.
    BigUnsigned(const BigUnsigned &other) : size_(other.size_)
    {
        std::copy_n(other.words_.begin(), size_, words_.begin());
    }
    BigUnsigned &operator=(const BigUnsigned &other)
    {
        size_ = other.size_;
        std::copy_n(other.words_.begin(), size_, words_.begin());
        return *this;
    }

    bool IsZero() const { return size_ == 0; }

    int BitLength() const
    {
        return size_ == 0 ? 0 : 32 * (size_ - 1) + std::bit_width(words_[size_ - 1]);
    }

    void Multiply(std::uint32_t factor)
    {
        std::uint64_t carry = 0;
        for (int i = 0; i < size_; ++i) {
            const std::uint64_t product = std::uint64_t{words_[i]} * factor + carry;
            words_[i] = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry != 0)
            push(static_cast<std::uint32_t>(carry));
    }

    void Add(const BigUnsigned &addend)
    {
        std::uint64_t carry = 0;
        for (int i = 0; i < addend.size_ || (carry != 0 && i < size_); ++i) {
            if (i == size_)
                push(0);
            const std::uint64_t sum =
                std::uint64_t{words_[i]} + (i < addend.size_ ? addend.words_[i] : 0) + carry;
            words_[i] = static_cast<std::uint32_t>(sum);
            carry = sum >> 32;
        }
        if (carry != 0)
            push(static_cast<std::uint32_t>(carry));
    }

    // Requires *this >= subtrahend.
    void Subtract(const BigUnsigned &subtrahend)
    {
        std::int64_t borrow = 0;
        for (int i = 0; i < size_; ++i) {
            if (i >= subtrahend.size_ && borrow == 0)
                break;
            const std::int64_t difference = std::int64_t{words_[i]} -
                                            (i < subtrahend.size_ ? subtrahend.words_[i] : 0) -
                                            borrow;
            words_[i] = static_cast<std::uint32_t>(difference);
            borrow = difference < 0 ? 1 : 0;
        }
        trim();
    }

    void MultiplyByPowerOf10(std::int64_t exponent)
    {
        static constexpr std::uint32_t kPowers[] = {1,      10,      100,      1000,     10000,
                                                    100000, 1000000, 10000000, 100000000};
        for (; exponent >= 9; exponent -= 9)
            Multiply(1000000000);
        if (exponent > 0)
            Multiply(kPowers[exponent]);
    }

    void ShiftLeft(int bits)
    {
        if (size_ == 0 || bits == 0)
            return;
        const int wordShift = bits / 32;
        const int bitShift = bits % 32;
        const int newSize = size_ + wordShift + 1;
        if (newSize > kWords)
            tooLarge();
        for (int i = size_; i < newSize; ++i)
            words_[i] = 0;
        for (int i = newSize - 1; i >= wordShift; --i) {
            const int from = i - wordShift;
            std::uint32_t word = from < size_ ? words_[from] << bitShift : 0;
            if (bitShift != 0 && from >= 1)
                word |= words_[from - 1] >> (32 - bitShift);
            words_[i] = word;
        }
        for (int i = 0; i < wordShift; ++i)
            words_[i] = 0;
        size_ = newSize;
        trim();
    }

    void ShiftRightOne()
    {
        for (int i = 0; i < size_; ++i)
            words_[i] = (words_[i] >> 1) | (i + 1 < size_ ? words_[i + 1] << 31 : 0);
        trim();
    }

    friend int Compare(const BigUnsigned &a, const BigUnsigned &b)
    {
        if (a.size_ != b.size_)
            return a.size_ < b.size_ ? -1 : 1;
        for (int i = a.size_ - 1; i >= 0; --i)
            if (a.words_[i] != b.words_[i])
                return a.words_[i] < b.words_[i] ? -1 : 1;
        return 0;
    }

private:
    static constexpr int kWords = 160;

    void push(std::uint32_t word)
    {
        if (size_ == kWords)
            tooLarge();
        words_[size_++] = word;
    }
    void trim()
    {
        while (size_ > 0 && words_[size_ - 1] == 0)
            --size_;
    }
    [[noreturn]] static void tooLarge() { throw std::length_error("BigUnsigned: too large"); }

    std::array<std::uint32_t, kWords> words_; // those from size_ on are unset
    int size_ = 0;
};

// The quotient of numerator / denominator, which must be below 2^64; the
// numerator is left holding the remainder.
std::uint64_t Divide(BigUnsigned &numerator, const BigUnsigned &denominator)
{
    const int shift = numerator.BitLength() - denominator.BitLength();
    if (shift < 0)
        return 0;
    BigUnsigned part = denominator;
    part.ShiftLeft(shift);
    std::uint64_t quotient = 0;
    for (int bit = shift; bit >= 0; --bit) {
        if (Compare(numerator, part) >= 0) {
            numerator.Subtract(part);
            quotient |= std::uint64_t{1} << bit;
        }
        part.ShiftRightOne();
    }
    return quotient;
}

// A binary floating-point format: significand bits (the hidden one
// included), the exponent range of its normal numbers.
struct BinaryFormat {
    int significandBits;
    int minExponent; // of the smallest normal number, 2^minExponent
    int maxExponent; // of the largest finite number's leading bit
};
constexpr BinaryFormat kDouble{53, -1022, 1023};
constexpr BinaryFormat kFloat{24, -126, 127};

// A positive finite value as significand x 2^exponent.
struct Binary {
    std::uint64_t significand;
    int exponent;
    bool lowerGapHalved; // the next value down is nearer than the next one up
};

Binary Decompose(std::uint64_t bits, const BinaryFormat &format)
{
    const int fractionBits = format.significandBits - 1;
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << fractionBits) - 1);
    const int biased = static_cast<int>(bits >> fractionBits);
    const int denormalExponent = format.minExponent - fractionBits;
    if (biased == 0)
        return {fraction, denormalExponent, false};
    return {fraction | (std::uint64_t{1} << fractionBits), denormalExponent + biased - 1,
            fraction == 0 && biased > 1};
}

// The decimal digits of value / 10^(X+1), X being the decimal exponent of the
// value's leading digit, one at a time, with the exact remainder. Optional
// margins below and above the value (same units) travel along, scaled as the
// remainder is.
class DigitGenerator {
public:
    // value = significand x 2^exponent, significand > 0.
    DigitGenerator(std::uint64_t significand, int exponent, std::uint64_t lowMargin = 0,
                   std::uint64_t highMargin = 0)
        : remainder_(significand), denominator_(1), low_(lowMargin), high_(highMargin)
    {
        if (exponent >= 0) {
            remainder_.ShiftLeft(exponent);
            low_.ShiftLeft(exponent);
            high_.ShiftLeft(exponent);
        } else {
            denominator_.ShiftLeft(-exponent);
        }
        // An estimate from the binary exponent, at most one too small.
        const int leadingBit = std::bit_width(significand) - 1 + exponent;
        exponent10_ = static_cast<int>(std::floor(leadingBit * 0.30102999566398120));
        if (exponent10_ + 1 >= 0) {
            denominator_.MultiplyByPowerOf10(exponent10_ + 1);
        } else {
            scale(-(exponent10_ + 1));
        }
        while (Compare(remainder_, denominator_) >= 0) {
            denominator_.Multiply(10);
            ++exponent10_;
        }
        for (;;) {
            BigUnsigned tenfold = remainder_;
            tenfold.Multiply(10);
            if (Compare(tenfold, denominator_) >= 0)
                break;
            scale(1);
            --exponent10_;
        }
    }

    // X: the value lies in [10^X, 10^(X+1)).
    int Exponent10() const { return exponent10_; }

    int Next()
    {
        scale(1);
        int digit = 0;
        while (Compare(remainder_, denominator_) >= 0) {
            remainder_.Subtract(denominator_);
            ++digit;
        }
        return digit;
    }

    // The sign of (what remains past the digits so far) - (half a unit of
    // the last digit).
    int CompareRemainderWithHalf() const
    {
        BigUnsigned twice = remainder_;
        twice.ShiftLeft(1);
        return Compare(twice, denominator_);
    }

    // Whether the digits so far, as they stand or raised by one in the last
    // digit, lie within the margins (or on their edge, if `edges`).
    bool TruncatedWithinMargin(bool edges) const
    {
        const int c = Compare(remainder_, low_);
        return edges ? c <= 0 : c < 0;
    }
    bool RaisedWithinMargin(bool edges) const
    {
        BigUnsigned reach = remainder_;
        reach.Add(high_);
        const int c = Compare(reach, denominator_);
        return edges ? c >= 0 : c > 0;
    }

private:
    void scale(std::int64_t exponent)
    {
        remainder_.MultiplyByPowerOf10(exponent);
        low_.MultiplyByPowerOf10(exponent);
        high_.MultiplyByPowerOf10(exponent);
    }

    BigUnsigned remainder_, denominator_, low_, high_;
    int exponent10_ = 0;
};

// Adds one to the decimal integer `digits` ("" counts as 0); "99" becomes "100".
void Increment(std::string &digits)
{
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return;
        }
        digits[i] = '0';
    }
    digits.insert(digits.begin(), '1');
}

// Rounds after the digits so far: to nearest, a tie to the even last digit.
void RoundLast(std::string &digits, const DigitGenerator &generator)
{
    const int half = generator.CompareRemainderWithHalf();
    const bool odd = !digits.empty() && (digits.back() - '0') % 2 != 0;
    if (half > 0 || (half == 0 && odd))
        Increment(digits);
}

// Significant digits and the decimal exponent of the first: 1.25e-3 is
// {"125", -3}.
struct Decimal {
    std::string digits;
    int exponent;
};

// `significant` digits, rounded.
Decimal RoundedDigits(std::uint64_t significand, int exponent, int significant)
{
    DigitGenerator generator(significand, exponent);
    Decimal d{std::string(), generator.Exponent10()};
    for (int i = 0; i < significant; ++i)
        d.digits += static_cast<char>('0' + generator.Next());
    RoundLast(d.digits, generator);
    if (static_cast<int>(d.digits.size()) > significant) { // 9.99 rounded up to 10.0
        d.digits.pop_back();
        ++d.exponent;
    }
    return d;
}

std::string ExponentText(int exponent)
{
    std::string text = exponent < 0 ? "e-" : "e+";
    const std::string magnitude = std::to_string(exponent < 0 ? -exponent : exponent);
    if (magnitude.size() < 2)
        text += '0';
    return text + magnitude;
}

std::string ScientificLayout(const Decimal &d)
{
    std::string text(1, d.digits[0]);
    if (d.digits.size() > 1)
        text += '.' + d.digits.substr(1);
    return text + ExponentText(d.exponent);
}

// Plain digits of a value with no more digits than these past its point.
std::string FixedLayout(const Decimal &d)
{
    const int count = static_cast<int>(d.digits.size());
    if (d.exponent < 0)
        return "0." + std::string(-d.exponent - 1, '0') + d.digits;
    if (d.exponent + 1 >= count)
        return d.digits + std::string(d.exponent + 1 - count, '0');
    return d.digits.substr(0, d.exponent + 1) + '.' + d.digits.substr(d.exponent + 1);
}

std::string Sign(bool negative)
{
    return negative ? "-" : "";
}

// "inf", "nan" and zero, or an empty text for any other value.
std::string SpecialText(double value, std::string_view zero)
{
    const std::string sign = Sign(std::signbit(value));
    if (std::isnan(value))
        return sign + "nan";
    if (std::isinf(value))
        return sign + "inf";
    if (value == 0)
        return sign + std::string(zero);
    return {};
}

Binary DecomposeDouble(double value)
{
    return Decompose(BitCast<std::uint64_t>(std::fabs(value)), kDouble);
}

// The shortest digits that read back as the float (see ShortestText).
Decimal ShortestDigits(float value)
{
    const Binary b = Decompose(BitCast<std::uint32_t>(std::fabs(value)), kFloat);
    // In quarter units of the last place: the value, and half the gaps to
    // its neighbours, beyond which a decimal reads as a neighbour. A decimal
    // exactly half way reads as the value with the even significand.
    DigitGenerator generator(4 * b.significand, b.exponent - 2, b.lowerGapHalved ? 1 : 2, 2);
    const bool edges = b.significand % 2 == 0;
    Decimal d{std::string(), generator.Exponent10()};
    std::size_t generated = 0;
    for (;;) {
        d.digits += static_cast<char>('0' + generator.Next());
        ++generated;
        const bool truncated = generator.TruncatedWithinMargin(edges);
        const bool raised = generator.RaisedWithinMargin(edges);
        if (!truncated && !raised)
            continue;
        if (truncated && raised) {
            RoundLast(d.digits, generator);
        } else if (raised) {
            Increment(d.digits);
        }
        break;
    }
    // A carry out of the first digit ("9" raised to "10") moved the point.
    if (d.digits.size() > generated)
        ++d.exponent;
    const std::size_t last = d.digits.find_last_not_of('0');
    d.digits.erase(last + 1);
    return d;
}

} // namespace

std::string FixedText(double value, int precision)
{
    if (std::string special = SpecialText(value, "0"); !special.empty()) {
        if (std::isfinite(value) && precision > 0)
            special += '.' + std::string(precision, '0');
        return special;
    }
    const Binary b = DecomposeDouble(value);
    DigitGenerator generator(b.significand, b.exponent);
    // The digits down to 10^-precision, as one integer.
    const std::int64_t count = std::int64_t{generator.Exponent10()} + 1 + precision;
    std::string digits;
    if (count >= 0) {
        for (std::int64_t i = 0; i < count; ++i)
            digits += static_cast<char>('0' + generator.Next());
        RoundLast(digits, generator);
    }
    if (digits.size() < static_cast<std::size_t>(precision) + 1)
        digits.insert(0, precision + 1 - digits.size(), '0');
    if (precision > 0)
        digits.insert(digits.size() - precision, 1, '.');
    return Sign(std::signbit(value)) + digits;
}

std::string GeneralText(double value, int precision)
{
    if (std::string special = SpecialText(value, "0"); !special.empty())
        return special;
    const int significant = precision == 0 ? 1 : precision;
    const Binary b = DecomposeDouble(value);
    Decimal d = RoundedDigits(b.significand, b.exponent, significant);
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
    const bool fixed = d.exponent >= -4 && d.exponent < significant;
    return Sign(std::signbit(value)) + (fixed ? FixedLayout(d) : ScientificLayout(d));
}

std::string ShortestFixedText(float value)
{
    if (std::string special = SpecialText(value, "0"); !special.empty())
        return special;
    Decimal d = ShortestDigits(value);
    if (d.exponent >= static_cast<int>(d.digits.size())) {
        // A whole number whose shortest digits end before its units: written
        // in full, 2^24 as "16777216" rather than "16777220".
        const Binary b = Decompose(BitCast<std::uint32_t>(std::fabs(value)), kFloat);
        DigitGenerator generator(b.significand, b.exponent);
        d = {std::string(), generator.Exponent10()};
        for (int i = 0; i <= d.exponent; ++i)
            d.digits += static_cast<char>('0' + generator.Next());
    }
    return Sign(std::signbit(value)) + FixedLayout(d);
}

std::string ShortestText(float value)
{
    if (std::string special = SpecialText(value, "0"); !special.empty())
        return special;
    const Decimal d = ShortestDigits(value);
    const int count = static_cast<int>(d.digits.size());
    const int fixedLength = d.exponent >= count - 1 ? d.exponent + 1
                            : d.exponent >= 0       ? count + 1
                                                    : count + 1 - d.exponent;
    const std::string scientific = ScientificLayout(d);
    if (fixedLength <= static_cast<int>(scientific.size()))
        return ShortestFixedText(value);
    return Sign(std::signbit(value)) + scientific;
}

namespace {

// Past these decimal exponents of the leading digit no double is near: the
// doubles span about 4.9e-324 to 1.8e308.
constexpr std::int64_t kOverflowExponent = 400;
constexpr std::int64_t kUnderflowExponent = -400;

// A double lies half way between two neighbours at most at 767 significant
// digits. Digits past these count only as being there: the first ones and a
// final 1 stand for them, comparing with every such half way point as the
// whole number does.
constexpr std::size_t kSignificantDigits = 800;

template <typename Float, typename Bits>
DecimalValue<Float> DecimalToBinary(bool negative, std::string_view digits, std::int64_t exponent,
                                    const BinaryFormat &format)
{
    const Bits signBit = negative ? Bits{1} << (8 * sizeof(Bits) - 1) : 0;
    const Float zero = BitCast<Float>(signBit);
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string_view::npos)
        return {DecimalValue<Float>::InRange, zero};
    const std::size_t last = digits.find_last_not_of('0');
    exponent += static_cast<std::int64_t>(digits.size() - 1 - last);
    digits = digits.substr(first, last + 1 - first);
    const std::int64_t leading = exponent + static_cast<std::int64_t>(digits.size()) - 1;
    if (leading > kOverflowExponent)
        return {DecimalValue<Float>::Overflow, 0};
    if (leading < kUnderflowExponent)
        return {DecimalValue<Float>::Underflow, 0};

    // The value as numerator / denominator.
    BigUnsigned numerator;
    const std::size_t kept = std::min(digits.size(), kSignificantDigits);
    for (std::size_t i = 0; i < kept;) { // nine digits at a time
        std::uint32_t chunk = 0;
        std::uint32_t scale = 1;
        for (; i < kept && scale < 1000000000; ++i, scale *= 10)
            chunk = chunk * 10 + static_cast<std::uint32_t>(digits[i] - '0');
        numerator.Multiply(scale);
        numerator.Add(BigUnsigned(chunk));
    }
    if (kept < digits.size()) {
        numerator.Multiply(10);
        numerator.Add(BigUnsigned(1));
        exponent += static_cast<std::int64_t>(digits.size() - kept) - 1;
    }
    BigUnsigned denominator(1);
    if (exponent >= 0)
        numerator.MultiplyByPowerOf10(exponent);
    else
        denominator.MultiplyByPowerOf10(-exponent);

    // quotient x 2^-shift, the quotient having 63 or 64 bits, and whether
    // anything remains below it.
    const int shift = 63 - (numerator.BitLength() - denominator.BitLength());
    if (shift >= 0)
        numerator.ShiftLeft(shift);
    else
        denominator.ShiftLeft(-shift);
    const std::uint64_t quotient = Divide(numerator, denominator);
    const bool sticky = !numerator.IsZero();

    // Rounded to the format's last place: that of the value's binade, or that
    // of the denormals.
    const int leadingBit = std::bit_width(quotient) - 1 - shift;
    if (leadingBit > format.maxExponent)
        return {DecimalValue<Float>::Overflow, 0};
    const int fractionBits = format.significandBits - 1;
    const bool normal = leadingBit >= format.minExponent;
    const int dropped = normal ? std::bit_width(quotient) - format.significandBits
                               : shift + format.minExponent - fractionBits;
    std::uint64_t significand = 0;
    if (dropped < 64) {
        significand = quotient >> dropped;
        const std::uint64_t rest = quotient & ((std::uint64_t{1} << dropped) - 1);
        const std::uint64_t half = std::uint64_t{1} << (dropped - 1);
        if (rest > half || (rest == half && (sticky || significand % 2 != 0)))
            ++significand;
    } else if (dropped == 64 && (quotient > (std::uint64_t{1} << 63) ||
                                 (quotient == (std::uint64_t{1} << 63) && sticky))) {
        significand = 1;
    }
    // A significand rounded up to the next binade carries into the exponent.
    const Bits bits =
        normal ? (static_cast<Bits>(leadingBit - format.minExponent + 1) << fractionBits) +
                     static_cast<Bits>(significand - (std::uint64_t{1} << fractionBits))
               : static_cast<Bits>(significand);
    const int maxBiased = format.maxExponent - format.minExponent + 2;
    if (bits >= static_cast<Bits>(maxBiased) << fractionBits)
        return {DecimalValue<Float>::Overflow, 0};
    if (bits == 0)
        return {DecimalValue<Float>::Underflow, 0};
    return {DecimalValue<Float>::InRange, BitCast<Float>(static_cast<Bits>(bits | signBit))};
}

} // namespace

DecimalValue<double> DecimalToDouble(bool negative, std::string_view digits, std::int64_t exponent)
{
    return DecimalToBinary<double, std::uint64_t>(negative, digits, exponent, kDouble);
}

DecimalValue<float> DecimalToFloat(bool negative, std::string_view digits, std::int64_t exponent)
{
    return DecimalToBinary<float, std::uint32_t>(negative, digits, exponent, kFloat);
}
