#include "Sizing.h"

#include <string>

#include "Extended.h"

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
constexpr ExtRep kStepFraction =
    ExtConstant(0.04L, 0x3FFA, 0xA3D70A3D70A3D70Au); // M = 2 trunc(0.04 N) + 1
constexpr double kRoundUp = 0.95;                    // a found N is rounded up from .05

// Passes the reports on and notes that one came. While a report waits for
// the user the window may read the parameters anew; without one the state
// stays as it was.
class NotingSink : public WarningSink {
public:
    explicit NotingSink(WarningSink &sink) : sink_(sink) {}
    void Warn(const std::string &text, const std::string &caption) override
    {
        reported = true;
        sink_.Warn(text, caption);
    }
    bool reported = false;

private:
    WarningSink &sink_;
};

// The terms of the utilisation factors that do not depend on N.
struct Utilisation {
    float Av, EtaV; // base term and factor of the rods
    float Ah;       // base term of the strips
    double Gh;      // logarithmic correction of the strips
};

// The terms in the order each iteration of the hand calculation takes them,
// ln(L1/L) twice. The second time it gives the same value silently, unless a
// report came in between (its own included): then it is taken anew.
Utilisation UtilisationTerms(const CalcState &s, NotingSink &sink)
{
    Utilisation u;
    u.Av = f32((Ext(kOne) - f32((Ext(kAvRatio) * s.L) / s.L1)) * kAvScale);
    const Ext lnRatio = ln(f64(Ext(s.L1) / s.L), sink);
    const double Gv = f64(lnRatio * kEtaVLog);
    u.EtaV = f32(Ext(u.Av) - (ln(f64(u.Av), sink) * Gv));
    u.Ah = f32((Ext(kOne) - f32((Ext(kAhRatio) * s.L) / s.L1)) * kAhScale);
    const Ext lnAh = ln(f64(u.Ah), sink);
    const Ext lnRatioAgain = sink.reported ? ln(f64(Ext(s.L1) / s.L), sink) : lnRatio;
    u.Gh = f64(lnAh * f64(lnRatioAgain * kEtaHLog));
    return u;
}

} // namespace

void CalculateEarthing(CalcState &state, WarningSink &sink)
{
    CalculateEarthing(state, sink, nullptr);
}

void CalculateEarthing(CalcState &s, WarningSink &warningSink, SizingTrace *trace)
{
    NotingSink sink(warningSink);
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

    if (trace)
        *trace = SizingTrace{d5, w5, A1, A2, Rv, Rh, {}};

    // Search for the number of rods. Each step raises N by 1 + M*Rsys/R, at
    // least 2 while R is positive, so at most 50 iterations run.
    s.N = 1.0f;
    Utilisation u{};
    bool takeTerms = true;
    while (!(Ext(s.N) > kMaxRods)) {
        // Utilisation factors of the rods (EtaV) and of the strips (EtaH).
        // Their terms come out the same in every iteration as long as no
        // report gives the user a chance to change the parameters: they are
        // taken again only after a report, and then with their own reports.
        if (takeTerms) {
            sink.reported = false;
            u = UtilisationTerms(s, sink);
        }
        const float EtaH = f32(Ext(u.Ah) - (Ext(u.Gh) / ln(f64(Ext(kOne) + s.N), sink)));
        takeTerms = sink.reported;

        // Resistance of the whole system with N rods.
        const float Rsys = f32((Ext(Rv) * Rh) / ((Ext(Rv) * EtaH) + ((Ext(Rh) * u.EtaV) * s.N)));

        if (trace)
            trace->iterations.push_back({s.N, u.Av, u.EtaV, u.Ah, EtaH, Rsys, 0});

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
        if (trace)
            trace->iterations.back().M = M;
        s.N = f32(((Ext(M) * Rsys) / s.R) + (Ext(s.N) + kOne));
    }

    // Uneconomical: N stays as the search left it, the sections keep their values.
    if (Ext(s.QuietFlag) > kHalf)
        return;
    sink.Warn(kUneconomicalText, kErrorCaption);
}
