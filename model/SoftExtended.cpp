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

// Rounds w * 2^scale (w nonzero) to the extended format.
SoftExtended RoundWide(bool negative, U192 w, int scale)
{
    int lead = 191;
    while (w.w2 == 0) {
        w = {w.w1, w.w0, 0};
        lead -= 64;
    }
    const int shift = std::countl_zero(w.w2);
    if (shift != 0)
        w = {(w.w2 << shift) | (w.w1 >> (64 - shift)), (w.w1 << shift) | (w.w0 >> (64 - shift)),
             w.w0 << shift};
    lead -= shift;
    return RoundPack(negative, lead + scale, {w.w2, w.w1}, w.w0 != 0);
}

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
// ln x = e ln 2 + ln(1/r) + ln(1 + z) for x = 2^e m, 1 <= m < 2: r is a
// 16-bit reciprocal of the 7 leading bits of m, rounded up so that
// z = m r - 1 lies in [0, 2^-7 + 2^-14) and is exact in 64 bits; ln(1/r)
// comes from a table, ln(1 + z) from its series. Everything is fixed point
// with 2^-128 units, about 2^-119 off in all; near x = 1, where that would
// not be enough, ln(1 + (x - 1)) is taken directly with a floating scale.
// The tables come from scripts/soft-log-tables.py.

// ln 2 in units of 2^-128.
constexpr U128 kLn2{0xb17217f7d1cf79abu, 0xc9e3b39803f2f6afu};

