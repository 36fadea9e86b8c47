#include "KeyDocument.h"

#include <memory>

#include <QBuffer>
#include <QLineEdit>
#include <QPushButton>

#include "Dialogs.h"
#include "NumberSettings.h"
#include "ParameterFields.h"
#include "Report.h"
#include "StudyPage.h"
#include "Unit1.h"

namespace {

// The key's windows show no boxes: their warnings and errors are in the
// answers already.
class SilentDialogs : public Dialogs {
public:
    void message(QWidget *, const QString &, const QString &, Owner) override {}
    void errorDisplay(const QString &, const QString &) override {}
    StudyChoice sweepWarning(QWidget *, const QString &, const QString &) override
    {
        return StudyChoice::GoOn;
    }
};

} // namespace

std::string WriteKeyDocument(const std::vector<Answer> &answers, const DocumentRequest &,
                             std::string &document,
                             const std::function<void(std::size_t)> &progress)
{
    std::size_t done = 0;
    SilentDialogs dialogs;
    const QString regional = QString::fromStdString(RegionalDecimalSeparator());
    // The reports refer to their windows' charts: every window lives until
    // the document is written.
    std::vector<std::unique_ptr<CalcState>> records;
    std::vector<std::unique_ptr<TForm1>> windows;
    QList<ReportContent> contents;
    for (const Answer &answer : answers) {
        if (!answer.row.read)
            continue;
        records.push_back(std::make_unique<CalcState>());
        windows.push_back(std::make_unique<TForm1>(dialogs, *records.back()));
        TForm1 &window = *windows.back();
        window.completeWindow(); // never shown: nothing builds it after a paint
        for (std::size_t p = 0; p < kParameterCount; ++p) {
            // The text as typed, with the separator the window reads.
            QString text = QString::fromStdString(answer.row.texts[p]);
            text.replace(QString::fromStdString(answer.row.separators[p]), regional);
            window.findChild<QLineEdit *>(QLatin1String(kParameterFields[p].edit))->setText(text);
        }
        for (StudyPage *page : window.studyPages())
            page->computeButton()->click();

        ReportContent content = window.reportContent();
        content.title = QStringLiteral("Вариант %1. %2")
                            .arg(QString::fromStdString(answer.row.id), content.title);
        contents.append(content);
        if (progress)
            progress(++done);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!WriteReports(contents, buffer))
        return "не удалось составить документ";
    document.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return {};
}
