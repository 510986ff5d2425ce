/*
 * Decides what each role may do on a register and puts a refusal into words. RoleMay answers yes
 * or no before an action is offered; WhyNot gives the sentence for a right a role lacks, and
 * RefusalMessage works one out from an SQL statement that was turned down. RoleWord, RoleFromWord
 * and RoleGroupName link a role to its word and to the name of its group on a server. The
 * sentences stand in constant tables as source text and are translated at each call, with
 * RoleCaption filling in the role.
 */
#include "RegisterRoles.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>
#include <optional>

namespace bw {

namespace {

// The sentence is stored untranslated, since the table is built before any translator can be
// installed; WhyNot translates it when it is asked for.
struct RightText {
    RegisterRight right;
    const char* sentence;  // what the role may not do; %1 is the role
};

// Each right has one entry here. WhyNot returns an empty string for a right that has none, so a
// new right needs its sentence added.
constexpr RightText kRightTexts[] = {
    {RegisterRight::ChangePeople,
     QT_TRANSLATE_NOOP("RegisterRoles", "Your role, %1, may not add or change people.")},
    {RegisterRight::DeletePeople,
     QT_TRANSLATE_NOOP("RegisterRoles", "Your role, %1, may not delete people.")},
    {RegisterRight::IssueKeys,
     QT_TRANSLATE_NOOP("RegisterRoles", "Your role, %1, may not issue or return keys.")},
    {RegisterRight::DeleteAssignments,
     QT_TRANSLATE_NOOP("RegisterRoles", "Your role, %1, may not delete key assignments.")},
    {RegisterRight::KeyCatalogue,
     QT_TRANSLATE_NOOP("RegisterRoles", "Your role, %1, may not change the key catalogue.")},
    {RegisterRight::Import,
     QT_TRANSLATE_NOOP("RegisterRoles", "Your role, %1, may not import people or keys.")},
    {RegisterRight::Preferences,
     QT_TRANSLATE_NOOP("RegisterRoles", "Your role, %1, may not change the receipt terms.")},
    {RegisterRight::ReadHistory,
     QT_TRANSLATE_NOOP("RegisterRoles",
                       "Your role, %1, may not see the history of changes or "
                       "back up the register.")},
    {RegisterRight::RunAudits,
     QT_TRANSLATE_NOOP("RegisterRoles", "Your role, %1, may not start key audits.")},
    {RegisterRight::ConfirmKeys,
     QT_TRANSLATE_NOOP("RegisterRoles", "Your role, %1, may not record what an audit found.")},
    {RegisterRight::CloseAudits,
     QT_TRANSLATE_NOOP("RegisterRoles", "Your role, %1, may not close key audits.")},
};

// The register's tables as a refusal names them.
QString tableWords(const QString& table) {
    // The keys are in lower case because the lookup lowers the table's name first; an entry with a
    // capital would never be found. QT_TRANSLATE_NOOP only marks the words for translation, so the
    // hash can be built once and still follow a change of language.
    static const QHash<QString, const char*> words{
        {"people", QT_TRANSLATE_NOOP("RegisterRoles", "people")},
        {"keys", QT_TRANSLATE_NOOP("RegisterRoles", "keys")},
        {"functions", QT_TRANSLATE_NOOP("RegisterRoles", "what keys open")},
        {"peopleskeys", QT_TRANSLATE_NOOP("RegisterRoles", "key assignments")},
        {"lostkeys", QT_TRANSLATE_NOOP("RegisterRoles", "lost or stolen marks")},
        {"duedates", QT_TRANSLATE_NOOP("RegisterRoles", "the days keys are due back")},
        {"contacts", QT_TRANSLATE_NOOP("RegisterRoles", "people's e-mail addresses")},
        {"notices", QT_TRANSLATE_NOOP("RegisterRoles", "the reminders sent")},
        {"audits", QT_TRANSLATE_NOOP("RegisterRoles", "key audits")},
        {"auditchecks", QT_TRANSLATE_NOOP("RegisterRoles", "what key audits found")},
        {"keycopies", QT_TRANSLATE_NOOP("RegisterRoles", "how many copies of keys were cut")},
        {"masterkeys", QT_TRANSLATE_NOOP("RegisterRoles", "master keys")},
        {"copynumbers", QT_TRANSLATE_NOOP("RegisterRoles", "the numbers of copies handed out")},
        {"preferences", QT_TRANSLATE_NOOP("RegisterRoles", "the receipt terms and other settings")},
        {"settings", QT_TRANSLATE_NOOP("RegisterRoles", "the register's counters")},
        {"history", QT_TRANSLATE_NOOP("RegisterRoles", "the history of changes")},
        {"schemaversion", QT_TRANSLATE_NOOP("RegisterRoles", "the register's version")},
    };
    // A table that is not listed still gets a phrase that fits the sentence, "this part of the
    // register".
    return QCoreApplication::translate(
        "RegisterRoles",
        words.value(table.toLower(),
                    QT_TRANSLATE_NOOP("RegisterRoles", "this part of the register")));
}

}  // namespace

// Clerks and auditors are given their rights by name, so a right added later is refused to them
// until it is listed here.
bool RoleMay(RegisterRole role, RegisterRight right) {
    switch (role) {
        // No right stands for altering the history, so owner and administrator get the same
        // answer.
        case RegisterRole::Owner:
        case RegisterRole::Administrator:
            return true;
        case RegisterRole::Clerk:
            return right == RegisterRight::ChangePeople || right == RegisterRight::IssueKeys ||
                   right == RegisterRight::ConfirmKeys;
        case RegisterRole::Auditor:
            return right == RegisterRight::ReadHistory || right == RegisterRight::RunAudits ||
                   right == RegisterRight::ConfirmKeys;
        case RegisterRole::None:
            return false;
    }
    // Reached only by a value outside the enumeration, which is refused like no role at all.
    return false;
}

QString RoleCaption(RegisterRole role) {
    switch (role) {
        case RegisterRole::Owner:
            return QCoreApplication::translate("RegisterRoles", "owner of the register");
        case RegisterRole::Administrator:
            return QCoreApplication::translate("RegisterRoles", "key administrator");
        case RegisterRole::Clerk:
            return QCoreApplication::translate("RegisterRoles", "key clerk");
        case RegisterRole::Auditor:
            //: the register's role
            return QCoreApplication::translate("RegisterRoles", "auditor");
        case RegisterRole::None:
            return QCoreApplication::translate("RegisterRoles", "none on this register");
    }
    return {};
}

// Does not ask RoleMay: the sentence comes back even for a right the role has, so call this only
// once the right is known to be refused.
QString WhyNot(RegisterRole role, RegisterRight right) {
    for (const RightText& text : kRightTexts)
        if (text.right == right)
            return QCoreApplication::translate("RegisterRoles", text.sentence)
                .arg(RoleCaption(role));
    return {};
}

QString RoleWord(RegisterRole role) {
    switch (role) {
        case RegisterRole::Administrator:
            return "admin";
        case RegisterRole::Clerk:
            return "clerk";
        case RegisterRole::Auditor:
            return "auditor";
        // Owner and None have no word; callers must expect an empty string for them.
        default:
            return {};
    }
}

// Goes only through the roles that have a word, so an empty word gives nothing rather than Owner
// or None. The comparison minds case: "clerk" is found, "Clerk" is not.
std::optional<RegisterRole> RoleFromWord(const QString& word) {
    for (RegisterRole role :
         {RegisterRole::Administrator, RegisterRole::Clerk, RegisterRole::Auditor})
        if (RoleWord(role) == word)
            return role;
    return std::nullopt;
}

QString RoleGroupName(const QString& database, const QString& registerId, RegisterRole role) {
    // The server keeps 63 bytes of a name.
    constexpr int kLongestName = 63;
    // The end of the name is fixed first and never cut, because it tells registers and roles
    // apart. For "k4q7xm2a" and a clerk it is "_k4q7xm2a_clerk", 15 bytes, which leaves 48 for the
    // database's name.
    const QString suffix =
        (registerId.isEmpty() ? QString() : "_" + registerId) + "_" + RoleWord(role);
    QString base = database;
    // Measured in UTF-8 bytes, not characters, since a letter such as "é" takes two bytes.
    while (!base.isEmpty() && (base + suffix).toUtf8().size() > kLongestName)
        base.chop(1);
    // A character outside the basic plane is two QChars; if the cut fell between them, the half
    // left over is dropped too.
    if (!base.isEmpty() && base.back().isHighSurrogate())
        base.chop(1);
    return base + suffix;
}

QString RefusalMessage(RegisterRole role, const QString& sql) {
    if (role == RegisterRole::None)
        return QCoreApplication::translate(
            "RegisterRoles",
            "You have no role on this register. Ask its administrator to give you one "
            "(key clerk, key administrator or auditor).");
    // Captures the verb with all that leads up to the table, then the table's name without an
    // opening quote. In a SELECT the shortest match is taken, so the table after the first FROM
    // counts, even when the column list runs over several lines.
    static const QRegularExpression statement(
        R"(^\s*(INSERT\s+INTO|UPDATE|DELETE\s+FROM|COPY|SELECT\b.*?\bFROM)\s+"?(\w+))",
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = statement.match(sql);
    // A statement the pattern does not know keeps these defaults and reads "may not change this
    // part of the register".
    enum class Verb { Add, Delete, Read, Change } verb = Verb::Change;
    QString what = QCoreApplication::translate("RegisterRoles", "this part of the register");
    if (match.hasMatch()) {
        // "DELETE FROM PeoplesKeys WHERE ..." gives the word DELETE and the table PeoplesKeys, and
        // so "Your role, key clerk, may not delete key assignments."
        const QString word = match.captured(1).section(' ', 0, 0).toUpper();
        verb = word == "INSERT" || word == "COPY" ? Verb::Add
               : word == "DELETE"                 ? Verb::Delete
               : word == "SELECT"                 ? Verb::Read
                                                  : Verb::Change;
        what = tableWords(match.captured(2));
    }
    QString sentence;
    switch (verb) {
        case Verb::Add:
            //: %1 is the role, %2 what the role may not add to, such as "key assignments"
            sentence =
                QCoreApplication::translate("RegisterRoles", "Your role, %1, may not add %2.");
            break;
        case Verb::Delete:
            //: %1 is the role, %2 what the role may not delete, such as "key assignments"
            sentence =
                QCoreApplication::translate("RegisterRoles", "Your role, %1, may not delete %2.");
            break;
        case Verb::Read:
            //: %1 is the role, %2 what the role may not read, such as "the history of changes"
            sentence =
                QCoreApplication::translate("RegisterRoles", "Your role, %1, may not read %2.");
            break;
        case Verb::Change:
            //: %1 is the role, %2 what the role may not change, such as "people"
            sentence =
                QCoreApplication::translate("RegisterRoles", "Your role, %1, may not change %2.");
            break;
    }
    return sentence.arg(RoleCaption(role), what);
}

}  // namespace bw
