#pragma once

#include <string>
#include <vector>

#include "frames/properties/crop_band.h"
#include "frames/properties/frame_land_events.h"

class TNitrogen;

// The nitrogen plan of a pastoral block ("Nitrogen"): every application of the block as a white rectangle with its
// name, over the block's crop area of each land period of the display range, hatched at the bottom of the block under
// a stepped edge and labelled "Crop Area" where it is high enough; the list of applications beside the selected one's
// sheet (TFrameNitrogenProperties); and the "Table" of the applications with the block's total for the display range.
// An application keeps its days: stretching its left edge to 200 days or more moves it whole, its right edge that far
// leaves it as it was. A move lands within 5 px of an edge, also of the crop area's. The warning "Total nitrogen area
// exceeds available pasture (mmm yy)" shows while nitrogen and crops take more than the block in some period.
class TFrameNitrogen : public TFrameLandEvents {
public:
  explicit TFrameNitrogen(QWidget* AOwner = nullptr);
  ~TFrameNitrogen() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameNitrogenClass();

  TNitrogen* GetSelNitrogen() const;
  // A new application named "Nitrogen" (then "Nitrogen 2", ...), 61 days from the display range's first September
  // at 40 kgN/ha, a quarter of the block from a little above its middle, moved clear of the others.
  void NewClick() override;
  // The display range's land periods as the crop band shows them.
  std::vector<TBandPeriod> BandPeriods() const;


protected:
  TLandEventList* EventList() const override;
  std::vector<TLandEvent*> VisibleEvents() const override;
  std::string EventCaption(const TLandEvent& AEvent) const override;
  void SetListItem(TMenuPanelItem& AItem, TLandEvent& AEvent) override;
  std::string AreaWarning() override;
  const char* WarningHelpPage() const override { return "warnnitarea"; }
  const char* PanelKey() const override { return "Nitrogen"; }
  const char* ListKey() const override { return "NitrogenList"; }
  TFrameDisplay* MakeSheet() override;
  void DrawEvents(TPlotFrame& APlot, TQtCanvas& ACanvas, bool AOutput) override;
  std::vector<std::string> BuildNotes() const override;
  int MaxColFor(bool ANotes) const override;
  std::vector<float> TableWidths(bool ANotes) const override;
  TTableHeader TableHeader(int ARow, int ACol, const std::string& ACurrencySign) const override;
  void GetDataCell(TReportCell& ACell) override;
  void GetTotalCell(TReportCell& ACell) override;
  std::vector<float> ExtraSnapAreas() override;

private:
  void DrawApplication(TPlotFrame& APlot, TQtCanvas& ACanvas, TNitrogen& ANitrogen, bool AOutput, bool ASelected);
  void DrawCropBand(TPlotFrame& APlot, TQtCanvas& ACanvas, bool AOutput);
  std::vector<const TNitrogen*> ListedApplications() const;
};
