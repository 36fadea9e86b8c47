/*
 * Keeps the program's name in one function-local static, filled on first use and replaceable
 * afterwards.
 */
#include "ProgramName.h"

#include <filesystem>
#include <system_error>

namespace {

std::string &storedName()
{
    static std::string name = [] {
        std::error_code ec;
        const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
        return ec || exe.filename().empty() ? std::string("earthing") : exe.filename().string();
    }();
    return name;
}

} // namespace

// The reference is to the stored name itself, so a later SetExecutableFileName shows through it.
const std::string &ExecutableFileName()
{
    return storedName();
}

void SetExecutableFileName(const std::string &path)
{
    const std::string name = std::filesystem::path(path).filename().string();
    if (!name.empty())
        storedName() = name;
}
