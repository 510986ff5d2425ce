#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "DemoRegister.h"

namespace bw {

// A data folder: the register, and the report catalogue beside it.

// A folder as the program remembers and shows it: absolute, without a final
// "/".
QString CleanFolder(const QString& folder);
// The register's file in a folder.
QString RegisterPathIn(const QString& folder);
// True when the folder holds a register file (of any content: opening it
// tells whether it is sound), or the conf of a register on a server.
bool HoldsRegister(const QString& folder);

struct NewRegister {
    // The file, or the database and server of a register on a server.
    QString registerPath;
    // A report catalogue was in the folder already and stays as it was.
    bool catalogueKept = false;
};

// Creates a register in `folder`, empty or filled with made-up demo data, and
// the report catalogue beside it unless one is there already. The folder is
// made when only it is missing. Never touches an existing register: raises
// the engine's errors instead. With a server (a libpq connection string), the
// register's tables are made in that empty database and the folder gets the
// conf that names it.
NewRegister CreateRegisterFolder(const QString& folder, std::optional<DemoSize> demo = {},
                                 const std::optional<QString>& server = {});

// The data folders this user worked in last, most recent first, kept between
// runs so that the program opens the last one when started without -d.
class RecentRegisters {
  public:
    static constexpr int kKept = 5;

    QStringList folders() const;
    // The most recent folder that still holds a register, or nothing.
    QString last() const;
    void remember(const QString& folder);
};

}  // namespace bw
