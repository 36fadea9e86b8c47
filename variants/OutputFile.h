#pragma once

// Writing a file whole or not at all: the content goes to a temporary file
// beside the target, reaches the disk, and replaces the target by a rename.
// A failure leaves the old file as it was and no temporary file behind.
// A link is followed to the file it names, which keeps its permissions; a
// device or a pipe (/dev/null, /dev/stdout) is written to directly.

#include <string>
#include <string_view>

// Writes `content` to `path`. Returns an empty string when written, else the
// message for the user, in Russian, naming the file and the reason.
std::string WriteFileWhole(const std::string &path, std::string_view content);
