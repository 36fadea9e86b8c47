// The sizing on eleven parameters a user can type (from everyday values to
// zero, negatives and the edges of the float range), at the studies' depth
// 0.8 or another, quiet or not, compared with the reference line by line:
// every report, error and field of the record the same, bit for bit. It
// must also end in one of its three ways:
//   found         N whole, 1 to 100, and no uneconomical warning;
//   uneconomical  N above 100, or the search stopped for a negative R; the
//                 warning comes last and once unless quiet;
//   an error      EInvalidOp, EZeroDivide or EOverflow, nothing else.
// Besides the uneconomical warning only the logarithm's two reports reach
// the sink, and only a bounded number of times: each of the at most 51
// iterations takes five logarithms and the resistances three. A search that
// never ends is caught by libFuzzer's -timeout.
//
// Input: L, L1, D, D1, F, Q, Q1, I, R, K1, K2 as five bytes each (see
// Parameters.h), one byte whose low bit sets the quiet flag, and optionally
// five bytes of the depth.

#include <cmath>
#include <cstdint>
#include <string>

#include "Errors.h"
#include "Extended.h"
#include "Parameters.h"
#include "ReferenceModel.h"
#include "Require.h"
#include "Sizing.h"

namespace {

constexpr int kMostWarnings = 3 + 5 * 51 + 1;

struct CountingSink : TranscriptSink {
    int logReports = 0;
    int uneconomical = 0;
    bool uneconomicalLast = false;

    void Warn(const Message &text, const Message &caption) override
    {
        uneconomicalLast = text.Is(kUneconomicalText);
        if (uneconomicalLast) {
            require(caption.Is(kErrorCaption), "uneconomical caption");
            ++uneconomical;
        } else {
            require(IsLogarithmReport(text, caption), "a logarithm report, or a known warning");
            ++logReports;
        }
        require(logReports + uneconomical <= kMostWarnings, "warnings without end");
        TranscriptSink::Warn(text, caption);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    InputBytes in(data, size);
    CalcState s = DrawParameters(in);
    const bool quiet = in.Byte() & 1;
    s.Depth = 0.8f;
    DrawTrailing(in, s, {{&CalcState::Depth, 0.8f}});
    s.QuietFlag = quiet ? 1.0f : 0.0f;

    const TranscriptSink reference = ReferenceTranscript(
        s, [](CalcState &r, TranscriptSink &sink) { reference::CalculateEarthing(r, sink); });

    CountingSink sink;
    bool failed = false;
    RunAndWriteDown(sink, s, [&] {
        try {
            CalculateEarthing(s, sink);
        } catch (const EMathError &) {
            failed = true;
            throw;
        }
    });
    // Any other exception escapes and stops the fuzzer.
    RequireSame(sink, reference);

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
