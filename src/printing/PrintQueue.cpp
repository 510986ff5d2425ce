/*
 * Hands one file to CUPS as a print job. SendToPrintQueue turns the job's options and names into
 * the C strings CUPS takes, and returns its job number.
 */
#include "PrintQueue.h"

#include <cups/cups.h>

#include <QFile>
#include <vector>

namespace bw {

int SendToPrintQueue(const PrintJob& job, QString* error) {
    std::vector<cups_option_t> options;
    // These entries borrow the job's option bytes without copying them, so `job.options` must stay
    // unchanged until the print call returns.
    options.reserve(std::size_t(job.options.size()));
    for (const auto& [name, value] : job.options)
        options.push_back(
            {const_cast<char*>(name.constData()), const_cast<char*>(value.constData())});
    // Any instance part ("queue/instance") names saved settings, not a queue.
    const QByteArray queue = job.queue.section('/', 0, 0).toUtf8();
    const int id =
        cupsPrintFile2(CUPS_HTTP_DEFAULT, queue.constData(),
                       QFile::encodeName(job.file).constData(), job.title.toUtf8().constData(),
                       int(options.size()), options.empty() ? nullptr : options.data());
    if (id == 0 && error)
        *error = QString::fromUtf8(cupsLastErrorString());
    return id;
}

}  // namespace bw
