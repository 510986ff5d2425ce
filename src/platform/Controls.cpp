/*
 * Creates and configures Qt controls and actions, and attaches extra state to them. That state is
 * kept in dynamic properties, so plain Qt classes can carry it without being subclassed. The
 * forbidden mark is read back through IsForbidden, and the window mark by the accessibility
 * factory. Toolbar actions hold no state of their own but copy it from a button through an event
 * filter.
 */
#include "Controls.h"

#include <QAbstractSpinBox>
#include <QAccessibleWidget>
#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <mutex>

namespace bw {

void SetHelp(QObject* target, int context) {
    target->setProperty("helpContext", context);
}

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption, int help) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // With help 0 the property is not set at all, so the button has no topic of its own rather
    // than topic 0.
    if (help)
        SetHelp(button, help);
    return button;
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& caption) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    return label;
}

void ForbidControl(QWidget* control, const QString& reason) {
    control->setProperty("forbidden", !reason.isEmpty());
    control->setToolTip(reason);
    if (!reason.isEmpty())
        control->setEnabled(false);
}

void ForbidAction(QAction* action, const QString& reason) {
    action->setProperty("forbidden", !reason.isEmpty());
    // Lifting the ban puts the caption back as the tooltip: "&Issue" gives "Issue".
    action->setToolTip(reason.isEmpty() ? WithoutMnemonic(action->text()) : reason);
    if (!reason.isEmpty())
        action->setEnabled(false);
}

namespace {

// Keeps an action's state that of the button it clicks.
class ButtonMirror : public QObject {
  public:
    // As a child of the action, the mirror is deleted with it, and Qt then drops the event filter.
    // The first follow() is needed because events report only later changes.
    ButtonMirror(QPushButton* button, QAction* action) : QObject(action), action_(action) {
        button->installEventFilter(this);
        follow(button);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The cast holds because the filter is installed on the one button only. EnabledChange
        // also arrives when a parent widget is disabled, so the action follows that too.
        if (event->type() == QEvent::EnabledChange || event->type() == QEvent::ToolTipChange)
            follow(static_cast<QPushButton*>(watched));
        // Returning false lets the button handle the event itself; true would swallow it.
        return false;
    }

  private:
    void follow(const QPushButton* button) {
        action_->setEnabled(button->isEnabled());
        action_->setToolTip(button->toolTip().isEmpty() ? WithoutMnemonic(action_->text())
                                                        : button->toolTip());
    }
    QAction* action_;
};

}  // namespace

QAction* ActionClicking(QPushButton* button, const QString& caption, QObject* parent) {
    auto* action = new QAction(caption, parent);
    // Going through click() runs the button's own handlers, and a disabled button ignores it.
    QObject::connect(action, &QAction::triggered, button, &QPushButton::click);
    new ButtonMirror(button, action);
    return action;
}

void SetUpRecordList(QTableView* list) {
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setTabKeyNavigation(false);
    list->setWordWrap(false);
    list->setShowGrid(false);
    list->setAlternatingRowColors(true);
    list->verticalHeader()->hide();
    list->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    list->verticalHeader()->setDefaultSectionSize(list->fontMetrics().height() + 6);
    list->horizontalHeader()->setHighlightSections(false);
}

// The list must have its model set first, as it has no selection model until then.
void MarkListRow(QTableView* list, int row) {
    if (row < 0) {
        // Clears the current index as well as the selection; clearSelection() would leave the
        // current row in place.
        list->selectionModel()->clear();
        return;
    }
    const QModelIndex at = list->model()->index(row, 0);
    list->selectionModel()->setCurrentIndex(
        at, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    list->scrollTo(at);
}

bool IsForbidden(const QObject* control) {
    return control->property("forbidden").toBool();
}

// Each "&" is skipped and the character after it is kept unexamined, so "Save && E&xit" becomes
// "Save & Exit". A lone "&" at the very end stays.
QString WithoutMnemonic(const QString& caption) {
    QString name;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i;
        name += caption[i];
    }
    return name;
}

// The name is read from the label once, so a caption changed later needs another call.
void LabelFor(QLabel* label, QWidget* control) {
    label->setBuddy(control);
    const QString name = WithoutMnemonic(label->text());
    control->setAccessibleName(name);
    if (auto* box = qobject_cast<QComboBox*>(control); box && box->lineEdit())
        box->lineEdit()->setAccessibleName(name);
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(control))
        if (auto* edit = spin->findChild<QLineEdit*>())
            edit->setAccessibleName(name);
}

namespace {

// Qt asks this factory about objects of every kind, so it answers only for marked top-level
// widgets. Null passes the object on to the other factories and Qt's defaults.
QAccessibleInterface* windowInterface(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget && widget->isWindow() && widget->property("announcedAsWindow").toBool())
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

}  // namespace

void CloseOnEscapeAndCtrlW(QWidget* window) {
    for (const QKeySequence& keys :
         {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)})
        QObject::connect(new QShortcut(keys, window), &QShortcut::activated, window,
                         &QWidget::close);
}

void AnnounceAsWindow(QWidget* window) {
    static std::once_flag installed;
    // The factory serves the whole process and must be installed once; the property below is what
    // selects each window.
    std::call_once(installed, [] { QAccessible::installFactory(windowInterface); });
    window->setProperty("announcedAsWindow", true);
}

}  // namespace bw
