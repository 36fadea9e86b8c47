// Saving whole or not at all: the two phases, each way a disk refuses a save
// (made to happen through the save's system calls, wherever the test runs),
// links, permissions and pipes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "WholeFile.h"

namespace fs = std::filesystem;

namespace {

// A folder of its own for each test, removed after it.
class Folder {
public:
    Folder()
    {
        std::string name = (fs::temp_directory_path() / "whole-file-XXXXXX").string();
        path_ = ::mkdtemp(name.data());
    }
    ~Folder() { fs::remove_all(path_); }
    std::string operator/(const std::string &name) const { return (path_ / name).string(); }
    // The names in the folder, hidden ones included, sorted.
    std::vector<std::string> names() const
    {
        std::vector<std::string> found;
        for (const fs::directory_entry &e : fs::directory_iterator(path_))
            found.push_back(e.path().filename().string());
        std::sort(found.begin(), found.end());
        return found;
    }

private:
    fs::path path_;
};

void Write(const std::string &path, const std::string &content)
{
    std::ofstream(path, std::ios::binary) << content;
}

std::string Read(const std::string &path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return "(missing)";
    std::ostringstream all;
    all << file.rdbuf();
    return all.str();
}

using Names = std::vector<std::string>;

} // namespace

// Prepared, the content is whole beside the target, which is untouched;
// committed, it replaces the target and nothing is left beside it.
TEST(WholeFile, PreparedThenCommitted)
{
    Folder folder;
    const std::string target = folder / "key.pdf";
    Write(target, "old");
    WholeFile file(target, "new content");
    ASSERT_TRUE(file.prepared());
    EXPECT_EQ(Read(target), "old");
    const std::string temporary = file.temporaryPath();
    EXPECT_EQ(fs::path(temporary).parent_path(), fs::path(target).parent_path());
    EXPECT_EQ(Read(temporary), "new content");

    EXPECT_TRUE(file.commit());
    EXPECT_EQ(Read(target), "new content");
    EXPECT_EQ(folder.names(), Names{"key.pdf"});
    EXPECT_STREQ(file.temporaryPath(), "");
    EXPECT_FALSE(file.commit()); // once only
}

// Abandoned, or destroyed before its commit, a save leaves the old file and
// nothing beside it; so a run abandons every save when one failed.
TEST(WholeFile, AbandonedLeavesTheOldFile)
{
    Folder folder;
    Write(folder / "a.csv", "old a");
    {
        WholeFile a(folder / "a.csv", "new a");
        WholeFile b(folder / "b.csv", "new b");
        ASSERT_TRUE(a.prepared() && b.prepared());
        EXPECT_EQ(folder.names().size(), 3u);
        a.abandon();
        EXPECT_FALSE(a.commit());
        WholeFile moved(std::move(b)); // the moved-from save owns nothing
    }
    EXPECT_EQ(Read(folder / "a.csv"), "old a");
    EXPECT_EQ(folder.names(), Names{"a.csv"});
}

// Each step a disk can refuse: the save fails at that step with the
// system's reason, the old file keeps every byte and no temporary file is
// left, whether it failed preparing or committing.
TEST(WholeFile, RefusedSteps)
{
    struct Case {
        const char *name;
        SaveCalls calls;
        SaveFailure::Step step;
        int error;
    };
    std::size_t room = 0; // bytes the disk of "short writes" still takes
    const Case cases[] = {
        {"a read-only folder",
         {.makeTemporary = [](char *) { return errno = EROFS, -1; }},
         SaveFailure::Create,
         EROFS},
        {"a full disk",
         {.write = [](int, const void *, std::size_t) -> ssize_t { return errno = ENOSPC, -1; }},
         SaveFailure::Write,
         ENOSPC},
        {"short writes, then full",
         {.write = [&room](int fd, const void *data, std::size_t size) -> ssize_t {
             const std::size_t n = std::min({size, room, std::size_t(1000)});
             if (n == 0)
                 return errno = ENOSPC, -1;
             room -= n;
             return ::write(fd, data, n);
         }},
         SaveFailure::Write,
         ENOSPC},
        {"a write that writes nothing",
         {.write = [](int, const void *, std::size_t) -> ssize_t { return 0; }},
         SaveFailure::Write,
         ENOSPC},
        {"the sync fails", {.fsync = [](int) { return errno = EIO, -1; }}, SaveFailure::Sync, EIO},
        {"the rename fails",
         {.rename = [](const char *, const char *) { return errno = EXDEV, -1; }},
         SaveFailure::Replace,
         EXDEV},
    };
    const std::string content(20000, 'n');
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        room = 8192;
        Folder folder;
        const std::string target = folder / "answers.csv";
        Write(target, "old");
        SaveFailure failure{};
        EXPECT_FALSE(SaveWhole(target, content, &failure, &c.calls));
        EXPECT_EQ(failure.step, c.step);
        EXPECT_EQ(failure.error, c.error);
        EXPECT_EQ(Read(target), "old");
        EXPECT_EQ(folder.names(), Names{"answers.csv"});
        EXPECT_EQ(SaveFailureText(target, failure),
                  "Не удалось сохранить файл «" + target + "»: " + std::strerror(c.error) + ".");
    }
}

// What cannot be saved to at all, and what the system refuses really.
TEST(WholeFile, RefusedTargets)
{
    Folder folder;
    SaveFailure failure{};
    EXPECT_FALSE(SaveWhole("", "x", &failure));
    EXPECT_EQ(failure.step, SaveFailure::NoName);
    EXPECT_EQ(SaveFailureText("", failure), "Не удалось сохранить файл: не задано имя файла.");

    fs::create_directory(folder / "sub");
    EXPECT_FALSE(SaveWhole(folder / "sub", "x", &failure));
    EXPECT_EQ(failure.step, SaveFailure::Folder);

    EXPECT_FALSE(SaveWhole(folder / "none/answers.csv", "x", &failure));
    EXPECT_EQ(failure.step, SaveFailure::Create);
    EXPECT_EQ(failure.error, ENOENT);
    EXPECT_EQ(folder.names(), Names{"sub"});
}

// A link is followed and the file keeps its permissions; a pipe is written
// to when committed, not replaced by a plain file.
TEST(WholeFile, LinksAndPipes)
{
    Folder folder;
    const std::string file = folder / "answers.csv", link = folder / "link.csv";
    Write(file, "old");
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink("answers.csv", link);
    EXPECT_TRUE(SaveWhole(link, "new"));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Read(file), "new");
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    const std::string pipe = folder / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    WholeFile prepared(pipe, "through the pipe");
    ASSERT_TRUE(prepared.prepared());
    EXPECT_STREQ(prepared.temporaryPath(), "");
    std::string received;
    std::thread reader([&] { received = Read(pipe); });
    EXPECT_TRUE(prepared.commit());
    reader.join();
    EXPECT_EQ(received, "through the pipe");
    EXPECT_TRUE(fs::is_fifo(pipe));
}
