#include "SaveToChosenFile.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "OutputFile.h"

namespace bw {

bool SaveToChosenFile(RegisterSession& session, const QString& filter, const QString& suggestedName,
                      const std::function<bool(QIODevice&)>& write, const QString& what) {
    QString path = session.dialogs().saveFileName(
        QCoreApplication::translate("SaveToChosenFile", "Save As"), filter, suggestedName);
    if (path.isEmpty())
        return false;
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
        return false;
    session.dialogs().setBusy(true);
    QString problem;
    bool read = true;
    const bool written = WriteOutputFile(
        path,
        [&](QIODevice& file) {
            bool accepted = false;
            read = session.Guarded([&] { accepted = write(file); });
            return read && accepted;
        },
        &problem);
    session.dialogs().setBusy(false);
    // An error of the register has been reported already.
    if (read && !written)
        session.dialogs().message(
            //: %1 names what was saved, such as "The report"; %3 is the system's reason
            QCoreApplication::translate("SaveToChosenFile", "%1 could not be written to %2: %3")
                .arg(QCoreApplication::translate("SaveToChosenFile", what.toUtf8().constData()),
                     path, problem));
    return written;
}

}  // namespace bw
