#pragma once

// The running program's file name, without its directory: the caption of the
// logarithm's reports. The window's main sets it from what Qt knows of the
// program; elsewhere (the tests of the model, the fuzzers) it is read from
// /proc/self/exe where that exists, and is "earthing" otherwise.

#include <string>

const std::string &ExecutableFileName();

// Takes the file name from a path to the program ("/opt/bin/earthing" gives
// "earthing"); an empty path leaves the name as it was.
void SetExecutableFileName(const std::string &path);
