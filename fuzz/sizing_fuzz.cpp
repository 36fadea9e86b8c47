// The sizing on any eleven raw 32-bit parameters (NaN, infinities, denormals,
// negatives and zero included), at the studies' depth 0.8, quiet or not. It
// must end in one of its three ways:
//   found         N whole, 1 to 100, and no uneconomical warning;
//   uneconomical  N above 100, or the search stopped for a negative R; the
//                 warning comes last and once unless quiet;
//   an error      EInvalidOp, EZeroDivide or EOverflow, nothing else.
// Besides the uneconomical warning only the logarithm's two reports reach
// the sink, and only a bounded number of times: each of the at most 51
// iterations takes five logarithms and the resistances three. A search that
// never ends is caught by libFuzzer's -timeout.
//
// Input: L, L1, D, D1, F, Q, Q1, I, R, K1, K2 as 44 bytes in the machine's
// byte order, then one byte whose low bit sets the quiet flag.

#include <cmath>
#include <cstdint>
#include <string>

#include "Errors.h"
#include "Extended.h"
#include "Parameters.h"
#include "Require.h"
#include "Sizing.h"

namespace {

constexpr int kMostWarnings = 3 + 5 * 51 + 1;

struct CountingSink : WarningSink {
    int logReports = 0;
    int uneconomical = 0;
    bool uneconomicalLast = false;

    void Warn(const std::string &text, const std::string &caption) override
    {
        uneconomicalLast = text == kUneconomicalText;
        if (uneconomicalLast) {
            require(caption == kErrorCaption, "uneconomical caption");
            ++uneconomical;
        } else {
            require(IsLogarithmReport(text, caption), "a logarithm report, or a known warning");
            ++logReports;
        }
        require(logReports + uneconomical <= kMostWarnings, "warnings without end");
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < kParameterBytes + 1)
        return -1;
    const bool quiet = data[kParameterBytes] & 1;

    CalcState s{};
    LoadParameters(data, s);
    s.Depth = 0.8f;
    s.QuietFlag = quiet ? 1.0f : 0.0f;

    CountingSink sink;
    bool failed = false;
    try {
        CalculateEarthing(s, sink);
    } catch (const EInvalidOp &) {
        failed = true;
    } catch (const EZeroDivide &) {
        failed = true;
    } catch (const EOverflow &) {
        failed = true;
    }
    // Any other exception escapes and stops the fuzzer.

    require(sink.uneconomical <= 1, "one uneconomical warning at most");
    require(sink.uneconomical == 0 || sink.uneconomicalLast, "the uneconomical warning ends it");
    if (quiet)
        require(sink.uneconomical == 0, "quiet means no uneconomical warning");
    if (failed) {
        require(sink.uneconomical == 0, "an error is no uneconomical end");
        return 0;
    }

    const bool found = s.N >= 1 && s.N <= 100 && std::trunc(s.N) == s.N;
    const bool uneconomical = s.N > 100 || (s.R < 0 && s.N == 1);
    require(found || uneconomical, "found, uneconomical or an error");
    if (!quiet) {
        if (sink.uneconomical == 1)
            require(uneconomical, "warned of a system that is not uneconomical");
        else
            require(found, "an uneconomical end without its warning");
    }
    return 0;
}
