// The help: F1 opens it from anywhere in the window, «Справка (F1)» from the
// chart's menu, and it tells each parameter's meaning, unit and range from
// the program's own tables, why K1 and K2 come from the seasonal table, what
// each study sweeps, the formulas and the chart's keys.

#include <memory>

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QTextBrowser>
#include <QtTest>

#include "CalcState.h"
#include "HelpWindow.h"
#include "PageControl.h"
#include "ParameterFields.h"
#include "RecordingDialogs.h"
#include "ResultTools.h"
#include "ResultsExport.h"
#include "Unit1.h"

class HelpTest : public QObject {
    Q_OBJECT

    CalcState calc_{};
    std::unique_ptr<RecordingDialogs> dialogs_;
    std::unique_ptr<TForm1> form_;

    HelpWindow *help() const { return form_->findChild<HelpWindow *>(); }

private slots:
    void init()
    {
        dialogs_ = std::make_unique<RecordingDialogs>();
        form_ = std::make_unique<TForm1>(*dialogs_, calc_);
        form_->show();
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    }
    void cleanup()
    {
        form_.reset();
        dialogs_.reset();
    }

    // F1 on any page, with the focus in a field or on a button.
    void f1OpensTheHelp_data()
    {
        QTest::addColumn<int>("page");
        QTest::newRow("title page") << 0;
        QTest::newRow("task page, in a field") << 1;
        QTest::newRow("study page") << 4;
    }
    void f1OpensTheHelp()
    {
        QFETCH(int, page);
        form_->PageControl1->setCurrentIndex(page);
        form_->PageControl1Change(nullptr);
        if (page == 1)
            form_->Edit_D->setFocus();
        QVERIFY(help() && !help()->isVisible());
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : form_.get(),
                        Qt::Key_F1);
        QVERIFY(help()->isVisible());
        QVERIFY(help()->windowTitle().startsWith(QStringLiteral("Справка")));
        QVERIFY(dialogs_->shown.isEmpty());
    }

    void chartMenuOpensTheHelp()
    {
        auto *tools = form_->findChild<ResultTools *>(QStringLiteral("ResultTools"));
        QAction *item = nullptr;
        for (QAction *a : tools->exports()->menu()->actions())
            if (a->text() == QStringLiteral("Справка (F1)"))
                item = a;
        QVERIFY(item);
        item->trigger();
        QVERIFY(help()->isVisible());
    }

    void tellsWhatTheUserNeeds()
    {
        const QString html = HelpText();
        QVERIFY(!html.contains(QStringLiteral("{{")));
        QTextDocument document;
        document.setHtml(html);
        const QString text = document.toPlainText();
        // Every parameter: letter, meaning and unit in its row.
        for (const ParameterField &f : kParameterFields) {
            const QString meaning = QString::fromUtf8(f.hint).simplified();
            QVERIFY2(text.contains(meaning), qPrintable(meaning));
            if (*f.unit)
                QVERIFY2(text.contains(meaning + u'\n' + QString::fromUtf8(f.unit)),
                         qPrintable(meaning));
        }
        const QStringList expected = {
            QStringLiteral("от 2,7 до 15"), // L, from the task's limits
            QStringLiteral("от 0,8 до 3"),  // F
            QStringLiteral("от 0,05 до 0,09"),
            QStringLiteral("больше L"),
            QStringLiteral("Ом·м"),
            QStringLiteral("Почему K1 и K2 берутся из таблицы сезонности"),
            QStringLiteral("V(L)"),
            QStringLiteral("от 0,8 до 3,2 м"),
            QStringLiteral("Rсист = Rв·Rг / (Rв·ηг + Rг·ηв·N)"),
            QStringLiteral("V = (N·L·Sв + (N − 1)·L1·Sг) · 0,1"),
            QStringLiteral("Ctrl+0"),
            QStringLiteral("Ctrl+Shift+C"),
            QStringLiteral("Shift+F10"),
            QStringLiteral("Ctrl+P"),
            QStringLiteral("Прервать расчёт"),
        };
        for (const QString &s : expected)
            QVERIFY2(text.contains(s), qPrintable(s));
    }
};

int main(int argc, char *argv[])
{
    // Regional settings with a decimal comma, as the panel's defaults expect.
    qputenv("LC_ALL", "ru_RU.UTF-8");
    QApplication application(argc, argv);
    HelpTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "help_test.moc"
