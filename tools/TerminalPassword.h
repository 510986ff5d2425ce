#pragma once

#include <QString>
#include <optional>

namespace bw {

// Asks for a server's password on the controlling terminal without echoing
// what is typed; nothing when there is no terminal (cron, a pipe) or the
// input ends.
std::optional<QString> AskPasswordOnTerminal(const QString& server, bool again);

}  // namespace bw
