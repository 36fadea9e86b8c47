#pragma once

#include <string>

#include "VolumeStudy.h"

// A sink that takes a study's calls and keeps nothing: for tests that look
// only at the StudyResult.
class QuietSink : public StudySink {
public:
    void Warn(const std::string &, const std::string &) override {}
    void ShowComposition(const std::string &) override {}
    void ClearPoints() override {}
    void AddPoint(const VolumePoint &) override {}
    void ShowSummary(const std::string &) override {}
};
