#pragma once

// The command earthing-variants without its Qt part: the arguments, the
// work, the outputs and the exit status. The program's main adds what needs
// Qt (the key and the sheets as PDF documents) through DocumentWriters.
// Every number the outputs hold is written as the exercise writes it, with
// the decimal comma, whatever the locale.

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "Answers.h"
#include "TextTranslation.h"

// Exit statuses.
inline constexpr int kExitOk = 0;         // every row read (answers); the variants made (make)
inline constexpr int kExitRefused = 1;    // the file cannot be read or is refused; no output
inline constexpr int kExitSomeUnread = 2; // answers: some rows could not be read
inline constexpr int kExitUsage = 64;     // the arguments are wrong

// What a document of the class is asked to show.
struct DocumentRequest {
    bool charts = false;         // the key: each variant's report with its charts
    std::string pageUrl;         // the sheets: a QR code of each variant's link when not empty
    std::string language = "ru"; // of the documents' texts (--lang)
};

// Draws a document of the read variants of `answers` (the key or the
// students' sheets) as PDF into `document`, calling `progress` with the
// number of variants laid out so far; returns an empty string, or the
// message of what went wrong.
using DocumentWriter = std::function<std::string(
    const std::vector<Answer> &answers, const DocumentRequest &request, std::string &document,
    const std::function<void(std::size_t)> &progress)>;

struct CommandEnvironment {
    std::ostream &out;
    std::ostream &err;
    bool errIsTerminal = false;                     // progress is shown on `err` only then
    DocumentWriter writeKey;                        // null: --pdf is refused
    DocumentWriter writeSheets;                     // null: --sheets is refused
    std::function<std::string()> readStandardInput; // for the file name "-"
};

// The help text, in Russian unless `words` has another language.
std::string HelpText(const TextLanguage &words = TextLanguage());

// Runs the command with `arguments` (without the program's name).
int RunCommand(const std::vector<std::string> &arguments, CommandEnvironment &environment);

// Whether `arguments` ask for a PDF document (the key or the sheets), so
// that main can start Qt first.
bool WantsDocuments(const std::vector<std::string> &arguments);
