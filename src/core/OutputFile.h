#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <functional>

namespace bw {

// Every file and stream the program and its tool write goes through here.
//
// A regular file (or a name not yet taken) is built in a temporary file beside
// it and renamed into place only when every write, the flush and the sync to
// disk succeeded: a full disk, a size limit or an I/O error leaves the old file
// byte for byte. A target that exists and is not a regular file (a device, a
// FIFO, standard output as /dev/stdout or /dev/fd/N) is written into directly,
// never replaced. "-" is standard output. Every write is checked, and the
// failure is reported by commit().
class OutputFile : public QIODevice {
    Q_OBJECT
  public:
    static constexpr const char* kStandardOutput = "-";

    explicit OutputFile(QString target);
    // A file not committed is dropped; the target stays as it was.
    ~OutputFile() override;

    // Only for writing. False, with errorString(), when the target cannot be
    // written.
    bool open(OpenMode mode) override;
    // Everything written lands: flushed, synced and put in place. False, with
    // errorString(), when any write failed; a regular file is then unchanged.
    bool commit();
    bool isSequential() const override { return true; }
    // True once a write or the commit has failed.
    bool writeFailed() const { return failed_; }

  protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override;

  private:
    bool openDirect(int fd);
    bool openBeside(const QString& finalPath);
    bool flushPending();
    bool fail(const QString& what);
    void discard();

    QString target_;
    // The temporary file renamed over finalPath_; empty when writing directly.
    QString building_;
    QString finalPath_;
    int fd_ = -1;
    QByteArray pending_;
    bool failed_ = false;
};

// A target as messages name it: its path, or "standard output" for "-".
QString OutputDisplayName(const QString& target);

// Writes one file or stream through OutputFile: `write` fills the device and
// says whether what it wrote is whole. False, with the system's reason in
// `error` ("No space left on device"), when the target could not be written;
// when `write` itself gives up, false with `error` empty.
bool WriteOutputFile(const QString& target, const std::function<bool(QIODevice&)>& write,
                     QString* error);

}  // namespace bw
