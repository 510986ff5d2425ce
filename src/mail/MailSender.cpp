/*
 * Renders one plain-text message and delivers it over SMTP through libcurl. SendMail checks both
 * addresses, has MailBytes build the whole message in memory, and then blocks in curl_easy_perform
 * while curl draws those bytes out through readUpload. The upload state and the error buffer are
 * locals of SendMail that curl reaches by pointer, so they must stay in scope across that call.
 * Failures come back as translated text, success as an empty string.
 */
#include "MailSender.h"

#include <curl/curl.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <QUuid>
#include <memory>

namespace bw {

namespace {

// A header value in RFC 2047's encoded words: safe whatever it holds.
QByteArray encodedWord(const QString& text) {
    return "=?UTF-8?B?" + text.toUtf8().toBase64() + "?=";
}

// Cuts base64 into lines of at most 76 characters, the limit MIME sets: 100 characters give one
// line of 76 and one of 24, each closed by CRLF. Empty input gives no line at all.
QByteArray wrapped(const QByteArray& base64) {
    QByteArray lines;
    for (qsizetype i = 0; i < base64.size(); i += 76)
        lines += base64.mid(i, 76) + "\r\n";
    return lines;
}

// The C locale keeps day and month names English whatever the user's language. The time must be in
// UTC, because only that abbreviation is turned into the numeric offset the header needs.
QByteArray rfc2822Date(const QDateTime& when) {
    return QLocale::c().toString(when, "ddd, dd MMM yyyy hh:mm:ss ").toLatin1() +
           when.timeZoneAbbreviation().toLatin1().replace("UTC", "+0000");
}

// The rendered message and how much of it curl has taken; sent runs from 0 up to bytes.size().
struct Upload {
    QByteArray bytes;
    qsizetype sent = 0;
};

// Curl calls this again and again for the next piece, and a return of 0 ends the message. With
// 100000 bytes and room for 65536, the calls return 65536, then 34464, then 0.
size_t readUpload(char* buffer, size_t size, size_t count, void* data) {
    auto* upload = static_cast<Upload*>(data);
    const size_t room = size * count;
    const size_t left = size_t(upload->bytes.size() - upload->sent);
    const size_t taken = std::min(room, left);
    memcpy(buffer, upload->bytes.constData() + upload->sent, taken);
    upload->sent += qsizetype(taken);
    return taken;
}

// An address as it may stand in an SMTP command and a header: whatever the
// register holds (it may have been edited by hand), nothing that could end
// the command or start another.
bool plainAddress(const QString& address) {
    static const QRegularExpression plain(R"(^[^\s<>"@]+@[^\s<>"@]+$)");
    return address.size() <= 254 && plain.match(address).hasMatch();
}

// Only Tls encrypts from the first byte and so gets the smtps scheme. StartTls and None both begin
// as smtp; SendMail asks for the upgrade separately.
QString url(const MailServer& server) {
    return QString("%1://%2:%3")
        .arg(server.security == MailSecurity::Tls ? "smtps" : "smtp", server.host)
        .arg(server.port);
}

}  // namespace

// Both addresses go into the headers as they stand, so the caller must have checked them first, as
// SendMail does.
QByteArray MailBytes(const MailServer& server, const MailMessage& message) {
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QByteArray bytes;
    bytes += "Date: " + rfc2822Date(now) + "\r\n";
    bytes += "From: <" + server.sender.toUtf8() + ">\r\n";
    bytes += "To: " + encodedWord(message.toName) + " <" + message.toAddress.toUtf8() + ">\r\n";
    bytes += "Subject: " + encodedWord(message.subject) + "\r\n";
    // A fresh UUID before the sender's domain makes each message's ID unique, even when the same
    // text is sent twice.
    bytes += "Message-ID: <" + QUuid::createUuid().toByteArray(QUuid::WithoutBraces) + "@" +
             server.sender.section('@', 1).toUtf8() + ">\r\n";
    bytes += "MIME-Version: 1.0\r\n";
    bytes += "Content-Type: text/plain; charset=UTF-8\r\n";
    // The second CRLF is the blank line that parts headers from body.
    bytes += "Content-Transfer-Encoding: base64\r\n\r\n";
    QString body = message.body;
    // CRLF is folded to LF first; otherwise a line already ending in CRLF would come out as CR CR
    // LF. This must happen before encoding, since base64 hides the line ends.
    body.replace("\r\n", "\n").replace('\n', "\r\n");
    bytes += wrapped(body.toUtf8().toBase64());
    return bytes;
}

QString SendMail(const MailServer& server, const MailMessage& message) {
    // Runs once per process, on the first call; a failure is remembered and every later call
    // reports it too.
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!initialised)
        return QCoreApplication::translate("MailSender", "The mail library could not start.");
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl)
        return QCoreApplication::translate("MailSender", "The mail library could not start.");
    // Checked before anything is built or connected. When both addresses are bad, the message
    // names the sender.
    if (!plainAddress(message.toAddress) || !plainAddress(server.sender))
        return QCoreApplication::translate("MailSender", "'%1' is not an e-mail address.")
            .arg(plainAddress(server.sender) ? message.toAddress : server.sender);
    CURL* handle = curl.get();
    const QByteArray address = url(server).toUtf8();
    const QByteArray from = "<" + server.sender.toUtf8() + ">";
    const QByteArray to = "<" + message.toAddress.toUtf8() + ">";
    // Curl keeps only a pointer to this list, so it has to live until the transfer is over.
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> recipients(
        curl_slist_append(nullptr, to.constData()), curl_slist_free_all);
    Upload upload{MailBytes(server, message)};
    // Zeroed so that an empty first character later means curl wrote no text of its own.
    char problem[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(handle, CURLOPT_URL, address.constData());
    curl_easy_setopt(handle, CURLOPT_MAIL_FROM, from.constData());
    curl_easy_setopt(handle, CURLOPT_MAIL_RCPT, recipients.get());
    curl_easy_setopt(handle, CURLOPT_READFUNCTION, readUpload);
    curl_easy_setopt(handle, CURLOPT_READDATA, &upload);
    curl_easy_setopt(handle, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, problem);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, long(server.timeoutSeconds));
    // Connecting may take 15 seconds at most out of the whole: a timeout of 30 allows 15, a
    // timeout of 10 allows 10.
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, long(std::min(server.timeoutSeconds, 15)));
    // Only the protocols of mail, whatever the host says.
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    // CURLUSESSL_ALL makes the transfer fail when the server offers no TLS, instead of going on in
    // plain text.
    if (server.security == MailSecurity::StartTls)
        curl_easy_setopt(handle, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    // The cast only satisfies the struct's type; CURL_BLOB_COPY has curl take its own copy of the
    // certificate.
    curl_blob trusted{const_cast<char*>(server.certificate.constData()),
                      size_t(server.certificate.size()), CURL_BLOB_COPY};
    if (!server.certificate.isEmpty())
        curl_easy_setopt(handle, CURLOPT_CAINFO_BLOB, &trusted);
    const QByteArray user = server.user.toUtf8();
    const QByteArray password = server.password.toUtf8();
    // Without a user name no login is set up. With a name but no password, curl may look the
    // password up in .netrc.
    if (!server.user.isEmpty()) {
        curl_easy_setopt(handle, CURLOPT_USERNAME, user.constData());
        if (!server.password.isEmpty())
            curl_easy_setopt(handle, CURLOPT_PASSWORD, password.constData());
        else
            curl_easy_setopt(handle, CURLOPT_NETRC, long(CURL_NETRC_OPTIONAL));
    }
    const CURLcode result = curl_easy_perform(handle);
    if (result == CURLE_OK)
        return {};
    // The buffer's text is preferred because it is usually more exact than the general wording for
    // the code.
    const QString detail =
        problem[0] ? QString::fromUtf8(problem) : QString::fromUtf8(curl_easy_strerror(result));
    return QCoreApplication::translate("MailSender",
                                       "The mail server %1 did not take the message: %2")
        .arg(server.host, detail);
}

}  // namespace bw
