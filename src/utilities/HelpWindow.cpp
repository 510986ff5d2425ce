/*
 * Shows the shipped help pages in a window with contents, index and search beside a page browser.
 * The constructor first gets a writable copy of the collection, then opens the engine on it, and
 * only then builds the widgets. If a step fails it stores the reason in problem_ and stops,
 * leaving browser_ and tabs_ null, which is why the methods test their pointers. Pages reach the
 * browser as qthelp addresses, which HelpBrowser answers from the engine. OpenHelp creates the
 * window, checks ready() and keeps a single one open.
 */
#include "HelpWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QSplitter>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "Controls.h"
#include "HelpTopics.h"
#include "ShippedData.h"
#include "Translations.h"

namespace bw {

namespace {

const QString kNamespace = "qthelp://org.brasswick.help/doc/";

// Pages of the help collection, read through the engine.
class HelpBrowser : public QTextBrowser {
  public:
    // Keeps a reference to the engine without owning it; the engine belongs to the HelpWindow.
    HelpBrowser(QHelpEngine& engine, QWidget* parent) : QTextBrowser(parent), engine_(engine) {}
    // Called by QTextBrowser for a page and also for the pictures and style sheets in it. The base
    // class cannot read qthelp addresses, so these go to the engine; the rest is left to it.
    QVariant loadResource(int type, const QUrl& name) override {
        if (name.scheme() == "qthelp")
            return engine_.fileData(name);
        return QTextBrowser::loadResource(type, name);
    }

