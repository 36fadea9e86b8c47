#include "SoftExtended.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <utility>

namespace {

using namespace soft_extended_detail;

// ---- 192-bit unsigned integers, in 64-bit words -----------------------------

// Three words, most significant first.
struct U192 {
    std::uint64_t w2 = 0, w1 = 0, w0 = 0;
};

U192 Mul128By64(U128 a, std::uint64_t b)
{
    const U128 low = Mul64(a.lo, b);
    const U128 high = Mul64(a.hi, b);
    const std::uint64_t w1 = high.lo + low.hi;
    return {high.hi + (w1 < low.hi ? 1 : 0), w1, low.lo};
}

U192 Add(U192 a, U192 b)
{
    const std::uint64_t w0 = a.w0 + b.w0;
    const std::uint64_t c0 = w0 < a.w0 ? 1 : 0;
    const std::uint64_t t1 = a.w1 + b.w1;
    const std::uint64_t w1 = t1 + c0;
    const std::uint64_t c1 = (t1 < a.w1 ? 1 : 0) + (w1 < t1 ? 1 : 0);
    return {a.w2 + b.w2 + c1, w1, w0};
}

U192 Sub(U192 a, U192 b)
{
    const std::uint64_t w0 = a.w0 - b.w0;
    const std::uint64_t borrow0 = a.w0 < b.w0 ? 1 : 0;
    const std::uint64_t t1 = a.w1 - b.w1;
    const std::uint64_t w1 = t1 - borrow0;
    const std::uint64_t borrow1 = (a.w1 < b.w1 ? 1 : 0) + (t1 < borrow0 ? 1 : 0);
    return {a.w2 - b.w2 - borrow1, w1, w0};
}

// x >> n for any n >= 0; the bits shifted out are lost.
U192 ShiftRight(U192 x, int n)
{
    while (n >= 64) {
        x = {0, x.w2, x.w1};
        n -= 64;
    }
    if (n == 0)
        return x;
    return {x.w2 >> n, (x.w1 >> n) | (x.w2 << (64 - n)), (x.w0 >> n) | (x.w1 << (64 - n))};
}

// (a b) >> n for 64 <= n < 192 and a b < 2^(n + 128), without the product's
// lowest word, which the shift would drop.
U128 MulShiftRight(U128 a, std::uint64_t b, int n)
{
    const U128 p = Add(Mul64(a.hi, b), {0, Mul64(a.lo, b).hi}); // (a b) >> 64
    const int s = n - 64;
    if (s == 0)
        return p;
    if (s >= 64)
        return {0, s >= 128 ? 0 : p.hi >> (s - 64)};
    return {p.hi >> s, (p.lo >> s) | (p.hi << (64 - s))};
}

// ---- Unpacked values and the one rounding ------------------------------------

Unpacked Unpack(SoftExtended x)
{
    int exponent = (x.SignExponent & SoftExtended::kMaxExponent) - SoftExtended::kBias;
    std::uint64_t significand = x.Significand;
    if ((x.SignExponent & SoftExtended::kMaxExponent) == 0)
        exponent = kMinExponent;
    const int shift = std::countl_zero(significand);
    return {x.SignBit(), exponent - shift, significand << shift};
}

SoftExtended Zero(bool negative)
{
    return {static_cast<std::uint16_t>(negative ? 0x8000 : 0), 0};
}

} // namespace

[[gnu::noinline]] SoftExtended soft_extended_detail::RoundPackEdge(bool negative, int exponent,
                                                                   U128 m, bool sticky)
{
    const std::uint16_t sign = negative ? 0x8000 : 0;
    int biased = exponent + SoftExtended::kBias;
    if (biased >= SoftExtended::kMaxExponent)
        return SoftExtended::Infinity(negative);
    if (biased < 1) {
        // Denormal: shift right to the exponent of the smallest normal.
        const int shift = 1 - biased;
        if (shift >= 128) {
            sticky = sticky || m.hi != 0 || m.lo != 0;
            m = {};
        } else if (shift >= 64) {
            sticky = sticky || m.lo != 0 || (shift > 64 && (m.hi << (128 - shift)) != 0);
            m = {0, shift == 64 ? m.hi : m.hi >> (shift - 64)};
        } else {
            sticky = sticky || (m.lo << (64 - shift)) != 0;
            m = {m.hi >> shift, (m.lo >> shift) | (m.hi << (64 - shift))};
        }
        biased = 0;
    }
    std::uint64_t significand = m.hi;
    const bool roundBit = (m.lo & kTopBit) != 0;
    const bool rest = sticky || (m.lo << 1) != 0;
    if (roundBit && (rest || (significand & 1))) {
        ++significand;
        if (significand == 0) { // carried out of a normal significand
            significand = kTopBit;
            if (++biased >= SoftExtended::kMaxExponent)
                return SoftExtended::Infinity(negative);
        } else if (biased == 0 && (significand & kTopBit)) {
            biased = 1; // a denormal rounded up to the smallest normal
        }
    }
    return {static_cast<std::uint16_t>(sign | biased), significand};
}

namespace {

// The quiet form of a NaN operand, as the x87 delivers it.
SoftExtended Quiet(SoftExtended x)
{
    x.Significand |= 0xC000000000000000u;
    return x;
}

// The NaN an operation with a NaN operand gives: of two NaN, the one with the
// larger significand.
SoftExtended PropagateNaN(SoftExtended a, SoftExtended b)
{
    if (a.IsNaN() && b.IsNaN())
        return Quiet((a.Significand << 1) >= (b.Significand << 1) ? a : b);
    return Quiet(a.IsNaN() ? a : b);
}

// Sum of two finite values, b's sign given apart so subtraction shares it.
SoftExtended AddFinite(SoftExtended a, SoftExtended b, bool bNegative)
{
    const bool aNegative = a.SignBit();
    if (a.IsZero() && b.IsZero())
        return Zero(aNegative && bNegative);
    if (b.IsZero())
        return a;
    if (a.IsZero())
        return {static_cast<std::uint16_t>((b.SignExponent & 0x7FFF) | (bNegative ? 0x8000 : 0)),
                b.Significand};

    Unpacked y = Unpack(b);
    y.negative = bNegative;
    return AddUnpacked(Unpack(a), y);
}

// ---- Conversions between binary formats --------------------------------------

// A binary interchange format: p significand bits counting the implicit one,
// an exponent field of expBits bits with its bias.
struct Format {
    int p;
    int expBits;
    int bias;
};
constexpr Format kFloat{24, 8, 127};
constexpr Format kDouble{53, 11, 1023};

SoftExtended FromBinary(std::uint64_t bits, Format f)
{
    const bool negative = (bits >> (f.p - 1 + f.expBits)) & 1;
    const std::uint16_t sign = negative ? 0x8000 : 0;
    const int field = static_cast<int>((bits >> (f.p - 1)) & ((1u << f.expBits) - 1));
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << (f.p - 1)) - 1);
    if (field == (1 << f.expBits) - 1) {
        if (fraction == 0)
            return SoftExtended::Infinity(negative);
        return {static_cast<std::uint16_t>(sign | SoftExtended::kMaxExponent),
                0xC000000000000000u | (fraction << (64 - f.p))};
    }
    if (field == 0 && fraction == 0)
        return Zero(negative);
    // Every float and double, denormals included, is a normal extended value.
    int exponent = field - f.bias;
    std::uint64_t significand = kTopBit | (fraction << (64 - f.p));
    if (field == 0) {
        const int shift = std::countl_zero(fraction);
        significand = fraction << shift;
        exponent = 63 - shift + (1 - f.bias) - (f.p - 1);
    }
    return {static_cast<std::uint16_t>(sign | (exponent + SoftExtended::kBias)), significand};
}

std::uint64_t ToBinary(SoftExtended x, Format f)
{
    const std::uint64_t sign = x.SignBit() ? std::uint64_t{1} << (f.p - 1 + f.expBits) : 0;
    const std::uint64_t infinity = ((std::uint64_t{1} << f.expBits) - 1) << (f.p - 1);
    const std::uint64_t fractionMask = (std::uint64_t{1} << (f.p - 1)) - 1;
    if (x.IsNaN()) // the top bits of the fraction, quiet bit included
        return sign | infinity | ((x.Significand >> (64 - f.p)) & fractionMask);
    if (x.IsInf())
        return sign | infinity;
    if (x.IsZero())
        return sign;
    const Unpacked u = Unpack(x);
    if (u.exponent > f.bias)
        return sign | infinity;
    // The significand is cut to p bits, fewer for a denormal result; the
    // leading one then adds itself into the exponent field below.
    const int minExponent = 1 - f.bias;
    const int field = u.exponent >= minExponent ? u.exponent + f.bias : 1;
    const int shift = 64 - f.p + (u.exponent >= minExponent ? 0 : minExponent - u.exponent);
    if (shift > 64)
        return sign;
    std::uint64_t m = shift == 64 ? 0 : u.significand >> shift;
    const std::uint64_t rest =
        shift == 64 ? u.significand : u.significand & ((std::uint64_t{1} << shift) - 1);
    const std::uint64_t half = std::uint64_t{1} << (shift - 1);
    if (rest > half || (rest == half && (m & 1)))
        ++m;
    const std::uint64_t bits = (static_cast<std::uint64_t>(field - 1) << (f.p - 1)) + m;
    return sign | (bits >= infinity ? infinity : bits);
}

// ---- The logarithm ------------------------------------------------------------
// ln x = e ln 2 + ln(1/r) + ln(1 + z) for x = 2^e m, 1 <= m < 2: r is an
// 18-bit reciprocal of the 9 leading bits of m, rounded up so that
// z = m r - 1 lies in [0, 2^-9 + 2^-17) and is exact in 64 bits; ln(1/r)
// comes from a table, ln(1 + z) from its series, about 11 terms (a table of
// 128 took 17; a second table step would leave z too long for 64 bits).
// Everything is fixed point with 2^-128 units, about 2^-119 off in all; near
// x = 1, where that would not be enough, ln(1 + (x - 1)) is taken directly
// with a floating scale. The tables come from scripts/soft-log-tables.py.

