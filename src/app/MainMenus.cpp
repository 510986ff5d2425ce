/*
 * Describes the main window's menus as one flat list of entries and turns such a list into a live
 * menu bar. An entry's level and its place in the list decide which menu it lands in, so the order
 * of entries matters. BuildMenus walks the list once, keeping the chain of menus now open, and
 * hands back the actions by object name. Captions stay in the source language, marked for
 * translation, and are translated when the menus are built.
 */
#include "MainMenus.h"

#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

#include "Controls.h"
#include "HelpTopics.h"

namespace bw {

namespace {

using Kind = MenuEntry::Kind;

// Entries one level deeper that follow go inside this menu: mnuImport at level 1 takes the two
// level 2 items after it, until mnuExport, at level 1 again, ends it.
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
    // With one topic in the help list, it serves all the items: for {41}, i = 0 finds 41, and i =
    // 1, past the end, falls back to help[0], again 41. With an empty list the items get 0.
    for (int i = 0; i < captions.size(); ++i)
        entries << item(level, QString("%1(%2)").arg(name).arg(i + 1), captions[i],
                        help.value(i, help.size() == 1 ? help[0] : 0));
    return entries;
}

QList<MenuEntry> fileMenu() {
    return {
        menu(0, "mnuFile", QT_TRANSLATE_NOOP("MainMenus", "&File"), 37),
        item(1, "mnuNewRegister", QT_TRANSLATE_NOOP("MainMenus", "&New Register..."),
             HelpTopic::kRegisters),
        item(1, "mnuOpenRegister", QT_TRANSLATE_NOOP("MainMenus", "&Open Register..."),
             HelpTopic::kRegisters),
        menu(1, "mnuRecent", QT_TRANSLATE_NOOP("MainMenus", "&Recent Registers"),
             HelpTopic::kRegisters),
        separator("mnuDash10"),
        item(1, "mnuBackup", QT_TRANSLATE_NOOP("MainMenus", "&Backup..."), 38),
        separator("mnuDash8"),
        menu(1, "mnuImport", QT_TRANSLATE_NOOP("MainMenus", "&Import"), 50),
        item(2, "mnuImportPeople", QT_TRANSLATE_NOOP("MainMenus", "&People from CSV...")),
        item(2, "mnuImportKeys",
             QT_TRANSLATE_NOOP("MainMenus", "&Keys and What They Open from CSV...")),
        menu(1, "mnuExport", QT_TRANSLATE_NOOP("MainMenus", "&Export"), 50),
        item(2, "mnuExportPeople", QT_TRANSLATE_NOOP("MainMenus", "&People to CSV...")),
        item(2, "mnuExportKeys",
             QT_TRANSLATE_NOOP("MainMenus", "&Keys and What They Open to CSV...")),
        item(2, "mnuExportAssignments", QT_TRANSLATE_NOOP("MainMenus", "&Assignments to CSV...")),
        separator("mnuDash"),
        item(1, "mnuExit", QT_TRANSLATE_NOOP("MainMenus", "E&xit"), 39)};
}

// The main window connects these commands by the names given here. Its lookup yields a null action
// for a name not in the list, so a name changed here must change there too.
QList<MenuEntry> keysMenu() {
    return {
        menu(0, "mnuKeys", QT_TRANSLATE_NOOP("MainMenus", "&Keys"), 11),
        item(1, "mnuMaintKeys", QT_TRANSLATE_NOOP("MainMenus", "&Maintain Keys"), 11),
        item(1, "mnuKeybyFunction", QT_TRANSLATE_NOOP("MainMenus", "&Find Key by Function"),
             HelpTopic::kFindKey),
        separator("mnuDash7"),
        item(1, "mnuReturnAll",
             QT_TRANSLATE_NOOP("MainMenus", "&Return All Keys of This Person..."), 18),
        item(1, "mnuLostKey", QT_TRANSLATE_NOOP("MainMenus", "Mark a Key &Lost or Stolen..."), 18),
        item(1, "mnuDueDate", QT_TRANSLATE_NOOP("MainMenus", "Change &Due Date..."),
             HelpTopic::kIssuing),
        item(1, "mnuReminders", QT_TRANSLATE_NOOP("MainMenus", "Send Remi&nders..."),
             HelpTopic::kReminders),
        item(1, "mnuKeyAudit", QT_TRANSLATE_NOOP("MainMenus", "Key &Audit..."), HelpTopic::kAudits),
        item(1, "mnuKeyTags", QT_TRANSLATE_NOOP("MainMenus", "Print Key Ta&gs..."),
             HelpTopic::kKeyTags),
        separator("mnuDash9"),
        item(1, "mnuReceipt", QT_TRANSLATE_NOOP("MainMenus", "&Print Receipt for the Selected Key"),
             51),
        item(1, "mnuReceiptTerms", QT_TRANSLATE_NOOP("MainMenus", "Receipt &Terms..."), 51)};
}

// A doubled ampersand in a caption shows as one; a single one marks the access key.
QList<MenuEntry> reportsMenu() {
    QList<MenuEntry> entries{
        menu(0, "mnuReports", QT_TRANSLATE_NOOP("MainMenus", "&Reports"), 23),
        check("mnuFormat(1)", QT_TRANSLATE_NOOP("MainMenus", "Ta&ble Format"), 0, true),
        check("mnuFormat(2)", QT_TRANSLATE_NOOP("MainMenus", "&List Format"), 0, false),
        check("mnuFormat(3)", QT_TRANSLATE_NOOP("MainMenus", "Sa&ve to File"), 0, false),
        separator("mnuDash4"),
        check("mnuIssueDates", QT_TRANSLATE_NOOP("MainMenus", "Include &Issue Dates"), 24, true),
        check("mnuReturnedKeys", QT_TRANSLATE_NOOP("MainMenus", "Include &Returned Keys"), 25,
              false),
        separator("mnuDash2")};
    // The place in this list is the report's number: the fourth caption becomes mnuReport(4), and
    // 4 is what the main window passes on as the report to run. Topics go by the same places.
    entries << numbered(1, "mnuReport",
                        {QT_TRANSLATE_NOOP("MainMenus", "&Keys && Functions"),
                         QT_TRANSLATE_NOOP("MainMenus", "Keys && F&unctions && People"),
                         QT_TRANSLATE_NOOP("MainMenus", "&People && Keys"),
                         QT_TRANSLATE_NOOP("MainMenus", "Pe&ople && Keys && Functions"),
                         QT_TRANSLATE_NOOP("MainMenus", "People && Keys && Functions && Comme&nts"),
                         QT_TRANSLATE_NOOP("MainMenus", "&Functions && Keys"),
                         QT_TRANSLATE_NOOP("MainMenus", "Functions && Keys && P&eople")},
                        {27, 28, 30, 31, 0, 0, 0});
    entries << item(1, "mnuOverdue", QT_TRANSLATE_NOOP("MainMenus", "Keys Out &Too Long..."),
                    HelpTopic::kReports)
            << item(1, "mnuDueKeys", QT_TRANSLATE_NOOP("MainMenus", "Keys Over&due"),
                    HelpTopic::kReports)
            << item(1, "mnuLostKeys", QT_TRANSLATE_NOOP("MainMenus", "Lost and &Stolen Keys"),
                    HelpTopic::kReports)
            << item(1, "mnuCabinetKeys", QT_TRANSLATE_NOOP("MainMenus", "Keys in the C&abinet"),
                    HelpTopic::kReports)
            << separator("mnuDash11")
            << item(1, "mnuHistoryPerson",
                    QT_TRANSLATE_NOOP("MainMenus", "&History of This Person"), HelpTopic::kHistory)
            << item(1, "mnuHistory", QT_TRANSLATE_NOOP("MainMenus", "History of &Changes..."),
                    HelpTopic::kHistory)
            << separator("mnuDash5")
            << menu(1, "mnuCustomReportsMenu", QT_TRANSLATE_NOOP("MainMenus", "Custo&m Reports"),
                    HelpTopic::kCustomReports);
    // These must follow mnuCustomReportsMenu, since level 2 entries go into the level 1 menu
    // opened last. Their order matches the table of kinds in MainWindow::mnuRptCustom_Click.
    entries << numbered(2, "mnuRptCustom",
                        {QT_TRANSLATE_NOOP("MainMenus", "&People and Their Keys..."),
                         QT_TRANSLATE_NOOP("MainMenus", "Peoples &Names..."),
                         QT_TRANSLATE_NOOP("MainMenus", "&Keys and Functions...")},
                        {HelpTopic::kCustomReports});
    return entries;
}

QList<MenuEntry> viewMenu() {
    return {
        menu(0, "mnuView", QT_TRANSLATE_NOOP("MainMenus", "Vie&w"), HelpTopic::kOverview),
        item(1, "mnuOverview", QT_TRANSLATE_NOOP("MainMenus", "&Overview"), HelpTopic::kOverview),
        check("mnuToolbar", QT_TRANSLATE_NOOP("MainMenus", "&Toolbar"), HelpTopic::kMenus, true)};
}

QList<MenuEntry> helpMenu() {
    QList<MenuEntry> entries{menu(0, "mnuHelpMenu", QT_TRANSLATE_NOOP("MainMenus", "&Help"), 41),
                             item(1, "mnuTutorial", QT_TRANSLATE_NOOP("MainMenus", "&Tutorial"))};
    // The text after the tab shows in the shortcut column but binds no key; F1 is caught by the
    // main window's HelpKeys filter.
    entries << numbered(1, "mnuHelp",
                        {QT_TRANSLATE_NOOP("MainMenus", "&Contents\tF1"),
                         QT_TRANSLATE_NOOP("MainMenus", "&Search for Help on..."),
                         QT_TRANSLATE_NOOP("MainMenus", "&Using Help")},
                        {41});
    entries << separator("mnuDash6")
            << item(1, "mnuAbout", QT_TRANSLATE_NOOP("MainMenus", "&About Brasswick"), 41);
    return entries;
}

}  // namespace

