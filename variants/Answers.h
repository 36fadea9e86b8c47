#pragma once

// The answer key of one variant: what a student who starts the program, types
// the variant into the panel and computes V(L), V(L1) and V(F) in that order
// sees on the study pages.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "Pages.h"
#include "VariantTable.h"
#include "VolumeStudy.h"

// The studies in the order of their pages.
inline constexpr const auto &kPageOrder = kStudyOrder;

struct StudyAnswer {
    bool finished = false; // the study ran to its summary
    // The optimum as the chart marks it: the swept value (m), V there
    // (dm^3) and the N that V counts; set when `hasOptimum`.
    bool hasOptimum = false;
    float optimum = 0, V = 0, N = 0;
    std::string summary;             // the summary memo's text
    Message summaryMessage;          // the same as the model gave it, for another language
    int warnings = 0;                // message boxes the study showed (its error apart)
    int uneconomical = 0;            // of them, the uneconomical system's warning
    int logarithmReports = 0;        // of them, the logarithm's reports
    std::string error;               // what the error display shows; empty when none
    std::vector<VolumePoint> points; // the chart's points, when finished
};

struct Answer {
    VariantRow row;
    // The sizing for the parameters as read (the composition memo of V(L)):
    // N and the composition, set when `sized`.
    bool sized = false;
    float N = 0;
    std::string composition;
    Message compositionMessage; // the same as the model gave it, for another language
    // The rod diameter check of the first study that got past its first
    // sizing: 0 passed, 1 too thin, -1 no study got that far.
    int diameterTooSmall = -1;
    // The task page's message for these L, L1 and F; empty when they pass.
    std::string taskCheck;
    std::array<StudyAnswer, kStudyCount> studies; // in kPageOrder
};

// Computes the answer of `row` on a fresh record (all zero, as the program
// starts), reading the eleven texts before each study as its Compute button
// does. A row that was not read gets an answer with nothing computed.
Answer ComputeAnswer(const VariantRow &row);

// Computes every row's answer on up to `threads` threads (0: one per core),
// in any order, and returns them in the order of `rows`. `progress`, when
// given, is called now and then from the calling thread with the number done.
std::vector<Answer> ComputeAnswers(const std::vector<VariantRow> &rows, unsigned threads = 0,
                                   const std::function<void(std::size_t done)> &progress = {});

// Whether the variant is fit to hand out, so that a student works it through
// cleanly: read, passing the task page's check, sized to two rods or more
// with its own values, and every study finished with its optimum and
// without a box of any kind (the rod diameter's warning, the uneconomical
// system's, a logarithm's report, an error).
bool FitToHandOut(const Answer &answer);
