#include "HistorySentences.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <functional>

#include "HistoryReport.h"

namespace bw {

namespace {

QJsonObject fields(const QString& json) {
    return QJsonDocument::fromJson(json.toUtf8()).object();
}

QString nameIn(const QJsonObject& person) {
    return (person.value("FirstName").toString() + " " + person.value("LastName").toString())
        .simplified();
}

// A list of IDs short enough for one statement of either engine.
constexpr int kIdsPerStatement = 500;

template <typename Id>
void inChunks(const QList<Id>& ids, const std::function<void(const Params&, qsizetype)>& read) {
    for (qsizetype start = 0; start < ids.size(); start += kIdsPerStatement) {
        Params params;
        for (qsizetype i = start; i < std::min(ids.size(), start + kIdsPerStatement); ++i)
            params << ids[i];
        read(params, params.size());
    }
}

// What a stored field is called on screen.
QString fieldCaption(const QString& field) {
    static const QHash<QString, const char*> kCaptions{
        {"LastName", QT_TRANSLATE_NOOP("HistorySentence", "Last name")},
        {"FirstName", QT_TRANSLATE_NOOP("HistorySentence", "First name")},
        {"Comments", QT_TRANSLATE_NOOP("HistorySentence", "Comments")},
        {"PeopleID", QT_TRANSLATE_NOOP("HistorySentence", "Person")},
        {"KeyID", QT_TRANSLATE_NOOP("HistorySentence", "Key code")},
        {"FunctID", QT_TRANSLATE_NOOP("HistorySentence", "Function number")},
        //: What a key opens: a door, a room or a thing
        {"FunctDesc", QT_TRANSLATE_NOOP("HistorySentence", "Opens")},
        {"PeopKeysID", QT_TRANSLATE_NOOP("HistorySentence", "Issue number")},
        {"IssuedDate", QT_TRANSLATE_NOOP("HistorySentence", "Issue date")},
        {"ReturnedDate", QT_TRANSLATE_NOOP("HistorySentence", "Return date")},
        //: Whether a key was lost or stolen
        {"Kind", QT_TRANSLATE_NOOP("HistorySentence", "Lost or stolen")},
        {"LostDate", QT_TRANSLATE_NOOP("HistorySentence", "Date lost")},
        //: The day a key must be back
        {"DueDate", QT_TRANSLATE_NOOP("HistorySentence", "Due back")},
        {"Email", QT_TRANSLATE_NOOP("HistorySentence", "E-mail address")},
        {"Note", QT_TRANSLATE_NOOP("HistorySentence", "Note")},
        {"Name", QT_TRANSLATE_NOOP("HistorySentence", "Setting")},
        {"Value", QT_TRANSLATE_NOOP("HistorySentence", "Value")},
        {"NextPeopleID", QT_TRANSLATE_NOOP("HistorySentence", "Next person number")},
        {"NextFunctID", QT_TRANSLATE_NOOP("HistorySentence", "Next function number")},
        {"NextPeopKeysID", QT_TRANSLATE_NOOP("HistorySentence", "Next issue number")},
    };
    const auto found = kCaptions.find(field);
    return found == kCaptions.end() ? field
                                    : QCoreApplication::translate("HistorySentence", found.value());
}

QString settingName(const QString& stored) {
    if (stored == "ReceiptTerms")
        return QCoreApplication::translate("HistorySentence", "Receipt terms");
    return stored;
}

class Sentences {
  public:
    Sentences(const HistoryEntry& entry, const HistoryNames& names, const RegionalDates& dates)
        : entry_(entry),
          names_(names),
          dates_(dates),
          before_(fields(entry.valuesBefore)),
          after_(fields(entry.valuesAfter)) {}

    QString sentence() const;

