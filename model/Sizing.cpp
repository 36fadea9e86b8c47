#include "Sizing.h"

#include <type_traits>

#include "Extended.h"
#include "QuickStep.h"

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
    void Warn(const Message &text, const Message &caption) override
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

// The formulas below are written over the arithmetic X: Ext, or Unchecked
// for a sizing computed ahead.

// Whether X takes the shortcuts on doubles (QuickStep.h): a sizing computed
// ahead on the software type, which gives up rather than report.
#if EARTHING_SOFT_EXTENDED
template <class X>
constexpr bool kQuick = std::is_same_v<X, Unchecked>;
#else
template <class X>
constexpr bool kQuick = false;
#endif

// f32(X(ln(x))), or with half true f32(X(ln(x)) * kHalf).
template <class X, bool half = false>
float LnToFloat(double x, WarningSink &sink)
{
    float quick;
    if (kQuick<X> && quick_step::ScaledLog(x, half ? kHalf : kOne, quick)) [[likely]]
        return quick;
    if constexpr (half)
        return f32(X(ln(x, sink)) * kHalf);
    else
        return f32(X(ln(x, sink)));
}

// The terms in the order each iteration of the hand calculation takes them,
// ln(L1/L) twice. The second time it gives the same value silently, unless a
// report came in between (its own included): then it is taken anew.
template <class X>
Utilisation UtilisationTerms(const CalcState &s, NotingSink &sink)
{
    Utilisation u;
    u.Av = f32((X(kOne) - f32((X(kAvRatio) * s.L) / s.L1)) * kAvScale);
    const X lnRatio = ln(f64(X(s.L1) / s.L), sink);
    const double Gv = f64(lnRatio * kEtaVLog);
    if (!kQuick<X> || !quick_step::RodFactor(u.Av, Gv, u.EtaV)) [[unlikely]]
        u.EtaV = f32(X(u.Av) - (X(ln(f64(u.Av), sink)) * Gv));
    u.Ah = f32((X(kOne) - f32((X(kAhRatio) * s.L) / s.L1)) * kAhScale);
    const X lnAh = ln(f64(u.Ah), sink);
    const X lnRatioAgain = sink.reported ? X(ln(f64(X(s.L1) / s.L), sink)) : lnRatio;
    u.Gh = f64(lnAh * f64(lnRatioAgain * kEtaHLog));
    return u;
}

// The resistances of one rod and of one strip, ohms, with the working values
// on the way. The logarithms are taken (and may report) in this order.
struct Resistances {
    float d5, w5, A1, A2, Rv, Rh;
};

template <class X>
Resistances RodAndStrip(const CalcState &s, WarningSink &sink)
{
    const float t = s.Depth;
    Resistances r;
    r.d5 = f32(X(kFive) * s.D);
    r.w5 = f32(X(kFive) * s.D1);
    r.A1 = LnToFloat<X>(f64((X(kTwo) * s.L) / r.d5), sink);
    r.A2 = LnToFloat<X, true>(f64(((X(kFour) * t) + (X(kThree) * s.L)) / ((X(kFour) * t) + s.L)),
                              sink);
    r.Rv = f32(((X(s.K1) * s.Q) * (X(r.A1) + r.A2)) / (X(kTwoPi) * s.L));
    const double strip = f64((X(s.L1) * s.L1) / (X(r.w5) * t));
    if (kQuick<X> && quick_step::StripResistance(strip, s.K2, s.Q1, kTwoPi, s.L1, r.Rh)) [[likely]]
        return r;
    // The logarithm is taken (and may report) before the product beside it.
    const X lnStrip = ln(strip, sink);
    r.Rh = f32((lnStrip * (X(s.K2) * s.Q1)) / (X(kTwoPi) * s.L1));
    return r;
}

// The strips' utilisation factor with N rods.
// The search step's four formulas take the shortcuts too where X does.
template <class X>
float StripFactor(const Utilisation &u, float N, WarningSink &sink)
{
    float EtaH;
    if (kQuick<X> && quick_step::StripFactor(u.Ah, u.Gh, N, EtaH)) [[likely]]
        return EtaH;
    return f32(X(u.Ah) - (X(u.Gh) / X(ln(f64(X(kOne) + N), sink))));
}

// Resistance of the whole system with N rods, ohms.
template <class X>
float SystemResistance(const Resistances &r, const Utilisation &u, float EtaH, float N)
{
    float Rsys;
    if (kQuick<X> && quick_step::SystemResistance(r.Rv, r.Rh, u.EtaV, EtaH, N, Rsys)) [[likely]]
        return Rsys;
    return f32((X(r.Rv) * r.Rh) / ((X(r.Rv) * EtaH) + ((X(r.Rh) * u.EtaV) * N)));
}

// The step multiplier M at N rods: the search's next N is N + 1 + M Rsys / R.
template <class X>
std::int32_t StepMultiplier(float N)
{
    std::int32_t M;
    if (kQuick<X> && quick_step::StepMultiplier(N, M)) [[likely]]
        return M;
    return 2 * trunc32(X(kStepFraction) * N) + 1;
}

template <class X>
float NextN(std::int32_t M, float Rsys, float R, float N)
{
    float next;
    if (kQuick<X> && quick_step::NextN(M, Rsys, R, N, next)) [[likely]]
        return next;
    return f32(((X(M) * Rsys) / R) + (X(N) + kOne));
}

// A found N, rounded up from .05.
template <class X>
float RoundedUp(float N)
{
    return static_cast<float>(trunc32(X(N) + kRoundUp));
}

