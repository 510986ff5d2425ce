#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <utility>

namespace bw {

// A job option: its name and value, as CUPS spells them.
using PrintOption = std::pair<QByteArray, QByteArray>;

// A document for one of the print system's queues, with the job options the
// queue is to apply (copies, paper, sides and the like).
struct PrintJob {
    QString queue;
    QString title;
    QString file;
    QList<PrintOption> options;
};

// Hands the job to the print system. The job's number once the queue has
// taken it; 0 and the print system's reason when it has not: the queue is
// gone, stopped taking jobs, or the print system cannot be reached.
int SendToPrintQueue(const PrintJob& job, QString* error);

}  // namespace bw
