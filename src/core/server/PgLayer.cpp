#include "PgLayer.h"

#include <libpq-fe.h>

#include <algorithm>
#include <optional>

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QTimeZone>
#include <cstring>
#include <deque>

#include "HistorySchema.h"

namespace bw {

namespace {

// Type numbers of the server's built-in types.
namespace Oid {
constexpr unsigned Bool = 16;
constexpr unsigned Bytea = 17;
constexpr unsigned Int8 = 20;
constexpr unsigned Int2 = 21;
constexpr unsigned Int4 = 23;
constexpr unsigned Float4 = 700;
constexpr unsigned Float8 = 701;
constexpr unsigned Numeric = 1700;
constexpr unsigned Date = 1082;
constexpr unsigned Timestamp = 1114;
constexpr unsigned TimestampTz = 1184;
}  // namespace Oid

bool isDateType(const QString& declared) {
    return declared.compare("DATE", Qt::CaseInsensitive) == 0 ||
           declared.compare("DATETIME", Qt::CaseInsensitive) == 0;
}

// The program writes "?" for each value; the server numbers them.
QByteArray numberedPlaceholders(const QString& sql) {
    QString out;
    out.reserve(sql.size() + 16);
    QChar quote;
    int n = 0;
    for (const QChar c : sql) {
        if (!quote.isNull()) {
            out += c;
            if (c == quote)
                quote = QChar();
        } else if (c == '\'' || c == '"') {
            quote = c;
            out += c;
        } else if (c == '?') {
            out += '$' + QString::number(++n);
        } else {
            out += c;
        }
    }
    return out.toUtf8();
}

QString serverMessage(const PGresult* result, PGconn* pg) {
    const char* primary = result ? PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
    QString message = primary ? QString::fromUtf8(primary)
                              : QString::fromUtf8(pg ? PQerrorMessage(pg) : "").trimmed();
    return message;
}

bool isConnectionLoss(const QByteArray& state) {
    return state.startsWith("08") || state == "57P01" || state == "57P02" || state == "57P03";
}

DbError lostConnection(const QString& server, const QString& message) {
    return DbError::connectionLost(
        QCoreApplication::translate(
            "PgConnection",
            "Disk or network error: the connection to the register on %1 was "
            "lost (%2). Check the network, then try again.")
            .arg(server, message));
}

// `sql`, the statement refused, and `role`, the user's, put a refusal of the
// server's grants in words.
DbError errorFromServer(const PGresult* result, PGconn* pg, const QString& server,
                        const QString& sql = {}, RegisterRole role = RegisterRole::None) {
    const char* field = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    const QByteArray state = field ? QByteArray(field) : QByteArray();
    const QString message = serverMessage(result, pg);
    // An error without a code of the server's is libpq's own: the server
    // went away before or while it answered (an immediate shutdown).
    const bool fromLibpq =
        !result || (state.isEmpty() && PQresultStatus(result) == PGRES_FATAL_ERROR);
    if (isConnectionLoss(state) || fromLibpq || (pg && PQstatus(pg) == CONNECTION_BAD))
        return lostConnection(server, message);
    if (state == "23505")
        return DbError(
            DbErr::DuplicateKey,
            QCoreApplication::translate(
                "PgConnection",
                "The changes you requested were not successful because they would create "
                "duplicate values in the index or primary key."));
    // Another desk's lock, a write that crossed another, or a wait cut short.
    if (state == "55P03" || state == "40001" || state == "40P01")
        return DbError(
            DbErr::PageLocked,
            QCoreApplication::translate(
                "PgConnection", "Could not update; the register is locked by another user."));
    // A statement time limit of the server's, or its administrator, stopped
    // the work: trying again would only meet the same end.
    if (state == "57014")
        return DbError(DbErr::Other,
                       QCoreApplication::translate(
                           "PgConnection", "The register's server on %1 cancelled the work (%2).")
                           .arg(server, message));
    if (state == "42501" && !sql.isEmpty())
        return DbError::refusedToRole(RefusalMessage(role, sql));
    if (state == "42501")
        return DbError(
            DbErr::NoPermission,
            QCoreApplication::translate(
                "PgConnection", "You do not have permission to do this on the register on %1: %2")
                .arg(server, message));
    if (state == "25006")
        return DbError(DbErr::ReadOnly,
                       QCoreApplication::translate("PgConnection",
                                                   "Cannot update. The register is read-only."));
    if (state.startsWith("42"))
        return DbError(
            DbErr::SyntaxError,
            QCoreApplication::translate("PgConnection", "Error in query: %1").arg(message));
    if (state == "53100")
        return DbError(
            DbErr::DiskError,
            QCoreApplication::translate("PgConnection", "Disk or network error: %1").arg(message));
    return DbError(DbErr::Other, message);
}

// A value as the server reads it in text form, and the type it is sent as;
// text goes untyped so the server takes the column's own type (case-blind codes
// compare as codes).
struct BoundValue {
    QByteArray text;
    unsigned type = 0;
    bool null = false;
};

BoundValue boundValue(const QVariant& value) {
    if (value.isNull())
        return {{}, 0, true};
    switch (value.typeId()) {
        case QMetaType::Bool:
            return {value.toBool() ? "1" : "0", Oid::Int8};
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
            return {QByteArray::number(value.toLongLong()), Oid::Int8};
        case QMetaType::Double:
            return {QByteArray::number(value.toDouble(), 'g', 17), Oid::Float8};
        case QMetaType::QDate:
            return {value.toDate().toString(Qt::ISODate).toUtf8(), Oid::Date};
        case QMetaType::QDateTime:
            return {value.toDateTime().toString("yyyy-MM-ddTHH:mm:ss").toUtf8(), Oid::Timestamp};
        case QMetaType::QByteArray:
            return {"\\x" + value.toByteArray().toHex(), Oid::Bytea};
        default:
            return {value.toString().toUtf8(), 0};
    }
}

// A statement's values as libpq takes them; valid while the object lives.
class BoundParams {
  public:
    explicit BoundParams(const Params& params) {
        bound_.reserve(size_t(params.size()));
        for (const QVariant& value : params)
            bound_.push_back(boundValue(value));
        for (const BoundValue& value : bound_) {
            values_.push_back(value.null ? nullptr : value.text.constData());
            types_.push_back(value.type);
        }
    }
    int count() const { return int(bound_.size()); }
    const char* const* values() const { return values_.data(); }
    const unsigned* types() const { return types_.data(); }

