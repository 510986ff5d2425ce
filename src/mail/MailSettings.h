#pragma once

#include <optional>

#include "MailSender.h"
#include "RegisterSession.h"

namespace bw {

// The office's mail server, kept with the register's other settings so that
// every desk and the tool send through the same one. No password is kept.

// The server as set; nothing while no host or sender is set.
std::optional<MailServer> ReadMailServer(Database& db);
// What is wrong with a server's settings, in words for the user; empty when
// they are sound.
QString MailServerProblem(const MailServer& server);
// Saves the settings (not the password), inside the caller's write.
void StoreMailServer(Database& db, const MailServer& server);
// The same as a retried write of its own. True when it landed.
bool WriteMailServer(RegisterSession& session, const MailServer& server);

}  // namespace bw
