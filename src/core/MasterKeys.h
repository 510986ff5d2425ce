#pragma once

#include <QString>

namespace bw {

class Database;

// Master keys: a row of MasterKeys says its MasterKeyID opens everything its
// KeyID opens, and so on down, at any depth.

// A WITH clause naming the keys under a master `under(KeyID)`, with one
// parameter, the master; a loop written by hand ends where it closes.
inline constexpr const char* kKeysUnderMaster =
    "WITH RECURSIVE under(KeyID) AS (SELECT KeyID FROM MasterKeys WHERE MasterKeyID = ? UNION "
    "SELECT m.KeyID FROM MasterKeys m JOIN under u ON m.MasterKeyID = u.KeyID) ";

// What a master opens through the keys under it: each description with the
// key that opens it, by description; one parameter, the master.
QString OpensThroughMasterQuery(const Database& db);

}  // namespace bw
