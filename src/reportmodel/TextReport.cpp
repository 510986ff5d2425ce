#include "TextReport.h"

#include <QIODevice>

namespace bw {

void TextReportWriter::write(QString text) {
    if (text.contains('\r') || text.contains('\n')) {
        text.replace("\r\n", "\n");
        text.replace('\r', '\n');
        text.replace('\n', "\r\n");
    }
    text += "\r\n";
    const QByteArray bytes = text.toUtf8();
    if (ok_ && out_.write(bytes) != bytes.size())
        ok_ = false;
}

void TextReportWriter::writeLine(const QString& text) {
    write(text);
}

void TextReportWriter::row(const QList<ReportColumn>& columns, const QStringList& cells) {
    QStringList padded = cells;
    while (padded.size() < columns.size())
        padded.append(QString());
    write(padded.join('\t'));
}

}  // namespace bw
