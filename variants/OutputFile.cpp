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
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// The calls of a save: the temporary file known to the handler from the
// moment it exists, before anything is written to it.
SaveCalls RegisteringCalls()
{
    SaveCalls calls = gTestCalls ? *gTestCalls : SaveCalls{};
    calls.makeTemporary = [made = calls.makeTemporary](char *pathTemplate) {
        Register(pathTemplate);
        tMadeTemporary = pathTemplate;
        const int fd = made ? made(pathTemplate) : ::mkstemp(pathTemplate);
        if (fd < 0) {
            const int error = errno;
            Unregister(pathTemplate);
            tMadeTemporary = nullptr;
            errno = error;
        }
        return fd;
    };
    return calls;
}

std::string FailureText(const std::string &path, const SaveFailure &failure)
{
    if (failure.step == SaveFailure::NoName)
        return SaveFailureText(path, failure);
    return "Не удалось сохранить файл «" + path + "»: " + SystemErrorText(failure.error) + ".";
}

} // namespace

std::string SystemErrorText(int error)
{
    switch (error) {
    case ENOENT:
        return "нет такого файла или папки";
    case ENOTDIR:
        return "часть пути — не папка";
    case EACCES:
    case EPERM:
        return "нет прав доступа";
    case EROFS:
        return "файловая система доступна только для чтения";
    case ENOSPC:
    case EDQUOT:
        return "на диске нет места";
    case EISDIR:
        return "это папка, а не файл";
    case ENAMETOOLONG:
        return "слишком длинное имя файла";
    default:
        return std::strerror(error);
    }
}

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

void PreparedFile::Abandon()
{
    if (file_)
        file_->abandon();
    Unregister(std::exchange(temporary_, nullptr));
    file_.reset();
}

std::string PreparedFile::Commit()
{
    if (!file_)
        return {};
    const bool committed = file_->commit();
    Unregister(std::exchange(temporary_, nullptr));
    const std::string error =
        committed ? std::string() : FailureText(file_->path(), file_->failure());
    file_.reset();
    return error;
}

std::string PrepareFile(const std::string &path, std::string_view content, PreparedFile &prepared)
{
    prepared.Abandon();
    prepared.calls_ = std::make_unique<SaveCalls>(RegisteringCalls());
    tMadeTemporary = nullptr;
    prepared.file_ = std::make_unique<WholeFile>(path, content, prepared.calls_.get());
    prepared.temporary_ = std::exchange(tMadeTemporary, nullptr);
    if (prepared.file_->failed()) {
        const std::string error = FailureText(path, prepared.file_->failure());
        prepared.Abandon();
        return error;
    }
    return {};
}

std::string WriteFileWhole(const std::string &path, std::string_view content)
{
    PreparedFile prepared;
    if (std::string error = PrepareFile(path, content, prepared); !error.empty())
        return error;
    return prepared.Commit();
}

void RemoveTemporariesOnInterrupt()
{
    for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGPIPE})
        std::signal(signal, RemoveTemporariesAndEnd);
}

void SetSaveCallsForTests(const SaveCalls *calls)
{
    gTestCalls = calls;
}
