#pragma once

// The register's history told in sentences of the user's language, with the
// names of people and what keys open in place of numbers, and dates in the
// desk's format.

#include <QHash>
#include <QList>
#include <QString>

#include "Engine.h"
#include "RegionalDates.h"

namespace bw {

struct HistoryEntry;

// The names the sentences use for the people and keys some changes are about:
// people by their name now, or, once deleted, by the name the history last
// recorded; keys by their code and what they open now.
class HistoryNames {
  public:
    // Reads the names of every person and key the entries mention. Raises the
    // engine's errors.
    static HistoryNames Read(Database& db, const QList<HistoryEntry>& entries);

    // "Ann Abel"; "person 12" for a number the register never named.
    QString person(const QVariant& peopleId) const;
    // "A-128 (Room 128)"; the code alone for a key that opens nothing now.
    QString key(const QString& keyId) const;

  private:
    QHash<qint64, QString> people_;
    QHash<QString, QStringList> opens_;  // by the code in capitals
};

// Whom or which key a change is about ("Ann Abel", "key B-2", "Ann Abel, key
// B-2"), "-" for neither.
QString HistoryAboutNamed(const HistoryEntry& entry, const HistoryNames& names);

// The change as a sentence: "Key A-113 (Room 113) returned by Ian Abbott on
// 12/15/2026 (issued 12/14/2026)", "Last name changed from Able to Abel".
QString HistorySentence(const HistoryEntry& entry, const HistoryNames& names,
                        const RegionalDates& dates);

}  // namespace bw
