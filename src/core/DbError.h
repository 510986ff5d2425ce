#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

namespace bw {

// Numbered errors raised by the engine layer. The numbers are the ones the
// error handler and the windows rely on.
namespace DbErr {
constexpr int NoCurrentRecord = 3021;
constexpr int DuplicateKey = 3022;
constexpr int FileNotFound = 3024;
constexpr int ReadOnly = 3027;
constexpr int DiskError = 3043;
constexpr int PathNotFound = 3044;
constexpr int FileInUse = 3045;
constexpr int BackupOntoRegister = 3046;
constexpr int Damaged = 3049;
constexpr int NoPermission = 3051;
constexpr int SyntaxError = 3075;
constexpr int DataTypeConversion = 3421;
constexpr int RecordDeleted = 3167;
constexpr int RecordLocked = 3168;
constexpr int DataChanged = 3197;
constexpr int PageLocked = 3260;
constexpr int ItemNotFound = 3265;
constexpr int UnrecognisedFormat = 3343;
constexpr int JetRegister = 3344;
constexpr int ObjectClosed = 3420;
constexpr int Other = 3000;
}  // namespace DbErr

class DbError : public std::exception {
  public:
    DbError(int number, QString text)
        : number_(number), text_(std::move(text)), what_(text_.toUtf8()) {}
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

    int number() const { return number_; }
    const QString& text() const { return text_; }
    const char* what() const noexcept override { return what_.constData(); }

    bool isLockConflict() const {
        return number_ == DbErr::RecordLocked || number_ == DbErr::PageLocked;
    }
    bool isConnectionLost() const { return connectionLost_; }
    bool isRefusedToRole() const { return refusedToRole_; }

  private:
    int number_;
    QString text_;
    QByteArray what_;
    bool connectionLost_ = false;
    bool refusedToRole_ = false;
};

}  // namespace bw