  private:
    std::vector<BoundValue> bound_;
    std::vector<const char*> values_;
    std::vector<unsigned> types_;
};

// One row in COPY's text format: tab between values, \N for an empty value,
// and backslash escapes for what would end a value or a row.
void appendCopyLine(QByteArray& data, const Params& values) {
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (i > 0)
            data.append('\t');
        const BoundValue value = boundValue(values[i]);
        if (value.null) {
            data.append("\\N");
            continue;
        }
        for (const char c : value.text) {
            switch (c) {
                case '\\':
                    data.append("\\\\");
                    break;
                case '\t':
                    data.append("\\t");
                    break;
                case '\n':
                    data.append("\\n");
                    break;
                case '\r':
                    data.append("\\r");
                    break;
                default:
                    data.append(c);
            }
        }
    }
    data.append('\n');
}

// What a column of a result holds, as the engine layer names it.
QString columnTypeOf(const PGresult* result, int i) {
    switch (PQftype(result, i)) {
        case Oid::Date:
            return "DATE";
        case Oid::Timestamp:
        case Oid::TimestampTz:
            return "DATETIME";
        case Oid::Int2:
        case Oid::Int4:
        case Oid::Int8:
        case Oid::Bool:
            return "INTEGER";
        case Oid::Float4:
        case Oid::Float8:
        case Oid::Numeric:
            return "REAL";
        case Oid::Bytea:
            return "BLOB";
        default:
            return "TEXT";
    }
}

// A value the server sent as text, of the column type `type`.
QVariant valueOfText(unsigned type, const char* value, int length, const QString& declaredType) {
    switch (type) {
        case Oid::Int2:
        case Oid::Int4:
        case Oid::Int8:
            return QVariant(qlonglong(QByteArray(value, length).toLongLong()));
        case Oid::Bool:
            return QVariant(qlonglong(length > 0 && value[0] == 't' ? 1 : 0));
        case Oid::Float4:
        case Oid::Float8:
        case Oid::Numeric:
            return QVariant(QByteArray(value, length).toDouble());
        case Oid::Bytea: {
            const QByteArray escaped(value, length);
            size_t unescaped = 0;
            unsigned char* raw = PQunescapeBytea(
                reinterpret_cast<const unsigned char*>(escaped.constData()), &unescaped);
            QByteArray bytes(reinterpret_cast<const char*>(raw), qsizetype(unescaped));
            PQfreemem(raw);
            return bytes;
        }
        case Oid::Timestamp:
        case Oid::TimestampTz: {
            // Written as the file writes it, with a "T".
            QString text = QString::fromUtf8(value, length).left(19);
            text[10] = 'T';
            return isDateType(declaredType) ? dateFromStorage(text) : QVariant(text);
        }
        default: {
            const QString text = QString::fromUtf8(value, length);
            return isDateType(declaredType) ? dateFromStorage(text) : QVariant(text);
        }
    }
}

QVariant valueOf(const PGresult* result, int row, int i, const QString& declaredType) {
    if (PQgetisnull(result, row, i))
        return {};
    return valueOfText(PQftype(result, i), PQgetvalue(result, row, i), PQgetlength(result, row, i),
                       declaredType);
}

class PgStatement final : public StatementSide {
  public:
    PgStatement(PgConnection& conn, QByteArray sql, Params params)
        : conn_(conn), sql_(std::move(sql)), params_(std::move(params)) {}
    ~PgStatement() override { PQclear(result_); }
    PgStatement(const PgStatement&) = delete;
    PgStatement& operator=(const PgStatement&) = delete;

    bool step() override {
        ran();
        return PQresultStatus(result_) == PGRES_TUPLES_OK && ++row_ < PQntuples(result_);
    }
    void rerun(const Params& params) override {
        // Run many times: prepared once on the server.
        if (preparedName_.isEmpty())
            preparedName_ = "bw" + QByteArray::number(conn_.nextStatementNumber());
        replace(conn_.execute(sql_, params, preparedName_));
    }
    int columnCount() const override { return PQnfields(ran()); }
    QString columnName(int i) const override { return QString::fromUtf8(PQfname(ran(), i)); }
    QString columnType(int i) const override { return columnTypeOf(ran(), i); }
    QVariant column(int i, const QString& declaredType) const override {
        return valueOf(result_, row_, i, declaredType);
    }
    bool isNull(int i) const override { return PQgetisnull(result_, row_, i) != 0; }
    QByteArrayView bytes(int i) const override {
        return QByteArrayView(PQgetvalue(result_, row_, i), PQgetlength(result_, row_, i));
    }
    qint64 changes() const override {
        return result_ ? QByteArray(PQcmdTuples(result_)).toLongLong() : 0;
    }

  private:
    // The statement runs when its first row or its shape is asked for.
    PGresult* ran() const {
        if (!result_)
            const_cast<PgStatement*>(this)->replace(conn_.execute(sql_, params_));
        return result_;
    }
    void replace(PGresult* result) {
        PQclear(result_);
        result_ = result;
        row_ = -1;
    }

