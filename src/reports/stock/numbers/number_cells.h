#pragma once

#include <cstdint>
#include <string>

#include "platform/canvas/bitmap.h"

class TCalendar;
class TEventSet;
class TMob;
class TMobPeriodSet;
class TNumberData;
struct TNumberRow;

// The value of a stock numbers cell: the number and whether it is the tailing count standing in for births (shown in
// italics).
struct TNumberValue {
  int32_t Number = 0;
  bool Italic = false;
};

// The cell rules of a mob's stock numbers table: 13 columns (0 the management-unit strip, 1 the rotated name, 2 the
// date, 3 the age, then "Open", "Born", "Wean", "Die", "Buy", "Sell", "Transfer" "In" and "Out", "Close"), their
// widths, the numbers of each row and of the total row by age group, which cells may be typed and what a typed
// number writes (with its undo entry), the event types the list shows under a cell, and the balance warning.
//
// Reads the mob, its calendar and the rows as they stand on every call; none of them is owned.
class TNumberCells {
public:
  static constexpr int kCols = 13;
  static constexpr int kMaxCol = 12;
  static constexpr TColour kYoungColor = 0xE65304;  // blue
  static constexpr const char* kBalanceWarning = "Open and Close numbers not balanced (Long Term, Mixed Age)";

  struct TOptions {
    bool ShowColors = false;        // the plan shows management units
    bool OffFarmTransfers = false;  // setting "OffFarmTransfers"
    bool TenDaily = false;
    bool Locked = false;
  };

  void SetSource(TMob* AMob, const TNumberData* AData, const TOptions& AOptions);

  // Whether the mob can give birth by the display range's end: the view buttons show and "Born" has width 1.
  bool GetCanGiveBirth() const;
  float GetBirthW() const { return GetCanGiveBirth() ? 1 : 0; }
  // 1 when the mob can be weaned at the display range's start, or is of a single age and starts at 0 months or less.
  float GetWeanW() const;
  // Whether the mob's name changes within the display range (the name column shows).
  bool GetShowNames() const;
  float GetColWidth(int ACol) const;
  // The first row's captions of the column titles ("Transfer" over columns 10-11), and the second's.
  static std::string GetTitle(int ARow, int ACol);

  // The number a cell of a data row shows for age group AAge (0 adults, 1 young); columns below 4 have none.
  TNumberValue GetValue(int ARow, int ACol, int AAge) const;
  // The same over the whole display range, for the total row (births without the tailing stand-in).
  int32_t GetTotal(int ACol, int AAge) const;
  // "MA" for a mixed-age mob, else its age in months in the row's month; blank on young rows.
  std::string GetAgeText(int ARow) const;
  // Whether a data cell may be typed (white).
  bool GetEditable(int ARow, int ACol) const;
  // A typed number written to the model under an undo entry: the adults' opening number, or the deaths, purchases,
  // sales, transfers in or out of the row's age group in the row's month. False, writing nothing, where the cell may
  // not be typed or a young row's "Open" is typed.
  bool SetValue(int ARow, int ACol, int32_t AValue);
  // The undo element of a typed cell ("Initial Number", or the month's short caption and " Deaths" and so on).
  std::string GetEditElement(int ARow, int ACol) const;
  // The undo element recorded on entering a cell: the month's short caption, a space and the column's caption.
  std::string GetEnterElement(int ARow, int ACol) const;
  // The event types the list shows under a cell, bit n for type n.
  uint64_t GetFilter(int ACol) const;
  // Whether the row's events hold an empty event of the column's kinds (the silver corner of the "All" view).
  bool GetHasEmptyEvent(int ARow, int ACol) const;
  // The first and last day of the row's period: its month, or days 1-10, 11-20 or 21 to the month's end.
  bool GetRowDays(int ARow, int32_t& AStart, int32_t& AEnd) const;
  // Whether a data cell's bottom border is 2 pixels wide: in the calendar's current month, on the month's last row
  // in every column and on every row in columns 0-2.
  bool GetPresentBorder(int ARow, int ACol) const;
  // The corner colour of a transfer cell (column 10 the destination's, 11 the source's) when units are shown and the
  // row's events hold a unit move into (or out of) a unit; false otherwise.
  bool GetUnitMarker(int ARow, int ACol, TColour& AColor) const;
  // On a long-term farm, a mixed-age mob whose head at the display range's start differs from its head at its end.
  bool GetUnbalanced() const;

  TEventSet* GetEvents(int ARow) const;
  TMobPeriodSet* GetPeriods(int ARow) const;

private:
  int32_t Count(const TEventSet& AEvents, const TMobPeriodSet* APeriods, int ACol, int AAge, bool ATailing,
                bool& AItalic) const;

  TMob* FMob = nullptr;
  const TNumberData* FData = nullptr;
  TOptions FOptions;
};
