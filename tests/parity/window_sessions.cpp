// Replays the parity sessions in the window and writes what the user saw
// and was told, one transcript per session, in the form the page's driver
// writes too (tests/parity/README.md tells the form).
//
//   window_sessions <sessions.json> <transcripts.json>
//
// The window runs as the program runs it: the exercise's number settings,
// its translations, the caption of its error display from the program's
// name. Its message boxes are answered as each step says; its save dialogs
// give names in a folder of this run.

#include <functional>
#include <optional>

#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScatterSeries>
#include <QStatusBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include "CalcState.h"
#include "Dialogs.h"
#include "FileChooser.h"
#include "NumberSettings.h"
#include "PageControl.h"
#include "ParameterFields.h"
#include "ProgramName.h"
#include "ResultsExport.h"
#include "StudyChart.h"
#include "StudyPage.h"
#include "Texts.h"
#include "Translation.h"
#include "Unit1.h"

namespace {

const QString kOk = QStringLiteral("OK");
const QString kEsc = QStringLiteral("Esc");

// Answers each box with the next answer of the step ("OK", "Esc" or a
// button's caption; OK once they run out) and records it as shown.
class AnsweringDialogs final : public Dialogs {
public:
    QStringList answers;
    QJsonArray shown;
    // What the window shows while box number `lookAt` (from 1) is open,
    // read by `look`.
    int lookAt = 0;
    std::function<QJsonObject()> look;
    QJsonObject seenWhileOpen;

    void message(QWidget *, const QString &text, const QString &caption, Owner) override
    {
        record(text, caption, {kOk});
    }
    StudyChoice sweepWarning(QWidget *, const QString &text, const QString &caption) override
    {
        const QString end = ExerciseText(texts::messages::endStudy);
        const QString answer = record(text, caption, {kOk, end});
        return answer == end || answer == kEsc ? StudyChoice::EndStudy : StudyChoice::GoOn;
    }
    void errorDisplay(const QString &text, const QString &caption) override
    {
        record(text, caption, {kOk});
    }

private:
    QString record(const QString &text, const QString &caption, const QStringList &buttons)
    {
        const QString answer = answers.isEmpty() ? kOk : answers.takeFirst();
        shown.append(QJsonObject{{"caption", caption},
                                 {"text", text},
                                 {"buttons", QJsonArray::fromStringList(buttons)},
                                 {"answer", answer}});
        if (shown.size() == lookAt && look)
            seenWhileOpen = look();
        return answer;
    }
};

// Every save dialog is answered with the name it suggests, in `folder`.
class FolderFiles final : public FileChooser {
public:
    explicit FolderFiles(QString folder) : folder_(std::move(folder)) {}
    QString lastName;

    QString saveFileName(QWidget *, const QString &, const QString &suggested,
                         const QString &) override
    {
        lastName = QFileInfo(suggested).fileName();
        return QDir(folder_).filePath(lastName);
    }
    std::optional<QSize> imageSize(QWidget *, QSize suggested) override { return suggested; }
    bool replaceFile(QWidget *, const QString &, const QString &) override { return true; }

private:
    QString folder_;
};

QString withoutMnemonic(QString text)
{
    return text.remove(u'&');
}

// The answers a step gives, in order: "OK", ["OK", 9] for nine of them, ….
QStringList answersOf(const QJsonObject &step)
{
    QStringList answers;
    for (const QJsonValue &a : step["answers"].toArray()) {
        if (a.isArray())
            for (int i = 0; i < a[1].toInt(); ++i)
                answers << a[0].toString();
        else
            answers << a.toString();
    }
    return answers;
}

class Session {
public:
    explicit Session(const QString &folder) : folder_(folder), files_(folder)
    {
        form_ = std::make_unique<TForm1>(dialogs_, calc_);
        form_->show();
        if (!QTest::qWaitForWindowExposed(form_.get()))
            qFatal("the window was not shown");
        form_->completeWindow();
        form_->exports()->setFileChooser(files_);
    }

