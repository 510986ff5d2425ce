#pragma once

#include <QWidget>

#include "HistoryReport.h"
#include "RegisterSession.h"

class QLabel;
class QPushButton;

namespace bw {

class HeadingGrid;

// Whose history a window shows: a person's or a key's, named for the reader.
struct HistorySubject {
    QString name;  // "Able, Ann", "key A1"
    HistoryFilter filter;
};

// "History": the recorded changes to one person or one key, newest first,
// with who made each, when, from which desk and what changed. Print puts the
// same changes in the output window. Not modal.
class HistoryWindow : public QWidget {
    Q_OBJECT
  public:
    HistoryWindow(RegisterSession& session, HistorySubject subject, QWidget* parent = nullptr);
    // Reads the changes again; false after a message when they cannot be read.
    bool Form_Load();
    const HistorySubject& subject() const { return subject_; }

  private:
    void cmdPrint_Click();

    RegisterSession& session_;
    HistorySubject subject_;
    QLabel* lblChanges;
    HeadingGrid* grdHistory;
    QPushButton* cmdPrint;
    QPushButton* cmdClose;
};

// The History report for the subject in the output window, oldest first.
void ShowHistoryReport(RegisterSession& session, const HistorySubject& subject);

}  // namespace bw
