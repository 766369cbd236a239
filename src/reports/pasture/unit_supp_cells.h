#pragma once

#include <string>
#include <vector>

#include "model/calendar/month_era.h"

class TCalendar;
class TFarm;
class TFarmlet;
class TReportCell;
class TUnitFeed;

// How the unit supplements page shows its figures: feed units, tonnes of DM or tonnes of utilised DM. The values
// are those of the feed measures (fmTDM 3, fmUtilTDM 4).
enum TUnitFeedMeasure { ufUnits = 0, ufTonnesDM = 3, ufTonnesUtilDM = 4 };

// The measure of every unit supplements page: one choice for the run of the program, shared by every page and
// never stored. Feed units at start.
TUnitFeedMeasure GetUnitFeedMeasure();
void SetUnitFeedMeasure(TUnitFeedMeasure AMeasure);
// "Units", "DM" or "Utilised DM".
std::string UnitFeedMeasureCaption(TUnitFeedMeasure AMeasure);

// The table of the supplements fed to one management unit: the display months as rows and one column per unit feed
// (feed i in data column i + 1) between the month column and an empty last column. The column header has two
// columns for each data column, 0.9 and 0.1 wide: a feed's name over its close box, and at the end the drop-down of
// the farm's feeds that the unit is not yet fed, which adds one. Figures are typed per month in the shared measure.
// The frame gives each cell its standard look (first-level header, second-level header or data, as HeaderLook etc.
// say) and then hands it here.
class TUnitSuppCells {
public:
  static constexpr const char* kSelectFeed = "Select a Feed";
  static constexpr const char* kFootNote =
      "This supplement is only fed to the selected unit, and is additional to any feeding defined at farm level.";

  // After a refresh: the unit shown (none: only the month column), and whether the page is locked.
  void Update(TFarmlet* AUnit, bool ALocked);
  TFarmlet* GetUnit() const { return FUnit; }
  // 2 × feeds + 3: the last column of the column header; feeds + 1: the last of the data and total bands.
  int GetMaxCol1() const { return FMaxCol1; }
  int GetMaxCol2() const { return FMaxCol2; }
  // Display months − 1.
  int GetMaxRow() const { return FMaxRow; }
  int FeedCount() const;

  // Which data cells take the second-level header look (the month column) and which the first-level (the last).
  bool IsMonthColumn(int ACol) const { return ACol == 0; }
  // The era of the display month of a data row (meNone without a calendar or a month there).
  TMonthEra MonthEra(int ARow) const;
  bool IsLastColumn(int ACol) const { return ACol == FMaxCol2; }
  // A header column that is a feed's close box (row 0, odd, from 3 to FMaxCol1 − 2).
  bool IsCloseBox(int ACol, int ARow) const;

  void HeaderCell(TReportCell& ACell) const;
  void DataCell(TReportCell& ACell) const;
  void TotalCell(TReportCell& ACell) const;
  static void FootNoteCell(TReportCell& ACell);

  // "Select a Feed", then the captions of the farm's feeds that are no cash crop and not yet fed to the unit, sorted.
  std::vector<std::string> FeedChoices() const;
  // A feed chosen in the drop-down: the undo step ("Add", "Feed", the unit's name), the unit's snapshot, and a unit
  // feed of the farm's feed of that caption. "Select a Feed", an unknown caption or a locked page add nothing.
  bool ChooseFeed(const std::string& ACaption);
  // A click in the column header: on a close box of an unlocked page, the undo step ("Delete", the feed's caption,
  // the unit's name) and the unit's snapshot, then the unit feed of that pair leaves the intake.
  bool CloseBoxClick(int ACol, int ARow);
  // A figure typed in a feed column for the month of ARow, in the shared measure, for the whole month.
  bool DataEdited(int ACol, int ARow, double AValue);
  // The figure shown for feed AFeed (from 0) in display month ARow.
  double Value(int AFeed, int ARow) const;

private:
  TUnitFeed* FeedOfColumn(int ADataCol) const;
  int MonthCode(int ARow) const;

  TFarmlet* FUnit = nullptr;  // not owned
  TFarm* FFarm = nullptr;
  TCalendar* FCal = nullptr;
  bool FLocked = false;
  int FMaxCol1 = 3;
  int FMaxCol2 = 1;
  int FMaxRow = -1;
};
