#pragma once

#include <optional>
#include <string>

#include "frames/base/frame_plot_report.h"
#include "frames/plot/smooth_line_list.h"

class QMenu;
class TCompareItemList;
class TCompareTable;
class TDenomSelect;
class TPanelButton;
class TPlan;
class TReportCell;
class TReportCellDraw;
class TReportCellEdit;

// The base of the comparison pages that set farms, or the farmlets of one plan, side by side month by month (feed
// demand, supply, supply less demand and greenhouse gas): a "Plot" tab of one line per compared source beside its
// legend, and a "Table" tab of a row per month or ten-day part and a column per source, with "Total" and "Difference"
// columns where they apply, the farmlets' include-in-report tick boxes under their names (a tick flips the farmlet's
// flag, a plain flag with no undo step, and refreshes the page) and the farm set's coverage footnote. The subclass
// holds the comparison (ATable, its member: the base keeps the reference and reads it only once the page is built)
// and answers the hooks below; the denominator selector is the base's.
class TFrameComparePlots : public TFramePlotReport {
public:
  TFrameComparePlots(QWidget* AOwner, TCompareTable& ATable, const char* ADenomKey, const char* ATopCaption,
                     int ASelGroup);
  ~TFrameComparePlots() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameComparePlotsClass();

  TDenomSelect& Denom() const { return *FDenom; }
  char DenomCode() const;
  // The text written out leaves an excluded farmlet's column out, as print does; the screen keeps it in grey.
  void ExportToFile(std::ostream& AFile, bool ADataOnly) override;
  // Flips the include-in-report flag of the farmlet of table column ACol and refreshes: the tick box's after-edit.
  void HeaderTickEdited(int ACol);

  TPanelButton* btnDenom = nullptr;

protected:
  TCompareItemList& Items();
  int MaxCol() const;
  int MaxRow() const;
  bool ShowTickBoxes() const;

  // The hooks of a comparison.
  virtual std::optional<float> TableValue(int ACol, int ARow) = 0;
  virtual int Decimals() const = 0;
  virtual std::string HeaderUnit() const = 0;
  virtual std::string HeaderDenomLine() const = 0;
  // An excluded farmlet's column is written in grey.
  virtual bool GreyExcluded() const { return true; }
  virtual void FillLines(TSmoothLineList& ALines) = 0;
  virtual float AxisMax(const TSmoothLineList& ALines) const = 0;
  virtual float AxisMin(const TSmoothLineList& ALines) const = 0;
  // A black line across the plot at 0 when the axis holds it.
  virtual bool ZeroLine() const { return false; }

  // The table bands sized to the hooks' columns and rows, the header's tick-box row when asked, the footnote when
  // ARangeWarning; then a repaint.
  void SizeTable(bool ARangeWarning, bool AHideSelection);
  // The table's data look for a value cell (used by the totals row too).
  void ValueCellText(TReportCell& ACell, std::optional<float> AValue);
  bool ExcludedColumn(int ACol);

  TSmoothLineList FLines;

private:
  void GetHeaderCell(TReportCell& ACell);
  void GetDataCell(TReportCell& ACell);
  void DrawPlotCell(TReportCellDraw& ACell);
  void DrawPlot(TReportCellDraw& ACell);

  // The table bands' spans and widths asked again, for the screen or for the text written out.
  void ResetTableSpans();

  TCompareTable& FTable;
  std::unique_ptr<TDenomSelect> FDenom;
  bool FExporting = false;  // the cells are asked for the text written out
};