  private:
    QJsonValue value(const char* field) const {
        return after_.contains(field) ? after_.value(field) : before_.value(field);
    }
    QString shown(const QString& field, const QJsonValue& value) const;
    QString shown(const char* field) const { return shown(field, value(field)); }
    QString person() const {
        const QJsonValue id = value("PeopleID");
        return names_.person(id.isDouble() ? QVariant(id.toInteger()) : entry_.peopleId);
    }
    QString key() const {
        const QString code = value("KeyID").toString();
        return names_.key(code.isEmpty() ? entry_.keyId : code);
    }
    QString code() const {
        const QString code = value("KeyID").toString();
        return code.isEmpty() ? entry_.keyId : code;
    }
    // "Last name changed from Able to Abel; Comments set to Days only" for the
    // fields that differ, leaving out those in `skip`.
    QString differences(const QStringList& skip = {}) const;
    QString personSentence() const;
    QString keySentence() const;
    QString functionSentence() const;
    QString assignmentSentence() const;
    QString lostMarkSentence() const;
    QString dueDateSentence() const;
    QString emailSentence() const;
    QString copiesSentence() const;
    QString masterSentence() const;
    QString copyNumberSentence() const;
    QString reminderSentence() const;
    QString preferenceSentence() const;
    QString counterSentence() const;

