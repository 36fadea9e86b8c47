// What leaves the window with a study's results: the read-out of a point,
// the optimum's marker, the context menu and the keyboard's way to the same
// actions, the clipboard text, the CSV, PNG and SVG files, the PDF report,
// and the accessible names and descriptions of the controls. Runs under
// Russian regional settings (a decimal comma).

#include <memory>
#include <optional>

#include <QAccessible>
#include <QAction>
#include <QChartView>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QImageReader>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QScatterSeries>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStatusBar>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolTip>
#include <QValueAxis>
#include <QWindow>
#include <QtTest>

#include "ParameterTable.h"
#include "QuietSink.h"
#include "SafeSave.h"
#include "WindowFixture.h"

namespace {

// Answers the save dialogs with the names queued, the size dialog with `size`.
class QueuedFiles : public FileChooser {
public:
    QStringList names;
    std::optional<QSize> size;
    QStringList captions;

    QString saveFileName(QWidget *, const QString &caption, const QString &,
                         const QString &) override
    {
        captions << caption;
        return names.isEmpty() ? QString() : names.takeFirst();
    }
    std::optional<QSize> imageSize(QWidget *, QSize) override { return size; }
    bool replaceFile(QWidget *, const QString &, const QString &) override { return true; }
};

// The study of `kind` as the model runs it with the panel's defaults.
StudyResult defaultStudy(StudyKind kind)
{
    CalcState state = DefaultParameters();
    QuietSink sink;
    return RunVolumeStudy(kind, state, sink);
}

// A table's lines, each split into fields; the header line first.
QList<QStringList> table(const QString &text, const QString &lineEnd, const QString &separator)
{
    QList<QStringList> rows;
    QStringList lines = text.split(lineEnd);
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (const QString &line : lines)
        rows << line.split(separator);
    return rows;
}

float number(QString text)
{
    bool ok = false;
    const float value = text.replace(u',', u'.').toFloat(&ok);
    if (!ok)
        qWarning() << "not a number:" << text;
    return value;
}

// Checks that the rows after the header hold exactly the study's points.
void compareWithStudy(const QList<QStringList> &rows, StudyKind kind)
{
    const StudyResult study = defaultStudy(kind);
    QCOMPARE(rows.size(), static_cast<qsizetype>(study.Points.size()) + 1);
    for (std::size_t i = 0; i < study.Points.size(); ++i) {
        const QStringList &f = rows[static_cast<int>(i) + 1];
        QCOMPARE(f.size(), 3);
        QCOMPARE(number(f[0]), study.Points[i].X);
        QCOMPARE(number(f[1]), study.Points[i].V);
        QCOMPARE(number(f[2]), study.Points[i].N);
    }
}

// Runs a command line tool of poppler on `file`; its output, or nothing
// when the tool is missing.
std::optional<QString> poppler(const QString &tool, const QStringList &arguments)
{
    if (QStandardPaths::findExecutable(tool).isEmpty())
        return std::nullopt;
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

class ResultsTest : public QObject, WindowFixture {
    Q_OBJECT

    QueuedFiles files_;
    QTemporaryDir dir_;

    StudyChart *chartL() const { return studyChart(StudyKind::StudyL); }

    // Shows a study page and clicks its Compute button.
    void compute(int index)
    {
        showPage(index);
        QPushButton *buttons[] = {button("BitBtn1"), button("BitBtn2"), button("BitBtn3")};
        QTest::mouseClick(buttons[index - 3], Qt::LeftButton);
        // The chart lays itself out again in the event loop: the new axis
        // labels change the plot area, and with it where each point is drawn.
        QTest::qWait(50);
    }

    QString path(const char *name) const { return dir_.filePath(QString::fromUtf8(name)); }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        QCOMPARE(QLocale::system().decimalPoint(), QStringLiteral(","));
    }

    void init()
    {
        QVERIFY(openWindow());
        files_ = QueuedFiles();
        exports()->setFileChooser(files_);
    }

    void cleanup() { closeWindow(); }

    // Pointing at the optimum of V(L) reads it out in a tooltip and in the
    // status bar; the ring marks it; the red series is untouched.
    void readoutAndOptimum()
    {
        compute(3);
        StudyChart *chart = chartL();
        QVERIFY(chart->computed());
        QCOMPARE(points("Series1").size(), 400);
        QCOMPARE(series("Series1")->color(), QColor(Qt::red));
        QScatterSeries *marker = chart->optimumMarker();
        QCOMPARE(marker->count(), 1);
        QCOMPARE(marker->at(0), QPointF(3.13538194f, 53.2673721f));

        const int optimum = chart->optimumIndex();
        const QString expected =
            QStringLiteral("Оптимум: L = 3,135382 м; V = 53,267372 дм³; N = 30");
        QCOMPARE(chart->readout(optimum), expected);
        QWidget *viewport = chartView("Chart1")->viewport();
        const QPoint at = chart->pointPosition(optimum);
        QCOMPARE(chart->pointAt(at), optimum);
        QTest::mouseMove(viewport, at);
        QTRY_COMPARE(statusBar()->currentMessage(), expected);
        QTRY_COMPARE(QToolTip::text(), expected);

        // The first point, not the optimum; then away from every point.
        QCOMPARE(chart->readout(0), QStringLiteral("L = 2,7 м; V = 53,330933 дм³; N = 31"));
        QCOMPARE(chart->pointAt(QPoint(1, 1)), -1);
        QTest::mouseMove(viewport, QPoint(1, 1));
        QTRY_COMPARE(statusBar()->currentMessage(), QString());

        // A new study moves the marker with it: still one ring.
        lineEdit("Edit_L")->setText(QStringLiteral("3,5"));
        QTest::mouseClick(button("BitBtn1"), Qt::LeftButton);
        QCOMPARE(marker->count(), 1);
        QCOMPARE(marker->at(0).x(), static_cast<double>(3.88062334f));
    }

    // A study that fails in its first sizing leaves the page as it was, and
    // with it the last study to read out and export.
    void failedStudies()
    {
        compute(3);
        QVERIFY(chartL()->computed());
        lineEdit("Edit_L")->setText(QStringLiteral("0"));
        QTest::mouseClick(button("BitBtn1"), Qt::LeftButton); // fails in the first sizing
        QVERIFY(chartL()->computed());
        QVERIFY(exports()->copyPoints->isEnabled());
    }

    // Before any study the export actions are there but disabled; the
    // report can always be saved; off the study pages there is no chart menu.
    void actionsFollowTheStudy()
    {
        ResultsExport *e = exports();
        showPage(1);
        QVERIFY(!e->openMenu->isEnabled());
        QVERIFY(e->saveReport->isEnabled());
        showPage(4);
        QVERIFY(e->openMenu->isEnabled());
        const QList<QAction *> exportsOfChart = {e->copyPoints, e->savePoints, e->saveImage,
                                                 e->saveImageAt, e->saveSvg};
        for (QAction *a : exportsOfChart) {
            QVERIFY2(!a->isEnabled(), qPrintable(a->text()));
            QVERIFY(e->menu()->actions().contains(a));
        }
        compute(4);
        for (QAction *a : exportsOfChart)
            QVERIFY2(a->isEnabled(), qPrintable(a->text()));
        showPage(5); // V(F) has not been computed
        for (QAction *a : exportsOfChart)
            QVERIFY(!a->isEnabled());
    }

    // A right click without moving opens the menu; a right drag (panning)
    // does not.
    void rightClickOpensTheMenu()
    {
        compute(3);
        QWidget *viewport = chartView("Chart1")->viewport();
        QMenu *menu = exports()->menu();
        // The menu runs its own loop: it is closed as soon as it shows.
        int opened = 0;
        connect(menu, &QMenu::aboutToShow, this, [&] {
            ++opened;
            QTimer::singleShot(0, menu, &QMenu::close);
        });
        // Shift+F10 opens it from the keyboard.
        QTest::keyClick(form_.get(), Qt::Key_F10, Qt::ShiftModifier);
        QTRY_COMPARE(opened, 1);

        QTest::mousePress(viewport, Qt::RightButton, {}, QPoint(100, 100));
        QTest::mouseRelease(viewport, Qt::RightButton, {}, QPoint(100, 100));
        QTRY_COMPARE(opened, 2);

        QTest::mousePress(viewport, Qt::RightButton, {}, QPoint(100, 100));
        QMouseEvent move(QEvent::MouseMove, QPointF(160, 130),
                         viewport->mapToGlobal(QPointF(160, 130)), Qt::NoButton, Qt::RightButton,
                         Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
        QTest::mouseRelease(viewport, Qt::RightButton, {}, QPoint(160, 130));
        QTest::qWait(50);
        QCOMPARE(opened, 2);
    }

    // The clipboard's and the CSV file's numbers read back as the study's
    // floats, for each study with the defaults; the keyboard reaches both.
    void pointsReadBack_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("kind");
        QTest::newRow("V(L)") << 3 << static_cast<int>(StudyKind::StudyL);
        QTest::newRow("V(L1)") << 4 << static_cast<int>(StudyKind::StudyL1);
        QTest::newRow("V(F)") << 5 << static_cast<int>(StudyKind::StudyF);
    }

    void pointsReadBack()
    {
        QFETCH(int, page);
        QFETCH(int, kind);
        compute(page);
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(form_.get(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        const QString clip = QGuiApplication::clipboard()->text();
        QList<QStringList> rows = table(clip, QStringLiteral("\n"), QStringLiteral("\t"));
        QVERIFY(!rows.isEmpty());
        QCOMPARE(rows[0].size(), 3);
        QCOMPARE(rows[0][1], QStringLiteral("V, куб. дм"));
        compareWithStudy(rows, static_cast<StudyKind>(kind));

        files_.names << path("points"); // the extension is added
        QTest::keyClick(form_.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QFile csv(path("points.csv"));
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const QByteArray bytes = csv.readAll();
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF")); // the UTF-8 byte-order mark
        rows = table(QString::fromUtf8(bytes.mid(3)), QStringLiteral("\r\n"), QStringLiteral(";"));
        QCOMPARE(rows.value(0).value(1), QStringLiteral("V, куб. дм"));
        compareWithStudy(rows, static_cast<StudyKind>(kind));
        QVERIFY(dialogs_->shown.isEmpty());
        QVERIFY(statusBar()->currentMessage().contains(QStringLiteral("points.csv")));
    }

    // The chart as PNG, at the screen's size and at a chosen one, and as SVG:
    // Qt reads each back.
    void chartFilesOpen()
    {
        compute(5);
        files_.names << path("chart.png") << path("big.png") << path("chart.svg");
        exports()->saveImage->trigger();
        files_.size = QSize(1200, 800);
        exports()->saveImageAt->trigger();
        exports()->saveSvg->trigger();
        QVERIFY(dialogs_->shown.isEmpty());

        const QImage shown(path("chart.png"));
        QVERIFY(!shown.isNull());
        QCOMPARE(shown.size(),
                 chartView("Chart3")->size() * chartView("Chart3")->devicePixelRatioF());
        const QImage big(path("big.png"));
        QCOMPARE(big.size(), QSize(1200, 800));
        // The curve is drawn: red pixels.
        int red = 0;
        for (int y = 0; y < big.height(); y += 2)
            for (int x = 0; x < big.width(); x += 2)
                red += big.pixelColor(x, y) == QColor(Qt::red);
        QVERIFY(red > 100);

        QSvgRenderer svg(path("chart.svg"));
        QVERIFY(svg.isValid());
        QFile svgFile(path("chart.svg"));
        QVERIFY(svgFile.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromUtf8(svgFile.readAll()).contains(QStringLiteral("V( F )")));
    }

    // After panning, Ctrl+0 (or the menu's "Показать всю кривую") shows the
    // whole curve again, and a picture saved meanwhile shows the whole curve,
    // as one saved before panning does.
    void wholeCurveAfterPanning()
    {
        compute(4);
        QChart *chart = chartView("Chart2")->chart();
        const auto ranges = [chart] {
            QList<qreal> r;
            for (QAbstractAxis *a : chart->axes()) {
                auto *axis = qobject_cast<QValueAxis *>(a);
                r << axis->min() << axis->max();
            }
            return r;
        };
        const QList<qreal> whole = ranges();
        QVERIFY(exports()->menu()->actions().contains(exports()->showWhole));
        files_.names << path("before.png") << path("before.svg") << path("after.png")
                     << path("after.svg");
        exports()->saveImage->trigger();
        exports()->saveSvg->trigger();

        chart->scroll(120, -60);
        QVERIFY(ranges() != whole);
        exports()->saveImage->trigger();
        exports()->saveSvg->trigger();
        QVERIFY(dialogs_->shown.isEmpty());
        QCOMPARE(QImage(path("after.png")), QImage(path("before.png")));
        QFile before(path("before.svg")), after(path("after.svg"));
        QVERIFY(before.open(QIODevice::ReadOnly) && after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), before.readAll());

        QVERIFY(exports()->showWhole->isEnabled());
        QTest::keyClick(form_.get(), Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(ranges(), whole);
    }

    // A picture four times the chart's size is the chart magnified: brought
    // back to the chart's size it looks as the picture at the chart's size
    // does, its text, markers and lines grown with it. In the report the
    // charts' text is at least 8 pt.
    void bigPicturesScaleTheirText()
    {
        compute(4);
        const QSize screen = chartView("Chart2")->size();
        files_.names << path("screen.png") << path("big.png") << path("report.pdf");
        files_.size = screen;
        exports()->saveImageAt->trigger();
        files_.size = screen * 4;
        exports()->saveImageAt->trigger();
        const QImage small = QImage(path("screen.png")).convertToFormat(QImage::Format_Grayscale8);
        const QImage big = QImage(path("big.png"))
                               .scaled(screen, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                               .convertToFormat(QImage::Format_Grayscale8);
        QCOMPARE(big.size(), small.size());
        double difference = 0;
        for (int y = 0; y < small.height(); ++y)
            for (int x = 0; x < small.width(); ++x)
                difference +=
                    std::abs(small.pixelColor(x, y).value() - big.pixelColor(x, y).value());
        difference /= small.width() * small.height();
        QVERIFY2(difference < 1.5, qPrintable(QString::number(difference)));

        exports()->saveReport->trigger();
        const std::optional<QString> words =
            poppler(QStringLiteral("pdftotext"),
                    {QStringLiteral("-bbox"), path("report.pdf"), QStringLiteral("-")});
        if (!words)
            QSKIP("poppler-utils are not installed");
        // A word's box is about 1.17 times the font's size high: the body
        // text of 10.5 pt gives boxes 12.3 pt high. The tick labels ("2,8")
        // and the axis titles ("куб.", set upright) of the chart.
        const QRegularExpression box(
            QStringLiteral("xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                           "yMax=\"([\\d.]+)\">(\\d,\\d|куб\\.)<"));
        int checked = 0;
        for (auto m = box.globalMatch(*words); m.hasNext();) {
            const QRegularExpressionMatch w = m.next();
            const double width = w.captured(3).toDouble() - w.captured(1).toDouble();
            const double height = w.captured(4).toDouble() - w.captured(2).toDouble();
            const double size = (w.captured(5) == QStringLiteral("куб.") ? width : height) / 1.17;
            QVERIFY2(size >= 8, qPrintable(w.captured(0)));
            ++checked;
        }
        QVERIFY(checked > 3);
    }

    // The size a user may choose is at most 8 000 pixels a side; a larger
    // one is brought down with its shape kept. While a big picture is made
    // the cursor shows the program busy and the event loop goes on: the
    // window repaints.
    void bigPicturesAreCappedAndShowProgress()
    {
        compute(5);
        DialogFileChooser chooser;
        // The dialog takes 8 000 a side, and no more.
        QList<bool> accepts;
        QTimer::singleShot(0, this, [&] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            QPushButton *ok = dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
            for (QSpinBox *side : dialog->findChildren<QSpinBox *>())
                for (const int value : {8000, 8001}) {
                    side->setValue(value);
                    accepts << ok->isEnabled();
                    side->setValue(100);
                }
            dialog->reject();
        });
        QCOMPARE(chooser.imageSize(form_.get(), QSize(400, 300)), std::nullopt);
        QCOMPARE(accepts, (QList<bool>{true, false, true, false}));

        files_.names << path("capped.png") << path("busy.png");
        files_.size = QSize(16000, 80);
        exports()->saveImageAt->trigger();
        QCOMPARE(QImageReader(path("capped.png")).size(), QSize(8000, 40));

        // Ticks of the event loop while the picture is made, with the busy cursor.
        int busyTicks = 0;
        QTimer ticks;
        connect(&ticks, &QTimer::timeout, this, [&] {
            const QCursor *cursor = QApplication::overrideCursor();
            busyTicks += cursor && cursor->shape() == Qt::WaitCursor;
        });
        ticks.start(0);
        files_.size = QSize(3000, 2000);
        exports()->saveImageAt->trigger();
        ticks.stop();
        QVERIFY(dialogs_->shown.isEmpty());
        QCOMPARE(QImageReader(path("busy.png")).size(), QSize(3000, 2000));
        QVERIFY2(busyTicks > 3, qPrintable(QString::number(busyTicks)));
        QVERIFY(!QApplication::overrideCursor());
    }

    // Closed during a long picture save: the window stays until the picture
    // is saved, its progress dialog saying it will close, and then closes.
    void closedDuringAPictureSave()
    {
        compute(3);
        files_.names << path("closing.png");
        files_.size = QSize(2000, 1500);
        bool visibleWhileSaving = false;
        QString progressText;
        exports()->setWhileSaving([&] {
            form_->windowHandle()->close(); // as a window manager asks
            visibleWhileSaving = form_->isVisible();
            auto *progress = form_->findChild<QProgressDialog *>(QStringLiteral("ExportProgress"));
            progressText = progress ? progress->labelText() : QString();
        });
        exports()->saveImageAt->trigger();
        QVERIFY(visibleWhileSaving);
        QVERIFY2(
            progressText.endsWith(QStringLiteral("\nОкно закроется, когда сохранение закончится.")),
            qPrintable(progressText));
        QCOMPARE(QImageReader(path("closing.png")).size(), QSize(2000, 1500));
        QVERIFY(!form_->isVisible());
    }

    // A file that cannot be written: a clear message, and the file already
    // there stays as it was with no temporary file left beside it.
    void failedSaves()
    {
        QVERIFY(QDir(dir_.path()).mkdir(QStringLiteral("kept")));
        QFile old(path("kept/keep.csv"));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();
        const QString failure = SaveFile(path("kept/keep.csv"), [](QIODevice &file) {
            file.write("half of it");
            return false;
        });
        QVERIFY(failure.startsWith(QStringLiteral("Не удалось сохранить файл")));
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("old"));
        old.close();
        QCOMPARE(QDir(path("kept")).entryList(QDir::Files), QStringList{"keep.csv"});

        compute(3);
        QVERIFY(QDir(dir_.path()).mkdir(QStringLiteral("taken.csv")));
        files_.names << path("no such folder/points.csv") << path("taken.csv");
        exports()->savePoints->trigger();
        exports()->savePoints->trigger();
        QCOMPARE(dialogs_->shown.size(), 2);
        QCOMPARE(dialogs_->shown[0].caption, QStringLiteral("Ошибка"));
        QCOMPARE(dialogs_->shown[0].owner, Owner::MainWindow);
        QVERIFY2(dialogs_->shown[0].text.contains(QStringLiteral("папки")),
                 qPrintable(dialogs_->shown[0].text));
        QVERIFY2(dialogs_->shown[1].text.contains(dir_.path()),
                 qPrintable(dialogs_->shown[1].text));
    }

    // The report: A4 pages, every parameter with its unit, the composition,
    // each computed study's chart as vectors with its summary, the others
    // named as not computed, in embedded fonts.
    void report()
    {
        compute(3);
        compute(5);
        lineEdit("Edit_K1")->setText(QStringLiteral("1,5")); // changed after both studies
        files_.names << path("report.pdf");
        QTest::keyClick(form_.get(), Qt::Key_P, Qt::ControlModifier);
        QVERIFY(dialogs_->shown.isEmpty());
        const QString pdf = path("report.pdf");
        QVERIFY(QFileInfo(pdf).size() > 0);

        const std::optional<QString> info = poppler(QStringLiteral("pdfinfo"), {pdf});
        if (!info)
            QSKIP("poppler-utils are not installed");
        // Each study's heading, note, chart, summary and optimum on a page of
        // their own: V(L) does not fit under the composition.
        QVERIFY2(info->contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\n"))),
                 qPrintable(*info));
        QVERIFY(info->contains(QStringLiteral("(A4)")));

        const QString text = *poppler(QStringLiteral("pdftotext"),
                                      {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        const QStringList expected = {
            QStringLiteral("Исследование и расчёт рабочего заземления"),
            QStringLiteral("Дата: ") + QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")),
            QStringLiteral("Длина вертикальных электродов"),
            QStringLiteral("2,7 м"),
            QStringLiteral("210 Ом·м"),
            QStringLiteral("40 А"),
            QStringLiteral("Система заземления состоит из 24 вертикальных электродов и 23"),
            QStringLiteral("Исследование V(L)"),
            QStringLiteral("Lopt=3.135382"),
            QStringLiteral("Оптимум: L = 3,135382 м; V = 53,267372 дм³; N = 30"),
            QStringLiteral("Исследование V(L1): не вычислено."),
            QStringLiteral("Fopt=0.800000"),
            QStringLiteral("K1 = 1,7"),   // the value the studies were computed with
            QStringLiteral("V, куб. дм"), // the charts' axis titles, as text
        };
        for (const QString &line : expected)
            QVERIFY2(text.contains(line), qPrintable(line + QStringLiteral(" not in:\n") + text));
        // No optimum's line is cut off from its chart at the top of a page,
        // and the studies' heading stays with the first of them.
        for (const QString &page : text.split(u'\f')) {
            const qsizetype optimum = page.indexOf(QStringLiteral("Оптимум:"));
            if (optimum >= 0)
                QVERIFY2(page.left(optimum).contains(QStringLiteral("Исследование V(")),
                         qPrintable(page));
            if (page.contains(QRegularExpression(QStringLiteral("^Исследования$"),
                                                 QRegularExpression::MultilineOption)))
                QVERIFY2(page.contains(QStringLiteral("Исследование V(")), qPrintable(page));
        }

        // Every font embedded, with its Unicode map; no raster images: the charts are vectors.
        const QString fonts = *poppler(QStringLiteral("pdffonts"), {pdf});
        const QStringList fontLines = fonts.split(u'\n', Qt::SkipEmptyParts).mid(2);
        QVERIFY(!fontLines.isEmpty());
        for (const QString &line : fontLines)
            QVERIFY2(
                line.contains(QRegularExpression(QStringLiteral("\\byes\\s+(yes|no)\\s+yes\\b"))),
                qPrintable(fonts));
        const QString images =
            *poppler(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
        QCOMPARE(images.split(u'\n', Qt::SkipEmptyParts).size(), 2); // the heading only
    }

    // Nothing typed is missing from the report: a value of 11 004 characters
    // breaks anywhere in its column and goes on over the next pages, and the
    // text after it follows.
    void reportKeepsLongValues()
    {
        QString digits;
        for (int i = 0; digits.size() < 11000; ++i)
            digits += QString::number(i % 1000).rightJustified(3, u'0') + u'9';
        const QString value = QStringLiteral("1,4") + digits.left(11001);
        lineEdit("Edit_K2")->setText(value);
        files_.names << path("long.pdf");
        exports()->saveReport->trigger();
        QVERIFY(dialogs_->shown.isEmpty());
        const std::optional<QString> text =
            poppler(QStringLiteral("pdftotext"), {path("long.pdf"), QStringLiteral("-")});
        if (!text)
            QSKIP("poppler-utils are not installed");
        QString joined = *text;
        joined.remove(QRegularExpression(QStringLiteral("\\s")));
        QVERIFY2(joined.contains(value), qPrintable(*text));
        const QString info = *poppler(QStringLiteral("pdfinfo"), {path("long.pdf")});
        QVERIFY2(!info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))),
                 qPrintable(info));
        QVERIFY(text->contains(QStringLiteral("Исследование V(F): не вычислено.")));
    }

    // With nothing computed the report is one page naming each study as not
    // computed.
    void reportBeforeAnyStudy()
    {
        files_.names << path("empty.pdf");
        exports()->saveReport->trigger();
        const std::optional<QString> info = poppler(QStringLiteral("pdfinfo"), {path("empty.pdf")});
        if (!info)
            QSKIP("poppler-utils are not installed");
        QVERIFY(info->contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
        const QString text =
            *poppler(QStringLiteral("pdftotext"), {path("empty.pdf"), QStringLiteral("-")});
        for (const char *study : {"V(L)", "V(L1)", "V(F)"})
            QVERIFY(text.contains(QStringLiteral("Исследование %1: не вычислено.").arg(study)));
        QVERIFY(text.contains(QStringLiteral("Не вычислено: состав даёт исследование V(L).")));
    }

    // Every control the keyboard reaches, and every chart, has a name and a
    // description through Qt's accessibility interface.
    void accessibleNames()
    {
        QList<QWidget *> reachable;
        for (QWidget *w : form_->findChildren<QWidget *>())
            if ((w->focusPolicy() & Qt::TabFocus) && !qobject_cast<QTabBar *>(w->parentWidget()))
                reachable << w;
        reachable << chartView("Chart1") << chartView("Chart2") << chartView("Chart3");
        QVERIFY(reachable.size() > 30);
        // The tab strip speaks for its current tab; each tab has a name and a description.
        for (QWidget *w : reachable) {
            QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
            QVERIFY(a);
            const QString what = w->objectName() + QLatin1Char(' ') + w->metaObject()->className();
            QVERIFY2(!a->text(QAccessible::Name).isEmpty(), qPrintable(what));
            if (qobject_cast<QTabBar *>(w)) {
                QVERIFY(a->childCount() >= 6); // the six tabs, then its scroll buttons
                for (int i = 0; i < 6; ++i) {
                    QVERIFY(!a->child(i)->text(QAccessible::Name).isEmpty());
                    QVERIFY(!a->child(i)->text(QAccessible::Description).isEmpty());
                }
                continue;
            }
            QVERIFY2(!a->text(QAccessible::Description).isEmpty(), qPrintable(what));
        }
        // The page control lists its pages by their captions, as words of a sentence.
        QCOMPARE(pages()->accessibleDescription(),
                 QStringLiteral("Страницы: титульный лист, параметры, доп. параметры, V(L), V(L1), "
                                "V(F); Ctrl+Tab — следующая страница"));
        QAccessibleInterface *edit = QAccessible::queryAccessibleInterface(lineEdit("Edit_F"));
        QCOMPARE(edit->text(QAccessible::Name), QStringLiteral("F"));
        QCOMPARE(edit->text(QAccessible::Description),
                 QStringLiteral("Глуьина размещения полос, м"));
        QAccessibleInterface *button =
            QAccessible::queryAccessibleInterface(this->button("BitBtn2"));
        QCOMPARE(button->text(QAccessible::Name), QStringLiteral("Вычислить"));

        QAccessibleInterface *chart = QAccessible::queryAccessibleInterface(chartView("Chart1"));
        QCOMPARE(chart->text(QAccessible::Name), QStringLiteral("График V(L)"));
        QCOMPARE(chart->text(QAccessible::Description),
                 QStringLiteral("Исследование V(L): не вычислено."));
        compute(3);
        const QString described = chart->text(QAccessible::Description);
        const QString summary =
            QStringLiteral("Исследование V(L): L от 2,7 до 4,046646 м, 400 точек. Оптимум: L = "
                           "3,135382 м; V = 53,267372 дм³; N = 30.");
        QVERIFY2(described.startsWith(summary), qPrintable(described));

        // Then where the ring is, in the chart's own coordinates, as a tool
        // outside the program finds it: pointing there reads the optimum out.
        const QRegularExpression ring(
            QStringLiteral("^ Кольцо оптимума: в (\\d+) пикс\\. от левого и в (\\d+) пикс\\. от "
                           "верхнего края графика\\.$"));
        const QRegularExpressionMatch place = ring.match(described.mid(summary.size()));
        QVERIFY2(place.hasMatch(), qPrintable(described));
        QWidget *viewport = chartView("Chart1")->viewport();
        const QPoint at = viewport->mapFrom(
            chartView("Chart1"), QPoint(place.captured(1).toInt(), place.captured(2).toInt()));
        QTest::mouseMove(viewport, at);
        QTRY_COMPARE(statusBar()->currentMessage(),
                     QStringLiteral("Оптимум: L = 3,135382 м; V = 53,267372 дм³; N = 30"));

        // Panned away from the ring, the chart no longer places it; the
        // whole curve places it again.
        auto *axisX =
            qobject_cast<QValueAxis *>(chartView("Chart1")->chart()->axes(Qt::Horizontal)[0]);
        axisX->setRange(3.5, 4);
        QCOMPARE(chart->text(QAccessible::Description), summary);
        chartL()->showWholeCurve();
        QVERIFY(ring.match(chart->text(QAccessible::Description).mid(summary.size())).hasMatch());

        // The count's noun in the form its number takes: V(L1)'s 401 points.
        compute(4);
        const QString l1 = QAccessible::queryAccessibleInterface(chartView("Chart2"))
                               ->text(QAccessible::Description);
        QVERIFY2(l1.contains(QStringLiteral(" м, 401 точка. Оптимум: ")), qPrintable(l1));
    }
};

int main(int argc, char *argv[])
{
    qputenv("LC_ALL", "ru_RU.UTF-8");
    QApplication application(argc, argv);
    ResultsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "results_test.moc"
