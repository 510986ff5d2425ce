#include "SaveToChosenFile.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "BackgroundWork.h"
#include "OutputFile.h"

namespace bw {

void SaveToChosenFile(RegisterSession& session, const QString& filter, const QString& suggestedName,
                      std::function<bool(Database&, QIODevice&)> write,
                      std::function<void(bool)> done, const QString& what) {
    const auto finish = [&done](bool written) {
        if (done)
            done(written);
    };
    QString path = session.dialogs().saveFileName(
        QCoreApplication::translate("SaveToChosenFile", "Save As"), filter, suggestedName);
    if (path.isEmpty())
        return finish(false);
    // A new name typed without an extension gets the suggested one, so the
    // file shows where such files are looked for.
    const QString suffix = QFileInfo(suggestedName).suffix();
    if (QFileInfo(path).suffix().isEmpty() && !suffix.isEmpty() && !QFileInfo::exists(path))
        path += "." + suffix;
    if (QFileInfo::exists(path) &&
        session.dialogs().message(
            QCoreApplication::translate("SaveToChosenFile",
                                        "The file '%1' already exists.  Do you wish to replace it?")
                .arg(path),
            QCoreApplication::translate("SaveToChosenFile", "File Exists"),
            MsgButtons::YesNo) != MsgResult::Yes)
        return finish(false);
    if (!session.database())
        return finish(false);
    session.dialogs().showProgress(
        QCoreApplication::translate("SaveToChosenFile", "Writing %1...").arg(path));
    // What the worker found, for the window thread once it has ended.
    struct Outcome {
        bool written = false;
        QString problem;
    };
    auto outcome = std::make_shared<Outcome>();
    BackgroundWork* work = BackgroundWork::start(
        session, BackgroundWork::Access::Read,
        [path, outcome, write = std::move(write)](Database* db, WorkControl&) {
            outcome->problem.clear();
            outcome->written = WriteOutputFile(
                path, [&](QIODevice& file) { return write(*db, file); }, &outcome->problem);
        });
    QObject::connect(
        work, &BackgroundWork::finished, &session,
        [&session, path, what, outcome, done = std::move(done)](bool completed) {
            session.dialogs().endProgress();
            // An error of the register has been reported already.
            if (completed && !outcome->written)
                session.dialogs().message(
                    //: %1 names what was saved, such as "The report"; %3 is the system's reason
                    QCoreApplication::translate("SaveToChosenFile",
                                                "%1 could not be written to %2: %3")
                        .arg(what.isEmpty()
                                 ? QCoreApplication::translate("SaveToChosenFile", "The report")
                                 : what,
                             path, outcome->problem));
            if (done)
                done(completed && outcome->written);
        });
}

}  // namespace bw
