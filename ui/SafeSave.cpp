#include "SafeSave.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

// The context of the messages about saving.
struct Saving {
    Q_DECLARE_TR_FUNCTIONS(Saving)
};

QString failure(const QString &path, const QString &reason)
{
    return Saving::tr("Не удалось сохранить файл «%1»: %2.")
        .arg(QDir::toNativeSeparators(path), reason);
}

// What went wrong opening the temporary file, in the user's terms.
QString openFailure(const QString &path, const QSaveFile &file)
{
    const QFileInfo target(path);
    const QFileInfo folder(target.absolutePath());
    if (!folder.exists())
        return failure(
            path, Saving::tr("папки «%1» нет").arg(QDir::toNativeSeparators(folder.filePath())));
    if (!folder.isDir())
        return failure(
            path, Saving::tr("«%1» не папка").arg(QDir::toNativeSeparators(folder.filePath())));
    if (target.isDir())
        return failure(path, Saving::tr("под этим именем уже есть папка"));
    return failure(
        path,
        Saving::tr("нет прав на запись в папку или имя недопустимо (%1)").arg(file.errorString()));
}

QString writeFailure(const QString &path, const QSaveFile &file)
{
    return failure(
        path,
        Saving::tr("запись не удалась, возможно, диск заполнен (%1)").arg(file.errorString()));
}

} // namespace

bool SaveTarget::syncToDisk()
{
#ifdef Q_OS_UNIX
    return ::fsync(handle()) == 0;
#else
    return true;
#endif
}

QString SaveFile(const QString &path, const std::function<bool(QIODevice &)> &write,
                 const SaveTargetFactory &makeTarget)
{
    if (path.isEmpty())
        return failure(path, Saving::tr("не задано имя файла"));

    // The whole content first: nothing is touched on the disk unless it is complete.
    QByteArray content;
    QBuffer buffer(&content);
    buffer.open(QIODevice::WriteOnly);
    if (!write(buffer))
        return failure(path, Saving::tr("не удалось подготовить содержимое файла"));
    buffer.close();

    // A device or a pipe (/dev/null, a FIFO) is written to as it is: a
    // rename would put a plain file in its place.
    const QFileInfo existing(path);
    if (existing.exists() && !existing.isFile() && !existing.isDir()) {
        QFile device(path);
        if (!device.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return failure(path, device.errorString());
        return device.write(content) == content.size() && device.flush()
                   ? QString()
                   : failure(path, Saving::tr("запись не удалась (%1)").arg(device.errorString()));
    }

    const std::unique_ptr<SaveTarget> file =
        makeTarget ? makeTarget(path) : std::make_unique<SaveTarget>(path);
    // Unbuffered, each write reaches the system at once and reports what it
    // wrote: a disk that fills up shows as a short write, not at the close.
    if (!file->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return openFailure(path, *file);
    // A short write leaves the rest to write; one that writes nothing fails.
    for (qsizetype written = 0; written < content.size();) {
        const qint64 n = file->write(content.constData() + written, content.size() - written);
        if (n <= 0) {
            const QString reason = writeFailure(path, *file);
            file->cancelWriting();
            return reason;
        }
        written += n;
    }
    if (!file->flush()) {
        const QString reason = writeFailure(path, *file);
        file->cancelWriting();
        return reason;
    }
    if (!file->syncToDisk()) {
        file->cancelWriting();
        return failure(path, Saving::tr("не удалось записать файл на диск"));
    }
    // The rename replaces the old file only now that the new one is whole.
    if (!file->commit())
        return writeFailure(path, *file);
    return {};
}
