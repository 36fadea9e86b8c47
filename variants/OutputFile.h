#pragma once

// Writing files whole or not at all, several at once: each content goes to
// a temporary file beside its target and reaches the disk (prepare); only
// when every one is prepared do they replace their targets by renames
// (commit); a failure abandons them all, leaving every old file as it was
// and no temporary file behind, and so does an interrupt (Ctrl-C) once
// RemoveTemporariesOnInterrupt has been called. A link is followed to the
// file it names, which keeps its permissions; a device or a pipe
// (/dev/null, /dev/stdout) is written to directly, at the commit.

#include <memory>
#include <string>
#include <string_view>

#include "TextTranslation.h"
#include "WholeFile.h"

// The reason of a failed file operation with the system's error number
// `error`, in `words`' language for the common ones ("нет такого файла или
// папки", "нет прав доступа", "файловая система доступна только для
// чтения", "на диске нет места", "это папка, а не файл"), the system's text
// otherwise.
std::string SystemErrorText(int error, const TextLanguage &words = TextLanguage());

// One file prepared and not yet committed (exercise/WholeFile.h does the
// saving), known to the interrupt handler meanwhile. Destroying it abandons
// it.
class PreparedFile {
public:
    PreparedFile() = default;
    PreparedFile(PreparedFile &&other) noexcept = default;
    PreparedFile &operator=(PreparedFile &&other) noexcept;
    PreparedFile(const PreparedFile &) = delete;
    PreparedFile &operator=(const PreparedFile &) = delete;
    ~PreparedFile();

    // Replaces the target by the prepared content (or writes it to the
    // device). Returns an empty string, or the message for the user, in
    // `words`' language.
    std::string Commit(const TextLanguage &words = TextLanguage());
    // Removes the temporary file; the target stays as it was.
    void Abandon();

private:
    friend std::string PrepareFile(const std::string &path, std::string_view content,
                                   PreparedFile &prepared, const TextLanguage &words);
    std::unique_ptr<SaveCalls> calls_; // the file's system calls, which it points to
    std::unique_ptr<WholeFile> file_;
    char *temporary_ = nullptr; // the temporary file's name, as the handler knows it
};

// Prepares `content` for `path` into `prepared`. Returns an empty string, or
// the message for the user, in `words`' language, naming the file and the
// reason; nothing is left on the disk then.
std::string PrepareFile(const std::string &path, std::string_view content, PreparedFile &prepared,
                        const TextLanguage &words = TextLanguage());

// Prepares and commits one file.
std::string WriteFileWhole(const std::string &path, std::string_view content);

// Makes SIGINT, SIGTERM, SIGHUP and SIGPIPE (standard output closed by its
// reader) remove every temporary file being prepared before the process
// ends as the signal ends it.
void RemoveTemporariesOnInterrupt();

// For tests: the system calls the saves make (the write that a test holds
// open, for one). Null: the system's own.
void SetSaveCallsForTests(const SaveCalls *calls);