    PgConnection& conn_;
    QByteArray sql_;
    Params params_;
    QByteArray preparedName_;
    PGresult* result_ = nullptr;
    int row_ = -1;
};

}  // namespace

// A query's rows as the server sends them, one at a time (libpq's single-row
// mode; see PgConnection::prepareRows): the memory is that of a row, and the
// server plans the query as it plans any other, in parallel where it pays.
// The connection takes one command at a time: another one while the rows come
// has the rest of them read first (PgConnection::quiet).
class PgRowsStatement final : public StatementSide {
  public:
    PgRowsStatement(PgConnection& conn, QByteArray sql, Params params)
        : conn_(conn), sql_(std::move(sql)), params_(std::move(params)) {}
    ~PgRowsStatement() override {
        if (streaming_)
            conn_.stopStream(*this);
        clear();
    }
    PgRowsStatement(const PgRowsStatement&) = delete;
    PgRowsStatement& operator=(const PgRowsStatement&) = delete;

    bool step() override {
        if (!started_)
            start();
        PQclear(live_);
        live_ = nullptr;
        if (!kept_.empty()) {
            current_ = std::move(kept_.front());
            kept_.pop_front();
            return true;
        }
        current_.clear();
        if (!streaming_)
            return false;
        live_ = nextRow();
        return live_ != nullptr;
    }
    void rerun(const Params& params) override {
        if (streaming_)
            conn_.stopStream(*this);
        clear();
        params_ = params;
        started_ = false;
    }
    int columnCount() const override { return PQnfields(shape()); }
    QString columnName(int i) const override { return QString::fromUtf8(PQfname(shape(), i)); }
    QString columnType(int i) const override { return columnTypeOf(shape(), i); }
    QVariant column(int i, const QString& declaredType) const override {
        if (isNull(i))
            return {};
        const QByteArrayView value = bytes(i);
        return valueOfText(PQftype(shape(), i), value.data(), int(value.size()), declaredType);
    }
    bool isNull(int i) const override {
        return live_ ? PQgetisnull(live_, 0, i) != 0 : keptLength(i) < 0;
    }
    QByteArrayView bytes(int i) const override {
        if (live_)
            return QByteArrayView(PQgetvalue(live_, 0, i), PQgetlength(live_, 0, i));
        const qint32 length = keptLength(i);
        return length < 0 ? QByteArrayView()
                          : QByteArrayView(current_.constData() + keptAt(i), length);
    }
    qint64 changes() const override { return 0; }

    // The rest of the rows read now and kept, packed, so that the connection
    // is free for another command. The row on hand stays as it is: what was
    // taken of it stays valid until the next step.
    void keepTheRest() {
        while (PGresult* row = nextRow()) {
            kept_.push_back(packed(row));
            PQclear(row);
        }
    }
    // Called by the connection once it has thrown away what was still to come.
    void streamStopped() { streaming_ = false; }

  private:
    void start() {
        started_ = true;
        conn_.startStream(*this, sql_, params_);
        streaming_ = true;
        // The first row (or the empty end) tells the columns; it is handed
        // out by the next step.
        if (PGresult* first = nextRow()) {
            kept_.push_back(packed(first));
            if (!shape_)
                shape_ = first;
            else
                PQclear(first);
        }
    }
    // The next row as the server sends it; nothing at the end. Throws the
    // server's error, once the connection is free again.
    PGresult* nextRow() {
        PGresult* result = conn_.nextStreamResult();
        if (PQresultStatus(result) == PGRES_SINGLE_TUPLE)
            return result;
        streaming_ = false;
        const bool ended = PQresultStatus(result) == PGRES_TUPLES_OK;
        const DbError error =
            ended ? DbError(DbErr::None, {}) : conn_.streamError(result, QString::fromUtf8(sql_));
        // The end tells the columns of a query that has no row.
        if (!shape_ && ended)
            shape_ = result;
        else
            PQclear(result);
        conn_.endStream(*this);
        if (!ended)
            throw error;
        return nullptr;
    }
    // A row as it is kept: each value's length (-1 for empty) and its bytes.
    static QByteArray packed(const PGresult* row) {
        const int columns = PQnfields(row);
        QByteArray bytes;
        for (int i = 0; i < columns; ++i) {
            const qint32 length = PQgetisnull(row, 0, i) ? -1 : qint32(PQgetlength(row, 0, i));
            bytes.append(reinterpret_cast<const char*>(&length), sizeof length);
            if (length > 0)
                bytes.append(PQgetvalue(row, 0, i), length);
        }
        return bytes;
    }
    // Where value `i` of the current kept row starts, past its length.
    qsizetype keptAt(int i) const {
        qsizetype at = 0;
        for (int c = 0; c < i; ++c) {
            qint32 length = 0;
            std::memcpy(&length, current_.constData() + at, sizeof length);
            at += qsizetype(sizeof length) + std::max<qint32>(length, 0);
        }
        return at + qsizetype(sizeof(qint32));
    }
    qint32 keptLength(int i) const {
        qint32 length = 0;
        std::memcpy(&length, current_.constData() + keptAt(i) - qsizetype(sizeof length),
                    sizeof length);
        return length;
    }
    const PGresult* shape() const {
        if (!started_)
            const_cast<PgRowsStatement*>(this)->start();
        return shape_ ? shape_ : live_;
    }
    void clear() {
        PQclear(live_);
        live_ = nullptr;
        kept_.clear();
        current_.clear();
        PQclear(shape_);
        shape_ = nullptr;
    }

    PgConnection& conn_;
    QByteArray sql_;
    Params params_;
    // The row on hand: as the server sent it, or as it was kept.
    PGresult* live_ = nullptr;
    QByteArray current_;
    // Rows read ahead of the walk, to free the connection.
    std::deque<QByteArray> kept_;
    // The columns' names and types.
    PGresult* shape_ = nullptr;
    bool started_ = false;
    bool streaming_ = false;
};

