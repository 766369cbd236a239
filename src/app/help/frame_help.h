#pragma once

#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QTextBrowser;
class QToolButton;

// The help panel "TFrameHelp" at the right of the main window: a toolbar (0x61DFFF) with the twins "Help Index",
// "Forward", "Back" and "Search" (each an enabled and a greyed button in one place, exactly one visible), the search
// field and a small close button; the browser showing the help pages (their history kept while the program runs);
// and a footer with "Tovrel Helpdesk", the telephone number of the setting "HelpdeskTelephone" and the opening hours.
// Pages are ".htm" files of the main help set's folder, or of the "Help" folder beside the program when that set has no
// "index.htm"; a missing page shows the index (after "not found: " and its path when the setting "EditHelp" is on).
// The three outside pages open through the shell. The search runs on the main help set's server while the cloud
// connection is online; offline the field and the Search twins are hidden.
class TFrameHelp : public QWidget {
public:
  static constexpr const char* IndexPage = "index";

  explicit TFrameHelp(QWidget* AParent = nullptr);

  // Shows the page named APage (see above) and brings the search controls up to date.
  void SetHelpPage(const std::string& APage);
  const std::string& GetHelpPage() const { return FHelpPage; }
  // The folder the pages were last read from.
  const std::string& HelpFolder() const { return FFolder; }
  // The browser reloads its page while the panel is visible (after the text size changed).
  void Refresh();
  // Runs the search for the field's text.
  void Search();
  // The search controls after a change of the text or the page.
  void UpdateSearchControls();
  void SetOnCloseClick(std::function<void()> AHandler) { FOnCloseClick = std::move(AHandler); }

  QTextBrowser& Browser() const { return *FBrowser; }
  QLineEdit& SearchField() const { return *edtSearch; }
  // The twins by name: "btnIndex", "btnIndexGrey", "btnForward", "btnForwardGrey", "btnBack", "btnBackGrey",
  // "btnSearch", "btnSearchGrey"; and "btnClose".
  QToolButton* Button(const std::string& AName) const;
  QLabel& HelpdeskLabel() const { return *lblHelpdesk; }
  QLabel& TelephoneLabel() const { return *lblTelephone; }
  QLabel& HoursLabel() const { return *lblHours; }
  // Shows and hides the footer texts for the footer's width.
  void LayoutFooter();

protected:
  void resizeEvent(QResizeEvent* AEvent) override;

private:
  void AddTwin(QWidget* AParent, const std::string& AName, const std::string& ACaption,
               const std::function<void()>& AClick);
  // Places the twins, the field and the close button along the toolbar.
  void LayoutToolBar();
  void GoToIndex();
  void BrowserStateChanged();
  void LinkClicked(const class QUrl& AUrl);

  std::string FHelpPage;
  std::string FFolder;
  std::function<void()> FOnCloseClick;
  QWidget* pnlToolBar;
  QWidget* pnlTwins;
  QToolButton* btnClose;
  std::vector<QToolButton*> FTwins;  // enabled, greyed, enabled, ... in toolbar order; owned by pnlTwins
  QWidget* pnlFooter;
  QLineEdit* edtSearch;
  QTextBrowser* FBrowser;
  QLabel* lblHelpdesk;
  QLabel* lblTelephone;
  QLabel* lblHours;
};