    const HistoryEntry& entry_;
    const HistoryNames& names_;
    const RegionalDates& dates_;
    QJsonObject before_;
    QJsonObject after_;
};

QString Sentences::shown(const QString& field, const QJsonValue& value) const {
    if (value.isNull() || value.isUndefined() || (value.isString() && value.toString().isEmpty()))
        //: A field of the register that holds no value
        return QCoreApplication::translate("HistorySentence", "(empty)");
    if (value.isDouble())
        return field == "PeopleID" ? names_.person(value.toInteger())
                                   : QString::number(value.toInteger());
    const QString text = value.toString();
    if (field.endsWith("Date")) {
        const QDate day = QDate::fromString(text.left(10), Qt::ISODate);
        if (day.isValid())
            return dates_.format(day, "ddddd");
    }
    if (field == "Kind")
        return text.compare("Stolen", Qt::CaseInsensitive) == 0
                   ? QCoreApplication::translate("HistorySentence", "stolen")
                   : QCoreApplication::translate("HistorySentence", "lost");
    // A typed line break would break the line the change is told on.
    return text.split(QRegularExpression("\r\n|\r|\n")).join(" / ");
}

QString Sentences::differences(const QStringList& skip) const {
    QStringList parts;
    QStringList names = after_.keys();
    for (const QString& name : before_.keys())
        if (!names.contains(name))
            names << name;
    // In the order the history's record lists them.
    const QString& order = entry_.valuesAfter.isEmpty() ? entry_.valuesBefore : entry_.valuesAfter;
    std::sort(names.begin(), names.end(), [&](const QString& a, const QString& b) {
        return order.indexOf("\"" + a + "\"") < order.indexOf("\"" + b + "\"");
    });
    for (const QString& name : names) {
        const QJsonValue was = before_.value(name);
        const QJsonValue is = after_.value(name);
        if (was == is || skip.contains(name))
            continue;
        const QString caption = fieldCaption(name);
        if (shown(name, was) == QCoreApplication::translate("HistorySentence", "(empty)"))
            //: %1 is a field's caption, %2 its new value
            parts << QCoreApplication::translate("HistorySentence", "%1 set to %2")
                         .arg(caption, shown(name, is));
        else if (shown(name, is) == QCoreApplication::translate("HistorySentence", "(empty)"))
            //: %1 is a field's caption, %2 the value it held
            parts << QCoreApplication::translate("HistorySentence", "%1 cleared (was %2)")
                         .arg(caption, shown(name, was));
        else
            //: %1 is a field's caption, %2 and %3 its values before and after
            parts << QCoreApplication::translate("HistorySentence", "%1 changed from %2 to %3")
                         .arg(caption, shown(name, was), shown(name, is));
    }
    return parts.join("; ");
}

QString Sentences::personSentence() const {
    if (entry_.action == "added") {
        const QString name = nameIn(after_);
        const QString comments = after_.value("Comments").toString();
        if (comments.isEmpty())
            //: %1 is a person's name
            return QCoreApplication::translate("HistorySentence", "Person %1 added").arg(name);
        //: %1 is a person's name, %2 the comments typed about them
        return QCoreApplication::translate("HistorySentence", "Person %1 added (comments: %2)")
            .arg(name, shown("Comments"));
    }
    if (entry_.action == "deleted")
        //: %1 is a person's name
        return QCoreApplication::translate("HistorySentence", "Person %1 deleted")
            .arg(nameIn(before_));
    return differences();
}

QString Sentences::keySentence() const {
    if (entry_.action == "added")
        //: %1 is a key's code
        return QCoreApplication::translate("HistorySentence", "Key %1 added").arg(code());
    if (entry_.action == "deleted")
        //: %1 is a key's code
        return QCoreApplication::translate("HistorySentence", "Key %1 deleted").arg(code());
    return differences();
}

QString Sentences::functionSentence() const {
    if (entry_.action == "added")
        //: %1 is a key's code, %2 a door, room or thing it opens
        return QCoreApplication::translate("HistorySentence", "Key %1 now opens %2")
            .arg(code(), shown("FunctDesc"));
    if (entry_.action == "deleted")
        //: %1 is a key's code, %2 a door, room or thing it opened
        return QCoreApplication::translate("HistorySentence", "Key %1 no longer opens %2")
            .arg(code(), shown("FunctDesc"));
    if (before_.value("KeyID") == after_.value("KeyID"))
        //: %1 is a key's code, %2 and %3 what it opened before and opens now
        return QCoreApplication::translate("HistorySentence",
                                           "What key %1 opens changed from %2 to %3")
            .arg(code(), shown("FunctDesc", before_.value("FunctDesc")),
                 shown("FunctDesc", after_.value("FunctDesc")));
    //: %1 is a key's code, %2 what changed
    return QCoreApplication::translate("HistorySentence", "Key %1: %2").arg(code(), differences());
}

QString Sentences::assignmentSentence() const {
    if (entry_.action == "issued")
        //: %1 is a key and what it opens, %2 a person's name, %3 a date
        return QCoreApplication::translate("HistorySentence", "Key %1 issued to %2 on %3")
            .arg(key(), person(), shown("IssuedDate"));
    if (entry_.action == "returned")
        //: %1 is a key and what it opens, %2 a person's name, %3 and %4 dates
        return QCoreApplication::translate("HistorySentence",
                                           "Key %1 returned by %2 on %3 (issued %4)")
            .arg(key(), person(), shown("ReturnedDate"), shown("IssuedDate"));
    if (entry_.action == "deleted") {
        if (before_.value("ReturnedDate").toString().isEmpty())
            //: %1 is a key and what it opens, %2 a person's name, %3 a date
            return QCoreApplication::translate("HistorySentence",
                                               "Issue of key %1 to %2 deleted (issued %3)")
                .arg(key(), person(), shown("IssuedDate"));
        //: %1 is a key and what it opens, %2 a person's name, %3 and %4 dates
        return QCoreApplication::translate("HistorySentence",
                                           "Issue of key %1 to %2 deleted (issued %3, returned %4)")
            .arg(key(), person(), shown("IssuedDate"), shown("ReturnedDate"));
    }
    //: %1 is a key and what it opens, %2 a person's name, %3 what changed
    return QCoreApplication::translate("HistorySentence", "Issue of key %1 to %2: %3")
        .arg(key(), person(), differences({"PeopKeysID"}));
}

QString Sentences::lostMarkSentence() const {
    const bool stolen = value("Kind").toString().compare("Stolen", Qt::CaseInsensitive) == 0;
    if (entry_.action.startsWith("marked")) {
        const QString marked =
            stolen
                ?
                //: %1 is a key and what it opens, %2 a person's name, %3 a date
                QCoreApplication::translate("HistorySentence", "Key %1 marked stolen from %2 on %3")
                //: %1 is a key and what it opens, %2 a person's name, %3 a date
                : QCoreApplication::translate("HistorySentence", "Key %1 marked lost by %2 on %3");
        const QString sentence = marked.arg(key(), person(), shown("LostDate"));
        const QString note = after_.value("Note").toString();
        return note.isEmpty() ? sentence : sentence + ": " + shown("Note");
    }
    if (entry_.action == "deleted")
        return stolen ?
                      //: %1 is a key and what it opens, %2 a person's name
                   QCoreApplication::translate("HistorySentence",
                                               "Key %1 no longer marked stolen from %2")
                       .arg(key(), person())
                      //: %1 is a key and what it opens, %2 a person's name
                      : QCoreApplication::translate("HistorySentence",
                                                    "Key %1 no longer marked lost by %2")
                            .arg(key(), person());
    //: %1 is a key and what it opens, %2 a person's name, %3 what changed
    return QCoreApplication::translate("HistorySentence", "Loss of key %1 by %2: %3")
        .arg(key(), person(), differences({"PeopKeysID"}));
}

QString Sentences::dueDateSentence() const {
    if (entry_.action == "set")
        //: %1 is a key and what it opens, %2 a person's name, %3 a date
        return QCoreApplication::translate("HistorySentence", "Key %1 held by %2 due back on %3")
            .arg(key(), person(), shown("DueDate"));
    if (entry_.action == "deleted")
        //: %1 is a key and what it opens, %2 a person's name
        return QCoreApplication::translate("HistorySentence",
                                           "Key %1 held by %2 no longer due back on a set day")
            .arg(key(), person());
    //: %1 is a key and what it opens, %2 a person's name, %3 and %4 dates
    return QCoreApplication::translate("HistorySentence",
                                       "Key %1 held by %2 now due back on %4 instead of %3")
        .arg(key(), person(), shown("DueDate", before_.value("DueDate")),
             shown("DueDate", after_.value("DueDate")));
}

QString Sentences::copiesSentence() const {
    if (entry_.action == "set")
        //: %1 is a key's code, %2 how many copies of it were cut
        return QCoreApplication::translate("HistorySentence", "Copies of key %1 cut: %2")
            .arg(code(), shown("Copies"));
    if (entry_.action == "deleted")
        //: %1 is a key's code
        return QCoreApplication::translate("HistorySentence", "Copies of key %1 no longer counted")
            .arg(code());
    //: %1 is a key's code, %2 and %3 how many copies of it were cut, before and after
    return QCoreApplication::translate("HistorySentence", "Copies of key %1 cut: %3 instead of %2")
        .arg(code(), shown("Copies", before_.value("Copies")),
             shown("Copies", after_.value("Copies")));
}

QString Sentences::copyNumberSentence() const {
    if (entry_.action == "set")
        //: %1 is a key and what it opens, %2 a person's name, %3 the number stamped on the copy
        return QCoreApplication::translate("HistorySentence", "Key %1 held by %2 is copy No. %3")
            .arg(key(), person(), shown("CopyNo"));
    if (entry_.action == "deleted")
        //: %1 is a key and what it opens, %2 a person's name, %3 the number stamped on the copy
        return QCoreApplication::translate("HistorySentence",
                                           "Key %1 held by %2: copy number %3 no longer recorded")
            .arg(key(), person(), shown("CopyNo"));
    return differences();
}

QString Sentences::masterSentence() const {
    const QString master = value("MasterKeyID").toString();
    if (entry_.action == "added")
        //: %1 is a master key's code, %2 the code of a key it opens everything of
        return QCoreApplication::translate("HistorySentence",
                                           "Key %1 now opens everything key %2 opens")
            .arg(master, shown("KeyID"));
    if (entry_.action == "deleted")
        //: %1 is a master key's code, %2 the code of a key it opened everything of
        return QCoreApplication::translate("HistorySentence",
                                           "Key %1 no longer opens everything key %2 opens")
            .arg(master, shown("KeyID"));
    return differences();
}

QString Sentences::emailSentence() const {
    if (entry_.action == "set")
        //: %1 is a person's name, %2 an e-mail address
        return QCoreApplication::translate("HistorySentence", "E-mail address of %1 set to %2")
            .arg(person(), shown("Email"));
    if (entry_.action == "deleted")
        //: %1 is a person's name
        return QCoreApplication::translate("HistorySentence", "E-mail address of %1 removed")
            .arg(person());
    //: %1 is a person's name, %2 and %3 e-mail addresses
    return QCoreApplication::translate("HistorySentence",
                                       "E-mail address of %1 changed from %2 to %3")
        .arg(person(), shown("Email", before_.value("Email")),
             shown("Email", after_.value("Email")));
}

QString Sentences::reminderSentence() const {
    QStringList codes;
    for (const QJsonValue code :
         QJsonDocument::fromJson(value("KeyIDs").toString().toUtf8()).array())
        codes << code.toString();
    if (value("Via").toString() == "mail")
        //: %1 is a person's name, %2 key codes, %3 an e-mail address, %4 a date
        return QCoreApplication::translate("HistorySentence",
                                           "Reminder to %1 of keys %2 sent by e-mail to %3 on %4")
            .arg(person(), codes.join(", "), shown("SentTo"), shown("SentDate"));
    //: %1 is a person's name, %2 key codes, %3 a date
    return QCoreApplication::translate("HistorySentence",
                                       "Reminder to %1 of keys %2 printed as a letter on %3")
        .arg(person(), codes.join(", "), shown("SentDate"));
}

QString Sentences::preferenceSentence() const {
    const QString name = settingName(value("Name").toString());
    if (entry_.action == "deleted")
        //: %1 is the name of a setting of the register
        return QCoreApplication::translate("HistorySentence", "Setting %1 removed").arg(name);
    if (entry_.action == "set")
        //: %1 is the name of a setting, %2 its value
        return QCoreApplication::translate("HistorySentence", "Setting %1 set to %2")
            .arg(name, shown("Value"));
    //: %1 is the name of a setting, %2 and %3 its values before and after
    return QCoreApplication::translate("HistorySentence", "Setting %1 changed from %2 to %3")
        .arg(name, shown("Value", before_.value("Value")), shown("Value", after_.value("Value")));
}

QString Sentences::counterSentence() const {
    if (entry_.action == "added")
        //: The numbers the register gives the next person, function and issue
        return QCoreApplication::translate("HistorySentence", "Counters for new numbers set up");
    return differences();
}

QString Sentences::sentence() const {
    const QString& subject = entry_.subject;
    if (subject == "person")
        return personSentence();
    if (subject == "key")
        return keySentence();
    if (subject == "function")
        return functionSentence();
    if (subject == "assignment")
        return assignmentSentence();
    if (subject == "lost mark")
        return lostMarkSentence();
    if (subject == "due date")
        return dueDateSentence();
    if (subject == "e-mail address")
        return emailSentence();
    if (subject == "copy count")
        return copiesSentence();
    if (subject == "master key")
        return masterSentence();
    if (subject == "copy number")
        return copyNumberSentence();
    if (subject == "reminder" && entry_.action == "sent")
        return reminderSentence();
    if (subject == "preference")
        return preferenceSentence();
    if (subject == "counter")
        return counterSentence();
    return ShownChange(entry_) + ": " + DescribeHistoryChange(entry_);
}

}  // namespace

HistoryNames HistoryNames::Read(Database& db, const QList<HistoryEntry>& entries) {
    QSet<qint64> personIds;
    QSet<QString> keyIds;
    for (const HistoryEntry& entry : entries) {
        if (!entry.peopleId.isNull())
            personIds << entry.peopleId.toLongLong();
        if (!entry.keyId.isEmpty())
            keyIds << entry.keyId.toUpper();
        for (const QString& values : {entry.valuesBefore, entry.valuesAfter}) {
            const QJsonObject row = fields(values);
            if (row.value("PeopleID").isDouble())
                personIds << row.value("PeopleID").toInteger();
            if (row.value("KeyID").isString())
                keyIds << row.value("KeyID").toString().toUpper();
        }
    }
    HistoryNames names;
    const QList<qint64> people(personIds.begin(), personIds.end());
    inChunks(people, [&](const Params& ids, qsizetype count) {
        auto rows =
            db.openCursor("SELECT PeopleID, FirstName, LastName FROM People WHERE PeopleID IN " +
                              Database::boundList(count),
                          ids);
        while (rows->next())
            names.people_.insert(
                rows->value(0).toLongLong(),
                (rows->value(1).toString() + " " + rows->value(2).toString()).simplified());
    });
    QList<qint64> deleted;
    for (qint64 id : people)
        if (!names.people_.contains(id))
            deleted << id;
    inChunks(deleted, [&](const Params& ids, qsizetype count) {
        auto rows = db.openCursor(
            "SELECT PeopleID, ValuesBefore, ValuesAfter FROM History WHERE Subject "
            "= 'person' AND PeopleID IN " +
                Database::boundList(count) + " ORDER BY HistoryID",
            ids);
        while (rows->next()) {
            const QString after = rows->value(2).toString();
            const QString name =
                nameIn(fields(after.isEmpty() ? rows->value(1).toString() : after));
            if (!name.isEmpty())
                names.people_.insert(rows->value(0).toLongLong(), name);
        }
    });
    const QList<QString> keys(keyIds.begin(), keyIds.end());
    inChunks(keys, [&](const Params& ids, qsizetype count) {
        auto rows = db.openCursor("SELECT KeyID, FunctDesc FROM Functions WHERE KeyID IN " +
                                      Database::boundList(count) + " ORDER BY FunctID",
                                  ids);
        while (rows->next())
            names.opens_[rows->value(0).toString().toUpper()] << rows->value(1).toString();
    });
    return names;
}

QString HistoryNames::person(const QVariant& peopleId) const {
    const qint64 id = peopleId.toLongLong();
    const auto found = people_.find(id);
    if (found != people_.end() && !found.value().isEmpty())
        return found.value();
    //: %1 is a person's number
    return QCoreApplication::translate("HistorySentence", "person %1").arg(id);
}

QString HistoryNames::key(const QString& keyId) const {
    // A key that opens many things is named by the first few.
    constexpr int kShownFunctions = 3;
    const QStringList opens = opens_.value(keyId.toUpper());
    if (opens.isEmpty())
        return keyId;
    QString shown = opens.mid(0, kShownFunctions).join(", ");
    if (opens.size() > kShownFunctions)
        shown += ", ...";
    return keyId + " (" + shown + ")";
}

QString HistoryAboutNamed(const HistoryEntry& entry, const HistoryNames& names) {
    const bool person = !entry.peopleId.isNull();
    const bool key = !entry.keyId.isEmpty();
    if (person && key)
        //: %1 is a person's name, %2 a key's code
        return QCoreApplication::translate("HistorySentence", "%1, key %2")
            .arg(names.person(entry.peopleId), entry.keyId);
    if (person)
        return names.person(entry.peopleId);
    if (key)
        //: %1 is a key's code
        return QCoreApplication::translate("HistorySentence", "key %1").arg(entry.keyId);
    return "-";
}

QString HistorySentence(const HistoryEntry& entry, const HistoryNames& names,
                        const RegionalDates& dates) {
    return Sentences(entry, names, dates).sentence();
}

}  // namespace bw
