/*
 * Builds the window's export actions from a table, keeps them enabled or disabled, and carries out
 * the copies and saves they start. setCurrent(), setStudyRunning() and the store's changed signal
 * lead to update(), which derives each action's state from the current page, the store and
 * studyRunning_. The CSV, PNG, SVG and PDF methods each hand save() a writer; save() settles the
 * path and lets SaveFile run it. While a PNG is drawn the window still handles events, so busy_
 * and closeAfterSave_ carry a request to close over to the end of that save.
 */
#include "ResultsExport.h"

#include <utility>

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QChartView>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QWindow>

#include "BusyWork.h"
#include "ChartExport.h"
#include "Dialogs.h"
#include "NumberSettings.h"
#include "PointsText.h"
#include "ReportDrawing.h"
#include "ResultsStore.h"
#include "SafeSave.h"
#include "StudyPage.h"
#include "Texts.h"
#include "Translation.h"

namespace {

// Only marked for translation here; setStudyRunning() translates it with tr(), so the context
// named must stay that of the class.
const char kNoExportsWhileStudying[] =
    QT_TRANSLATE_NOOP("ResultsExport", "Сохранение и отчёт недоступны, пока идёт расчёт");

// A name without an extension gets `suffix`; one the user gave is kept.
QString withSuffix(const QString &path, const QString &suffix)
{
    // "chart" becomes "chart.png", but "chart.v2" stays as it is, because "v2" already counts as
    // an extension.
    return QFileInfo(path).suffix().isEmpty() ? path + QLatin1Char('.') + suffix : path;
}

} // namespace

ResultsExport::ResultsExport(QWidget *window, Dialogs &dialogs, const ResultsStore &results,
                             std::function<ReportDocument()> report)
    : QObject(window), window_(window), dialogs_(dialogs), results_(results),
      report_(std::move(report))
{
    setObjectName(QStringLiteral("ResultsExport"));
    for (const ExportAction &row : actions()) {
        auto *action = this->*row.action = new QAction(tr(row.text), window);
        action->setObjectName(QLatin1String(row.name));
        action->setShortcut(row.shortcut);
        action->setShortcutContext(Qt::WindowShortcut);
        window->addAction(action);
        connect(action, &QAction::triggered, this, [this, run = row.run] { run(*this); });
    }

    menu_ = new QMenu(window);
    menu_->setObjectName(QStringLiteral("ChartMenu"));
    // Four groups, 0 to 3, give three separators. A row with kNotInMenu (-1) matches no pass of
    // the loop, so its action is reached by its shortcut alone.
    for (int group = kViewGroup; group <= kReportGroup; ++group) {
        if (group != kViewGroup)
            menu_->addSeparator();
        for (const ExportAction &row : actions())
            if (row.menuGroup == group)
                menu_->addAction(this->*row.action);
    }

    // The menu key on a control that has no menu of its own reaches the window.
    window->installEventFilter(this);
    connect(&results, &ResultsStore::changed, this, &ResultsExport::update);
    update();
}

void ResultsExport::setCurrent(StudyPage *page)
{
    if (current_ == page)
        return;
    // Without this a page left behind could still open the menu, and one shown a second time would
    // be connected twice and open it twice.
    if (current_)
        disconnect(current_, nullptr, this, nullptr);
    current_ = page;
    if (current_)
        connect(current_, &StudyPage::menuRequested, this,
                [this](QPoint global) { showMenu(global); });
    update();
}

bool ResultsExport::computed() const
{
    return current_ && results_.current(current_->kind());
}

const StudyResult &ResultsExport::result() const
{
    // Needs a current page; callers check computed() first, which also rules out an empty result.
    return results_.result(current_->kind());
}

void ResultsExport::update()
{
    for (const ExportAction &row : actions()) {
        bool enabled = false;
        switch (row.needs) {
        case ExportNeeds::FinishedStudy:
            enabled = computed() && !studyRunning_;
            break;
        case ExportNeeds::NoStudyRunning:
            enabled = !studyRunning_;
            break;
        case ExportNeeds::Points:
            // Asks the page rather than the store and leaves studyRunning_ aside, so an action of
            // this kind can stay enabled while a study runs.
            enabled = current_ && current_->hasPoints();
            break;
        case ExportNeeds::Chart:
            enabled = current_ != nullptr;
            break;
        }
        (this->*row.action)->setEnabled(enabled);
    }
}

