#pragma once

// Handing out variants: COUNT distinct parameter sets, the same ones for the
// same seed, each of which a student can work through: the task page accepts
// it, the sizing finishes, and the three studies end without an error, an
// uneconomical warning or a logarithm's report.
//
// Each parameter is drawn evenly from a range on a grid of decimals, or
// fixed by the teacher; the ranges are the task's limits and the teaching
// ranges of TaskLimits.h:
//
//   L   2,7 ... 15 m      one decimal   the task page's limits
//   L1  3 ... 30 m        one decimal   above L, as the task page asks
//   D   0,05 ... 0,09 m   two decimals  the task page's limits, as D1
//   F   0,8 ... 3 m       one decimal   the task page's limits
//   Q   50 ... 500 ohm*m  whole         teaching range, as Q1
//   I   10 ... 100 A      whole         teaching range
//   R   2 ... 10 ohm      one decimal   teaching range
//
// K1 and K2 come from the seasonal table of the coefficient page for one
// climatic zone drawn from 1 to 4, by the table's rule (Seasonal.h): K1
// from the column nearest L, K2 from the column nearest L1. A range the
// teacher gives takes as many decimals as its bounds are written with.
//
// The draws are std::mt19937_64's raw 64-bit outputs, which the C++
// standard fixes for every library, made even over a range by rejection in
// our own code; no library distribution is used, as those differ between
// libraries. So a seed gives the same class on every machine.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Answers.h"
#include "TextTranslation.h"
#include "VariantTable.h"

// How one parameter is chosen: a fixed text, or a value k / 10^decimals with
// k drawn evenly from low to high.
struct ParameterChoice {
    bool fixed = false;
    std::string text; // when fixed
    std::int64_t low = 0, high = 0;
    int decimals = 0;
    bool seasonal = false; // K1, K2: from the seasonal table

    bool operator==(const ParameterChoice &) const = default;
};

struct MakeOptions {
    std::size_t count = 0;
    std::uint64_t seed = 0;
    std::array<ParameterChoice, kParameterCount> choices; // in the panel's order
};

// The ranges above, nothing fixed.
MakeOptions DefaultMakeOptions();

// Applies "--range X=a..b" (`setting` is "X=a..b") or "--fix X=v" (`setting` is
// "X=v"). Returns an empty string, or the message of a usage error: an
// unknown letter, a text the panel would refuse, a range of L, L1, D, D1 or
// F beyond the task page's limits, a range for K1 or K2; in `words`'
// language.
std::string SetRange(MakeOptions &options, std::string_view setting,
                     const TextLanguage &words = TextLanguage());
std::string SetFix(MakeOptions &options, std::string_view setting,
                   const TextLanguage &words = TextLanguage());

struct MadeVariants {
    std::vector<Answer> answers; // the variants made, with their answers
    std::size_t tried = 0;       // candidates drawn
};

// Draws candidates from the seed and keeps, in the order drawn, each one that
// is new and fit to hand out, until `options.count` are kept or too many
// were tried (fewer are returned then). The result does not depend on
// `threads` (0: one per core). `progress` as for ComputeAnswers, with the
// number kept.
MadeVariants MakeVariants(const MakeOptions &options, unsigned threads = 0,
                          const std::function<void(std::size_t kept)> &progress = {});

// The variants as a CSV table that ReadVariantTable reads back: UTF-8 with a
// byte-order mark, ";" between fields, the texts with a decimal comma, an
// identifier column first and a link last when `pageUrl` is given, their
// headings in `words`' language.
std::string VariantsCsv(const std::vector<Answer> &variants, std::string_view pageUrl,
                        const TextLanguage &words = TextLanguage());
