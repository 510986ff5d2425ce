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
    Database& db = *session.database();
    const CustomReportContext context{session.dates(), QDate::currentDate(), kWebsite};
    qint64 found = -1;
    if (design.output != ReportOutput::ScreenPrinter) {
        const bool text = design.output == ReportOutput::TextFile;
        const bool written = SaveToChosenFile(
            session,
            text ? QCoreApplication::translate("CustomReportCommand",
                                               "Text Files (*.txt)|*.txt|All Files (*.*)|*.*")
                 : QCoreApplication::translate("CustomReportCommand",
                                               "Html Files (*.htm)|*.htm|All Files (*.*)|*.*"),
            design.kind + (text ? ".txt" : ".htm"), [&](QIODevice& file) {
                found = text ? RunCustomText(db, design, *query, context, file)
                             : RunCustomHtml(db, design, *query, context, file);
                return true;
            });
        if (!written)
            return;
    } else {
        ShowInOutputWindow(
            session,
            [&](ReportSink& pages) {
                found = RunCustomPages(db, design, *query, context, pages);
                return found > 0;
            },
            int(design.orientation));
    }
    if (found == 0)
        session.dialogs().message(QCoreApplication::translate("CustomReport", kNoRecordsMessage));
}

}  // namespace bw