// ln 2 in units of 2^-128.
constexpr U128 kLn2{0xb17217f7d1cf79abu, 0xc9e3b39803f2f6afu};

// ln(2^18 / R_i) in units of 2^-128, R_i = ceil(2^27 / (512 + i)).
constexpr U128 kLogReciprocal[512] = {
    {0x0000000000000000u, 0x0000000000000000u}, // 0: R = 262144
    {0x007fdfeaa6ac4599u, 0xe29e0f6a93947007u}, // 1: R = 261633
    {0x00ff7f551588de02u, 0x4fee055fc515062cu}, // 2: R = 261124
    {0x017eddbebd889b3au, 0x6b89c761585faa57u}, // 3: R = 260617
    {0x01fdfaa6b126788fu, 0x18cbe98e72fe3e8fu}, // 4: R = 260112
    {0x027cd58ba52f0d1au, 0x08da9455af46dff4u}, // 5: R = 259609
    {0x02fb6debf18dcec2u, 0x03a465071c6dbbb5u}, // 6: R = 259108
    {0x0379c345921e2b11u, 0x861b1f34e94c4f29u}, // 7: R = 258609
    {0x03f7d51627807b24u, 0x9ec5f9384d383364u}, // 8: R = 258112
    {0x0475e3fae90cf99au, 0x7c57e1afc3168e8au}, // 9: R = 257616
    {0x04f36d50d8a26426u, 0x0d9b4fe2030b5e64u}, // 10: R = 257123
    {0x0570f2f470af73eau, 0x1043e10aaa72b32du}, // 11: R = 256631
    {0x05ee3341f62a66a0u, 0xa25de04fd6554ac1u}, // 12: R = 256141
    {0x066b2db5477ac710u, 0xee6c0868d10bad22u}, // 13: R = 255653
    {0x06e7e1c9ec49edfbu, 0x308d961ab9ee789au}, // 14: R = 255167
    {0x07644efb1671a2e0u, 0x1f60e88c5b443eafu}, // 15: R = 254683
    {0x07e074c3a2eebf70u, 0x7bac31c78acbf03cu}, // 16: R = 254201
    {0x085c94be0d653b32u, 0x5a2a162d7ea50bfcu}, // 17: R = 253720
    {0x08d86c8491ecc7e1u, 0x651620efe6692cffu}, // 18: R = 253241
    {0x0953b93111b11a66u, 0x86c286230916243cu}, // 19: R = 252765
    {0x09cf415cff61cfd4u, 0x7b783ac9cb350958u}, // 20: R = 252289
    {0x0a4a3d61a8010e27u, 0xfa64114666674270u}, // 21: R = 251816
    {0x0ac4ef17ec233104u, 0x7cd423b101a47e5eu}, // 22: R = 251345
    {0x0b3f98d84f2e1d80u, 0x1e67469e27fe42c0u}, // 23: R = 250875
    {0x0bb9f77b1eeafd61u, 0x40ecbfd3be470d27u}, // 24: R = 250407
    {0x0c344d9842108771u, 0x1fa2a56ef75ed511u}, // 25: R = 249940
    {0x0cae148768667548u, 0x0d2ca52624c0ea76u}, // 26: R = 249476
    {0x0d27d21fd4493c44u, 0x24aefb7c0d65e6b7u}, // 27: R = 249013
    {0x0da142b89080def2u, 0x5bee05805973b9e9u}, // 28: R = 248552
    {0x0e1aa968491eb666u, 0x15ea6d538affa50au}, // 29: R = 248092
    {0x0e937e85737bf02du, 0x57ff7a39a5194f7eu}, // 30: R = 247635
    {0x0f0c48e61a667bd6u, 0x7369956863486b75u}, // 31: R = 247179
    {0x0f8508600931532bu, 0x690fa3621d10f03bu}, // 32: R = 246724
    {0x0ffd3488d5c98046u, 0x4c1c0d47a226c8b0u}, // 33: R = 246272
    {0x107554f5a1b9b7a4u, 0x16d1c1ee5f555b36u}, // 34: R = 245821
    {0x10ed697b567c3ff4u, 0x5b2645dfafbf3061u}, // 35: R = 245371
    {0x11652d6ea3a800e7u, 0x449174876c3ec626u}, // 36: R = 244923
    {0x11dca043dbbd8647u, 0x9dd6c83b4cc272aeu}, // 37: R = 244477
    {0x1253c16f0f835e39u, 0xdccddad63d421b1eu}, // 38: R = 244033
    {0x12cad543f9dde66au, 0x26641909e9199203u}, // 39: R = 243590
    {0x1341969624124f2du, 0x041ce3980d7eaa8fu}, // 40: R = 243149
    {0x13b849f8b56e7f89u, 0x1ae154d83694f5f4u}, // 41: R = 242709
    {0x142ea9feab4eb791u, 0x88c9ca110bc791eau}, // 42: R = 242271
    {0x14a4fb7aa24dc808u, 0x1f9cfc5452f27610u}, // 43: R = 241834
    {0x151af8bf06815f65u, 0x2f593e401c474060u}, // 44: R = 241399
    {0x1590a13df383aff0u, 0x958f980c65c025ffu}, // 45: R = 240966
    {0x16063a293921e38cu, 0xed626761db231ce0u}, // 46: R = 240534
    {0x167b7d7273d57ae5u, 0xa2694968b3630e5cu}, // 47: R = 240104
    {0x16f0b08ae7ad4b68u, 0xb7497d9b39b88e05u}, // 48: R = 239675
    {0x17658d23aba012a1u, 0x3a10ea7f006568d5u}, // 49: R = 239248
    {0x17da58ed7cc5ec62u, 0xd70e56db25ba1d6eu}, // 50: R = 238822
    {0x184ecd58ebcf71c9u, 0x845d3689b00f03d1u}, // 51: R = 238398
    {0x18c33056328240e8u, 0xbbea5065f8fb86e3u}, // 52: R = 237975
    {0x19373b155bcc258au, 0x6b6aa72a0be9c45cu}, // 53: R = 237554
    {0x19ab33c6209cccd7u, 0xf48e9da54f99b0aau}, // 54: R = 237134
    {0x1a1ed35807edf3f2u, 0x7c721e3560487d67u}, // 55: R = 236716
    {0x1a92603a4b29e362u, 0x2f7cf12b242d5fb8u}, // 56: R = 236299
    {0x1b05931bf0751e14u, 0x8f592c8de2f4ba3cu}, // 57: R = 235884
    {0x1b78b2abb1d4c0fbu, 0x52fc9e194a608d76u}, // 58: R = 235470
    {0x1beb7758190babf0u, 0x6e126c528738f282u}, // 59: R = 235058
    {0x1c5e280f5fa562a3u, 0x18718fa57bd2dadeu}, // 60: R = 234647
    {0x1cd0c49f8c3d834cu, 0xb7c9b35da96d54ceu}, // 61: R = 234237
    {0x1d4305166d20255au, 0x15c7d804f35c7413u}, // 62: R = 233829
    {0x1db4e8e18f62e840u, 0x22c4157c24456ec2u}, // 63: R = 233423
    {0x1e26ff6e2b12e5e9u, 0x3fdd593753d9d11au}, // 64: R = 233017
    {0x1e987089704fadcdu, 0x6d0b9ca3f0c65732u}, // 65: R = 232614
    {0x1f0a140012ffee42u, 0x8b92b74abe2c3177u}, // 66: R = 232211
    {0x1f7b593ec59626a1u, 0x4622bb224795d2d0u}, // 67: R = 231810
    {0x1fec8831dc133aa9u, 0x3b51a06172201a33u}, // 68: R = 231410
    {0x205d5805804bb59cu, 0x77409ed3233d3539u}, // 69: R = 231012
    {0x20ce10e595f1a43fu, 0x3b6cdd2c44a5d120u}, // 70: R = 230615
    {0x213e69bdd6d6a4feu, 0x5d140663c6665a37u}, // 71: R = 230220
    {0x21aef3f9a14532ccu, 0x3be2fae9c52efa7du}, // 72: R = 229825
    {0x221ed464549c627bu, 0x55aa5e7422fe8153u}, // 73: R = 229433
    {0x228ee5c8d13b208du, 0xf72a9f5cdef1133fu}, // 74: R = 229041
    {0x22fe9591fe67034fu, 0x6977c965def44a58u}, // 75: R = 228651
    {0x236e2caa6217bff8u, 0x4e68eea769935acau}, // 76: R = 228262
    {0x23ddaadc5b9fcd58u, 0x5d1f312bdf88d64du}, // 77: R = 227874
    {0x244cc63215d596e8u, 0xa3e0d004dbf71262u}, // 78: R = 227488
    {0x24bbc7f57979e57du, 0x8e4fa302a9f0a108u}, // 79: R = 227103
    {0x252a65f047ea4542u, 0xb6a38ca1cbd55992u}, // 80: R = 226720
    {0x259933cbec48630au, 0xc2ed606ac74687a5u}, // 81: R = 226337
    {0x26079d31c99025f6u, 0xc31cabb97ec0c739u}, // 82: R = 225956
    {0x2675a18af8a08ecau, 0x426f301f7014b0e0u}, // 83: R = 225577
    {0x26e3d5403f83683fu, 0xc7889985578bdf1au}, // 84: R = 225198
    {0x2751a33a6861cd3fu, 0xe085390741ff19eeu}, // 85: R = 224821
    {0x27bf55a1de005b07u, 0x6e718ac95fa8c53du}, // 86: R = 224445
    {0x282cec3ee63647c7u, 0x85cb1ffc660c9a51u}, // 87: R = 224070
    {0x289a1bd99dc6bbc4u, 0x3c36309a0bcc7512u}, // 88: R = 223697
    {0x29072ef9d8a82a77u, 0x7edea66e75250ce7u}, // 89: R = 223325
    {0x297425673eefe8c4u, 0x1a6c9ff9b33e6cc3u}, // 90: R = 222954
    {0x29e0fee949dde34bu, 0x2b74bfb5bce52285u}, // 91: R = 222584
    {0x2a4dbb4743f08f3fu, 0xeea3f6299677d9b6u}, // 92: R = 222215
    {0x2aba0ea849535d47u, 0xa0af1b1f0bc2e9bdu}, // 93: R = 221848
    {0x2b264433344c2b2bu, 0xe4bb04a366fb754bu}, // 94: R = 221482
    {0x2b925baeb57b042cu, 0xc81ffa88f8010d0bu}, // 95: R = 221117
    {0x2bfe54e14f6fa78eu, 0xa7c4284e41850f9eu}, // 96: R = 220753
    {0x2c69e37159f910c8u, 0x50dd4b9f9e25118fu}, // 97: R = 220391
    {0x2cd55304ef56bfe1u, 0xce3524a8c533fe63u}, // 98: R = 220030
    {0x2d40efc1ef5d25f8u, 0x3127ea831392c0deu}, // 99: R = 219669
    {0x2dabd44e3ec656eau, 0x491e011e0ef99f51u}, // 100: R = 219311
    {0x2e16e58f49d13b6bu, 0xceda96c961285cd1u}, // 101: R = 218953
    {0x2e81d6ea81dbc979u, 0xc6007c5ae0c8e28au}, // 102: R = 218596
    {0x2eec5b45257f2f6cu, 0x4a9a749c3c15de2bu}, // 103: R = 218241
    {0x2f570c0421c41237u, 0x7ed65c180c09f95du}, // 104: R = 217886
    {0x2fc14f0c620f1999u, 0x0bb9e3fc356dffeau}, // 105: R = 217533
    {0x302b71028733dda7u, 0x70897c857c915d9du}, // 106: R = 217181
    {0x309571ab0cb03a54u, 0xf075d4ec451d0822u}, // 107: R = 216830
    {0x30ff034a48f53ff1u, 0x60289512da4e91e0u}, // 108: R = 216481
    {0x3168c0844895d657u, 0x9284185c947ae0d3u}, // 109: R = 216132
    {0x31d20dfd19d187bfu, 0xc6a47c4edb588a32u}, // 110: R = 215785
    {0x323b86d868be4462u, 0xd3be164512c62a1fu}, // 111: R = 215438
    {0x32a48f39eb7f68a5u, 0x0fbe3409d4b3e5f2u}, // 112: R = 215093
    {0x330d74a507d0e516u, 0x44c63bc76f025dcau}, // 113: R = 214749
    {0x337636dd018e25e4u, 0x4bc2e31e2578e0eau}, // 114: R = 214406
    {0x33ded5a4f2166701u, 0x637045d5cd136639u}, // 115: R = 214064
    {0x344750bfc876e5e2u, 0x2ee1ff9c66fa585au}, // 116: R = 213723
    {0x34afa7f04995ebbau, 0x342cba2a3f5fa2eau}, // 117: R = 213383
    {0x35178c391c2cb721u, 0xd3ce7551b749cf32u}, // 118: R = 213045
    {0x357f9abc90c2c875u, 0x13e16a5ca7602ffbu}, // 119: R = 212707
    {0x35e7849d01e1e5aeu, 0x0a15ad48ed9cc003u}, // 120: R = 212370
    {0x364efa7c91f488afu, 0x712eca9bb65bcb51u}, // 121: R = 212035
    {0x36b69a3d1f93c8dcu, 0x20fee7374cd459d3u}, // 122: R = 211700
    {0x371dc540872986e2u, 0x2f301b18f18e6bc2u}, // 123: R = 211367
    {0x3784ca6863bccad5u, 0x095d0153d5e1cfe7u}, // 124: R = 211035
    {0x37ebf9161cbf9553u, 0x2f9ff255f2ee1615u}, // 125: R = 210703
    {0x3852b1eb1a0a4920u, 0x348da401ed00fc3cu}, // 126: R = 210373
    {0x38b944287a6068bau, 0x6a649b365fa4d6feu}, // 127: R = 210044
    {0x391faf8f3d344202u, 0xf69ae883dd53cd1eu}, // 128: R = 209716
    {0x3985f3e03a8ed420u, 0xc4499d067745de13u}, // 129: R = 209389
    {0x39ec611c13b8d890u, 0xaf3947f74dc423c8u}, // 130: R = 209062
    {0x3a5256a36e375f84u, 0xe9f6d34407aaf619u}, // 131: R = 208737
    {0x3ab82456a1484292u, 0x30936e5cb2ca3856u}, // 132: R = 208413
    {0x3b1dc9f5e964c393u, 0x275a2689d067d4d3u}, // 133: R = 208090
    {0x3b8347415cbafa1eu, 0xe395f99b538a3f23u}, // 134: R = 207768
    {0x3be89bf8eb69df67u, 0xadf93f918cb2e79cu}, // 135: R = 207447
    {0x3c4dc7dc5fbe4a01u, 0xcdc6451c10844a6cu}, // 136: R = 207127
    {0x3cb31bcb50fe1f96u, 0x83e9aceefda1a468u}, // 137: R = 206807
    {0x3d17f565552907cdu, 0xa15a6bfc6b313a05u}, // 138: R = 206489
    {0x3d7ca569bcc735b1u, 0x75f9bd43f81089c2u}, // 139: R = 206172
    {0x3de12b97bd326c14u, 0x31d0e86b06cb09dcu}, // 140: R = 205856
    {0x3e4587ae67313b15u, 0x3e7f70ae737f5615u}, // 141: R = 205541
    {0x3eaa0b2c97238e0du, 0x11ec5bca5f346351u}, // 142: R = 205226
    {0x3f0e12712d240bc6u, 0x77240d429db94bbcu}, // 143: R = 204913
    {0x3f71eedac4fe53a4u, 0x52d53a643bd7f5f6u}, // 144: R = 204601
    {0x3fd5f247ccb3daafu, 0x58a3331d745c5437u}, // 145: R = 204289
    {0x40397856bb8aba2cu, 0x3b2466840fe1f66cu}, // 146: R = 203979
    {0x409d2525b12c7eecu, 0xdeb4a93e701ed559u}, // 147: R = 203669
    {0x410053d2dbe421ecu, 0x9faf320f8723f065u}, // 148: R = 203361
    {0x4163a8fc1285d951u, 0x1b73032d2eee4c96u}, // 149: R = 203053
    {0x41c6d1ff35dc546fu, 0x82d573a2d09ae1acu}, // 150: R = 202746
    {0x42297bb9fe767b52u, 0x9b53e43acf0f7255u}, // 151: R = 202441
    {0x428c4b89d8638b97u, 0xd045044aaf4fe41cu}, // 152: R = 202136
    {0x42eeee6c3ddf7181u, 0x0db445c4f6f6690fu}, // 153: R = 201832
    {0x4351641e7557f282u, 0x358809a55a97c978u}, // 154: R = 201529
    {0x43b3ffbd95f819c5u, 0x6a0956ab85838476u}, // 155: R = 201226
    {0x44161a66ba127455u, 0x8db8d332d7c424d9u}, // 156: R = 200925
    {0x44780716bb422d64u, 0x980284ea556d98f9u}, // 157: R = 200625
    {0x44da194a4ea6897bu, 0x5f3ae440c63490b3u}, // 158: R = 200325
    {0x453ba95e263f99c3u, 0xef43e6657e6ff31eu}, // 159: R = 200027
    {0x459d5eaeaf603804u, 0x08754759671cd837u}, // 160: R = 199729
    {0x45fee5385425f574u, 0x58608426947b1f1au}, // 161: R = 199432
    {0x465fe8775be8c35bu, 0xff855692601c3aedu}, // 162: R = 199137
    {0x46c11087cdbba855u, 0x96e75d5599cfa6e6u}, // 163: R = 198842
    {0x47225d85a6770beeu, 0xe2c4809052627f55u}, // 164: R = 198547
    {0x4783264cddf840d3u, 0xb87a1a7bc6041a25u}, // 165: R = 198254
    {0x47e3bef92a6be8e8u, 0x9cf9ba7c5a25439cu}, // 166: R = 197962
    {0x48447c261996f663u, 0xc404330e61933e01u}, // 167: R = 197670
    {0x48a4b3ef4bad9385u, 0x4ad2e2ab9a499233u}, // 168: R = 197380
    {0x49050feffdf3963bu, 0xc7cf39f4840a5e8eu}, // 169: R = 197090
    {0x49653b038736ae0bu, 0xb91508e520535ceeu}, // 170: R = 196801
    {0x49c534e50b03e434u, 0x53f42a400924e675u}, // 171: R = 196513
    {0x4a2552cf7b01ad6du, 0xe18239f04c35cee6u}, // 172: R = 196225
    {0x4a84e99ddfec051au, 0xf2178d45e8409f2fu}, // 173: R = 195939
    {0x4ae4a42ae411da57u, 0xa3696d8925b52b9eu}, // 174: R = 195653
    {0x4b442cb142528c60u, 0x3b5de6f4fa086f8bu}, // 175: R = 195368
    {0x4ba382eb8494c270u, 0x0879c36975a8af38u}, // 176: R = 195084
    {0x4c02a694199eb14bu, 0xee7bc787ba7e2a77u}, // 177: R = 194801
    {0x4c619765557a1b5du, 0x2248de1fec8d32e4u}, // 178: R = 194519
    {0x4cc0ab7961a2037du, 0x9c056117d4e8b31bu}, // 179: R = 194237
    {0x4d1f35ea6a1571fbu, 0xb07f45b1e575d71fu}, // 180: R = 193957
    {0x4d7de352525db953u, 0x3c26ecf1497a9e10u}, // 181: R = 193677
    {0x4ddc5d0b06878aa8u, 0xfcd4c09633f41140u}, // 182: R = 193398
    {0x4e3aa2ce49147fbdu, 0xb3fc925e544171e6u}, // 183: R = 193120
    {0x4e990b55a7e9a6d5u, 0x4a347f6897aa7714u}, // 184: R = 192842
    {0x4ef73f9ac55bfa4au, 0x3fb8c432dbed2e72u}, // 185: R = 192565
    {0x4f54e81716795ad2u, 0x2043d0449b6b0b92u}, // 186: R = 192290
    {0x4fb30a43bd9787aeu, 0xbc0132061d8ba5adu}, // 187: R = 192014
    {0x5010a01a1ce18ec1u, 0x02f9bb81392bd29bu}, // 188: R = 191740
    {0x506e009344a5b8d8u, 0x60cc86a6854c4705u}, // 189: R = 191467
    {0x50cb83281a156ddeu, 0xe347f2b78af3bdd0u}, // 190: R = 191194
    {0x5128d01194ecb553u, 0x421b3cd58f2db149u}, // 191: R = 190922
    {0x5185e7087b9b080eu, 0x2e5362b5e0ec11e6u}, // 192: R = 190651
    {0x51e31fe567b68441u, 0x079a8e4bf86ecb79u}, // 193: R = 190380
    {0x523fca410c93489bu, 0x92d6e94f375bf974u}, // 194: R = 190111
    {0x529c9633bdad23fdu, 0xf492eab642d21ac4u}, // 195: R = 189842
    {0x52f92b55eb570084u, 0xaf6f8706967ba34eu}, // 196: R = 189574
    {0x5355e1ffc1190475u, 0xe4d3f78340bc149bu}, // 197: R = 189306
    {0x53b208c98dd1a3b9u, 0x984054905f54e135u}, // 198: R = 189040
    {0x540e50cb36ed919bu, 0xc68f5a11068e8fd5u}, // 199: R = 188774
    {0x546a611cc5fd3107u, 0x81674ee0b1afaff5u}, // 200: R = 188509
    {0x54c69295fd6f1816u, 0x8c0bb76b2c42ed2du}, // 201: R = 188244
    {0x552232cec67f8fc0u, 0x4794c3e877a158dau}, // 202: R = 187981
    {0x557df3de9d8f8bcdu, 0x32ba6398f4345041u}, // 203: R = 187718
    {0x55d9d5dd157ed152u, 0x0f507f49fa0945b9u}, // 204: R = 187455
    {0x563525a1bc395078u, 0xb41772b642f8d1ebu}, // 205: R = 187194
    {0x56909603d416ce65u, 0xa13a2b75aa0dd498u}, // 206: R = 186933
    {0x56ebcd3aa931e70cu, 0xce921e20745a1b6cu}, // 207: R = 186673
    {0x5746cafd63ef28d3u, 0x4b9bdf5b5c1e2a92u}, // 208: R = 186414
    {0x57a1e9230a5ad9d1u, 0x82a6b91a772258a9u}, // 209: R = 186155
    {0x57fc7342aa586cabu, 0xf28e58a194ec8269u}, // 210: R = 185898
    {0x58571d730a9ee051u, 0x108f3d2cf10e4c13u}, // 211: R = 185641
    {0x58b1e7cae9a65480u, 0xfd82f2d74ea19c35u}, // 212: R = 185384
    {0x590c77c111477e01u, 0x8701de4771935ec9u}, // 213: R = 185128
    {0x5966cd0c0fae1206u, 0x8cdd3ecdaa5cf32fu}, // 214: R = 184873
    {0x59c0e76263735456u, 0xd8b4870fe4863f33u}, // 215: R = 184619
    {0x5a1ac67a7c24b75bu, 0xd3f2885129dbd88cu}, // 216: R = 184366
    {0x5a74c52a8db35106u, 0x8fd90eb9bc9073aeu}, // 217: R = 184113
    {0x5acee388d6797624u, 0x879338cfc4a23f13u}, // 218: R = 183860
    {0x5b286aeb935b26b8u, 0x27207ff296e59140u}, // 219: R = 183609
    {0x5b8211a8b1d00dd6u, 0x90ac803892d09d18u}, // 220: R = 183358
    {0x5bdb7c3632576759u, 0xb78f3ea6fbf4eca8u}, // 221: R = 183108
    {0x5c350609e257f756u, 0x624a1cd303de4a83u}, // 222: R = 182858
    {0x5c8df7799fd20946u, 0x5c65cb33d4373c13u}, // 223: R = 182610
    {0x5ce707dafe6016fcu, 0x34c0be571160fc27u}, // 224: R = 182362
    {0x5d4037438d7a8fd9u, 0x422b70b812dd83f2u}, // 225: R = 182114
    {0x5d992988e7dc0300u, 0x67665bdfd7b78d39u}, // 226: R = 181867
    {0x5df1de607001522cu, 0xb36963184818bf4bu}, // 227: R = 181621
    {0x5e4a557f7d1e889bu, 0x0253ca87cb489e28u}, // 228: R = 181376
    {0x5ea2eb3b3b6c3216u, 0xca50b7d86f274579u}, // 229: R = 181131
    {0x5efb42e8e448c5b3u, 0xe11713f0ebe442adu}, // 230: R = 180887
    {0x5f53b91d7bb529f3u, 0x7d7f4144964f3fc2u}, // 231: R = 180643
    {0x5fab93ee16538b40u, 0x5d730d2be5ee8380u}, // 232: R = 180401
    {0x60038cef827449feu, 0xbb40c6379e5e827fu}, // 233: R = 180159
    {0x605ba43687255e66u, 0x0ad89b6d28bf6c11u}, // 234: R = 179917
    {0x60b37c77fb079342u, 0xc8df22ae07984e5fu}, // 235: R = 179676
    {0x610b15687f0e5c82u, 0x29bec45a030fd97eu}, // 236: R = 179436
    {0x6162cc5c975e2ab5u, 0x37d09dd96ab190a9u}, // 237: R = 179196
    {0x61ba43a8cc324827u, 0xec74353a9d4492f9u}, // 238: R = 178957
    {0x62117b0181de51c6u, 0x463d4906fdc656a4u}, // 239: R = 178719
    {0x6268721b159166e0u, 0xb2c8a187b4302a80u}, // 240: R = 178482
    {0x62bfe4e9985e1fa3u, 0xa7da68129c3035e7u}, // 241: R = 178244
    {0x6316b92165a429d7u, 0xe20d69f80a394e03u}, // 242: R = 178008
    {0x636daad67924d298u, 0x3a54340f95eb1e4cu}, // 243: R = 177772
    {0x63c45b9cdb5c3dd3u, 0x6c1ff81062f2ee10u}, // 244: R = 177537
    {0x641acb287dbb5dd5u, 0x794634839cdf9ac0u}, // 245: R = 177303
    {0x647157ed20aefc3eu, 0x2b384b58a97727f8u}, // 246: R = 177069
    {0x64c801fe8d578c86u, 0xa6762aa4f7f83371u}, // 247: R = 176835
    {0x651e0b708da8693du, 0x74cac9bddcb36cd7u}, // 248: R = 176603
    {0x657431d6a240d850u, 0x858cc35715a196fau}, // 249: R = 176371
    {0x65ca75444e5f6994u, 0x4f1fb0c1ec1a6056u}, // 250: R = 176139
    {0x6620766d1ac8e031u, 0x9a83b1ac7c21d033u}, // 251: R = 175908
    {0x6676350461a2aaffu, 0xd9c0373dd5016361u}, // 252: R = 175678
    {0x66cbb0bd7a556a23u, 0xc12ca099ae5aa5b5u}, // 253: R = 175449
    {0x6721a8cb7026d26eu, 0x75a340e94cdd7371u}, // 254: R = 175219
    {0x6776fe019fc4c7f0u, 0x03c1d6a59a899618u}, // 255: R = 174991
    {0x67cc6fb300612fa0u, 0x2f8f2f11f0377fa0u}, // 256: R = 174763
    {0x68219dd29eccdb3fu, 0xe61c8036c52225efu}, // 257: R = 174536
    {0x6876e85358251d7bu, 0x1c617b04bdc6170du}, // 258: R = 174309
    {0x68cbeee8160e2f9du, 0xd6d9a18cadd6462bu}, // 259: R = 174083
    {0x6920b143a3bca5fbu, 0xf83f11e182dd57edu}, // 260: R = 173858
    {0x69758fb89efe0c5du, 0xb4d90c9871b89e5eu}, // 261: R = 173633
    {0x69ca8a59af87a859u, 0xf301c34b7446c496u}, // 262: R = 173408
    {0x6a1edf79838cc3c7u, 0xc4419e4ebbe392b2u}, // 263: R = 173185
    {0x6a73b16a6821a635u, 0x20ea7f677fb82659u}, // 264: R = 172961
    {0x6ac7dd3ef5652f95u, 0xf1ac762b569ba28eu}, // 265: R = 172739
    {0x6b1c24c96a5516f6u, 0x152826ae21c71e42u}, // 266: R = 172517
    {0x6b70881c0bd24eaau, 0x69181f89a89b2bd6u}, // 267: R = 172295
    {0x6bc444493011c7b2u, 0xb7514ad50818a328u}, // 268: R = 172075
    {0x6c187d82be293533u, 0x5dbe728af4cacc6eu}, // 269: R = 171854
    {0x6c6c70baf80d8da3u, 0xbaf60bb9c944d42cu}, // 270: R = 171634
    {0x6cc01da3d17a6eecu, 0xaad51bb11ecaee9eu}, // 271: R = 171415
    {0x6d1383ef420f867du, 0xc4b0f3a3d43a6e7eu}, // 272: R = 171197
    {0x6d67678efa9f118au, 0xb9d24985dd763f08u}, // 273: R = 170978
    {0x6dbaa234f9227dbbu, 0x67b8f0b85d5b09d8u}, // 274: R = 170761
    {0x6e0df7f2dbe9bed6u, 0xe57be1e05cef686bu}, // 275: R = 170544
    {0x6e61065a5ccbe970u, 0x552bdb6a801465a1u}, // 276: R = 170328
    {0x6eb42fbcf6c5932fu, 0x2540dcc16a218e04u}, // 277: R = 170112
    {0x6f07742c37162906u, 0x55c5eb2eed100499u}, // 278: R = 169896
    {0x6f5a0df9b6a2206cu, 0xdf42b262a5c01b18u}, // 279: R = 169682
    {0x6fad25769cfe6fd7u, 0xb2ca8594816b37e1u}, // 280: R = 169467
    {0x6fff91b47af4d5e0u, 0xd8ceadc151f17123u}, // 281: R = 169254
    {0x70527bc457c89ab3u, 0x2df19ee47a5a7838u}, // 282: R = 169040
    {0x70a4b9f798f10e2du, 0x550d3f39d555147cu}, // 283: R = 168828
    {0x70f7129f41fd3393u, 0x3a2f1cb6da98fd78u}, // 284: R = 168616
    {0x714985cc5d4dcbf1u, 0xaea701ae9b5a8767u}, // 285: R = 168404
    {0x719bafd0003ee763u, 0xdcaafa4ff132cf77u}, // 286: R = 168193
    {0x71ed905b1c377cc7u, 0x8b15c96f16bf7693u}, // 287: R = 167983
    {0x723f8b1e783083acu, 0xd81e67da24235e30u}, // 288: R = 167773
    {0x7291a02ae4830bf0u, 0x0e5d2f96cbbe0be4u}, // 289: R = 167563
    {0x72e36b5136e847e6u, 0xe6e4293de10f7973u}, // 290: R = 167354
    {0x7334ec421a87c370u, 0x03bad4c0ea207a65u}, // 291: R = 167146
    {0x7386872e1d4c2d2cu, 0x1b229990bf8f932eu}, // 292: R = 166938
    {0x73d7d785e4cc843eu, 0x422e076da5e035e0u}, // 293: R = 166731
    {0x742941b9d40e0e42u, 0xf54bf7bb587d5a6fu}, // 294: R = 166524
    {0x747ac5da6313d787u, 0xa3b7c00fe9b04474u}, // 295: R = 166317
    {0x74cb99f815af5107u, 0x7c672f4e705afe4eu}, // 296: R = 166112
    {0x751cecc2fd065e0cu, 0xf7486ecd6361169du}, // 297: R = 165906
    {0x756df42b8b4e972au, 0xb9c99dc6d9ec607fu}, // 298: R = 165701
    {0x75beafe1e7a17a0fu, 0x204ad742d9744808u}, // 299: R = 165497
    {0x760f851629d11930u, 0x5f7a6031e9dc585cu}, // 300: R = 165293
    {0x76600e3871dd1ff8u, 0x323553f6a661d584u}, // 301: R = 165090
    {0x76b0b0b8b3f6584eu, 0x336b01c4dba63ebfu}, // 302: R = 164887
    {0x770106c6f708405cu, 0x43811c428bb3665au}, // 303: R = 164685
    {0x775176130bf48258u, 0xd607bf4a128b4f2du}, // 304: R = 164483
    {0x77a1988ce125af12u, 0x5883b8e0dbdfc6a0u}, // 305: R = 164282
    {0x77f1d42423e95b87u, 0x4461c69115a9e17eu}, // 306: R = 164081
    {0x7841c288ab580daeu, 0x6dcff82f7ad38192u}, // 307: R = 163881
    {0x7891c9ea004db528u, 0x3cdd50b65d519efdu}, // 308: R = 163681
    {0x78e1ea57c71fa909u, 0xc917655c3d33265du}, // 309: R = 163481
    {0x7931bd21a20930b2u, 0x1ec74e446d874c2du}, // 310: R = 163282
    {0x798141f7081fdb12u, 0x64cf824310810faau}, // 311: R = 163084
    {0x79d0df875d901f2du, 0x7e999bb55e456426u}, // 312: R = 162886
    {0x7a202ec21748a566u, 0xb5ff231a1cc401cbu}, // 313: R = 162689
    {0x7a6f96966efc52a9u, 0x3806dce8b369102fu}, // 314: R = 162492
    {0x7abf1713ac2c967bu, 0x6b8891ec7f0b0fcdu}, // 315: R = 162295
    {0x7b0e48c91c042038u, 0x8231f2379725517cu}, // 316: R = 162099
    {0x7b5d2b65e80aea06u, 0x46267fefb7fcfd5bu}, // 317: R = 161904
    {0x7bac2659144514c7u, 0x321a60e7a66d0fafu}, // 318: R = 161709
    {0x7bfb39b1a9afe75cu, 0x62ffa3ce0d1017f1u}, // 319: R = 161514
    {0x7c49fd7ec41bb178u, 0x1cf96eea51b7e57du}, // 320: R = 161320
    {0x7c98d98f3c8c2544u, 0xc8e4aa39810ba7feu}, // 321: R = 161126
    {0x7ce765b209363698u, 0x763408ef6e2c8a05u}, // 322: R = 160933
    {0x7d3609f5ef46b7adu, 0xd9691118d737696eu}, // 323: R = 160740
    {0x7d845de9c584b0e2u, 0x531e1fb0cfbdd6e2u}, // 324: R = 160548
    {0x7dd2c9dc37831357u, 0xc798411edc6ba2e7u}, // 325: R = 160356
    {0x7e20e51c03720f1cu, 0xa04bf98256d68490u}, // 326: R = 160165
    {0x7e6f1837b4e155d9u, 0xd8ab12fd40d23e8du}, // 327: R = 159974
    {0x7ebcfa3df8ec75aeu, 0x15e32c6e6738691du}, // 328: R = 159784
    {0x7f0af3fd340eaab6u, 0x5bd1488211c0b6c1u}, // 329: R = 159594
    {0x7f590583de3e4650u, 0x85777c5781ed7e01u}, // 330: R = 159404
    {0x7fa6c580819c2cefu, 0xb08f010f8bada983u}, // 331: R = 159215
    {0x7ff49d21613ee13cu, 0xbe42e02e2f283556u}, // 332: R = 159026
    {0x804222d4e01036b9u, 0xa2ff3d108335811eu}, // 333: R = 158838
    {0x808fc00930e370b3u, 0x96202a22fa440ce9u}, // 334: R = 158650
    {0x80dd0aec98e5dd5du, 0x7f8bcbdc3ca9990au}, // 335: R = 158463
    {0x812a6d2d31a7f5e1u, 0x8dff5aa0b22907cau}, // 336: R = 158276
    {0x81777cb92cc6a180u, 0x0fdc723a38b2dc30u}, // 337: R = 158090
    {0x81c4a37e80e1d6ddu, 0x9683209199bcd6c9u}, // 338: R = 157904
    {0x8211e18b31bb68cdu, 0x8eaf72e339971413u}, // 339: R = 157718
    {0x825ecc6d4dceb29bu, 0x5a127511624f47a6u}, // 340: R = 157533
    {0x82abce72ab838d66u, 0xb591835e717dd5ceu}, // 341: R = 157348
    {0x82f87ce935755ffbu, 0x1943d61aafbe09f9u}, // 342: R = 157164
    {0x8345425eb035f0c6u, 0x2d3277d64ba9137cu}, // 343: R = 156980
    {0x8391b3e0eeba812du, 0x27eddc3d22ab133bu}, // 344: R = 156797
    {0x83de3c3d980db273u, 0xacee3d026a2c64b7u}, // 345: R = 156614
    {0x842adb825a4ebadfu, 0xd0ff244d2c673fcdu}, // 346: R = 156431
    {0x8477265ce1f02a28u, 0xf70c380dbb9847f9u}, // 347: R = 156249
    {0x84c31c7acaeb018fu, 0x82a927514dac7b24u}, // 348: R = 156068
    {0x850f94c96b815524u, 0xeffdb1c1f4a4fa1au}, // 349: R = 155886
    {0x855b4c768663a809u, 0x9f7a935dd5e8b26du}, // 350: R = 155706
    {0x85a7866f3d4df94du, 0x7bddefd702315f93u}, // 351: R = 155525
    {0x85f36b212d1c1545u, 0xda217b325df36c02u}, // 352: R = 155345
    {0x863efa39add69854u, 0x8091049931ca2b71u}, // 353: R = 155166
    {0x868b0be5cf60defbu, 0xe4a0f35afa3d2010u}, // 354: R = 154986
    {0x86d65b7323b050eeu, 0xcee1958037b1f98eu}, // 355: R = 154808
    {0x87222dae90357f92u, 0x65a7971efabafa6au}, // 356: R = 154629
    {0x876da9c57417f194u, 0x124e793492bad9b2u}, // 357: R = 154451
    {0x87b8cf64e74507b4u, 0x2965164fefa5200au}, // 358: R = 154274
    {0x88040b19e71ece98u, 0x94b6a8b7acaa7791u}, // 359: R = 154097
    {0x884f5cf17264b699u, 0xca4f82f9a6a67ac9u}, // 360: R = 153920
    {0x889a57d8a5d60755u, 0x8a7d048c27aa0cfdu}, // 361: R = 153744
    {0x88e568bc4d87be8du, 0x1c84d26553a87224u}, // 362: R = 153568
    {0x89308fa95215d219u, 0x4ea9f967389f1730u}, // 363: R = 153392
    {0x897b5f2ca389021du, 0x625e7d0d4cdbb6b8u}, // 364: R = 153217
    {0x89c64492faa242dcu, 0xe13acbf41efce57bu}, // 365: R = 153042
    {0x8a10d229263aa70du, 0x8cdec735b6f5164eu}, // 366: R = 152868
    {0x8a5b757bcf9c5058u, 0xd1607919e0399946u}, // 367: R = 152694
    {0x8aa5c097b7f14912u, 0xfd719c0a1f0c9800u}, // 368: R = 152521
    {0x8af0214966393737u, 0x30c5a206774beefcu}, // 369: R = 152348
    {0x8b3a979d68fef5b8u, 0xeaeb670ad60c7d84u}, // 370: R = 152175
    {0x8b8523a059c5967bu, 0x84c96ab49c1526d3u}, // 371: R = 152002
    {0x8bcee85edc381f50u, 0xa677e8dc03bf8fecu}, // 372: R = 151831
    {0x8c1931051a53a79fu, 0xc2209de40b33d97au}, // 373: R = 151659
    {0x8c63207fbaf82dc2u, 0xea4245dfe1db5ad2u}, // 374: R = 151488
    {0x8cad255afc45dd58u, 0xae84f49723838642u}, // 375: R = 151317
    {0x8cf6d0a35237f125u, 0x5dd106153a73d966u}, // 376: R = 151147
    {0x8d409124e5b01036u, 0x48d2698e1ac5df80u}, // 377: R = 150977
    {0x8d8a66ebf4c5be3du, 0xb8323b7203c2339du}, // 378: R = 150807
    {0x8dd3e2a4d7a419eau, 0xb1beae499db92152u}, // 379: R = 150638
    {0x8e1d737b959c4386u, 0x8edbaf0efd7bf92bu}, // 380: R = 150469
    {0x8e67197c5518325au, 0x935c3e4f3ded6d88u}, // 381: R = 150300
    {0x8eb064f33de4980au, 0xa1be734258d46521u}, // 382: R = 150132
    {0x8ef9c56c4ab314aau, 0x5b00bd2ff97c8a4fu}, // 383: R = 149964
    {0x8f42caf38686815fu, 0x62e16f9c149cd2ceu}, // 384: R = 149797
    {0x8f8be554dc618ad2u, 0x48a7648660f14b44u}, // 385: R = 149630
    {0x8fd5149c385ae860u, 0x1f8534ecec4eabc1u}, // 386: R = 149463
    {0x901de8758732a090u, 0xbd4a52f786febe91u}, // 387: R = 149297
    {0x9066d10c96428c8du, 0x911ea1ae08d4e215u}, // 388: R = 149131
    {0x90af5dcd43a54ed1u, 0x32a09d89abd31b17u}, // 389: R = 148966
    {0x90f7ff23403fa273u, 0xa3a3f55fa150c672u}, // 390: R = 148801
    {0x9140b51a3d51188eu, 0xf4a279b6b486f2c9u}, // 391: R = 148636
    {0x91897fbdf6129416u, 0x7f5ee6193cde2db6u}, // 392: R = 148471
    {0x91d1edfa1cac0a12u, 0xeb9f126926bc4421u}, // 393: R = 148307
    {0x9219ff7a52519b1au, 0xb8a024cb5b564a3eu}, // 394: R = 148144
    {0x926296a9f8c4b686u, 0x845ccfdc39c66bf1u}, // 395: R = 147980
    {0x92aad0f4c81979dcu, 0xedb6f6f7e112b7acu}, // 396: R = 147817
    {0x92f2ae063c35ea7eu, 0xbfa85a00d82eb6d9u}, // 397: R = 147655
    {0x933a9f49ba5b3f1fu, 0x0497a592555a1fbbu}, // 398: R = 147493
    {0x9382a4ca9f8d8da5u, 0x73d5addb84b65e51u}, // 399: R = 147331
    {0x93cabe94526ad6b8u, 0xff671aa0df394c91u}, // 400: R = 147169
    {0x94127a9249de958bu, 0xfe31e317a11cf474u}, // 401: R = 147008
    {0x945a4aafb5e09cadu, 0xe1b521092e15ff43u}, // 402: R = 146847
    {0x94a1bc97fb349cd5u, 0x3385649c8390ccccu}, // 403: R = 146687
    {0x94e9b4f615c0d641u, 0x2b0bc0cffcb2e034u}, // 404: R = 146526
    {0x9530dc558b85354du, 0x251a3ab567410d62u}, // 405: R = 146367
    {0x95788a4134bb30a2u, 0x36433fdf5c3769a9u}, // 406: R = 146207
    {0x95bfd96468e604c3u, 0xff3d8f22d94bd081u}, // 407: R = 146048
    {0x96073c6a2528ddc2u, 0xe68cb7c0324d6196u}, // 408: R = 145889
    {0x964e403d872969f2u, 0x7246d26a2bb6f46du}, // 409: R = 145731
    {0x969557c98116f372u, 0xbf8d6996bd5faf92u}, // 410: R = 145573
    {0x96dc83190a0227e1u, 0x7af98121944b4da5u}, // 411: R = 145415
    {0x97234eb72d87bf1au, 0x1e1693bbadbb172bu}, // 412: R = 145258
    {0x976a2deeb9262bebu, 0x8379002c1b963326u}, // 413: R = 145101
    {0x97b120ca89f230b5u, 0x532dc8e5fbef308fu}, // 414: R = 144944
    {0x97f7b3759624214fu, 0x8f6e9d82d58c466du}, // 415: R = 144788
    {0x983e599a8a85ec7du, 0xadc90f4a03b91adbu}, // 416: R = 144632
    {0x988513442a02b036u, 0x625229ad895fd318u}, // 417: R = 144476
    {0x98cb6c3d539453cbu, 0x3c327e10453e741eu}, // 418: R = 144321
    {0x9911d89095d0b453u, 0xedba6444e1066dc0u}, // 419: R = 144166
    {0x99585848994ca822u, 0x4486954ea6240fe7u}, // 420: R = 144011
    {0x999e76d025701cf5u, 0x280e2f99546de42bu}, // 421: R = 143857
    {0x99e4a891ab9c679eu, 0xfc05a309fbc3ee3du}, // 422: R = 143703
    {0x9a2aed97b9e4907au, 0xd77292e5479ec4ffu}, // 423: R = 143549
    {0x9a70d0ed015690c6u, 0xf49eccc966d21fbdu}, // 424: R = 143396
    {0x9ab73c7bb9510bc4u, 0x26613988e28c5324u}, // 425: R = 143242
    {0x9afcd0eeaa121cc7u, 0xc3e6baf7779acf7au}, // 426: R = 143090
    {0x9b42edaffabf8872u, 0xab27d0c75b63786bu}, // 427: R = 142937
    {0x9b88a82a3b24ce21u, 0xf7486826fb193c21u}, // 428: R = 142785
    {0x9bce0007cdd455c3u, 0x82c33230c28a97b6u}, // 429: R = 142634
    {0x9c13e072c6d815adu, 0x0917d9596842de61u}, // 430: R = 142482
    {0x9c595e15b0bde0e5u, 0x430fb6cc995e725eu}, // 431: R = 142331
    {0x9c9eee9ab270cd3cu, 0x221445b6e076c47bu}, // 432: R = 142180
    {0x9ce41bec1a8de6ecu, 0xae044f0eb8925538u}, // 433: R = 142030
    {0x9d295bf40731c82bu, 0x64e5c838400646e6u}, // 434: R = 141880
    {0x9d6eaebc9ada40f4u, 0x1c69e2543378b80eu}, // 435: R = 141730
    {0x9db4145000431578u, 0xe44b8705eee5460au}, // 436: R = 141580
    {0x9df916185fcdf75bu, 0xf5e3e6787e2131a7u}, // 437: R = 141431
    {0x9e3e2a7fba774e34u, 0x8e5ab5da4c7e42b4u}, // 438: R = 141282
    {0x9e82dab02d027d29u, 0x04456ff8f4c75fa6u}, // 439: R = 141134
    {0x9ec79d53a5e9ccc4u, 0xc6c027b4860f5e12u}, // 440: R = 140986
    {0x9f0c72741100d14du, 0x874362b03aa94148u}, // 441: R = 140838
    {0x9f515a1b621dfa9fu, 0xe392db10d72a55edu}, // 442: R = 140690
    {0x9f95dcf3aa179ab3u, 0xb6d585898765b9a5u}, // 443: R = 140543
    {0x9fda7226a16c0ccbu, 0xa976c5b48158cfa2u}, // 444: R = 140396
    {0xa01f19be2050a146u, 0x3be0d1d0c1dd85d7u}, // 445: R = 140249
    {0xa0635c042236c8abu, 0xf7611ba38c7cc2d8u}, // 446: R = 140103
    {0xa0a8286225ae82d6u, 0xa75ea4268a74b90eu}, // 447: R = 139956
    {0xa0ec174248b56d6au, 0x7cf9b0674cf56ce4u}, // 448: R = 139811
    {0xa130904dee0276dau, 0x5d8b163158f4eb19u}, // 449: R = 139665
    {0xa174a36f0405f810u, 0x28b250ee3facb687u}, // 450: R = 139520
    {0xa1b8c8af16bc39bdu, 0x8722bc322b1c0a37u}, // 451: R = 139375
    {0xa1fc8797ea575325u, 0x98f16e989f4e204cu}, // 452: R = 139231
    {0xa240d112ce38b3dau, 0x8180d2e349b3880eu}, // 453: R = 139086
    {0xa284b4099fa9725du, 0x0ac94819b412be5du}, // 454: R = 138942
    {0xa2c83025e7e1dcabu, 0xf2ef54e2219cdbdcu}, // 455: R = 138799
    {0xa30c3710e5ee939bu, 0x1ee290d110429bd7u}, // 456: R = 138655
    {0xa34fd6f45b1c29e9u, 0xbdcbd35854d2c52au}, // 457: R = 138512
    {0xa39388b99e943178u, 0x76caf4ed46c3865eu}, // 458: R = 138369
    {0xa3d6d30a33eee1f7u, 0x23636a8071b2e424u}, // 459: R = 138227
    {0xa41a2f0f6c8f1491u, 0xc048c85ae792695du}, // 460: R = 138085
    {0xa45d9cd29c312e0cu, 0x02ab50033be25e3au}, // 461: R = 137943
    {0xa4a11c5d1df242f8u, 0x7aa410eecab004b5u}, // 462: R = 137801
    {0xa4e433d865460b0bu, 0x030188bb078be7beu}, // 463: R = 137660
    {0xa5275ced9647d2abu, 0x779726f7c4029e64u}, // 464: R = 137519
    {0xa56a97a5ef9b1d82u, 0x24f30fd73ad5f651u}, // 465: R = 137378
    {0xa5ade40ab72de46eu, 0x8cebda331b325f3cu}, // 466: R = 137237
    {0xa5f0c7c52b0b2ffau, 0x51c20e81beed06deu}, // 467: R = 137097
    {0xa633bcfe67f9ed85u, 0x6e0731ee3830bfb5u}, // 468: R = 136957
    {0xa676491fa59ae1fbu, 0xb8aea7f67613eddfu}, // 469: R = 136818
    {0xa6b96151d00c2238u, 0xdcf2d983c025fe6bu}, // 470: R = 136678
    {0xa6fc103e2d3b1450u, 0xfa639e4ea9f26dbau}, // 471: R = 136539
    {0xa73e558dd139feaau, 0x6b0c0e468e02465du}, // 472: R = 136401
    {0xa78127298509f858u, 0xcfbe39bc342f2b3du}, // 473: R = 136262
    {0xa7c38efa89fbc2a6u, 0xcce151d17ed45694u}, // 474: R = 136124
    {0xa8060809b9ebe9f7u, 0x155a4041112a7c73u}, // 475: R = 135986
    {0xa84892600b8b5a5cu, 0x19d2ec9ab55c6c93u}, // 476: R = 135848
    {0xa88ab26679e9edfau, 0xf1ed17267109fe52u}, // 477: R = 135711
    {0xa8cce385da4551b7u, 0x79e50bcc886c766cu}, // 478: R = 135574
    {0xa90f25c70653f682u, 0xe199af7a114b3106u}, // 479: R = 135437
    {0xa950fd32f4f5510bu, 0x804c743e6f96a23du}, // 480: R = 135301
    {0xa99361b2343d843au, 0x5d0b4d5fd1e367b3u}, // 481: R = 135164
    {0xa9d55b2dcd306551u, 0x924a20ca426352a0u}, // 482: R = 135028
    {0xaa16e94e7fc955eeu, 0x8c21eaab688b5045u}, // 483: R = 134893
    {0xaa5904bcce75dd23u, 0xb88cfc890a42bf07u}, // 484: R = 134757
    {0xaa9ab4a1a911077du, 0x29e266fbdbcedf83u}, // 485: R = 134622
    {0xaadc7565a31431a0u, 0xcc9ae3059a2c1bceu}, // 486: R = 134487
    {0xab1dca3183047696u, 0xf80ddc06672d25c9u}, // 487: R = 134353
    {0xab5facada1dec9d5u, 0xb5c07d601e5c1af8u}, // 488: R = 134218
    {0xaba12302e1abe492u, 0x7b3ebf449a08cdc6u}, // 489: R = 134084
    {0xabe2aa19b873a420u, 0x67eeacefd90caadfu}, // 490: R = 133950
    {0xac23c49ac9f5eebdu, 0xbf49b4fae7d26763u}, // 491: R = 133817
    {0xac656d2e6bcc6984u, 0x978841ed9edaa690u}, // 492: R = 133683
    {0xaca6a8fd4d07b946u, 0x3970bdfdc77d16bau}, // 493: R = 133550
    {0xace777afe9d50b03u, 0x5df7a4f52062c5e9u}, // 494: R = 133418
    {0xad28d4ae7fdc8f95u, 0x630b3bb118aa1262u}, // 495: R = 133285
    {0xad69c461b47b66a2u, 0xfae2e2cf865acb76u}, // 496: R = 133153
    {0xadaac491d1e5a93bu, 0x45ef168c969d35ccu}, // 497: R = 133021
    {0xadebd54739b0a0d4u, 0xf6e811cb68bee23cu}, // 498: R = 132889
    {0xae2c782a5a49f326u, 0xd9bb304f6164c0f3u}, // 499: R = 132758
    {0xae6d2b6374113f65u, 0x12496952d8cb10d6u}, // 500: R = 132627
    {0xaeadeefacaf97d35u, 0x7dd6e688ebb13b03u}, // 501: R = 132496
    {0xaeeec2f8a93d232cu, 0x3184d8e7850ac28eu}, // 502: R = 132365
    {0xaf2f28857153c992u, 0x1535bb6e18f2a4e7u}, // 503: R = 132235
    {0xaf6f9e493c5c22f4u, 0x7b9d4cb32c4684a0u}, // 504: R = 132105
    {0xafb0244c36d1b5f7u, 0x8b9e61ed32428ecbu}, // 505: R = 131975
    {0xaff0ba96935fcb4eu, 0x21aed2f1ec286a1au}, // 506: R = 131845
    {0xb030e1d0a1b304e1u, 0xc8265f6fbbf5e94eu}, // 507: R = 131716
    {0xb07119225b87dc08u, 0x1e90fa7ee85d7b78u}, // 508: R = 131587
    {0xb0b16093d5af8ca7u, 0xaca72c9a3595383cu}, // 509: R = 131458
    {0xb0f1b82d2b133b6bu, 0x389b259316895cf5u}, // 510: R = 131329
    {0xb131a01694ac1267u, 0xc7c4e549b984fc73u}, // 511: R = 131201
};

