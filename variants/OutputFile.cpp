#include "OutputFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string Failure(const std::string &path, int error)
{
    return "Не удалось сохранить файл «" + path + "»: " + std::strerror(error) + ".";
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

} // namespace

std::string WriteFileWhole(const std::string &path, std::string_view content)
{
    if (path.empty())
        return "Не удалось сохранить файл: не задано имя файла.";

    // A link is followed: the file it names gets the content.
    std::error_code ec;
    std::filesystem::path target = std::filesystem::weakly_canonical(path, ec);
    if (ec)
        target = path;
    struct stat existing;
    const bool exists = stat(target.c_str(), &existing) == 0;

    // A device, a pipe or a socket (/dev/null, /dev/stdout) cannot be
    // replaced by a rename, and must not be: it is written to as it is.
    if (exists && !S_ISREG(existing.st_mode) && !S_ISDIR(existing.st_mode)) {
        const int fd = open(target.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
        if (fd < 0)
            return Failure(path, errno);
        int error = WriteAll(fd, content);
        if (close(fd) != 0 && !error)
            error = errno;
        return error ? Failure(path, error) : std::string();
    }
    if (exists && S_ISDIR(existing.st_mode))
        return Failure(path, EISDIR);

    std::string temporary =
        (target.parent_path().empty() ? std::filesystem::path(".") : target.parent_path()) /
        ("." + target.filename().string() + ".XXXXXX");
    const int fd = mkstemp(temporary.data());
    if (fd < 0)
        return Failure(path, errno);

    int error = WriteAll(fd, content);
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
    if (!error && std::rename(temporary.c_str(), target.c_str()) != 0)
        error = errno;
    if (error) {
        unlink(temporary.c_str());
        return Failure(path, error);
    }
    return {};
}
