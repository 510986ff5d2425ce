/*
 * Turns a design into a query and hands it, with a writer, to the output window or to a file the
 * user picks. The writing is done in callbacks that hold their own copies of the design, query,
 * dates and today; a second callback then tells the user when no rows were found. A design that
 * gives no query ends in a message before any output is chosen.
 */
#include "CustomReportCommand.h"

#include <QCoreApplication>
#include <QDate>

#include "AppIdentity.h"
#include "CustomReport.h"
#include "ReportCommands.h"

namespace bw {

void GenerateCustomReport(RegisterSession& session, const ReportDesign& design,
                          const ReportCatalogue& catalogue) {
    if (!session.database())
        return;
    QString problem;
    const std::optional<CustomQuery> query =
        BuildCustomQuery(design, catalogue, session.dates().locale(), &problem);
    if (!query) {
        session.dialogs().message(problem);
        return;
    }
    const QDate today = QDate::currentDate();
    if (design.output == ReportOutput::ScreenPrinter) {
        ShowInOutputWindow(
            session,
            [design, query = *query, dates = session.dates(), today](Database& db,
                                                                     ReportSink& pages) {
                return RunCustomPages(db, design, query, {dates, today, kWebsite}, pages) > 0;
            },
            int(design.orientation),
            [&session](bool shown) {
                if (!shown)
                    session.dialogs().message(
                        QCoreApplication::translate("CustomReport", kNoRecordsMessage));
            });
        return;
    }
    const bool text = design.output == ReportOutput::TextFile;
    // How many rows the worker found, for the message once it has ended.
    auto found = std::make_shared<qint64>(-1);
    SaveToChosenFile(
        session,
        text ? QCoreApplication::translate("CustomReportCommand",
                                           "Text Files (*.txt)|*.txt|All Files (*.*)|*.*")
             : QCoreApplication::translate("CustomReportCommand",
                                           "Html Files (*.htm)|*.htm|All Files (*.*)|*.*"),
        design.kind + (text ? ".txt" : ".htm"),
        [design, query = *query, dates = session.dates(), today, text, found](Database& db,
                                                                              QIODevice& file) {
            // The context keeps a reference to the dates, so it is built here over the captured
            // copy, which lives as long as the callback.
            const CustomReportContext context{dates, today, kWebsite};
            *found = text ? RunCustomText(db, design, query, context, file)
                          : RunCustomHtml(db, design, query, context, file);
            // An empty result still counts as written; the last callback learns of it from the
            // count in found.
            return true;
        },
        [&session, found](bool written) {
            // The count stays at -1 until a writer has finished, so 0 means a query that ran and
            // found nothing.
            if (written && *found == 0)
                session.dialogs().message(
                    QCoreApplication::translate("CustomReport", kNoRecordsMessage));
        });
}

}  // namespace bw
