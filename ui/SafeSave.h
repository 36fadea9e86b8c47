#pragma once

// Saving a file so that nothing already saved is damaged: the whole content
// is produced in memory first, then written to a temporary file beside the
// target, every write checked, flushed and synced to the disk; only then
// does the temporary file replace the target, by a rename. A failure at any
// step leaves the old file as it was and no temporary file behind. A device
// or a pipe is written to directly.

#include <functional>
#include <memory>

#include <QSaveFile>
#include <QString>

class QIODevice;

// The temporary file a save writes, which replaces the target when committed.
// Its writes (QSaveFile::writeData) and its sync are where a disk refuses
// the content; a test derives from it to make them fail.
class SaveTarget : public QSaveFile {
public:
    explicit SaveTarget(const QString &path) : QSaveFile(path) {}
    // Asks the system to put what was written on the disk; false when it could not.
    virtual bool syncToDisk();
};

// Makes the SaveTarget for a path: a plain one unless a test gives another.
using SaveTargetFactory = std::function<std::unique_ptr<SaveTarget>(const QString &path)>;

// Writes `path` with the content `write` produces, which returns false when
// it could not produce it. Returns an empty string when the file was saved,
// otherwise the message for the user, in Russian, naming the file and the
// reason (no such folder, no rights, a full disk, a name the file system
// refuses).
QString SaveFile(const QString &path, const std::function<bool(QIODevice &)> &write,
                 const SaveTargetFactory &makeTarget = {});
