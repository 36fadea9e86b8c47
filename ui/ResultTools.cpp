#include "ResultTools.h"

#include <QChartView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTextEdit>

#include "PageControl.h"
#include "PageTable.h"
#include "ParameterFields.h"
#include "PointsText.h"
#include "Report.h"
#include "ResultsExport.h"
#include "StudyChart.h"
#include "Unit1.h"

namespace {

// The parameter fields in the panel's order, each with the letter beside it
// and the unit of its value.
struct Field {
    QLineEdit *edit;
    QLabel *letter;
    QString unit;
};

QList<Field> parameterFields(const TForm1 &form)
{
    QList<Field> fields;
    for (const ParameterField &f : kParameterFields)
        fields.append({form.*f.edit, form.*f.letter, QString::fromUtf8(f.unit)});
    return fields;
}

} // namespace

ResultTools::ResultTools(TForm1 &form, Dialogs &dialogs) : QObject(&form), form_(form)
{
    setObjectName(QStringLiteral("ResultTools"));
    for (const StudyPageRow &row : kStudyPages)
        charts_.append(new StudyChart(row.kind, form.*row.chart.member, form.*row.series.member));
    exports_ = new ResultsExport(&form, dialogs, [this] { return reportContent(); });
    connect(form.PageControl1, &QTabWidget::currentChanged, this, &ResultTools::pageChanged);
    pageChanged();
    DescribeControls(form);
}

StudyChart *ResultTools::chart(QChartView *view) const
{
    for (StudyChart *c : charts_)
        if (c->view() == view)
            return c;
    return nullptr;
}

void ResultTools::pageChanged()
{
    StudyChart *shown = nullptr;
    QWidget *page = form_.PageControl1->currentWidget();
    for (StudyChart *c : charts_)
        if (page && page->isAncestorOf(c->view()))
            shown = c;
    exports_->setCurrent(shown);
}

QStringList ResultTools::parameterTexts() const
{
    QStringList texts;
    for (const Field &f : parameterFields(form_))
        texts << f.edit->text();
    return texts;
}

void ResultTools::studyFinished(QChartView *view, const StudyResult &result)
{
    if (StudyChart *c = chart(view))
        c->setResult(result, parameterTexts());
    exports_->update();
}

void ResultTools::studyFailed(QChartView *view, bool curveCleared)
{
    StudyChart *c = chart(view);
    if (c && curveCleared)
        c->clearResult();
    exports_->update();
}

ReportContent ResultTools::reportContent() const
{
    ReportContent content;
    content.title = form_.windowTitle();
    content.subtitle = form_.Memo2->toPlainText().simplified();
    content.date = QDate::currentDate();
    const QList<Field> fields = parameterFields(form_);
    for (const Field &f : fields)
        content.parameters.append({f.letter->text(), f.edit->toolTip(), f.edit->text(), f.unit});
    for (const StudyChart *c : charts_) {
        if (c->kind() == StudyKind::StudyL && c->computed())
            content.composition = QString::fromStdString(c->result().Composition);
        ReportStudy study{c->title(), nullptr, {}, {}, {}};
        if (c->computed()) {
            study.chart = c->view()->chart();
            study.summary = QString::fromStdString(c->result().Summary);
            if (c->optimumIndex() >= 0)
                study.optimum = c->readout(c->optimumIndex());
            // The fields whose texts have changed since the study was computed.
            const QStringList then = c->parameterTexts();
            for (int i = 0; i < fields.size() && i < then.size(); ++i)
                if (then[i] != fields[i].edit->text())
                    study.otherValues
                        << QStringLiteral("%1 = %2").arg(fields[i].letter->text(), then[i]);
        }
        content.studies.append(study);
    }
    return content;
}