// The sections one rod and one strip need with N rods, cm^2.
template <class X>
float RodSection(const CalcState &s, const Resistances &r, float N)
{
    return f32(((X(kSectionFactor) * s.I) * r.Rv) / ((X(s.L) * N) * (X(r.Rv) + r.Rh)));
}

template <class X>
float StripSection(const CalcState &s, const Resistances &r, float N)
{
    return f32(((X(kSectionFactor) * s.I) * r.Rh) / ((X(s.L1) * N) * (X(r.Rv) + r.Rh)));
}

} // namespace

void CalculateEarthing(CalcState &state, WarningSink &sink)
{
    CalculateEarthing(state, sink, nullptr);
}

void CalculateEarthing(CalcState &s, WarningSink &warningSink, SizingTrace *trace)
{
    NotingSink sink(warningSink);
    const Resistances r = RodAndStrip<Ext>(s, sink);
    if (trace)
        *trace = SizingTrace{r.d5, r.w5, r.A1, r.A2, r.Rv, r.Rh, {}};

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
            u = UtilisationTerms<Ext>(s, sink);
        }
        const float EtaH = StripFactor<Ext>(u, s.N, sink);
        takeTerms = sink.reported;

        const float Rsys = SystemResistance<Ext>(r, u, EtaH, s.N);

        if (trace)
            trace->iterations.push_back({s.N, u.Av, u.EtaV, u.Ah, EtaH, Rsys, 0});

        if (Ext(s.R) > Rsys) {
            s.N = RoundedUp<Ext>(s.N);
            s.NeedSectionV = RodSection<Ext>(s, r, s.N);
            s.NeedSectionH = StripSection<Ext>(s, r, s.N);
            return;
        }
        // No number of rods brings the resistance below a negative R; the
        // step would not grow N and the search would never end.
        if (Ext(s.R) < 0.0f)
            break;

        const std::int32_t M = StepMultiplier<Ext>(s.N);
        if (trace)
            trace->iterations.back().M = M;
        s.N = NextN<Ext>(M, Rsys, s.R, s.N);
    }

    // Uneconomical: N stays as the search left it, the sections keep their values.
    if (Ext(s.QuietFlag) > kHalf)
        return;
    sink.Warn(Message(kUneconomicalText), Message(kErrorCaption));
}

namespace {

// Stops a sizing computed ahead at its first report: it is sized again in
// its turn, where the report reaches the user.
class StopAtReport : public WarningSink {
public:
    struct Reported {};
    void Warn(const Message &, const Message &) override { throw Reported{}; }
};

// One sizing of CalculateEarthingAhead, on its own copy of the record.
struct Lane {
    CalcState s;
    Resistances r;
    Utilisation u;
    bool searching;
};

} // namespace

void CalculateEarthingAhead(const CalcState &state, float CalcState::*swept, const float *values,
                            int count, SizingAhead *out)
{
    // The sizings go step by step side by side: each is a chain of dependent
    // operations (a logarithm, three divisions, roundings through memory),
    // and the processor overlaps the chains of the others with it.
    StopAtReport stop;
    Lane lanes[kSizingLanes];
    int searching = 0;
    // The utilisation terms read L and L1 only: where the sweep changes
    // neither, a lane takes those of the lane before it. On the software
    // type only, where they cost two extended logarithms; the x87 build
    // computes them as before.
    const bool sameTerms = kQuick<Unchecked> && swept != &CalcState::L && swept != &CalcState::L1;
    for (int j = 0; j < count; ++j) {
        Lane &lane = lanes[j];
        lane.s = state;
        lane.s.*swept = values[j];
        lane.s.N = 1.0f;
        lane.searching = false;
        out[j].outcome = SizingAhead::InTurn;
        try {
            lane.r = RodAndStrip<Unchecked>(lane.s, stop);
            if (sameTerms && j > 0 && lanes[j - 1].searching) {
                lane.u = lanes[j - 1].u;
            } else {
                NotingSink terms(stop);
                lane.u = UtilisationTerms<Unchecked>(lane.s, terms);
            }
            lane.searching = true;
            ++searching;
        } catch (...) { // a report or an error: sized in its turn
        }
    }
    while (searching > 0) {
        for (int j = 0; j < count; ++j) {
            Lane &lane = lanes[j];
            if (!lane.searching)
                continue;
            CalcState &s = lane.s;
            SizingAhead &result = out[j];
            try {
                const float EtaH = StripFactor<Unchecked>(lane.u, s.N, stop);
                const float Rsys = SystemResistance<Unchecked>(lane.r, lane.u, EtaH, s.N);
                if (Ext(s.R) > Rsys) {
                    const float N = RoundedUp<Unchecked>(s.N);
                    result = {SizingAhead::Found, N, RodSection<Unchecked>(s, lane.r, N),
                              StripSection<Unchecked>(s, lane.r, N)};
                } else if (Ext(s.R) < 0.0f) {
                    result = {SizingAhead::Uneconomical, s.N};
                } else {
                    s.N = NextN<Unchecked>(StepMultiplier<Unchecked>(s.N), Rsys, s.R, s.N);
                    if (Ext(s.N) > kMaxRods)
                        result = {SizingAhead::Uneconomical, s.N};
                    else
                        continue;
                }
                if (result.outcome == SizingAhead::Uneconomical && !(Ext(s.QuietFlag) > kHalf))
                    result.outcome = SizingAhead::UneconomicalWarns;
            } catch (...) {
                result.outcome = SizingAhead::InTurn;
            }
            lane.searching = false;
            --searching;
        }
    }
}
