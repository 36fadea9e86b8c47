#include "ResultsExport.h"

#include <chrono>
#include <future>

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QChartView>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QMenu>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QWindow>

#include "ChartExport.h"
#include "Dialogs.h"
#include "PointsText.h"
#include "SafeSave.h"
#include "Sizing.h"
#include "StudyChart.h"
#include "Translation.h"

namespace {

// The longest side of a PNG the user may ask for, in pixels: 8 000 x 8 000
// takes a quarter of a gigabyte while it is drawn.
constexpr int kLargestImageSide = 8000;

// While it lives, the program shows that it is busy: the busy cursor, and a
// progress dialog when the work lasts; the window keeps repainting, the
// user's input waits.
class BusyWork {
public:
    BusyWork(QWidget *window, const QString &label) : progress_(label, QString(), 0, kSteps, window)
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        progress_.setObjectName(QStringLiteral("ExportProgress"));
        progress_.setWindowTitle(window->windowTitle());
        progress_.setWindowModality(Qt::WindowModal);
        progress_.setCancelButton(nullptr);
        progress_.setMinimumDuration(300);
        progress_.setValue(0);
    }
    ~BusyWork() { QApplication::restoreOverrideCursor(); }
    BusyWork(const BusyWork &) = delete;
    BusyWork &operator=(const BusyWork &) = delete;

    // So much of the work is done, from 0 to 1.
    void setProgress(double part)
    {
        progress_.setValue(static_cast<int>(part * kSteps));
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }

    // Runs `work` on a thread of its own and returns its result; meanwhile
    // the window repaints and the dialog shows work of unknown length.
    template <class Work>
    auto aside(Work work)
    {
        progress_.setRange(0, 0);
        auto result = std::async(std::launch::async, std::move(work));
        while (result.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        return result.get();
    }

private:
    static constexpr int kSteps = 1000;
    QProgressDialog progress_;
};

const char kNoExportsWhileStudying[] =
    QT_TRANSLATE_NOOP("ResultsExport", "Сохранение и отчёт недоступны, пока идёт расчёт");

QAction *makeAction(QWidget *window, const char *name, const QString &text,
                    const QKeySequence &shortcut = {})
{
    auto *action = new QAction(text, window);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
    window->addAction(action);
    return action;
}

// A name without an extension gets `suffix`; one the user gave is kept.
QString withSuffix(const QString &path, const QString &suffix)
{
    return QFileInfo(path).suffix().isEmpty() ? path + QLatin1Char('.') + suffix : path;
}

} // namespace

