/*
 * Shows help pages in a browser between a toolbar and a footer, and keeps the controls in step
 * with it. A page request goes through SetHelpPage, which picks the folder, resolves the name and
 * then hands the target to the shell or the browser, or falls back to the index. FFolder is set
 * there and nowhere else, and GoToIndex, Search and LinkClicked all build on it, so a page must be
 * requested before they are used. Signals from the browser switch the navigation twins, and
 * changes to the search text switch the search controls, which also lays the toolbar out again.
 */
#include "app/help/frame_help.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QResizeEvent>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

#include "app/help/help_pages.h"
#include "app/online/cloud_help.h"
#include "common/app/cloud_status.h"
#include "common/app/helpdesk.h"
#include "common/app/product_info.h"
#include "common/app/tovrel_persist.h"
#include "platform/prompt/message_prompt.h"
#include "platform/shell/shell_opener.h"

namespace {

constexpr int kHelpBarHeight = 30;      // pixels
constexpr int kHelpBarMargin = 2;       // pixels, around and between the toolbar's controls
constexpr int kHelpCloseSize = 20;      // pixels
constexpr int kHelpFieldMinWidth = 60;  // pixels
constexpr int kHelpFooterHeight = 22;   // pixels
constexpr int kHelpFooterIndent = 6;    // pixels
constexpr int kHelpFooterGap = 8;       // pixels
const QColor kHelpBarColour(0xFF, 0xDF, 0x61);  // 0x61DFFF as 0xBBGGRR

// Makes a coloured strip of fixed height, owned by AParent. A plain child widget does not paint
// its palette's Window colour by itself, so without the auto-fill the colour would not show.
QWidget* HelpBand(QWidget* AParent, const char* AName, int AHeight) {
  auto* band = new QWidget(AParent);
  band->setObjectName(AName);
  band->setFixedHeight(AHeight);
  band->setAutoFillBackground(true);
  QPalette palette = band->palette();
  palette.setColor(QPalette::Window, kHelpBarColour);
  band->setPalette(palette);
  return band;
}

// A missing status object counts as offline, so the search controls stay hidden until a connection
// is known.
bool HelpOffline() {
  const TCloudStatus* status = GetCloudStatus();
  return !status || status->GetOffline();
}

// An empty result stands for no cloud help; ChooseHelpFolder then takes the folder beside the
// program.
std::string MainHelpPath() {
  TCloudHelp* help = GetCloudHelp();
  return help ? help->Main().LocalPath() : std::string();
}

}  // namespace

