// The exports as a user meets them around a study: none while a study is
// under way, the question before a file is replaced, the folder the save
// dialog opens in, the status bar's messages and the CSV as spreadsheets
// read it. Runs under Russian regional settings (a decimal comma).

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <optional>

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>

#include "WindowFixture.h"

namespace {

// Answers the save dialogs with the names queued and the replace questions
// with `replace`; records what was asked.
class QueuedFiles : public FileChooser {
public:
    QStringList names;
    QStringList asked; // the captions of the save dialogs, in order
    QStringList replaceAsked;
    bool replace = false;

    QStringList suggested; // the paths the save dialogs proposed, in order

    QString saveFileName(QWidget *, const QString &caption, const QString &proposed,
                         const QString &) override
    {
        asked << caption;
        suggested << proposed;
        return names.isEmpty() ? QString() : names.takeFirst();
    }
    std::optional<QSize> imageSize(QWidget *, QSize suggested) override { return suggested; }
    bool replaceFile(QWidget *, const QString &, const QString &path) override
    {
        replaceAsked << QFileInfo(path).fileName();
        return replace;
    }
};

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class ExportsTest : public QObject, WindowFixture {
    Q_OBJECT

    QueuedFiles files_;
    QTemporaryDir dir_;

    QList<QAction *> fileActions() const
    {
        ResultsExport *e = exports();
        return {e->copyPoints,  e->savePoints, e->saveImage,
                e->saveImageAt, e->saveSvg,    e->saveReport};
    }
    QString path(const QString &name) const { return dir_.filePath(name); }

private slots:
    void init()
    {
        QVERIFY(openWindow());
        files_ = QueuedFiles();
        exports()->setFileChooser(files_);
    }

    void cleanup() { closeWindow(); }

    // Each chart's tooltip tells how to read a point and names the shortcuts
    // of its menu's actions.
    void chartToolTips()
    {
        const QString expected = QStringLiteral(
            "Наведите указатель на точку, чтобы прочитать её значения. Правая кнопка мыши или "
            "Shift+F10 — меню: показать всю кривую (Ctrl+0), копировать точки (Ctrl+Shift+C), "
            "сохранить их в CSV (Ctrl+Shift+S), сохранить график в PNG или SVG, отчёт в PDF "
            "(Ctrl+P), справка (F1).");
        for (const char *name : {"Chart1", "Chart2", "Chart3"}) {
            const auto *chart = form_->findChild<QWidget *>(QLatin1String(name));
            QVERIFY2(chart, name);
            QCOMPARE(chart->toolTip(), expected);
        }
    }

    // While a study waits in one of its warnings no export and no report can
    // start, by menu or key, and the status bar says why; once it has ended,
    // normally or with an error, they are back.
    void noExportsWhileStudying()
    {
        showPage(4);
        QTest::mouseClick(button("BitBtn2"), Qt::LeftButton);
        lineEdit("Edit_R")->setText(QStringLiteral("0,5")); // a warning at every point
        int warnings = 0;
        dialogs_->whileOpen = [&] {
            if (++warnings > 1)
                return;
            for (QAction *a : fileActions())
                QVERIFY2(!a->isEnabled(), qPrintable(a->text()));
            QCOMPARE(statusBar()->currentMessage(),
                     QStringLiteral("Сохранение и отчёт недоступны, пока идёт расчёт"));
            QTest::keyClick(form_.get(), Qt::Key_P, Qt::ControlModifier);
            QTest::keyClick(form_.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
            exports()->saveReport->trigger();
        };
        QTest::mouseClick(button("BitBtn2"), Qt::LeftButton);
        QVERIFY(warnings > 1);
        QCOMPARE(files_.asked, QStringList());
        for (QAction *a : fileActions())
            QVERIFY2(a->isEnabled(), qPrintable(a->text()));
        QCOMPARE(statusBar()->currentMessage(), QString());

        // A study that ends with an error gives them back as well.
        warnings = 0;
        lineEdit("Edit_R")->setText(QStringLiteral("4"));
        lineEdit("Edit_L")->setText(QStringLiteral("0"));
        showPage(3);
        QTest::mouseClick(button("BitBtn1"), Qt::LeftButton);
        QVERIFY(!dialogs_->shown.isEmpty());
        QCOMPARE(dialogs_->shown.last().kind, ShownBox::ErrorDisplay);
        QVERIFY(exports()->saveReport->isEnabled());
        QCOMPARE(statusBar()->currentMessage(), QString());
    }

    // A name that is a pipe is refused without opening it: a save that
    // opened it would write to whoever reads it, and wait until someone
    // does. (A reader is kept open here, so that a save that opens it fails
    // this test instead of hanging it.)
    void aPipeIsRefused()
    {
        const QString fifo = path(QStringLiteral("pipe.csv"));
        QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
        const int reader = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK);
        QVERIFY(reader >= 0);
        showPage(3);
        QTest::mouseClick(button("BitBtn1"), Qt::LeftButton);
        dialogs_->shown.clear();
        files_.names << fifo;
        exports()->savePoints->trigger();
        char byte;
        const ssize_t read = ::read(reader, &byte, 1);
        ::close(reader);
        QCOMPARE(read, ssize_t(0)); // nothing written: the end of a pipe no one opened to write
        QCOMPARE(dialogs_->shown.size(), 1);
        QVERIFY2(dialogs_->shown[0].text.contains(QStringLiteral("не обычный файл")),
                 qPrintable(dialogs_->shown[0].text));
        QCOMPARE(statusBar()->currentMessage(), QString());
        QVERIFY(QFileInfo(fifo).exists() && !QFileInfo(fifo).isFile());
    }

    // The question before a file is replaced is about the name written: a
    // name the extension is added to after the dialog ("data." becomes
    // "data..csv") is asked about once it has its extension. A name the
    // dialog returned as it is was asked about there.
    void replacingAsksAboutTheNameWritten()
    {
        showPage(3);
        QTest::mouseClick(button("BitBtn1"), Qt::LeftButton);
        for (const char *name : {"data..csv", "taken.csv"}) {
            QFile file(path(QString::fromLatin1(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("old");
        }
        files_.names << path(QStringLiteral("data.")) << path(QStringLiteral("data."))
                     << path(QStringLiteral("new")) << path(QStringLiteral("taken.csv"));
        exports()->savePoints->trigger(); // refused
        QCOMPARE(files_.replaceAsked, QStringList{"data..csv"});
        QCOMPARE(contents(path(QStringLiteral("data..csv"))), QByteArray("old"));
        files_.replace = true;
        exports()->savePoints->trigger(); // replaced
        QCOMPARE(files_.replaceAsked, QStringList({"data..csv", "data..csv"}));
        QVERIFY(contents(path(QStringLiteral("data..csv"))).size() > 1000);
        exports()->savePoints->trigger(); // new.csv: nothing to replace
        exports()->savePoints->trigger(); // the dialog's own name
        QCOMPARE(files_.replaceAsked.size(), 2);
        QVERIFY(QFileInfo::exists(path(QStringLiteral("new.csv"))));
        QVERIFY(contents(path(QStringLiteral("taken.csv"))).size() > 1000);
        QVERIFY(!QFileInfo::exists(path(QStringLiteral("data."))));
    }

    // The report's note that a result was computed with other values stands
    // with what it concerns: under the study's heading, on its page, before
    // its chart; and under the composition, which V(L) computed.
    void reportNotesStandWithTheirStudies()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("poppler-utils are not installed");
        showPage(3);
        QTest::mouseClick(button("BitBtn1"), Qt::LeftButton);
        showPage(5);
        QTest::mouseClick(button("BitBtn3"), Qt::LeftButton);
        lineEdit("Edit_K1")->setText(QStringLiteral("1,5"));
        files_.names << path(QStringLiteral("report.pdf"));
        exports()->saveReport->trigger();
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"),
                        {path(QStringLiteral("report.pdf")), QStringLiteral("-")});
        QVERIFY(pdftotext.waitForFinished(30000));
        const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
        const QString note = QStringLiteral("Вычислено при других значениях полей: K1 = 1,7.");

        const qsizetype composition = text.indexOf(QStringLiteral("Состав системы заземления"));
        const qsizetype studies = text.indexOf(QStringLiteral("Исследования"), composition);
        QVERIFY(composition >= 0 && studies > composition);
        QVERIFY2(text.mid(composition, studies - composition).contains(note), qPrintable(text));

        for (const QString &study : {QStringLiteral("V(L)"), QStringLiteral("V(F)")}) {
            const qsizetype heading = text.indexOf(QStringLiteral("Исследование ") + study);
            const qsizetype noted = text.indexOf(note, heading);
            const qsizetype chart = text.indexOf(QStringLiteral("V, куб. дм"), heading);
            QVERIFY2(heading >= 0 && noted > heading && chart > noted, qPrintable(text));
            QVERIFY2(!text.mid(heading, noted - heading).contains(u'\f'), qPrintable(text));
        }
    }

    // A result was computed from the fields as they were when its study
    // started: a field changed while the study waits in a warning is one the
    // report notes as different.
    void reportNotesFieldsChangedDuringTheStudy()
    {
        showPage(4);
        lineEdit("Edit_R")->setText(QStringLiteral("0,5")); // a warning at every point
        dialogs_->whileOpen = [this] { lineEdit("Edit_K1")->setText(QStringLiteral("1,5")); };
        QTest::mouseClick(button("BitBtn2"), Qt::LeftButton);
        dialogs_->whileOpen = nullptr;
        QVERIFY(exports()->savePoints->isEnabled()); // the study finished
        const ReportDocument report = form_->reportContent();
        QCOMPARE(report.studies[1].title, "V(L1)");
        QCOMPARE(report.studies[1].note, "Вычислено при других значениях полей: K1 = 1,7.");
    }

    // The CSV starts with the UTF-8 byte-order mark, by which spreadsheet
    // programs tell its Cyrillic header from text in a legacy code page.
    void csvStartsWithAByteOrderMark()
    {
        showPage(4);
        QTest::mouseClick(button("BitBtn2"), Qt::LeftButton);
        files_.names << path(QStringLiteral("points.csv"));
        exports()->savePoints->trigger();
        const QByteArray csv = contents(path(QStringLiteral("points.csv")));
        QVERIFY(csv.startsWith("\xEF\xBB\xBFL1, м;V, куб. дм;N\r\n"));
        QCOMPARE(csv.count("\xEF\xBB\xBF"), 1);
    }

    // What an export says in the status bar belongs to the page it was done
    // on: another page shows none of it.
    void statusMessageStaysOnItsPage()
    {
        showPage(3);
        QTest::mouseClick(button("BitBtn1"), Qt::LeftButton);
        QTest::keyClick(form_.get(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(statusBar()->currentMessage(),
                 QStringLiteral("Точки V(L) скопированы в буфер обмена: 400"));
        showPage(4);
        QCOMPARE(statusBar()->currentMessage(), QString());

        // The report is saved from any page, a page without a chart too.
        showPage(1);
        files_.names << path(QStringLiteral("report.pdf"));
        QTest::keyClick(form_.get(), Qt::Key_P, Qt::ControlModifier);
        QVERIFY(statusBar()->currentMessage().startsWith(QStringLiteral("Сохранено: ")));
        showPage(2);
        QCOMPARE(statusBar()->currentMessage(), QString());
    }

    // The save dialog opens where the last file of its kind was saved in
    // this run; a kind not saved yet, and a new run, start in the documents.
    void saveFolderPerKind()
    {
        showPage(3);
        QTest::mouseClick(button("BitBtn1"), Qt::LeftButton);
        QVERIFY(QDir(dir_.path()).mkpath(QStringLiteral("a")));
        QVERIFY(QDir(dir_.path()).mkpath(QStringLiteral("b")));
        ResultsExport *e = exports();
        files_.names << path(QStringLiteral("a/points.csv")) << path(QStringLiteral("b/chart.png"));
        e->savePoints->trigger();
        e->saveImage->trigger();
        const QString start = QFileInfo(files_.suggested[0]).absolutePath();
        QVERIFY(start != path(QStringLiteral("a")) && start != path(QStringLiteral("b")));

        files_.suggested.clear();
        for (QAction *a : {e->savePoints, e->saveImage, e->saveImageAt, e->saveSvg, e->saveReport})
            a->trigger();
        QCOMPARE(
            files_.suggested,
            QStringList({path(QStringLiteral("a/V(L).csv")), path(QStringLiteral("b/V(L).png")),
                         path(QStringLiteral("b/V(L).png")),
                         QDir(start).filePath(QStringLiteral("V(L).svg")),
                         QDir(start).filePath(QStringLiteral("Отчёт.pdf"))}));

        cleanup();
        init();
        exports()->saveReport->trigger();
        QCOMPARE(files_.suggested, QStringList{QDir(start).filePath(QStringLiteral("Отчёт.pdf"))});
    }
};

int main(int argc, char *argv[])
{
    qputenv("LC_ALL", "ru_RU.UTF-8");
    QApplication application(argc, argv);
    ExportsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "exports_test.moc"