namespace {

QString describeServer(PGconn* pg) {
    const QString host = QString::fromUtf8(PQhost(pg));
    //: where the server runs, when it runs on this desk's own computer
    const QString where =
        host.startsWith('/') ? QCoreApplication::translate("PgConnection", "this computer") : host;
    //: %1 is the database, %2 the server's host, as in "keys on db.example.org"
    return QCoreApplication::translate("PgConnection", "%1 on %2")
        .arg(QString::fromUtf8(PQdb(pg)), where);
}

}  // namespace

// ---------------------------------------------------------------- connection

PgConnection::PgConnection(QString conninfo, PGconn* pg)
    : Connection(describeServer(pg)), conninfo_(std::move(conninfo)), pg_(pg) {}

PgConnection::~PgConnection() {
    close();
}

namespace {

bool isPasswordRefused(PGconn* pg) {
    const QByteArray message = PQerrorMessage(pg);
    return message.contains("password authentication failed");
}

PGconn* connectWith(const QString& conninfo, const std::optional<QString>& password) {
    const QByteArray info = conninfo.toUtf8();
    const QByteArray secret = password.value_or(QString()).toUtf8();
    const char* keys[] = {"dbname", password ? "password" : nullptr, nullptr};
    const char* values[] = {info.constData(), password ? secret.constData() : nullptr, nullptr};
    return PQconnectdbParams(keys, values, 1);
}

// The options a connection was tried with, defaults and the environment's
// included.
QHash<QString, QString> connectionOptions(PGconn* pg) {
    QHash<QString, QString> values;
    PQconninfoOption* options = PQconninfo(pg);
    for (const PQconninfoOption* option = options; option && option->keyword; ++option)
        if (option->val)
            values.insert(QString::fromUtf8(option->keyword), QString::fromUtf8(option->val));
    PQconninfoFree(options);
    return values;
}

// The root certificate a connection that checks the server's certificate
// needed and did not find; nothing when that was not what failed. libpq names
// the file it looked for in quotes, in any language.
std::optional<QString> missingRootCertificate(const QHash<QString, QString>& options,
                                              const QString& message) {
    const QString root = options.value("sslrootcert");
    if (!options.value("sslmode").startsWith("verify-") || root == "system")
        return std::nullopt;
    if (!root.isEmpty())
        return QFileInfo::exists(root) ? std::nullopt : std::optional<QString>(root);
    static const QRegularExpression quoted("\"([^\"]+)\"");
    for (auto match = quoted.globalMatch(message); match.hasNext();) {
        const QString path = match.next().captured(1);
        if (path.startsWith('/') && !QFileInfo::exists(path))
            return path;
    }
    return std::nullopt;
}

// How the server answers now: taking connections, away for now (starting
// up, shutting down, in recovery: rejecting), or not answering at all.
PGPing serverState(const QString& conninfo) {
    const QByteArray info = conninfo.toUtf8();
    // The connection string's own time limit, where it gives one, comes later
    // and wins.
    const char* keys[] = {"connect_timeout", "dbname", nullptr};
    const char* values[] = {"10", info.constData(), nullptr};
    return PQpingParams(keys, values, 1);
}

// What answers a connection string that asks for a server taking changes
// (target_session_attrs=read-write or primary) when none took the
// connection: only standbys (one of them is being promoted, or the primary
// is away for now), a primary after all (promoted a moment ago), or, as
// far as could be told, nothing (a server going down as it was asked).
// Unasked: a connection string that takes any server.
enum class Answering { Unasked, Nothing, Standby, Primary };

Answering whatAnswers(const QHash<QString, QString>& options, const QString& conninfo,
                      const std::optional<QString>& password) {
    const QString wanted = options.value("target_session_attrs");
    if (wanted != "read-write" && wanted != "primary")
        return Answering::Unasked;
    const QByteArray info = conninfo.toUtf8();
    const QByteArray secret = password.value_or(QString()).toUtf8();
    // Given after the connection string, these win over what it says.
    const char* keys[] = {"dbname", "target_session_attrs", "connect_timeout",
                          password ? "password" : nullptr, nullptr};
    const char* values[] = {info.constData(), "any", "10", password ? secret.constData() : nullptr,
                            nullptr};
    PGconn* pg = PQconnectdbParams(keys, values, 1);
    Answering answering = Answering::Nothing;
    if (PQstatus(pg) == CONNECTION_OK) {
        PGresult* result = PQexec(pg, "SELECT pg_is_in_recovery()");
        if (PQresultStatus(result) == PGRES_TUPLES_OK && PQntuples(result) == 1)
            answering = qstrcmp(PQgetvalue(result, 0, 0), "t") == 0 ? Answering::Standby
                                                                    : Answering::Primary;
        PQclear(result);
    }
    PQfinish(pg);
    return answering;
}

}  // namespace

std::shared_ptr<PgConnection> PgConnection::connect(const QString& conninfo) {
    return connect(conninfo, std::nullopt, true);
}

std::function<std::shared_ptr<Connection>()> PgConnection::opener(bool forWriting) const {
    // The password this session was made with, where it was given rather
    // than found by libpq itself: held in memory only, as libpq holds it.
    const char* given = pg_ && PQconnectionUsedPassword(pg_) ? PQpass(pg_) : nullptr;
    std::optional<QString> password;
    if (given && *given)
        password = QString::fromUtf8(given);
    return [conninfo = conninfo_, password, forWriting]() -> std::shared_ptr<Connection> {
        std::shared_ptr<PgConnection> conn = connect(conninfo, password, false);
        if (!forWriting)
            conn->setReadsOnly();
        return conn;
    };
}

