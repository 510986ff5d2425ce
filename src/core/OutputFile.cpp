#include "OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <csignal>
#include <cstring>
#include <mutex>

namespace bw {

namespace {

constexpr qsizetype kPendingLimit = 64 * 1024;

QString systemError(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// A path naming a descriptor this process already holds: standard output,
// standard error, or /dev/fd/N (what a shell's process substitution gives).
// Writing through the descriptor keeps its place and append mode.
int heldDescriptor(const QString& target) {
    if (target == OutputFile::kStandardOutput || target == "/dev/stdout")
        return STDOUT_FILENO;
    if (target == "/dev/stderr")
        return STDERR_FILENO;
    static const QRegularExpression descriptor("^/(?:dev|proc/self)/fd/(\\d{1,9})$");
    const QRegularExpressionMatch match = descriptor.match(target);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// A file beyond the size limit (ulimit -f) must fail its write, not end the
// program: the write reports the error and the old file stays.
void reportSizeLimitAsError() {
    static std::once_flag ignored;
    std::call_once(ignored, [] { std::signal(SIGXFSZ, SIG_IGN); });
}

}  // namespace

OutputFile::OutputFile(QString target) : target_(std::move(target)) {}

OutputFile::~OutputFile() {
    discard();
}

QString OutputDisplayName(const QString& target) {
    return target == OutputFile::kStandardOutput ? OutputFile::tr("standard output") : target;
}

bool OutputFile::fail(const QString& what) {
    failed_ = true;
    setErrorString(what);
    return false;
}

bool OutputFile::open(OpenMode mode) {
    if (isOpen() || (mode & ReadOnly) || !(mode & WriteOnly))
        return fail(tr("A file is written once, for writing only."));
    reportSizeLimitAsError();
    failed_ = false;
    const int held = heldDescriptor(target_);
    bool opened = false;
    if (held >= 0) {
        opened = openDirect(::fcntl(held, F_DUPFD_CLOEXEC, 0));
    } else {
        const QByteArray path = QFile::encodeName(target_);
        struct stat info {};
        const bool exists = ::stat(path.constData(), &info) == 0;
        if (exists && S_ISDIR(info.st_mode))
            return fail(tr("It is a folder."));
        const QFileInfo file(target_);
        if (exists && !S_ISREG(info.st_mode))
            opened = openDirect(::open(path.constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY));
        else if (exists)
            // Through any links, so that they stay links.
            opened = openBeside(file.canonicalFilePath());
        else
            opened = openBeside(file.isSymLink() ? file.symLinkTarget() : file.absoluteFilePath());
    }
    return opened && QIODevice::open(WriteOnly | Unbuffered);
}

bool OutputFile::openDirect(int fd) {
    if (fd < 0)
        return fail(systemError(errno));
    fd_ = fd;
    return true;
}

bool OutputFile::openBeside(const QString& finalPath) {
    const QFileInfo target(finalPath);
    struct stat existing {};
    const bool replacing = ::stat(QFile::encodeName(finalPath).constData(), &existing) == 0;
    // A name no one else uses, in the same folder, so the rename is atomic.
    for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
        const QString candidate = target.dir().filePath(
            QString(".%1.%2.part")
                .arg(target.fileName())
                .arg(QRandomGenerator::global()->generate(), 8, 16, QChar('0')));
        fd_ = ::open(QFile::encodeName(candidate).constData(),
                     O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ >= 0)
            building_ = candidate;
        else if (errno != EEXIST)
            return fail(systemError(errno));
    }
    if (fd_ < 0)
        return fail(systemError(EEXIST));
    // The new file keeps the permissions of the one it replaces.
    if (replacing)
        ::fchmod(fd_, existing.st_mode & 07777);
    finalPath_ = finalPath;
    return true;
}

qint64 OutputFile::writeData(const char* data, qint64 size) {
    if (failed_ || fd_ < 0)
        return -1;
    pending_.append(data, size);
    if (pending_.size() >= kPendingLimit && !flushPending())
        return -1;
    return size;
}

bool OutputFile::flushPending() {
    const char* data = pending_.constData();
    qsizetype left = pending_.size();
    while (left > 0) {
        const ssize_t written = ::write(fd_, data, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return fail(systemError(written < 0 ? errno : ENOSPC));
        data += written;
        left -= written;
    }
    // Emptied, not freed: the next writes fill the same memory.
    pending_.resize(0);
    return true;
}

bool OutputFile::commit() {
    if (!isOpen() || failed_ || !flushPending()) {
        discard();
        return false;
    }
    // A regular file is on the disk before it replaces the old one; a stream
    // or a device needs only its last write checked.
    if (!building_.isEmpty() && ::fsync(fd_) != 0) {
        fail(systemError(errno));
        discard();
        return false;
    }
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) {
        fail(systemError(errno));
        discard();
        return false;
    }
    if (!building_.isEmpty()) {
        if (::rename(QFile::encodeName(building_).constData(),
                     QFile::encodeName(finalPath_).constData()) != 0) {
            fail(systemError(errno));
            discard();
            return false;
        }
        building_.clear();
        const int folder = ::open(QFile::encodeName(QFileInfo(finalPath_).absolutePath()),
                                  O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folder >= 0) {
            ::fsync(folder);
            ::close(folder);
        }
    }
    QIODevice::close();
    return true;
}

void OutputFile::discard() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!building_.isEmpty()) {
        ::unlink(QFile::encodeName(building_).constData());
        building_.clear();
    }
    pending_.clear();
    if (isOpen())
        QIODevice::close();
}

bool WriteOutputFile(const QString& target, const std::function<bool(QIODevice&)>& write,
                     QString* error) {
    OutputFile file(target);
    const auto failed = [&] {
        if (error)
            *error = file.errorString();
        return false;
    };
    if (!file.open(QIODevice::WriteOnly))
        return failed();
    if (!write(file)) {
        // A write the target refused is its failure; otherwise the caller gave
        // up and has said why.
        if (file.writeFailed())
            return failed();
        if (error)
            error->clear();
        return false;
    }
    return file.commit() || failed();
}

}  // namespace bw
