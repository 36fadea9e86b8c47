/*
 * Saves a file in two stages, so that several can be prepared before any is put in place.
 * PrepareFile has a WholeFile write the content to a temporary file, and Commit completes the
 * save; a PreparedFile that is dropped or reassigned before that abandons it. Meanwhile the
 * temporary's path sits in a slot of gTemporaries, where the signal handler finds it. Functions
 * that return a string return an empty one on success.
 */
#include "OutputFile.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <utility>

namespace {

// The temporary files being prepared, which an interrupt removes. The
// handler only reads the slots and calls unlink, both safe in a handler.
std::atomic<char *> gTemporaries[64];
const SaveCalls *gTestCalls = nullptr;
// The temporary file the save in this thread is making now.
thread_local char *tMadeTemporary = nullptr;

// Takes the first free slot by compare and exchange, so threads saving at once cannot claim the
// same one. The slot keeps the pointer, not a copy, so the path must stay in memory until
// Unregister.
void Register(char *temporary)
{
    for (std::atomic<char *> &slot : gTemporaries) {
        char *empty = nullptr;
        if (slot.compare_exchange_strong(empty, temporary))
            return;
    }
}

void Unregister(char *temporary)
{
    if (!temporary)
        return;
    for (std::atomic<char *> &slot : gTemporaries) {
        char *expected = temporary;
        if (slot.compare_exchange_strong(expected, nullptr))
            return;
    }
}

extern "C" void RemoveTemporariesAndEnd(int signal)
{
    for (std::atomic<char *> &slot : gTemporaries)
        if (const char *temporary = slot.load())
            unlink(temporary);
    // With the default action restored, raising the signal again ends the process by that signal,
    // so its parent sees the true cause.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// The calls of a save: the temporary file known to the handler from the
// moment it exists, before anything is written to it.
SaveCalls RegisteringCalls()
{
    SaveCalls calls = gTestCalls ? *gTestCalls : SaveCalls{};
    calls.makeTemporary = [made = calls.makeTemporary](char *pathTemplate) {
        // Registered before the file is made, so a signal arriving just after mkstemp still finds
        // it. mkstemp writes the final name into this same buffer, so the slot needs no update.
        Register(pathTemplate);
        tMadeTemporary = pathTemplate;
        const int fd = made ? made(pathTemplate) : ::mkstemp(pathTemplate);
        if (fd < 0) {
            // Kept across the cleanup, since the caller learns the reason from errno.
            const int error = errno;
            Unregister(pathTemplate);
            tMadeTemporary = nullptr;
            errno = error;
        }
        return fd;
    };
    return calls;
}

std::string FailureText(const std::string &path, const SaveFailure &failure,
                        const TextLanguage &words)
{
    if (failure.step == SaveFailure::NoName)
        return SaveFailureText(path, failure); // never: the command refuses an empty name
    return words(QT_TRANSLATE_NOOP("Saving", "Не удалось сохранить файл «%1»: %2."),
                 {path, SystemErrorText(failure.error, words)});
}

} // namespace

// The texts the window's saving shares are in its context.
std::string SystemErrorText(int error, const TextLanguage &words)
{
    switch (error) {
    case ENOENT:
        return words(QT_TRANSLATE_NOOP("Saving", "нет такого файла или папки"));
    case ENOTDIR:
        return words(QT_TRANSLATE_NOOP("variants", "часть пути — не папка"));
    case EACCES:
    case EPERM:
        return words(QT_TRANSLATE_NOOP("variants", "нет прав доступа"));
    case EROFS:
        return words(QT_TRANSLATE_NOOP("variants", "файловая система доступна только для чтения"));
    case ENOSPC:
    case EDQUOT:
        return words(QT_TRANSLATE_NOOP("variants", "на диске нет места"));
    case EISDIR:
        return words(QT_TRANSLATE_NOOP("variants", "это папка, а не файл"));
    case ENAMETOOLONG:
        return words(QT_TRANSLATE_NOOP("variants", "слишком длинное имя файла"));
    default:
        return std::strerror(error);
    }
}

// Abandons this object's own save first, while the calls it was given still exist. Exchanging
// temporary_ for null leaves the slot to one owner, so the source's destructor does not clear it.
PreparedFile &PreparedFile::operator=(PreparedFile &&other) noexcept
{
    if (this != &other) {
        Abandon();
        calls_ = std::move(other.calls_);
        file_ = std::move(other.file_);
        temporary_ = std::exchange(other.temporary_, nullptr);
    }
    return *this;
}

PreparedFile::~PreparedFile()
{
    Abandon();
}

// The slot is cleared only after the save is abandoned, so an interrupt in between still removes
// the file, and before file_ is destroyed. With nothing prepared it does nothing, so it can be
// repeated.
void PreparedFile::Abandon()
{
    if (file_)
        file_->abandon();
    Unregister(std::exchange(temporary_, nullptr));
    file_.reset();
}

std::string PreparedFile::Commit(const TextLanguage &words)
{
    if (!file_)
        return {};
    // The temporary stays registered until commit returns, whether or not it succeeds. The error
    // text is made before the reset because it reads the path and the failure from file_.
    const bool committed = file_->commit();
    Unregister(std::exchange(temporary_, nullptr));
    const std::string error =
        committed ? std::string() : FailureText(file_->path(), file_->failure(), words);
    file_.reset();
    return error;
}

std::string PrepareFile(const std::string &path, std::string_view content, PreparedFile &prepared,
                        const TextLanguage &words)
{
    prepared.Abandon();
    // WholeFile is given a plain pointer to these calls. Holding them on the heap keeps that
    // address the same when the PreparedFile is moved.
    prepared.calls_ = std::make_unique<SaveCalls>(RegisteringCalls());
    tMadeTemporary = nullptr;
    prepared.file_ = std::make_unique<WholeFile>(path, content, prepared.calls_.get());
    // Set by makeTemporary in this thread while the WholeFile was constructed; null if no
    // temporary was made.
    prepared.temporary_ = std::exchange(tMadeTemporary, nullptr);
    if (prepared.file_->failed()) {
        const std::string error = FailureText(path, prepared.file_->failure(), words);
        prepared.Abandon();
        return error;
    }
    return {};
}

std::string WriteFileWhole(const std::string &path, std::string_view content)
{
    PreparedFile prepared;
    // On failure PrepareFile has already abandoned the save, so there is nothing to undo here.
    if (std::string error = PrepareFile(path, content, prepared); !error.empty())
        return error;
    return prepared.Commit();
}

void RemoveTemporariesOnInterrupt()
{
    for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGPIPE})
        std::signal(signal, RemoveTemporariesAndEnd);
}

// Keeps the pointer, so the calls must outlive the saves prepared with them; null brings back the
// defaults. Each PrepareFile copies them, so a change affects only later saves.
void SetSaveCallsForTests(const SaveCalls *calls)
{
    gTestCalls = calls;
}