TFrameHelp::TFrameHelp(QWidget* AParent) : QWidget(AParent) {
  setObjectName("TFrameHelp");
  auto* layout = new QVBoxLayout(this);
  // The main window sizes the panel; a narrow panel cuts its toolbar rather than growing.
  layout->setSizeConstraint(QLayout::SetNoConstraint);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  pnlToolBar = HelpBand(this, "pnlToolBar", kHelpBarHeight);
  // The twins and the field stand in a strip that ends at the close button and cuts off whatever does not fit, so a
  // narrow panel keeps its close button and whole captions (LayoutToolBar).
  pnlTwins = new QWidget(pnlToolBar);
  pnlTwins->setObjectName("pnlTwins");
  // The order of these calls is the order from left to right, because LayoutToolBar walks FTwins
  // as AddTwin filled it.
  AddTwin(pnlTwins, "btnIndex", "Help Index", [this] { GoToIndex(); });
  AddTwin(pnlTwins, "btnForward", "Forward", [this] { FBrowser->forward(); });
  AddTwin(pnlTwins, "btnBack", "Back", [this] { FBrowser->backward(); });
  AddTwin(pnlTwins, "btnSearch", "Search", [this] { Search(); });
  edtSearch = new QLineEdit(pnlTwins);
  edtSearch->setObjectName("edtSearch");
  btnClose = new QToolButton(pnlToolBar);
  btnClose->setObjectName("btnClose");
  btnClose->setText(QString::fromUtf8("\u00D7"));
  btnClose->setAutoRaise(true);
  btnClose->setFixedSize(kHelpCloseSize, kHelpCloseSize);
  QObject::connect(btnClose, &QToolButton::clicked, this, [this] {
    if (FOnCloseClick) FOnCloseClick();
  });
  QObject::connect(edtSearch, &QLineEdit::textChanged, this, [this] { UpdateSearchControls(); });
  // Return follows the enabled Search twin: with blank text or offline that twin is hidden and the
  // key does nothing.
  QObject::connect(edtSearch, &QLineEdit::returnPressed, this, [this] {
    if (Button("btnSearch")->isVisibleTo(this)) Search();
  });
  layout->addWidget(pnlToolBar);

  FBrowser = new QTextBrowser(this);
  FBrowser->setObjectName("Browser");
  // With this off, a click only emits anchorClicked, and LinkClicked decides whether and where the
  // link opens.
  FBrowser->setOpenLinks(false);
  layout->addWidget(FBrowser, 1);
  QObject::connect(FBrowser, &QTextBrowser::anchorClicked, this, [this](const QUrl& AUrl) { LinkClicked(AUrl); });
  QObject::connect(FBrowser, &QTextBrowser::backwardAvailable, this, [this] { BrowserStateChanged(); });
  QObject::connect(FBrowser, &QTextBrowser::forwardAvailable, this, [this] { BrowserStateChanged(); });
  QObject::connect(FBrowser, &QTextBrowser::sourceChanged, this, [this] { BrowserStateChanged(); });

  // The footer's texts are placed by LayoutFooter, which drops those that do not fit.
  pnlFooter = HelpBand(this, "pnlFooter", kHelpFooterHeight);
  lblHelpdesk = new QLabel(kHelpdeskName, pnlFooter);
  lblHelpdesk->setObjectName("lblHelpdesk");
  lblTelephone = new QLabel(QString::fromStdString(GetPersist().GetAsString("HelpdeskTelephone")), pnlFooter);
  lblTelephone->setObjectName("lblTelephone");
  lblHours = new QLabel(kHelpdeskHours, pnlFooter);
  lblHours->setObjectName("lblHours");
  // All three labels must keep the same font, because LayoutFooter measures every text with the
  // font of lblHelpdesk.
  for (QLabel* label : {lblHelpdesk, lblTelephone, lblHours}) {
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
  }
  layout->addWidget(pnlFooter);
  // These two calls give the twins their first visibility and need every control above to exist.
  // No page is loaded yet, so Back and Forward start greyed and Help Index enabled.
  BrowserStateChanged();
  UpdateSearchControls();
}

// Adds the enabled button and then its greyed partner to FTwins. LayoutToolBar relies on that
// pairing, and only the enabled one gets the click handler.
void TFrameHelp::AddTwin(QWidget* AParent, const std::string& AName, const std::string& ACaption,
                         const std::function<void()>& AClick) {
  for (const bool grey : {false, true}) {
    auto* button = new QToolButton(AParent);
    button->setObjectName(QString::fromStdString(AName + (grey ? "Grey" : "")));
    button->setText(QString::fromStdString(ACaption));
    button->setAutoRaise(true);
    button->setEnabled(!grey);
    if (!grey) QObject::connect(button, &QToolButton::clicked, this, AClick);
    FTwins.push_back(button);
  }
}

// Searches all descendants by object name and returns null for an unknown one. The callers here
// use the result unchecked, so their names must match those given in the constructor.
QToolButton* TFrameHelp::Button(const std::string& AName) const {
  return findChild<QToolButton*>(QString::fromStdString(AName));
}

