#include "PdfExport.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPdfWriter>
#include <QRegularExpression>

#include "OutputFile.h"
#include "PageRenderer.h"
#include "PrintEngine.h"

namespace bw {

bool WritePdf(const VSPrinter& engine, const QString& path, QString* error) {
    const QString title = engine.title().isEmpty()
                              ? QCoreApplication::translate("PdfExport", "Brasswick report")
                              : engine.title();
    QString problem;
    const bool written = WriteOutputFile(
        path,
        [&](QIODevice& file) {
            QPdfWriter writer(&file);
            writer.setTitle(title);
            writer.setCreator("Brasswick");
            writer.setResolution(1200);
            writer.setPageLayout(DocumentLayout(engine));
            return PaintDocument(writer, engine);
        },
        &problem);
    if (!written && error)
        *error = problem.isEmpty()
                     ? QCoreApplication::translate("PdfExport", "The pages could not be drawn.")
                     : problem;
    return written;
}

QString PdfFileName(const VSPrinter& engine) {
    QString name = engine.title();
    name.replace(QRegularExpression(R"([/\\:*?"<>|\x00-\x1f])"), " ");
    name = name.simplified();
    return (name.isEmpty() ? QCoreApplication::translate("PdfExport", "Brasswick report") : name) +
           ".pdf";
}

}  // namespace bw
