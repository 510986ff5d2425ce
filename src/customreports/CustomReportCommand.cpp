/*
 * Turns a report design into one query and hands it to one of three writers. The query is built
 * first, so a refused design ends with its reason before a file or window is asked for. The
 * writers run inside callbacks that leave their row count in `found`, which decides the closing
 * message.
 */
#include "CustomReportCommand.h"

#include <QCoreApplication>
#include <QDate>

#include "AppIdentity.h"
#include "CustomReport.h"
#include "ReportCommands.h"

namespace bw {

void GenerateCustomReport(AppState& app, const ReportDesign& design,
                          const ReportCatalogue& catalogue) {
    if (!app.KeyDatabase)
        return;
    QString problem;
    const std::optional<CustomQuery> query =
        BuildCustomQuery(design, catalogue, app.dates().locale(), &problem);
    if (!query) {
        app.dialogs().message(problem);
        return;
    }
    Database& db = *app.KeyDatabase;
    const CustomReportContext context{app.dates(), QDate::currentDate(), kWebsite};
    // Stays -1 until a writer has counted its rows, so a callback that never ran is not taken for
    // an empty result.
    qint64 found = -1;
    if (design.output != ReportOutput::ScreenPrinter) {
        const bool text = design.output == ReportOutput::TextFile;
        const bool written = SaveToChosenFile(
            app,
            text ? QCoreApplication::translate("CustomReportCommand",
                                               "Text Files (*.txt)|*.txt|All Files (*.*)|*.*")
                 : QCoreApplication::translate("CustomReportCommand",
                                               "Html Files (*.htm)|*.htm|All Files (*.*)|*.*"),
            design.kind + (text ? ".txt" : ".htm"), [&](QIODevice& file) {
                found = text ? RunCustomText(db, design, *query, context, file)
                             : RunCustomHtml(db, design, *query, context, file);
                // True whatever the count: finding no rows is left to the message at the end.
                return true;
            });
        if (!written)
            return;
    } else {
        ShowInOutputWindow(
            app,
            [&](ReportSink& pages) {
                // With no rows, RunCustomPages never begins the pages, and the callback returns
                // false.
                found = RunCustomPages(db, design, *query, context, pages);
                return found > 0;
            },
            int(design.orientation));
    }
    if (found == 0)
        app.dialogs().message(QCoreApplication::translate("CustomReport", kNoRecordsMessage));
}

}  // namespace bw
