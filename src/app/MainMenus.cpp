#include "MainMenus.h"

#include <QMenu>
#include <QMenuBar>

#include "Controls.h"
#include "HelpTopics.h"

namespace bw {

namespace {

using Kind = MenuEntry::Kind;

MenuEntry menu(int level, const QString& name, const QString& caption, int help) {
    return {Kind::Menu, level, name, caption, help};
}
MenuEntry item(int level, const QString& name, const QString& caption, int help = 0) {
    return {Kind::Item, level, name, caption, help};
}
MenuEntry check(const QString& name, const QString& caption, int help, bool checked) {
    return {Kind::Check, 1, name, caption, help, checked};
}
MenuEntry separator(const QString& name) {
    return {Kind::Separator, 1, name, QString()};
}
// Items numbered from 1, as "mnuReport(1)".
QList<MenuEntry> numbered(int level, const QString& name, const QStringList& captions,
                          const QList<int>& help = {}) {
    QList<MenuEntry> entries;
    for (int i = 0; i < captions.size(); ++i)
        entries << item(level, QString("%1(%2)").arg(name).arg(i + 1), captions[i],
                        help.value(i, help.size() == 1 ? help[0] : 0));
    return entries;
}

QList<MenuEntry> fileMenu() {
    return {menu(0, "mnuFile", "&File", 37),
            item(1, "mnuNewRegister", "&New Register...", HelpTopic::kRegisters),
            item(1, "mnuOpenRegister", "&Open Register...", HelpTopic::kRegisters),
            menu(1, "mnuRecent", "&Recent Registers", HelpTopic::kRegisters),
            separator("mnuDash10"),
            item(1, "mnuBackup", "&Backup", 38),
            separator("mnuDash8"),
            menu(1, "mnuImport", "&Import", 50),
            item(2, "mnuImportPeople", "&People from CSV..."),
            item(2, "mnuImportKeys", "&Keys and What They Open from CSV..."),
            menu(1, "mnuExport", "&Export", 50),
            item(2, "mnuExportPeople", "&People to CSV..."),
            item(2, "mnuExportKeys", "&Keys and What They Open to CSV..."),
            item(2, "mnuExportAssignments", "&Assignments to CSV..."),
            separator("mnuDash"),
            item(1, "mnuExit", "E&xit", 39)};
}

QList<MenuEntry> keysMenu() {
    return {menu(0, "mnuKeys", "&Keys", 11),
            item(1, "mnuMaintKeys", "&Maintain Keys", 11),
            item(1, "mnuKeybyFunction", "&Find Key by Function", HelpTopic::kFindKey),
            separator("mnuDash7"),
            item(1, "mnuReturnAll", "&Return All Keys of This Person", 18),
            item(1, "mnuLostKey", "Mark a Key &Lost or Stolen", 18),
            separator("mnuDash9"),
            item(1, "mnuReceipt", "&Print Receipt for the Selected Key", 51),
            item(1, "mnuReceiptTerms", "Receipt &Terms...", 51)};
}

QList<MenuEntry> reportsMenu() {
    QList<MenuEntry> entries{menu(0, "mnuReports", "&Reports", 23),
                             check("mnuFormat(1)", "Ta&ble Format", 0, true),
                             check("mnuFormat(2)", "&List Format", 0, false),
                             check("mnuFormat(3)", "Sa&ve to File", 0, false),
                             separator("mnuDash4"),
                             check("mnuIssueDates", "Include &Issue Dates", 24, true),
                             check("mnuReturnedKeys", "Include &Returned Keys", 25, false),
                             separator("mnuDash2")};
    entries << numbered(1, "mnuReport",
                        {"&Keys && Functions", "Keys && F&unctions && People", "&People && Keys",
                         "Pe&ople && Keys && Functions", "People && Keys && Functions && Comme&nts",
                         "&Functions && Keys", "Functions && Keys && P&eople"},
                        {27, 28, 30, 31, 0, 0, 0});
    entries << item(1, "mnuOverdue", "Keys Out &Too Long...", HelpTopic::kReports)
            << item(1, "mnuLostKeys", "Lost and &Stolen Keys", HelpTopic::kReports)
            << separator("mnuDash11")
            << item(1, "mnuHistoryPerson", "&History of This Person", HelpTopic::kHistory)
            << item(1, "mnuHistory", "History of &Changes...", HelpTopic::kHistory)
            << separator("mnuDash5")
            << menu(1, "mnuCustomReportsMenu", "Custo&m Reports", HelpTopic::kCustomReports);
    entries << numbered(2, "mnuRptCustom",
                        {"&People and Their Keys", "Peoples &Names", "&Keys and Functions"},
                        {HelpTopic::kCustomReports});
    return entries;
}

QList<MenuEntry> helpMenu() {
    QList<MenuEntry> entries{menu(0, "mnuHelpMenu", "&Help", 41),
                             item(1, "mnuTutorial", "&Tutorial")};
    entries << numbered(1, "mnuHelp", {"&Contents\tF1", "&Search for Help on...", "&Using Help"},
                        {41});
    entries << separator("mnuDash6") << item(1, "mnuAbout", "&About Brasswick", 41);
    return entries;
}

}  // namespace

const QList<MenuEntry>& MainMenuEntries() {
    static const QList<MenuEntry> entries = fileMenu() + keysMenu() + reportsMenu() + helpMenu();
    return entries;
}

QHash<QString, QAction*> BuildMenus(QMenuBar& bar, const QList<MenuEntry>& entries) {
    QHash<QString, QAction*> actions;
    // The menu open at each level while the entries are walked.
    QList<QMenu*> open;
    for (const MenuEntry& entry : entries) {
        open.resize(entry.level);
        QAction* action = nullptr;
        if (entry.kind == Kind::Menu) {
            QMenu* menu =
                entry.level == 0 ? bar.addMenu(entry.caption) : open.last()->addMenu(entry.caption);
            menu->setObjectName(entry.name);
            if (entry.help)
                SetHelp(menu, entry.help);
            // A command the user's role may not use says why in its tooltip.
            menu->setToolTipsVisible(true);
            open << menu;
            action = menu->menuAction();
        } else if (entry.kind == Kind::Separator) {
            action = open.last()->addSeparator();
        } else {
            action = open.last()->addAction(entry.caption);
            if (entry.help)
                SetHelp(action, entry.help);
            action->setCheckable(entry.kind == Kind::Check);
            action->setChecked(entry.checked);
        }
        action->setObjectName(entry.name);
        actions.insert(entry.name, action);
    }
    return actions;
}

}  // namespace bw
