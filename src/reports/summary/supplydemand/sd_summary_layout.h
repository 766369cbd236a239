#pragma once

#include <functional>
#include <string>

class TCalendar;
class TReportModule;

// The shared frame of the supply and demand summary's tables: 2m + 10 columns and ARowCount rows; on every row the
// label column 0 spans 5, the name column 5 spans 3, month j owns columns 8 + 2j and 9 + 2j and "Avg." the last two;
// cell (0, 0) spans 8; row 0 is the shaded, bold header; the rows below lose their top and bottom lines.
void LayoutSDSummary(TReportModule& AModule, const TCalendar& ACal, int ARowCount, bool AIsOffset);

// A row's average over its filled months, each weighted by its days whatever its value; blank unless both sums are
// above 0.
class TSDAverage {
public:
  void Add(double AValue, int ADays) {
    FSum += AValue * ADays;
    FDays += ADays;
  }
  std::string Text() const;

private:
  double FSum = 0;
  int FDays = 0;
};

// The "0.0" text of the summary's figures.
std::string SDFormat(double AValue);

// Each item plot's width in grid columns over a table of AColCount columns: 0.85 of them for one compared item, else
// 0.9 of them shared by the items, rounded half to even.
int SDGraphWidth(int AColCount, int AItemCount);

class TPlan;

// The day lines of one compared plan's plot: for every day of every period of the plan's stock list over all units,
// the day (moved back by the plan's years when they are aligned, AIsOffset), the daily net pasture growth of the model
// period holding it plus the period's daily supplement eaten (supply), and the period's daily feed eaten (demand), in
// kg DM per the denominator ADenom, housing included.
void ForEachSDDay(TPlan& APlan, bool AIsOffset, char ADenom,
                  const std::function<void(int ADay, float ASupply, float ADemand)>& AEach);