// R_i = ceil(2^27 / (512 + i)), the reciprocals the table above is made for.
constexpr auto kReciprocal = [] {
    std::array<std::uint32_t, 512> r{};
    for (unsigned i = 0; i < 512; ++i)
        r[i] = ((1u << 27) + 511 + i) / (512 + i);
    return r;
}();

// 1/(k + 1) in units of 2^-127: the coefficients of ln(1 + z) / z.
constexpr U128 kSeries[20] = {
    {0x8000000000000000u, 0x0000000000000000u}, // 1/1
    {0x4000000000000000u, 0x0000000000000000u}, // 1/2
    {0x2aaaaaaaaaaaaaaau, 0xaaaaaaaaaaaaaaabu}, // 1/3
    {0x2000000000000000u, 0x0000000000000000u}, // 1/4
    {0x1999999999999999u, 0x999999999999999au}, // 1/5
    {0x1555555555555555u, 0x5555555555555555u}, // 1/6
    {0x1249249249249249u, 0x2492492492492492u}, // 1/7
    {0x1000000000000000u, 0x0000000000000000u}, // 1/8
    {0x0e38e38e38e38e38u, 0xe38e38e38e38e38eu}, // 1/9
    {0x0cccccccccccccccu, 0xcccccccccccccccdu}, // 1/10
    {0x0ba2e8ba2e8ba2e8u, 0xba2e8ba2e8ba2e8cu}, // 1/11
    {0x0aaaaaaaaaaaaaaau, 0xaaaaaaaaaaaaaaabu}, // 1/12
    {0x09d89d89d89d89d8u, 0x9d89d89d89d89d8au}, // 1/13
    {0x0924924924924924u, 0x9249249249249249u}, // 1/14
    {0x0888888888888888u, 0x8888888888888889u}, // 1/15
    {0x0800000000000000u, 0x0000000000000000u}, // 1/16
    {0x0787878787878787u, 0x8787878787878788u}, // 1/17
    {0x071c71c71c71c71cu, 0x71c71c71c71c71c7u}, // 1/18
    {0x06bca1af286bca1au, 0xf286bca1af286bcau}, // 1/19
    {0x0666666666666666u, 0x6666666666666666u}, // 1/20
};