    // Does `step` as the user would and answers what it showed.
    QJsonObject play(const QJsonObject &step)
    {
        dialogs_.shown = {};
        dialogs_.answers = answersOf(step);
        dialogs_.lookAt = step["lookAt"].toInt();
        dialogs_.look = [this] { return whileOpen(); };
        dialogs_.seenWhileOpen = {};
        QJsonObject seen{{"step", step}};
        if (step.contains("field"))
            typeInto(step["field"].toString(), step["text"].toString(), seen);
        else if (step.contains("tab"))
            click(tabs(), tabs()->tabRect(step["tab"].toInt()).center());
        else if (step.contains("key"))
            pressKey(step["key"].toString(), step["at"].toString());
        else if (step.contains("press"))
            press(step["press"].toString(), seen);
        else if (step.contains("export"))
            exportAs(step["export"].toString(), seen);
        else if (step["hover"].toString() == u"ring")
            hoverRing(seen);
        else if (step.contains("hover"))
            hoverField(step["hover"].toString());
        else if (step["read"].toString() == u"status")
            seen["status"] = statusBar()->currentMessage();
        else if (step["read"].toString() == u"readout") // shown in the status bar
            seen["readout"] = statusBar()->currentMessage();
        else
            qFatal("a step the driver does not know: %s",
                   QJsonDocument(step).toJson(QJsonDocument::Compact).constData());
        QApplication::processEvents();
        seen["boxes"] = dialogs_.shown;
        seen["page"] = withoutMnemonic(pages()->tabText(pages()->currentIndex()));
        seen["memos"] = memos();
        seen["editable"] = editableFields();
        seen["buttons"] = buttons();
        if (dialogs_.lookAt)
            seen["whileOpen"] = dialogs_.seenWhileOpen;
        return seen;
    }

private:
    PageControl *pages() const { return form_->findChild<PageControl *>("PageControl1"); }
    QTabBar *tabs() const { return pages()->tabBar(); }
    QStatusBar *statusBar() const { return form_->findChild<QStatusBar *>("StatusBar1"); }
    StudyPage *shownStudy() const
    {
        for (StudyPage *page : form_->studyPages())
            if (static_cast<int>(page->row().page) == pages()->currentIndex())
                return page;
        return nullptr;
    }

    // Moves the mouse to `at` on `target` (its centre when null) and clicks
    // there, as the user does: the controls on the way see it come and go.
    static void click(QWidget *target, QPoint at = {})
    {
        if (at.isNull())
            at = target->rect().center();
        QTest::mouseMove(target, at);
        QTest::mouseClick(target, Qt::LeftButton, {}, at);
    }

    // The memos a study fills, by the names the page gives them.
    QJsonObject memos() const
    {
        QJsonObject memos;
        for (const StudyPage *page : form_->studyPages()) {
            if (page->composition())
                memos[QString::fromUtf8(texts::web::compositionName)] =
                    page->composition()->toPlainText();
            memos[QString::fromUtf8(texts::web::summaryName).arg(page->title())] =
                page->summary()->toPlainText();
        }
        return memos;
    }

    // The letters of the fields the user can type into now, in the panel's order.
    QJsonArray editableFields() const
    {
        QJsonArray letters;
        for (const ParameterField &field : kParameterFields) {
            const auto *edit = form_->findChild<QLineEdit *>(QLatin1String(field.edit));
            if (edit && edit->isEnabled() && edit->isVisible())
                letters.append(QLatin1String(field.edit).mid(5)); // after "Edit_"
        }
        return letters;
    }

    // The buttons of the page shown: caption, and whether they can be pressed.
    QJsonArray buttons() const
    {
        QJsonArray buttons;
        for (const QPushButton *b : pages()->currentWidget()->findChildren<QPushButton *>())
            if (b->isVisible())
                buttons.append(QJsonObject{{"caption", withoutMnemonic(b->text())},
                                           {"enabled", b->isEnabled()}});
        return buttons;
    }

    // What the window shows while a box is open: the status bar, the
    // buttons of the page shown, and which exports can be used.
    QJsonObject whileOpen() const
    {
        const ResultsExport *e = form_->exports();
        return {{"status", statusBar()->currentMessage()},
                {"buttons", buttons()},
                {"exports", QJsonObject{{"copy", e->copyPoints->isEnabled()},
                                        {"csv", e->savePoints->isEnabled()},
                                        {"print", e->saveReport->isEnabled()}}}};
    }

    void typeInto(const QString &letter, const QString &text, QJsonObject &seen)
    {
        auto *edit = form_->findChild<QLineEdit *>(QStringLiteral("Edit_") + letter);
        if (!edit)
            qFatal("no field %s", qPrintable(letter));
        if (!edit->isEnabled() || !edit->isVisible()) {
            seen["refused"] = QStringLiteral("the field cannot be edited");
            return;
        }
        click(edit);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }

