/*
 * Draws the read answers one after another into a single PDF held in memory: KeyReport lays each
 * one out and ReportPdf adds its pages. The caller's string is filled only after the PDF is
 * finished, so a failure leaves it unchanged and returns the message to show.
 */
#include "KeyDocument.h"

#include <QBuffer>
#include <QDate>

#include "KeyReport.h"
#include "ReportDrawing.h"

std::string WriteKeyDocument(const std::vector<Answer> &answers, const DocumentRequest &request,
                             std::string &document,
                             const std::function<void(std::size_t)> &progress)
{
    const std::string date =
        QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")).toStdString();
    // The PDF is written through buffer into bytes, so bytes is declared first and destroyed last.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    ReportPdf key(buffer);
    const TextLanguage language(request.language);
    std::size_t done = 0;
    for (const Answer &answer : answers) {
        if (!answer.row.read)
            continue;
        // Each variant's document is drawn and let go: only the PDF grows.
        // Each page says whose it is, and the charts are printed on white.
        if (!key.add(KeyReport(answer, ",", date, language),
                     {VariantName(answer, language),
                      language(QT_TRANSLATE_NOOP("variants", "%1 · страница %2 из %3")), true}))
            return language(QT_TRANSLATE_NOOP("variants", "не удалось составить документ"));
        // The count covers drawn variants only; rows that were not read do not advance it.
        if (progress)
            progress(++done);
    }
    if (!key.finish())
        return language(QT_TRANSLATE_NOOP("variants", "не удалось составить документ"));
    document.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return {};
}
