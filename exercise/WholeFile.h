#pragma once

// Saving a file whole or not at all, in two phases, for the window's exports
// and the teachers' command alike.
//
// Preparing writes the whole content to a temporary file beside the target
// (".name.XXXXXX" in the same folder), checks every write and syncs it to
// the disk; the target is not touched. Committing renames the temporary file
// over the target, which is then replaced at once and whole. Abandoning
// removes the temporary file, as does destroying a save not committed. So a
// program that writes several files prepares them all, and commits them only
// once every one was prepared: a failure leaves every old file as it was.
//
// A link is followed: the file it names gets the content and keeps its
// permissions (a new file gets those the umask allows). A device, a pipe or
// a socket (/dev/null, /dev/stdout, a FIFO) cannot be replaced by a rename
// and must not be: its content is kept in memory when prepared and written
// to it when committed. Which targets a program accepts is its own policy.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <sys/types.h>

// The step of a save that failed, and the system's error number (errno).
struct SaveFailure {
    enum Step {
        NoName,  // the path is empty
        Folder,  // the target is a folder
        Create,  // the temporary file could not be created (no folder, no rights, a bad name)
        Write,   // a write failed: most often a full disk
        Sync,    // the content could not be put on the disk
        Replace, // the rename over the target failed
        Device,  // a device or pipe could not be opened or written
    };
    Step step;
    int error;
};

// The system calls of a save, which a test replaces to make one fail where a
// real disk would: a read-only folder, a full disk, a refused sync. Null
// members are the system's own.
struct SaveCalls {
    std::function<int(char *pathTemplate)> makeTemporary = {}; // mkstemp
    std::function<ssize_t(int fd, const void *data, std::size_t size)> write = {};
    std::function<int(int fd)> fsync = {};
    std::function<int(const char *from, const char *to)> rename = {};
};

class WholeFile {
public:
    // Phase one: prepares `content` for `path`. `calls`, when given, must
    // outlive the object.
    WholeFile(const std::string &path, std::string_view content, const SaveCalls *calls = nullptr);
    // Abandons a save not committed.
    ~WholeFile();
    WholeFile(WholeFile &&other) noexcept;
    WholeFile &operator=(WholeFile &&) = delete;
    WholeFile(const WholeFile &) = delete;
    WholeFile &operator=(const WholeFile &) = delete;

    const std::string &path() const { return path_; }
    // The content is ready to replace the target.
    bool prepared() const { return !failed_ && !done_; }
    // What went wrong, preparing or committing; meaningful once failed().
    bool failed() const { return failed_; }
    SaveFailure failure() const { return failure_; }

    // Phase two: replaces the target; false (see failure()) when it could not.
    // The temporary file is gone either way.
    bool commit();
    // Removes the temporary file and gives the save up.
    void abandon();

    // The temporary file while prepared, else empty: a signal handler may
    // unlink() it (the string is not changed until commit or abandon).
    const char *temporaryPath() const { return temporary_.c_str(); }

private:
    void fail(SaveFailure::Step step, int error);

    std::string path_;   // as given
    std::string target_; // the file the content goes to, links followed
    std::string temporary_;
    std::string deviceContent_; // a device's content, written when committed
    bool device_ = false;
    bool failed_ = false;
    bool done_ = false; // committed or abandoned
    SaveFailure failure_{SaveFailure::NoName, 0};
    const SaveCalls *calls_;
};

// Prepares and commits at once; true when saved.
bool SaveWhole(const std::string &path, std::string_view content, SaveFailure *failure = nullptr,
               const SaveCalls *calls = nullptr);

// The command's message for a failed save, in Russian: «Не удалось сохранить
// файл «path»: <the system's reason>.»
std::string SaveFailureText(const std::string &path, const SaveFailure &failure);