// ln(2^16 / R_i) in units of 2^-128, R_i = ceil(2^23 / (128 + i)).
constexpr U128 kLogReciprocal[128] = {
    {0x0000000000000000u, 0x0000000000000000u}, // 0: R = 65536
    {0x01fdfaa6b126788fu, 0x18cbe98e72fe3e8fu}, // 1: R = 65028
    {0x03f7d51627807b24u, 0x9ec5f9384d383364u}, // 2: R = 64528
    {0x05ed6ec2508c1368u, 0x6a6d01375fa1d4a4u}, // 3: R = 64036
    {0x07dfaec4162c727eu, 0xcbf2329824a265a3u}, // 4: R = 63551
    {0x09ce79dd4f1085e8u, 0x4c2782dac880dfd9u}, // 5: R = 63073
    {0x0bb9b47b358e7559u, 0x1d9053ce841ff524u}, // 6: R = 62602
    {0x0da142b89080def2u, 0x5bee05805973b9e9u}, // 7: R = 62138
    {0x0f8508600931532bu, 0x690fa3621d10f03bu}, // 8: R = 61681
    {0x1164e8eeaf5cde7eu, 0x7ae94a9f6839a7fau}, // 9: R = 61231
    {0x1340c796ac516a38u, 0x4068c611a964bc34u}, // 10: R = 60788
    {0x151ab33f13e03c65u, 0x684c547854ce2d50u}, // 11: R = 60350
    {0x16f06a8afa8b45e3u, 0x3bad52b165efe316u}, // 12: R = 59919
    {0x18c2e9d642231cffu, 0xc31ac7acb185b9d7u}, // 13: R = 59494
    {0x1a92193a589d6061u, 0x4c9016aa5fe19c9fu}, // 14: R = 59075
    {0x1c5de08f760f3b25u, 0x6e1ff81c560e2407u}, // 15: R = 58662
    {0x1e26276e8cf2acbfu, 0x65613af49a4c9a34u}, // 16: R = 58255
    {0x1febf7320a3ca816u, 0xa95dd2df509a9833u}, // 17: R = 57853
    {0x21ae18fa06a47684u, 0x97277010bafab870u}, // 18: R = 57457
    {0x236d99aaa3d71e86u, 0x33fb6c70f2af8562u}, // 19: R = 57066
    {0x252a65f047ea4542u, 0xb6a38ca1cbd55992u}, // 20: R = 56680
    {0x26e340407f3ec8c8u, 0x56ecaf94e0beeee1u}, // 21: R = 56300
    {0x28993ada3481c84eu, 0x1df7b97e58615350u}, // 22: R = 55925
    {0x2a4d6fc753f06b4fu, 0xde6a4b0e5a0dc438u}, // 23: R = 55554
    {0x2bfd70e1bfa76141u, 0x19342efa2f3f2436u}, // 24: R = 55189
    {0x2dab87ce60c4273eu, 0x06364e2791850f43u}, // 25: R = 54828
    {0x2f56720453b1fd62u, 0x7b45009cb945c089u}, // 26: R = 54472
    {0x30fe1acaea639fdfu, 0xe765e8f74f006f6cu}, // 27: R = 54121
    {0x32a3a53a792d0292u, 0x29463a72cd7e337fu}, // 28: R = 53774
    {0x3447023fe09cbdd7u, 0x13b1a05325584259u}, // 29: R = 53431
    {0x35e6e69d3b47cbd0u, 0x14758257bf209a55u}, // 30: R = 53093
    {0x37847ae884bb9c7fu, 0xb7b7aedec3bb1ce6u}, // 31: R = 52759
    {0x391faf8f3d344202u, 0xf69ae883dd53cd1eu}, // 32: R = 52429
    {0x3ab732d72ff6bc5cu, 0xc9001bf3c6522916u}, // 33: R = 52104
    {0x3c4d76dc8305b9f7u, 0x325995521a89ac07u}, // 34: R = 51782
    {0x3de12b97bd326c14u, 0x31d0e86b06cb09dcu}, // 35: R = 51464
    {0x3f70f8db7a9bbaa1u, 0x37bfd2c3e1911ed2u}, // 36: R = 51151
    {0x40ff5c5393d265f4u, 0xb81f5d4dd1e62e1au}, // 37: R = 50841
    {0x428c4b89d8638b97u, 0xd045044aaf4fe41cu}, // 38: R = 50534
    {0x44151fe749aaee08u, 0x2567fd3428c5287fu}, // 39: R = 50232
    {0x459c62af3f17d1b4u, 0x1a04a5c577dcc971u}, // 40: R = 49933
    {0x47220905b639e839u, 0xe3341cfe7f7d429au}, // 41: R = 49637
    {0x48a4b3ef4bad9385u, 0x4ad2e2ab9a499233u}, // 42: R = 49345
    {0x4a245250110c2033u, 0xf8a198b7d635b561u}, // 43: R = 49057
    {0x4ba382eb8494c270u, 0x0879c36975a8af38u}, // 44: R = 48771
    {0x4d1e326b2efca65au, 0xf9d269b4965d48deu}, // 45: R = 48490
    {0x4e985d55fcdf76a6u, 0x70460374aa5150c3u}, // 46: R = 48211
    {0x5010a01a1ce18ec1u, 0x02f9bb81392bd29bu}, // 47: R = 47935
    {0x51858f08a37af51eu, 0xe25b84959f02c450u}, // 48: R = 47663
    {0x52f87a5661ea2a08u, 0x0bd2861dc60dcdcfu}, // 49: R = 47394
    {0x5469561da9dfd652u, 0xb463324610601ec6u}, // 50: R = 47128
    {0x55d97c5d2769acd2u, 0x6c1f27d52da82dbcu}, // 51: R = 46864
    {0x574616fdc226f017u, 0xb11178da99bfdecau}, // 52: R = 46604
    {0x58b1e7cae9a65480u, 0xfd82f2d74ea19c35u}, // 53: R = 46346
    {0x5a1a107afcd254b6u, 0xb1dd9054ea6ba060u}, // 54: R = 46092
    {0x5b815aa910875505u, 0xc9259e6efaba459cu}, // 55: R = 45840
    {0x5ce64fdb7fbfb419u, 0x30169fecac0f2cddu}, // 56: R = 45591
    {0x5e4a557f7d1e889bu, 0x0253ca87cb489e28u}, // 57: R = 45344
    {0x5faa7cef02462818u, 0x5343a2245521f5edu}, // 58: R = 45101
    {0x610b15687f0e5c82u, 0x29bec45a030fd97eu}, // 59: R = 44859
    {0x6267b61b9e28fb2fu, 0xa2a3a2c7888be840u}, // 60: R = 44621
    {0x63c3401d9a1c8081u, 0x8bd7701bfd79e172u}, // 61: R = 44385
    {0x651dac70b8e3d479u, 0xd3912a03576243b9u}, // 62: R = 44151
    {0x66757604c181f204u, 0x1f94ec30a81e61fdu}, // 63: R = 43920
    {0x67cc0fb31e612520u, 0x338b2d78bdaeec24u}, // 64: R = 43691
    {0x691ff044298dc00fu, 0x59426d7f5b6c6e78u}, // 65: R = 43465
    {0x6a728e6b0ea8a793u, 0x783ec4cd90f351b7u}, // 66: R = 43241
    {0x6bc3e2c967638721u, 0xe081d6e4fe97c982u}, // 67: R = 43019
    {0x6d125df0523c6a34u, 0x3fb526db51a9b17bu}, // 68: R = 42800
    {0x6e61065a5ccbe970u, 0x552bdb6a801465a1u}, // 69: R = 42582
    {0x6facc276b6b5e7edu, 0xb07ce749e4c7d31fu}, // 70: R = 42367
    {0x70f7129f41fd3393u, 0x3a2f1cb6da98fd78u}, // 71: R = 42154
    {0x723e5f1f8a6766b1u, 0xdb5ef70118174b87u}, // 72: R = 41944
    {0x7385be2e95d15a94u, 0xe00a46d2813b3255u}, // 73: R = 41735
    {0x74cb99f815af5107u, 0x7c672f4e705afe4eu}, // 74: R = 41528
    {0x760e5496fadc45c6u, 0x9c9109956461bb39u}, // 75: R = 41324
    {0x775110133432711eu, 0xf5e42802942f7febu}, // 76: R = 41121
    {0x7890966b20e1615du, 0x0ffd6ca46f1c1a81u}, // 77: R = 40921
    {0x79d01187d23dd1f9u, 0x8440ea99229b79f9u}, // 78: R = 40722
    {0x7b0de1493d44f420u, 0x85dc90639c6a4b10u}, // 79: R = 40525
    {0x7c49fd7ec41bb178u, 0x1cf96eea51b7e57du}, // 80: R = 40330
    {0x7d845de9c584b0e2u, 0x531e1fb0cfbdd6e2u}, // 81: R = 40137
    {0x7ebcfa3df8ec75aeu, 0x15e32c6e6738691du}, // 82: R = 39946
    {0x7ff3ca21ce741cc4u, 0xd1bafed1a9aa8154u}, // 83: R = 39757
    {0x812a6d2d31a7f5e1u, 0x8dff5aa0b22907cau}, // 84: R = 39569
    {0x825d8cee51b595b6u, 0x4ca45f69c020c1abu}, // 85: R = 39384
    {0x839072e206f8e274u, 0x00b03fbdd0867513u}, // 86: R = 39200
    {0x84c31c7acaeb018fu, 0x82a927514dac7b24u}, // 87: R = 39017
    {0x85f2272231d3183bu, 0x2b5a34af841a0f6eu}, // 88: R = 38837
    {0x8720e82f85eb7a3cu, 0xdbdaf806720f62ceu}, // 89: R = 38658
    {0x884f5cf17264b699u, 0xca4f82f9a6a67ac9u}, // 90: R = 38480
    {0x897a16adb0aed884u, 0x79f87c9b07b8cad3u}, // 91: R = 38305
    {0x8aa4769905cdc99bu, 0x05de0d436f54daefu}, // 92: R = 38131
    {0x8bce79df2354cfd5u, 0xbe0637ef099f2bb7u}, // 93: R = 37958
    {0x8cf661a3961345ecu, 0x995d8965656b2a65u}, // 94: R = 37787
    {0x8e1c24fcd567c231u, 0xbfc8e12280218d6du}, // 95: R = 37618
    {0x8f417af4a20561f0u, 0xa6cbaad43766b543u}, // 96: R = 37450
    {0x9066608cb86d605du, 0x940bbc444b92ee91u}, // 97: R = 37283
    {0x91890ebe121a0b4cu, 0xf4cb3bedb1348359u}, // 98: R = 37118
    {0x92a97c75bc7f783eu, 0x33d836add802b4d1u}, // 99: R = 36955
    {0x93c9689579a7a4fcu, 0x7728981cd9fcf3d6u}, // 100: R = 36793
    {0x94e8cff686040ff3u, 0x1826781a54d30b46u}, // 101: R = 36632
    {0x9605e36b273b687fu, 0x4522cb2d8de5bd71u}, // 102: R = 36473
    {0x972267b7e0a4a48bu, 0xcf3c4f06f0a8dc6cu}, // 103: R = 36315
    {0x983e599a8a85ec7du, 0xadc90f4a03b91adbu}, // 104: R = 36158
    {0x9957e3c8d19d6ae6u, 0x88647ba5f323c435u}, // 105: R = 36003
    {0x9a70d0ed015690c6u, 0xf49eccc966d21fbdu}, // 106: R = 35849
    {0x9b8747ab4b6ea41bu, 0x58f1f08370dc211au}, // 107: R = 35697
    {0x9c9eee9ab270cd3cu, 0x221445b6e076c47bu}, // 108: R = 35545
    {0x9db4145000431578u, 0xe44b8705eee5460au}, // 109: R = 35395
    {0x9ec6af54823eefa5u, 0xa5ddeba853ed2a57u}, // 110: R = 35247
    {0x9fda7226a16c0ccbu, 0xa976c5b48158cfa2u}, // 111: R = 35099
    {0xa0eb9f42959539f8u, 0xa0bf52b59c6a4f73u}, // 112: R = 34953
    {0xa1fc0f183ef2f583u, 0xc54cf5f35dc31a55u}, // 113: R = 34808
    {0xa30bbe1114f5ff13u, 0x1048636290cfd4a7u}, // 114: R = 34664
    {0xa418c2910eccd713u, 0xc190a5364717adf1u}, // 115: R = 34522
    {0xa526e2ede3f59ee6u, 0xb8d37849fd64b645u}, // 116: R = 34380
    {0xa6324d7f8770ad8cu, 0x8b6564c1511cf611u}, // 117: R = 34240
    {0xa73ce48f7563605au, 0x970d7de173811748u}, // 118: R = 34101
    {0xa84892600b8b5a5cu, 0x19d2ec9ab55c6c93u}, // 119: R = 33962
    {0xa94f8934a02b24f6u, 0xd544d62ed5946445u}, // 120: R = 33826
    {0xaa578f3e0b6b6de7u, 0xcc5d368d89ce8b1du}, // 121: R = 33690
    {0xab5eb2ae3d245587u, 0x5955d13f5a7f088fu}, // 122: R = 33555
    {0xac64efae8ace3f57u, 0xf3546721b07f0527u}, // 123: R = 33421
    {0xad684a632717b696u, 0xd12a08e7489112d6u}, // 124: R = 33289
    {0xae6cace3c47ce9b1u, 0xb0a85cf2ab4d5378u}, // 125: R = 33157
    {0xaf6e214b08f92fc1u, 0xe8ed38ff9e5a9a3bu}, // 126: R = 33027
    {0xb07099a2ba4872fau, 0xcfa5ec78d11bd947u}, // 127: R = 32897
};