QString ResultsExport::menuHint() const
{
    const auto keys = [](const QKeySequence &shortcut) {
        return shortcut.toString(QKeySequence::PortableText);
    };
    // The keys are read from the actions themselves, so a shortcut changed in the table changes
    // here too.
    return tr("Правая кнопка мыши или %1 — меню: показать всю кривую (%2), копировать "
              "точки (%3), сохранить их в CSV (%4), сохранить график в PNG или SVG, "
              "отчёт в PDF (%5), справка (%6).")
        .arg(keys(openMenu->shortcut()), keys(showWhole->shortcut()), keys(copyPoints->shortcut()),
             keys(savePoints->shortcut()), keys(saveReport->shortcut()),
             keys(QKeySequence(QKeySequence::HelpContents)));
}

void ResultsExport::setStudyRunning(bool running)
{
    if (studyRunning_ == running)
        return;
    studyRunning_ = running;
    update();
    if (running)
        tell(tr(kNoExportsWhileStudying));
    else
        withdrawMessage();
}

void ResultsExport::showMenu(QPoint globalPosition)
{
    if (!current_)
        return;
    // Points can appear on the page without a signal from the store, so the states are refreshed
    // just before the menu shows them.
    update();
    // A null QPoint is (0, 0), the value of the default argument.
    if (globalPosition.isNull()) {
        QChartView *view = current_->chartView();
        globalPosition = view->mapToGlobal(view->rect().center());
    }
    menu_->exec(globalPosition);
}

bool ResultsExport::eventFilter(QObject *watched, QEvent *event)
{
    // Mouse requests pass through, as the pages report those by menuRequested; taking them here
    // too could open the menu twice. Returning true ends the handling of the key's event.
    if (watched == window_ && event->type() == QEvent::ContextMenu && current_ &&
        static_cast<QContextMenuEvent *>(event)->reason() == QContextMenuEvent::Keyboard) {
        showMenu();
        return true;
    }
    return false;
}

QString ResultsExport::clipboardText() const
{
    if (!computed())
        return {};
    return QString::fromStdString(TranslatedPointsTable(
        current_->kind(), result().Points, ClipboardFormat(RegionalDecimalSeparator())));
}

void ResultsExport::copyPointsToClipboard()
{
    if (!computed())
        return;
    QGuiApplication::clipboard()->setText(clipboardText());
    tell(tr("Точки %1 скопированы в буфер обмена: %2")
             .arg(current_->title())
             .arg(result().Points.size()));
}

void ResultsExport::savePointsAsCsv()
{
    if (!computed())
        return;
    // The UTF-8 byte-order mark first: without it spreadsheet programs take
    // the Cyrillic header for text in a legacy code page.
    const std::string csv =
        "\xEF\xBB\xBF" + TranslatedPointsTable(current_->kind(), result().Points,
                                               CsvFormat(RegionalDecimalSeparator()));
    save(tr("Сохранить точки в CSV"), current_->title() + QStringLiteral(".csv"),
         tr("Таблица CSV (*.csv)"), QStringLiteral("csv"), [&csv](QIODevice &file) {
             // A short write counts as a failure, and SaveFile then leaves the disk alone.
             return file.write(csv.data(), static_cast<qint64>(csv.size())) ==
                    static_cast<qint64>(csv.size());
         });
}

// A view of 800×600 at a pixel ratio of 1.5 gives 1200×900 pixels drawn at scale 1.5, as on the
// screen; a size the user chose is drawn at scale 1. When a side exceeds kLargestImageSide both
// shrink by the same factor, and expandedTo() keeps a very thin picture from rounding to a side of
// 0.
void ResultsExport::saveChartAsPng(bool chooseSize)
{
    if (!computed())
        return;
    QChartView *view = current_->chartView();
    const qreal ratio = view->devicePixelRatioF();
    QSize size = view->size() * ratio;
    if (chooseSize) {
        const std::optional<QSize> chosen = files_->imageSize(window_, size);
        if (!chosen)
            return;
        size = *chosen;
    }
    // No side longer than the largest the user may choose, the shape kept.
    if (const int longest = std::max(size.width(), size.height()); longest > kLargestImageSide)
        size = (QSizeF(size) * kLargestImageSide / longest).toSize().expandedTo(QSize(1, 1));
    const qreal scale = chooseSize ? 1 : ratio;
    const QChart &chart = *view->chart();
    save(tr("Сохранить график в PNG"), current_->title() + QStringLiteral(".png"),
         tr("Изображение PNG (*.png)"), QStringLiteral("png"), [&](QIODevice &file) {
             BusyWork busy(window_, tr("Сохранение графика %1 в PNG…").arg(current_->title()));
             busy_ = &busy;
             // busy lives on this lambda's stack, so busy_ must be null again on each way out.
             // Declared after busy, the guard runs before busy is destroyed.
             const auto done = qScopeGuard([this] { busy_ = nullptr; });
             const QImage image = ChartImage(chart, size, scale, [&](double part) {
                 busy.setProgress(part);
                 // The hook is emptied before it is called, so later progress steps, or one
                 // reached from within the hook, don't run it again.
                 if (whileSaving_)
                     std::exchange(whileSaving_, {})();
             });
             if (image.isNull())
                 return false;
             // A failed encoding comes back as an empty array, which the return below turns into a
             // failed save.
             const QByteArray png = busy.aside([&image] {
                 QByteArray bytes;
                 QBuffer buffer(&bytes);
                 buffer.open(QIODevice::WriteOnly);
                 return image.save(&buffer, "PNG") ? bytes : QByteArray();
             });
             return !png.isEmpty() && file.write(png) == png.size();
         });
    // Asked to close meanwhile: now that the file is saved (or the failure shown).
    if (std::exchange(closeAfterSave_, false))
        window_->close();
}

