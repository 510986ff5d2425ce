/*
 * Finds people by parts of their names, parts of their e-mail addresses, or the code of a key they
 * hold. load copies the names into memory and find goes through that copy, so people added later
 * are not found until load runs again. Key codes and addresses are asked of the register on each
 * search, but they only pick among the loaded people. find then fills in key counts and hints for
 * the people it returns, and sorts them last.
 */
#include "PeopleSearch.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <algorithm>

#include "PeopleRegister.h"
#include "TextLimits.h"

namespace bw {

QString SearchFolded(const QString& text) {
    // Most names are plain ASCII, which has no accents to take off.
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; }))
        return text.toLower();
    // Compatibility decomposition splits "ü" into "u" and a combining mark; dropping the mark
    // turns "Müller" into "muller".
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString folded;
    folded.reserve(decomposed.size());
    for (const QChar c : decomposed)
        if (c.category() != QChar::Mark_NonSpacing)
            folded.append(c);
    return folded.toCaseFolded();
}

void PeopleSearch::load(Database& db) {
    // Built in locals and moved in at the end, so a read that fails leaves the earlier lists as
    // they were.
    QList<Name> names;
    std::vector<Entry> people;
    QHash<QString, int> nameOf;  // "first\x1flast"
    auto rows = db.openCursor(
        "SELECT PeopleID, coalesce(FirstName, ''), coalesce(LastName, '') FROM People ORDER BY "
        "LastName, FirstName, PeopleID");
    while (rows->next()) {
        const QString first = rows->text(1);
        const QString last = rows->text(2);
        // The separator keeps different pairs apart: "Ann" + "Alee" and "AnnA" + "lee" would
        // otherwise share a key.
        const QString key = first + QChar(0x1F) + last;
        auto known = nameOf.constFind(key);
        if (known == nameOf.constEnd()) {
            // The index is the place the append below gives the name, so it must be taken first.
            known = nameOf.insert(key, int(names.size()));
            // Both orders are kept so that "ann able" and "able ann" each match. The tab stops a
            // match from running across them, since the searched text is simplified and holds no
            // tab.
            names.append(
                {first, last, SearchFolded(first + ' ' + last + '\t' + last + ' ' + first)});
        }
        people.push_back({rows->number(0), *known});
    }
    names_ = std::move(names);
    people_ = std::move(people);
    loaded_ = true;
}

void PeopleSearch::clear() {
    names_.clear();
    people_.clear();
    loaded_ = false;
}

namespace {

// The longest hint a namesake's line is given.
constexpr qsizetype kHintLength = 30;

// Namesakes shown together get a hint each, read for them alone.
void tellNamesakesApart(Database& db, QList<FoundPerson>& people) {
    QHash<QString, int> sameName;
    const auto nameKey = [](const FoundPerson& person) {
        return CaseBlindKey(person.lastName) + QChar(0x1F) + CaseBlindKey(person.firstName);
    };
    // Names are counted among the people shown, not the whole register, and letter case is
    // ignored.
    for (const FoundPerson& person : std::as_const(people))
        ++sameName[nameKey(person)];
    QStringList marks;
    Params ids;
    for (const FoundPerson& person : std::as_const(people))
        if (sameName.value(nameKey(person)) > 1) {
            marks << "?";
            ids << person.peopleId;
        }
    if (ids.isEmpty())
        return;
    QHash<qint64, QString> comments;
    auto rows = db.openCursor(
        "SELECT PeopleID, Comments FROM People WHERE PeopleID IN (" + marks.join(", ") + ")", ids);
    while (rows->next()) {
        // Only the first line is used; simplified also takes off the CR that precedes the line
        // feed.
        const QString text = rows->value(1).toString().section(u'\n', 0, 0).simplified();
        // A text of 31 or more characters keeps its first 29 and an ellipsis, which makes 30.
        comments.insert(
            rows->value(0).toLongLong(),
            text.size() > kHintLength ? text.left(kHintLength - 1) + QChar(0x2026) : text);
    }
    QHash<qint64, QStringList> keys;
    rows = db.openCursor(
        "SELECT PeopleID, KeyID FROM PeoplesKeys WHERE ReturnedDate IS NULL AND "
        "PeopleID IN (" +
            marks.join(", ") + ") ORDER BY KeyID",
        ids);
    while (rows->next())
        keys[rows->value(0).toLongLong()] << rows->value(1).toString();
    for (FoundPerson& person : people) {
        if (sameName.value(nameKey(person)) < 2)
            continue;
        const QString comment = comments.value(person.peopleId);
        const QStringList held = keys.value(person.peopleId);
        person.hint =
            !comment.isEmpty() ? comment
            : !held.isEmpty()
                ? held.join(", ")
                : QCoreApplication::translate("PeopleSearch", "ID %1").arg(person.peopleId);
    }
}

}  // namespace