  private:
    QHelpEngine& engine_;
};

// The engine writes to its collection (settings, the search index), so it
// works on a copy in the user's own folder, renewed when the program's changes.
QString workingCollection(QString& problem) {
    // Returns the path of the user's copy of the collection. On failure it returns an empty string
    // and puts a message in problem, and the caller goes by problem.
    const QString shippedCollection = FindShippedFile("help/brasswick.qhc");
    const QString shippedPages = FindShippedFile("help/brasswick.qch");
    if (shippedCollection.isEmpty() || shippedPages.isEmpty()) {
        problem = QCoreApplication::translate(
            "bw::HelpWindow",
            "The help pages of Brasswick could not be found. They belong in the program's "
            "share/brasswick/help folder; reinstalling the program puts them back.");
        return {};
    }
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/help";
    // QFile::copy does not create folders, so this one must exist before the loop.
    QDir().mkpath(folder);
    for (const QString& shipped : {shippedCollection, shippedPages}) {
        const QString copy = folder + "/" + QFileInfo(shipped).fileName();
        // A file is copied afresh when the user's copy is older than the shipped one or differs in
        // size. A copy that does not exist yet reports size 0, so the first run copies both files.
        if (QFileInfo(copy).lastModified() < QFileInfo(shipped).lastModified() ||
            QFileInfo(copy).size() != QFileInfo(shipped).size()) {
            // QFile::copy refuses to overwrite, so the stale copy has to go first.
            QFile::remove(copy);
            if (!QFile::copy(shipped, copy)) {
                problem = QCoreApplication::translate("bw::HelpWindow",
                                                      "The help pages could not be copied to %1.")
                              .arg(folder);
                return {};
            }
            // The copy takes over the permissions of the shipped file, which may be read-only in
            // an installed program; the engine needs to write to it.
            QFile(copy).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        }
    }
    return folder + "/brasswick.qhc";
}

}  // namespace

HelpWindow::HelpWindow(RegisterSession& session, QWidget* parent)
    : QWidget(parent, Qt::Window), session_(session) {
    setObjectName("HelpWindow");
    AnnounceAsWindow(this);
    CloseOnEscapeAndCtrlW(this);
    SetHelp(this, HelpTopic::kUsingHelp);
    setWindowTitle(tr("Brasswick Help"));
    const QString collection = workingCollection(problem_);
    if (!problem_.isEmpty())
        return;
    engine_ = std::make_unique<QHelpEngine>(collection);
    // Has to come before setupData(), which opens the collection in the mode set here.
    engine_->setReadOnly(false);
    // A collection can open without error and still have no pages registered; that counts as
    // damaged too.
    if (!engine_->setupData() || engine_->registeredDocumentations().isEmpty()) {
        //: %1 is what the help system says is wrong
        problem_ = tr("The help pages of Brasswick are damaged and cannot be shown (%1). "
                      "Reinstalling the program puts them back.")
                       .arg(engine_->error());
        return;
    }
    build();
}

// Defined here, where QHelpEngine is a complete type: the header only declares it, and unique_ptr
// cannot delete an incomplete type.
HelpWindow::~HelpWindow() = default;

void HelpWindow::build() {
    browser_ = new HelpBrowser(*engine_, this);
    browser_->setObjectName("HelpPage");
    browser_->setAccessibleName(tr("Help page"));
    auto* back = new QToolButton(this);
    back->setArrowType(Qt::LeftArrow);
    back->setAccessibleName(tr("Back"));
    back->setToolTip(tr("Back"));
    auto* forward = new QToolButton(this);
    forward->setArrowType(Qt::RightArrow);
    forward->setAccessibleName(tr("Forward"));
    forward->setToolTip(tr("Forward"));
    connect(back, &QToolButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward, &QToolButton::clicked, browser_, &QTextBrowser::forward);

    // The order in which tabs are added matters: showContents() selects index 0 and showSearch()
    // index 2, so a tab put in between would break them.
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName("HelpTabs");
    tabs_->setAccessibleName(tr("Contents, index and search"));
    QHelpContentWidget* contents = engine_->contentWidget();
    contents->setAccessibleName(tr("Contents"));
    tabs_->addTab(contents, tr("&Contents"));
    QHelpIndexWidget* index = engine_->indexWidget();
    index->setAccessibleName(tr("Index"));
    tabs_->addTab(index, tr("In&dex"));
    auto* searchPage = new QWidget(this);
    auto* words = new QLineEdit(searchPage);
    words->setObjectName("SearchWords");
    words->setAccessibleName(tr("Words to search for"));
    words->setPlaceholderText(tr("Words to search for"));
    auto* results = new QListWidget(searchPage);
    results->setObjectName("SearchResults");
    results->setAccessibleName(tr("Pages found"));
    auto* searchLayout = new QVBoxLayout(searchPage);
    searchLayout->addWidget(words);
    searchLayout->addWidget(results, 1);
    tabs_->addTab(searchPage, tr("&Search"));

    const auto open = [this](const QUrl& page) { browser_->setSource(page); };
    connect(contents, &QHelpContentWidget::linkActivated, this, open);
    connect(index, &QHelpIndexWidget::documentActivated, this,
            [this](const QHelpLink& link) { browser_->setSource(link.url); });
    // The search runs when Enter is pressed, not at each letter, because search() reads and parses
    // the whole help text every time.
    connect(words, &QLineEdit::returnPressed, this, [this, words, results] {
        results->clear();
        for (const HelpHit& hit : search(words->text())) {
            // Giving the list as parent adds the item to it and makes the list its owner. The page
            // address travels in the item's user data and is read back when the item is activated.
            auto* item = new QListWidgetItem(hit.title, results);
            item->setData(Qt::UserRole, hit.page);
        }
    });
    connect(results, &QListWidget::itemActivated, this,
            [open](QListWidgetItem* item) { open(item->data(Qt::UserRole).toUrl()); });

    auto* split = new QSplitter(this);
    split->addWidget(tabs_);
    auto* page = new QWidget(this);
    auto* pageLayout = new QVBoxLayout(page);
    auto* arrows = new QHBoxLayout;
    arrows->addWidget(back);
    arrows->addWidget(forward);
    // The pages are written in English only; a user of another language is
    // told so rather than left to wonder.
    if (!TranslatedLanguage().isEmpty()) {
        auto* englishOnly = new QLabel(tr("The help pages are in English only."), this);
        englishOnly->setObjectName("lblEnglishOnly");
        arrows->addWidget(englishOnly);
    }
    arrows->addStretch();
    pageLayout->addLayout(arrows);
    pageLayout->addWidget(browser_, 1);
    split->addWidget(page);
    // The page side takes the extra width when the window grows, as the tabs keep a stretch of 0.
    split->setStretchFactor(1, 3);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(split);
    resize(860, 600);
    // Must follow the creation of browser_, without which showPage() does nothing.
    showPage("index.html");
}

void HelpWindow::showPage(const QString& page) {
    if (browser_)
        browser_->setSource(QUrl(kNamespace + page));
}

void HelpWindow::showContents() {
    if (!tabs_)
        return;
    tabs_->setCurrentIndex(0);
    showPage("index.html");
}

void HelpWindow::showSearch() {
    if (tabs_)
        tabs_->setCurrentIndex(2);
}

// Builds the identifier the help pages are marked with: 38, the number of the backup dialog, looks
// up context-38. If several pages carry it, the first is taken.
QUrl HelpWindow::pageForContext(int context) const {
    if (!engine_)
        return {};
    const QList<QHelpLink> links =
        engine_->documentsForIdentifier(QString("context-%1").arg(context));
    return links.isEmpty() ? QUrl() : links.first().url;
}

// A page that is found leaves the chosen tab alone; a number without a page goes to the start page
// and switches to the Contents tab as well.
void HelpWindow::showContext(int context) {
    const QUrl page = pageForContext(context);
    if (page.isValid() && browser_)
        browser_->setSource(page);
    else
        showContents();
}

QList<HelpHit> HelpWindow::search(const QString& words) const {
    QList<HelpHit> hits;
    // Cuts the input into words whatever the spacing: "  lost   key " gives "lost" and "key". An
    // input of blanks gives none and returns at once, since all_of on an empty list is true and
    // would match every page.
    const QStringList wanted = words.simplified().split(' ', Qt::SkipEmptyParts);
    if (!engine_ || wanted.isEmpty())
        return hits;
    for (const QString& name : engine_->registeredDocumentations()) {
        for (const QUrl& page : engine_->files(name, QStringList(), "html")) {
            QTextDocument document;
            // Pages are reduced to plain text before matching, so tags and attributes are not
            // searched. A word matches inside longer ones too: "key" also finds "keys".
            document.setHtml(QString::fromUtf8(engine_->fileData(page)));
            const QString text = document.toPlainText();
            const bool all = std::all_of(wanted.begin(), wanted.end(), [&](const QString& word) {
                return text.contains(word, Qt::CaseInsensitive);
            });
            if (all)
                hits.append({page, document.metaInformation(QTextDocument::DocumentTitle)});
        }
    }
    return hits;
}

QString HelpWindow::pageShown() const {
    // Gives just the file name, such as index.html, without the namespace and folder; empty when
    // the window was not built.
    return browser_ ? browser_->source().fileName() : QString();
}

// The QPointer turns null by itself when the window is deleted, which WA_DeleteOnClose does on
// closing. The next call then creates a new window, while a call with one still open brings it to
// the front.
HelpWindow* OpenHelp(RegisterSession& session, QPointer<HelpWindow>& window) {
    if (!window) {
        auto* help = new HelpWindow(session);
        help->setAttribute(Qt::WA_DeleteOnClose);
        if (!help->ready()) {
            session.dialogs().message(help->problem());
            // The failed window was never stored in window, so the pointer stays null and the next
            // call tries again from the start.
            delete help;
            return nullptr;
        }
        window = help;
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

}  // namespace bw
