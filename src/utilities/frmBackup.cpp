/*
 * Lists the volumes it is given and copies the open register to the one selected when Ok is
 * clicked. The list shows only labels; the row number leads back to the volume, so the list and
 * the stored volumes must keep the same order. The outcome is told by message boxes, and success
 * is silent.
 */
#include "frmBackup.h"

#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QThread>

#include "Controls.h"

namespace bw {

frmBackup::frmBackup(AppState& app, QList<Volume> volumes, QWidget* parent)
    : QDialog(parent), app_(app), volumes_(std::move(volumes)) {
    setObjectName("frmBackup");
    setWindowTitle("Backup the Brasswick Database");
    SetHelp(this, 38);
    lblDrives =
        MakeLabel(this, "Label1", "Select the drive to which the database should be copied.");
    lstDrives = new QListWidget(this);
    lstDrives->setObjectName("Drive1");
    LabelFor(lblDrives, lstDrives);
    for (const Volume& volume : volumes_)
        lstDrives->addItem(volume.label);
    // The first removable volume (they come first), or the first there is.
    if (lstDrives->count() > 0)
        lstDrives->setCurrentRow(0);
    cmdOk = MakeButton(this, "cmdOk", "&Ok");
    cmdCancel = MakeButton(this, "cmdCancel", "&Cancel");
    auto* layout = new QGridLayout(this);
    layout->addWidget(lblDrives, 0, 0, 1, 3);
    layout->addWidget(lstDrives, 1, 0, 1, 3);
    layout->addWidget(cmdOk, 2, 1);
    layout->addWidget(cmdCancel, 2, 2);
    layout->setColumnStretch(0, 1);
    connect(cmdOk, &QPushButton::clicked, this, &frmBackup::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmBackup::cmdOk_Click() {
    const int row = lstDrives->currentRow();
    bool copied = false;
    QString refused;
    // No row is selected when the list is empty, and there may be no open register. Both cases
    // skip the copy, leave `copied` false and end in the general message.
    if (row >= 0 && app_.KeyDatabase) {
        app_.dialogs().setBusy(true);
        // Another copy writing for a moment makes the copy wait, not fail.
        try {
            app_.KeyDatabase->backupTo(QDir(volumes_[row].rootPath).filePath("brasswick.mdb"),
                                       [] { QThread::msleep(20); });
            copied = true;
        } catch (const DbError& error) {
            // Only this error keeps its own text. Any other database error leaves `refused` empty,
            // so the general message is shown instead.
            if (error.number() == DbErr::BackupOntoRegister)
                refused = error.text();
        }
        app_.dialogs().setBusy(false);
    }
    if (!refused.isEmpty())
        app_.dialogs().message(refused);
    else if (!copied)
        app_.dialogs().message(
            "Backup could not be Performed.  Make sure a formatted disk is in the selected drive.");
    // The window closes after a failure too; another try means opening it again.
    accept();
}

}  // namespace bw