void TFrameHelp::SetHelpPage(const std::string& APage) {
  // The folder is chosen anew for each request, so a main help set that has arrived since the last
  // page is picked up.
  FFolder = ChooseHelpFolder(MainHelpPath(), GetProductInfo().ExeDir());
  FHelpPage = APage;
  const THelpTarget target = HelpTarget(FFolder, APage);
  // An outside page leaves the browser on the page it was showing, though FHelpPage already holds
  // the new name.
  if (target.Outside) {
    GetShellOpener().Open(target.Target);
  } else if (target.Found) {
    FBrowser->setSource(QUrl::fromLocalFile(QString::fromStdString(target.Target)));
  } else {
    if (GetPersist().GetAsBool("EditHelp"))
      GetMessagePrompt().Show("not found: " + target.Target, TPromptKind::Information, {TPromptButton::OK});
    GoToIndex();
  }
  // The cloud connection may have changed since the last page; this is where the field and the
  // Search twins catch up.
  UpdateSearchControls();
}

void TFrameHelp::GoToIndex() {
  FBrowser->setSource(QUrl::fromLocalFile(QString::fromStdString(FFolder + "/" + IndexPage + ".htm")));
}

void TFrameHelp::Refresh() {
  if (isVisible()) FBrowser->reload();
}

// Online, "stock" shows the field with the enabled twin, and two spaces show it with the greyed
// one. The layout must run afterwards, because hiding or showing the Search pair moves the field.
void TFrameHelp::UpdateSearchControls() {
  const THelpSearchState state = HelpSearchState(HelpOffline(), edtSearch->text().toStdString());
  edtSearch->setVisible(state.FieldVisible);
  Button("btnSearch")->setVisible(state.SearchVisible);
  Button("btnSearchGrey")->setVisible(state.SearchGreyVisible);
  LayoutToolBar();
}

void TFrameHelp::Search() {
  TCloudHelp* help = GetCloudHelp();
  // Search is public and can be called while its button is hidden, so the connection is tested
  // again. Blank text is not stopped here, only by the hidden twin and the Return handler.
  if (!help || HelpOffline()) return;
  const std::string text = edtSearch->text().toStdString();
  const std::string page = FFolder + "/search.htm";
  try {
    help->Main().SearchOnServer(text).SaveAsHTML(page);
  } catch (const std::exception& e) {
    // A failed search or a help folder that cannot be written leaves the page shown.
    GetMessagePrompt().Show(e.what(), TPromptKind::Error, {TPromptButton::OK});
    return;
  }
  FBrowser->setSource(QUrl::fromLocalFile(QString::fromStdString(page)));
  // Every search is saved under the same file name, and setSource does not load an address again
  // that is already current. Without the reload, a second search would leave the first results on
  // screen.
  FBrowser->reload();
}

// No new layout is needed here: one twin of each of these pairs is visible at any time, and both
// already lie in the same place.
void TFrameHelp::BrowserStateChanged() {
  const bool back = FBrowser->isBackwardAvailable();
  const bool forward = FBrowser->isForwardAvailable();
  Button("btnBack")->setVisible(back);
  Button("btnBackGrey")->setVisible(!back);
  Button("btnForward")->setVisible(forward);
  Button("btnForwardGrey")->setVisible(!forward);
  // The location's text, not the page name: any location holding "index" greys the twin.
  const bool atIndex = FBrowser->source().toString().contains("index", Qt::CaseSensitive);
  Button("btnIndex")->setVisible(!atIndex);
  Button("btnIndexGrey")->setVisible(atIndex);
}

void TFrameHelp::LinkClicked(const QUrl& AUrl) {
  if (AUrl.scheme() == "http" || AUrl.scheme() == "https" || AUrl.scheme() == "mailto") {
    GetShellOpener().Open(AUrl.toString().toStdString());
    return;
  }
  // A link of a page, or of a search result from the server, reaches no file outside the help folder.
  const QUrl resolved = FBrowser->source().resolved(AUrl);
  // Any other scheme that does not lead to a local file is dropped without a message.
  if (!resolved.isLocalFile()) return;
  const std::string path = resolved.toLocalFile().toStdString();
  // The slash after the folder matters: with "C:/App/Help", a file in "C:/App/HelpOld" does not
  // match. Two dots anywhere refuse the link, even inside a file name. The browser gets the
  // resolved address rather than the path, which keeps a fragment such as "#part".
  if (path.rfind(FFolder + "/", 0) == 0 && path.find("..") == std::string::npos) FBrowser->setSource(resolved);
}

