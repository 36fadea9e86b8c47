#pragma once

// The window's saves: the whole content is produced in memory first, then
// saved whole or not at all (WholeFile: a temporary file beside the target,
// synced, renamed over it). A failure at any step leaves the old file as it
// was and no temporary file behind, and the user is told why in Russian.

#include <functional>

#include <QString>

#include "WholeFile.h"

class QIODevice;

// Writes `path` with the content `write` produces, which returns false when
// it could not produce it. Returns an empty string when the file was saved,
// otherwise the message for the user, in Russian, naming the file and the
// reason (no such folder, no rights, a full disk, a name the file system
// refuses). `calls`, when given, stand in for the system's (a test's failing
// disk).
QString SaveFile(const QString &path, const std::function<bool(QIODevice &)> &write,
                 const SaveCalls *calls = nullptr);
