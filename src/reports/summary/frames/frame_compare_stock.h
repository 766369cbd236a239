#pragma once

#include "frames/base/frame_plot_report.h"
#include "reports/summary/stock/stock_summary_page.h"

class QMenu;
class TPanelButton;
class TReportCell;
class TReportCellDraw;

// The stock summary page ("Stock Report") of the set of open farms, a farm or a plan: for one stock class or mob,
// chosen from the tool bar's menu, a live-weight plot and an intake plot of each compared item with their legend, and
// under them the monthly table of end numbers, end weights, growth and intake. The choice is remembered for the next
// stock summary of the program run. Read-only; every refresh rebuilds the page from the model.
class TFrameCompareStock : public TFramePlotReport {
public:
  explicit TFrameCompareStock(QWidget* AOwner = nullptr);
  ~TFrameCompareStock() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameCompareStockClass();

  void Refresh() override;
  // Exports with no column-header rows and prints with a 9-point group header and a plot free of its aspect ratio;
  // both are put back afterwards, also when the output fails.
  void AddToPrintQueue(bool ANewItem) override;
  TRenderedBlock RenderGroupToFile(TQuorReport& AReport, const std::string& ACaption, const std::string& ASubCaption,
                                   int AGroup, bool ANoVersion) override;

  const TStockSummaryPage& Page() const { return FPage; }
  // The choice the next stock summary starts from: −1 at start.
  static int& RememberedChoice();

  TPanelButton* btnStockClass = nullptr;
  QMenu* mnuStockClass = nullptr;

private:
  void RebuildMenu();
  void ItemClick(int ATag);
  void HeaderGetCell(TReportCell& ACell);
  void DataGetCell(TReportCell& ACell);
  void DataDrawCell(TReportCellDraw& ACell);
  void DrawPlot(TReportCellDraw& ACell, bool AIntake);
  void DrawLegend(TReportCellDraw& ACell);

  TStockSummaryPage FPage;
};
