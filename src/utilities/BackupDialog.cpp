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

#include "Controls.h"
#include "DatedBackups.h"

namespace bw {

namespace {

const char* const kDestinationSetting = "backup/destination";

}  // namespace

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
    spnKeep->setRange(1, 999);
    spnKeep->setValue(settings.value("backup/keep", 10).toInt());
    LabelFor(lblKeep, spnKeep);
    const auto showKeep = [this] {
        lblKeep->setEnabled(chkDated->isChecked());
        spnKeep->setEnabled(chkDated->isChecked());
    };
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
    if (!last.isEmpty() && QFileInfo(last).isDir() && !IsSystemRoot(last)) {
        addFolder(last);
        return;
    }
    if (!volumes_.isEmpty() && volumes_.first().removable)
        lstDrives->setCurrentRow(0);
}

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

QString BackupDialog::backUpInto(const QString& folder) {
    const auto wait = [] { QThread::msleep(20); };
    const QLocale& locale = session_.dates().locale();
    const auto size = [&](qint64 bytes) {
        return locale.formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
    };
    if (chkDated->isChecked()) {
        const DatedBackup made = MakeDatedBackup(*session_.database(), session_.dataDirectory(),
                                                 folder, spnKeep->value(), wait);
        //: %1 is the backup's file, %2 its size
        QString said = tr("The register was backed up to %1 (%2).")
                           .arg(QDir::toNativeSeparators(made.path), size(made.bytes));
        if (!made.removed.isEmpty())
            said += " " + tr("%1 older copies were removed, to keep the newest %2.")
                              .arg(made.removed.size())
                              .arg(spnKeep->value());
        return said;
    }
    const QString copy = QDir(folder).filePath("brasswick.mdb");
    session_.database()->backupTo(copy, wait);
    CopyReportCatalogue(session_.dataDirectory(), QDir(folder).filePath("rptspec.mdb"));
    //: %1 is the backup's file, %2 its size
    return tr("The register was backed up to %1 (%2).")
        .arg(QDir::toNativeSeparators(copy), size(QFileInfo(copy).size()));
}

void BackupDialog::cmdOk_Click() {
    const int row = lstDrives->currentItem() && lstDrives->currentItem()->isSelected()
                        ? lstDrives->currentRow()
                        : -1;
    if (row < 0) {
        session_.dialogs().message(tr("Choose the drive or folder for the backup."));
        return;
    }
    bool copied = false;
    QString refused;
    QString done;
    if (session_.database()) {
        session_.dialogs().setBusy(true);
        // Another copy writing for a moment makes the copy wait, not fail.
        try {
            done = backUpInto(volumes_[row].rootPath);
            copied = true;
        } catch (const DbError& error) {
            if (error.kind() == DbErr::BackupOntoRegister)
                refused = error.text();
        }
        session_.dialogs().setBusy(false);
    }
    QSettings settings;
    settings.setValue("backup/dated", chkDated->isChecked());
    settings.setValue("backup/keep", spnKeep->value());
    if (copied)
        settings.setValue(kDestinationSetting, volumes_[row].rootPath);
    if (!refused.isEmpty())
        session_.dialogs().message(refused);
    else if (!copied)
        session_.dialogs().message(
            tr("Backup could not be Performed.  Make sure a formatted disk is in the selected "
               "drive."));
    else
        session_.dialogs().message(done, windowTitle());
    accept();
}

}  // namespace bw
