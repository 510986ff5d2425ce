#pragma once

#include <QMainWindow>
#include <functional>
#include <optional>

#include "RegisterSession.h"
#include "ReportDesign.h"

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;

namespace bw {

class DateField;

// "Custom Report": the designer of a custom report. Which fields, in which
// order and how wide; which only filter rows; what the rows must satisfy; the
// sorting, title, layout and output; saved to and opened from report files.
class ReportDesigner : public QMainWindow {
    Q_OBJECT
  public:
    // `kind` is the catalogue kind a new design stands on ("peopleskeys",
    // "people", "keys"); `preferred` the output the Reports menu would rather
    // have.
    ReportDesigner(RegisterSession& session, const QString& kind,
                   ReportOutput preferred = ReportOutput::ScreenPrinter, QWidget* parent = nullptr);

    // Loads the catalogue of the kind; false, after a clear message,
    // when it cannot be read or has no columns for the kind.
    bool Form_Load();

    const ReportDesign& design() const { return design_; }
    const ReportCatalogue& catalogue() const { return catalogue_; }
    const QString& reportFilePath() const { return ReportFilePath; }
    bool reportChanged() const { return ReportChanged; }
    // Runs the report the design describes; the button waits for it.
    void setGenerator(std::function<void(const ReportDesigner&)> generate);

    void ResetDesigner();
    void ShowFieldDetails();
    bool WriteReportFile();

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildControls();
    QWidget* buildFieldsTab();
    void buildFieldDetails(QWidget* page);
    // The selection criteria panel of a data type, 1 to 5, and its layout.
    QGridLayout* criteriaPanel(int dataType);
    // A labelled box on a row of a criteria panel.
    QLineEdit* criteriaBox(int dataType, int row, const QString& labelName, const QString& caption,
                           const QString& boxName);
    void buildTextCriteria();
    void buildNumberCriteria();
    void buildDateCriteria();
    void buildYesNoCriteria();
    void buildTimeCriteria();
    void connectFieldLists();
    void connectFieldDetails();
    QWidget* buildOptionsTab();
    QWidget* buildSortingTab();
    void buildMenu();
    // The controls from the design, all of them.
    void showDesign();
    void fillFieldLists();
    void showOutputFrames();
    void changed() { ReportChanged = true; }
    std::optional<ReportCatalogue> catalogueOf(const QString& kind);

    void cmdAdd_Click();
    void cmdRemove_Click();
    void moveField(int by);
    void lstChosen_Click();

    // The details of the field on display, written back as each box is left,
    // and by the commands for the box that has the focus. False, after a
    // message, when the box holds what the design cannot take.
    bool commitBox(QObject* box);
    bool commitBoxValue(QObject* box);
    // After a refused entry, the field's row stays selected and its box keeps
    // the focus.
    void keepRefusedFieldOnDisplay();
    bool commitDetails();
    bool commitWidth();
    bool commitNumber(QLineEdit* box, QString& into);
    bool commitText(QLineEdit* box, QString& into);
    bool commitDate(DateField* box, double& into);
    bool commitTime(QLineEdit* box, double& into);

    void mnuNew_Click();
    void mnuOpen_Click();
    void mnuSave_Click();
    bool mnuSaveAs_Click();
    // "Do you wish to save the current report?" when the design has changes.
    void offerToSave();
    void setCaptionFromPath();

    RegisterSession& session_;
    ReportCatalogue catalogue_;
    ReportDesign design_;
    QString ReportKind;
    const QString requestedKind_;
    const ReportOutput preferredOutput_;
    QString ReportFilePath;
    bool ReportChanged = false;
    int CurrentSpecID = 0;
    int ShownCriteria = 1;
    bool showing_ = false;  // the program filling controls: no change of the design
    // The box whose entry was refused, until it is mended or cleared.
    QObject* refusedBox_ = nullptr;
    std::function<void(const ReportDesigner&)> generate_;

    QTabWidget* tabPages;
    QListWidget* lstAvailable;
    QListWidget* lstChosen;
    QToolButton* cmdAdd;
    QToolButton* cmdRemove;
    QToolButton* cmdUp;
    QToolButton* cmdDown;
    QGroupBox* fraDetails;
    QLineEdit* txtWidth;
    QCheckBox* chkHide;
    QGroupBox* fraCriteria[6] = {};
    QLineEdit* txtStarting;
    QLineEdit* txtGreater;
    QLineEdit* txtLess;
    QCheckBox* chkTotal;
    DateField* dcStartDate;
    DateField* dcEndDate;
    QRadioButton* optTrue;
    QRadioButton* optFalse;
    QLineEdit* txtStartTime;
    QLineEdit* txtEndTime;
    QLineEdit* txtTitle;
    QGroupBox* fraReportTo;
    QRadioButton* optReportTo[4] = {};
    QGroupBox* fraOrient;
    QRadioButton* optOrient[2] = {};
    QGroupBox* fraFormat;
    QRadioButton* optWidth[2] = {};
    QComboBox* cmbPageNum;
    QCheckBox* chkDate;
    QComboBox* cmbSort1;
    QComboBox* cmbSort2;
    QPushButton* cmdGenerate;
    QPushButton* cmdCancel;
};

// The designer, created on first use over a design of `kind`, and brought
// forward as it is after that.
ReportDesigner* OpenDesigner(RegisterSession& session, QPointer<ReportDesigner>& window,
                             QWidget* owner, const QString& kind, ReportOutput preferred);

}  // namespace bw
