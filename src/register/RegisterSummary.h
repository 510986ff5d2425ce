#pragma once

#include <QString>

#include "RegisterSession.h"

namespace bw {

// What the main window's status bar says of the open register.
struct RegisterSummary {
    qint64 people = 0;
    qint64 keys = 0;
    qint64 keysOut = 0;  // assignments not returned
};

// Reads the counts. Raises the engine's errors.
RegisterSummary ReadRegisterSummary(Database& db);

// "1,234 people, 567 keys, 89 keys out" in the user's number format.
QString SummaryText(const RegisterSummary& summary, const QLocale& locale);

}  // namespace bw