SearchResult PeopleSearch::find(Database& db, const TextOrder& order, const QString& text,
                                int limit) const {
    SearchResult result;
    // Folded the same way as the loaded names, or the two could not be compared. Text of blanks
    // alone finds nobody.
    const QString wanted = SearchFolded(text.simplified());
    if (wanted.isEmpty())
        return result;
    // Holders of a key with this code come first: a code is what the desk
    // has in hand when a key turns up.
    QHash<qint64, QString> holders;
    auto held = db.openCursor(
        "SELECT PeopleID, KeyID FROM PeoplesKeys WHERE KeyID = ? AND ReturnedDate IS NULL",
        {text.trimmed()});
    while (held->next())
        holders.insert(held->value(0).toLongLong(), held->text(1));
    // Any part of an e-mail address, letter case aside.
    QSet<qint64> byAddress;
    QString pattern = text.trimmed().toLower();
    // Backslashes are doubled first, so that those put before % and _ are not doubled too: "a_b"
    // becomes "a\_b".
    pattern.replace('\\', "\\\\").replace('%', "\\%").replace('_', "\\_");
    auto addresses =
        db.openCursor("SELECT PeopleID FROM Contacts WHERE lower(Email) LIKE ? ESCAPE '\\'",
                      {"%" + pattern + "%"});
    while (addresses->next())
        byAddress.insert(addresses->number(0));
    // Each distinct name is looked through once, not once for each namesake.
    std::vector<bool> nameMatches(size_t(names_.size()));
    for (qsizetype i = 0; i < names_.size(); ++i)
        nameMatches[size_t(i)] = names_[i].folded.contains(wanted);
    for (const Entry& entry : people_) {
        const bool byKey = !holders.isEmpty() && holders.contains(entry.peopleId);
        if (!byKey && !nameMatches[size_t(entry.name)] &&
            (byAddress.isEmpty() || !byAddress.contains(entry.peopleId)))
            continue;
        // Counted before the limit is applied, so matches can exceed the people listed.
        ++result.matches;
        // Key holders are listed even past the limit: with a limit of 10 and 12 holders, all 12
        // appear.
        if (result.people.size() < limit || byKey) {
            const Name& name = names_[entry.name];
            result.people.append({entry.peopleId,
                                  name.firstName,
                                  name.lastName,
                                  0,
                                  holders.value(entry.peopleId),
                                  {}});
        }
    }
    if (result.people.isEmpty())
        return result;
    // What each holds now, for the few shown only.
    QStringList marks;
    Params ids;
    for (const FoundPerson& person : std::as_const(result.people)) {
        marks << "?";
        ids << person.peopleId;
    }
    QHash<qint64, int> counts;
    auto rows = db.openCursor(
        "SELECT PeopleID, count(*) FROM PeoplesKeys WHERE ReturnedDate IS "
        "NULL AND PeopleID IN (" +
            marks.join(", ") + ") GROUP BY PeopleID",
        ids);
    // People holding nothing have no row here; value then gives 0.
    while (rows->next())
        counts.insert(rows->value(0).toLongLong(), rows->value(1).toInt());
    for (FoundPerson& person : result.people)
        person.keysHeld = counts.value(person.peopleId);
    tellNamesakesApart(db, result.people);
    // The sort is stable, so people whose names compare equal keep the order load read them in, by
    // PeopleID for identical names.
    std::stable_sort(result.people.begin(), result.people.end(),
                     [&](const FoundPerson& a, const FoundPerson& b) {
                         if (a.heldKey.isEmpty() != b.heldKey.isEmpty())
                             return !a.heldKey.isEmpty();
                         return ComesBefore(order, a.lastName, a.firstName, b.lastName,
                                            b.firstName);
                     });
    return result;
}

}  // namespace bw
