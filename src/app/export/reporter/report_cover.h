#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/export/reporter/reporter.h"
#include "app/export/reporter/report_cover_rules.h"

class QAction;
class TPlotLegend;
class TSmoothLineList;

namespace reporter {

// The pasture-cover report made without a window ("Pasture Cover"), for the console's report page "cover4": a "Plot"
// group of the plot beside its legend and a "Table" group with a row per display month (or ten-day third) of the
// minimum, target, start, finish and average covers and the grazing area (report_cover_rules.h). The caller sets
// SelObject (and SelUnit) and calls Refresh; an object the report does not know binds nothing and fills nothing.
// The minimum line is smoothed by the setting "smoothmincov" (3 hides it). A new report opens on the group selected
// when the last one was destroyed. Off screen the plot is never painted; PlotCellDraw paints it into a cell that
// has a canvas.
class TReportCover : public TReporter {
public:
  TReportCover();
  ~TReportCover() override;

  void Refresh() override;
  // A choice of the smoothing menu: its tag (0 daily, 1 ten-daily, 2 monthly, 3 hidden) becomes the interval and
  // the setting "smoothmincov", the item is checked and the report refreshed.
  void itmSmoothClick(QAction& AItem);

  bool GetInclTarget() const { return FRules.InclTarget(); }
  bool GetCorvith() const { return FRules.FCorvith; }
  void SetCorvith(bool AValue) { FRules.FCorvith = AValue; }
  bool GetBlockMean() const { return FRules.FBlockMean; }
  void SetBlockMean(bool AValue) { FRules.FBlockMean = AValue; }
  bool GetIsOffset() const { return FRules.Report().FIsOffset; }
  const TReportCoverRules& Rules() const { return FRules; }
  TPlotLegend& Legend() const { return *FLegend; }
  TSmoothLineList& Lines() const { return *FLines; }

  // The cell callbacks.
  void HeaderCellFill(TReportCell& ACell);
  void TableCellFill(TReportCell& ACell);
  void PlotCellInit(TReportCell& ACell);
  void PlotCellDraw(TReportCellDraw& ACell);
  // The plot into the plot cell, which must have a canvas.
  void DrawCoverPlot(TReportCellDraw& ACell);

  // The table group's comma lines: its two header rows, then a row per data row.
  void GetTableCSV(std::vector<std::string>& ALines);

private:
  TReportCoverRules FRules;
  std::unique_ptr<TPlotLegend> FLegend;
  std::unique_ptr<TSmoothLineList> FLines;
};

}  // namespace reporter