// The same coefficients in units of 2^-64, cut.
constexpr auto kSeries64 = [] {
    std::array<std::uint64_t, 20> c{};
    for (int k = 0; k < 20; ++k)
        c[k] = (kSeries[k].hi << 1) | (kSeries[k].lo >> 63);
    return c;
}();

// How many terms of the series reach 2^-bits for |z| < 2^-d: bits / d + 1,
// at most 20, for bits 96 ([0]) or 130 ([1]); looked up, since a division
// takes many cycles on some processors.
constexpr auto kTerms = [] {
    std::array<std::array<std::uint8_t, 128>, 2> terms{};
    for (int d = 1; d < 128; ++d) {
        terms[0][d] = static_cast<std::uint8_t>(std::min(20, 96 / d + 1));
        terms[1][d] = static_cast<std::uint8_t>(std::min(20, 130 / d + 1));
    }
    return terms;
}();

// ln(1 + z) for z = ±Z 2^-zs, Z's top bit set, 70 <= zs < 192 (so
// |z| < 2^-6.99), as a magnitude W: ln(1 + z) = ±W 2^-(zs + 127), about
// 2^-min(bits - 1, 122) relative off (bits 96 or 130).
U192 LogOnePlus(std::uint64_t Z, int zs, bool negative, int bits)
{
    // P(z) = sum (-z)^k / (k + 1) = ln(1 + z) / z by Horner's rule; every
    // partial sum lies between 0.99 and 1.01. Terms beyond 2^-bits are left out.
    const int terms = kTerms[bits > 96][zs - 64];
    int k = terms - 2;
    U128 acc = kSeries[terms - 1];
    // For at most 96 bits, the partial sums from the sixth term on weigh at
    // most z^5 < 2^-34.9 in P (from the fifth on z^4 < 2^-36 for zs >= 73,
    // |z| < 2^-9, as the table leaves it), so they are summed in 64 bits
    // (units of 2^-64, one multiplication a step): their errors, below 3 units
    // a step and shrinking by z from step to step, stay below 2^-96 of P.
    const int wideTerms = zs >= 73 ? 4 : 5;
    if (bits <= 96 && terms > wideTerms + 1) {
        std::uint64_t a = kSeries64[terms - 1];
        for (; k >= wideTerms; --k) {
            const std::uint64_t t = Mul64(a, Z).hi >> (zs - 64); // z * a
            a = negative ? kSeries64[k] + t : kSeries64[k] - t;
        }
        acc = {a >> 1, a << 63};
    }
    for (; k >= 0; --k) {
        const U128 t = MulShiftRight(acc, Z, zs); // z * acc
        acc = negative ? Add(kSeries[k], t) : Sub(kSeries[k], t);
    }
    return Mul128By64(acc, Z);
}

} // namespace

