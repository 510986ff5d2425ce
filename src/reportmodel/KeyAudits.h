#pragma once

#include <QDate>
#include <QHash>
#include <QList>
#include <QStringList>
#include <optional>

#include "Engine.h"
#include "RegionalDates.h"
#include "ReportSink.h"

namespace bw {

// Key audits: a named, dated check of every key out when it started. Each
// assignment it covers is found "seen", "not seen" or "reported lost", and
// the copies in the cabinet are counted per key code; a closed audit no
// longer changes. The register's history keeps every step.

struct AuditInfo {
    qint64 id = 0;
    QString name;
    QDate started;
    qint64 lastAssignment = 0;  // the audit covers the assignments up to this one
    QDate closed;               // invalid while it is open
    bool isClosed() const { return closed.isValid(); }
};

enum class AuditFinding { None, Seen, NotSeen, ReportedLost };
// The finding as the register stores it ("seen", "not seen", "reported lost").
QString StoredFinding(AuditFinding finding);
AuditFinding FindingFromStored(const QString& stored);
// As the user reads it, in the program's language.
QString ShownFinding(AuditFinding finding);

struct AuditItem {
    qint64 assignment = 0;
    qint64 peopleId = 0;
    QString holder;
    QString keyId;
    QDate issued;
    QDate returned;  // back since the audit started
    AuditFinding finding = AuditFinding::None;
};

// Every audit, the latest first.
QList<AuditInfo> ReadAudits(Database& db);
std::optional<AuditInfo> ReadAudit(Database& db, qint64 auditId);
// The assignments the audit covers (out when it started, not marked lost or
// stolen before), by holder and key, with what was found of each.
QList<AuditItem> AuditItems(Database& db, const AuditInfo& audit);
// The copies of each key code counted in the cabinet, by code.
QHash<QString, int> AuditCabinet(Database& db, qint64 auditId);

struct AuditCounts {
    qint64 covered = 0;
    qint64 seen = 0;
    qint64 notSeen = 0;
    qint64 reportedLost = 0;
    qint64 returned = 0;  // back since the start, and not found otherwise
    qint64 unchecked = 0;
};
AuditCounts CountAudit(const QList<AuditItem>& items);
// "12 keys out: 7 seen, 1 not seen, 0 reported lost, 2 back since, 2 not checked."
QString AuditCountsText(const AuditCounts& counts);

enum class AuditOutcome { Written, Closed, NotCovered, Unknown, Refused };

// The writes, each inside the caller's transaction. The name must be given;
// the audit covers the assignments there now.
qint64 StartAudit(Database& db, const QString& name, const QDate& today);
AuditOutcome RecordFinding(Database& db, qint64 auditId, qint64 assignment, AuditFinding finding,
                           const QDate& today, const QString& checkedBy);
AuditOutcome CountCabinet(Database& db, qint64 auditId, const QString& keyId, int copies,
                          const QDate& today, const QString& checkedBy);
AuditOutcome CloseAudit(Database& db, qint64 auditId, const QDate& today);
// What an outcome other than Written means, in words for the user.
QString AuditOutcomeText(AuditOutcome outcome, qint64 auditId);

// A page for each holder: the keys the audit covers, what each opens, and a
// line for the holder to sign.
void WriteAuditSheets(Database& db, const AuditInfo& audit, const QList<AuditItem>& items,
                      const RegionalDates& dates, ReportSink& sink, const QDate& today);
// What was not confirmed, by holder, and the cabinet's counts.
void WriteAuditReport(Database& db, const AuditInfo& audit, const QList<AuditItem>& items,
                      const RegionalDates& dates, ReportSink& sink, const QDate& today);

}  // namespace bw
