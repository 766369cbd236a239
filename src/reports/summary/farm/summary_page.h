#pragma once

#include <vector>

#include "reports/summary/modules/report_items.h"

class TCalendar;
class TReportCell;
class TReportModule;
class TStoreObject;

// The rules of the farm and pasture summary pages that need no widget: the selected object and its calendar, the
// axis scales of the two plots, the width of each plot in grid columns (the legend starts at 2 × GraphW), the size of
// the grid's data band, the look of its cells around the placed modules and where each compared item's lines start.
// The page owns its modules (in the subclass); Refresh rebuilds everything from the model.
class TSummaryPage {
public:
  virtual ~TSummaryPage() = default;

  virtual void Refresh(TStoreObject* ASelObject) = 0;
  // The modules placed in the grid, in the order their cells are applied.
  virtual std::vector<const TReportModule*> Modules() const = 0;

  TReportItems Items() const { return TReportItems(FSelObject); }
  // The years of the set's farms are aligned: the set is selected and aligns them.
  bool IsOffset() const { return Items().IsOffset(); }
  bool IsFarmSet() const { return Items().IsFarmSet(); }
  // The footnote "NB: One or more farms do not cover the whole reporting period." is due: the set is selected and
  // some farm's run does not cover its display range.
  bool RangeWarning() const;

  // The value axes' limits from the compared plans: growth from 50, covers from 2000 down to 1111.1111 kg DM/ha, each
  // raised by the potential growth per farm hectare, the maximum targets per grazed hectare and the model covers;
  // the tops then get a tenth more.
  void CalcScales(bool AIsOffset);

  // The cell's look after the basic one (TFrameReport::InitBasicCell): the two plots and the legend rows as
  // owner-drawn spans over rows 0-14, all sides hidden on the row-shading fill, the modules' own cells and their
  // outlines, the page's outer lines (a shadow at its right and bottom).
  void GetCell(TReportCell& ACell) const;
  // Days from the display range's first day to the start of item AItem's run (its display start moved by its years
  // when they are aligned), rounded.
  int ItemStartDay(int AItem) const;

  TStoreObject* FSelObject = nullptr;
  TCalendar* FCal = nullptr;  // the selected object's, not owned; its display range gives the months
  int FMaxCol = 0;            // last column of the data band
  int FMaxRow = 0;            // last row of the data band
  int FGraphW = 0;            // columns of each plot
  float FMaxPGR = 50;         // kg DM/ha/d
  float FMaxCov = 2000;       // kg DM/ha
  float FMinCov = 1111.1111f; // kg DM/ha

protected:
  // The calendar of the selected object; the farm set builds its compare names first.
  void TakeSelObject(TStoreObject* ASelObject);
  // GraphW from the width of the first block: 45 % of it, halves to even.
  static int GraphWidth(int AColCount);
};
