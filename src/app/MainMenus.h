#pragma once

#include <QHash>
#include <QList>
#include <QString>

class QAction;
class QMenuBar;

namespace bw {

// One entry of the main window's menus.
struct MenuEntry {
    enum class Kind { Menu, Item, Check, Separator };
    Kind kind;
    int level;     // 0 on the menu bar, 1 in a menu, 2 in a submenu
    QString name;  // the object name the entry is found by
    QString caption;
    int help = 0;  // the help topic F1 opens; 0 for its menu's
    bool checked = false;
};

// The main window's menus, in the order they show.
const QList<MenuEntry>& MainMenuEntries();

// Builds the entries into the menu bar and returns each entry's action (a
// menu's own action for a menu) by object name.
QHash<QString, QAction*> BuildMenus(QMenuBar& bar, const QList<MenuEntry>& entries);

}  // namespace bw
