// The search step and the terms before it on doubles (QuickStep.h) on any
// operands at all, each bit pattern a float or a double can hold: wherever
// a shortcut gives a result, it must be the extended formula's, bit for
// bit, on the software type.
//
// Input: Ah, N, Rv, Rh, EtaV, EtaH, R, Rsys as four bytes each (a float's
// bits, little-endian), Gh as eight (a double's) and M as four; then the
// logarithm's argument x and Gv as eight bytes each, K2, Q1 and L1 as four,
// and a byte whose low bit halves the logarithm. Ah stands for Av too.

#include <cstdint>
#include <cstring>

#include "BitCast.h"
#include "Parameters.h"
#include "QuickStep.h"
#include "QuickStepReference.h"
#include "Require.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    namespace reference = quick_step_reference;
    InputBytes in(data, size);
    const auto next = [&in] { return BitCast<float>(in.Word()); };
    const float Ah = next(), N = next(), Rv = next(), Rh = next(), EtaV = next(), EtaH = next();
    const float R = next(), Rsys = next();
    const auto nextDouble = [&in] {
        const std::uint64_t low = in.Word();
        return BitCast<double>(low | static_cast<std::uint64_t>(in.Word()) << 32);
    };
    const double Gh = nextDouble();
    const auto M = static_cast<std::int32_t>(in.Word());
    const double x = nextDouble(), Gv = nextDouble();
    const float K2 = next(), Q1 = next(), L1 = next();
    const float scale = in.Byte() & 1 ? 0.5f : 1.0f;
    constexpr double kTwoPi = 6.283185307179586;

    const auto same = [](float a, float b) {
        return BitCast<std::uint32_t>(a) == BitCast<std::uint32_t>(b);
    };
    float quick = 0;
    if (quick_step::StripFactor(Ah, Gh, N, quick))
        require(same(quick, reference::StripFactor(Ah, Gh, N)), "EtaH");
    if (quick_step::SystemResistance(Rv, Rh, EtaV, EtaH, N, quick))
        require(same(quick, reference::SystemResistance(Rv, Rh, EtaV, EtaH, N)), "Rsys");
    if (quick_step::NextN(M, Rsys, R, N, quick))
        require(same(quick, reference::NextN(M, Rsys, R, N)), "the next N");
    if (quick_step::ScaledLog(x, scale, quick))
        require(same(quick, reference::ScaledLog(x, scale)), "A1 or A2");
    if (quick_step::RodFactor(Ah, Gv, quick))
        require(same(quick, reference::RodFactor(Ah, Gv)), "EtaV");
    if (quick_step::StripResistance(x, K2, Q1, kTwoPi, L1, quick))
        require(same(quick, reference::StripResistance(x, K2, Q1, kTwoPi, L1)), "Rh");
    std::int32_t multiplier = 0;
    if (quick_step::StepMultiplier(N, multiplier))
        require(multiplier == reference::StepMultiplier(N), "M");
    return 0;
}
