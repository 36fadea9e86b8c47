// Saving over a file that is already there: a save that cannot be completed
// (a full disk, a write, flush or sync refused) says why and leaves the old
// file as it was, with nothing beside it; the four exports of the window
// (CSV, PNG, SVG and the PDF report) all save that way. The full disk is a
// real small tmpfs where the test may mount one (as root); everywhere else
// a file whose writes fail stands in for it.

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>

#include <QAction>
#include <QDir>
#include <QProcess>
#include <QPushButton>
#include <QStatusBar>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QtTest>

#include "SafeSave.h"
#include "WindowFixture.h"

namespace {

const QByteArray kOld = "the file saved before\n";

// A tmpfs of 64 KiB mounted on a temporary folder for the life of the
// object, filled until only `free` bytes are left; mounted() is false where
// the test may not mount one.
class SmallDisk {
public:
    explicit SmallDisk(qint64 free)
    {
        if (geteuid() != 0 || !folder_.isValid())
            return;
        if (QProcess::execute(QStringLiteral("mount"),
                              {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                               QStringLiteral("size=64k"), QStringLiteral("tmpfs"),
                               folder_.path()}) != 0)
            return;
        mounted_ = true;
        QFile filler(path(".filler"));
        filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
        const QByteArray block(1024, 'x');
        while (QStorageInfo(folder_.path()).bytesAvailable() > free)
            if (filler.write(block) != block.size())
                break;
    }
    ~SmallDisk()
    {
        if (mounted_)
            QProcess::execute(QStringLiteral("umount"), {folder_.path()});
    }

    bool mounted() const { return mounted_; }
    QString path(const char *name) const { return folder_.filePath(QString::fromUtf8(name)); }
    // The files in the folder but the filler.
    QStringList files() const
    {
        QStringList names = QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden);
        names.removeAll(QStringLiteral(".filler"));
        return names;
    }

private:
    QTemporaryDir folder_;
    bool mounted_ = false;
};

void writeOld(const QString &path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(kOld), kOld.size());
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// The system calls of a disk that takes `room` bytes, in short writes of at
// most 1000 bytes, and then refuses every write; its sync fails when
// `syncFails`.
struct FailingDisk {
    FailingDisk(qint64 room, bool syncFails) : room(room)
    {
        calls.write = [this](int fd, const void *data, std::size_t size) -> ssize_t {
            const qint64 n = std::min({qint64(size), this->room, qint64(1000)});
            if (n <= 0) {
                errno = ENOSPC;
                return -1;
            }
            this->room -= n;
            return ::write(fd, data, std::size_t(n));
        };
        if (syncFails)
            calls.fsync = [](int) {
                errno = EIO;
                return -1;
            };
    }
    qint64 room;
    SaveCalls calls;
};

// Answers the save dialogs with the names queued.
class QueuedFiles : public FileChooser {
public:
    QStringList names;
    QString saveFileName(QWidget *, const QString &, const QString &, const QString &) override
    {
        return names.isEmpty() ? QString() : names.takeFirst();
    }
    std::optional<QSize> imageSize(QWidget *, QSize suggested) override { return suggested; }
    bool replaceFile(QWidget *, const QString &, const QString &) override { return true; }
};

} // namespace

class SafeSaveTest : public QObject {
    Q_OBJECT

private slots:
    // Content larger than the room left: the save fails, saying the disk may
    // be full, and the old file keeps every byte.
    void fullDisk()
    {
        SmallDisk disk(8 * 1024);
        if (!disk.mounted())
            QSKIP("a tmpfs can be mounted only as root");
        writeOld(disk.path("points.csv"));
        const QByteArray content(20000, 'n');
        const QString failure = SaveFile(disk.path("points.csv"), [&](QIODevice &file) {
            return file.write(content) == content.size();
        });
        QVERIFY2(failure.contains(QStringLiteral("диск заполнен")), qPrintable(failure));
        QCOMPARE(contents(disk.path("points.csv")), kOld);
        QCOMPARE(disk.files(), QStringList{"points.csv"});

        // Content that fits replaces the old file.
        QCOMPARE(SaveFile(disk.path("points.csv"),
                          [](QIODevice &file) { return file.write("new\n") == 4; }),
                 QString());
        QCOMPARE(contents(disk.path("points.csv")), QByteArray("new\n"));
        QCOMPARE(disk.files(), QStringList{"points.csv"});
    }