// R_i = ceil(2^23 / (128 + i)), the reciprocals the table above is made for.
constexpr auto kReciprocal = [] {
    std::array<std::uint32_t, 128> r{};
    for (unsigned i = 0; i < 128; ++i)
        r[i] = ((1u << 23) + 127 + i) / (128 + i);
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

// ln(1 + z) for z = ±Z 2^-zs, Z's top bit set, zs >= 70 (so |z| < 2^-6.99),
// as a magnitude W: ln(1 + z) = ±W 2^-(zs + 127), about 2^-min(bits - 1, 122)
// relative off (bits at most 130).
U192 LogOnePlus(std::uint64_t Z, int zs, bool negative, int bits)
{
    // P(z) = sum (-z)^k / (k + 1) = ln(1 + z) / z by Horner's rule; every
    // partial sum lies between 0.99 and 1.01. Terms beyond 2^-bits are left out.
    const int terms = std::min(20, bits / (zs - 64) + 1);
    int k = terms - 2;
    U128 acc = kSeries[terms - 1];
    // For at most 96 bits, the partial sums from the sixth term on weigh at
    // most z^5 < 2^-34.9 in P, so they are summed in 64 bits (units of 2^-64,
    // one multiplication a step): their errors, below 3 units a step and
    // shrinking by z from step to step, stay below 2^-96 of P.
    constexpr int kWideTerms = 5;
    if (bits <= 96 && terms > kWideTerms + 1) {
        std::uint64_t a = (acc.hi << 1) | (acc.lo >> 63);
        for (; k >= kWideTerms; --k) {
            const std::uint64_t t = Mul64(a, Z).hi >> (zs - 64); // z * a
            const std::uint64_t c = (kSeries[k].hi << 1) | (kSeries[k].lo >> 63);
            a = negative ? c + t : c - t;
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

std::int64_t SoftExtended::TruncToInt64() const
{
    if (IsZero())
        return 0;
    const Unpacked u = Unpack(*this);
    if (u.exponent < 0)
        return 0;
    const std::uint64_t magnitude =
        u.exponent >= 63 ? u.significand : u.significand >> (63 - u.exponent);
    return static_cast<std::int64_t>(u.negative ? std::uint64_t{0} - magnitude : magnitude);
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

// ln x to about 2^-(bits - 1) of its value, bits at most 130 (then 2^-108).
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
    const unsigned i = static_cast<unsigned>(m >> 45) & 127;
    const std::uint64_t r = kReciprocal[i];          // r 2^16
    const U128 mr = Mul64(m, r);                     // (1 + z) 2^68
    const std::uint64_t zBits = Sub(mr, {16, 0}).lo; // z 2^68

    U192 sum{0, kLogReciprocal[i].hi, kLogReciprocal[i].lo};
    if (zBits != 0) {
        const int shift = std::countl_zero(zBits);
        const int zs = 68 + shift;
        sum = Add(sum, ShiftRight(LogOnePlus(zBits << shift, zs, false, bits), zs - 1));
    }
    const std::uint64_t e = static_cast<std::uint64_t>(u.exponent < 0 ? -u.exponent : u.exponent);
    const U192 eLn2 = Mul128By64(kLn2, e);
    if (u.exponent >= 0)
        return {false, Add(eLn2, sum), -128};
    return {true, Sub(eLn2, sum), -128};
}

// Whether w (nonzero), rounded to 64 significant bits, lies farther than
// 2^-88 of its value from a point halfway between two roundings: then an
// error below that cannot change how it rounds.
bool FarFromHalfway(U192 w)
{
    while (w.w2 == 0)
        w = {w.w1, w.w0, 0};
    const int shift = std::countl_zero(w.w2);
    const std::uint64_t rest = shift == 0 ? w.w1 : (w.w1 << shift) | (w.w0 >> (64 - shift));
    const std::uint64_t distance = rest >= kTopBit ? rest - kTopBit : kTopBit - rest;
    return distance > (std::uint64_t{1} << 40);
}

} // namespace

SoftExtended SoftLog(double x)
{
    if (x != x)
        return SoftExtended::FromDouble(x);
    if (x == 0)
        return SoftExtended::Infinity(true);
    if (x < 0)
        return SoftExtended::DefaultNaN();
    if (x == 1)
        return Zero(false);
    const SoftExtended wide = SoftExtended::FromDouble(x);
    if (wide.IsInf())
        return wide;
    // First to about 2^-95, which decides the rounding but for about one
    // argument in ten million; those are taken again to 2^-108 and beyond.
    WideLog log = LogWide(x, 96);
    if (!FarFromHalfway(log.w))
        log = LogWide(x, 130);
    return RoundWide(log.negative, log.w, log.scale);
}
