/*
 * Builds the help window: a row of back, forward and home buttons above a splitter that holds the
 * engine's topic list and a HelpBrowser. Signals tie them together. The buttons drive the
 * browser's history, and clicks in the list load pages. Each page change sets the window title and
 * marks its topic. Once the engine's list has filled, it is narrowed to the window's language.
 * Open sets the language, the button texts and the home page before showing the first page.
 */
#include "media/help_window.h"

#include <QHBoxLayout>
#include <QHelpContentModel>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QSplitter>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "media/help_browser.h"

namespace quendle {
namespace {

// The buttons are children of the window, which deletes them; their text comes later from Open.
QToolButton* NavigationButton(QWidget* parent, QStyle::StandardPixmap icon) {
    auto* button = new QToolButton(parent);
    button->setIcon(parent->style()->standardIcon(icon));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    return button;
}

}  // namespace

HelpWindow::HelpWindow(QHelpEngine& engine, QWidget* parent)
    : QWidget(parent, Qt::Window), topics_(engine.contentWidget()) {
    setObjectName("HelpWindow");
    // The widest picture of the help (800 pixels) fits beside the list of
    // topics, so no page needs scrolling sideways.
    resize(1120, 700);

    BackButton = NavigationButton(this, QStyle::SP_ArrowBack);
    ForwardButton = NavigationButton(this, QStyle::SP_ArrowForward);
    HomeButton = NavigationButton(this, QStyle::SP_DirHomeIcon);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BackButton);
    buttons->addWidget(ForwardButton);
    buttons->addWidget(HomeButton);
    buttons->addStretch();

    browser_ = new HelpBrowser(engine, this);
    auto* splitter = new QSplitter(this);
    splitter->addWidget(topics_);  // the splitter owns the list from now on
    splitter->addWidget(browser_);
    splitter->setStretchFactor(1, 1);
    // 230 + 890 = 1120, the window's width, so the list starts 230 pixels wide and the page takes
    // the rest.
    splitter->setSizes({230, 890});

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(splitter, 1);

    // Disabled until the browser reports history, which the backwardAvailable and forwardAvailable
    // connections below turn on.
    BackButton->setEnabled(false);
    ForwardButton->setEnabled(false);
    connect(BackButton, &QToolButton::clicked, browser_, &QTextBrowser::backward);
    connect(ForwardButton, &QToolButton::clicked, browser_, &QTextBrowser::forward);
    // start_ is read at the click, so Home follows the latest Open.
    connect(HomeButton, &QToolButton::clicked, this, [this] { browser_->setSource(start_); });
    connect(browser_, &QTextBrowser::backwardAvailable, BackButton, &QWidget::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, ForwardButton, &QWidget::setEnabled);
    connect(topics_, &QHelpContentWidget::linkActivated, browser_,
            [this](const QUrl& link) { browser_->setSource(link); });
    // One click opens a topic, as a link does; the key and double click
    // still work through linkActivated.
    connect(topics_, &QAbstractItemView::clicked, this, [this, &engine](const QModelIndex& index) {
        // A null item is skipped, so such a click loads nothing.
        if (const QHelpContentItem* item = engine.contentModel()->contentItemAt(index))
            browser_->setSource(item->url());
    });
    connect(browser_, &QTextBrowser::sourceChanged, this, [this](const QUrl& page) {
        // Pages without a title show the game's name.
        setWindowTitle(browser_->documentTitle().isEmpty() ? QString("Quendle") : browser_->documentTitle());
        MarkTopic(page);
    });
    // The list fills in the background; show the sections and mark the page.
    connect(engine.contentModel(), &QHelpContentModel::contentsCreated, this, [this] {
        // The list has just been filled anew, so the language filter runs again over its rows.
        ShowOnlyTheLanguage();
        topics_->expandToDepth(0);
        MarkTopic(browser_->source());
    });
}

void HelpWindow::Open(const QUrl& page, const QUrl& start, int languageIndex) {
    const bool german = languageIndex == 1;
    BackButton->setText(german ? "Zurück" : "Back");
    ForwardButton->setText(german ? "Vor" : "Forward");
    HomeButton->setText(german ? "Anfang" : "Home");
    start_ = start;
    languageIndex_ = languageIndex;
    // Filters at once in case the list is already filled; otherwise contentsCreated filters it
    // later.
    ShowOnlyTheLanguage();
    browser_->setSource(page);
}

void HelpWindow::ShowOnlyTheLanguage() {
    // The help holds one book per language, each in its own folder.
    const QString folder = languageIndex_ == 1 ? "/de/" : "/en/";
    QAbstractItemModel* model = topics_->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QHelpContentItem* book = qobject_cast<QHelpContentModel*>(model)->contentItemAt(model->index(row, 0));
        // Books are the top-level rows, kept by the folder in their URL path: with languageIndex_
        // 1 a book under "/de/" stays and one under "/en/" is hidden; a row without an item is
        // hidden too.
        topics_->setRowHidden(row, QModelIndex(), book == nullptr || !book->url().path().contains(folder));
    }
}

void HelpWindow::MarkTopic(const QUrl& page) {
    const QModelIndex index = topics_->indexOf(page);
    // A page the list does not hold leaves the current mark as it was.
    if (index.isValid()) topics_->setCurrentIndex(index);
}

}  // namespace quendle
