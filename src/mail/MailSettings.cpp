/*
 * Keeps the mail server's settings as text preferences in the register's database and checks them.
 * The two Problem functions only return a text and the storing functions check nothing, so a
 * caller has to ask before it stores. The certificate is read along with the other settings but
 * stored by its own function, so saving the rest leaves it untouched.
 */
#include "MailSettings.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>

#include "Preferences.h"

namespace bw {

namespace {

// Reading and storing share these names; changing one would cut off the value already saved under
// it.
const char* const kHost = "MailHost";
const char* const kPort = "MailPort";
const char* const kSecurity = "MailSecurity";
const char* const kSender = "MailSender";
const char* const kUser = "MailUser";
const char* const kCertificate = "MailCertificate";

// The word stored for each mode; securityNamed must know the same words.
QString securityName(MailSecurity security) {
    switch (security) {
        case MailSecurity::Tls:
            return "tls";
        case MailSecurity::None:
            return "none";
        default:
            return "starttls";
    }
}

// Any text but the exact "tls" or "none", an empty one included, gives StartTls, so an unset or
// garbled value never turns encryption off.
MailSecurity securityNamed(const QString& name) {
    if (name == "tls")
        return MailSecurity::Tls;
    if (name == "none")
        return MailSecurity::None;
    return MailSecurity::StartTls;
}

}  // namespace

// The password stays empty and the timeout keeps its default, as neither is stored.
std::optional<MailServer> ReadMailServer(Database& db) {
    MailServer server;
    server.host = ReadPreference(db, kHost);
    server.sender = ReadPreference(db, kSender);
    if (server.host.isEmpty() || server.sender.isEmpty())
        return std::nullopt;
    bool read = false;
    // The flag tells a missing or non-numeric port from a real one. A number out of range is
    // passed on as it is, for MailServerProblem to refuse.
    const int port = ReadPreference(db, kPort).toInt(&read);
    server.security = securityNamed(ReadPreference(db, kSecurity));
    // Needs the security read just above: with no stored port, Tls gives 465 and the other modes
    // 587.
    server.port = read ? port : (server.security == MailSecurity::Tls ? 465 : 587);
    server.user = ReadPreference(db, kUser);
    server.certificate = ReadPreference(db, kCertificate).toLatin1();
    return server;
}

// Stops at the first problem, in the order host, port, sender, user name, so the user hears of one
// at a time.
QString MailServerProblem(const MailServer& server) {
    // A host name or address alone: nothing that could reach another protocol.
    static const QRegularExpression host("^[A-Za-z0-9]([A-Za-z0-9.-]*[A-Za-z0-9])?$");
    if (!host.match(server.host).hasMatch())
        return QCoreApplication::translate("MailSettings", "'%1' is not the name of a mail server.")
            .arg(server.host);
    if (server.port < 1 || server.port > 65535)
        return QCoreApplication::translate("MailSettings", "%1 is not a port: give 1 to 65535.")
            .arg(server.port);
    static const QRegularExpression address(R"(^[^\s@<>"]+@[^\s@<>"]+$)");
    if (!address.match(server.sender).hasMatch())
        return QCoreApplication::translate("MailSettings",
                                           "'%1' is not an e-mail address to send from.")
            .arg(server.sender);
    if (server.user.contains(QRegularExpression("[\\r\\n]")))
        return QCoreApplication::translate("MailSettings", "The user name holds a line break.");
    return {};
}

// Writes the values one by one; it is the caller's transaction that makes them land together.
void StoreMailServer(Database& db, const MailServer& server) {
    const QList<std::pair<const char*, QString>> values{{kHost, server.host},
                                                        {kPort, QString::number(server.port)},
                                                        {kSecurity, securityName(server.security)},
                                                        {kSender, server.sender},
                                                        {kUser, server.user}};
    for (const auto& [name, value] : values)
        StorePreference(db, name, value);
}

// Checks a chain block by block: the text is split at each END line, and every piece gets that
// line back before it is matched. Two certificates give two blocks, while words after the last one
// form a block without a BEGIN line and are refused. Empty input is refused too, so a caller that
// wants to clear the certificate must not ask here.
QString MailCertificateProblem(const QByteArray& pem) {
    // Text only: a certificate in PEM, nothing the register cannot hold as text.
    static const QRegularExpression certificate(
        "^-----BEGIN CERTIFICATE-----[A-Za-z0-9+/=\\s]+-----END CERTIFICATE-----\\s*$");
    // Without the trim, a line break after the last END line would count as a block of its own and
    // fail.
    const QString text = QString::fromLatin1(pem).trimmed();
    QStringList blocks;
    for (const QString& block : text.split("-----END CERTIFICATE-----", Qt::SkipEmptyParts))
        blocks << block.trimmed() + "\n-----END CERTIFICATE-----\n";
    // The test for no blocks is needed because all_of is true for an empty list. The size limit
    // comes before the matching, so an oversized file is never matched.
    const bool allCertificates = !blocks.isEmpty() && pem.size() <= 1024 * 1024 &&
                                 std::all_of(blocks.begin(), blocks.end(), [](const QString& b) {
                                     return certificate.match(b).hasMatch();
                                 });
    if (!allCertificates)
        return QCoreApplication::translate("MailSettings",
                                           "The file does not hold a certificate in PEM form "
                                           "(\"-----BEGIN CERTIFICATE-----\").");
    return {};
}

// Latin-1 maps each byte to one character and back, so ReadMailServer gets the same bytes.
void StoreMailCertificate(Database& db, const QByteArray& pem) {
    StorePreference(db, kCertificate, QString::fromLatin1(pem.trimmed()));
}

// The body may run more than once; storing the same values again does no harm.
bool WriteMailServer(RegisterSession& session, const MailServer& server) {
    return session.RetriedTransaction(false, [&](Database& db) {
        StoreMailServer(db, server);
        return true;
    });
}

}  // namespace bw
