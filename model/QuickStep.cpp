#include "QuickStep.h"

#include <cfloat>
#include <cmath>
#include <limits>

#include "SoftExtended.h"

// The bounds below count a double operation's rounding as 2^-53 of its
// result and an extended one's as 2^-64, each taken a little larger, and
// the differences between the two sides' inputs. Products of two floats
// are exact on both sides (48 bits).
static_assert(std::numeric_limits<double>::is_iec559 && std::numeric_limits<double>::digits == 53,
              "the bounds are worked out for IEEE doubles");
// A double expression evaluated wider (the x87 unit without SSE) would be
// rounded twice, which the bounds do not count.
static_assert(FLT_EVAL_METHOD == 0, "the bounds are worked out for doubles rounded once");

namespace {

// The float that every value within `bound` of `value` rounds to, where that
// is one normal float. The margin covers the roundings of value ± bound.
bool Surely(double value, double bound, float &out)
{
    const double margin = 2 * bound + std::fabs(value) * 0x1p-50;
    const float low = static_cast<float>(value - margin);
    const float high = static_cast<float>(value + margin);
    if (!(low == high && std::isnormal(low)))
        return false;
    out = low;
    return true;
}

// How far SoftLogDouble's result L may lie from the extended logarithm: its
// own 2^-52 (1 + |ln x|) and the extended rounding's 2^-64 |ln x|, taken a
// little larger.
double LogBound(double L)
{
    return 0x1p-51 * (1 + std::fabs(L));
}

} // namespace

bool quick_step::ScaledLog(double x, float scale, float &out)
{
    double L;
    if (!SoftLogDouble(x, L))
        return false;
    return Surely(L * scale, LogBound(L) * scale, out);
}

bool quick_step::RodFactor(float Av, double Gv, float &EtaV)
{
    double L;
    if (!SoftLogDouble(Av, L))
        return false;
    const double p = L * Gv;
    const double t = Av - p;
    return Surely(t, std::fabs(Gv) * LogBound(L) + (std::fabs(p) + std::fabs(t)) * 0x1p-52, EtaV);
}

bool quick_step::StripResistance(double x, float K2, float Q1, double twoPi, float L1, float &Rh)
{
    double L;
    if (!SoftLogDouble(x, L))
        return false;
    // Relative to L, the logarithms' distance, then one rounding a side for
    // the product, the denominator and the quotient (K2 Q1 is exact).
    const double bound = LogBound(L);
    if (!(bound < std::fabs(L) * 0x1p-20))
        return false;
    const double r = (L * (static_cast<double>(K2) * Q1)) / (twoPi * L1);
    return Surely(r, std::fabs(r) * (2 * bound / std::fabs(L) + 0x1p-50), Rh);
}

bool quick_step::StripFactor(float Ah, double Gh, float N, float &EtaH)
{
    // For N >= 1 both types give the logarithm the same argument: 1 + N is
    // exact in double up to 2^53, and beyond it the extended sum rounds to
    // the same double.
    double L;
    if (!(N >= 1) || !SoftLogDouble(static_cast<double>(N) + 1, L))
        return false;
    // L and the extended logarithm lie within 2^-50.7 and 2^-64 of ln(1 + N)
    // relative to it (ln 2 <= ln(1 + N) < 89): the quotients differ by less
    // than 2^-50 of q.
    const double q = Gh / L;
    const double t = Ah - q;
    return Surely(t, std::fabs(q) * 0x1p-45 + std::fabs(t) * 0x1p-51, EtaH);
}

bool quick_step::SystemResistance(float Rv, float Rh, float EtaV, float EtaH, float N, float &Rsys)
{
    const double RvEtaH = static_cast<double>(Rv) * EtaH;
    const double RhEtaVN = (static_cast<double>(Rh) * EtaV) * N;
    const double den = RvEtaH + RhEtaVN;
    // Both sides round Rh EtaV N and the sum; far from zero the denominator
    // is within eden on both.
    const double eden = (std::fabs(RhEtaVN) + std::fabs(den)) * 0x1p-51;
    if (!(eden < std::fabs(den) * 0.5))
        return false;
    const double r = (static_cast<double>(Rv) * Rh) / den;
    return Surely(r, std::fabs(r) * (4 * eden / std::fabs(den) + 0x1p-51), Rsys);
}

bool quick_step::StepMultiplier(float N, std::int32_t &M)
{
    // 0.04 as a double and as the extended constant differ by less than
    // 2^-58, 2^-53.3 of it: the products differ by less than 2^-51.9 of p.
    const double p = 0.04 * N;
    const double bound = std::fabs(p) * 0x1p-50;
    const double low = std::trunc(p - bound);
    if (!(std::fabs(p) < 0x1p30) || low != std::trunc(p + bound))
        return false;
    M = 2 * static_cast<std::int32_t>(low) + 1;
    return true;
}

bool quick_step::NextN(std::int32_t M, float Rsys, float R, float N, float &next)
{
    // M Rsys is exact on the extended side (55 bits at most) and rounded
    // once here; the quotient and N + 1 are rounded once on each side.
    const double c = (static_cast<double>(M) * Rsys) / R;
    const double n1 = static_cast<double>(N) + 1;
    const double s = c + n1;
    return Surely(s, (std::fabs(c) + std::fabs(n1) + std::fabs(s)) * 0x1p-51, next);
}
