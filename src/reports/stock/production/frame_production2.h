#pragma once

#include <memory>

#include "frames/base/frame_plot_report.h"
#include "reports/stock/production/production_cells.h"
#include "reports/stock/production/production_report.h"

class QAction;
class QMenu;
class TDenomSelect;
class TPlotFrame;
class TReportCellDraw;
class TReportCellID;

// The monthly production report ("Production") of a mob, an enterprise, a species group, a plan or a farm: the
// weight of the kind chosen (live, carcass, fleece, velvet or product weight) that entered, left and was gained by the
// stock month by month, in total, per head or per hectare. Group "Plot" draws the daily gain as bars and, for product
// weight with two or more products, each product's daily gain side by side below it, day for day; group "Table"
// lists the months (or ten-day parts) with the display range's totals and, for product weight, the product, feed
// conversion and gross margin rows. It follows the selected management unit. The options are read from the settings
// when the page is made and written back when it closes; the group last shown opens on the next page of this class.
class TFrameProduction2 : public TFramePlotReport {
public:
  explicit TFrameProduction2(QWidget* AOwner = nullptr);
  ~TFrameProduction2() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameProduction2Class();

  // The base behaviour, then the use of this page counted with the farm's cloud model.
  void SetSelObject(TUndoObject* AObject) override;
  void Refresh() override;

  const TProductionReport& GetReport() const { return FReport; }
  TDenomSelect& GetDenom() const { return *FDenom; }
  TPlotFrame& Plot2() const { return *FPlot2; }

  // The check menus of the tool bar: each item's click handler as the menu calls it.
  void itmUnitsClick(QAction& AItem);
  void itmHousingClick(QAction& AItem);
  void itmOptionsClick(QAction& AItem);
  void itmLocationClick(QAction& AItem);
  void itmLactClick(QAction& AItem);

  TPanelButton* btnLact;
  TPanelButton* btnLocation;
  TPanelButton* btnHousing;
  TPanelButton* btnUnits;
  TPanelButton* btnDenom;
  TPanelButton* btnOptions;
  QMenu* mnuUnits;
  QMenu* mnuHousing;
  QMenu* mnuOptions;
  QMenu* mnuLocation;
  QMenu* mnuLact;

private:
  void CheckMenus();
  void GetPlotCell(TReportCell& ACell);
  void DrawPlotCell(TReportCellDraw& ACell);
  void DrawGainPlot(TReportCellDraw& ACell);
  void DrawProductPlot(TReportCellDraw& ACell);
  // The plot's scale, bottom axis and frame, painted in ARect of the cell's canvas.
  void PreparePlot(TPlotFrame& APlot, TReportCellDraw& ACell, const std::vector<float>& AValues);
  // The zero line and the dashed lines where the mob's name changes, over the plot's axes.
  void DrawPlotLines(TPlotFrame& APlot, TQtCanvas& ACanvas);
  void DrawHeaderCell(TQuorReport& ASender, TReportCellDraw& ACell);
  void HeaderClick(TQuorReport& ASender, TReportCellID& ACell);

  TProductionReport FReport;
  TProductionCells FCells;
  std::unique_ptr<TPlotFrame> FPlot2;
  std::unique_ptr<TDenomSelect> FDenom;
};