QString DialogFileChooser::saveFileName(QWidget *window, const QString &caption,
                                        const QString &suggested, const QString &filter)
{
    QFileDialog dialog(window, caption, suggested, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an extension gets the one of the filter, and the
    // dialog asks before it replaces a file of that name.
    dialog.setDefaultSuffix(QFileInfo(suggested).suffix());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().front();
}

std::optional<QSize> DialogFileChooser::imageSize(QWidget *window, QSize suggested)
{
    QDialog dialog(window);
    dialog.setWindowTitle(ResultsExport::tr("Размер изображения"));
    auto *form = new QFormLayout(&dialog);
    QSpinBox *sides[2];
    const struct {
        const char *label;
        int value;
    } rows[] = {{QT_TRANSLATE_NOOP("ResultsExport", "&Ширина, пикс.:"), suggested.width()},
                {QT_TRANSLATE_NOOP("ResultsExport", "&Высота, пикс.:"), suggested.height()}};
    for (int i = 0; i < 2; ++i) {
        sides[i] = new QSpinBox(&dialog);
        sides[i]->setRange(16, kLargestImageSide);
        sides[i]->setValue(rows[i].value);
        // The label without its mnemonic and its colon, where it has one.
        const QString name = ResultsExport::tr(rows[i].label).remove(u'&');
        sides[i]->setAccessibleName(name.endsWith(u':') ? name.chopped(1).trimmed() : name);
        form->addRow(ResultsExport::tr(rows[i].label), sides[i]);
    }
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return QSize(sides[0]->value(), sides[1]->value());
}

bool DialogFileChooser::replaceFile(QWidget *window, const QString &caption, const QString &path)
{
    QMessageBox box(QMessageBox::Warning, caption,
                    ResultsExport::tr("Файл «%1» уже существует.\nЗаменить его?")
                        .arg(QFileInfo(path).fileName()),
                    QMessageBox::NoButton, window);
    QPushButton *replace = box.addButton(ResultsExport::tr("Заменить"), QMessageBox::AcceptRole);
    QPushButton *keep = box.addButton(ResultsExport::tr("Отмена"), QMessageBox::RejectRole);
    box.setDefaultButton(keep);
    box.setEscapeButton(keep);
    box.exec();
    return box.clickedButton() == replace;
}

ResultsExport::ResultsExport(QWidget *window, Dialogs &dialogs,
                             std::function<ReportContent()> report)
    : QObject(window), window_(window), dialogs_(dialogs), report_(std::move(report))
{
    copyPoints = makeAction(window, "CopyPointsAction", tr("&Копировать точки"),
                            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    savePoints = makeAction(window, "SavePointsAction", tr("Сохранить точки в &CSV…"),
                            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    saveImage = makeAction(window, "SaveImageAction", tr("Сохранить график в &PNG…"));
    saveImageAt =
        makeAction(window, "SaveImageAtAction", tr("Сохранить график в PNG заданного &размера…"));
    saveSvg = makeAction(window, "SaveSvgAction", tr("Сохранить график в &SVG…"));
    saveReport = makeAction(window, "SaveReportAction", tr("Сохранить &отчёт в PDF…"),
                            QKeySequence(Qt::CTRL | Qt::Key_P));
    showWhole = makeAction(window, "ShowWholeCurveAction", tr("Показать &всю кривую"),
                           QKeySequence(Qt::CTRL | Qt::Key_0));
    openMenu = makeAction(window, "ChartMenuAction", tr("Меню графика"),
                          QKeySequence(Qt::SHIFT | Qt::Key_F10));

    connect(copyPoints, &QAction::triggered, this, &ResultsExport::copyPointsToClipboard);
    connect(savePoints, &QAction::triggered, this, &ResultsExport::savePointsAsCsv);
    connect(saveImage, &QAction::triggered, this, [this] { saveChartAsPng(false); });
    connect(saveImageAt, &QAction::triggered, this, [this] { saveChartAsPng(true); });
    connect(saveSvg, &QAction::triggered, this, &ResultsExport::saveChartAsSvg);
    connect(saveReport, &QAction::triggered, this, &ResultsExport::saveReportAsPdf);
    connect(showWhole, &QAction::triggered, this, [this] {
        if (current_)
            current_->showWholeCurve();
    });
    connect(openMenu, &QAction::triggered, this, [this] { showMenu(); });

    menu_ = new QMenu(window);
    menu_->setObjectName(QStringLiteral("ChartMenu"));
    menu_->addAction(showWhole);
    menu_->addSeparator();
    menu_->addActions({copyPoints, savePoints});
    menu_->addSeparator();
    menu_->addActions({saveImage, saveImageAt, saveSvg});
    menu_->addSeparator();
    menu_->addAction(saveReport);

    // The menu key on a control that has no menu of its own reaches the window.
    window->installEventFilter(this);
    update();
}

void ResultsExport::setCurrent(StudyChart *chart)
{
    if (current_ == chart)
        return;
    if (current_)
        disconnect(current_, nullptr, this, nullptr);
    current_ = chart;
    if (current_)
        connect(current_, &StudyChart::menuRequested, this,
                [this](QPoint global) { showMenu(global); });
    update();
}

void ResultsExport::update()
{
    const bool computed = current_ && current_->computed() && !studyRunning_;
    for (QAction *action : {copyPoints, savePoints, saveImage, saveImageAt, saveSvg})
        action->setEnabled(computed);
    saveReport->setEnabled(!studyRunning_);
    showWhole->setEnabled(current_ && current_->hasPoints());
    openMenu->setEnabled(current_ != nullptr);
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
    update();
    if (globalPosition.isNull()) {
        QChartView *view = current_->view();
        globalPosition = view->mapToGlobal(view->rect().center());
    }
    menu_->exec(globalPosition);
}

bool ResultsExport::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == window_ && event->type() == QEvent::ContextMenu && current_ &&
        static_cast<QContextMenuEvent *>(event)->reason() == QContextMenuEvent::Keyboard) {
        showMenu();
        return true;
    }
    return false;
}

QString ResultsExport::clipboardText() const
{
    if (!current_ || !current_->computed())
        return {};
    return QString::fromStdString(
        TranslatedPointsTable(current_->kind(), current_->result().Points,
                              ClipboardFormat(StudyChart::decimalSeparator())));
}

void ResultsExport::copyPointsToClipboard()
{
    if (!current_ || !current_->computed())
        return;
    QGuiApplication::clipboard()->setText(clipboardText());
    tell(tr("Точки %1 скопированы в буфер обмена: %2")
             .arg(current_->title())
             .arg(current_->result().Points.size()));
}

void ResultsExport::savePointsAsCsv()
{
    if (!current_ || !current_->computed())
        return;
    // The UTF-8 byte-order mark first: without it spreadsheet programs take
    // the Cyrillic header for text in a legacy code page.
    const std::string csv =
        "\xEF\xBB\xBF" + TranslatedPointsTable(current_->kind(), current_->result().Points,
                                               CsvFormat(StudyChart::decimalSeparator()));
    save(tr("Сохранить точки в CSV"), current_->title() + QStringLiteral(".csv"),
         tr("Таблица CSV (*.csv)"), QStringLiteral("csv"), [&csv](QIODevice &file) {
             return file.write(csv.data(), static_cast<qint64>(csv.size())) ==
                    static_cast<qint64>(csv.size());
         });
}

void ResultsExport::saveChartAsPng(bool chooseSize)
{
    if (!current_ || !current_->computed())
        return;
    QChartView *view = current_->view();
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
             const QImage image =
                 ChartImage(chart, size, scale, [&busy](double part) { busy.setProgress(part); });
             if (image.isNull())
                 return false;
             const QByteArray png = busy.aside([&image] {
                 QByteArray bytes;
                 QBuffer buffer(&bytes);
                 buffer.open(QIODevice::WriteOnly);
                 return image.save(&buffer, "PNG") ? bytes : QByteArray();
             });
             return !png.isEmpty() && file.write(png) == png.size();
         });
}