    void pressKey(const QString &key, const QString &at)
    {
        QWidget *target = QApplication::focusWidget();
        if (at == u"chart") {
            StudyPage *page = shownStudy();
            if (!page)
                qFatal("a chart's key asked for off the study pages");
            target = page->chartView();
            target->setFocus(Qt::TabFocusReason);
        } else if (at == u"tabs" || !target) {
            tabs()->setFocus(Qt::TabFocusReason);
            target = tabs();
        }
        if (key == u"Ctrl+Tab")
            QTest::keyClick(target, Qt::Key_Tab, Qt::ControlModifier);
        else if (key == u"Ctrl+Shift+Tab")
            QTest::keyClick(target, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        else if (key == u"Right")
            QTest::keyClick(target, Qt::Key_Right);
        else if (key == u"Left")
            QTest::keyClick(target, Qt::Key_Left);
        else if (key == u"Home")
            QTest::keyClick(target, Qt::Key_Home);
        else if (key == u"End")
            QTest::keyClick(target, Qt::Key_End);
        else
            qFatal("a key the driver does not know: %s", qPrintable(key));
    }

    // Clicks the button of the page shown that is captioned `caption`.
    void press(const QString &caption, QJsonObject &seen)
    {
        QWidget *page = pages()->currentWidget();
        for (QPushButton *b : page->findChildren<QPushButton *>()) {
            if (!b->isVisible() || withoutMnemonic(b->text()) != caption)
                continue;
            if (!b->isEnabled())
                seen["refused"] = QStringLiteral("the button is disabled");
            else
                click(b);
            return;
        }
        seen["refused"] = QStringLiteral("no such button");
    }

    // The points copied, saved as CSV, or the report printed, of the page shown.
    void exportAs(const QString &what, QJsonObject &seen)
    {
        ResultsExport *e = form_->exports();
        QAction *action = what == u"copy"    ? e->copyPoints
                          : what == u"csv"   ? e->savePoints
                          : what == u"print" ? e->saveReport
                                             : nullptr;
        if (!action)
            qFatal("an export the driver does not know: %s", qPrintable(what));
        e->update();
        if (!action->isEnabled()) {
            seen["refused"] = QStringLiteral("the export is disabled");
            return;
        }
        QApplication::clipboard()->clear();
        files_.lastName.clear();
        action->trigger();
        QApplication::processEvents();
        seen["status"] = statusBar()->currentMessage();
        if (what == u"copy") {
            seen["clipboard"] = QApplication::clipboard()->text();
            return;
        }
        QFile file(QDir(folder_).filePath(files_.lastName));
        if (!file.open(QIODevice::ReadOnly))
            qFatal("the export wrote no file %s", qPrintable(file.fileName()));
        seen["file"] = files_.lastName;
        if (what == u"csv") {
            seen["text"] = QString::fromUtf8(file.readAll());
            return;
        }
        QProcess text;
        text.start(QStringLiteral("pdftotext"),
                   {QStringLiteral("-layout"), file.fileName(), QStringLiteral("-")});
        if (!text.waitForFinished(60000) || text.exitCode() != 0)
            qFatal("pdftotext failed on %s", qPrintable(file.fileName()));
        seen["text"] = QString::fromUtf8(text.readAllStandardOutput()).simplified();
    }

    // Puts the mouse on the field of `letter`.
    void hoverField(const QString &letter)
    {
        auto *edit = form_->findChild<QLineEdit *>(QStringLiteral("Edit_") + letter);
        if (!edit)
            qFatal("no field %s", qPrintable(letter));
        QTest::mouseMove(edit);
    }

    // Puts the mouse on the ring of the page shown and reads what the
    // read-out says there; null where there is no ring.
    void hoverRing(QJsonObject &seen)
    {
        StudyPage *page = shownStudy();
        if (!page)
            qFatal("a ring asked for off the study pages");
        const QScatterSeries *ring = page->chart()->optimumMarker();
        if (!ring->isVisible() || ring->count() == 0) {
            seen["ring"] = QJsonValue::Null;
            return;
        }
        QChartView *view = page->chartView();
        const QPointF inChart = view->chart()->mapToPosition(ring->at(0), page->series());
        const QPoint at = view->mapFromScene(view->chart()->mapToScene(inChart));
        QTest::mouseMove(view->viewport(), at);
        QApplication::processEvents();
        seen["ring"] = statusBar()->currentMessage();
    }

    QString folder_; // where the exports' files are written
    CalcState calc_{};
    AnsweringDialogs dialogs_;
    FolderFiles files_;
    std::unique_ptr<TForm1> form_;
};

} // namespace

int main(int argc, char *argv[])
{
    takeExerciseNumberSettings();
    QApplication application(argc, argv);
    InstallTranslations(application);
    // The caption of the error display is the program's name.
    SetExecutableFileName("/usr/bin/earthing");
    std::setlocale(LC_NUMERIC, "C");
    if (argc != 3)
        qFatal("usage: window_sessions <sessions.json> <transcripts.json>");

    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", argv[1]);
    const QJsonArray sessions = QJsonDocument::fromJson(in.readAll())["sessions"].toArray();

    QJsonObject transcripts;
    for (const QJsonValue &s : sessions) {
        QTemporaryDir folder;
        Session session(folder.path());
        QJsonArray seen;
        for (const QJsonValue &step : s["steps"].toArray())
            seen.append(session.play(step.toObject()));
        transcripts[s["name"].toString()] = seen;
    }

    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly) || out.write(QJsonDocument(transcripts).toJson()) < 0)
        qFatal("cannot write %s", argv[2]);
    return 0;
}
