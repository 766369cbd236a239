#pragma once

#include <memory>

#include "frames/base/frame_report.h"

class QLabel;
class TCalendar;
class TLabelRectListSet;
class TLegend;
class TMobRowList;
class TPlan;
class TReportCellID;

// The "Mob Sizes" view ("Mobs/Farmlets" when the plan has several management units) of a plan, its farm, an
// enterprise, a species group or a unit: a row per mob under a heading per enterprise, each a band across the display
// months whose thickness follows the mob's head and whose colour follows the unit it is in, with a legend of the
// units (and "Off-Farm" for grazed-off animals) in the right-hand column. Unit-aware. A click on a mob opens its
// numbers page in a floating window 640 × 640; on a page that is itself floating, it asks the main window (OnShowView)
// to select the mob and show its "Numbers" view. Read-only.
class TFrameUnitAllocation2 : public TFrameReport {
public:
  static constexpr int kNumbersFormSize = 640;  // pixels, both ways
  static constexpr int kActivityOpen = 125;
  static constexpr int kActivityClick = 126;

  explicit TFrameUnitAllocation2(QWidget* AOwner = nullptr);
  ~TFrameUnitAllocation2() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameUnitAllocation2Class();

  // The base's (which counts the page's activity), then the page's opening for the farm's cloud model.
  void SetSelObject(TUndoObject* AObject) override;
  void Refresh() override;
  // A click on data row ARow.
  void ClickRow(int ARow);

  const TMobRowList& GetRows() const { return *FMobs; }
  const TLegend& GetLegend() const { return *FLegend; }
  TPlan* GetPlan() const { return FPlan; }
  int GetMonths() const { return FMonths; }
  int GetMaxCol() const { return FMaxCol; }

  QLabel* imgHelp;
  QLabel* lblHelp;

private:
  void HeaderCell(TReportCell& ACell) const;
  void DataCell(TReportCell& ACell) const;
  void SetLegendColumns(TReportCell& ACell) const;
  void DrawCell(TReportCellDraw& ACell);
  void DrawLegendCell(TReportCellDraw& ACell, int AItem) const;
  void LogActivity(int ACode) const;

  TPlan* FPlan = nullptr;
  std::unique_ptr<TMobRowList> FMobs;
  std::unique_ptr<TLegend> FLegend;
  TCalendar* FCal = nullptr;
  int FMonths = 0;
  int FMaxRow = -1;
  int FMaxCol = -1;
  std::unique_ptr<TLabelRectListSet> FLabelRects;
};