SoftExtended SoftExtended::FromFloatSpecial(float x)
{
    std::uint32_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    return FromBinary(bits, kFloat);
}

SoftExtended SoftExtended::FromDoubleSpecial(double x)
{
    std::uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    return FromBinary(bits, kDouble);
}

SoftExtended SoftExtended::FromInt64(std::int64_t x)
{
    if (x == 0)
        return {};
    const std::uint64_t magnitude =
        x < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(x) : static_cast<std::uint64_t>(x);
    const int shift = std::countl_zero(magnitude);
    return {static_cast<std::uint16_t>((x < 0 ? 0x8000 : 0) | (63 - shift + kBias)),
            magnitude << shift};
}

SoftExtended soft_extended_detail::AddSpecial(SoftExtended a, SoftExtended b)
{
    if (a.IsNaN() || b.IsNaN())
        return PropagateNaN(a, b);
    if (a.IsInf() || b.IsInf()) {
        if (a.IsInf() && b.IsInf() && a.SignBit() != b.SignBit())
            return SoftExtended::DefaultNaN();
        return a.IsInf() ? a : b;
    }
    return AddFinite(a, b, b.SignBit());
}

SoftExtended soft_extended_detail::SubtractSpecial(SoftExtended a, SoftExtended b)
{
    if (a.IsNaN() || b.IsNaN())
        return PropagateNaN(a, b);
    if (a.IsInf() || b.IsInf()) {
        if (a.IsInf() && b.IsInf() && a.SignBit() == b.SignBit())
            return SoftExtended::DefaultNaN();
        return a.IsInf() ? a : -b;
    }
    return AddFinite(a, b, !b.SignBit());
}

