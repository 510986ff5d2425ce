#pragma once

#include <QDialog>
#include <optional>

#include "HistoryReport.h"
#include "RegisterSession.h"

class QPushButton;

namespace bw {

class DateField;

// "History of Changes": asks for the days whose changes the History report
// lists. Either day may be left empty: from the first change, or up to the
// last.
class HistoryPeriodDialog : public QDialog {
    Q_OBJECT
  public:
    explicit HistoryPeriodDialog(RegisterSession& session, QWidget* parent = nullptr);

    // The period the user accepted, as a filter on the desk's own days.
    const HistoryFilter& period() const { return period_; }
    // How the report names the period ("1/12/2026 to 13/12/2026").
    QString periodName() const;

  private:
    void cmdOk_Click();
    // The day typed in a field: nothing for an empty field; false after a
    // message when the text is no date.
    bool readDay(DateField* field, const QString& label, std::optional<QDate>& day);

    RegisterSession& session_;
    HistoryFilter period_;
    DateField* txtFrom;
    DateField* txtTo;
    QPushButton* cmdOk;
    QPushButton* cmdCancel;
};

}  // namespace bw