// Built on the first call and kept for the rest of the program, so the returned reference stays
// good.
const QList<MenuEntry>& MainMenuEntries() {
    static const QList<MenuEntry> entries =
        fileMenu() + keysMenu() + reportsMenu() + viewMenu() + helpMenu();
    return entries;
}

// The first entry must be a menu at level 0. Names must differ, because a later entry would
// replace an earlier one of the same name in the hash. The bar owns the menus and their actions,
// so the returned pointers last as long as it does.
QHash<QString, QAction*> BuildMenus(QMenuBar& bar, const QList<MenuEntry>& entries) {
    QHash<QString, QAction*> actions;
    // The menu open at each level while the entries are walked.
    QList<QMenu*> open;
    for (const MenuEntry& entry : entries) {
        // Cuts the chain back to this entry's ancestors. After the level 2 export items it holds
        // File and Export; mnuDash at level 1 shortens it to File, so the line lands there. A
        // level above the number of open menus would add null pointers.
        open.resize(entry.level);
        const QString caption =
            QCoreApplication::translate("MainMenus", entry.caption.toUtf8().constData());
        QAction* action = nullptr;
        if (entry.kind == Kind::Menu) {
            QMenu* menu = entry.level == 0 ? bar.addMenu(caption) : open.last()->addMenu(caption);
            menu->setObjectName(entry.name);
            if (entry.help)
                SetHelp(menu, entry.help);
            // A command the user's role may not use says why in its tooltip.
            menu->setToolTipsVisible(true);
            open << menu;
            // A menu is represented in the hash by its own action; a caller gets back to the menu
            // with menu().
            action = menu->menuAction();
        } else if (entry.kind == Kind::Separator) {
            action = open.last()->addSeparator();
        } else {
            action = open.last()->addAction(caption);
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
