/*
 * Resolves the selection into a plan, its stock and land periods and a list of members, then fills
 * the allocation table's cells from them. Update does the resolving and must come before any cell
 * is asked for; the cell methods only look up the period set of their row and member. SetValue is
 * the common end of data and average cells and picks between intake and percent. Cell methods are
 * const yet can set FNoLand through CodeFor, so the header and plot captions depend on the cells
 * handled since the last Update.
 */
#include "reports/stock/allocation/allocation_cells.h"

#include "common/text/text_utils.h"
#include "controls/grid/report_cell.h"
#include "controls/palette/report_colors.h"
#include "common/draw/color_utils.h"
#include "model/calendar/calendar.h"
#include "model/core/farm.h"
#include "model/core/farmlet.h"
#include "model/core/livestock_group.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/core/plan.h"
#include "model/periods/diet_field.h"
#include "model/periods/intake_field.h"
#include "model/periods/intake_sub_field.h"
#include "model/periods/land_period_list.h"
#include "model/periods/land_period_list_set.h"
#include "model/periods/simple_field1.h"
#include "model/periods/stock_data.h"
#include "model/periods/stock_period_list.h"
#include "model/periods/stock_period_list_set.h"
#include "model/periods/stock_period_set.h"
#include "model/periods/stock_sub_data.h"
#include "model/stock/enterprise.h"
#include "model/stock/mob.h"

namespace {

constexpr TColour kAllocationSeparator = 0x808080;  // the grey lines between the months of ten-day rows
constexpr float kAllocationHeadroom = 1.1f;          // the intake axis reaches a tenth above the largest period

// Standard dry matter eaten in the field (pasture and supplements) of one location's results.
const TSimpleField& AllocationStdDM(const TStockSubData& APart) {
  return APart.GetDemandField().GetTotal().GetEaten().GetStdDM();
}

}  // namespace

void TAllocationCells::Update(TUndoObject* ASelection, int AUnit, char ADenomCode, const std::string& ADenomCaption,
                              TAllocationType AType, bool ATenDaily) {
  FData.Clear();
  FSelection = ASelection;
  FSelCode = ASelection ? ASelection->GetCode() : ' ';
  FUnit = AUnit;
  FDenomCode = ADenomCode;
  FDenomCaption = ADenomCaption;
  FType = AType;
  FTenDaily = ATenDaily;
  FPlan = nullptr;
  FOwnList = nullptr;
  FLandPeriods = nullptr;
  FMobMembers = false;
  // CodeFor only ever sets this flag, so this is the one place it is cleared; a single month
  // without area keeps it on until the next Update.
  FNoLand = false;
  auto* object = dynamic_cast<TFarmObject*>(ASelection);
  FCal = object ? object->GetCal() : nullptr;

  TEnterprise* enterprise = nullptr;
  TSpeciesGroup* group = nullptr;
  if (FSelCode == 'E' && (enterprise = dynamic_cast<TEnterprise*>(ASelection))) {
    FPlan = TPlan::GetOwnerPlan(enterprise);
    FOwnList = enterprise->GetStockPeriods().GetByUnit(AUnit);
    FMobMembers = true;
  } else if (FSelCode == 'G' && (group = dynamic_cast<TSpeciesGroup*>(ASelection))) {
    FPlan = TPlan::GetOwnerPlan(group);
    FOwnList = group->GetStockPeriods().GetByUnit(AUnit);
    FMobMembers = true;
  } else if (auto* farm = dynamic_cast<TFarm*>(ASelection); farm && FSelCode == 'F') {
    FPlan = farm->FindPlan();
  } else if (auto* plan = dynamic_cast<TPlan*>(ASelection); plan && FSelCode == 'P') {
    FPlan = plan;
  }
  // An enterprise or group already has its own list from above. A farm or plan has none yet, and
  // takes the plan's total for the unit as the base for percentages.
  if (FPlan && !FMobMembers && FPlan->GetStockPeriods()) FOwnList = FPlan->GetStockPeriods()->GetByUnit(AUnit);
  if (FPlan && FPlan->GetLandPeriods()) FLandPeriods = FPlan->GetLandPeriods()->GetByUnit(AUnit);

  if (FPlan && FCal) {
    const TMonthRange& display = FCal->GetDisplay();
    // One code serves the whole range for the plot data, whereas table cells choose theirs month
    // by month. This call can already set FNoLand.
    const char code = CodeFor(display.GetStartDateInt(), display.GetEndDateInt());
    if (enterprise)
      FData.FillFromEnterprise(*enterprise, AUnit, code);
    else if (group)
      FData.FillFromGroup(*group, AUnit, code);
    else if (FSelCode == 'F')
      FData.FillFromPlan(*FPlan, AUnit, code);
    else
      FData.FillFromPlanByEnterprise(*FPlan, AUnit, code);
  }
  FMobNum = FData.Mobs().VisibleCount();
  const int months = FCal ? FCal->GetDisplay().GetCount() : 0;
  // Twelve display months give a last row of 35 with ten-day rows and 11 without; no months give
  // -1.
  FMaxRow = (FTenDaily ? months * 3 : months) - 1;
}