void ResultsExport::closeWhenSaved()
{
    if (!busy_)
        return;
    // Only noted here: closing at once would pull the window from under the drawing.
    // saveChartAsPng() reads and resets the flag after save() has returned.
    closeAfterSave_ = true;
    busy_->setLabel(busy_->label() + u'\n' + tr("Окно закроется, когда сохранение закончится."));
}

void ResultsExport::saveChartAsSvg()
{
    if (!computed())
        return;
    QChartView *view = current_->chartView();
    const QChart &chart = *view->chart();
    // The size in logical pixels, without the pixel ratio: a vector drawing scales without loss.
    const QSize size = view->size();
    save(tr("Сохранить график в SVG"), current_->title() + QStringLiteral(".svg"),
         tr("Рисунок SVG (*.svg)"), QStringLiteral("svg"),
         [&](QIODevice &file) { return WriteChartSvg(chart, size, file); });
}

void ResultsExport::saveReportAsPdf()
{
    // Gathered before the dialog opens, so the PDF holds what the window showed when the report
    // was asked for.
    const ReportDocument document = report_();
    save(tr("Сохранить отчёт в PDF"), tr("Отчёт.pdf"), tr("Документ PDF (*.pdf)"),
         QStringLiteral("pdf"), [&](QIODevice &file) { return WriteReportPdf({document}, file); });
}

// The writer runs inside this call, after the name is settled, so callers may capture their locals
// by reference. A cancelled dialog ends it silently; a failure is shown in a message box and a
// success in the status bar.
void ResultsExport::save(const QString &caption, const QString &suggested, const QString &filter,
                         const QString &suffix, const std::function<bool(QIODevice &)> &write)
{
    // The documents folder at first, the home folder where there is none.
    QString folder = folders_.value(suffix);
    if (folder.isEmpty()) {
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (folder.isEmpty() || !QDir(folder).exists())
            folder = QDir::homePath();
    }
    const QString chosen =
        files_->saveFileName(window_, caption, QDir(folder).filePath(suggested), filter);
    if (chosen.isEmpty())
        return;
    const QString path = withSuffix(chosen, suffix);
    // The dialog asked about the name it returned; one that got its extension
    // only now ("data." gives "data..csv") is asked about here.
    if (path != chosen && QFileInfo::exists(path) && !files_->replaceFile(window_, caption, path))
        return;
    // A pipe, a device or a socket: opening one may wait until someone reads
    // it, and the window would hang meanwhile. Only files are saved over
    // (a folder the save itself refuses, saying so).
    if (const QFileInfo target(path); target.exists() && !target.isFile() && !target.isDir()) {
        dialogs_.message(window_,
                         tr("Не удалось сохранить файл «%1»: под этим именем не обычный файл, а "
                            "канал, устройство или сокет. Выберите другое имя.")
                             .arg(QDir::toNativeSeparators(path)),
                         ExerciseText(texts::errorCaption), Owner::MainWindow);
        return;
    }
    const QString failure = SaveFile(path, write);
    if (!failure.isEmpty()) {
        dialogs_.message(window_, failure, ExerciseText(texts::errorCaption), Owner::MainWindow);
        return;
    }
    // Remembered only after a successful save, and under the kind's own suffix: a CSV saved as
    // "points.txt" still sets the folder for "csv".
    folders_.insert(suffix, QFileInfo(path).absolutePath());
    tell(tr("Сохранено: %1").arg(QDir::toNativeSeparators(path)));
}

void ResultsExport::withdrawMessage()
{
    if (told_.isEmpty())
        return;
    // Another message may have replaced ours since, and that one must stay; told_ is forgotten in
    // either case.
    if (auto *status = window_->findChild<QStatusBar *>();
        status && status->currentMessage() == told_)
        tell(QString());
    told_.clear();
}

void ResultsExport::tell(const QString &text)
{
    // Kept so that withdrawMessage() can recognise the text later. The event is the one Qt uses
    // for status tips, which a main window shows in its status bar; an empty text clears it.
    told_ = text;
    QStatusTipEvent tip(text);
    QApplication::sendEvent(window_, &tip);
}
