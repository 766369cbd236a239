#pragma once

#include "frames/base/frame_report.h"
#include "reports/pasture/supp/supp_inventories.h"

class QMenu;
class TCustomPanel;
class TMenuPanel;
class TMenuPanelItem;
class TPanelButton;
class TSplitterControl;
class TSupplement;

// The "Inventory" tab of the supplements page: the supplements of the selected farm's or plan's plan in a list on the
// left (those with figures in the display range, in some mob's diet, or just added) and the chosen one's inventory
// page on the right. "New Supplement" adds the supplement of a feed that has none in use; "Delete" takes the chosen
// one out of the plan, unless the farm produces it. The list's width is kept in "forms.ini" under "Supps". Freeing the
// tab clears the mark of every supplement of the plan.
class TFrameSuppInventories : public TFrameReport {
public:
  explicit TFrameSuppInventories(QWidget* AOwner = nullptr);
  ~TFrameSuppInventories() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameSuppInventoriesClass();

  void Refresh() override;
  void RefreshColor() override;
  void TidyUp() override;
  // The chosen supplement's inventory; nothing without one.
  void ExportToFile(std::ostream& AFile, bool ADataOnly) override;

  TSupplement* GetSelSupp() const { return FSelSupp; }
  TFrameDisplay* GetHostedFrame() const { return FFrameDisplay; }
  const TSuppInventories& GetModel() const { return FModel; }

  void MenuPanel1Select();
  void btnDelete1Click();
  // A feed of the "New Supplement" menu chosen.
  void NewSuppClick(TFeed& AFeed);
  void Splitter1Moved();

  TMenuPanel* MenuPanel1;
  TSplitterControl* Splitter1;
  TCustomPanel* pnlDisplay;
  TCustomPanel* pnlPlot;
  TPanelButton* btnNewSupp;
  TPanelButton* btnDeleteSupp;
  QMenu* mnuNewSupp;

private:
  void ShowSelSupp();
  void EnableButtons();
  void FreeHostedFrame();

  TSuppInventories FModel;
  TFrameDisplay* FFrameDisplay = nullptr;  // owned, a child of pnlPlot
  TSupplement* FSelSupp = nullptr;         // the plan's
};
