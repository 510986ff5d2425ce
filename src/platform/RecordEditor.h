#pragma once

#include <QList>
#include <functional>

#include "Recordsets.h"

class QAbstractButton;
class QWidget;

namespace bw {

// The states of a window that shows one record at a time and lets the user
// add and edit records: which buttons show, which controls take input, and
// what the Add button says. One mode decides it all.
class RecordEditor {
  public:
    enum class Mode {
        Empty,     // no record to show
        Browsing,  // a record on display
        Editing,   // the record on display is being changed
        Adding,    // new records are being typed
    };

    struct Controls {
        // Take input whenever there is a record or one is being added.
        QList<QWidget*> fields;
        // Take input only while a record is being typed.
        QList<QWidget*> entryFields;
        // Act on the record on display: available only while browsing one. A
        // control with the "pending" property, or one forbidden to the user's
        // role (ForbidControl), stays disabled here and in every list.
        QList<QWidget*> recordActions;
        // Shown while browsing (navigation, find, delete...).
        QList<QWidget*> browseButtons;
        // Shown while typing: cancel and update.
        QList<QWidget*> editButtons;
        // "&Add New" while browsing, "&Add Another" while adding, hidden while
        // editing.
        QAbstractButton* add = nullptr;
    };

    explicit RecordEditor(Controls controls);

    void setMode(Mode mode);
    Mode mode() const { return mode_; }
    // Editing or adding: the user is typing a record.
    bool typing() const { return mode_ == Mode::Editing || mode_ == Mode::Adding; }

  private:
    Controls controls_;
    Mode mode_ = Mode::Empty;
};

// Wires a browsing window's First, Previous, Next and Last buttons, in that
// order, to the move each stands for.
void ConnectMoveButtons(const QList<QAbstractButton*>& buttons,
                        const std::function<void(RecordMove)>& browse);
// Keyboard focus moves through the controls in this order.
void SetTabOrder(const QList<QWidget*>& order);

}  // namespace bw
