/*
 * Gathers what the production table and plots show for one selection: production data, stock
 * periods for the denominators, feed eaten, gross margin and the row and column limits. Refresh
 * does the work in a fixed order: options first, then the data by selection code, then the bars
 * and sizes that depend on that data. The getters at the end turn a table row or month index into
 * stock data and return null when there is none. The stock periods, calendar, context and mob are
 * pointers into the selected object, so they must not be used after it is gone until another
 * Refresh.
 */
#include "reports/stock/production/production_report.h"

#include <functional>

#include "common/app/tovrel_persist.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/core/aggregate_plan.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/livestock_group.h"
#include "model/core/open_farm_list.h"
#include "model/core/plan.h"
#include "model/finance/financial_parameter.h"
#include "model/finance/plan_financial_data.h"
#include "model/finance/plan_financial_period_list.h"
#include "model/finance/plan_financial_period_list_set.h"
#include "model/finance/plan_financial_period_set.h"
#include "model/finance/stock_financial_data.h"
#include "model/finance/stock_financial_period_list.h"
#include "model/finance/stock_financial_period_list_set.h"
#include "model/finance/stock_financial_period_set.h"
#include "model/periods/diet_field.h"
#include "model/periods/intake_field.h"
#include "model/periods/intake_sub_field.h"
#include "model/periods/model_period_list.h"
#include "model/periods/model_period_list_set.h"
#include "model/periods/stock_data.h"
#include "model/periods/stock_period_list.h"
#include "model/periods/stock_period_list_set.h"
#include "model/periods/stock_period_set.h"
#include "model/periods/stock_sub_data.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "reports/stock/common/mob_name_column.h"

namespace {

constexpr int kProductionPlotRowsOne = 19;  // last plot row without the product plot
constexpr int kProductionPlotRowsTwo = 32;  // with it
constexpr int kProductionMaxCol = 17;
constexpr int kProductionDiagnosticMaxCol = 18;

// Ties a product's caption and colour to the getter of its weight field, held as a member pointer
// so that one loop can test the three products.
struct TProductionBarKind {
  const char* Caption;
  TColour Color;
  TProdField& (TProdPeriod::*Field)() const;
};

// The order must match FProducts and the Index stored in each bar: 0 carcass, 1 fleece, 2 velvet.
const TProductionBarKind kProductionBarKinds[3] = {
    {"Carcass", 0x4F4FFF, &TProdPeriod::GetCarcWt},
    {"Fleece", 0xF0FBFF, &TProdPeriod::GetWoolWt},
    {"Velvet", 0x80FFFF, &TProdPeriod::GetVelvWt},
};

// The margin of the display period of a financial list that has periods; 0 otherwise.
template <class TList>
float DisplayMargin(TList* AList) {
  return AList && AList->GetCount() > 0 ? AList->GetDisplay().GetData().GetMargin().GetDollars() : 0.0f;
}

// The plan's model periods of the unit filled, their pasture quality brought up from the stock periods.
void UpdateModelQuality(TPlan* APlan, int AUnit, TStockPeriodList* AStock) {
  if (!APlan || !APlan->GetModelPeriods()) return;
  if (TModelPeriodList* model = APlan->GetModelPeriods()->GetByUnit(AUnit)) {
    model->ForceRun(false);
    model->UpdatePastureQuality(AStock);
  }
}

}  // namespace

// FProducts points at this object's own members, in the order of the bar kinds.
TProductionReport::TProductionReport() : FProducts{&FCwtData, &FFwtData, &FVwtData} {}

// A stored basis other than "S" becomes 'D', so FDM holds one of two values after reading.
void TProductionReport::ReadSettings() {
  TTovrelPersist& persist = GetPersist();
  FDM = persist.GetAsString("productionDM") == "S" ? 'S' : 'D';
  FTag1 = persist.GetAsInt("productionfilter1");
  FTag2 = persist.GetAsInt("productionfilter2");
  FIncludeEmptyDays = persist.GetAsBool("includeemptydays");
  FFilter1.SetTag(FTag1);
  FFilter2.SetTag(FTag2);
}

