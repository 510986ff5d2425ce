/*
 * Keeps key audits in two tables and writes their sheets and reports. Starting an audit stores no
 * list of keys, only a start date and the highest assignment number of that moment; AuditItems
 * works out the covered assignments from these on each reading and joins what was found. Recording
 * a finding, counting the cabinet and closing all pass through openAudit first, which turns away
 * unknown and closed audits. Findings and cabinet counts share AuditChecks, told apart by the
 * assignment number. Both writers take the list from AuditItems and rely on its order, which keeps
 * a holder's rows together.
 */
#include "KeyAudits.h"

#include <QCoreApplication>

#include "StandardReports.h"

namespace bw {

namespace {

// A cabinet count stands in the checks under assignment 0, its key code
// beside it and the copies counted as its finding.
constexpr qint64 kCabinet = 0;

// Both texts go into one arg call, which fills the markers in a single pass, so a "%2" inside an
// audit's name is left as it is.
QString auditTitle(const AuditInfo& audit, const RegionalDates& dates) {
    //: %1 is the audit's name, %2 the day it started
    return QCoreApplication::translate("KeyAudits", "Key audit %1, started %2")
        .arg(audit.name, dates.format(audit.started, "ddddd"));
}

}  // namespace

// These words are data and stay untranslated, since FindingFromStored compares against them in any
// language. None has no stored word.
QString StoredFinding(AuditFinding finding) {
    switch (finding) {
        case AuditFinding::Seen:
            return "seen";
        case AuditFinding::NotSeen:
            return "not seen";
        case AuditFinding::ReportedLost:
            return "reported lost";
        case AuditFinding::None:
            break;
    }
    return {};
}

// Finds the value by running StoredFinding backwards, so the words are spelled in one place. Text
// that matches none of the three exactly, such as the empty text of an assignment without a check,
// becomes None.
AuditFinding FindingFromStored(const QString& stored) {
    for (AuditFinding finding :
         {AuditFinding::Seen, AuditFinding::NotSeen, AuditFinding::ReportedLost})
        if (stored == StoredFinding(finding))
            return finding;
    return AuditFinding::None;
}

QString ShownFinding(AuditFinding finding) {
    switch (finding) {
        case AuditFinding::Seen:
            return QCoreApplication::translate("KeyAudits", "seen");
        case AuditFinding::NotSeen:
            return QCoreApplication::translate("KeyAudits", "not seen");
        case AuditFinding::ReportedLost:
            return QCoreApplication::translate("KeyAudits", "reported lost");
        case AuditFinding::None:
            break;
    }
    return QCoreApplication::translate("KeyAudits", "not checked yet");
}

QList<AuditInfo> ReadAudits(Database& db) {
    QList<AuditInfo> audits;
    auto rows = db.openCursor(
        "SELECT AuditID, Name, StartedDate, LastPeopKeysID, ClosedDate FROM Audits ORDER BY "
        "AuditID DESC");
    // The braces fill AuditInfo by position, so the column order of the SELECT must follow the
    // order of its fields. ReadAudit depends on the same order.
    while (rows->next())
        audits.append(
            {rows->number(0), rows->text(1), rows->date(2), rows->number(3), rows->date(4)});
    return audits;
}

std::optional<AuditInfo> ReadAudit(Database& db, qint64 auditId) {
    auto rows = db.openCursor(
        "SELECT AuditID, Name, StartedDate, LastPeopKeysID, ClosedDate FROM Audits WHERE AuditID "
        "= ?",
        {auditId});
    if (!rows->next())
        return std::nullopt;
    return AuditInfo{rows->number(0), rows->text(1), rows->date(2), rows->number(3), rows->date(4)};
}

// Rebuilds the audit's scope from its start date and last assignment number. With a start on March
// 10 and a last assignment of 40, number 35 returned on March 12 is covered, while one returned on
// March 9 is not, nor is number 41. A lost mark dated March 9, or without a date, takes the
// assignment out; one dated March 10 leaves it in, as the loss may be what the audit brought to
// light.
QList<AuditItem> AuditItems(Database& db, const AuditInfo& audit) {
    QList<AuditItem> items;
    // The audit's number is bound first because its placeholder stands in the join. Putting that
    // test in the join, not in WHERE, keeps assignments nobody has checked yet. PeopleID follows
    // the names in the order so that two people of the same name do not have their keys mixed; the
    // writers group on it.
    auto rows = db.openCursor(
        "SELECT pk.PeopKeysID, pk.PeopleID, p.FirstName, p.LastName, coalesce(pk.KeyID, ''), "
        "pk.IssuedDate, pk.ReturnedDate, c.Finding FROM PeoplesKeys pk LEFT JOIN People p ON "
        "p.PeopleID = pk.PeopleID LEFT JOIN AuditChecks c ON c.AuditID = ? AND c.PeopKeysID = "
        "pk.PeopKeysID WHERE pk.PeopKeysID <= ? AND (pk.ReturnedDate IS NULL OR pk.ReturnedDate "
        ">= ?) AND pk.PeopKeysID NOT IN (SELECT PeopKeysID FROM LostKeys WHERE LostDate IS NULL "
        "OR LostDate < ?) ORDER BY " +
            db.caseBlindOrder("coalesce(p.LastName, '')") + ", " +
            db.caseBlindOrder("coalesce(p.FirstName, '')") + ", pk.PeopleID, " +
            db.caseBlindOrder("coalesce(pk.KeyID, '')") + ", pk.PeopKeysID",
        {audit.id, audit.lastAssignment, audit.started, audit.started});
    while (rows->next())
        items.append({rows->number(0), rows->number(1), PersonName(rows->text(2), rows->text(3)),
                      rows->text(4), rows->date(5), rows->date(6),
                      FindingFromStored(rows->text(7))});
    return items;
}

// For cabinet rows the Finding column holds a number written as text, so it is converted here
// instead of going through FindingFromStored. A code that was never counted is absent, which
// differs from a count of 0.
QHash<QString, int> AuditCabinet(Database& db, qint64 auditId) {
    QHash<QString, int> counts;
    auto rows =
        db.openCursor("SELECT KeyID, Finding FROM AuditChecks WHERE AuditID = ? AND PeopKeysID = ?",
                      {auditId, kCabinet});
    while (rows->next())
        counts.insert(rows->text(0), rows->text(1).toInt());
    return counts;
}

// Puts each item under exactly one heading, so the other five counts add up to covered.
AuditCounts CountAudit(const QList<AuditItem>& items) {
    AuditCounts counts;
    for (const AuditItem& item : items) {
        ++counts.covered;
        switch (item.finding) {
            case AuditFinding::Seen:
                ++counts.seen;
                break;
            case AuditFinding::NotSeen:
                ++counts.notSeen;
                break;
            case AuditFinding::ReportedLost:
                ++counts.reportedLost;
                break;
            case AuditFinding::None:
                // The return date matters only when nothing was found: a key seen and handed back
                // later stays under seen, and one handed back unchecked counts as returned.
                ++(item.returned.isValid() ? counts.returned : counts.unchecked);
                break;
        }
    }
    return counts;
}

QString AuditCountsText(const AuditCounts& counts) {
    return QCoreApplication::translate(
               "KeyAudits",
               "%1 keys out: %2 seen, %3 not seen, %4 reported lost, %5 back since, %6 not "
               "checked.")
        .arg(counts.covered)
        .arg(counts.seen)
        .arg(counts.notSeen)
        .arg(counts.reportedLost)
        .arg(counts.returned)
        .arg(counts.unchecked);
}

qint64 StartAudit(Database& db, const QString& name, const QDate& today) {
    db.keepExtraTable("Audits");
    db.keepExtraTable("AuditChecks");
    // The number draws the line where dates cannot: a key issued later on the starting day gets a
    // higher number and stays out. With no assignments yet this is 0, and the audit covers none.
    const qint64 last =
        db.scalar("SELECT coalesce(max(PeopKeysID), 0) FROM PeoplesKeys").toLongLong();
    db.execute("INSERT INTO Audits (Name, StartedDate, LastPeopKeysID) VALUES (?, ?, ?)",
               {name, today, last});
    // Reads the new audit's number back by name and day. Should two audits share both, max picks
    // the later one, which is the row just inserted.
    return db
        .scalar("SELECT max(AuditID) FROM Audits WHERE Name = ? AND StartedDate = ?", {name, today})
        .toLongLong();
}

namespace {

// The audit as it stands, for a write: open, or why not.
AuditOutcome openAudit(Database& db, qint64 auditId, AuditInfo& audit) {
    const std::optional<AuditInfo> found = ReadAudit(db, auditId);
    if (!found)
        return AuditOutcome::Unknown;
    if (found->isClosed())
        return AuditOutcome::Closed;
    // Filled in only for an open audit; callers return on the other outcomes before they use it.
    audit = *found;
    // Nothing has been stored at this point: Written here means the audit accepts writes, and the
    // caller goes on to make its own.
    return AuditOutcome::Written;
}

// Updates the existing check, or inserts one if no row matched, so checking again replaces the
// finding, day and checker instead of adding a row. The key code belongs to the match because all
// cabinet counts of an audit share assignment 0 and differ only in their code.
void storeCheck(Database& db, qint64 auditId, qint64 assignment, const QString& keyId,
                const QString& finding, const QDate& today, const QString& checkedBy) {
    db.keepExtraTable("AuditChecks");
    if (db.execute("UPDATE AuditChecks SET Finding = ?, CheckedDate = ?, CheckedBy = ? WHERE "
                   "AuditID = ? AND PeopKeysID = ? AND KeyID = ?",
                   {finding, today, checkedBy, auditId, assignment, keyId}) == 0)
        db.execute(
            "INSERT INTO AuditChecks (AuditID, PeopKeysID, KeyID, Finding, CheckedDate, "
            "CheckedBy) VALUES (?, ?, ?, ?, ?, ?)",
            {auditId, assignment, keyId, finding, today, checkedBy});
}

}  // namespace

// Stores what was found of one assignment. The state of the audit is tested first, so a closed
// audit answers Closed even for an assignment it never covered.
AuditOutcome RecordFinding(Database& db, qint64 auditId, qint64 assignment, AuditFinding finding,
                           const QDate& today, const QString& checkedBy) {
    AuditInfo audit;
    if (const AuditOutcome outcome = openAudit(db, auditId, audit);
        outcome != AuditOutcome::Written)
        return outcome;
    auto covered = db.openCursor(
        "SELECT coalesce(KeyID, '') FROM PeoplesKeys WHERE PeopKeysID = ? AND PeopKeysID <= ? "
        "AND (ReturnedDate IS NULL OR ReturnedDate >= ?)",
        {assignment, audit.lastAssignment, audit.started});
    // None has no stored word and is turned away, so a finding can be replaced by another but not
    // taken back through this call. The successful next() also loads the row whose code is read
    // below.
    if (!covered->next() || finding == AuditFinding::None)
        return AuditOutcome::NotCovered;
    const QString keyId = covered->text(0);
    storeCheck(db, auditId, assignment, keyId, StoredFinding(finding), today, checkedBy);
    return AuditOutcome::Written;
}

// Stores how many copies of a key lie in the cabinet, as a check under assignment 0.
AuditOutcome CountCabinet(Database& db, qint64 auditId, const QString& keyId, int copies,
                          const QDate& today, const QString& checkedBy) {
    AuditInfo audit;
    if (const AuditOutcome outcome = openAudit(db, auditId, audit);
        outcome != AuditOutcome::Written)
        return outcome;
    // The register's own spelling is stored, not the caller's, so repeated counts of a key meet in
    // the same row. An empty result means the code is not in the register.
    const QString stored = db.scalar("SELECT KeyID FROM Keys WHERE KeyID = ?", {keyId}).toString();
    // A count of 0 is a valid finding; only negative ones are refused.
    if (stored.isEmpty() || copies < 0)
        return AuditOutcome::NotCovered;
    storeCheck(db, auditId, kCabinet, stored, QString::number(copies), today, checkedBy);
    return AuditOutcome::Written;
}

// Closing sets the date that isClosed looks at, and from then on openAudit turns writes away. A
// second call returns Closed and leaves the first closing date alone.
AuditOutcome CloseAudit(Database& db, qint64 auditId, const QDate& today) {
    AuditInfo audit;
    if (const AuditOutcome outcome = openAudit(db, auditId, audit);
        outcome != AuditOutcome::Written)
        return outcome;
    db.execute("UPDATE Audits SET ClosedDate = ? WHERE AuditID = ?", {today, auditId});
    return AuditOutcome::Written;
}

QString AuditOutcomeText(AuditOutcome outcome, qint64 auditId) {
    switch (outcome) {
        case AuditOutcome::Closed:
            return QCoreApplication::translate("KeyAudits",
                                               "Audit %1 is closed: what it found stays as it is.")
                .arg(auditId);
        case AuditOutcome::Unknown:
            return QCoreApplication::translate("KeyAudits", "There is no audit %1.").arg(auditId);
        case AuditOutcome::NotCovered:
            return QCoreApplication::translate(
                       "KeyAudits",
                       "Audit %1 does not cover that: a key out when it started, or a key code "
                       "of the register with a count of 0 or more.")
                .arg(auditId);
        // Written and Refused end here and give an empty text.
        default:
            return {};
    }
}

// Writes one sheet per holder. The items must have each holder's rows next to each other, as
// AuditItems returns them; otherwise a person would get several sheets.
void WriteAuditSheets(Database& db, const AuditInfo& audit, const QList<AuditItem>& items,
                      const RegionalDates& dates, ReportSink& sink, const QDate& today) {
    const QHash<QString, QStringList> functions = FunctionsByKey(db);
    sink.begin({dates.format(today, "ddddd"), auditTitle(audit, dates),
                //: %d is the page number
                QCoreApplication::translate("KeyAudits", "Page %d")},
               {});
    // The inner loop alone moves i on, past all rows of one holder. It runs at least once, because
    // its first item is the one the holder was taken from.
    for (qsizetype i = 0; i < items.size();) {
        // Breaking before each holder but the first leaves no blank page at the end.
        if (i > 0)
            sink.pageBreak();
        const qint64 holder = items[i].peopleId;
        sink.line(QCoreApplication::translate("KeyAudits", "Holder: %1").arg(items[i].holder));
        sink.line(QString());
        sink.line(QCoreApplication::translate(
            "KeyAudits", "Please confirm that you hold each of these keys, and sign below."));
        sink.line(QString());
        for (; i < items.size() && items[i].peopleId == holder; ++i) {
            // Codes are looked up in lower case in the map from FunctionsByKey; a key with no
            // entry gets an empty list and is printed by its code alone.
            const QStringList opens = functions.value(items[i].keyId.toLower());
            sink.line("   " + Isolated(items[i].keyId) +
                      (opens.isEmpty() ? QString() : "   " + opens.join("; ")));
        }
        sink.line(QString());
        //: %1 and %2 are lines to write on
        sink.line(QCoreApplication::translate("KeyAudits", "Signed: %1   Date: %2")
                      .arg(QString(30, u'_'), QString(12, u'_')));
    }
    sink.end();
}

// Writes the totals, then the keys still in question by holder, then the cabinet counts if there
// are any. The items need the same grouping as for the sheets.
void WriteAuditReport(Database& db, const AuditInfo& audit, const QList<AuditItem>& items,
                      const RegionalDates& dates, ReportSink& sink, const QDate& today) {
    sink.begin({dates.format(today, "ddddd"), auditTitle(audit, dates),
                QCoreApplication::translate("KeyAudits", "Page %d")},
               {});
    sink.line(AuditCountsText(CountAudit(items)));
    sink.line(audit.isClosed() ? QCoreApplication::translate("KeyAudits", "Closed on %1.")
                                     .arg(dates.format(audit.closed, "ddddd"))
                               : QCoreApplication::translate("KeyAudits", "Still open."));
    sink.line(QString());
    // What was not confirmed, by holder.
    bool any = false;
    for (qsizetype i = 0; i < items.size();) {
        const qint64 holder = items[i].peopleId;
        QStringList lines;
        for (; i < items.size() && items[i].peopleId == holder; ++i) {
            const AuditItem& item = items[i];
            // A key is settled when it was seen, or when it came back without a finding. One found
            // "not seen" and returned afterwards is still listed, since the finding outweighs the
            // return.
            if (item.finding == AuditFinding::Seen ||
                (item.finding == AuditFinding::None && item.returned.isValid()))
                continue;
            lines << "   " + Isolated(item.keyId) + "   " + ShownFinding(item.finding);
        }
        // The lines are collected before the name is printed, so a holder with nothing in question
        // gets no heading.
        if (lines.isEmpty())
            continue;
        any = true;
        // By now i points past this holder's last item, so the name comes from the one before.
        sink.line(items[i - 1].holder);
        for (const QString& line : lines)
            sink.line(line);
    }
    if (!any)
        sink.line(QCoreApplication::translate("KeyAudits", "Every key out was confirmed."));
    const QHash<QString, int> cabinet = AuditCabinet(db, audit.id);
    if (!cabinet.isEmpty()) {
        sink.line(QString());
        sink.line(QCoreApplication::translate("KeyAudits", "Copies in the cabinet:"));
        // A QHash has no fixed order, so the codes are sorted, ignoring case, to print the same
        // way each time.
        QStringList codes = cabinet.keys();
        std::sort(codes.begin(), codes.end(), [](const QString& a, const QString& b) {
            return a.compare(b, Qt::CaseInsensitive) < 0;
        });
        for (const QString& code : codes)
            sink.line("   " + Isolated(code) + "   " + QString::number(cabinet.value(code)));
    }
    sink.end();
}

}  // namespace bw
