#pragma once

// A walk through everything the window shows a user, for the tests that run it
// in a translation: every page with its study computed, the model's warnings
// and the window's messages, the chart's menu, the save dialogs' questions and
// Qt's own dialogs. Each text comes with where it was found.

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
#include "Unit1.h"

using ShownTexts = QList<QPair<QString, QString>>; // where, text

// Every text of `root` and what it holds, as the user or assistive technology
// meets it, each with where it was found. The help page, a translation file of
// its own, is left out.
inline ShownTexts TextsOf(QWidget *root)
{
    ShownTexts found;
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
inline ShownTexts TextsOfDialog(const std::function<void()> &open)
{
    ShownTexts found;
    QTimer::singleShot(0, [&found] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *dialog = qobject_cast<QDialog *>(w); dialog && dialog->isVisible()) {
                found += TextsOf(dialog);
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

// A text shown that the translation missed.
using Untranslated = std::function<bool(const QString &)>;

class TranslationWalk {
protected:
    RecordingDialogs dialogs_;
    CalcState calc_{};
    std::unique_ptr<TForm1> form_;

    void openWindow()
    {
        form_ = std::make_unique<TForm1>(dialogs_, calc_);
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        form_->completeWindow();
    }

    void click(const char *button)
    {
        auto *b = form_->findChild<QAbstractButton *>(QLatin1String(button));
        QVERIFY2(b, button);
        QTest::mouseClick(b, Qt::LeftButton);
        QCoreApplication::processEvents();
    }

    // The texts of the boxes shown since `dialogs_.shown` was last cleared.
    ShownTexts boxes() const
    {
        ShownTexts texts;
        for (const ShownBox &box : dialogs_.shown)
            texts << qMakePair(QStringLiteral("box"), box.text)
                  << qMakePair(QStringLiteral("box caption"), box.caption);
        return texts;
    }

    // The pages one after another, as the Next buttons lead, each study
    // computed on its page: the composition, the summaries, the charts'
    // descriptions.
    void checkPages(const Untranslated &untranslated)
    {
        ShownTexts shown = TextsOf(form_.get());
        const struct {
            const char *compute; // on the page, or null
            const char *next;    // to the next page, or null on the last
        } pages[] = {{nullptr, "BitBtn7"},   {nullptr, "BitBtn9"},   {nullptr, "BitBtn8"},
                     {"BitBtn1", "BitBtn6"}, {"BitBtn2", "BitBtn4"}, {"BitBtn3", nullptr}};
        for (const auto &page : pages) {
            if (page.compute)
                click(page.compute);
            shown += TextsOf(form_.get());
            if (page.next)
                click(page.next);
        }
        verifyAllTranslated(shown, untranslated);
    }

    // The model's warnings and the window's messages, under their captions.
    void checkMessages(const Untranslated &untranslated)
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
        verifyAllTranslated(boxes(), untranslated);
    }

    // The chart's menu, the points' column headings, the save dialog's
    // questions, what the status bar and the error message say after a save,
    // and Qt's own dialogs.
    void checkExportsAndDialogs(const Untranslated &untranslated)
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
        ShownTexts texts = TextsOf(exports->menu());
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
        texts += boxes();

        DialogFileChooser real;
        texts += TextsOfDialog([&] { real.imageSize(form_.get(), QSize(100, 100)); });
        texts += TextsOfDialog([&] {
            real.replaceFile(form_.get(), QStringLiteral("caption"), folder.filePath("a.csv"));
        });
        MessageBoxDialogs boxes;
        texts += TextsOfDialog([&] {
            boxes.sweepWarning(form_.get(), QStringLiteral("text"), QStringLiteral("caption"));
        });
        QVERIFY(texts.size() > 30);
        verifyAllTranslated(texts, untranslated);
    }

    // Fails listing every text `untranslated` finds so.
    static void verifyAllTranslated(const ShownTexts &texts, const Untranslated &untranslated)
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
};
