#pragma once

#include <QList>
#include <QString>
#include <vector>

#include "RegisterSession.h"

namespace bw {

// A person the search box found, with the number of keys they hold now and,
// when they were found by a key code, that key.
struct FoundPerson {
    qint64 peopleId = 0;
    QString firstName;
    QString lastName;
    int keysHeld = 0;
    QString heldKey;
    // For one of namesakes shown together: what tells them apart (the start
    // of the comments, else the keys held, else the person's number).
    QString hint;
};

struct SearchResult {
    QList<FoundPerson> people;  // in the user's order of names
    int matches = 0;            // all who match, shown or not
};

// Text as the search compares it: letter case and accents set aside
// ("Müller" and "mull" both become plain lower case).
QString SearchFolded(const QString& text);

// Finds people by any part of their first or last names, or by a key code
// they hold. The names are read once, when a search begins (load); each
// keystroke then looks through them in memory and asks the register only
// about the few people it shows.
class PeopleSearch {
  public:
    void load(Database& db);
    bool isLoaded() const { return loaded_; }
    void clear();

    // Up to `limit` people whose first or last name (or both, as "first last"
    // or "last first") contains the text, and everyone holding a key whose
    // code is the text. Raises the engine's errors.
    SearchResult find(Database& db, const TextOrder& order, const QString& text, int limit) const;

  private:
    // Names repeat: each distinct name is kept and folded once.
    struct Name {
        QString firstName;
        QString lastName;
        QString folded;  // "first last\tlast first", folded
    };
    struct Entry {
        qint64 peopleId;
        int name;  // in names_
    };
    QList<Name> names_;
    std::vector<Entry> people_;  // in name order
    bool loaded_ = false;
};

}  // namespace bw
