#pragma once

#include <QWidget>
#include <functional>

#include "PeopleSearch.h"
#include "RegisterSession.h"

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;

namespace bw {

// "Search People", above the person browser: as the user types, everyone
// whose first or last name contains the text (letter case and accents aside)
// or who holds a key with that code, with the number of keys each holds.
// Enter or a click shows the person picked; Down moves into the list; Esc
// empties the box. The list lies over the window below the box, as a
// completer's does: nothing moves when it comes and goes.
class PeopleSearchBox : public QWidget {
    Q_OBJECT
  public:
    explicit PeopleSearchBox(RegisterSession& session, QWidget* parent = nullptr);

    // What showing a person found does; true when the person is on display.
    void setShowAction(std::function<bool(qint64 peopleId)> action);
    // Ctrl+F: the box takes the focus, its text selected.
    void focusSearch();
    // The register changed under the box (another register, a repair): the
    // names are read again at the next search.
    void forgetNames();

    // The most people the list shows at a time.
    static constexpr int kShown = 50;

  signals:
    // The people the text finds, as the list under the box shows them.
    void matchesFound(const QList<FoundPerson>& people);
    // The box was emptied: nobody is searched for.
    void searchEmptied();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

  private:
    void txtSearch_Change();
    void pick(QListWidgetItem* item);
    void showResults(bool show);
    // Under the box, as wide as it.
    void placeResults();

    RegisterSession& session_;
    PeopleSearch search_;
    std::function<bool(qint64)> showAction_;
    QLineEdit* txtSearch;
    QFrame* results_;
    QLabel* lblFound;
    QListWidget* lstFound;
};

}  // namespace bw
