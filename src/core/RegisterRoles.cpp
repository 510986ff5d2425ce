#include "RegisterRoles.h"

#include <QRegularExpression>
#include <optional>

namespace bw {

namespace {

struct RightText {
    RegisterRight right;
    const char* words;  // what the role may not do
};

constexpr RightText kRightTexts[] = {
    {RegisterRight::ChangePeople, "add or change people"},
    {RegisterRight::DeletePeople, "delete people"},
    {RegisterRight::IssueKeys, "issue or return keys"},
    {RegisterRight::DeleteAssignments, "delete key assignments"},
    {RegisterRight::KeyCatalogue, "change the key catalogue"},
    {RegisterRight::Import, "import people or keys"},
    {RegisterRight::Preferences, "change the receipt terms"},
    {RegisterRight::ReadHistory, "see the history of changes or back up the register"},
};

// The register's tables as a refusal names them.
QString tableWords(const QString& table) {
    static const QHash<QString, QString> words{
        {"people", "people"},
        {"keys", "keys"},
        {"functions", "what keys open"},
        {"peopleskeys", "key assignments"},
        {"lostkeys", "lost or stolen marks"},
        {"preferences", "the receipt terms and other settings"},
        {"settings", "the register's counters"},
        {"history", "the history of changes"},
        {"schemaversion", "the register's version"},
    };
    return words.value(table.toLower(), "this part of the register");
}

}  // namespace

bool RoleMay(RegisterRole role, RegisterRight right) {
    switch (role) {
        case RegisterRole::Owner:
        case RegisterRole::Administrator:
            return true;
        case RegisterRole::Clerk:
            return right == RegisterRight::ChangePeople || right == RegisterRight::IssueKeys;
        case RegisterRole::Auditor:
            return right == RegisterRight::ReadHistory;
        case RegisterRole::None:
            return false;
    }
    return false;
}

QString RoleCaption(RegisterRole role) {
    switch (role) {
        case RegisterRole::Owner:
            return "owner of the register";
        case RegisterRole::Administrator:
            return "key administrator";
        case RegisterRole::Clerk:
            return "key clerk";
        case RegisterRole::Auditor:
            return "auditor";
        case RegisterRole::None:
            return "none on this register";
    }
    return {};
}

QString WhyNot(RegisterRole role, RegisterRight right) {
    for (const RightText& text : kRightTexts)
        if (text.right == right)
            return QString("Your role, %1, may not %2.").arg(RoleCaption(role), text.words);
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
        default:
            return {};
    }
}

std::optional<RegisterRole> RoleFromWord(const QString& word) {
    for (RegisterRole role :
         {RegisterRole::Administrator, RegisterRole::Clerk, RegisterRole::Auditor})
        if (RoleWord(role) == word)
            return role;
    return std::nullopt;
}

QString RoleGroupName(const QString& database, RegisterRole role) {
    // The server keeps 63 bytes of a name.
    constexpr int kLongestName = 63;
    const QString suffix = "_" + RoleWord(role);
    QString base = database;
    while (!base.isEmpty() && (base + suffix).toUtf8().size() > kLongestName)
        base.chop(1);
    if (!base.isEmpty() && base.back().isHighSurrogate())
        base.chop(1);
    return base + suffix;
}

QString RefusalMessage(RegisterRole role, const QString& sql) {
    if (role == RegisterRole::None)
        return "You have no role on this register. Ask its administrator to give you one "
               "(key clerk, key administrator or auditor).";
    static const QRegularExpression statement(
        R"(^\s*(INSERT\s+INTO|UPDATE|DELETE\s+FROM|COPY|SELECT\b.*?\bFROM)\s+"?(\w+))",
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = statement.match(sql);
    QString verb = "change";
    QString what = "this part of the register";
    if (match.hasMatch()) {
        const QString word = match.captured(1).section(' ', 0, 0).toUpper();
        verb = word == "INSERT" || word == "COPY" ? "add"
               : word == "DELETE"                 ? "delete"
               : word == "SELECT"                 ? "read"
                                                  : "change";
        what = tableWords(match.captured(2));
    }
    return QString("Your role, %1, may not %2 %3.").arg(RoleCaption(role), verb, what);
}

}  // namespace bw
