/*
 * Builds the dialogs, the session and the main window in that order, so each outlives what refers
 * to it, and enters the event loop only if the window's start-up succeeds.
 */
#include <QApplication>

#include "MainWindow.h"
#include "MemoryReuse.h"
#include "QtUserDialogs.h"
#include "RegisterSession.h"
#include "Translations.h"

int main(int argc, char* argv[]) {
    bw::KeepFreedMemoryForReuse();
    QApplication application(argc, argv);
    QApplication::setApplicationName("Brasswick");
    bw::InstallTranslations();

    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();

    bw::QtUserDialogs dialogs;
    bw::RegisterSession session(dialogs);
    bw::MainWindow window(session, arguments.join(' '));
    if (!window.startUp())
        return 0;
    return QApplication::exec();
}
