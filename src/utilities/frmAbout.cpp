/*
 * Builds a fixed window of labels, a web link and an Ok button, all in the constructor. The texts
 * are set once and nothing is read back from the window. Only the link reaches outside it, through
 * the dialogs object of the application state.
 */
#include "frmAbout.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

#include "AppIdentity.h"
#include "Controls.h"
#include "ProgramIcon.h"

namespace bw {

frmAbout::frmAbout(AppState& app, QWidget* parent) : QDialog(parent), app_(app) {
    setObjectName("frmAbout");
    setWindowTitle("About The Brasswick Program");
    SetHelp(this, 41);
    Picture1 = MakeLabel(this, "Picture1", QString());
    Picture1->setPixmap(ProgramIcon().pixmap(64, 64));
    Picture1->setAccessibleName("Brasswick");
    Label1 = MakeLabel(this, "Label1", "The Brasswick Program");
    Label2 = MakeLabel(this, "Label2", QString("Version %1").arg(kVersion));
    const QStringList details{
        "Key control for organisations:", "the keys, what they open, and who holds them.",
        "Made for Linux desktops with Qt and SQLite.", "Several desks may share one register.",
        "For help, press F1 in any window."};
    QList<QLabel*> lines;
    // The five lines become Label3 to Label7, since i + 3 runs from 3 to 7. Label8 is taken by the
    // link below, so a sixth line here would need that name changed.
    for (int i = 0; i < details.size(); ++i)
        lines << MakeLabel(this, QString("Label%1").arg(i + 3), details[i]);
    Label8 = MakeLabel(this, "Label8", QString());
    Label8->setText(QString("<a href=\"%1\">%2</a>")
                        .arg(QString(kWebsite).toHtmlEscaped(), QString(kWebsite).toHtmlEscaped()));
    Label8->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    Label8->setFocusPolicy(Qt::StrongFocus);
    Label8->setAccessibleName(QString("The program's web page, %1").arg(kWebsite));
    // QLabel opens no link by itself unless told to; it only reports the click or key press. The
    // address opened is the constant, not the text the signal carries.
    connect(Label8, &QLabel::linkActivated, this,
            [this] { app_.dialogs().openUrl(QUrl(kWebsite)); });
    cmdOk = MakeButton(this, "cmdOk", "&Ok");
    cmdOk->setDefault(true);
    connect(cmdOk, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QGridLayout(this);
    layout->addWidget(Picture1, 0, 0, 3, 1, Qt::AlignTop);
    layout->addWidget(Label1, 0, 1);
    layout->addWidget(Label2, 1, 1);
    // Rows 0 and 1 hold Label1 and Label2, so the five lines fill rows 2 to 6, the link row 7 and
    // the button row 8.
    int row = 2;
    for (QLabel* line : lines)
        layout->addWidget(line, row++, 1);
    layout->addWidget(Label8, row++, 1);
    layout->addWidget(cmdOk, row, 1, Qt::AlignRight);
}

}  // namespace bw
