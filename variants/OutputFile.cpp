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

} // namespace

std::string WriteFileWhole(const std::string &path, std::string_view content)
{
    if (path.empty())
        return "Не удалось сохранить файл: не задано имя файла.";
    const std::filesystem::path target(path);
    std::string temporary =
        (target.parent_path().empty() ? std::filesystem::path(".") : target.parent_path()) /
        ("." + target.filename().string() + ".XXXXXX");
    const int fd = mkstemp(temporary.data());
    if (fd < 0)
        return Failure(path, errno);

    int error = 0;
    for (std::size_t written = 0; written < content.size() && !error;) {
        const ssize_t n = write(fd, content.data() + written, content.size() - written);
        if (n < 0 && errno != EINTR)
            error = errno;
        else if (n > 0)
            written += static_cast<std::size_t>(n);
    }
    // The new file gets the permissions a newly created file would.
    const mode_t mask = umask(0);
    umask(mask);
    if (!error && fchmod(fd, 0666 & ~mask) != 0)
        error = errno;
    if (!error && fsync(fd) != 0)
        error = errno;
    if (close(fd) != 0 && !error)
        error = errno;
    if (!error && std::rename(temporary.c_str(), path.c_str()) != 0)
        error = errno;
    if (error) {
        unlink(temporary.c_str());
        return Failure(path, error);
    }
    return {};
}
