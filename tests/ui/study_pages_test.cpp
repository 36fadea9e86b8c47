// The three Compute buttons end to end: the parameters read from the panel,
// the study run, and what its page shows: message boxes, the curve on the
// chart, the composition and the summary. Runs under Russian regional
// settings, whose decimal comma the default texts use.

#include <memory>

#include <QAction>
#include <QChartView>
#include <QLineEdit>
#include <QPushButton>
#include <QScatterSeries>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QValueAxis>
#include <QtTest>

#include "Dialogs.h"
#include "PageTable.h"
#include "ProgramName.h"
#include "ReportDocument.h"
#include "WindowFixture.h"

namespace {

const QString kErrorCaption = QStringLiteral("Ошибка");
const QString kUneconomical =
    QStringLiteral("Для введённых вами данных система заземления неэкономична");
const QString kThinRod = QStringLiteral("Слишком мал диаметр вертикалного электрода");

QString composition(int rods, int strips)
{
    return QStringLiteral("Система заземления состоит из %1 вертикальных электродов и %2 "
                          "горизонтальных электродов")
        .arg(rods)
        .arg(strips);
}

} // namespace

class StudyPagesTest : public QObject, WindowFixture {
    Q_OBJECT

    struct Shown {
        int index;
        QPushButton *compute;
        const StudyPage *study;
        QChartView *chart;
        QTextEdit *summary;
        const QList<QPointF> &points() const { return study->points(); }
    };
    Shown page(int index) const
    {
        for (const StudyPageRow &row : kStudyPages)
            if (static_cast<int>(row.page) == index)
                return {index, button(row.compute), SeriesPage(*form_, row.series),
                        chartView(row.chart), memo(row.summary)};
        qFatal("no study on page %d", index);
    }

    // Shows a page as the Next button does and clicks its Compute button.
    void compute(int index)
    {
        showPage(index);
        QTest::mouseClick(page(index).compute, Qt::LeftButton);
    }

    void type(const char *edit, const QString &text)
    {
        form_->findChild<QLineEdit *>(QString::fromLatin1(edit))->setText(text);
    }

    QList<ShownBox> messages() const
    {
        QList<ShownBox> only;
        for (const ShownBox &box : dialogs_->shown)
            if (box.kind == ShownBox::Message)
                only.append(box);
        return only;
    }

    static QString x(const QList<QPointF> &points, int i)
    {
        return QString::number(points.at(i).x(), 'g', 8);
    }

private slots:
    void init() { openWindow(); } // the record as right after start

    void cleanup() { closeWindow(); }