// Takes the visibility from FitHelpFooter and then places the visible texts from left to right.
// With texts of 100, 80 and 120 pixels in a footer of 250, the hours are hidden, the name starts
// at 6 and the telephone number at 6 + 102 + 8 = 116.
void TFrameHelp::LayoutFooter() {
  const QFontMetrics metrics(lblHelpdesk->font());
  const THelpFooterFit fit = FitHelpFooter(pnlFooter->width(), metrics.horizontalAdvance(lblHelpdesk->text()),
                                           metrics.horizontalAdvance(lblTelephone->text()),
                                           metrics.horizontalAdvance(lblHours->text()));
  lblTelephone->setVisible(true);
  lblHelpdesk->setVisible(fit.ShowName);
  lblHours->setVisible(fit.ShowHours);
  int left = kHelpFooterIndent;
  for (QLabel* label : {lblHelpdesk, lblTelephone, lblHours}) {
    // Visibility is asked relative to the panel, since isVisible would be false for every label
    // while the panel itself is hidden.
    if (!label->isVisibleTo(this)) continue;
    // With all three shown, the indent, two gaps and three times these 2 pixels add up to 6 + 16 +
    // 6 = 28, which stays within the 30 that FitHelpFooter sets aside. Change these values
    // together.
    const int textWidth = metrics.horizontalAdvance(label->text()) + 2;
    label->setGeometry(left, 0, textWidth, pnlFooter->height());
    left += textWidth + kHelpFooterGap;
  }
}

void TFrameHelp::LayoutToolBar() {
  const int barWidth = width();
  // In a panel 200 wide the close button starts at 178 and the strip is 176 wide. Below 22 pixels
  // the button stays at 0 and the strip has no width.
  const int closeLeft = std::max(0, barWidth - kHelpBarMargin - kHelpCloseSize);
  btnClose->move(closeLeft, (kHelpBarHeight - kHelpCloseSize) / 2);
  pnlTwins->setGeometry(0, 0, std::max(0, closeLeft - kHelpBarMargin), kHelpBarHeight);
  // Each pair of twins shares one place at the enabled twin's natural width; a pair with neither twin shown (the
  // Search twins offline) takes none.
  int left = kHelpBarMargin;
  const int buttonHeight = kHelpBarHeight - 2 * kHelpBarMargin;
  for (size_t i = 0; i + 1 < FTwins.size(); i += 2) {
    QToolButton* twin = FTwins[i];
    QToolButton* grey = FTwins[i + 1];
    if (!twin->isVisibleTo(this) && !grey->isVisibleTo(this)) continue;
    // Both twins take this one width, so switching between them does not shift the controls to
    // their right.
    const int buttonWidth = twin->sizeHint().width();
    twin->setGeometry(left, kHelpBarMargin, buttonWidth, buttonHeight);
    grey->setGeometry(left, kHelpBarMargin, buttonWidth, buttonHeight);
    left += buttonWidth + kHelpBarMargin;
  }
  // The field takes the rest of the strip, but never less than its own small width (the strip then cuts it off).
  const int fieldWidth = std::max(kHelpFieldMinWidth, pnlTwins->width() - left - kHelpBarMargin);
  edtSearch->setGeometry(left, kHelpBarMargin, fieldWidth, buttonHeight);
}

void TFrameHelp::resizeEvent(QResizeEvent* AEvent) {
  QWidget::resizeEvent(AEvent);
  // LayoutFooter reads the footer's own width, so the footer must have the new width first.
  pnlFooter->resize(AEvent->size().width(), pnlFooter->height());
  LayoutFooter();
  LayoutToolBar();
}
