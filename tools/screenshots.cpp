// Pictures of the main windows as a key administrator sees them, taken from
// the program itself on a demo register, so the README's stay current.
//   brasswick-screenshots OUTDIR [--people N]
// Writes main-LANG.png, main-wide-LANG.png (the window at 1366 pixels),
// maintain-keys-LANG.png and overview-LANG.png, LANG
// being the language the program speaks (LANG, LANGUAGE).

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include "BackgroundWork.h"
#include "DataFolder.h"
#include "MainWindow.h"
#include "OverviewWindow.h"
#include "QtUserDialogs.h"
#include "RegisterSession.h"
#include "Translations.h"

namespace {

// Drives the real windows on a throwaway demo register and saves a picture of each. main opens the
// main window on a temporary folder, triggers menu actions found by object name, and lets settle
// wait for background work before each grab. The steps build on each other: the window gets its
// first size back after the wide picture, and the key window is closed before the Overview opens.
// A picture that fails is reported and the rest are still taken, but the status is then 1.
QTextStream err(stderr);

// Waits up to 60 seconds for background work to end, then keeps the event loop running for ms more
// so that the results can be painted. False when work was still running at the limit.
bool settle(int ms = 300) {
    const bool idle = QTest::qWaitFor([] { return !bw::BackgroundWork::anyRunning(); }, 60000);
    QTest::qWait(ms);
    return idle;
}

// A null window, as topLevel returns when it finds none, counts as a failed picture, so callers
// need no test of their own.
bool save(QWidget* window, const QString& path) {
    if (!window || !window->grab().save(path)) {
        err << "brasswick-screenshots: could not write " << path << "\n";
        return false;
    }
    return true;
}

// Prefers a visible top-level widget of that name and falls back to one that is a window but may
// be hidden.
QWidget* topLevel(const char* name) {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == name && widget->isVisible())
            return widget;
    for (QWidget* widget : QApplication::allWidgets())
        if (widget->objectName() == name && widget->isWindow())
            return widget;
    return nullptr;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setApplicationName("Brasswick");
    bw::InstallTranslations();
    QStringList args = QApplication::arguments().mid(1);
    int people = 250;
    // A value that is no number becomes 0 and is refused below. --people without a value stays in
    // the list and is refused there too.
    if (const qsizetype at = args.indexOf("--people"); at >= 0 && at + 1 < args.size()) {
        people = args[at + 1].toInt();
        args.remove(at, 2);
    }
    if (args.size() != 1 || args[0].startsWith('-') || people <= 0) {
        err << "Usage: brasswick-screenshots OUTDIR [--people N]\n";
        return 2;
    }
    const QDir out(args[0]);
    if (!QDir().mkpath(out.path())) {
        err << "brasswick-screenshots: cannot make " << out.path() << "\n";
        return 1;
    }
    // Declared before the session and the window, so it is destroyed after them and the folder
    // outlasts its users.
    QTemporaryDir folder;
    // 250 people get 250 * 12 / 25 = 120 keys; a single person would get 0 by whole-number
    // division, so 1 is the least.
    bw::CreateRegisterFolder(folder.path(), bw::DemoSize{people, std::max(people * 12 / 25, 1)});
    // A locale name such as de_AT gives "de" for the file names.
    const QString language = QLocale().name().left(2);

    bw::QtUserDialogs dialogs;
    bw::RegisterSession session(dialogs);
    bw::MainWindow window(session, "-d " + folder.path());
    if (!window.startUp())
        return 1;
    settle();
    bool written = save(&window, out.filePath("main-" + language + ".png"));
    // As on a 1366 x 768 screen with the window maximised.
    const QSize opened = window.size();
    window.resize(1366, 700);
    settle();
    // save stands first so that it still runs when an earlier picture has failed.
    written = save(&window, out.filePath("main-wide-" + language + ".png")) && written;
    window.resize(opened);

    window.findChild<QAction*>("mnuMaintKeys")->trigger();
    settle();
    written = save(topLevel("frmMaintKeys"), out.filePath("maintain-keys-" + language + ".png")) &&
              written;
    if (QWidget* keys = topLevel("frmMaintKeys"))
        keys->close();

    window.findChild<QAction*>("mnuOverview")->trigger();
    auto* overview = window.findChild<bw::OverviewWindow*>("frmOverview");
    // A window that was not found also ends here, once the 60 seconds are over.
    if (!QTest::qWaitFor([&] { return overview && overview->shown().has_value(); }, 60000)) {
        err << "brasswick-screenshots: the Overview did not read its figures\n";
        return 1;
    }
    settle(600);
    written = save(overview, out.filePath("overview-" + language + ".png")) && written;
    return written ? 0 : 1;
}
