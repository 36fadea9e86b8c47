#pragma once

#include "VolumeStudy.h"

// A sink that takes a study's calls and keeps nothing: for tests that look
// only at the StudyResult.
class QuietSink : public StudySink {
public:
    void Warn(const Message &, const Message &) override {}
    void ShowComposition(const Message &) override {}
    void ClearPoints() override {}
    void AddPoint(const VolumePoint &) override {}
    void ShowSummary(const Message &) override {}
};
