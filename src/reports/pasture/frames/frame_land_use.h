#pragma once

#include "frames/base/frame_plot_report.h"
#include "reports/pasture/land_use_report.h"

class TReportCellDraw;

// The land use page ("Land Use") of the farm set, a pastoral block, a farm or a plan (land_use_report.h): a "Plot"
// tab with the areas stacked over the display range beside their legend, and a "Table" tab of areas in hectares by
// month or ten-day third with the average of the whole range. The "Other" column shows only while the range holds
// undeveloped land, the "Effective" column only with the setting "ShowEffectiveArea". A new page opens on the tab of
// the last land use page freed.
class TFrameLandUse : public TFramePlotReport {
public:
  explicit TFrameLandUse(QWidget* AOwner = nullptr);
  ~TFrameLandUse() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameLandUseClass();

  void Refresh() override;
  const TLandUseReport& Report() const { return FReport; }

private:
  void DrawPlotCell(TReportCellDraw& ACell);
  void DrawPlot(TReportCellDraw& ACell);
  void GetTableHeaderCell(TReportCell& ACell);
  void GetTableCell(TReportCell& ACell);
  void GetTotalCell(TReportCell& ACell);
  // The column sides of the header, data and total bands that part the land uses from the derived areas.
  void ColumnSides(TReportCell& ACell) const;
  void ValueCell(TReportCell& ACell, const TAreaData* AAreas) const;

  TLandUseReport FReport;
};