std::shared_ptr<PgConnection> PgConnection::connect(const QString& conninfo,
                                                    std::optional<QString> password,
                                                    bool mayPrompt) {
    std::optional<QString> typed = std::move(password);
    PGconn* pg = connectWith(conninfo, typed);
    // A password the user typed wrongly is asked for again, a few times.
    constexpr int kPrompts = 3;
    for (int prompt = 0; prompt < kPrompts && mayPrompt && ServerPasswordPromptInUse(); ++prompt) {
        const bool refused = prompt > 0 && PQstatus(pg) != CONNECTION_OK && isPasswordRefused(pg);
        if (!refused && !(PQstatus(pg) != CONNECTION_OK && PQconnectionNeedsPassword(pg)))
            break;
        //: %1 is the user, %2 the database and server, as in "clerk for keys on db.example.org"
        const QString server = QCoreApplication::translate("PgConnection", "%1 for %2")
                                   .arg(QString::fromUtf8(PQuser(pg)), describeServer(pg));
        const std::optional<QString> password = ServerPasswordPromptInUse()(server, refused);
        if (!password)
            break;
        typed = password;
        PQfinish(pg);
        pg = connectWith(conninfo, typed);
    }
    // A server away for now may well take the next try: the caller waits for
    // it like a lost connection. One that takes connections by the time it is
    // asked (it was starting up a moment ago) is tried once more at once.
    PGPing state = PQPING_OK;
    if (PQstatus(pg) != CONNECTION_OK && !PQconnectionNeedsPassword(pg)) {
        state = serverState(conninfo);
        if (state == PQPING_OK) {
            PQfinish(pg);
            pg = connectWith(conninfo, typed);
        }
    }
    if (PQstatus(pg) != CONNECTION_OK) {
        const QString message = QString::fromUtf8(PQerrorMessage(pg)).trimmed();
        const QHash<QString, QString> options = connectionOptions(pg);
        const bool noPassword = PQconnectionNeedsPassword(pg);
        const bool refused =
            noPassword || message.contains("password") || message.contains("authentication");
        PQfinish(pg);
        const QString reason = message.endsWith('.') ? message.chopped(1) : message;
        if (refused && noPassword)
            throw DbError(DbErr::NoPermission,
                          QCoreApplication::translate(
                              "PgConnection",
                              "The server refused the connection to the register: %1. The "
                              "password goes in ~/.pgpass or PGPASSWORD, or is typed when asked.")
                              .arg(reason));
        if (refused)
            throw DbError(
                DbErr::NoPermission,
                QCoreApplication::translate(
                    "PgConnection", "The server refused the connection to the register: %1.")
                    .arg(reason));
        if (const std::optional<QString> root = missingRootCertificate(options, message))
            throw DbError(DbErr::Other,
                          QCoreApplication::translate(
                              "PgConnection",
                              "The register's server is reached over TLS and its certificate "
                              "checked (sslmode=%1), but the root certificate to check it with "
                              "is not there: %2. Put the certificate of the authority that "
                              "signed the server's certificate in that file, or name the file "
                              "with sslrootcert= in the server line of brasswick.conf.")
                              .arg(options.value("sslmode"), *root));
        if (message.contains("does not exist"))
            throw DbError(DbErr::FileNotFound,
                          QCoreApplication::translate("PgConnection",
                                                      "Could not find the register's database: %1")
                              .arg(message));
        const QString unreachable =
            QCoreApplication::translate("PgConnection",
                                        "Disk or network error: could not reach the register's "
                                        "server (%1).")
                .arg(message);
        if (state == PQPING_REJECT || state == PQPING_NO_RESPONSE)
            throw DbError::connectionLost(unreachable);
        // Servers that take turns as the primary are waited for like one
        // restarting: a standby taking over takes changes in a moment, one
        // that has taken over at the next try.
        const Answering answering = whatAnswers(options, conninfo, typed);
        if (answering == Answering::Primary || answering == Answering::Nothing)
            throw DbError::connectionLost(unreachable);
        if (answering == Answering::Standby)
            throw DbError::connectionLost(
                QCoreApplication::translate(
                    "PgConnection",
                    "Disk or network error: the register's servers answer, but none of them "
                    "takes changes now: they are standbys, and no primary is there (one may be "
                    "taking over). Try again in a moment. (%1)")
                    .arg(message));
        throw DbError(DbErr::DiskError, unreachable);
    }
    // The server's notices (a warning as it shuts down) are not the
    // program's to print: what failed is told by the error that follows.
    PQsetNoticeProcessor(
        pg, [](void*, const char*) {}, nullptr);
    std::shared_ptr<PgConnection> conn(new PgConnection(conninfo, pg));
    conn->setUpSession();
    return conn;
}

void PgConnection::setUpSession() {
    prepared_.clear();
    // Dates as the file stores them, and a transaction left open by a
    // stalled desk cannot hold its locks for long.
    PGresult* result = PQexec(pg_,
                              "SET client_encoding = 'UTF8'; SET DateStyle = 'ISO, YMD'; "
                              "SET idle_in_transaction_session_timeout = '60s'; "
                              "SET client_min_messages = 'warning'");
    const bool ok = PQresultStatus(result) == PGRES_COMMAND_OK;
    const DbError error = ok ? DbError(DbErr::None, {}) : errorFromServer(result, pg_, path_);
    PQclear(result);
    if (!ok)
        throw error;
    applyLockTimeout();
    // The desk the history names beside the user the server authenticated.
    const QByteArray desk = HistoryDesk().toUtf8();
    const char* deskValue = desk.constData();
    PQclear(PQexecParams(pg_, "SELECT set_config('brasswick.desk', $1, false)", 1, nullptr,
                         &deskValue, nullptr, nullptr, 0));
    role_ = readRole();
    // "Today" on the server is the desk's today, as on a file.
    const QByteArray zone = QTimeZone::systemTimeZoneId();
    if (!zone.isEmpty()) {
        const char* value = zone.constData();
        PQclear(PQexecParams(pg_, "SELECT set_config('TimeZone', $1, false)", 1, nullptr, &value,
                             nullptr, nullptr, 0));
    }
}

