#pragma once

#include <QWidget>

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
    // again when they changed, and marks that one.
    void follow(const Dynaset* keys);
    QSize sizeHint() const override;

  signals:
    // The user picked the key at this place among the window's keys.
    void keyChosen(int position);

  private:
    void refill();
    void selectShown();
    void chosen(int row);

    RegisterSession& session_;
    const Dynaset* keys_ = nullptr;
    std::vector<qint64> live_;
    quint64 generation_ = 0;
    qint64 shownRowid_ = 0;
    bool following_ = false;
    QLineEdit* txtKeyFilter;
    QTableView* lstKeys;
    KeyListModel* model_;
};

}  // namespace bw
