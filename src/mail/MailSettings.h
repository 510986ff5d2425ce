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
// Saves the settings (neither the password nor the certificate), inside the
// caller's write.
void StoreMailServer(Database& db, const MailServer& server);
// What is wrong with a certificate to trust, in words for the user; empty
// when it reads as one.
QString MailCertificateProblem(const QByteArray& pem);
// Sets the certificate the server is trusted by (empty: the system's
// authorities again), inside the caller's write.
void StoreMailCertificate(Database& db, const QByteArray& pem);
// The same as a retried write of its own. True when it landed.
bool WriteMailServer(RegisterSession& session, const MailServer& server);

}  // namespace bw
