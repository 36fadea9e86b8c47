/*
 * Computes the answer for each variant by running the studies on its parameters without a window.
 * Each row gets a record of its own, is tested against the task limits and then goes through the
 * studies in the order of kPageOrder, while a sink copies what they report into the Answer.
 * ComputeAnswers spreads the rows over threads that share the two counters, the mutex and the
 * first failure, and FitToHandOut judges a finished answer.
 */
#include "Answers.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

#include "ErrorDisplay.h"
#include "Errors.h"
#include "Extended.h"
#include "Optimum.h"
#include "ParameterTable.h"
#include "ParameterTexts.h"
#include "Sizing.h"
#include "TaskLimits.h"

namespace {

// Takes a study's messages as the study page would show them, counting them.
class CountingSink : public StudySink {
public:
    // `state` must be the very record the study runs on, because ShowComposition reads N from it.
    CountingSink(const CalcState &state, Answer &answer, StudyAnswer &study)
        : state_(state), answer_(answer), study_(study)
    {
    }

    void Warn(const Message &text, const Message &caption) override
    {
        // Every warning is counted here; the two counters below pick out particular kinds and are
        // not added to it.
        ++study_.warnings;
        if (text.Is(kUneconomicalText))
            ++study_.uneconomical;
        if (IsLogarithmReport(text, caption))
            ++study_.logarithmReports;
    }
    void ShowComposition(const Message &text) override
    {
        // The sizing for the parameters as read has just left N in the record.
        answer_.sized = true;
        answer_.N = state_.N;
        answer_.composition = Text(text);
        answer_.compositionMessage = text;
    }
    // The points are not gathered one by one: ComputeAnswer takes them whole from the study's
    // result.
    void ClearPoints() override {}
    void AddPoint(const VolumePoint &) override {}
    void ShowSummary(const Message &text) override
    {
        study_.summary = Text(text);
        study_.summaryMessage = text;
    }

private:
    const CalcState &state_;
    Answer &answer_;
    StudyAnswer &study_;
};

// Reads the eleven texts into the record as the panel does, in its order.
void ReadTexts(const VariantRow &row, CalcState &state)
{
    ReadParameterTexts(
        state, [&](std::size_t p) { return row.texts[p]; }, SeparatorRule::CommaOrPoint());
}

} // namespace

Answer ComputeAnswer(const VariantRow &row)
{
    Answer answer;
    answer.row = row;
    if (!row.read)
        return answer;

    CalcState state{};
    // This read stands outside the try below, so an exception from it leaves the function, and
    // ComputeAnswers passes it on to its caller.
    ReadTexts(row, state);
    if (const char *message = TaskLimitsMessage(state))
        answer.taskCheck = message;

    for (std::size_t i = 0; i < kPageOrder.size(); ++i) {
        StudyAnswer &study = answer.studies[i];
        CountingSink sink(state, answer, study);
        try {
            // Read afresh for each study, so that it starts from the variant's own parameters
            // whatever the study before left in the record.
            ReadTexts(row, state);
            const StudyResult result = RunVolumeStudy(kPageOrder[i], state, sink);
            // Reached only when the study returned. After an exception the points and optimum stay
            // unset, but warnings and N reported before it are kept.
            study.finished = true;
            study.points = result.Points;
            // The first study to finish settles this; later ones find it no longer negative.
            if (answer.diameterTooSmall < 0)
                answer.diameterTooSmall = result.DiameterWarning ? 1 : 0;
            // The point the chart marks.
            if (const int index = OptimumIndex(result); index >= 0) {
                const VolumePoint &p = result.Points[index];
                study.hasOptimum = true;
                study.optimum = p.X;
                study.V = p.V;
                study.N = p.N;
            }
        } catch (const Exception &e) {
            // The error is kept with its study and the loop goes on, so one failing study does not
            // cost the variant the others.
            study.error = ErrorDisplayText(e.message());
        } catch (const std::exception &e) {
            study.error = ErrorDisplayText(e.what());
        }
    }
    return answer;
}

std::vector<Answer> ComputeAnswers(const std::vector<VariantRow> &rows, unsigned threads,
                                   const std::function<void(std::size_t)> &progress)
{
    std::vector<Answer> answers(rows.size());
    if (rows.empty())
        return answers;
    // hardware_concurrency() may answer 0 when it can't tell, hence the minimum of one.
    if (threads == 0)
        threads = std::max(1u, std::thread::hardware_concurrency());
    threads = static_cast<unsigned>(std::min<std::size_t>(threads, rows.size()));

    // Each worker takes the next row not yet taken; the answers land in
    // their rows' places, so the output keeps the input's order.
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> done{0};
    std::mutex mutex;
    std::condition_variable finished;
    std::exception_ptr failure;
    const auto work = [&] {
        try {
            // The atomic increment hands each index to one worker only, so the slots of `answers`
            // need no lock.
            for (std::size_t i; (i = next++) < rows.size();) {
                answers[i] = ComputeAnswer(rows[i]);
                ++done;
            }
        } catch (...) {
            std::lock_guard lock(mutex);
            if (!failure)
                failure = std::current_exception();
            // Leaves no row to take, so the other workers stop after the one in hand.
            next = rows.size();
        }
        std::lock_guard lock(mutex);
        finished.notify_all();
    };
    // With progress to report the calling thread only watches; otherwise it
    // computes too.
    std::vector<std::thread> workers;
    // For 4 threads this starts 4 workers when progress is reported, otherwise 3 beside the
    // calling thread.
    for (unsigned t = progress ? 0 : 1; t < threads; ++t)
        workers.emplace_back(work);
    if (progress) {
        std::unique_lock lock(mutex);
        // `failure` is read under the mutex, which wait_for releases while it waits. The time
        // limit lets progress be reported between notifications, so the same count may come twice.
        while (done < rows.size() && !failure) {
            finished.wait_for(lock, std::chrono::milliseconds(100));
            progress(done);
        }
    } else {
        work();
    }
    for (std::thread &w : workers)
        w.join();
    // Rethrown only after the joins, because the workers use this function's locals and destroying
    // a joinable thread ends the program.
    if (failure)
        std::rethrow_exception(failure);
    return answers;
}

// One warning or error in a single study is enough to turn the variant down, as is N below 2 or a
// message from the task limits.
bool FitToHandOut(const Answer &answer)
{
    if (!answer.row.read || !answer.sized || answer.N < 2 || !answer.taskCheck.empty())
        return false;
    for (const StudyAnswer &s : answer.studies)
        if (!s.finished || s.warnings > 0 || !s.error.empty() || !s.hasOptimum)
            return false;
    return true;
}