char TAllocationCells::CodeFor(int ADate1, int ADate2) const {
  // The test is on farm area whatever denominator was chosen. A missing land list is handled like
  // an area of 0, so the caller gets a daily total instead of a division by no land.
  if (FLandPeriods && FLandPeriods->AvgAreaBetween('F', ADate1, ADate2) != 0) return FDenomCode;
  FNoLand = true;
  return 'T';
}

const TMonth* TAllocationCells::RowMonth(int ARow, int& ASubCode) const {
  // With ten-day rows, row 7 is month index 2 and sub-code 2, the middle third of the third month.
  // Sub-code 0 stands for the month as a whole.
  ASubCode = FTenDaily ? ARow % 3 + 1 : 0;
  const int index = FTenDaily ? ARow / 3 : ARow;
  return FCal ? FCal->GetDisplay().GetMonths().GetMonth(index) : nullptr;
}

// The member's source object decides where its periods are found. Mobs and enterprises have their
// own lists, narrowed to FUnit; a farmlet is itself a unit, so its own index selects from the
// plan's lists and FUnit plays no part. A source of another kind gives null and a blank value.
TStockPeriodList* TAllocationCells::MemberList(const TAllocationMob& AMember) const {
  if (auto* mob = dynamic_cast<TMob*>(AMember.Source)) return mob->GetStockPeriods().GetByUnit(FUnit);
  if (auto* enterprise = dynamic_cast<TEnterprise*>(AMember.Source))
    return enterprise->GetStockPeriods().GetByUnit(FUnit);
  if (auto* farmlet = dynamic_cast<TFarmlet*>(AMember.Source); farmlet && FPlan && FPlan->GetStockPeriods())
    return FPlan->GetStockPeriods()->GetByUnit(farmlet->SelfIndex());
  return nullptr;
}

TStockPeriodSet* TAllocationCells::RowSet(TStockPeriodList* AList, const TMonth* AMonth, int ASubCode) {
  if (!AList) return nullptr;
  // A null month means the whole display range, which is how the average row asks for its set.
  return AMonth ? AList->GetMonthByCode(AMonth->GetCode(), ASubCode) : &AList->GetDisplay();
}

void TAllocationCells::SetSides(TReportCell& ACell) const {
  ACell.Frame().SetVisible(false);
  if (ACell.Col() == 0) ACell.Frame().Left().Show();
  if (ACell.Col() == FMobNum) ACell.Frame().Right().Shadow();
  if (FTenDaily && ACell.Col() == 0) ACell.Frame().Right().Show();
  if (FTenDaily && ACell.Col() == 1) ACell.Frame().Left().Show();
}

void TAllocationCells::HeaderCell(TReportCell& ACell) const {
  const int row = ACell.Row();
  const int col = ACell.Col();
  ACell.SetColor(kHeaderCellColor);
  ACell.Frame().SetVisible(false);
  if (row == 0) ACell.Frame().Top().Show();
  if (row == 1) ACell.Frame().Bottom().Show();
  if (col == 0) ACell.Frame().Left().Show();
  if (col == FMobNum) ACell.Frame().Right().Shadow();
  if (col == 0) {
    if (row == 0) ACell.SetOwnerDraw(true);
    if (FType == atPercent)
      ACell.SetText(row == 0 ? "Percent" : "of Demand");
    else
      ACell.SetText(row == 0 ? "Intake kgDM" : FNoLand ? "/day" : FDenomCaption + "/d");
    return;
  }
  // Without members FMobNum is 0 and only the month column is filled; this also keeps the member
  // index below within range.
  if (col > FMobNum) return;
  const auto [first, second] = SplitInTwoLines(FData.Mobs().GetVisibleMob(col - 1).Name);
  ACell.SetText(row == 0 ? first : second);
}

