/*
 * Lets the user pick a destination and copies the register there in a background worker. The rows
 * of lstDrives and the entries of volumes_ run in step, so the selected row number leads straight
 * to a path. Ok saves the options and starts the worker, which writes its result into a shared
 * Outcome; the finished handler then reads it on the dialog's side, tells the user and closes the
 * dialog. While backingUp_ is set, the dialog refuses to be cancelled.
 */
#include "BackupDialog.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QThread>

#include "BackgroundWork.h"
#include "Controls.h"
#include "DatedBackups.h"

namespace bw {

namespace {

// Holds the path of the last backup that succeeded; written after the copy is made, read when the
// dialog opens.
const char* const kDestinationSetting = "backup/destination";

}  // namespace

// The list is filled from volumes_ after BackupDestinations has dealt with it, not from the list
// passed in, so that row n stands for volumes_[n].
BackupDialog::BackupDialog(RegisterSession& session, QList<Volume> volumes, QWidget* parent)
    : QDialog(parent), session_(session), volumes_(BackupDestinations(std::move(volumes))) {
    setObjectName("frmBackup");
    setWindowTitle(tr("Backup the Brasswick Database"));
    SetHelp(this, 38);
    lblDrives = MakeLabel(this, "Label1",
                          tr("Select the drive or folder to which the database should be copied."));
    lstDrives = new QListWidget(this);
    lstDrives->setObjectName("Drive1");
    LabelFor(lblDrives, lstDrives);
    for (const Volume& volume : volumes_)
        lstDrives->addItem(volume.label);
    // Needs lstDrives and volumes_ filled already, since it selects a row by its number and may
    // append one.
    preselectDestination();
    cmdOk = MakeButton(this, "cmdOk", tr("&Ok"));
    cmdCancel = MakeButton(this, "cmdCancel", tr("&Cancel"));
    cmdFolder = MakeButton(this, "cmdFolder", tr("Choose &Folder..."), 38);
    // Dated copies, and how many of them to keep: the user's choice stays.
    QSettings settings;
    chkDated = new QCheckBox(tr("Keep &dated copies"), this);
    chkDated->setObjectName("chkDated");
    chkDated->setChecked(settings.value("backup/dated", false).toBool());
    lblKeep = MakeLabel(this, "lblKeep", tr("&Newest copies kept"));
    spnKeep = new QSpinBox(this);
    spnKeep->setObjectName("spnKeep");
    // The range comes before the value because a spin box clamps to the range it has at that
    // moment: with the default upper limit of 99, a stored 500 would come back as 99. A stored 0
    // becomes 1, so at least one copy is kept.
    spnKeep->setRange(1, 999);
    spnKeep->setValue(settings.value("backup/keep", 10).toInt());
    LabelFor(lblKeep, spnKeep);
    const auto showKeep = [this] {
        lblKeep->setEnabled(chkDated->isChecked());
        spnKeep->setEnabled(chkDated->isChecked());
    };
    // Called once by hand because the toggled signal is connected further down and would not
    // report the state read from the settings.
    showKeep();
    auto* layout = new QGridLayout(this);
    layout->addWidget(lblDrives, 0, 0, 1, 3);
    layout->addWidget(lstDrives, 1, 0, 1, 3);
    layout->addWidget(cmdFolder, 2, 0);
    layout->addWidget(chkDated, 3, 0);
    layout->addWidget(lblKeep, 3, 1);
    layout->addWidget(spnKeep, 3, 2);
    layout->addWidget(cmdOk, 4, 1);
    layout->addWidget(cmdCancel, 4, 2);
    layout->setColumnStretch(0, 1);
    setTabOrder(lstDrives, cmdFolder);
    setTabOrder(cmdFolder, chkDated);
    setTabOrder(chkDated, spnKeep);
    setTabOrder(spnKeep, cmdOk);
    setTabOrder(cmdOk, cmdCancel);
    connect(chkDated, &QCheckBox::toggled, this, showKeep);
    connect(cmdFolder, &QPushButton::clicked, this, &BackupDialog::cmdFolder_Click);
    connect(cmdOk, &QPushButton::clicked, this, &BackupDialog::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// The place the last backup went, while it is there; else a removable
// volume (they come first); else nothing, for the user to choose.
void BackupDialog::preselectDestination() {
    const QString last = QSettings().value(kDestinationSetting).toString();
    for (int row = 0; row < int(volumes_.size()); ++row)
        if (!last.isEmpty() && volumes_[row].rootPath == last) {
            lstDrives->setCurrentRow(row);
            return;
        }
    // A folder chosen last time is not among the volumes, so it is listed again if it still
    // exists. The system root is refused here as it is in cmdFolder_Click, so a stored path cannot
    // get round that rule.
    if (!last.isEmpty() && QFileInfo(last).isDir() && !IsSystemRoot(last)) {
        addFolder(last);
        return;
    }
    if (!volumes_.isEmpty() && volumes_.first().removable)
        lstDrives->setCurrentRow(0);
}

// Appends to volumes_ and to the list together, which keeps their rows in step. The tidied path is
// for the label alone; the folder is kept as it was given, and the last field marks it as not
// removable.
void BackupDialog::addFolder(const QString& folder) {
    const QString place = QDir::toNativeSeparators(QDir::cleanPath(folder));
    //: %1 is a folder the user chose to back up into
    volumes_.append({tr("Folder (%1)").arg(place), folder, false});
    lstDrives->addItem(volumes_.last().label);
    lstDrives->setCurrentRow(lstDrives->count() - 1);
}

void BackupDialog::cmdFolder_Click() {
    const QString folder =
        session_.dialogs().folderName(tr("Choose the Folder for the Backup"), QDir::homePath());
    // An empty name means no folder was chosen, and the selection stays as it was.
    if (folder.isEmpty())
        return;
    if (IsSystemRoot(folder)) {
        session_.dialogs().message(
            tr("A backup cannot go into the top folder of the system disk. "
               "Choose another drive or folder."));
        return;
    }
    addFolder(folder);
}

namespace {

// What a backup made, as the user is told; raises the engine's errors.
QString backUpInto(Database& db, const QString& dataDirectory, const QString& folder, bool dated,
                   int keep, const QLocale& locale) {
    // Handed to the backup as its way of waiting. It sleeps 20 ms at a time, which is harmless in
    // the worker but would freeze the windows if this ran on the interface thread.
    const auto wait = [] { QThread::msleep(20); };
    // Sizes are shown with one decimal in steps of 1024: 1572864 bytes reads as 1.5 MB, with the
    // decimal sign of the locale.
    const auto size = [&](qint64 bytes) {
        return locale.formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
    };
    if (dated) {
        const DatedBackup made = MakeDatedBackup(db, dataDirectory, folder, keep, wait);
        //: %1 is the backup's file, %2 its size
        QString said = BackupDialog::tr("The register was backed up to %1 (%2).")
                           .arg(QDir::toNativeSeparators(made.path), size(made.bytes));
        if (!made.removed.isEmpty())
            said += " " + BackupDialog::tr("%1 older copies were removed, to keep the newest %2.")
                              .arg(made.removed.size())
                              .arg(keep);
        return said;
    }
    // Without dated copies the file name is fixed, so each backup into the same folder aims at the
    // same file.
    const QString copy = QDir(folder).filePath("brasswick.mdb");
    db.backupTo(copy, wait);
    // Comes after the register itself: if backupTo raises an error, the catalogue is not copied
    // and no success text is returned.
    CopyReportCatalogue(dataDirectory, QDir(folder).filePath("rptspec.mdb"));
    //: %1 is the backup's file, %2 its size
    return BackupDialog::tr("The register was backed up to %1 (%2).")
        .arg(QDir::toNativeSeparators(copy), size(QFileInfo(copy).size()));
}

}  // namespace

void BackupDialog::cmdOk_Click() {
    // A list can have a current item that is not selected, for instance after the selection is
    // cleared. Such a row counts as no choice, so a backup does not go somewhere the user sees
    // unmarked.
    const int row = lstDrives->currentItem() && lstDrives->currentItem()->isSelected()
                        ? lstDrives->currentRow()
                        : -1;
    if (row < 0) {
        session_.dialogs().message(tr("Choose the drive or folder for the backup."));
        return;
    }
    // Saved as soon as a destination is known, before the copy is tried, so the options are
    // remembered even when the backup fails. The destination is saved later, and only after
    // success.
    QSettings settings;
    settings.setValue("backup/dated", chkDated->isChecked());
    settings.setValue("backup/keep", spnKeep->value());
    if (!session_.database()) {
        session_.dialogs().message(
            tr("Backup could not be Performed.  Make sure a formatted disk "
               "is in the selected drive."));
        accept();
        return;
    }
    // The copy is made in a worker while a box says so; another copy writing
    // for a moment makes it wait, not fail.
    const QString folder = volumes_[row].rootPath;
    session_.dialogs().showProgress(
        tr("Backing up the register to %1...").arg(QDir::toNativeSeparators(folder)));
    struct Outcome {
        bool copied = false;
        QString done;
        QString refused;
    };
    // Shared by the worker and the finished handler, so it lives until both are done with it. The
    // worker fills it and the handler reads it after the work has finished.
    auto outcome = std::make_shared<Outcome>();
    // Everything the worker needs is captured by value here, on the interface thread: the check
    // box, the spin box and the session must not be read from the worker.
    backingUp_ = BackgroundWork::start(
        session_, BackgroundWork::Access::Read,
        [outcome, folder, dataDirectory = session_.dataDirectory(), dated = chkDated->isChecked(),
         keep = spnKeep->value(), locale = session_.dates().locale()](Database* db, WorkControl&) {
            try {
                outcome->done = backUpInto(*db, dataDirectory, folder, dated, keep, locale);
                // Set last, so it stays false if any step of the backup raised an error.
                outcome->copied = true;
            } catch (const DbError& error) {
                // This is the one error whose own text reaches the user. Other database errors
                // leave both copied and refused unset, which the handler turns into the general
                // failure message.
                if (error.kind() == DbErr::BackupOntoRegister)
                    outcome->refused = error.text();
            }
        });
    connect(backingUp_, &BackgroundWork::finished, this, [this, outcome, folder] {
        // Cleared first, so that the dialog can be closed normally again from here on.
        backingUp_ = nullptr;
        session_.dialogs().endProgress();
        if (outcome->copied)
            QSettings().setValue(kDestinationSetting, folder);
        if (!outcome->refused.isEmpty())
            session_.dialogs().message(outcome->refused);
        else if (!outcome->copied)
            session_.dialogs().message(
                tr("Backup could not be Performed.  Make sure a formatted disk is in the "
                   "selected drive."));
        else
            session_.dialogs().message(outcome->done, windowTitle());
        // The dialog closes after a failure too; trying again means opening it anew.
        accept();
    });
}

// Escape and the window's close button come through here as well as Cancel, so this one check
// covers all of them. The handler's accept() does not pass through it.
void BackupDialog::reject() {
    // Not while the copy is being made: it is made whole or not at all.
    if (!backingUp_)
        QDialog::reject();
}

}  // namespace bw
