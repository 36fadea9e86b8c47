#include "ReferenceModel.h"

#include "ReferenceExtended.h"
#include "Sizing.h" // the uneconomical warning

namespace reference {

namespace {

// Constants in the width each is held in: float ones are exact, a double one
// is the double nearest the decimal, widened; 0.04 is the extended value.
constexpr float kFive = 5.0f;
constexpr float kTwo = 2.0f;
constexpr float kFour = 4.0f;
constexpr float kThree = 3.0f;
constexpr float kHalf = 0.5f;
constexpr float kOne = 1.0f;
constexpr float kMaxRods = 100.0f;
constexpr float kSectionFactor = 13.5f;
constexpr double kTwoPi = 6.283185307179586;
constexpr double kAvRatio = 0.711; // Av = (1 - 0.711 L/L1) * 0.86
constexpr double kAvScale = 0.86;
constexpr double kEtaVLog = 0.36;
constexpr double kAhRatio = 0.745; // Ah = (1 - 0.745 L/L1) * 0.77
constexpr double kAhScale = 0.77;
constexpr double kEtaHLog = 0.73;
constexpr long double kStepFraction = 0.04L; // M = 2 trunc(0.04 N) + 1
constexpr double kRoundUp = 0.95;            // a found N is rounded up from .05

} // namespace

void CalculateEarthing(CalcState &s, WarningSink &sink)
{
    const float t = s.Depth;

    // Resistance of one rod and of one strip, ohms.
    const float d5 = f32(Ext(kFive) * s.D);
    const float w5 = f32(Ext(kFive) * s.D1);
    const float A1 = f32(ln(f64((Ext(kTwo) * s.L) / d5), sink));
    const float A2 = f32(
        ln(f64(((Ext(kFour) * t) + (Ext(kThree) * s.L)) / ((Ext(kFour) * t) + s.L)), sink) * kHalf);
    const float Rv = f32(((Ext(s.K1) * s.Q) * (Ext(A1) + A2)) / (Ext(kTwoPi) * s.L));
    // The logarithm is taken (and may report) before the product beside it.
    const Ext lnStrip = ln(f64((Ext(s.L1) * s.L1) / (Ext(w5) * t)), sink);
    const float Rh = f32((lnStrip * (Ext(s.K2) * s.Q1)) / (Ext(kTwoPi) * s.L1));

    // Search for the number of rods. Each step raises N by 1 + M*Rsys/R, at
    // least 2 while R is positive, so at most 50 iterations run.
    s.N = 1.0f;
    while (!(Ext(s.N) > kMaxRods)) {
        // Utilisation factors of the rods (EtaV) and of the strips (EtaH).
        const float Av = f32((Ext(kOne) - f32((Ext(kAvRatio) * s.L) / s.L1)) * kAvScale);
        const double Gv = f64(ln(f64(Ext(s.L1) / s.L), sink) * kEtaVLog);
        const float EtaV = f32(Ext(Av) - (ln(f64(Av), sink) * Gv));
        const float Ah = f32((Ext(kOne) - f32((Ext(kAhRatio) * s.L) / s.L1)) * kAhScale);
        const Ext lnAh = ln(f64(Ah), sink);
        const double Gh = f64(lnAh * f64(ln(f64(Ext(s.L1) / s.L), sink) * kEtaHLog));
        const float EtaH = f32(Ext(Ah) - (Ext(Gh) / ln(f64(Ext(kOne) + s.N), sink)));

        // Resistance of the whole system with N rods.
        const float Rsys = f32((Ext(Rv) * Rh) / ((Ext(Rv) * EtaH) + ((Ext(Rh) * EtaV) * s.N)));

        if (Ext(s.R) > Rsys) {
            s.N = static_cast<float>(trunc32(Ext(s.N) + kRoundUp));
            s.NeedSectionV =
                f32(((Ext(kSectionFactor) * s.I) * Rv) / ((Ext(s.L) * s.N) * (Ext(Rv) + Rh)));
            s.NeedSectionH =
                f32(((Ext(kSectionFactor) * s.I) * Rh) / ((Ext(s.L1) * s.N) * (Ext(Rv) + Rh)));
            return;
        }
        // No number of rods brings the resistance below a negative R; the
        // step would not grow N and the search would never end.
        if (Ext(s.R) < 0.0f)
            break;

        const std::int32_t M = 2 * trunc32(Ext(kStepFraction) * s.N) + 1;
        s.N = f32(((Ext(M) * Rsys) / s.R) + (Ext(s.N) + kOne));
    }

    // Uneconomical: N stays as the search left it, the sections keep their values.
    if (Ext(s.QuietFlag) > kHalf)
        return;
    sink.Warn(Message::Verbatim(kUneconomicalText), Message::Verbatim(kErrorCaption));
}

} // namespace reference