QString PgConnection::encryptedPassword(const QString& user, const QString& password) {
    char* hash = PQencryptPasswordConn(live(), password.toUtf8().constData(),
                                       user.toUtf8().constData(), nullptr);
    if (!hash)
        throw DbError(DbErr::Other,
                      QCoreApplication::translate(
                          "PgConnection", "The server's password for %1 could not be made: %2")
                          .arg(user, QString::fromUtf8(PQerrorMessage(pg_)).trimmed()));
    QString encrypted = QString::fromUtf8(hash);
    PQfreemem(hash);
    return encrypted;
}

QList<QByteArray> PgConnection::readRoleGroups() {
    constexpr RegisterRole kOrder[] = {RegisterRole::Administrator, RegisterRole::Clerk,
                                       RegisterRole::Auditor};
    // Read from the register's own schema: a table of the caller's in its
    // temporary schema, searched first, is not the register's record.
    PGresult* table =
        PQexec(pg_,
               "SELECT quote_ident(schemaname) || '.' || quote_ident(tablename) FROM pg_tables "
               "WHERE schemaname = current_schema() AND tablename = 'rolegroups'");
    const QByteArray name = PQresultStatus(table) == PGRES_TUPLES_OK && PQntuples(table) == 1
                                ? QByteArray(PQgetvalue(table, 0, 0))
                                : QByteArray();
    PQclear(table);
    QList<QByteArray> groups;
    if (name.isEmpty()) {
        // A register from before it recorded its groups: named after the
        // database.
        for (RegisterRole role : kOrder)
            groups << RoleGroupName(QString::fromUtf8(PQdb(pg_)), {}, role).toUtf8();
        return groups;
    }
    QStringList columns;
    for (RegisterRole role : kOrder)
        columns << QString("(SELECT GroupName FROM %1 WHERE Role = '%2')")
                       .arg(QString::fromUtf8(name), RoleWord(role));
    PGresult* found = PQexec(pg_, ("SELECT " + columns.join(", ")).toUtf8().constData());
    const bool ok = PQresultStatus(found) == PGRES_TUPLES_OK && PQntuples(found) == 1;
    for (int i = 0; i < 3; ++i)
        groups << (ok ? QByteArray(PQgetvalue(found, 0, i)) : QByteArray());
    PQclear(found);
    return groups;
}

RegisterRole PgConnection::readRole() {
    const QList<QByteArray> groups = readRoleGroups();
    const char* values[] = {groups[0].constData(), groups[1].constData(), groups[2].constData()};
    // The owner of the register's tables, or a superuser, owns the register;
    // of the role groups, the one that may do most counts.
    PGresult* result = PQexecParams(
        pg_,
        "SELECT CASE WHEN r.rolsuper OR EXISTS (SELECT 1 FROM pg_tables t WHERE t.schemaname = "
        "current_schema() AND t.tablename = 'people' AND pg_has_role(session_user, t.tableowner, "
        "'MEMBER')) THEN 0 WHEN EXISTS (SELECT 1 FROM pg_roles g WHERE g.rolname = $1 AND "
        "pg_has_role(session_user, g.oid, 'MEMBER')) THEN 1 WHEN EXISTS (SELECT 1 FROM pg_roles "
        "g WHERE g.rolname = $2 AND pg_has_role(session_user, g.oid, 'MEMBER')) THEN 2 WHEN "
        "EXISTS (SELECT 1 FROM pg_roles g WHERE g.rolname = $3 AND pg_has_role(session_user, "
        "g.oid, 'MEMBER')) THEN 3 ELSE 4 END FROM pg_roles r WHERE r.rolname = session_user",
        3, nullptr, values, nullptr, nullptr, 0);
    const bool ok = PQresultStatus(result) == PGRES_TUPLES_OK && PQntuples(result) == 1;
    const int found = ok ? std::atoi(PQgetvalue(result, 0, 0)) : 4;
    const DbError error = ok ? DbError(DbErr::None, {}) : errorFromServer(result, pg_, path_);
    PQclear(result);
    if (!ok && PQstatus(pg_) == CONNECTION_BAD)
        throw error;
    constexpr RegisterRole kRoles[] = {RegisterRole::Owner, RegisterRole::Administrator,
                                       RegisterRole::Clerk, RegisterRole::Auditor,
                                       RegisterRole::None};
    return kRoles[std::clamp(found, 0, 4)];
}

void PgConnection::setBusyTimeout(int milliseconds) {
    // Zero would be no timeout at all on the server: never wait unbounded.
    lockTimeoutMs_ = std::max(milliseconds, kRetriedWriteLockTimeoutMs);
    live();
    applyLockTimeout();
}

void PgConnection::applyLockTimeout() {
    const QByteArray value = QByteArray::number(lockTimeoutMs_) + "ms";
    const char* values[] = {value.constData()};
    PGresult* result = PQexecParams(pg_, "SELECT set_config('lock_timeout', $1, false)", 1, nullptr,
                                    values, nullptr, nullptr, 0);
    const bool ok = PQresultStatus(result) == PGRES_TUPLES_OK;
    const DbError error = ok ? DbError(DbErr::None, {}) : errorFromServer(result, pg_, path_);
    PQclear(result);
    if (!ok)
        throw error;
}

