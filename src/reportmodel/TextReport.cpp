/*
 * Lines and tab-joined rows go through one function that encodes them, ends them and remembers the
 * first failed write, after which nothing more is written.
 */
#include "TextReport.h"

#include <QIODevice>

namespace bw {

void TextReportWriter::write(const QString& text) {
    QByteArray bytes;
    if (text.contains('\r') || text.contains('\n')) {
        QString lines = text;
        // CR LF is folded first, or its CR would count as a second break.
        lines.replace("\r\n", "\n");
        lines.replace('\r', '\n');
        lines.replace('\n', "\r\n");
        bytes = lines.toUtf8();
    } else {
        bytes = text.toUtf8();
    }
    if (ok_ && (out_.write(bytes) != bytes.size() || out_.write("\r\n", 2) != 2))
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
