#pragma once

#include <QTableView>

#include "RegisterSession.h"

namespace bw {

class PeopleListModel;
class PeopleSearchBox;
class PersonBrowser;

// "People", beside the person browser: everyone in name order with the keys
// each holds, or those the search box finds. Moving through it (Up, Down, a
// click) shows the person; it follows the browser's own moves and finds.
class PeopleListView : public QTableView {
    Q_OBJECT
  public:
    PeopleListView(RegisterSession& session, PersonBrowser& browser, PeopleSearchBox& search,
                   QWidget* parent = nullptr);
    // Both headings whole, beside the scroll bar.
    QSize minimumSizeHint() const override;

  private:
    void followBrowser(qint64 peopleId, int position);
    void chosen(const QModelIndex& current);
    void selectRow(int row);

    RegisterSession& session_;
    PersonBrowser& browser_;
    PeopleListModel* model_;
    // The browser's records as the list last took them.
    quint64 generation_ = 0;
    qint64 shownPeopleId_ = 0;
    int shownPosition_ = -1;
    bool following_ = false;
};

}  // namespace bw
