/*
 * Builds the SQL that lists what the keys under one master open.
 */
#include "MasterKeys.h"

#include "Database.h"

namespace bw {

QString OpensThroughMasterQuery(const Database& db) {
    // The plain description after the case-blind one settles the order of descriptions that differ
    // only in letter case.
    return QString(kKeysUnderMaster) +
           "SELECT f.FunctDesc, f.KeyID FROM Functions f JOIN under u ON f.KeyID = u.KeyID WHERE "
           "f.FunctDesc IS NOT NULL ORDER BY " +
           db.caseBlindOrder("f.FunctDesc") + ", f.FunctDesc, " + db.caseBlindOrder("f.KeyID") +
           ", f.FunctID";
}

}  // namespace bw
