#pragma once

// A run of the sizing or a study written down as text, every number as its
// bit pattern and every message as the text it gives: two runs did the same
// exactly when their transcripts are equal. Used to compare the fast model
// with the reference, which writes its texts whole.

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "CalcState.h"
#include "Errors.h"
#include "VolumeStudy.h"

inline std::string Bits(float value)
{
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    char text[16];
    std::snprintf(text, sizeof text, "%08x", bits);
    return text;
}

// Every field of the record, in its order.
inline std::string StateBits(const CalcState &s)
{
    static_assert(sizeof(CalcState) % sizeof(float) == 0);
    float fields[sizeof(CalcState) / sizeof(float)];
    std::memcpy(fields, &s, sizeof s);
    std::string text;
    for (const float field : fields)
        text += Bits(field) + ' ';
    return text;
}

// Writes down every call; `onWarn`, when set, runs after each warning is
// written down, as a user who changes the fields while a message waits.
class TranscriptSink : public StudySink {
public:
    std::vector<std::string> lines;
    std::function<void()> onWarn;

    void Warn(const Message &text, const Message &caption) override
    {
        lines.push_back("Warn " + Text(text) + " | " + Text(caption));
        if (onWarn)
            onWarn();
    }
    void ShowComposition(const Message &text) override
    {
        lines.push_back("ShowComposition " + Text(text));
    }
    void ClearPoints() override { lines.push_back("ClearPoints"); }
    void AddPoint(const VolumePoint &p) override
    {
        lines.push_back("AddPoint " + Bits(p.X) + ' ' + Bits(p.V) + ' ' + Bits(p.N));
    }
    void ShowSummary(const Message &text) override { lines.push_back("ShowSummary " + Text(text)); }
};

// Runs `action`, and adds to the transcript how it ended and the record after it.
inline void RunAndWriteDown(TranscriptSink &sink, const CalcState &state,
                            const std::function<void()> &action)
{
    std::string end = "returned";
    try {
        action();
    } catch (const EMathError &e) {
        end = std::string("threw ") + e.what();
    }
    sink.lines.push_back(end);
    sink.lines.push_back("state " + StateBits(state));
}

inline std::string ResultText(const StudyResult &r)
{
    std::string text = "result " + Text(r.Composition) + " | " + Text(r.Summary) + " | ";
    text += (r.DiameterWarning ? "warned " : "") + std::string(r.OptimumFound ? "found " : "");
    text += Bits(r.Optimum) + ' ' + Bits(r.MinimumV) + " points";
    for (const VolumePoint &p : r.Points)
        text += ' ' + Bits(p.X) + ' ' + Bits(p.V) + ' ' + Bits(p.N);
    return text;
}

// Where the model's transcript first differs from the reference's, written
// out; empty when they are the same.
inline std::string FirstDifference(const TranscriptSink &model, const TranscriptSink &reference)
{
    const std::vector<std::string> &a = model.lines, &b = reference.lines;
    for (std::size_t i = 0; i < a.size() || i < b.size(); ++i) {
        const std::string left = i < a.size() ? a[i] : "(nothing)";
        const std::string right = i < b.size() ? b[i] : "(nothing)";
        if (left != right)
            return "line " + std::to_string(i) + "\n  model:     " + left +
                   "\n  reference: " + right;
    }
    return "";
}
