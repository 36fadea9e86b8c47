#include "OutputFile.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

std::string Failure(const std::string &path, int error)
{
    return "Не удалось сохранить файл «" + path + "»: " + SystemErrorText(error) + ".";
}

// Writes all of `content` to `fd`; 0 or the error number.
int WriteAll(int fd, std::string_view content)
{
    for (std::size_t written = 0; written < content.size();) {
        const ssize_t n = write(fd, content.data() + written, content.size() - written);
        if (n < 0 && errno != EINTR)
            return errno;
        if (n > 0)
            written += static_cast<std::size_t>(n);
    }
    return 0;
}

// The temporary files being prepared, which an interrupt removes. The
// handler only reads the slots and calls unlink, both safe in a handler.
std::atomic<char *> gTemporaries[64];
void (*gPrepareHook)(const char *) = nullptr;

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

PreparedFile::PreparedFile(PreparedFile &&other) noexcept
{
    *this = std::move(other);
}

PreparedFile &PreparedFile::operator=(PreparedFile &&other) noexcept
{
    if (this != &other) {
        Abandon();
        path_ = std::move(other.path_);
        target_ = std::move(other.target_);
        temporary_ = std::exchange(other.temporary_, nullptr);
        device_ = std::move(other.device_);
        isDevice_ = std::exchange(other.isDevice_, false);
    }
    return *this;
}

PreparedFile::~PreparedFile()
{
    Abandon();
}

void PreparedFile::Abandon()
{
    if (temporary_) {
        unlink(temporary_);
        Unregister(temporary_);
        std::free(temporary_);
        temporary_ = nullptr;
    }
    isDevice_ = false;
    device_.clear();
}

std::string PreparedFile::Commit()
{
    if (isDevice_) {
        isDevice_ = false;
        const int fd = open(target_.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
        if (fd < 0)
            return Failure(path_, errno);
        int error = WriteAll(fd, device_);
        if (close(fd) != 0 && !error)
            error = errno;
        device_.clear();
        return error ? Failure(path_, error) : std::string();
    }
    if (!temporary_)
        return {};
    const int error = std::rename(temporary_, target_.c_str()) != 0 ? errno : 0;
    if (error)
        unlink(temporary_);
    Unregister(temporary_);
    std::free(temporary_);
    temporary_ = nullptr;
    return error ? Failure(path_, error) : std::string();
}

std::string PrepareFile(const std::string &path, std::string_view content, PreparedFile &prepared)
{
    prepared.Abandon();
    if (path.empty())
        return "Не удалось сохранить файл: не задано имя файла.";
    prepared.path_ = path;

    // A link is followed: the file it names gets the content.
    std::error_code ec;
    std::filesystem::path target = std::filesystem::weakly_canonical(path, ec);
    if (ec)
        target = path;
    prepared.target_ = target;
    struct stat existing;
    const bool exists = stat(target.c_str(), &existing) == 0;

    // A device, a pipe or a socket (/dev/null, /dev/stdout) cannot be
    // replaced by a rename, and must not be: it is written to as it is.
    if (exists && !S_ISREG(existing.st_mode) && !S_ISDIR(existing.st_mode)) {
        prepared.isDevice_ = true;
        prepared.device_ = content;
        return {};
    }
    if (exists && S_ISDIR(existing.st_mode))
        return Failure(path, EISDIR);

    const std::string pattern =
        (target.parent_path().empty() ? std::filesystem::path(".") : target.parent_path()) /
        ("." + target.filename().string() + ".XXXXXX");
    char *temporary = strdup(pattern.c_str());
    // Known to the interrupt handler from before it exists on the disk.
    Register(temporary);
    prepared.temporary_ = temporary;
    const int fd = mkstemp(temporary);
    if (fd < 0) {
        const int error = errno;
        Unregister(temporary);
        std::free(temporary);
        prepared.temporary_ = nullptr;
        return Failure(path, error);
    }

    int error = WriteAll(fd, content.substr(0, content.size() / 2));
    if (gPrepareHook)
        gPrepareHook(temporary);
    if (!error)
        error = WriteAll(fd, content.substr(content.size() / 2));
    // The file keeps the permissions it had, or gets those of a new file.
    mode_t mode = existing.st_mode & 07777;
    if (!exists) {
        const mode_t mask = umask(0);
        umask(mask);
        mode = 0666 & ~mask;
    }
    if (!error && fchmod(fd, mode) != 0)
        error = errno;
    if (!error && fsync(fd) != 0)
        error = errno;
    if (close(fd) != 0 && !error)
        error = errno;
    if (error) {
        prepared.Abandon();
        return Failure(path, error);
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
    for (int signal : {SIGINT, SIGTERM, SIGHUP})
        std::signal(signal, RemoveTemporariesAndEnd);
}

void SetPrepareHook(void (*hook)(const char *temporary))
{
    gPrepareHook = hook;
}
