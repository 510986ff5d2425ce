#include "PdfExport.h"

#include <QPageLayout>
#include <QPdfWriter>
#include <QSaveFile>

#include "PageRenderer.h"
#include "PrintEngine.h"

namespace bw {

bool WritePdf(const VSPrinter& engine, const QString& path, const QString& title, QString* error) {
    QSaveFile file(path);
    bool written = false;
    if (file.open(QIODevice::WriteOnly)) {
        {
            QPdfWriter writer(&file);
            writer.setTitle(title);
            writer.setCreator("Brasswick");
            writer.setResolution(1200);
            writer.setPageLayout(DocumentLayout(engine));
            written = PaintDocument(writer, engine);
        }
        written = written && file.commit();
    }
    if (!written) {
        if (error)
            *error = file.errorString();
        file.cancelWriting();
    }
    return written;
}

}  // namespace bw