    // The worked example: each page with the panel's defaults.
    void defaults_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("points");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("summary");
        QTest::newRow("V(L)") << 3 << 400 << "2.7"
                              << "4.0466461"
                              << "При вариации L от 2.7 м до 4.1 м min minimorum V(L) достигается "
                                 "при Lopt=3.135382 м. \nСледует изучить V(L) при изменении L от "
                                 "3 м до 15 м.";
        QTest::newRow("V(L1)") << 4 << 401 << "2.7810001"
                               << "4.1714573"
                               << "При вариации L1 от 2.78 м до 4.17 м min minimorum V(L1) "
                                  "достигается при L1opt=3.716083 м. ";
        QTest::newRow("V(F)") << 5 << 400 << "0.80000001"
                              << "3.1940148"
                              << "При вариации F от 0.80 м до 3.20 м min minimorum V(F) "
                                 "достигается при Fopt=0.800000 м. ";
    }

    void defaults()
    {
        QFETCH(int, index);
        QFETCH(int, points);
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QString, summary);
        const Shown p = page(index);

        compute(index);

        QVERIFY(dialogs_->shown.isEmpty());
        QCOMPARE(p.points().size(), points);
        QCOMPARE(x(p.points(), 0), first);
        QCOMPARE(x(p.points(), points - 1), last);
        QCOMPARE(p.summary->toPlainText(), summary);
        // The line feed is a line break of the memo.
        QCOMPARE(p.summary->document()->blockCount(), index == 3 ? 2 : 1);
        if (index == 3) {
            QCOMPARE(memo("Memo15")->toPlainText(), composition(24, 23));
            QCOMPARE(p.summary->document()->lastBlock().text(),
                     QStringLiteral("Следует изучить V(L) при изменении L от 3 м до 15 м."));
        }

        // The axes span the curve: the swept range, and V from 53.27 to 53.53
        // on page 3.
        auto *xAxis = qobject_cast<QValueAxis *>(p.chart->chart()->axes(Qt::Horizontal).value(0));
        auto *yAxis = qobject_cast<QValueAxis *>(p.chart->chart()->axes(Qt::Vertical).value(0));
        QVERIFY(xAxis && yAxis);
        const double span = p.points().at(points - 1).x() - p.points().at(0).x();
        QVERIFY(xAxis->min() <= p.points().at(0).x());
        QVERIFY(xAxis->min() > p.points().at(0).x() - 0.1 * span);
        QVERIFY(xAxis->max() >= p.points().at(points - 1).x());
        QVERIFY(xAxis->max() < p.points().at(points - 1).x() + 0.1 * span);
        if (index == 3) {
            QVERIFY(yAxis->min() > 53.2 && yAxis->min() <= 53.26737);
            QVERIFY(yAxis->max() >= 53.52494 && yAxis->max() < 53.6);
        }

        // A second click replaces the curve: the same points, not twice as many.
        QTest::mouseClick(p.compute, Qt::LeftButton);
        QCOMPARE(p.points().size(), points);
    }

    void longRodsAreLimitedButTheEditKeepsItsText()
    {
        type("Edit_L", QStringLiteral("12"));
        type("Edit_L1", QStringLiteral("20"));
        compute(3);
        QVERIFY(dialogs_->shown.isEmpty());
        QCOMPARE(memo("Memo15")->toPlainText(), composition(10, 9));
        QCOMPARE(points("Series1").size(), 401);
        QCOMPARE(points("Series1").at(0).x(), 10.0);
        QCOMPARE(points("Series1").at(400).x(), 14.999923706054688);
        QVERIFY(memo("Memo14")->toPlainText().startsWith(
            QStringLiteral("При вариации L от 10.0 м до 15.0 м ")));
        QCOMPARE(lineEdit("Edit_L")->text(), QStringLiteral("12"));
    }

    // Warnings come as boxes with no owner, the study going on once each is closed.
    void warnings_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<int>("count");
        QTest::newRow("thin rod, page 3") << "Edit_D"
                                          << "0,01" << 3 << kThinRod << 1;
        QTest::newRow("thin rod, page 4") << "Edit_D"
                                          << "0,01" << 4 << kThinRod << 1;
        QTest::newRow("thin rod, page 5") << "Edit_D"
                                          << "0,01" << 5 << kThinRod << 1;
        QTest::newRow("R 0,5, page 3: first sizing only") << "Edit_R"
                                                          << "0,5" << 3 << kUneconomical << 1;
        QTest::newRow("R 0,5, page 4: and every point") << "Edit_R"
                                                        << "0,5" << 4 << kUneconomical << 402;
        QTest::newRow("R 0,5, page 5: and every point") << "Edit_R"
                                                        << "0,5" << 5 << kUneconomical << 401;
        QTest::newRow("R 1,2, page 3") << "Edit_R"
                                       << "1,2" << 3 << kUneconomical << 0;
        QTest::newRow("R 1,2, page 4: the first 330 points") << "Edit_R"
                                                             << "1,2" << 4 << kUneconomical << 330;
        QTest::newRow("R 1,2, page 5") << "Edit_R"
                                       << "1,2" << 5 << kUneconomical << 0;
    }

    void warnings()
    {
        QFETCH(QString, edit);
        QFETCH(QString, text);
        QFETCH(int, index);
        QFETCH(QString, warning);
        QFETCH(int, count);
        type(edit.toLatin1().constData(), text);
        const Shown p = page(index);

        // What each box has in front of it: the curve drawn so far.
        QList<int> pointsBehindBox;
        dialogs_->whileOpen = [&] { pointsBehindBox.append(p.points().size()); };
        compute(index);

        const QList<ShownBox> shown = messages();
        QCOMPARE(dialogs_->shown.size(), count);
        QCOMPARE(shown.size(), count);
        // The uneconomical warnings at sweep points let the user end the
        // study; the one of the first sizing does not.
        const int first = text == QStringLiteral("0,5") ? 1 : 0;
        for (int i = 0; i < shown.size(); ++i) {
            const bool atPoint = warning == kUneconomical && index != 3 && i >= first;
            QCOMPARE(shown[i], atPoint ? sweepWarningBox(warning, kErrorCaption)
                                       : messageBox(warning, kErrorCaption, Owner::None));
        }
        QVERIFY(p.points().size() >= 400);
        QVERIFY(!p.summary->toPlainText().isEmpty());

        if (warning == kUneconomical && count > 1) {
            // Each point's warning shows the points before it; with R 0,5 the
            // first sizing warns too, before the curve is cleared.
            for (int i = first; i < count; ++i)
                QCOMPARE(pointsBehindBox[i], i - first);
        }
        if (text == QStringLiteral("0,5")) {
            // No sizing found N yet: every V is 0, the optimum is the last point.
            for (int i = 0; i < p.points().size(); ++i)
                QCOMPARE(p.points().at(i).y(), 0.0);
            const QString last = QStringLiteral("%1 м. ").arg(index == 3   ? "4.046646"
                                                              : index == 4 ? "4.171457"
                                                                           : "3.194015");
            QVERIFY2(p.summary->toPlainText().contains(last), qPrintable(p.summary->toPlainText()));
        }
        if (edit == QStringLiteral("Edit_D") && index == 3)
            QCOMPARE(memo("Memo15")->toPlainText(), composition(40, 39));
    }

    // The conversion sees the whole text as typed: a NUL in it is quoted in
    // the message, not taken as the end of the text.
    void typedTextIsReadWhole()
    {
        const QString text = QStringLiteral("2") + QChar(0) + QStringLiteral("7");
        type("Edit_K1", text);
        QCOMPARE(lineEdit("Edit_K1")->text(), text);
        compute(3);
        QCOMPARE(dialogs_->shown,
                 QList<ShownBox>{errorBox(
                     u'\'' + text + QStringLiteral("' is not a valid floating point value."),
                     ApplicationTitle())});

        // R pasted as 1E, 40 000 zeros and 1 is 10, not the 1 of its first
        // 32 767 characters: 10 rods instead of 98.
        dialogs_->shown.clear();
        type("Edit_K1", QStringLiteral("1,7"));
        const QString ten = QStringLiteral("1E") + QString(40000, u'0') + u'1';
        type("Edit_R", ten);
        QCOMPARE(lineEdit("Edit_R")->text(), ten);
        compute(3);
        QCOMPARE(dialogs_->shown, QList<ShownBox>{});
        QCOMPARE(calc_.R, 10.0f);
        QCOMPARE(memo("Memo15")->toPlainText(), composition(10, 9));
    }

    // A failure leaves the page as it was, or with what the study had handed over.
    void failures()
    {
        compute(3);
        const QString summary = memo("Memo14")->toPlainText();
        QCOMPARE(points("Series1").size(), 400);

        // A refused text: nothing runs.
        type("Edit_K1", QStringLiteral("abc"));
        QTest::mouseClick(button("BitBtn1"), Qt::LeftButton);
        QCOMPARE(dialogs_->shown,
                 QList<ShownBox>{errorBox(QStringLiteral("'abc' is not a valid floating point "
                                                         "value."),
                                          ApplicationTitle())});
        QCOMPARE(points("Series1").size(), 400);
        QCOMPARE(memo("Memo14")->toPlainText(), summary);
        type("Edit_K1", QStringLiteral("1,7"));

        // L = 0: the first sizing fails (ln 0, then a division by zero).
        dialogs_->shown.clear();
        type("Edit_L", QStringLiteral("0"));
        QTest::mouseClick(button("BitBtn1"), Qt::LeftButton);
        const QString program = QString::fromStdString(ExecutableFileName());
        QCOMPARE(
            dialogs_->shown,
            (QList<ShownBox>{
                messageBox(QStringLiteral("log: SING error"), program, Owner::NoneOnTop),
                errorBox(QStringLiteral("Floating point division by zero."), ApplicationTitle())}));
        QCOMPARE(points("Series1").size(), 400);
        QCOMPARE(memo("Memo14")->toPlainText(), summary);
        QCOMPARE(memo("Memo15")->toPlainText(), composition(24, 23));
        type("Edit_L", QStringLiteral("2,7"));

        // A volume too large for 32 bits at the 282nd point (after the rod
        // was found too thin for such a current): the new composition, a
        // cleared curve with the 281 points before it, the old summary.
        dialogs_->shown.clear();
        memo("Memo15")->setPlainText(QStringLiteral("typed by the user"));
        type("Edit_I", QStringLiteral("2,55E38"));
        QTest::mouseClick(button("BitBtn1"), Qt::LeftButton);
        QCOMPARE(dialogs_->shown,
                 (QList<ShownBox>{
                     messageBox(kThinRod, kErrorCaption, Owner::None),
                     errorBox(QStringLiteral("Floating point overflow."), ApplicationTitle())}));
        QCOMPARE(points("Series1").size(), 281);
        QCOMPARE(memo("Memo14")->toPlainText(), summary);
        QCOMPARE(memo("Memo15")->toPlainText(), composition(24, 23));
    }

    // A storm of warnings can be escaped: the user ends the study at one of
    // its points. The page keeps the curve so far, its summary memo only the
    // note that says how far it came (an earlier summary would tell of
    // another curve), and shows no finished study: the exports and the
    // report take nothing from it.
    void theUserEndsAStudy()
    {
        type("Edit_R", QStringLiteral("0,5"));
        compute(4);
        QCOMPARE(dialogs_->shown.size(), 402);
        const QString summary = memo("Memo16")->toPlainText();
        QVERIFY(form_->reportContent().studies[1].computed);

        // The first sizing's warning, then the points' ones: ended at the
        // fourth point, then at the sixth, then at the first. Each note alone,
        // its number with the decimal comma, as the axes' labels have it.
        const struct {
            int endAt, points;
            const char *note;
        } ends[] = {
            {5, 3, "Расчёт прерван пользователем: кривая построена до L1 = 2,7880 м (точек: 3)."},
            {7, 5, "Расчёт прерван пользователем: кривая построена до L1 = 2,7949 м (точек: 5)."},
            {2, 0, "Расчёт прерван пользователем до первой точки."},
        };
        for (const auto &end : ends) {
            dialogs_->shown.clear();
            dialogs_->endStudyAt = end.endAt;
            QTest::mouseClick(button("BitBtn2"), Qt::LeftButton);
            QCOMPARE(dialogs_->shown.size(), end.endAt);
            QCOMPARE(dialogs_->shown.back(), sweepWarningBox(kUneconomical, kErrorCaption));
            QCOMPARE(points("PointSeries1").size(), end.points);
            QCOMPARE(memo("Memo16")->toPlainText(), QString::fromUtf8(end.note));
        }
        for (const char *name : {"CopyPointsAction", "SavePointsAction", "SaveImageAction",
                                 "SaveImageAtAction", "SaveSvgAction"})
            QVERIFY2(!form_->findChild<QAction *>(QString::fromLatin1(name))->isEnabled(), name);
        QVERIFY(!form_->reportContent().studies[1].computed);
        QVERIFY(form_->reportContent().studies[1].summary.empty());
        QCOMPARE(dialogs_->shown.size(), 2);

        // Once ended, the next Compute runs the whole study again.
        dialogs_->shown.clear();
        dialogs_->endStudyAt = 0;
        QTest::mouseClick(button("BitBtn2"), Qt::LeftButton);
        QCOMPARE(dialogs_->shown.size(), 402);
        QCOMPARE(points("PointSeries1").size(), 401);
        QCOMPARE(memo("Memo16")->toPlainText(), summary);
    }

    // While a study waits in one of its warnings the window is usable, but
    // nothing that writes the record may start: not another Compute, not a page change.
    void aStudyIsNotDisturbed()
    {
        type("Edit_R", QStringLiteral("0,5"));
        pages()->setCurrentIndex(4);
        form_->PageControl1Change(nullptr);
        int warningsSeen = 0;
        dialogs_->whileOpen = [&] {
            if (++warningsSeen != 10)
                return;
            type("Edit_L", QStringLiteral("3"));
            QTest::mouseClick(button("BitBtn2"), Qt::LeftButton);
            QTest::mouseClick(button("BitBtn1"), Qt::LeftButton);
            QTabBar *tabs = pages()->tabBar();
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(3).center());
            QCOMPARE(pages()->currentIndex(), 4);
            QCOMPARE(calc_.L, 2.7f);
        };
        QTest::mouseClick(button("BitBtn2"), Qt::LeftButton);
        QCOMPARE(warningsSeen, 402);
        QCOMPARE(points("PointSeries1").size(), 401);
        QCOMPARE(points("Series1").size(), 0);
        // Once it has finished, the next click runs with what the panel holds.
        dialogs_->whileOpen = nullptr;
        QTest::mouseClick(button("BitBtn2"), Qt::LeftButton);
        QCOMPARE(calc_.L, 3.0f);
    }

    // Closing the window while a warning is open gives the study up.
    // While a study waits in a warning, a click on Compute or on a tab is
    // turned down and brings the warning to the front.
    void refusedClicksBringTheWarningForward()
    {
        type("Edit_R", QStringLiteral("0,5"));
        pages()->setCurrentIndex(3);
        form_->PageControl1Change(nullptr);
        bool refused = false;
        dialogs_->whileOpen = [&] {
            if (refused)
                return;
            refused = true;
            QTest::mouseClick(button("BitBtn1"), Qt::LeftButton);
            pages()->requestPage(1, PageControl::Request::TabStrip);
            QCOMPARE(pages()->currentIndex(), 3);
            QCOMPARE(dialogs_->broughtToFront, 2);
        };
        QTest::mouseClick(button("BitBtn1"), Qt::LeftButton);
        QVERIFY(refused);
        QCOMPARE(messages().size(), 1);
    }

    void closingTheWindowEndsTheStudy()
    {
        type("Edit_R", QStringLiteral("0,5"));
        const QString summary = memo("Memo16")->toPlainText();
        int warningsSeen = 0;
        dialogs_->whileOpen = [&] {
            if (++warningsSeen == 5)
                form_->close();
        };
        compute(4);
        QCOMPARE(warningsSeen, 5);
        QCOMPARE(memo("Memo16")->toPlainText(), summary);
        QVERIFY(!form_->isVisible());
    }
};

int main(int argc, char *argv[])
{
    // Regional settings as the default texts expect them; Qt reads them from
    // the environment whether or not the C library has that locale.
    qputenv("LC_ALL", "ru_RU.UTF-8");
    QApplication application(argc, argv);
    StudyPagesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "study_pages_test.moc"