void TAllocationCells::DataCell(TReportCell& ACell) const {
  const int row = ACell.Row();
  const int col = ACell.Col();
  SetSides(ACell);
  if (row == 0) ACell.Frame().Top().Show();
  if (row == FMaxRow) ACell.Frame().Bottom().Show();
  int subCode = 0;
  const TMonth* month = RowMonth(row, subCode);
  if (subCode == 1) {
    ACell.Frame().Top().Show();
    ACell.Frame().Top().SetColor(kAllocationSeparator);
  }
  if (subCode == 3) {
    ACell.Frame().Bottom().Show();
    ACell.Frame().Bottom().SetColor(kAllocationSeparator);
  }
  // Shading alternates by row, but with ten-day rows the month cell spans three of them and so
  // keeps the plain colour.
  const bool shaded = row % 2 == 1 && !(FTenDaily && col == 0);
  ACell.SetColor(shaded ? GetRowShadingColor(ACell.Preview()) : kDataRowColor);
  if (col == 0) {
    ACell.SetAlignment(caCenter);
    // The caption is written once per month: in its only row (sub-code 0) or in the first of three
    // (sub-code 1), which then covers the other two.
    if (month && subCode <= 1) {
      ACell.SetText(month->GetShortCaption());
      if (subCode == 1) ACell.SetRowSpan(3);
    }
    return;
  }
  // The check matters because SetValue reads a null month as the average, and a row without a
  // month would show the whole range's figure.
  if (month) SetValue(ACell, month, subCode);
}

void TAllocationCells::TotalCell(TReportCell& ACell) const {
  const int col = ACell.Col();
  SetSides(ACell);
  ACell.Frame().Top().Show();
  ACell.Frame().Bottom().Shadow();
  ACell.SetColor(kDataRowColor);
  if (col == 0) {
    ACell.SetAlignment(caCenter);
    ACell.SetText("Average");
    return;
  }
  if (FCal) SetValue(ACell, nullptr, 0);
}

// The format is set before any lookup, so a cell that ends up without a value is still aligned and
// sized like its neighbours. Each missing link, from member list to period set, returns early and
// leaves the cell empty.
void TAllocationCells::SetValue(TReportCell& ACell, const TMonth* AMonth, int ASubCode) const {
  ACell.SetAlignment(caCenterRight);
  ACell.SetWideStr(FType == atPercent ? "100.0" : "00.0");
  ACell.SetDecimals(1);
  ACell.SetBlankZero(true);
  const int col = ACell.Col();
  if (col < 1 || col > FMobNum) return;
  const TStockPeriodSet* set = RowSet(MemberList(FData.Mobs().GetVisibleMob(col - 1)), AMonth, ASubCode);
  if (!set) return;
  // A mob's month counts its grazing off the farm; the average, like the plot, what is eaten on the farm.
  const TStockData& data = set->GetData();
  const TSimpleField& eaten = AllocationStdDM(AMonth && FMobMembers ? data.GetInclOffFarm() : data.GetOnFarm());
  if (FType == atIntake) {
    const TMonthRange& display = FCal->GetDisplay();
    // The code is chosen again for the row's own days: a month without farm area shows its daily
    // total while the other months stay per denominator.
    const char code = AMonth ? CodeFor(AMonth->GetStartDateInt(), AMonth->GetEndDateInt())
                             : CodeFor(display.GetStartDateInt(), display.GetEndDateInt());
    ACell.SetAsFloat(eaten.GetDailyByCode(code));
    return;
  }
  // The selection's figure comes from the same month and sub-code as the member's, so both sides
  // of the percentage cover the same days.
  const TStockPeriodSet* own = RowSet(FOwnList, AMonth, ASubCode);
  if (!own) return;
  const float demand = AllocationStdDM(own->GetData().GetOnFarm()).GetDaily();
  // A member eating 12 a day of the selection's 48 shows 25.0. Both are plain daily amounts, so no
  // area enters the share.
  if (demand > 0) ACell.SetAsFloat(eaten.GetDaily() * 100 / demand);
}

float TAllocationCells::PlotMax() const {
  // A largest period of 20 gives an axis up to 22; percentages always run to 100.
  return FType == atPercent ? 100 : FData.Periods().MaxDM() * kAllocationHeadroom;
}

std::string TAllocationCells::PlotCaption() const {
  if (FType == atPercent) return "% of Demand";
  return FNoLand ? "kgDM/d" : "kgDM" + FDenomCaption + "/d";
}

const TAllocationMob* TAllocationCells::LegendMob(int ARow) const {
  // Row 0 names no member, so row 1 is visible member 0. The result is an address taken from
  // FData, which Update clears and refills, so it should not be held across one.
  if (ARow < 1 || ARow > kLegendRows || ARow > FData.Mobs().VisibleCount()) return nullptr;
  return &FData.Mobs().GetVisibleMob(ARow - 1);
}
