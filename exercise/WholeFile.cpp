/*
 * Saves content by preparing it first and putting it in place later. The constructor resolves the
 * target, writes a temporary file beside it, sets its permissions and syncs it; commit renames it
 * over the target and then syncs the folder. A target that is not a regular file gets no
 * temporary: its content waits in deviceContent_ until commit writes it directly. System call
 * errors are recorded in failure_, and a non-empty temporary_ marks a file still to be removed.
 */
#include "WholeFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// A given call in `calls` stands in for the system's; without one the real write is used.
ssize_t systemWrite(const SaveCalls *calls, int fd, const void *data, std::size_t size)
{
    return calls && calls->write ? calls->write(fd, data, size) : ::write(fd, data, size);
}

// Writes all of `content` to `fd`; 0 or the error number. A write that
// writes nothing counts as a full disk.
int writeAll(const SaveCalls *calls, int fd, std::string_view content)
{
    // write may take only part of the data, so the loop goes on from where it stopped. A call
    // interrupted by a signal before writing anything is simply repeated.
    for (std::size_t written = 0; written < content.size();) {
        const ssize_t n =
            systemWrite(calls, fd, content.data() + written, content.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            return ENOSPC;
        written += static_cast<std::size_t>(n);
    }
    return 0;
}

} // namespace

WholeFile::WholeFile(const std::string &path, std::string_view content, const SaveCalls *calls)
    : path_(path), calls_(calls)
{
    if (path.empty()) {
        fail(SaveFailure::NoName, 0);
        return;
    }
    // A link is followed: the file it names gets the content.
    std::error_code ec;
    // The weak form also accepts a path whose last parts do not exist yet, as for a new file; if
    // it fails, the path is used as given.
    std::filesystem::path target = std::filesystem::weakly_canonical(path, ec);
    if (ec)
        target = path;
    target_ = target.string();
    struct stat existing;
    const bool exists = ::stat(target_.c_str(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode)) {
        fail(SaveFailure::Folder, EISDIR);
        return;
    }
    // A device or pipe cannot be replaced by a rename without losing it, so its content is kept
    // for commit.
    if (exists && !S_ISREG(existing.st_mode)) {
        device_ = true;
        deviceContent_ = content;
        return;
    }

    const std::filesystem::path folder =
        target.parent_path().empty() ? std::filesystem::path(".") : target.parent_path();
    // The temporary shares the target's folder because a rename cannot cross file systems.
    // "report.pdf" gives ".report.pdf.XXXXXX", whose last six characters mkstemp overwrites in
    // place.
    temporary_ = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    const int fd = calls_ && calls_->makeTemporary ? calls_->makeTemporary(temporary_.data())
                                                   : ::mkstemp(temporary_.data());
    if (fd < 0) {
        // errno is saved before other calls can change it, and the name is cleared so that fail
        // does not unlink a file that was not created.
        const int error = errno;
        temporary_.clear();
        fail(SaveFailure::Create, error);
        return;
    }
    // The file keeps the permissions it had, or gets those of a new file.
    mode_t mode = existing.st_mode & 07777;
    if (!exists) {
        // umask can be read only by setting it, so it is put back at once. A mask of 022 gives a
        // new file 0644.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    SaveFailure::Step step = SaveFailure::Write;
    int error = writeAll(calls_, fd, content);
    if (!error && ::fchmod(fd, mode) != 0)
        error = errno;
    // The data is synced before any rename, so that the target's name does not come to stand for
    // content not yet on the disk.
    if (!error && (calls_ && calls_->fsync ? calls_->fsync(fd) : ::fsync(fd)) != 0) {
        step = SaveFailure::Sync;
        error = errno;
    }
    // The descriptor is closed whatever happened before, but the first error is the one reported.
    if (::close(fd) != 0 && !error)
        error = errno;
    if (error)
        fail(step, error);
}

WholeFile::WholeFile(WholeFile &&other) noexcept
    : path_(std::move(other.path_)), target_(std::move(other.target_)),
      temporary_(std::move(other.temporary_)), deviceContent_(std::move(other.deviceContent_)),
      device_(other.device_), failed_(other.failed_), done_(other.done_), failure_(other.failure_),
      calls_(other.calls_)
{
    // The temporary now belongs to the new object; a name left here would let this destructor
    // delete its file.
    other.temporary_.clear();
    other.done_ = true;
}

WholeFile::~WholeFile()
{
    abandon();
}

void WholeFile::fail(SaveFailure::Step step, int error)
{
    failed_ = true;
    failure_ = {step, error};
    if (!temporary_.empty()) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
    }
}

bool WholeFile::commit()
{
    if (!prepared())
        return false;
    done_ = true;
    if (device_) {
        const int fd = ::open(target_.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
        if (fd < 0) {
            fail(SaveFailure::Device, errno);
            return false;
        }
        int error = writeAll(calls_, fd, deviceContent_);
        if (::close(fd) != 0 && !error)
            error = errno;
        deviceContent_.clear();
        if (error)
            fail(SaveFailure::Device, error);
        return !error;
    }
    // The rename replaces the old file only now that the new one is whole.
    const int renamed = calls_ && calls_->rename
                            ? calls_->rename(temporary_.c_str(), target_.c_str())
                            : std::rename(temporary_.c_str(), target_.c_str());
    if (renamed != 0) {
        // The old target is still in place, and fail removes the temporary.
        fail(SaveFailure::Replace, errno);
        return false;
    }
    // The temporary name no longer exists after the rename, so the destructor must not unlink it.
    temporary_.clear();
    // The rename itself reaches the disk with its folder.
    const std::string folder = std::filesystem::path(target_).parent_path().string();
    // Failures here are ignored: the new file is already in place.
    if (const int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_CLOEXEC);
        dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

void WholeFile::abandon()
{
    done_ = true;
    deviceContent_.clear();
    if (!temporary_.empty()) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
    }
}

bool SaveWhole(const std::string &path, std::string_view content, SaveFailure *failure,
               const SaveCalls *calls)
{
    WholeFile file(path, content, calls);
    const bool saved = file.commit();
    if (!saved && failure)
        *failure = file.failure();
    return saved;
}

std::string SaveFailureText(const std::string &path, const SaveFailure &failure)
{
    // This step is recorded with error 0, for which strerror would describe no failure.
    if (failure.step == SaveFailure::NoName)
        return "Не удалось сохранить файл: не задано имя файла.";
    return "Не удалось сохранить файл «" + path + "»: " + std::strerror(failure.error) + ".";
}
