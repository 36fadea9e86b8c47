// Every text the program shows goes through the translation. The program runs
// in a translation made from what lupdate finds in the sources, in which each
// text reads "[[text]]"; whatever the window, its menus, its messages and its
// dialogs show outside such marks must hold no Cyrillic letter: those were
// never translated. The texts the model composes are translated with their
// numbers in them.

#include <functional>
#include <memory>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

#include "CalcState.h"
#include "Dialogs.h"
#include "PageControl.h"
#include "RecordingDialogs.h"
#include "ResultsExport.h"
#include "Translation.h"
#include "Unit1.h"

namespace {

// The text with every "[[…]]" taken out, innermost first: a translated text
// may hold another ("[[Справка — [[caption]]]]").
QString unmarked(QString text)
{
    static const QRegularExpression marked(QStringLiteral(R"(\[\[[^\[\]]*\]\])"));
    while (text.contains(marked))
        text.remove(marked);
    return text;
}

bool untranslated(const QString &text)
{
    static const QRegularExpression cyrillic(QStringLiteral(R"(\p{Cyrillic})"));
    return unmarked(text).contains(cyrillic);
}

// Every text of `root` and what it holds, as the user or assistive technology
// meets it, each with where it was found.
QList<QPair<QString, QString>> textsOf(QWidget *root)
{
    QList<QPair<QString, QString>> found;
    const auto add = [&found](QObject *where, const char *what, const QString &text) {
        found.append({where->objectName() + u'.' + QLatin1String(what) + u' ' +
                          where->metaObject()->className(),
                      text});
    };
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *w : widgets) {
        if (w->isWindow())
            add(w, "windowTitle", w->windowTitle());
        add(w, "toolTip", w->toolTip());
        add(w, "statusTip", w->statusTip());
        add(w, "accessibleName", w->accessibleName());
        add(w, "accessibleDescription", w->accessibleDescription());
        if (auto *label = qobject_cast<QLabel *>(w))
            add(w, "text", label->text());
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            add(w, "text", button->text());
        // The help page is a translation file of its own, whole.
        if (auto *memo = qobject_cast<QTextEdit *>(w); memo && !qobject_cast<QTextBrowser *>(w))
            add(w, "text", memo->toPlainText());
        if (auto *edit = qobject_cast<QLineEdit *>(w))
            add(w, "placeholder", edit->placeholderText());
        if (auto *tabs = qobject_cast<QTabWidget *>(w))
            for (int i = 0; i < tabs->count(); ++i) {
                add(w, "tabText", tabs->tabText(i));
                add(w, "tabToolTip", tabs->tabToolTip(i));
            }
        if (auto *status = qobject_cast<QStatusBar *>(w))
            add(w, "message", status->currentMessage());
        if (auto *menu = qobject_cast<QMenu *>(w))
            add(w, "title", menu->title());
        if (auto *view = qobject_cast<QChartView *>(w)) {
            QChart *chart = view->chart();
            add(w, "chart title", chart->title());
            for (QAbstractAxis *axis : chart->axes())
                add(w, "axis title", axis->titleText());
            for (QAbstractSeries *series : chart->series())
                add(series, "name", series->name());
        }
    }
    for (QAction *action : root->findChildren<QAction *>()) {
        add(action, "text", action->text());
        add(action, "toolTip", action->toolTip());
        add(action, "statusTip", action->statusTip());
    }
    return found;
}

// The texts of the dialog `open` shows, taken while it is open; it is then closed.
QList<QPair<QString, QString>> textsOfDialog(const std::function<void()> &open)
{
    QList<QPair<QString, QString>> found;
    QTimer::singleShot(0, [&found] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *dialog = qobject_cast<QDialog *>(w); dialog && dialog->isVisible()) {
                found += textsOf(dialog);
                dialog->reject();
            }
    });
    open();
    return found;
}

// A file chooser that records what the save dialog would show and answers
// with a name in `folder`.
class RecordingFiles : public FileChooser {
public:
    QString folder;
    QStringList asked;

    QString saveFileName(QWidget *, const QString &caption, const QString &suggested,
                         const QString &filter) override
    {
        asked << caption << QFileInfo(suggested).fileName() << filter;
        return folder + u'/' + QFileInfo(suggested).fileName();
    }
    std::optional<QSize> imageSize(QWidget *, QSize suggested) override { return suggested; }
    bool replaceFile(QWidget *, const QString &, const QString &) override { return true; }
};

} // namespace

class PseudoTranslationTest : public QObject {
    Q_OBJECT

    RecordingDialogs dialogs_;
    CalcState calc_{};
    std::unique_ptr<TForm1> form_;
    QList<QPair<QString, QString>> shown_; // every text met, with where

    void click(const char *button)
    {
        auto *b = form_->findChild<QAbstractButton *>(QLatin1String(button));
        QVERIFY2(b, button);
        QTest::mouseClick(b, Qt::LeftButton);
        QCoreApplication::processEvents();
    }

    void verifyAllTranslated(const QList<QPair<QString, QString>> &texts)
    {
        QStringList left;
        for (const auto &[where, text] : texts)
            if (untranslated(text))
                left << where + QStringLiteral(": ") + text;
        left.removeDuplicates();
        for (const QString &text : left)
            qWarning("untranslated: %s", qPrintable(text));
        QVERIFY2(left.isEmpty(), "texts shown untranslated, listed above");
    }

private slots:
    void initTestCase()
    {
        form_ = std::make_unique<TForm1>(dialogs_, calc_);
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        form_->completeWindow();
    }