void PgConnection::insertRows(const QString& table, const QStringList& columns,
                              const std::function<bool(Params&)>& next) {
    QStringList quoted;
    for (const QString& column : columns)
        quoted.append(QuoteIdentifier(column));
    const QByteArray sql =
        QString("COPY %1 (%2) FROM STDIN").arg(QuoteIdentifier(table), quoted.join(", ")).toUtf8();
    quiet();
    PGresult* started = PQexec(live(), sql.constData());
    if (PQresultStatus(started) != PGRES_COPY_IN) {
        const DbError error = errorFromServer(started, pg_, path_, QString::fromUtf8(sql), role_);
        PQclear(started);
        throw error;
    }
    PQclear(started);
    constexpr qsizetype kChunk = 256 * 1024;
    QByteArray data;
    try {
        Params values;
        while (next(values)) {
            appendCopyLine(data, values);
            if (data.size() >= kChunk) {
                sendCopyData(data);
                data.clear();
            }
        }
        sendCopyData(data);
    } catch (...) {
        // The rows read so far are dropped with the COPY; the caller's error
        // stands.
        if (PQputCopyEnd(pg_, "abandoned") == 1)
            while (PGresult* result = PQgetResult(pg_))
                PQclear(result);
        throw;
    }
    if (PQputCopyEnd(pg_, nullptr) != 1)
        throw lostConnection(path_, QString::fromUtf8(PQerrorMessage(pg_)).trimmed());
    finishCopy();
}

void PgConnection::sendCopyData(const QByteArray& data) {
    if (!data.isEmpty() && PQputCopyData(pg_, data.constData(), int(data.size())) != 1)
        throw lostConnection(path_, QString::fromUtf8(PQerrorMessage(pg_)).trimmed());
}

void PgConnection::finishCopy() {
    std::optional<DbError> refused;
    while (PGresult* result = PQgetResult(pg_)) {
        if (PQresultStatus(result) != PGRES_COMMAND_OK && !refused)
            refused = errorFromServer(result, pg_, path_);
        PQclear(result);
    }
    if (refused)
        throw *refused;
}

void PgConnection::close() {
    if (streaming_) {
        streaming_->streamStopped();
        streaming_ = nullptr;
    }
    if (pg_) {
        PQfinish(pg_);
        pg_ = nullptr;
    }
}

PGconn* PgConnection::live() {
    if (!pg_)
        throw DbError(DbErr::ObjectClosed,
                      QCoreApplication::translate("PgConnection", "The register has been closed."));
    if (PQstatus(pg_) == CONNECTION_BAD && transactionDepth_ == 0) {
        PQreset(pg_);
        if (PQstatus(pg_) != CONNECTION_OK)
            throw lostConnection(path_, QString::fromUtf8(PQerrorMessage(pg_)).trimmed());
        setUpSession();
    }
    return pg_;
}

PGresult* PgConnection::executeOnce(const QByteArray& sql, const Params& params,
                                    const QByteArray& preparedName) {
    quiet();
    PGconn* pg = live();
    const BoundParams bound(params);
    const int n = bound.count();
    if (!preparedName.isEmpty() && !prepared_.contains(preparedName)) {
        PGresult* made = PQprepare(pg, preparedName.constData(), sql.constData(), n, bound.types());
        if (PQresultStatus(made) != PGRES_COMMAND_OK)
            return made;
        PQclear(made);
        prepared_.append(preparedName);
    }
    if (!preparedName.isEmpty())
        return PQexecPrepared(pg, preparedName.constData(), n, bound.values(), nullptr, nullptr, 0);
    return PQexecParams(pg, sql.constData(), n, bound.types(), bound.values(), nullptr, nullptr, 0);
}

PGresult* PgConnection::execute(const QByteArray& sql, const Params& params,
                                const QByteArray& preparedName) {
    for (int attempt = 0;; ++attempt) {
        PGresult* result = executeOnce(sql, params, preparedName);
        const ExecStatusType status = PQresultStatus(result);
        if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK)
            return result;
        DbError error = errorFromServer(result, pg_, path_, QString::fromUtf8(sql), role_);
        const char* state = PQresultErrorField(result, PG_DIAG_SQLSTATE);
        const bool deadlock = state && qstrcmp(state, "40P01") == 0;
        PQclear(result);
        // Outside a transaction nothing was half done: the step runs again on
        // a new connection.
        const bool lost = PQstatus(pg_) == CONNECTION_BAD;
        if (lost && transactionDepth_ == 0 && attempt == 0)
            continue;
        // A statement of its own that the server chose to undo, to break a
        // deadlock with a connection that locks the tables in another order
        // (LOCK TABLE by hand), runs again: the other has its locks by now.
        constexpr int kDeadlockRetries = 5;
        if (deadlock && transactionDepth_ == 0 && attempt < kDeadlockRetries)
            continue;
        throw error;
    }
}

std::unique_ptr<StatementSide> PgConnection::prepare(const QString& sql, const Params& params) {
    live();
    return std::make_unique<PgStatement>(*this, numberedPlaceholders(sql), params);
}

std::unique_ptr<StatementSide> PgConnection::prepareRows(const QString& sql, const Params& params) {
    if (!readsInBatches_)
        return prepare(sql, params);
    live();
    return std::make_unique<PgRowsStatement>(*this, numberedPlaceholders(sql), params);
}

void PgConnection::quiet() {
    if (streaming_)
        streaming_->keepTheRest();
}

void PgConnection::startStream(PgRowsStatement& statement, const QByteArray& sql,
                               const Params& params) {
    quiet();
    PGconn* pg = live();
    const BoundParams bound(params);
    if (!PQsendQueryParams(pg, sql.constData(), bound.count(), bound.types(), bound.values(),
                           nullptr, nullptr, 0) ||
        !PQsetSingleRowMode(pg)) {
        // What failed is told by the result the connection has to give.
        PGresult* failed = PQgetResult(pg);
        const DbError error = streamError(failed, QString::fromUtf8(sql));
        PQclear(failed);
        while (PGresult* rest = PQgetResult(pg))
            PQclear(rest);
        throw error;
    }
    streaming_ = &statement;
}

