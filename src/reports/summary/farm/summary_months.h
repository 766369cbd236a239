#pragma once

#include <functional>
#include <string>
#include <vector>

class TCalendar;
class TLandPeriodSet;
class TModelPeriodSet;
class TPlan;
class TPlanFinancialPeriodSet;
class TReportItems;
class TReportModule;
class TStockPeriodSet;

// What the summary blocks read of one compared item in one display month: the month's code as the item's own
// (shifted by 100 × its calendar's OffsetYears when the years are aligned), whether that month lies in the item's run,
// and the whole-month sets of the plan's all-units lists (null when a list has no such month). The lists fill
// themselves on demand, and filling one may fill another again, so a set is fetched where it is read and not kept.
class TSummaryMonth {
public:
  // The item's month for the display month code ADisplayCode. AByOffset looks the month up by the display code with
  // the offset flag (the lists shift it); otherwise the code is shifted here first and looked up plainly. Both reach
  // the same month.
  TSummaryMonth(TPlan& APlan, int ADisplayCode, bool AIsOffset, bool AByOffset = false);

  int Code() const { return FCode; }  // the item's own month code
  bool InRange() const { return FInRange; }
  TLandPeriodSet* Land() const;
  TModelPeriodSet* Model() const;
  TStockPeriodSet* Stock() const;
  TPlanFinancialPeriodSet* Financial() const;

private:
  TPlan& FPlan;
  int FCode;
  bool FInRange;
  int FLookUpCode;    // the code handed to the lists
  bool FLookUpFlag;   // the offset flag handed to them
};

// The display months' codes of ACal (none without a calendar).
std::vector<int> DisplayCodes(const TCalendar* ACal);
// The caption of display month AIndex over the block's header: the initial from 15 months on, else "mmm" when the
// years are aligned and "mmm yy" otherwise.
std::string MonthCaption(const TCalendar& ACal, int AIndex, bool AIsOffset);

// The shared frame of the monthly blocks: 2m + 8 columns and ARowCount rows; on every row the label column 0 spans 5,
// the name column 5 spans 3 and month j owns columns 8 + 2j and 9 + 2j; cell (0, 0) spans 8; row 0 is the shaded,
// bold header with the month captions; the rows below lose their top and bottom lines. AExtraPairs more two-column
// cells follow the months (an average column, say), laid out alike and without a caption.
void LayoutMonthly(TReportModule& AModule, const TCalendar& ACal, int ARowCount, bool AIsOffset, int AExtraPairs = 0);
// A section of a table from row AFirst to ALast: a top line on its first row and a bottom line on its last across
// columns AFromCol to AToCol (inclusive).
void BoxSection(TReportModule& AModule, int AFirst, int ALast, int AFromCol, int AToCol);

// Every display month of every compared item that lies in the item's run, with the grid column of its month in a
// monthly block (8 + 2j), its month (AByOffset as TSummaryMonth) and its first farm's target cover text (",0", empty
// unless above 0).
using TItemMonthEvent =
    std::function<void(int AItem, int ACol, const TSummaryMonth& AMonth, const std::string& ATarget)>;
void ForEachItemMonth(const TReportItems& AItems, bool AIsOffset, bool AByOffset, const TItemMonthEvent& AEvent);

// Number texts of the summaries: ",0", ",0.0" and so on, "." as the point whatever the locale.
std::string SummaryFormat(double AValue, const char* APattern);