    // A disk that refuses a write or the sync, wherever the test runs: the
    // save fails with the reason and the old file keeps every byte.
    void refusedWrites_data()
    {
        QTest::addColumn<qint64>("room");
        QTest::addColumn<bool>("syncFails");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no room at all")
            << qint64(0) << false << "диск заполнен (на устройстве не осталось места)";
        QTest::newRow("short writes, then full") << qint64(8192) << false << "диск заполнен";
        QTest::newRow("the sync fails")
            << qint64(1 << 20) << true << "не удалось записать файл на диск";
    }

    void refusedWrites()
    {
        QFETCH(qint64, room);
        QFETCH(bool, syncFails);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("points.csv"));
        writeOld(path);
        const QByteArray content(20000, 'n');
        const auto write = [&](QIODevice &file) { return file.write(content) == content.size(); };
        FailingDisk disk(room, syncFails);
        const QString failure = SaveFile(path, write, &disk.calls);
        QVERIFY2(failure.startsWith(QStringLiteral("Не удалось сохранить файл «%1»: ")
                                        .arg(QDir::toNativeSeparators(path))),
                 qPrintable(failure));
        QVERIFY2(failure.contains(reason), qPrintable(failure));
        QCOMPARE(contents(path), kOld);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"points.csv"});

        // With room enough and a sync that works the same content is saved whole.
        FailingDisk roomy(1 << 20, false);
        QCOMPARE(SaveFile(path, write, &roomy.calls), QString());
        QCOMPARE(contents(path), content);
    }

    // A folder the system refuses to write in: the reason wholly in the
    // user's language, where the system's own text is in English ("(Read-only
    // file system)" under the C locale the tests run in).
    void refusedFolder_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("reason");
        QTest::newRow("read-only file system") << EROFS << "файловая система только для чтения";
        QTest::newRow("no rights") << EACCES << "доступ запрещён";
        QTest::newRow("an error without a text of ours") << EXDEV << "системная ошибка";
    }

    void refusedFolder()
    {
        QFETCH(int, error);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("points.csv"));
        SaveCalls calls;
        calls.makeTemporary = [error](char *) {
            errno = error;
            return -1;
        };
        const QString failure = SaveFile(
            path, [](QIODevice &file) { return file.write("x", 1) == 1; }, &calls);
        QVERIFY2(failure.contains(reason), qPrintable(failure));
        const QString words = QString(failure).remove(QDir::toNativeSeparators(path));
        QVERIFY2(!words.contains(QRegularExpression(QStringLiteral("[A-Za-z]"))),
                 qPrintable(failure));
        QVERIFY(!QFileInfo::exists(path));
    }

    // Each export on a full disk: an error box, the old file unchanged, no
    // "Сохранено" in the status bar.
    void exportsOnAFullDisk_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("name");
        QTest::newRow("CSV") << "SavePointsAction"
                             << "points.csv";
        QTest::newRow("PNG") << "SaveImageAction"
                             << "chart.png";
        QTest::newRow("SVG") << "SaveSvgAction"
                             << "chart.svg";
        QTest::newRow("PDF") << "SaveReportAction"
                             << "report.pdf";
    }

    void exportsOnAFullDisk()
    {
        QFETCH(QString, action);
        QFETCH(QString, name);
        SmallDisk disk(8 * 1024);
        if (!disk.mounted())
            QSKIP("a tmpfs can be mounted only as root");
        const QString path = disk.path(name.toUtf8().constData());
        writeOld(path);

        CalcState calc{};
        RecordingDialogs dialogs;
        TForm1 form(dialogs, calc);
        form.completeWindow();
        QueuedFiles files;
        ResultsExport *exports = form.exports();
        exports->setFileChooser(files);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        Named<PageControl>(form, "PageControl1")->setCurrentIndex(3);
        form.PageControl1Change(nullptr);
        QTest::mouseClick(Named<QPushButton>(form, "BitBtn1"), Qt::LeftButton);
        QVERIFY(dialogs.shown.isEmpty());

        files.names << path;
        form.findChild<QAction *>(action)->trigger();
        QCOMPARE(dialogs.shown.size(), 1);
        QCOMPARE(dialogs.shown[0].caption, QStringLiteral("Ошибка"));
        QVERIFY2(dialogs.shown[0].text.contains(QStringLiteral("диск заполнен")),
                 qPrintable(dialogs.shown[0].text));
        QVERIFY(!Named<QStatusBar>(form, "StatusBar1")
                     ->currentMessage()
                     .startsWith(QStringLiteral("Сохранено")));
        QCOMPARE(contents(path), kOld);
        QCOMPARE(disk.files(), QStringList{name});
    }
};

int main(int argc, char *argv[])
{
    qputenv("LC_ALL", "ru_RU.UTF-8");
    QApplication application(argc, argv);
    SafeSaveTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "safe_save_test.moc"
