#pragma once

// Saving a file so that nothing already saved is damaged: the content goes
// to a temporary file beside the target and replaces it by a rename only
// once it is complete. A failure leaves the old file as it was and no
// temporary file behind. A device or a pipe is written to directly.

#include <functional>

#include <QString>

class QIODevice;

// Writes `path` with `write`, which returns false when it could not produce
// the content. Returns an empty string when the file was saved, otherwise
// the message for the user, in Russian, naming the file and the reason (no
// such folder, no rights, a full disk, a name the file system refuses).
QString SaveFile(const QString &path, const std::function<bool(QIODevice &)> &write);
