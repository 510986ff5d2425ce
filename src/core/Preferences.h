#pragma once

#include <QString>

#include "RegisterSession.h"

namespace bw {

// What the administrator sets once for the whole register, shared by every
// copy of the program that opens it.

// The terms printed on every key receipt.
inline constexpr const char* kReceiptTerms = "ReceiptTerms";

// The value, or empty text when none was set.
QString ReadPreference(Database& db, const QString& name);

// Sets the value (empty text removes it), inside the caller's write.
void StorePreference(Database& db, const QString& name, const QString& value);
// The same as a retried write of its own. True when it landed.
bool WritePreference(RegisterSession& session, const QString& name, const QString& value);

}  // namespace bw