// Saves the kept tags rather than asking the filters, so the location that Refresh forces on
// FFilter1 does not reach the settings.
void TProductionReport::WriteSettings() const {
  TTovrelPersist& persist = GetPersist();
  persist.SetAsString("productionDM", std::string(1, FDM));
  persist.SetAsBool("includeemptydays", FIncludeEmptyDays);
  persist.SetAsInt("productionfilter1", FTag1);
  persist.SetAsInt("productionfilter2", FTag2);
}

// An index outside 0 to 2 falls back to the carcass data, so the reference is valid for whatever
// index is passed.
const TProdData& TProductionReport::GetProductData(int AIndex) const {
  return *FProducts[AIndex >= 0 && AIndex < 3 ? AIndex : 0];
}

// Rebuilds the whole report for ASelection and AUnit. A null selection, an unknown code or an
// object of another type than its code suggests ends with no stock periods, and so with FNoValues
// set. ADenomCode is only stored here; the division happens when cells are filled.
void TProductionReport::Refresh(TUndoObject* ASelection, int AUnit, char ADenomCode, bool ADiagnostic) {
  FDenomCode = ADenomCode;
  // The stored housing and milking come back with the tag; no figure here depends on them.
  FFilter1.SetMilking(imAll);
  FFilter1.SetHousing(ihAll);
  // The tags go in before the weight code and the options are read from the filters below.
  FFilter1.SetTag(FTag1);
  FFilter2.SetTag(FTag2);

  // Only product weight needs the three separate product trees; for other kinds they are cleared
  // and not filled.
  const bool product = FFilter1.GetCode() == pcPwt;
  const auto setOptions = [this](TProdData& AData, TProductionCode ACode) {
    AData.ValueDeaths = FFilter2.GetValueDeaths();
    AData.ValueLostFound = FFilter2.GetValueLostFound();
    AData.UseModelWts = FFilter2.GetUseModelWts();
    AData.InclAdult = !FFilter2.GetExclAdults();
    AData.InclMinor = !FFilter2.GetExclOffspring();
    AData.Code = ACode;
  };
  setOptions(FData, FFilter1.GetCode());
  if (product) {
    setOptions(FCwtData, pcCwt);
    setOptions(FFwtData, pcFwt);
    setOptions(FVwtData, pcVwt);
  }
  // Figures of an earlier selection never stay: a selection that fills nothing shows none.
  for (TProdData* data : {&FData, &FCwtData, &FFwtData, &FVwtData}) data->Clear();

  FSelCode = ASelection ? ASelection->GetCode() : ' ';
  // Set after the tag so that it overrides a location stored there. A mob is reported over all
  // locations, other selections on the farm only.
  FFilter1.SetLocation(FSelCode == 'M' ? ilAll : ilOnFarm);
  const bool offFarm = FFilter1.GetLocation() == ilAll;
  // Runs the same fill on the total and, for product weight, on the three product trees, so that
  // they cover the same selection, unit and location.
  const auto fill = [&](const std::function<void(TProdData&)>& AFill) {
    AFill(FData);
    if (product)
      for (TProdData* data : FProducts) AFill(*data);
  };

  // Reset before the switch, because a branch may leave early or fill only some of these; an
  // earlier selection's margin or pointers would otherwise remain.
  FFootNoteRows = 0;
  FDMEaten = 0;
  FGM = 0;
  FStockPeriods = nullptr;
  FCal = nullptr;
  FContext = nullptr;
  FMob = nullptr;
  FNoValues = false;
  switch (FSelCode) {
    case 'A':
      if (auto* farms = dynamic_cast<TFarmData*>(ASelection)) {
        FStockPeriods = &farms->GetCombined().GetStockPeriods();
        if (farms->RangeWarning()) FFootNoteRows = 1;
        FCal = &farms->GetCal();
        FContext = &farms->GetContext();
        for (int f = 0; f < farms->GetFarms().GetCount(); ++f)
          if (TPlan* plan = farms->GetFarms().GetFarm(f)->GetPlan(); plan && plan->GetModelPeriods())
            if (TModelPeriodList* model = plan->GetModelPeriods()->GetAllUnits()) model->ForceRun(false);
        FGM = DisplayMargin(&farms->GetCombined().GetFinancialPeriods());
      }
      break;
    case 'E':
      if (auto* ent = dynamic_cast<TEnterprise*>(ASelection)) {
        FStockPeriods = ent->GetStockPeriods().GetByUnit(AUnit);
        FCal = ent->GetCal();
        fill([&](TProdData& AData) { AData.FillFromEnterprise(*ent, AUnit, offFarm); });
        if (auto* farm = dynamic_cast<TFarm*>(ent->GetFarm())) FContext = &farm->GetContext();
        UpdateModelQuality(TPlan::GetOwnerPlan(ent), AUnit, ent->GetStockPeriods().GetByUnit(AUnit));
        FGM = DisplayMargin(ent->GetFinancialPeriods().GetByUnit(AUnit));
      }
      break;
    case 'G':
      if (auto* group = dynamic_cast<TSpeciesGroup*>(ASelection)) {
        FStockPeriods = group->GetStockPeriods().GetByUnit(AUnit);
        FCal = group->GetCal();
        fill([&](TProdData& AData) { AData.FillFromGroup(*group, AUnit, offFarm); });
        if (auto* farm = dynamic_cast<TFarm*>(group->GetFarm())) FContext = &farm->GetContext();
        UpdateModelQuality(TPlan::GetOwnerPlan(group), AUnit, group->GetStockPeriods().GetByUnit(AUnit));
        FGM = DisplayMargin(group->GetFinancialPeriods().GetByUnit(AUnit));
      }
      break;
    case 'M':
      if (auto* mob = dynamic_cast<TMob*>(ASelection)) {
        FMob = mob;
        // No gross margin is read for a mob: FGM stays 0 and the table leaves that cell blank.
        FStockPeriods = mob->GetStockPeriods().GetByUnit(AUnit);
        FCal = mob->GetCal();
        fill([&](TProdData& AData) { AData.FillFromMob(*mob, AUnit, offFarm); });
        if (auto* farm = dynamic_cast<TFarm*>(mob->GetFarm())) FContext = &farm->GetContext();
        UpdateModelQuality(TPlan::GetOwnerPlan(mob), AUnit, mob->GetStockPeriods().GetByUnit(AUnit));
      }
      break;
    case 'F':
    case 'P': {
      auto* farm = FSelCode == 'F' ? dynamic_cast<TFarm*>(ASelection) : nullptr;
      // A farm is reported through its plan. Without a plan the branch ends here, and the missing
      // stock periods lead to FNoValues.
      TPlan* plan = farm ? farm->GetPlan() : FSelCode == 'P' ? dynamic_cast<TPlan*>(ASelection) : nullptr;
      if (!plan) break;
      FStockPeriods = plan->GetStockPeriods() ? plan->GetStockPeriods()->GetByUnit(AUnit) : nullptr;
      // The whole farm's production for a farm, as its stock periods are the unit's.
      const int fillUnit = farm ? -1 : AUnit;
      fill([&](TProdData& AData) { AData.FillFromPlan(*plan, fillUnit, offFarm); });
      if (farm) {
        FCal = farm->GetCal();
        FContext = &farm->GetContext();
      } else {
        FCal = plan->GetCal();
        FContext = plan->GetContext();
      }
      UpdateModelQuality(plan, AUnit, FStockPeriods);
      if (plan->GetFinancialPeriods()) FGM = DisplayMargin(plan->GetFinancialPeriods()->GetByUnit(AUnit));
      // A plan without enterprises shows blank cells even though its stock periods may exist.
      FNoValues = plan->GetEnterprises().GetCount() == 0;
      break;
    }
    default:
      break;
  }
  if (!FStockPeriods) FNoValues = true;

  // The feed comes from the on-farm part whatever location the filter holds, on the dry matter
  // basis chosen in FDM. It is the numerator of the feed conversion row.
  if (FStockPeriods)
    FDMEaten = FStockPeriods->GetDisplay().GetData().GetOnFarm().GetDemandInclShed().GetTotal().GetEaten().GetByCode1(
        FDM, 'T');

  // Bars are made after the fill because a product gets one only if its tree holds something in
  // the display range. With fleece alone there is a single bar, with Index 1, so a bar's position
  // in the list is not its product index.
  FBars.Clear();
  FTotalRows = 1;
  if (product) {
    for (int i = 0; i < 3; ++i) {
      const TProductionBarKind& kind = kProductionBarKinds[i];
      if (!(FProducts[i]->GetDisplay().*kind.Field)().GetAny()) continue;
      TProductionBar& bar = FBars.Add();
      bar.Index = i;
      bar.Color = kind.Color;
      bar.Caption = kind.Caption;
    }
    // The five are the total, the separator, total product, feed conversion and gross margin; two
    // products therefore give 7 rows. Other weight kinds keep the total row only.
    FTotalRows = FBars.GetCount() + 5;
  }

  const int months = GetMonthCount();
  // Twelve months give 36 ten-day rows and a last row of 35; without a calendar the last row is
  // -1.
  const int rows = FTenDaily ? months * 3 : months;
  FMaxRow = rows - 1;
  // With a single product the second plot would add nothing to the first, so its rows are left
  // out.
  FMaxPlotRow = FBars.GetCount() < 2 ? kProductionPlotRowsOne : kProductionPlotRowsTwo;
  FMaxCol = ADiagnostic ? kProductionDiagnosticMaxCol : kProductionMaxCol;

  // Names can vary only for a mob, so other selections do not get the name column.
  FNameChanges = FMob && FCal && MobNameVaries(FMob->GetNames(), FCal->GetDisplay());
}

