/*
 * Builds a small dialog of fixed labels, a web link and an Ok button, all in the constructor.
 * Nothing is loaded or saved here; the session serves just to open the web page when the link is
 * followed.
 */
#include "AboutBox.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

#include "AppIdentity.h"
#include "Controls.h"
#include "ProgramIcon.h"

namespace bw {

AboutBox::AboutBox(RegisterSession& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName("frmAbout");
    setWindowTitle(tr("About The Brasswick Program"));
    SetHelp(this, 41);
    lblIcon = MakeLabel(this, "Picture1", QString());
    lblIcon->setPixmap(ProgramIcon().pixmap(64, 64));
    //: The program's name
    lblIcon->setAccessibleName(tr("Brasswick"));
    lblProgram = MakeLabel(this, "Label1", tr("The Brasswick Program"));
    lblVersion = MakeLabel(this, "Label2", tr("Version %1").arg(kVersion));
    const QStringList details{
        //: A line of its own; the next line ends the sentence
        tr("Key control for organisations:"),
        //: Ends the sentence begun by "Key control for organisations:" on the line above
        tr("the keys, what they open, and who holds them."),
        tr("Made for Linux desktops with Qt and SQLite."),
        tr("Several desks may share one register."), tr("For help, press F1 in any window.")};
    QList<QLabel*> lines;
    // Object names carry on from Label2 above: the five lines become Label3 (i = 0) to Label7 (i =
    // 4), and the web link takes Label8. Another line in the list would clash with that name.
    for (int i = 0; i < details.size(); ++i)
        lines << MakeLabel(this, QString("Label%1").arg(i + 3), details[i]);
    lblWebsite = MakeLabel(this, "Label8", QString());
    lblWebsite->setText(
        QString("<a href=\"%1\">%2</a>")
            .arg(QString(kWebsite).toHtmlEscaped(), QString(kWebsite).toHtmlEscaped()));
    // The link can be reached with Tab and opened from the keyboard as well as by mouse; the
    // strong focus policy below is what lets Tab stop on it.
    lblWebsite->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    lblWebsite->setFocusPolicy(Qt::StrongFocus);
    lblWebsite->setAccessibleName(tr("The program's web page, %1").arg(kWebsite));
    connect(lblWebsite, &QLabel::linkActivated, this,
            [this] { session_.dialogs().openUrl(QUrl(kWebsite)); });
    cmdOk = MakeButton(this, "cmdOk", tr("&Ok"));
    cmdOk->setDefault(true);
    connect(cmdOk, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QGridLayout(this);
    layout->addWidget(lblIcon, 0, 0, 3, 1, Qt::AlignTop);
    layout->addWidget(lblProgram, 0, 1);
    layout->addWidget(lblVersion, 1, 1);
    // The icon spans rows 0 to 2 of the first column, so the details start beside it at row 2 and
    // end at row 6; the link gets row 7 and Ok row 8.
    int row = 2;
    for (QLabel* line : lines)
        layout->addWidget(line, row++, 1);
    layout->addWidget(lblWebsite, row++, 1);
    layout->addWidget(cmdOk, row, 1, Qt::AlignRight);
}

}  // namespace bw
