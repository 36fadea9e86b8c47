/*
 * Produces a file's content in memory, hands it to SaveWhole and turns a failure into one message
 * for the user. SaveFile drives it: the writer fills a buffer, SaveWhole reports the step that
 * failed and the system's error code, and message() picks the text by that step. createFailure()
 * and systemReason() supply reasons and failure() adds the path, so an empty string is left to
 * mean success.
 */
#include "SafeSave.h"

#include <cerrno>

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// The context of the messages about saving.
struct Saving {
    // Gives the free functions here a tr() with the context Saving, as they belong to no QObject.
    Q_DECLARE_TR_FUNCTIONS(Saving)
};

QString failure(const QString &path, const QString &reason)
{
    return Saving::tr("Не удалось сохранить файл «%1»: %2.")
        .arg(QDir::toNativeSeparators(path), reason);
}

// The system's error `error` in the user's language: the system's own text
// is in the system's language, most often English.
QString systemReason(int error)
{
    switch (error) {
    case EROFS:
        return Saving::tr("файловая система только для чтения");
    case EACCES:
    case EPERM:
        return Saving::tr("доступ запрещён");
    case ENOSPC:
        return Saving::tr("на устройстве не осталось места");
    case EDQUOT:
        return Saving::tr("превышена дисковая квота");
    case ENAMETOOLONG:
        return Saving::tr("слишком длинное имя");
    case EINVAL:
    case EILSEQ:
        return Saving::tr("недопустимое имя");
    case ENOENT:
        return Saving::tr("нет такого файла или папки");
    case ENOTDIR:
        return Saving::tr("часть пути не папка");
    case EISDIR:
        return Saving::tr("это папка");
    case EIO:
        return Saving::tr("ошибка ввода-вывода");
    case EFBIG:
        return Saving::tr("файл слишком велик");
    case EMFILE:
    case ENFILE:
        return Saving::tr("открыто слишком много файлов");
    case ETXTBSY:
    case EBUSY:
        return Saving::tr("файл занят");
    case EEXIST:
        return Saving::tr("файл уже существует");
    case ENXIO:
    case ENODEV:
        return Saving::tr("нет такого устройства");
    case EPIPE:
        return Saving::tr("канал закрыт");
    // A code without a text of its own still reaches the user as its number.
    default:
        return Saving::tr("системная ошибка %1").arg(error);
    }
}

// What went wrong creating the temporary file, in the user's terms.
QString createFailure(const QString &path, int error)
{
    // The folder is examined after the failure, as its state tells the user more than the error
    // code. For "/a/b/c.csv" absolutePath() is "/a/b": if that is missing or is a file, the
    // message names it; otherwise the system's reason is given.
    const QFileInfo target(path);
    const QFileInfo folder(target.absolutePath());
    if (!folder.exists())
        return failure(
            path, Saving::tr("папки «%1» нет").arg(QDir::toNativeSeparators(folder.filePath())));
    if (!folder.isDir())
        return failure(
            path, Saving::tr("«%1» не папка").arg(QDir::toNativeSeparators(folder.filePath())));
    return failure(
        path,
        Saving::tr("нет прав на запись в папку или имя недопустимо (%1)").arg(systemReason(error)));
}

QString message(const QString &path, const SaveFailure &f)
{
    switch (f.step) {
    case SaveFailure::NoName:
        // Leaves the switch for the last return, which also covers a step not listed here.
        break;
    case SaveFailure::Folder:
        return failure(path, Saving::tr("под этим именем уже есть папка"));
    case SaveFailure::Create:
        return createFailure(path, f.error);
    case SaveFailure::Write:
    case SaveFailure::Replace:
        return failure(path, Saving::tr("запись не удалась, возможно, диск заполнен (%1)")
                                 .arg(systemReason(f.error)));
    case SaveFailure::Sync:
        return failure(path, Saving::tr("не удалось записать файл на диск"));
    case SaveFailure::Device:
        return failure(path, Saving::tr("запись не удалась (%1)").arg(systemReason(f.error)));
    }
    return failure(path, Saving::tr("не задано имя файла"));
}

} // namespace

QString SaveFile(const QString &path, const std::function<bool(QIODevice &)> &write,
                 const SaveCalls *calls)
{
    if (path.isEmpty())
        return failure(path, Saving::tr("не задано имя файла"));

    // The whole content first: nothing is touched on the disk unless it is complete.
    QByteArray content;
    // The buffer writes straight into content, so content is declared first and outlives it.
    QBuffer buffer(&content);
    buffer.open(QIODevice::WriteOnly);
    if (!write(buffer))
        return failure(path, Saving::tr("не удалось подготовить содержимое файла"));
    buffer.close();

    SaveFailure failed{};
    // encodeName() turns the path into the bytes the file system expects. The view carries its
    // length, so zero bytes inside a PNG or PDF don't cut the content short.
    if (!SaveWhole(QFile::encodeName(path).toStdString(),
                   std::string_view(content.constData(), std::size_t(content.size())), &failed,
                   calls))
        return message(path, failed);
    return {};
}
