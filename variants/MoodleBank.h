#pragma once

// The class as a question bank for Moodle, in its XML format: one Cloze
// (embedded answers) question per variant, named by the variant, with its
// parameters in the text as the exercise writes them (decimal comma) and a
// NUMERICAL field for each figure check grades: N, and each study's
// optimum and least V. A field holds the key's value written with a point,
// as Moodle's answers take it, and an absolute tolerance of half a unit in
// the value's fourth significant digit: {1:NUMERICAL:=3.135382:0.0005}.
// What XML reserves (& < > ") is written as entities, and the braces and
// Cloze's other reserved characters of the teacher's texts are kept out of
// the fields' grammar.

#include <string>
#include <vector>

#include "Answers.h"
#include "TextTranslation.h"

// Half a unit in the fourth significant digit of `value`, written with a
// point: 0.0005 for 3.135382, 0.005 for 24, 5 for 12345.
std::string FourthDigitTolerance(float value);

// Whether `answer` has every figure a question asks for: read and sized,
// every study with its optimum.
bool FitForQuestion(const Answer &answer);

// The bank of the variants of `answers` fit for a question, UTF-8.
std::string MoodleBank(const std::vector<Answer> &answers,
                       const TextLanguage &language = TextLanguage());
