#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

namespace bw {

// The kinds of error the engine layer raises. Their numbers are the ones
// messages show beside the text ("3024  Could not find file ...").
enum class DbErr {
    None = 0,
    NoCurrentRecord = 3021,
    DuplicateKey = 3022,
    FileNotFound = 3024,
    ReadOnly = 3027,
    DiskError = 3043,
    PathNotFound = 3044,
    FileInUse = 3045,
    BackupOntoRegister = 3046,
    Damaged = 3049,
    NoPermission = 3051,
    SyntaxError = 3075,
    DataTypeConversion = 3421,
    RecordDeleted = 3167,
    RecordLocked = 3168,
    DataChanged = 3197,
    PageLocked = 3260,
    ItemNotFound = 3265,
    UnrecognisedFormat = 3343,
    JetRegister = 3344,
    ObjectClosed = 3420,
    Other = 3000,
};

class DbError : public std::exception {
  public:
    DbError(DbErr kind, QString text)
        : kind_(kind), text_(std::move(text)), what_(text_.toUtf8()) {}
    // The connection to the register's server broke; whatever was under way
    // did not land, and a new connection may well succeed.
    static DbError connectionLost(QString text) {
        DbError error(DbErr::DiskError, std::move(text));
        error.connectionLost_ = true;
        return error;
    }

    // The server's grants refused the work to the user's role; the text says
    // what the role may not do, and is all the user needs to read.
    static DbError refusedToRole(QString text) {
        DbError error(DbErr::NoPermission, std::move(text));
        error.refusedToRole_ = true;
        return error;
    }

    DbErr kind() const { return kind_; }
    // The kind's number, as messages show it.
    int number() const { return int(kind_); }
    const QString& text() const { return text_; }
    const char* what() const noexcept override { return what_.constData(); }

    bool isLockConflict() const {
        return kind_ == DbErr::RecordLocked || kind_ == DbErr::PageLocked;
    }
    bool isConnectionLost() const { return connectionLost_; }
    bool isRefusedToRole() const { return refusedToRole_; }

  private:
    DbErr kind_;
    QString text_;
    QByteArray what_;
    bool connectionLost_ = false;
    bool refusedToRole_ = false;
};

}  // namespace bw