SoftExtended soft_extended_detail::MultiplySpecial(SoftExtended a, SoftExtended b)
{
    if (a.IsNaN() || b.IsNaN())
        return PropagateNaN(a, b);
    const bool negative = a.SignBit() != b.SignBit();
    if (a.IsInf() || b.IsInf()) {
        if (a.IsZero() || b.IsZero())
            return SoftExtended::DefaultNaN();
        return SoftExtended::Infinity(negative);
    }
    if (a.IsZero() || b.IsZero())
        return Zero(negative);
    return MultiplyUnpacked(Unpack(a), Unpack(b));
}

SoftExtended soft_extended_detail::DivideSpecial(SoftExtended a, SoftExtended b)
{
    if (a.IsNaN() || b.IsNaN())
        return PropagateNaN(a, b);
    const bool negative = a.SignBit() != b.SignBit();
    if (a.IsInf())
        return b.IsInf() ? SoftExtended::DefaultNaN() : SoftExtended::Infinity(negative);
    if (b.IsInf())
        return Zero(negative);
    if (b.IsZero())
        return a.IsZero() ? SoftExtended::DefaultNaN() : SoftExtended::Infinity(negative);
    if (a.IsZero())
        return Zero(negative);
    return DivideUnpacked(Unpack(a), Unpack(b));
}

