#pragma once

#include <QTextBrowser>
#include <QWidget>
#include <memory>

#include "RegisterSession.h"

class QHelpEngine;
class QTabWidget;

namespace bw {

struct HelpHit {
    QUrl page;
    QString title;
};

// The program's help: its pages with contents, index and full-text search, on
// the help collection shipped with the program.
class HelpWindow : public QWidget {
    Q_OBJECT
  public:
    // Opens the collection; when it is missing or damaged, problem() says why.
    explicit HelpWindow(RegisterSession& session, QWidget* parent = nullptr);
    ~HelpWindow() override;

    bool ready() const { return problem_.isEmpty(); }
    const QString& problem() const { return problem_; }

    void showContents();
    void showSearch();
    void showPage(const QString& page);
    // The page of a help context number, or the contents when there is none.
    void showContext(int context);

    // The page a help context number opens; invalid when it has none.
    QUrl pageForContext(int context) const;
    QHelpEngine* engine() const { return engine_.get(); }
    // The pages that hold every one of the words, case aside.
    QList<HelpHit> search(const QString& words) const;
    QString pageShown() const;

  private:
    void build();

    RegisterSession& session_;
    std::unique_ptr<QHelpEngine> engine_;
    QString problem_;
    QTabWidget* tabs_ = nullptr;
    QTextBrowser* browser_ = nullptr;
};

// Shows the help window, created on first use; false, after a clear message,
// when the help cannot be opened.
HelpWindow* OpenHelp(RegisterSession& session, QPointer<HelpWindow>& window);

}  // namespace bw