    // The pages one after another, as the Next buttons lead, each study computed
    // on its page: the composition, the summaries, the charts' descriptions.
    void everyPageAndStudy()
    {
        shown_ += textsOf(form_.get());
        const struct {
            const char *compute; // on the page, or null
            const char *next;    // to the next page, or null on the last
        } pages[] = {{nullptr, "BitBtn7"},   {nullptr, "BitBtn9"},   {nullptr, "BitBtn8"},
                     {"BitBtn1", "BitBtn6"}, {"BitBtn2", "BitBtn4"}, {"BitBtn3", nullptr}};
        for (const auto &page : pages) {
            if (page.compute)
                click(page.compute);
            shown_ += textsOf(form_.get());
            if (page.next)
                click(page.next);
        }
        QVERIFY(form_->findChild<QTextEdit *>(QStringLiteral("Memo15"))
                    ->toPlainText()
                    .contains(QRegularExpression(QStringLiteral(R"(^\[\[.*\d.*\d.*\]\]$)"))));
        verifyAllTranslated(shown_);
    }

    // The model's warnings and the window's messages, under their captions.
    void messages()
    {
        dialogs_.shown.clear();
        auto *thin = form_->findChild<QLineEdit *>(QStringLiteral("Edit_D"));
        thin->setText(QStringLiteral("0,01"));
        click("BitBtn3");
        thin->setText(QStringLiteral("0,07"));
        auto *tabs = form_->findChild<PageControl *>(QStringLiteral("PageControl1"));
        tabs->setCurrentIndex(1);
        form_->findChild<QLineEdit *>(QStringLiteral("Edit_L"))->setText(QStringLiteral("1"));
        tabs->requestPage(2, PageControl::Request::TabStrip); // refused: L is out of its range
        form_->findChild<QLineEdit *>(QStringLiteral("Edit_L"))->setText(QStringLiteral("2,7"));
        QVERIFY(dialogs_.shown.size() >= 2);
        QList<QPair<QString, QString>> texts;
        for (const ShownBox &box : dialogs_.shown)
            texts << qMakePair(QStringLiteral("box"), box.text)
                  << qMakePair(QStringLiteral("box caption"), box.caption);
        verifyAllTranslated(texts);
    }

    // The chart's menu, the points' column headings, the save dialog's
    // questions, and what the status bar and the error message say after a save.
    void exportsAndDialogs()
    {
        auto *tabs = form_->findChild<QTabWidget *>(QStringLiteral("PageControl1"));
        tabs->setCurrentIndex(3);

        click("BitBtn1");
        auto *exports = form_->findChild<ResultsExport *>();
        QVERIFY(exports);
        QTemporaryDir folder;
        RecordingFiles files;
        files.folder = folder.path();
        exports->setFileChooser(files);
        QList<QPair<QString, QString>> texts = textsOf(exports->menu());
        texts << qMakePair(QStringLiteral("clipboard"), exports->clipboardText());
        exports->savePoints->trigger();
        const QString saved = form_->findChild<QStatusBar *>()->currentMessage();
        QVERIFY(saved.contains(folder.path()));
        texts << qMakePair(QStringLiteral("status bar"), saved);
        files.folder = folder.filePath(QStringLiteral("missing"));
        dialogs_.shown.clear();
        exports->savePoints->trigger(); // fails: the folder is not there
        QCOMPARE(dialogs_.shown.size(), 1);
        QCOMPARE(files.asked.size(), 6);
        for (const QString &asked : files.asked)
            texts << qMakePair(QStringLiteral("save dialog"), asked);
        for (const ShownBox &box : dialogs_.shown)
            texts << qMakePair(QStringLiteral("box"), box.text)
                  << qMakePair(QStringLiteral("box caption"), box.caption);

        DialogFileChooser real;
        texts += textsOfDialog([&] { real.imageSize(form_.get(), QSize(100, 100)); });
        texts += textsOfDialog([&] {
            real.replaceFile(form_.get(), QStringLiteral("caption"), folder.filePath("a.csv"));
        });
        MessageBoxDialogs boxes;
        texts += textsOfDialog([&] {
            boxes.sweepWarning(form_.get(), QStringLiteral("text"), QStringLiteral("caption"));
        });
        QVERIFY(texts.size() > 30);
        verifyAllTranslated(texts);
    }

    // The texts the model composes keep its numbers as it wrote them.
    void modelTextsKeepTheirNumbers()
    {
        QCOMPARE(ModelText("Система заземления состоит из 24 вертикальных электродов и 23 "
                           "горизонтальных электродов"),
                 QStringLiteral("[[Система заземления состоит из 24 вертикальных электродов и 23 "
                                "горизонтальных электродов]]"));
        QCOMPARE(ModelText("Оптимум: L = 3,135382 м; V = 53,267372 дм³; N = 30"),
                 QStringLiteral("[[Оптимум: [[L = 3,135382 м; V = 53,267372 дм³; N = 30]]]]"));
        // What no text of the exercise makes stays as it is.
        for (const char *text : {"'x' is not a valid floating point value", "Оптимум", ""})
            QCOMPARE(ModelText(text), QString::fromUtf8(text));
    }

    // A language without a help page of its own gets the Russian one.
    void helpFallsBackToRussian()
    {
        QCOMPARE(HelpPagePath(), QStringLiteral(":/texts/help.ru.html"));
    }
};

int main(int argc, char *argv[])
{
    // Regional settings as the default texts expect them, and English as the
    // language, whose translation is the marked one here.
    qputenv("LC_ALL", "ru_RU.UTF-8");
    qputenv("LANGUAGE", "en");
    QApplication application(argc, argv);
    if (InstallTranslations(application) != QStringLiteral("en")) {
        qCritical("The marked translation did not load as English");
        return 1;
    }
    PseudoTranslationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "pseudo_translation_test.moc"
