/*
 * Builds the help window and the HTML it shows. HelpText() reads the help page and puts the
 * generated parameter rows into it. The F1 shortcuts and the menu action all end in showHelp(),
 * which fills the browser on first use and afterwards only brings the window forward. Escape hides
 * the window, so its contents stay loaded.
 */
#include "HelpWindow.h"

#include <QAction>
#include <QFile>
#include <QShortcut>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

#include "HelpTable.h"
#include "NumberSettings.h"
#include "Translation.h"

namespace {

constexpr QSize kHelpSize(640, 560);

} // namespace

QString HelpText()
{
    QFile file(HelpPagePath());
    if (!file.open(QIODevice::ReadOnly))
        return HelpWindow::tr("Текст справки не найден.");
    // The rows are written with the same decimal separator the program took for its numbers, so
    // the defaults read here as they do in the fields.
    const QString rows = QString::fromStdString(
        HelpParameterRows([](const char *text) { return ExerciseText(text).toStdString(); },
                          RegionalDecimalSeparator()));
    return QString::fromUtf8(file.readAll()).replace(QStringLiteral("{{parameters}}"), rows);
}

HelpWindow::HelpWindow(QWidget *window) : QWidget(window, Qt::Window)
{
    setObjectName(QStringLiteral("HelpWindow"));
    // The title is copied once, so the main window must have its title before the help is
    // constructed.
    setWindowTitle(tr("Справка — %1").arg(window->windowTitle()));
    resize(kHelpSize);
    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("HelpText"));
    browser_->setOpenLinks(false);
    browser_->setAccessibleName(tr("Справка"));
    browser_->setAccessibleDescription(
        tr("Параметры, формулы, исследования и клавиши графика; Esc закрывает"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);

    // F1 anywhere in the program: the main window and the help itself.
    for (QWidget *w : {window, static_cast<QWidget *>(this)}) {
        // A window shortcut fires only while its own window is active, and the help is a separate
        // window, so each of the two needs its own.
        auto *f1 = new QShortcut(QKeySequence::HelpContents, w, [this] { showHelp(); });
        f1->setContext(Qt::WindowShortcut);
    }
    auto *close = new QShortcut(QKeySequence(Qt::Key_Escape), this, [this] { hide(); });
    close->setContext(Qt::WindowShortcut);

    menuAction_ = new QAction(tr("Справка (F1)"), this);
    menuAction_->setObjectName(QStringLiteral("HelpAction"));
    connect(menuAction_, &QAction::triggered, this, &HelpWindow::showHelp);
}

// When the help file cannot be opened, the fallback message fills the document, so it is no longer
// empty and later calls do not try the file again.
void HelpWindow::showHelp()
{
    // Laid out when first asked for, not while the program starts.
    if (browser_->document()->isEmpty())
        browser_->setHtml(HelpText());
    show();
    raise();
    activateWindow();
}
