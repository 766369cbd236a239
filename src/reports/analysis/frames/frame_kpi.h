#pragma once

#include <memory>

#include "frames/base/frame_report.h"
#include "reports/analysis/kpi_report.h"

class QMenu;
class TDenomSelect;
class TPanelButton;

// The KPI report ("Key Performance Indicators", the view "KPIs") of a farm's plan or of a plan: what the farm ate,
// produced and earned by species over the display range, or over the month chosen on the range button, against the
// chosen area (the denominator button "kpi": per total, farm, effective or graze hectare, per farm hectare unless
// chosen otherwise), the kilograms of product, of dry matter eaten and of potential growth. A chosen month that has
// left the display range falls back to "All". Another kind of object keeps the figures of the last refresh (none on
// a new page). The footnote's first row links to the help on the area definition.
class TFrameKPI : public TFrameReport {
public:
  explicit TFrameKPI(QWidget* AOwner = nullptr);
  ~TFrameKPI() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameKPIClass();

  void Refresh() override;

  // A range menu item chosen: 0 for "All", else a month code.
  void RangeClick(int AMonthCode);

  int GetSelMonth() const { return FSelMonth; }
  const TKPIReportFigures& GetFigures() const { return FFigures; }
  TDenomSelect& GetDenom() const { return *FDenom; }

  TPanelButton* btnRange = nullptr;
  TPanelButton* btnDenom = nullptr;
  QMenu* mnuRange = nullptr;

private:
  void GetFootNoteCell(TReportCell& ACell) const;

  int FSelMonth = 0;
  // The look of the figures: the era of the display range's first month, whichever month is chosen.
  TMonthEra FEra = meNone;
  std::unique_ptr<TDenomSelect> FDenom;
  TKPIReportFigures FFigures;
  TKPIReportCells FCells;
};