float soft_extended_detail::ToFloatSpecial(SoftExtended x)
{
    return BitCast<float>(static_cast<std::uint32_t>(ToBinary(x, kFloat)));
}

double soft_extended_detail::ToDoubleSpecial(SoftExtended x)
{
    return BitCast<double>(ToBinary(x, kDouble));
}

namespace {

// The logarithm of a finite positive double other than 1, unrounded:
// (negative ? -1 : 1) w 2^scale.
struct WideLog {
    bool negative;
    U192 w;
    int scale;
};

// ln x to about 2^-(bits - 1) of its value, bits 96 or 130 (then 2^-108).
WideLog LogWide(double x, int bits)
{
    if (x >= 1 - 0x1p-7 && x <= 1 + 0x1p-7) {
        const double z = x - 1; // exact so close to 1
        const Unpacked u = Unpack(SoftExtended::FromDouble(z));
        const int zs = 63 - u.exponent;
        return {u.negative, LogOnePlus(u.significand, zs, u.negative, bits), -(zs + 127)};
    }

    const Unpacked u = Unpack(SoftExtended::FromDouble(x));
    const std::uint64_t m = u.significand >> 11; // m 2^52, 53 bits
    const unsigned i = static_cast<unsigned>(m >> 43) & 511;
    const std::uint64_t r = kReciprocal[i];          // r 2^18
    const U128 mr = Mul64(m, r);                     // (1 + z) 2^70
    const std::uint64_t zBits = Sub(mr, {64, 0}).lo; // z 2^70

    U192 sum{0, kLogReciprocal[i].hi, kLogReciprocal[i].lo};
    if (zBits != 0) {
        const int shift = std::countl_zero(zBits);
        const int zs = 70 + shift;
        sum = Add(sum, ShiftRight(LogOnePlus(zBits << shift, zs, false, bits), zs - 1));
    }
    const std::uint64_t e = static_cast<std::uint64_t>(u.exponent < 0 ? -u.exponent : u.exponent);
    const U192 eLn2 = Mul128By64(kLn2, e);
    if (u.exponent >= 0)
        return {false, Add(eLn2, sum), -128};
    return {true, Sub(eLn2, sum), -128};
}

// The same value with w shifted up until its top bit is set (w nonzero).
WideLog Normalised(WideLog log)
{
    while (log.w.w2 == 0) {
        log.w = {log.w.w1, log.w.w0, 0};
        log.scale -= 64;
    }
    const int shift = std::countl_zero(log.w.w2);
    if (shift != 0) {
        const U192 w = log.w;
        log.w = {(w.w2 << shift) | (w.w1 >> (64 - shift)), (w.w1 << shift) | (w.w0 >> (64 - shift)),
                 w.w0 << shift};
        log.scale -= shift;
    }
    return log;
}

// Whether a normalised w, rounded to 64 significant bits, lies farther than
// 2^-88 of its value from a point halfway between two roundings: then an
// error below that cannot change how it rounds.
bool FarFromHalfway(U192 w)
{
    const std::uint64_t distance = w.w1 >= kTopBit ? w.w1 - kTopBit : kTopBit - w.w1;
    return distance > (std::uint64_t{1} << 40);
}

} // namespace

