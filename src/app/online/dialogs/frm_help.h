#pragma once

#include <memory>
#include <string>

#include "controls/base/bitmap_image_list.h"
#include "controls/small/modal_form.h"

class QLabel;
class QLineEdit;
class QTextBrowser;
class QToolButton;
class TCustomPanel;
class THelpData;
class TMenuPanel;
class TMenuPanelItem;
class TSplitterControl;

// "Tovrel Cloud Help": the cloud help set's pages chosen from its index ("index.txt", read once when the window is
// made) of groups and topics, filtered by "Search Help". A modeless window owned by the dialog that makes it; its
// place and the left panel's width are kept under "Help".
class TfrmHelp : public TModalForm {
public:
  static constexpr int kClientWidth = 862;   // pixels
  static constexpr int kClientHeight = 568;  // pixels
  static constexpr int kLeftWidth = 257;     // pixels

  explicit TfrmHelp(QWidget* AOwner = nullptr);
  ~TfrmHelp() override;

  THelpData& Data() const { return *FData; }
  // The cloud help set's folder the pages come from.
  const std::string& Folder() const { return FFolder; }

  // Shows the window at the topic of that caption (letter case of a-z ignored); nothing without one.
  void ShowTopicByName(const std::string& AName);

  void LoadGroups();
  void LoadTopics();
  void ShowSelTopic();
  void edtFilterChange();
  void btnClearSearchClick();
  void Splitter2Moved();
  void MenuPanel1Select();
  void MenuPanel2Select();

  TCustomPanel* pnlTop;
  QLabel* lblFilter;
  QLineEdit* edtFilter;
  QToolButton* btnClearSearch;
  TCustomPanel* pnlFooter;
  QLabel* lblHelp1;
  QLabel* lblHelp2;
  QLabel* lblHelp3;
  TCustomPanel* pnlLeft;
  TMenuPanel* MenuPanel1;
  TMenuPanel* MenuPanel2;
  TSplitterControl* Splitter2;
  QTextBrowser* WebBrowser1;

private:
  std::unique_ptr<THelpData> FData;
  std::string FFolder;
  TBitmapImageList FImages;
  bool FLoading = false;
};
