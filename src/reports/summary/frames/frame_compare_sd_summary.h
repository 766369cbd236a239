#pragma once

#include <memory>

#include "frames/base/frame_plot_report.h"
#include "frames/plot/smooth_line_list.h"
#include "reports/summary/supplydemand/ds_block1.h"
#include "reports/summary/supplydemand/ss_block1.h"

class QMenu;
class TDenomSelect;
class TFarmContext;
class TPanelButton;
class TReportCell;
class TReportCellDraw;
class TStoreObject;

// The supply and demand summary page ("Supply/Demand") of the set of open farms, a farm or a plan: a plot of each
// compared item's smoothed daily supply and demand with their legend, and under them the monthly supply and demand
// tables with their averages, per the area chosen on the tool bar. The smoothing is kept in the settings
// ("smoothsd", 0 daily, 1 ten-daily, 2 monthly; anything else reads as daily). Read-only; every refresh rebuilds the
// page from the model.
class TFrameCompareSDSummary : public TFramePlotReport {
public:
  explicit TFrameCompareSDSummary(QWidget* AOwner = nullptr);
  ~TFrameCompareSDSummary() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameCompareSDSummaryClass();

  void Refresh() override;
  // Prints with a 9-point group header and a plot free of its aspect ratio; both are put back afterwards, also when
  // printing fails.
  void AddToPrintQueue(bool ANewItem) override;
  void itmSmoothClick(int ATag);

  const TSSBlock1& Block1() const { return FBlock1; }
  const TDSBlock1& Block2() const { return FBlock2; }
  const TDenomSelect& Denom() const { return *FDenom; }
  const TSmoothLineList& Lines() const { return FLines; }
  int FGraphW = 0;
  int FMaxCol = 0;
  int FMaxRow = 0;

  TPanelButton* btnSmooth1 = nullptr;
  TPanelButton* btnDenom = nullptr;
  QMenu* mnuSmooth = nullptr;

private:
  void CheckSmooth();
  void DataGetCell(TReportCell& ACell);
  void DataDrawCell(TReportCellDraw& ACell);
  void DrawPlot(TReportCellDraw& ACell, int AItem);
  void DrawLegend(TReportCellDraw& ACell);
  TStoreObject* SelObject() const;
  int ItemCount() const;

  TSSBlock1 FBlock1;
  TDSBlock1 FBlock2;
  TSmoothLineList FLines;
  std::unique_ptr<TDenomSelect> FDenom;
  TCalendar* FCal = nullptr;  // the selected object's; not owned
  bool FIsOffset = false;
};
