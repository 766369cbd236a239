#pragma once

#include <memory>
#include <string>

#include "analysis/gh_data.h"
#include "controls/plot/plot_lines.h"
#include "frames/base/frame_plot_report.h"
#include "reports/analysis/ghg_page_data.h"
#include "reports/analysis/ghg_summary_cells.h"
#include "reports/analysis/ghg_table_cells.h"

class QAction;
class QMenu;
class TDenomSelect;
class TPanelButton;
class TPlotFrame;
class TQtCanvas;
class TReportCellDraw;
class TReportCellID;

// The greenhouse-gas emissions ("Greenhouse Gas") of the selected block, mob, enterprise, species group, farm, plan
// or of all open farms together, over the display range: two pictures ("CO2E": the total in equivalents with a bar
// per gas, its monthly plot and the emissions per dollar of gross margin, per kilogram of product and per kilogram of
// dry matter eaten; "Breakdown": each gas with its plot, bar and intensities) and monthly tables by source and by
// pathway, chosen on the second tool bar. With the Diagnostic feature the inputs of the stock calculation (of a mob),
// the methane pools, the nitrogen balance and the three nitrous-oxide tables are offered too. The denominator button
// ("ghg", per farm hectare unless chosen otherwise) and the units button (kilograms of each gas or of equivalents,
// kept in "ghgco2e" when the page is freed) apply to every group but "CO2E", which always shows equivalents.
// Nitrogen applications of an unrecognised fertiliser are counted on the warning strip. A new page opens on "CO2E".
class TFrameGHG2 : public TFramePlotReport {
public:
  explicit TFrameGHG2(QWidget* AOwner = nullptr);
  ~TFrameGHG2() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameGHG2Class();

  void SetSelObject(TUndoObject* AObject) override;
  void Refresh() override;
  void SubButtonClick() override;
  void RefreshColor() override;
  // A units item chosen: equivalents with ACO2E, else kilograms of each gas.
  void itmUnitsClick(bool ACO2E);

  const TGHData& GetTree() const { return FGhg; }
  const TGHGPageData& GetPageData() const { return FPage; }
  bool GetShowCO2E() const { return FPage.ShowCO2E; }
  TDenomSelect& GetDenom() const { return *FDenomSel; }
  TPlotFrame& GasBars() const { return *FGasBars; }
  const TPlotLines& TrendLines() const { return FTrendLines; }
  // The sub-buttons in the order of the groups they select.
  TPanelButton* SubButton(int AGroup) const;

  // Draws marked text (see ParseMarkedText) into ARect, fitted from ASize down, centred or from the left edge.
  static void DrawMarkedText(TQtCanvas& ACanvas, const TRect& ARect, int ASize, bool ACentre, const std::string& AText);

  TPanelButton* btnRaw = nullptr;
  TPanelButton* btnPathway = nullptr;
  TPanelButton* btnInputs = nullptr;
  TPanelButton* btnCH4 = nullptr;
  TPanelButton* btnN = nullptr;
  TPanelButton* btnN2OPasture = nullptr;
  TPanelButton* btnN2OManure = nullptr;
  TPanelButton* btnN2OFert = nullptr;
  TPanelButton* btnDenom = nullptr;
  TPanelButton* btnUnits = nullptr;
  QMenu* mnuUnits = nullptr;
  QAction* itmNormal = nullptr;
  QAction* itmCO2E = nullptr;

private:
  void SetupGroups();
  void SetupPlots();
  void SummaryDrawCell(TReportCellDraw& ACell);
  void BreakdownDrawCell(TReportCellDraw& ACell);
  void SummaryCellClick(TReportCellID& ACell);
  void TableHeaderDrawCell(TReportCellDraw& ACell);
  void TableHeaderClick(TReportCellID& ACell);
  void SetPlotFonts(bool AScreen, bool AOverlap);
  void DrawIcons(TReportCellDraw& ACell, int AIcon, bool APairLeft);
  void DrawGasBars(TReportCellDraw& ACell);
  void DrawGasTrend(TReportCellDraw& ACell, int AKind);

  TGHData FGhg;
  TPlotLines FTrendLines;
  std::unique_ptr<TDenomSelect> FDenomSel;
  std::unique_ptr<TPlotFrame> FGasBars;
  TGHGPageData FPage;
  TGHGSummaryCells FSummary;
  TGHGTableCells FTables;
};
