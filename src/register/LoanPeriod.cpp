/*
 * Keeps the length of the last loan as a whole number of days in QSettings, where reading and
 * remembering share one key.
 */
#include "LoanPeriod.h"

#include <QSettings>

namespace bw {

namespace {

const char* const kLoanDays = "IssueKey/LoanDays";

}  // namespace

std::optional<int> RememberedLoanDays() {
    bool read = false;
    const int days = QSettings().value(kLoanDays).toInt(&read);
    if (!read || days < 0)
        return std::nullopt;
    return days;
}

void RememberLoan(const QDate& issued, const QDate& due) {
    QSettings settings;
    // Equal dates store 0, which reading accepts.
    if (!due.isValid() || !issued.isValid() || due < issued)
        settings.remove(kLoanDays);
    else
        settings.setValue(kLoanDays, issued.daysTo(due));
}

}  // namespace bw