SoftExtended SoftLog(double x)
{
    CountSoftOperation(SoftOperation::Log, x);
    if (x != x)
        return SoftExtended::FromDouble(x);
    if (x == 0)
        return SoftExtended::Infinity(true);
    if (x < 0)
        return SoftExtended::DefaultNaN();
    if (x == 1)
        return Zero(false);
    if (x > 0x1.fffffffffffffp+1023)
        return SoftExtended::Infinity(false);
    // First to about 2^-95, which decides the rounding but for about one
    // argument in ten million; those are taken again to 2^-108 and beyond.
    WideLog log = Normalised(LogWide(x, 96));
    if (!FarFromHalfway(log.w))
        log = Normalised(LogWide(x, 130));
    // (w2 w1) 2^(scale + 64), w0 below it: its exponent for RoundPack is scale + 191.
    return RoundPack(log.negative, log.scale + 191, {log.w.w2, log.w.w1}, log.w.w0 != 0);
}

namespace {

// The table's logarithms as doubles, each within 2^-52.5 of its value.
constexpr auto kLogReciprocalDouble = [] {
    std::array<double, 512> t{};
    for (unsigned i = 0; i < 512; ++i)
        t[i] = static_cast<double>(kLogReciprocal[i].hi) * 0x1p-64;
    return t;
}();

} // namespace

bool SoftLogDouble(double x, double &log)
{
    // x = 2^e m, 1 <= m < 2, a positive normal double.
    const auto bits = BitCast<std::uint64_t>(x);
    const auto field = static_cast<unsigned>(bits >> 52); // the sign bit clear
    if (field - 1 >= 0x7FE)
        return false;
    const unsigned i = static_cast<unsigned>(bits >> 43) & 511;
    // m = high + low, high its leading 35 bits, so that high r and low r are
    // exact (53 and 36 bits) and high r - 1 too: high r 2^-18 lies between 1
    // and 1 + 2^-9 + 2^-17.
    const std::uint64_t fraction = bits & 0xFFFFFFFFFFFFFu;
    const double high = BitCast<double>((fraction & ~std::uint64_t{0x3FFFF}) | 0x3FF0000000000000u);
    const double low = BitCast<double>(fraction | 0x3FF0000000000000u) - high;
    const double r = kReciprocal[i] * 0x1p-18;
    // 0 <= z = m r - 1 < 2^-9 + 2^-17, rounded once: within 2^-63 of it.
    const double z = (high * r - 1) + low * r;
    // ln(1 + z) to z^5 / 5, within z^6 / 6 < 2^-56.5 of it; its roundings
    // add less than 2^-61. e ln 2 is e ln2High, exact (ln2High has 32 bits),
    // and e ln2Low, within 2^-75 of the rest. With the table's 2^-52.9 and
    // the two sums' roundings, the error is below 2^-52.7 + 2^-52 |ln x|.
    const double p = z + z * z * (-0.5 + z * (1.0 / 3 + z * (-0.25 + z * 0.2)));
    constexpr double kLn2High = 0x1.62e42fee00000p-1, kLn2Low = 0x1.a39ef35793c76p-33;
    const double e = static_cast<int>(field) - 1023;
    log = (e * kLn2High + kLogReciprocalDouble[i]) + (p + e * kLn2Low);
    return true;
}
