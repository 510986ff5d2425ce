#include "ReportFigures.h"

#include <algorithm>

namespace bw {

namespace {

// Which issues a figure counts, as the catalogue's subqueries say it: all of
// them, those not returned, or those held now (not returned, nor lost or
// stolen). Catalogues of earlier versions count the second where this one
// counts the third, and keep their meaning.
struct Issues {
    const char* catalogued;  // what the subquery adds to its WHERE clause
    const char* condition;   // the same of an assignment row, for CASE WHEN
    const char* name;
};
constexpr std::array<Issues, 3> kIssues{{
    {"", "", ""},
    {" AND held.ReturnedDate IS NULL", "ReturnedDate IS NULL", "Out"},
    {" AND held.ReturnedDate IS NULL AND held.PeopKeysID NOT IN (SELECT PeopKeysID FROM "
     "LostKeys)",
     "ReturnedDate IS NULL AND PeopKeysID NOT IN (SELECT PeopKeysID FROM LostKeys)", "Held"},
}};

// What a figure works out over the issues it counts.
struct Aggregate {
    const char* catalogued;  // the subquery's SELECT list
    const char* name;
    const char* function;  // over the assignment rows, with %1 what it takes of each
    const char* value;
    bool counts;  // a count is 0, not empty, where there is no issue
};
constexpr std::array<Aggregate, 3> kAggregates{{
    {"count(*)", "issues", "count(%1)", "1", true},
    {"count(DISTINCT held.PeopleID)", "holders", "count(DISTINCT %1)", "PeopleID", true},
    {"max(held.IssuedDate)", "lastIssued", "max(%1)", "IssuedDate", false},
}};

// A person's issues or a key's: the column of PeoplesKeys a subquery
// correlates on, the common table expression that groups by it, and the
// tables of the rows whose column it may be.
struct Group {
    const char* column;
    const char* table;
    std::array<const char*, 2> rowTables;
};
constexpr std::array<Group, 2> kGroups{{
    {"PeopleID", "personFigures", {"peopleskeys", "people"}},
    {"KeyID", "keyFigures", {"peopleskeys", "keys"}},
}};

// An expression as it is compared: blanks folded, letter case aside.
QString folded(const QString& expression) {
    return expression.simplified().toLower();
}

QString figureName(int aggregate, int issues) {
    return QString(kAggregates[size_t(aggregate)].name) + kIssues[size_t(issues)].name;
}

QString joinAlias(int group, const QString& rowTable) {
    return QString("%1_%2").arg(kGroups[size_t(group)].table, rowTable);
}

}  // namespace

QString ReportFigures::use(int group, const QString& rowTable, Figure figure, Clause clause) {
    if (!used_[size_t(group)].contains(figure))
        used_[size_t(group)] << figure;
    const auto join = std::find_if(joins_.begin(), joins_.end(), [&](const Join& known) {
        return known.group == group && known.rowTable == rowTable;
    });
    if (join == joins_.end())
        joins_ << Join{group, rowTable, int(clause)};
    else
        join->clauses |= int(clause);
    return joinAlias(group, rowTable) + "." + figureName(figure.aggregate, figure.issues);
}

QString ReportFigures::column(const QString& catalogued, Clause clause) {
    const QString wanted = folded(catalogued);
    if (!wanted.contains("from peopleskeys held where"))
        return catalogued;
    for (int group = 0; group < int(kGroups.size()); ++group) {
        for (const char* rowTable : kGroups[size_t(group)].rowTables) {
            for (int issues = 0; issues < int(kIssues.size()); ++issues) {
                const QString where = QString("FROM PeoplesKeys held WHERE held.%1 = %2.%1%3")
                                          .arg(kGroups[size_t(group)].column, rowTable,
                                               kIssues[size_t(issues)].catalogued);
                for (int aggregate = 0; aggregate < int(kAggregates.size()); ++aggregate) {
                    const QString subquery =
                        QString("(SELECT %1 %2)")
                            .arg(kAggregates[size_t(aggregate)].catalogued, where);
                    if (wanted != folded(subquery))
                        continue;
                    const QString figure = use(group, rowTable, {aggregate, issues}, clause);
                    return kAggregates[size_t(aggregate)].counts ? "coalesce(" + figure + ", 0)"
                                                                 : figure;
                }
                // Whether there is such an issue at all: a count above none.
                if (wanted == folded("EXISTS (SELECT 1 " + where + ")"))
                    return "(coalesce(" + use(group, rowTable, {0, issues}, clause) + ", 0) > 0)";
            }
        }
    }
    return catalogued;
}

QStringList ReportFigures::tables() const {
    QStringList tables;
    for (int group = 0; group < int(kGroups.size()); ++group) {
        if (used_[size_t(group)].isEmpty())
            continue;
        QStringList select{kGroups[size_t(group)].column};
        for (const Figure& figure : used_[size_t(group)]) {
            const Aggregate& aggregate = kAggregates[size_t(figure.aggregate)];
            const QString condition = kIssues[size_t(figure.issues)].condition;
            const QString value =
                condition.isEmpty()
                    ? QString(aggregate.value)
                    : QString("CASE WHEN %1 THEN %2 END").arg(condition, aggregate.value);
            select << QString(aggregate.function).arg(value) + " AS " +
                          figureName(figure.aggregate, figure.issues);
        }
        tables << QString("%1 AS (SELECT %2 FROM PeoplesKeys GROUP BY %3)")
                      .arg(kGroups[size_t(group)].table, select.join(", "),
                           kGroups[size_t(group)].column);
    }
    return tables;
}

QString ReportFigures::joins(int clauses) const {
    QString sql;
    for (const Join& join : joins_) {
        if (!(join.clauses & clauses))
            continue;
        const Group& group = kGroups[size_t(join.group)];
        sql += QString(" LEFT JOIN %1 AS %2 ON %2.%3 = %4.%3")
                   .arg(group.table, joinAlias(join.group, join.rowTable), group.column,
                        join.rowTable);
    }
    return sql;
}

}  // namespace bw
