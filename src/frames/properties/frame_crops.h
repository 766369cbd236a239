#pragma once

#include <string>
#include <vector>

#include "frames/properties/frame_land_events.h"

class TCrop;
class TFeed;

// The crop plan of a pastoral block ("Crops"): every crop of the block as a rectangle of its feed's colour, lightened,
// with its caption (" (no cost)" when it costs nothing to grow) fitted inside in the largest size that fits; the list
// of crops beside the selected crop's page (TFrameCropProperties); and the "Table" of the crops with their dates,
// yields and costs. "New Crop" offers the farm's feeds that are not bought, by caption: the new crop takes its
// period from its feed and the display range, a quarter of the block from a little above its middle, moved clear of
// the other crops. A crop on paddocks has its area from them, so only its dates and place can be dragged. The warning
// "Total crop area exceeds block area (mmm yy)" shows while the crops take more than the block in some period.
class TFrameCrops : public TFrameLandEvents {
public:
  explicit TFrameCrops(QWidget* AOwner = nullptr);
  ~TFrameCrops() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameCropsClass();

  TCrop* GetSelCrop() const;
  // The first feed's crop, as the button without its menu would add it.
  void NewClick() override;
  // A new crop of AFeed (see the class comment); it becomes the selection.
  void NewCropClick(TFeed* AFeed);
  // The feeds the New Crop menus offer, in their order.
  std::vector<TFeed*> NewCropFeeds() const;

  QMenu* mnuNewCrop;  // the New Crop button's menu; the list's New item has the same feeds as its submenu
  QMenu* mnuNewCropSub;

protected:
  TLandEventList* EventList() const override;
  std::vector<TLandEvent*> VisibleEvents() const override;
  std::string EventCaption(const TLandEvent& AEvent) const override;
  void SetListItem(TMenuPanelItem& AItem, TLandEvent& AEvent) override;
  std::string AreaWarning() override;
  const char* WarningHelpPage() const override { return "warncroparea"; }
  bool KeepsInsideBlock() const override { return true; }
  const char* PanelKey() const override { return "Crops"; }
  const char* ListKey() const override { return "CropList"; }
  TFrameDisplay* MakeSheet() override;
  void DrawEvents(TPlotFrame& APlot, TQtCanvas& ACanvas, bool AOutput) override;
  std::vector<std::string> BuildNotes() const override;
  int MaxColFor(bool ANotes) const override;
  std::vector<float> TableWidths(bool ANotes) const override;
  TTableHeader TableHeader(int ARow, int ACol, const std::string& ACurrencySign) const override;
  void GetDataCell(TReportCell& ACell) override;
  void GetTotalCell(TReportCell& ACell) override;
  void RefreshOwn() override;
  void AfterDuplicate(TLandEvent& ACopy) override;

private:
  void DrawCrop(TQtCanvas& ACanvas, TCrop& ACrop, bool AOutput, bool ASelected, int ALineWidth);
  void BuildNewCropMenus();
  std::vector<const TCrop*> ListedCrops() const;
};
