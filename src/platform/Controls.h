#pragma once

#include <QString>

class QAction;
class QLabel;
class QObject;
class QPushButton;
class QTableView;
class QWidget;

namespace bw {

// Small helpers every window builds its controls with.

// The help topic F1 opens on a control.
void SetHelp(QObject* target, int context);
QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption, int help = 0);
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& caption);
// The input control is named for screen readers by the label that stands for
// it, without the label's mnemonic "&"; an editable box's own line too, where
// the focus goes.
void LabelFor(QLabel* label, QWidget* control);
// A caption as a screen reader names it: mnemonic marks removed ("&&" stays
// a single "&").
QString WithoutMnemonic(const QString& caption);
// A control or command the user's role may not use: disabled, with the
// reason as its tooltip, which screen readers give as its description. An
// empty reason lifts the ban; the control is enabled again by whatever
// enables it normally. Windows that enable controls by their state leave a
// forbidden one disabled (IsForbidden).
void ForbidControl(QWidget* control, const QString& reason);
void ForbidAction(QAction* action, const QString& reason);
bool IsForbidden(const QObject* control);

// An action (for a toolbar) that clicks `button`, and is enabled and tells
// why not in its tooltip whenever the button is and does.
QAction* ActionClicking(QPushButton* button, const QString& caption, QObject* parent);

// A list of records beside a record (people, keys): one row chosen at a
// time, read only, rows of one height (none measured, however many), no
// grid, Tab leaving it.
void SetUpRecordList(QTableView* list);
// Marks that row of such a list as the current one and brings it into view;
// none for -1.
void MarkListRow(QTableView* list, int row);

// A window built on a plain widget is announced as a window, not as a part
// of one.
void AnnounceAsWindow(QWidget* window);

// Esc and Ctrl+W close a window that is not a dialog, as they close dialogs
// and documents elsewhere on the desktop.
void CloseOnEscapeAndCtrlW(QWidget* window);

}  // namespace bw
