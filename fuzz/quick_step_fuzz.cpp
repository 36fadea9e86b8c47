// The search step on doubles (QuickStep.h) on any operands at all, each bit
// pattern a float or a double can hold: wherever a shortcut gives a result,
// it must be the extended formula's, bit for bit, on the software type.
//
// Input: Ah, N, Rv, Rh, EtaV, EtaH, R, Rsys as four bytes each (a float's
// bits, little-endian), Gh as eight (a double's) and M as four.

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
    const std::uint64_t low = in.Word();
    const double Gh = BitCast<double>(low | static_cast<std::uint64_t>(in.Word()) << 32);
    const auto M = static_cast<std::int32_t>(in.Word());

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
    std::int32_t multiplier = 0;
    if (quick_step::StepMultiplier(N, multiplier))
        require(multiplier == reference::StepMultiplier(N), "M");
    return 0;
}