void DescribeControls(TForm1 &form)
{
    for (const Field &f : parameterFields(form)) {
        f.edit->setAccessibleName(f.letter->text());
        f.edit->setAccessibleDescription(
            f.unit.isEmpty() ? f.edit->toolTip()
                             : QStringLiteral("%1, %2").arg(f.edit->toolTip(), f.unit));
    }

    const struct {
        QPushButton *button;
        const char *description;
    } buttons[] = {
        {form.BitBtn7, "Начать работу: перейти к описанию задания"},
        {form.BitBtn9, "Перейти к таблице коэффициентов сезонности"},
        {form.BitBtn8, "Перейти к исследованию V(L)"},
        {form.BitBtn6, "Перейти к исследованию V(L1)"},
        {form.BitBtn4, "Перейти к исследованию V(F)"},
        {form.BitBtn1, "Вычислить исследование V(L) для введённых параметров"},
        {form.BitBtn2, "Вычислить исследование V(L1) для введённых параметров"},
        {form.BitBtn3, "Вычислить исследование V(F) для введённых параметров"},
    };
    for (const auto &b : buttons) {
        b.button->setAccessibleName(b.button->text());
        b.button->setAccessibleDescription(QString::fromUtf8(b.description));
    }

    const struct {
        QTextEdit *memo;
        const char *name;
        const char *description;
    } memos[] = {
        {form.Memo1, "Задание", "Описание задания и допустимые размеры"},
        {form.Memo2, "Титульный лист", "Название лабораторной работы"},
        {form.Memo3, "Климатическая зона", "Заголовок столбца: номера климатических зон 1–4"},
        {form.Memo4, "Коэфициент сезонности", "Заголовок таблицы коэффициентов сезонности"},
        {form.Memo5, "Для L=3 м", "Заголовок столбца коэффициентов для L = 3 м"},
        {form.Memo6, "Для L=5 м", "Заголовок столбца коэффициентов для L = 5 м"},
        {form.Memo7, "Для L=10 м", "Заголовок столбца коэффициентов для L = 10 м"},
        {form.Memo8, "Для L=50 м", "Заголовок столбца коэффициентов для L = 50 м"},
        {form.Memo9, "Климатическая зона", "Зоны 1, 2, 3, 4"},
        {form.Memo10, "Для L=3 м", "Коэффициенты сезонности для L = 3 м по зонам 1–4"},
        {form.Memo11, "Для L=5 м", "Коэффициенты сезонности для L = 5 м по зонам 1–4"},
        {form.Memo12, "Для L=10 м", "Коэффициенты сезонности для L = 10 м по зонам 1–4"},
        {form.Memo13, "Для L=50 м", "Коэффициенты сезонности для L = 50 м по зонам 1–4"},
        {form.Memo15, "Состав системы заземления", "Состав по исследованию V(L)"},
        {form.Memo14, "Итог исследования V(L)", "Диапазон L и оптимум"},
        {form.Memo16, "Итог исследования V(L1)", "Диапазон L1 и оптимум"},
        {form.Memo17, "Итог исследования V(F)", "Диапазон F и оптимум"},
    };
    for (const auto &m : memos) {
        m.memo->setAccessibleName(QString::fromUtf8(m.name));
        m.memo->setAccessibleDescription(QString::fromUtf8(m.description));
    }

    // The tab strip describes the page whose tab is current by that tab's tooltip.
    const char *pages[] = {
        "Название лабораторной работы; «Приступить» — начать",
        "Описание задания; здесь вводятся L, L1, D, D1, F, Q, Q1, I, R",
        "Таблица коэффициентов сезонности; здесь вводятся K1 и K2",
        "Исследование V(L): график, итог и состав системы заземления",
        "Исследование V(L1): график и итог",
        "Исследование V(F): график и итог",
    };
    for (int i = 0; i < form.PageControl1->count() && i < 6; ++i)
        form.PageControl1->setTabToolTip(i, QString::fromUtf8(pages[i]));
    form.PageControl1->setAccessibleName(QStringLiteral("Страницы работы"));
    form.PageControl1->setAccessibleDescription(
        QStringLiteral("Шесть страниц: титульный лист, параметры, доп. параметры, V(L), V(L1), "
                       "V(F); Ctrl+Tab — следующая страница"));
}
