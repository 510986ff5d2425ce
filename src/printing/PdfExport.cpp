#include "PdfExport.h"

#include <QPageLayout>
#include <QPdfWriter>

#include "OutputFile.h"
#include "PageRenderer.h"
#include "PrintEngine.h"

namespace bw {

bool WritePdf(const VSPrinter& engine, const QString& path, const QString& title, QString* error) {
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
        *error = problem.isEmpty() ? QString("The pages could not be drawn.") : problem;
    return written;
}

}  // namespace bw
