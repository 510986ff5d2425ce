#pragma once

#include <QDate>
#include <optional>

namespace bw {

// The length of loan this desk gave last, in days, so that the next issue
// suggests the same due date; kept with the desk's other settings.
std::optional<int> RememberedLoanDays();
// Remembers the loan from `issued` to `due`; an issue without a due date
// forgets it.
void RememberLoan(const QDate& issued, const QDate& due);

}  // namespace bw