int TProductionReport::GetMonthCount() const { return FCal ? FCal->GetDisplay().GetCount() : 0; }

// Returns 0 for an index outside the display range or without a calendar; callers treat 0 as "no
// month".
int TProductionReport::GetMonthCode(int AIndex) const {
  const TMonth* month = FCal && AIndex >= 0 && AIndex < GetMonthCount() ? FCal->GetDisplay().GetMonths().GetMonth(AIndex)
                                                                         : nullptr;
  return month ? month->GetCode() : 0;
}

// Uses the same split as the table: ten-day row 5 is month 1, part 3. The location is the one
// Refresh chose, so denominators cover the same animals as the weights.
TStockSubData* TProductionReport::GetRowStock(int ARow) const {
  if (!FStockPeriods || ARow < 0) return nullptr;
  const int month = FTenDaily ? ARow / 3 : ARow;
  const int subCode = FTenDaily ? ARow % 3 + 1 : 0;
  const int code = GetMonthCode(month);
  if (code == 0) return nullptr;
  TStockPeriodSet* set = FStockPeriods->GetMonthByCode(code, subCode);
  return set ? &set->GetData().GetByLocation(FFilter1.GetLocation()) : nullptr;
}

// Takes a month index, not a table row, and asks for part 0, so it returns the whole month even
// while the table shows ten-day rows.
TStockSubData* TProductionReport::GetMonthStock(int AIndex) const {
  if (!FStockPeriods) return nullptr;
  const int code = GetMonthCode(AIndex);
  TStockPeriodSet* set = code ? FStockPeriods->GetMonthByCode(code, 0) : nullptr;
  return set ? &set->GetData().GetByLocation(FFilter1.GetLocation()) : nullptr;
}

TStockSubData* TProductionReport::GetDisplayStock() const {
  return FStockPeriods ? &FStockPeriods->GetDisplay().GetData().GetByLocation(FFilter1.GetLocation()) : nullptr;
}
