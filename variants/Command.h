#pragma once

// The command earthing-variants without its Qt part: the arguments, the
// work, the output and the exit status. The program's main adds what needs
// Qt (the key as a PDF document) through KeyDocumentWriter.

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "Answers.h"

// Exit statuses.
inline constexpr int kExitOk = 0;         // every row read (answers); the variants made (make)
inline constexpr int kExitRefused = 1;    // the file cannot be read or is refused; no output
inline constexpr int kExitSomeUnread = 2; // answers: some rows could not be read
inline constexpr int kExitUsage = 64;     // the arguments are wrong

// Writes the answers as a PDF document to `path`, whole or not at all,
// calling `progress` with the number of variants laid out so far; returns
// an empty string, or the message of what went wrong.
using KeyDocumentWriter =
    std::function<std::string(const std::vector<Answer> &answers, const std::string &path,
                              const std::function<void(std::size_t)> &progress)>;

struct CommandEnvironment {
    std::ostream &out;
    std::ostream &err;
    bool errIsTerminal = false;   // progress is shown on `err` only then
    std::string decimalSeparator; // of the user's regional settings, for the CSV answers
    KeyDocumentWriter writeKey;   // null: --pdf is refused
    std::function<std::string()> readStandardInput; // for the file name "-"
};

// The Russian help text.
std::string HelpText();

// Runs the command with `arguments` (without the program's name).
int RunCommand(const std::vector<std::string> &arguments, CommandEnvironment &environment);

// Whether `arguments` ask for a PDF key, so that main can start Qt first.
bool WantsKeyDocument(const std::vector<std::string> &arguments);
