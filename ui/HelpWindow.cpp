#include "HelpWindow.h"

#include <QAction>
#include <QFile>
#include <QLocale>
#include <QShortcut>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

#include "ParameterFields.h"
#include "TaskLimits.h"
#include "Translation.h"

namespace {

constexpr QSize kHelpSize(640, 560);

// A number of the parameter table as the panel writes it, with the user's
// decimal separator.
QString number(double value)
{
    QLocale locale = QLocale::system();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'g', 6);
}

QString rangeOf(const ParameterField &field)
{
    const QString letter = QString::fromUtf8(field.parameter.letter);
    for (const TaskRange &r : kTaskRanges)
        if (letter == QString::fromUtf8(r.letter))
            return HelpWindow::tr("от %1 до %2").arg(number(r.low), number(r.high));
    if (letter == QStringLiteral("L1"))
        return HelpWindow::tr("больше L");
    if (field.group == FieldGroup::Seasonal)
        return HelpWindow::tr("из таблицы сезонности");
    return QStringLiteral("—");
}

} // namespace

QString HelpText()
{
    QFile file(HelpPagePath());
    if (!file.open(QIODevice::ReadOnly))
        return HelpWindow::tr("Текст справки не найден.");
    QString rows;
    for (const ParameterField &f : kParameterFields) {
        rows += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td><td>%5</td></tr>\n")
                    .arg(QString::fromUtf8(f.parameter.letter),
                         ExerciseText(f.name).simplified().toHtmlEscaped(),
                         *f.unit ? ExerciseText(f.unit) : QStringLiteral("—"), rangeOf(f),
                         DefaultText(f));
    }
    return QString::fromUtf8(file.readAll()).replace(QStringLiteral("{{parameters}}"), rows);
}

HelpWindow::HelpWindow(QWidget *window) : QWidget(window, Qt::Window)
{
    setObjectName(QStringLiteral("HelpWindow"));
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
        auto *f1 = new QShortcut(QKeySequence::HelpContents, w, [this] { showHelp(); });
        f1->setContext(Qt::WindowShortcut);
    }
    auto *close = new QShortcut(QKeySequence(Qt::Key_Escape), this, [this] { hide(); });
    close->setContext(Qt::WindowShortcut);

    menuAction_ = new QAction(tr("Справка (F1)"), this);
    menuAction_->setObjectName(QStringLiteral("HelpAction"));
    connect(menuAction_, &QAction::triggered, this, &HelpWindow::showHelp);
}

void HelpWindow::showHelp()
{
    // Laid out when first asked for, not while the program starts.
    if (browser_->document()->isEmpty())
        browser_->setHtml(HelpText());
    show();
    raise();
    activateWindow();
}