PGresult* PgConnection::nextStreamResult() {
    return PQgetResult(pg_);
}

DbError PgConnection::streamError(PGresult* result, const QString& sql) const {
    return errorFromServer(result, pg_, path_, sql, role_);
}

void PgConnection::endStream(PgRowsStatement& statement) {
    // The results end with an empty one.
    while (PGresult* rest = PQgetResult(pg_))
        PQclear(rest);
    if (streaming_ == &statement)
        streaming_ = nullptr;
}

void PgConnection::stopStream(PgRowsStatement& statement) {
    // Rows no longer wanted (a report stopped half way): the server is asked
    // to stop sending them rather than send them all.
    if (PGcancel* cancel = PQgetCancel(pg_)) {
        char reason[256];
        PQcancel(cancel, reason, sizeof reason);
        PQfreeCancel(cancel);
    }
    while (PGresult* rest = PQgetResult(pg_))
        PQclear(rest);
    statement.streamStopped();
    if (streaming_ == &statement)
        streaming_ = nullptr;
}

void PgConnection::runScript(const QString& script) {
    quiet();
    PGresult* result = PQexec(live(), script.toUtf8().constData());
    const ExecStatusType status = PQresultStatus(result);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
        const DbError error = errorFromServer(result, pg_, path_);
        PQclear(result);
        throw error;
    }
    PQclear(result);
}

void PgConnection::abandonTransaction() {
    transactionDepth_ = 0;
    if (streaming_)
        stopStream(*streaming_);
    if (pg_ && PQstatus(pg_) == CONNECTION_OK && PQtransactionStatus(pg_) != PQTRANS_IDLE)
        PQclear(PQexec(pg_, "ROLLBACK"));
}

void PgConnection::readConsistently(const std::function<void()>& work) {
    if (transactionDepth_ > 0) {
        work();
        return;
    }
    run("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY");
    transactionDepth_ = 1;
    // A copy of a large register may write its side slowly (a backup to a
    // slow drive) while this transaction waits; it holds no lock that a
    // writer needs, so the stalled-desk limit need not cut it off.
    run("SET LOCAL idle_in_transaction_session_timeout = 0");
    try {
        work();
        run("COMMIT");
    } catch (...) {
        abandonTransaction();
        throw;
    }
    transactionDepth_ = 0;
}

void PgConnection::commitWrite() {
    try {
        run("COMMIT");
    } catch (const DbError& e) {
        // The server may have committed before the connection broke: running
        // the write again could make it twice (a key issued twice).
        if (e.isConnectionLost())
            throw DbError(DbErr::DiskError,
                          QCoreApplication::translate(
                              "PgConnection",
                              "Disk or network error: the connection to the register on %1 "
                              "was lost while a change was being saved, so it may or may not "
                              "have been saved. Look at the register again before you repeat "
                              "it.")
                              .arg(path_));
        throw;
    }
}

void PgConnection::undoPart(const QString& savepoint) {
    if (pg_ && PQstatus(pg_) == CONNECTION_OK)
        PQclear(PQexec(pg_, ("ROLLBACK TO SAVEPOINT " + savepoint).toUtf8().constData()));
}

void PgConnection::runOutermostTransaction(const std::function<void()>& work) {
    // Serializable, as the file's writes are: two desks that read and then
    // write the same rows cannot both succeed; the loser's write is retried.
    run("BEGIN ISOLATION LEVEL SERIALIZABLE");
    transactionDepth_ = 1;
    try {
        work();
        commitWrite();
    } catch (...) {
        abandonTransaction();
        throw;
    }
    transactionDepth_ = 0;
}

void PgConnection::tableColumns(const QString& table, QStringList& names, QStringList& types) {
    Statement columns(*this,
                      "SELECT a.attname, format_type(a.atttypid, a.atttypmod) FROM pg_attribute a "
                      "WHERE a.attrelid = to_regclass(?) AND a.attnum > 0 AND NOT a.attisdropped "
                      "AND a.attname <> 'rowid' ORDER BY a.attnum",
                      {QuoteIdentifier(table)});
    while (columns.step()) {
        names.append(columns.column(0).toString());
        const QString type = columns.column(1).toString();
        types.append(type == "date"                          ? "DATE"
                     : type.startsWith("timestamp")          ? "DATETIME"
                     : type == "integer" || type == "bigint" ? "INTEGER"
                                                             : type.toUpper());
    }
}

QStringList PgConnection::indexColumns(const QString& table, const QString& index) {
    Statement columns(*this,
                      "SELECT a.attname FROM pg_index i JOIN pg_class c ON c.oid = i.indexrelid "
                      "JOIN pg_attribute a ON a.attrelid = i.indrelid AND a.attnum = ANY(i.indkey) "
                      "WHERE c.oid = to_regclass(?) AND i.indrelid = to_regclass(?) ORDER BY "
                      "array_position(i.indkey::int2[], a.attnum)",
                      {QuoteIdentifier(index), QuoteIdentifier(table)});
    QStringList names;
    while (columns.step())
        names.append(columns.column(0).toString());
    return names;
}

QStringList PgConnection::tableNames() {
    Statement tables(*this, "SELECT tablename FROM pg_tables WHERE schemaname = current_schema()");
    QStringList names;
    while (tables.step())
        names.append(tables.column(0).toString());
    return names;
}

// Letter case folded in A to Z only, then the bytes: the file's NOCASE order,
// with empty values first as there.
QString PgConnection::caseBlindOrder(const QString& expression) const {
    return QString("lower(CAST(%1 AS TEXT) COLLATE \"C\") NULLS FIRST").arg(expression);
}

}  // namespace bw
