#pragma once

#include <QString>

namespace bw {

// How the office's mail server is reached.
enum class MailSecurity { StartTls, Tls, None };

struct MailServer {
    QString host;
    int port = 587;
    MailSecurity security = MailSecurity::StartTls;
    QString sender;  // the From address
    QString user;    // empty: no login
    // Empty: taken from ~/.netrc for the host when it names one.
    QString password;
    int timeoutSeconds = 30;
    // The server's own certificate or its authority's (PEM), for an office
    // whose server no public authority vouches for; empty: the system's.
    QByteArray certificate;
};

struct MailMessage {
    QString toAddress;
    QString toName;
    QString subject;
    QString body;  // plain text; lines end in "\n"
};

// The message as it travels: headers (names and subject encoded, so nothing in
// them can start a header of its own) and the body in base64.
QByteArray MailBytes(const MailServer& server, const MailMessage& message);

// Sends one message; empty text when the server took it, else what went wrong
// in words for the user.
QString SendMail(const MailServer& server, const MailMessage& message);

}  // namespace bw
