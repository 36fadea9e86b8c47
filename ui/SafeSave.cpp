#include "SafeSave.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace {

QString failure(const QString &path, const QString &reason)
{
    return QStringLiteral("Не удалось сохранить файл «%1»: %2.")
        .arg(QDir::toNativeSeparators(path), reason);
}

// What went wrong opening the temporary file, in the user's terms.
QString openFailure(const QString &path, const QSaveFile &file)
{
    const QFileInfo target(path);
    const QFileInfo folder(target.absolutePath());
    if (!folder.exists())
        return failure(
            path,
            QStringLiteral("папки «%1» нет").arg(QDir::toNativeSeparators(folder.filePath())));
    if (!folder.isDir())
        return failure(
            path, QStringLiteral("«%1» не папка").arg(QDir::toNativeSeparators(folder.filePath())));
    if (target.isDir())
        return failure(path, QStringLiteral("под этим именем уже есть папка"));
    return failure(path, QStringLiteral("нет прав на запись в папку или имя недопустимо (%1)")
                             .arg(file.errorString()));
}

} // namespace

QString SaveFile(const QString &path, const std::function<bool(QIODevice &)> &write)
{
    if (path.isEmpty())
        return failure(path, QStringLiteral("не задано имя файла"));
    // A device or a pipe (/dev/null, a FIFO) is written to as it is: a
    // rename would put a plain file in its place.
    const QFileInfo existing(path);
    if (existing.exists() && !existing.isFile() && !existing.isDir()) {
        QFile device(path);
        if (!device.open(QIODevice::WriteOnly))
            return failure(path, device.errorString());
        return write(device) && device.error() == QFileDevice::NoError
                   ? QString()
                   : failure(path,
                             QStringLiteral("запись не удалась (%1)").arg(device.errorString()));
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return openFailure(path, file);
    if (!write(file)) {
        const QString reason =
            file.error() != QFileDevice::NoError
                ? QStringLiteral("запись не удалась, возможно, диск заполнен (%1)")
                      .arg(file.errorString())
                : QStringLiteral("не удалось подготовить содержимое файла");
        file.cancelWriting();
        return failure(path, reason);
    }
    if (!file.commit())
        return failure(path, QStringLiteral("запись не удалась, возможно, диск заполнен (%1)")
                                 .arg(file.errorString()));
    return {};
}
