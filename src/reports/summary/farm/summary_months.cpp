/*
 * Gives the summary blocks their shared month handling and grid layout. DisplayCodes lists the
 * months shown, and a TSummaryMonth ties one of those codes to a plan, shifting it by the plan's
 * own year offset and finding its period sets. LayoutMonthly prepares the table, BoxSection frames
 * its sections, and ForEachItemMonth visits each item and month in range with the matching column.
 * LayoutMonthly must run before BoxSection, because it clears the frames below the header.
 */
#include "reports/summary/farm/summary_months.h"

#include "common/number_format.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/plan.h"
#include "model/land/target.h"
#include "model/finance/plan_financial_period_list.h"
#include "model/finance/plan_financial_period_list_set.h"
#include "model/periods/land_period_list.h"
#include "model/periods/land_period_list_set.h"
#include "model/periods/model_period_list.h"
#include "model/periods/model_period_list_set.h"
#include "model/periods/stock_period_list.h"
#include "model/periods/stock_period_list_set.h"
#include "reports/summary/modules/report_items.h"
#include "reports/summary/modules/report_module.h"

// The year shift happens either here or in the period lists, not in both. With an offset of 2
// years, the lists get the code + 200 and a false flag, or with AByOffset the plain code and a
// true flag. FCode holds the shifted code in both cases. A plan without a calendar is never in
// range.
TSummaryMonth::TSummaryMonth(TPlan& APlan, int ADisplayCode, bool AIsOffset, bool AByOffset) : FPlan(APlan) {
  const TCalendar* cal = APlan.GetCal();
  FCode = ADisplayCode + (AIsOffset && cal ? 100 * cal->GetOffsetYears() : 0);
  FInRange = cal && cal->GetRun().GetMonthCodeInRangeOffset(ADisplayCode, AIsOffset);
  FLookUpCode = AByOffset ? ADisplayCode : FCode;
  FLookUpFlag = AByOffset && AIsOffset;
}

// Like the three lookups after it, reads the plan's all-units list and returns null when the set
// or the list is absent, so callers must test the result.
TLandPeriodSet* TSummaryMonth::Land() const {
  TLandPeriodListSet* set = FPlan.GetLandPeriods();
  TLandPeriodList* list = set ? set->GetAllUnits() : nullptr;
  return list ? list->GetMonthByCodeOffset(FLookUpCode, 0, FLookUpFlag) : nullptr;
}

TModelPeriodSet* TSummaryMonth::Model() const {
  TModelPeriodListSet* set = FPlan.GetModelPeriods();
  TModelPeriodList* list = set ? set->GetAllUnits() : nullptr;
  return list ? list->GetMonthByCodeOffset(FLookUpCode, 0, FLookUpFlag) : nullptr;
}

TStockPeriodSet* TSummaryMonth::Stock() const {
  TStockPeriodListSet* set = FPlan.GetStockPeriods();
  TStockPeriodList* list = set ? set->GetAllUnits() : nullptr;
  return list ? list->GetMonthByCodeOffset(FLookUpCode, 0, FLookUpFlag) : nullptr;
}

TPlanFinancialPeriodSet* TSummaryMonth::Financial() const {
  TPlanFinancialPeriodListSet* set = FPlan.GetFinancialPeriods();
  TPlanFinancialPeriodList* list = set ? set->GetAllUnits() : nullptr;
  return list ? list->GetMonthByCodeOffset(FLookUpCode, 0, FLookUpFlag) : nullptr;
}

std::vector<int> DisplayCodes(const TCalendar* ACal) {
  std::vector<int> result;
  if (!ACal) return result;
  const TMonthList& months = ACal->GetDisplay().GetMonths();
  for (int j = 0; j < months.GetCount(); ++j) result.push_back(months.GetMonth(j)->GetCode());
  return result;
}

std::string MonthCaption(const TCalendar& ACal, int AIndex, bool AIsOffset) {
  const TMonthList& months = ACal.GetDisplay().GetMonths();
  const TMonth* month = months.GetMonth(AIndex);
  if (!month) return {};
  // Up to 14 months have room for the short caption; from 15 on only the initial is used.
  return months.GetCount() > 14 ? month->GetInitial() : month->GetShortCaption1(AIsOffset);
}

void LayoutMonthly(TReportModule& AModule, const TCalendar& ACal, int ARowCount, bool AIsOffset, int AExtraPairs) {
  const int m = ACal.GetDisplay().GetMonths().GetCount();
  // The label takes 5 columns, the name 3 and each month 2, so month j starts at column 8 + 2j.
  // Twelve months give 32 columns; extra pairs follow the months without a caption.
  const int cols = 2 * (m + AExtraPairs) + 8;
  AModule.MakeCells(cols, ARowCount);
  for (int r = 0; r < ARowCount; ++r) {
    AModule.Local(0, r).ColSpan = 5;
    AModule.Local(5, r).ColSpan = 3;
    for (int c = 8; c < cols; c += 2) AModule.Local(c, r).ColSpan = 2;
  }
  // Replaces the span of 5 set by the loop, so the header's label and name columns form one cell.
  AModule.Local(0, 0).ColSpan = 8;
  for (int c = 0; c < cols; ++c) {
    AModule.Local(c, 0).Shaded = true;
    AModule.Local(c, 0).Bold = true;
  }
  for (int j = 0; j < m; ++j) AModule.Local(8 + 2 * j, 0).Text = MonthCaption(ACal, j, AIsOffset);
  for (int r = 1; r < ARowCount; ++r)
    for (int c = 0; c < cols; ++c) {
      AModule.Local(c, r).FrameTop = false;
      AModule.Local(c, r).FrameBottom = false;
    }
}

void BoxSection(TReportModule& AModule, int AFirst, int ALast, int AFromCol, int AToCol) {
  for (int c = AFromCol; c <= AToCol; ++c) {
    AModule.Local(c, AFirst).FrameTop = true;
    AModule.Local(c, ALast).FrameBottom = true;
  }
}

void ForEachItemMonth(const TReportItems& AItems, bool AIsOffset, bool AByOffset, const TItemMonthEvent& AEvent) {
  const std::vector<int> codes = DisplayCodes(AItems.GetCal());
  for (int i = 0; i < AItems.GetItemCount(); ++i) {
    TPlan* plan = AItems.GetPlan(i);
    if (!plan) continue;
    const TFarm* farm = plan->GetOwnerFarm();
    for (size_t j = 0; j < codes.size(); ++j) {
      // The codes come from the items' common calendar, while the shift and the range check use
      // each plan's own.
      const TSummaryMonth month(*plan, codes[j], AIsOffset, AByOffset);
      if (!month.InRange()) continue;
      std::string target;
      if (farm) {
        // Looked up at the shifted code whatever AByOffset says; a target of 0 or less leaves the
        // text empty.
        const float cover = farm->GetTarget().GetTargetCover(month.Code());
        if (cover > 0) target = SummaryFormat(cover, ",0");
      }
      // The column follows the display index, so skipped months leave a gap instead of moving
      // later ones left.
      AEvent(i, 8 + 2 * static_cast<int>(j), month, target);
    }
  }
}

std::string SummaryFormat(double AValue, const char* APattern) { return FormatPattern(AValue, APattern); }
