#pragma once

#include <QHash>
#include <QWidget>
#include <optional>

#include "RegisterSession.h"

class QLineEdit;
class QTableView;

namespace bw {

class KeyListModel;

// Beside Maintain Keys' record: a box that narrows the list to the keys whose
// code or functions hold what is typed, and the list of keys in the window's
// order with what each opens, the copies out and those in the cabinet.
class KeyListPanel : public QWidget {
    Q_OBJECT
  public:
    explicit KeyListPanel(RegisterSession& session, QWidget* parent = nullptr);
    // The window's keys, and the one on display: the list takes the keys
    // again when they changed, and marks that one. Called again whenever the
    // window shows a key: the list keeps no hold on them.
    void follow(const Dynaset* keys);
    // The user's pick was refused: the key shown before is marked again.
    void markShown() { selectShown(); }
    QSize sizeHint() const override;

  signals:
    // The user picked the key at this place among the window's keys; the
    // window shows it, or calls markShown when it may not.
    void keyChosen(int position);

  private:
    void refill();
    void selectShown();
    void chosen(int row);

    RegisterSession& session_;
    std::vector<qint64> live_;
    // What the filter looks through, read at its first keystroke after the
    // keys or what they open may have changed.
    std::optional<QHash<qint64, QString>> searchTexts_;
    quint64 generation_ = 0;
    qint64 shownRowid_ = 0;
    bool following_ = false;
    QLineEdit* txtKeyFilter;
    QTableView* lstKeys;
    KeyListModel* model_;
};

}  // namespace bw
