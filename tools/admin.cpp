// brasswick-admin: creates, fills and checks registers from the command line.

#include <QDir>
#include <QGuiApplication>
#include <QTextStream>
#include <memory>

#include "CustomCommand.h"
#include "DemoRegister.h"
#include "Engine.h"
#include "RegisterSchema.h"
#include "ReportCatalogue.h"
#include "ReportCommand.h"
#include "TransferCommand.h"

namespace {

QTextStream out(stdout);
QTextStream err(stderr);

QString usageText() {
    return "Usage:\n"
           "  brasswick-admin init DIR                 create an empty register DIR/brasswick.mdb\n"
           "  brasswick-admin demo DIR [--people N] [--keys N]\n"
           "                                           create a demo register\n"
           "  brasswick-admin check DIR                check a register's integrity\n" +
           bw::ReportCommandUsage() + bw::CustomCommandUsage() + bw::TransferCommandUsage() +
           "  brasswick-admin --help                   this text\n"
           "Exit status: 0 on success, 1 when the work failed, 2 for a wrong command line.\n";
}

int usage() {
    err << usageText();
    return 2;
}

QString registerPath(const QString& dir) {
    return QDir(dir).filePath("brasswick.mdb");
}

bool readCount(const QStringList& args, int& i, int& value) {
    if (i + 1 >= args.size())
        return false;
    bool ok = false;
    value = args[++i].toInt(&ok);
    return ok && value >= 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    // Reports laid out on pages need fonts, so a GUI application without a
    // screen of its own.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Only the tool's own messages reach standard error.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtFatalMsg)
            err << message << "\n";
    });
    // Only a PDF needs fonts, and so a GUI application; text starts faster. A
    // custom report's output is known only once its file is read.
    bool pages = argc > 1 && qstrcmp(argv[1], "custom") == 0;
    for (int i = 1; i < argc; ++i)
        pages = pages || qstrcmp(argv[i], "--pdf") == 0;
    std::unique_ptr<QCoreApplication> application;
    if (pages)
        application = std::make_unique<QGuiApplication>(argc, argv);
    else
        application = std::make_unique<QCoreApplication>(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() == 2 && (args[1] == "--help" || args[1] == "-h")) {
        out << usageText();
        return 0;
    }
    if (args.size() >= 2 && args[1] == "report")
        return bw::RunReportCommand(args.mid(2), out, err);
    if (args.size() >= 2 && args[1] == "custom")
        return bw::RunCustomCommand(args.mid(2), out, err);
    if (args.size() >= 2 && args[1] == "import")
        return bw::RunImportCommandLine(args.mid(2), out, err);
    if (args.size() >= 2 && args[1] == "export")
        return bw::RunExportCommandLine(args.mid(2), out, err);
    if (args.size() < 3)
        return usage();
    const QString command = args[1];
    const QString path = registerPath(args[2]);
    try {
        if (command == "init" && args.size() == 3) {
            bw::createRegister(path);
            bw::CreateCatalogue(bw::CataloguePath(args[2]));
            out << "Created an empty register: " << path << "\n";
            return 0;
        }
        if (command == "demo") {
            bw::DemoSize size;
            bool keysGiven = false;
            for (int i = 3; i < args.size(); ++i) {
                if (args[i] == "--people" && readCount(args, i, size.people))
                    continue;
                if (args[i] == "--keys" && readCount(args, i, size.keys)) {
                    keysGiven = true;
                    continue;
                }
                return usage();
            }
            if (!keysGiven)
                size.keys = std::max(size.keys, size.people / 2);
            bw::createDemoRegister(path, size);
            bw::CreateCatalogue(bw::CataloguePath(args[2]));
            out << "Created a demo register with " << size.people << " people and " << size.keys
                << " keys: " << path << "\n";
            return 0;
        }
        if (command == "check" && args.size() == 3) {
            const QStringList findings = bw::checkRegister(path);
            if (findings.isEmpty()) {
                out << "The register is sound: " << path << "\n";
                return 0;
            }
            for (const QString& finding : findings)
                out << finding << "\n";
            return 1;
        }
    } catch (const bw::DbError& e) {
        err << "brasswick-admin: " << e.text() << "\n";
        return 1;
    }
    return usage();
}