void ResultsExport::saveChartAsSvg()
{
    if (!current_ || !current_->computed())
        return;
    QChartView *view = current_->view();
    const QChart &chart = *view->chart();
    const QSize size = view->size();
    save(tr("Сохранить график в SVG"), current_->title() + QStringLiteral(".svg"),
         tr("Рисунок SVG (*.svg)"), QStringLiteral("svg"),
         [&](QIODevice &file) { return WriteChartSvg(chart, size, file); });
}

void ResultsExport::saveReportAsPdf()
{
    const ReportContent content = report_();
    save(tr("Сохранить отчёт в PDF"), tr("Отчёт.pdf"), tr("Документ PDF (*.pdf)"),
         QStringLiteral("pdf"), [&](QIODevice &file) { return WriteReport(content, file); });
}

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
    const QString failure = SaveFile(path, write);
    if (!failure.isEmpty()) {
        dialogs_.message(window_, failure, ExerciseText(kErrorCaption), Owner::MainWindow);
        return;
    }
    folders_.insert(suffix, QFileInfo(path).absolutePath());
    tell(tr("Сохранено: %1").arg(QDir::toNativeSeparators(path)));
}

void ResultsExport::withdrawMessage()
{
    if (told_.isEmpty())
        return;
    if (auto *status = window_->findChild<QStatusBar *>();
        status && status->currentMessage() == told_)
        tell(QString());
    told_.clear();
}

void ResultsExport::tell(const QString &text)
{
    told_ = text;
    QStatusTipEvent tip(text);
    QApplication::sendEvent(window_, &tip);
}
