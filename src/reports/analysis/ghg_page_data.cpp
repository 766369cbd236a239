/*
 * Collects what the greenhouse-gas page shows for the selected object. FillGHGPageData resets the
 * record, switches on the object's code, brings the model lists up to date where there are any,
 * fills the gas tree and reads margin, product, dry matter eaten and areas beside it. The small
 * helpers each read one figure and give zero or null when a list is missing. The calendar decides
 * whether the page has content: without one the tree is cleared and no rows are counted. The
 * record keeps pointers to the tree, calendar and mob names, so it is valid only as long as they
 * are.
 */
#include "reports/analysis/ghg_page_data.h"

#include "analysis/gh_data.h"
#include "analysis/prod_data.h"
#include "analysis/prod_field.h"
#include "analysis/prod_period.h"
#include "common/series/monthly_string.h"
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
#include "model/land/pastoral_block.h"
#include "model/periods/area_data.h"
#include "model/periods/diet_field.h"
#include "model/periods/intake_field.h"
#include "model/periods/intake_sub_field.h"
#include "model/periods/land_data.h"
#include "model/periods/land_period_list.h"
#include "model/periods/land_period_list_set.h"
#include "model/periods/land_period_set.h"
#include "model/periods/model_period_list.h"
#include "model/periods/model_period_list_set.h"
#include "model/periods/simple_field1.h"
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

// The plan's model list of the unit made current and told the pasture quality the stock ate.
void ForceModelList(TPlan& APlan, int AUnit, TStockPeriodList* AStock) {
  TModelPeriodListSet* set = APlan.GetModelPeriods();
  TModelPeriodList* model = set ? set->GetByUnit(AUnit) : nullptr;
  if (!model) return;
  // The run comes first, so that the pasture quality is worked out on a current list.
  model->ForceRun(false);
  model->UpdatePastureQuality(AStock);
}

// Dry matter eaten on the farm over the display range, shed feeding included; a missing list
// counts as 0.
float DryMatter(TStockPeriodList* AStock) {
  if (!AStock) return 0;
  return AStock->GetDisplay().GetData().GetOnFarm().GetDemandInclShed().GetTotal().GetEaten().GetDM().GetTotal();
}

float PlanMargin(TPlan& APlan, int AUnit) {
  TPlanFinancialPeriodListSet* set = APlan.GetFinancialPeriods();
  TPlanFinancialPeriodList* list = set ? set->GetByUnit(AUnit) : nullptr;
  // A plan without financial periods, or without a list for the unit, gives a margin of 0 and no
  // error.
  return list ? list->GetDisplay().GetData().GetMargin().GetDollars() : 0.0f;
}

// The margin of an enterprise's or a group's money list, after the owning plan's list of the unit is current.
float StockMargin(TStockFinancialPeriodListSet& AList, TPlan* AOwner, int AUnit) {
  if (AOwner)
    if (TPlanFinancialPeriodListSet* set = AOwner->GetFinancialPeriods())
      if (TPlanFinancialPeriodList* plan = set->GetByUnit(AUnit)) plan->ForceRun(false);
  // Fetched only after the owner's list has run. Without an owner the run is skipped and the
  // margin is read as it stands.
  TStockFinancialPeriodList* list = AList.GetByUnit(AUnit);
  return list ? list->GetDisplay().GetData().GetMargin().GetDollars() : 0.0f;
}

// The caller passes the fill step as a lambda, so one helper serves plans, enterprises and groups.
// The production set is local and gone on return; only its weight gain over the display range is
// kept.
template <class TFill>
float Product(TFill&& AFill) {
  TProdData production;
  AFill(production);
  return production.GetDisplay().GetWeight().GetGain();
}

void ReadAreas(TGHGPageData& AData, TLandPeriodList* ALand) {
  // Cleared first, so that a missing land list leaves zeros and not the areas of the object shown
  // before.
  AData.Areas = {};
  if (!ALand) return;
  const TAreaData& area = ALand->GetDisplay().GetData().GetArea();
  // The order total, effective, farm, pasture must match the order of the fields in Areas.
  AData.Areas = {area.GetTotal(), area.GetEffective(), area.GetFarm(), area.GetPasture()};
}

TLandPeriodList* PlanLand(TPlan* APlan, int AUnit) {
  TLandPeriodListSet* set = APlan ? APlan->GetLandPeriods() : nullptr;
  return set ? set->GetByUnit(AUnit) : nullptr;
}

TStockPeriodList* StockOf(TStockPeriodListSet* ASet, int AUnit) { return ASet ? ASet->GetByUnit(AUnit) : nullptr; }

}  // namespace

// One row for each month, or three with ten-day parts: a range of 12 months gives 12 or 36 rows.
// Without a calendar there are none.
int TGHGPageData::DataRowCount() const {
  if (!Cal) return 0;
  return Cal->GetDisplay().GetCount() * (TenDaily ? 3 : 1);
}

bool TGHGPageData::MobNameVaries() const {
  // The leading :: picks the free function; without it the name would find this member, which
  // takes no arguments. The checks before it protect the two dereferences.
  return Code == 'M' && MobNames && Cal && ::MobNameVaries(*MobNames, Cal->GetDisplay());
}

// Everything the switch may leave unset is reset first, so nothing of the previous object stays in
// view. TenDaily is left alone, since it is the page's setting and not part of the object. Each
// case checks its dynamic_cast and breaks out on a mismatch, which leaves Cal null and leads to
// the clearing at the end.
void FillGHGPageData(TGHData& ATree, TGHGPageData& AData, TUndoObject* AObject, int AUnit) {
  AData.Tree = &ATree;
  AData.MarginDollars = AData.ProductKg = AData.DMEatenKg = 0;
  AData.Areas = {};
  AData.Cal = nullptr;
  AData.MobNames = nullptr;
  AData.NoEnterprises = false;
  AData.RangeWarning = false;
  AData.Code = AObject ? AObject->GetCode() : ' ';
  TLandPeriodList* land = nullptr;
  switch (AData.Code) {
    case 'A': {
      auto* farms = dynamic_cast<TFarmData*>(AObject);
      if (!farms) break;
      TAggregatePlan& combined = farms->GetCombined();
      TStockPeriodList& stock = combined.GetStockPeriods();
      // The combined model is run and told the pasture quality before the tree is filled, the same
      // order that ForceModelList gives the other cases.
      combined.GetModelPeriods().ForceRun(false);
      combined.GetModelPeriods().UpdatePastureQuality(&stock);
      land = &combined.GetLandPeriods();
      AData.Cal = &farms->GetCal();
      ATree.FillFromAllFarms(*farms);
      AData.MarginDollars = combined.GetFinancialPeriods().GetDisplay().GetData().GetMargin().GetDollars();
      TOpenFarmList& open = farms->GetFarms();
      for (int f = 0; f < open.GetCount(); ++f) {
        TPlan& plan = *open.GetFarm(f)->GetPlan();
        // Production is filled farm by farm and summed. Each addition is done in double and then
        // stored as float, so rounding happens once per farm.
        AData.ProductKg = static_cast<float>(
            double{AData.ProductKg} + Product([&plan](TProdData& AProd) { AProd.FillFromPlan(plan, -1, false); }));
      }
      AData.DMEatenKg = DryMatter(&stock);
      AData.RangeWarning = farms->RangeWarning();
      break;
    }
    // A block supplies only land, calendar and tree; margin, product and dry matter stay at the
    // zeros set above.
    case 'B': {
      auto* block = dynamic_cast<TPastoralBlock*>(AObject);
      if (!block) break;
      land = block->GetLandPeriods().GetByUnit(AUnit);
      AData.Cal = block->GetCal();
      ATree.FillFromBlock(*block, AUnit);
      break;
    }
    case 'E': {
      auto* ent = dynamic_cast<TEnterprise*>(AObject);
      if (!ent) break;
      TPlan* plan = TPlan::GetOwnerPlan(ent);
      TStockPeriodList* stock = ent->GetStockPeriods().GetByUnit(AUnit);
      // Needs an owning plan. An enterprise without one still gets its tree, product and dry
      // matter, but PlanLand then returns null and the areas stay zero.
      if (plan) ForceModelList(*plan, AUnit, stock);
      land = PlanLand(plan, AUnit);
      AData.Cal = ent->GetCal();
      ATree.FillFromEnterprise(*ent, AUnit);
      AData.MarginDollars = StockMargin(ent->GetFinancialPeriods(), plan, AUnit);
      AData.ProductKg = Product([&](TProdData& AProd) { AProd.FillFromEnterprise(*ent, AUnit, false); });
      AData.DMEatenKg = DryMatter(stock);
      break;
    }
    case 'F': {
      auto* farm = dynamic_cast<TFarm*>(AObject);
      // A failed cast and a farm without a plan are caught by the same test.
      TPlan* plan = farm ? farm->GetPlan() : nullptr;
      if (!plan) break;
      TStockPeriodList* stock = StockOf(plan->GetStockPeriods(), AUnit);
      ForceModelList(*plan, AUnit, stock);
      land = PlanLand(plan, AUnit);
      AData.Cal = farm->GetCal();
      // Tree and production are filled with -1 in place of the unit, while margin, dry matter and
      // areas come from the lists of AUnit.
      ATree.FillFromPlan(*plan, -1);
      AData.MarginDollars = PlanMargin(*plan, AUnit);
      AData.ProductKg = Product([plan](TProdData& AProd) { AProd.FillFromPlan(*plan, -1, false); });
      AData.DMEatenKg = DryMatter(stock);
      AData.NoEnterprises = plan->GetEnterprises().GetCount() == 0;
      break;
    }
    // Goes the same way as an enterprise, with the group's own stock and money lists.
    case 'G': {
      auto* group = dynamic_cast<TSpeciesGroup*>(AObject);
      if (!group) break;
      TPlan* plan = TPlan::GetOwnerPlan(group);
      TStockPeriodList* stock = group->GetStockPeriods().GetByUnit(AUnit);
      if (plan) ForceModelList(*plan, AUnit, stock);
      land = PlanLand(plan, AUnit);
      AData.Cal = group->GetCal();
      ATree.FillFromGroup(*group, AUnit);
      AData.MarginDollars = StockMargin(group->GetFinancialPeriods(), plan, AUnit);
      AData.ProductKg = Product([&](TProdData& AProd) { AProd.FillFromGroup(*group, AUnit, false); });
      AData.DMEatenKg = DryMatter(stock);
      break;
    }
    case 'M': {
      auto* mob = dynamic_cast<TMob*>(AObject);
      if (!mob) break;
      TPlan* plan = TPlan::GetOwnerPlan(mob);
      TStockPeriodList* stock = mob->GetStockPeriods().GetByUnit(AUnit);
      if (plan) ForceModelList(*plan, AUnit, stock);
      land = PlanLand(plan, AUnit);
      AData.Cal = mob->GetCal();
      // A mob gets no margin and no product, so both stay 0. Its names are kept instead, for
      // MobNameVaries to compare over the display range.
      ATree.FillFromMob(*mob, AUnit);
      AData.DMEatenKg = DryMatter(stock);
      AData.MobNames = &mob->GetNames();
      break;
    }
    case 'P': {
      auto* plan = dynamic_cast<TPlan*>(AObject);
      if (!plan) break;
      TStockPeriodList* stock = StockOf(plan->GetStockPeriods(), AUnit);
      ForceModelList(*plan, AUnit, stock);
      land = PlanLand(plan, AUnit);
      // A unit without a land list of its own falls back to the list for all units, so the areas
      // are not left at zero.
      if (!land && plan->GetLandPeriods()) land = plan->GetLandPeriods()->GetAllUnits();
      AData.Cal = plan->GetCal();
      ATree.FillFromPlan(*plan, AUnit);
      AData.MarginDollars = PlanMargin(*plan, AUnit);
      AData.ProductKg = Product([&](TProdData& AProd) { AProd.FillFromPlan(*plan, AUnit, false); });
      AData.DMEatenKg = DryMatter(stock);
      // Only the farm and plan cases set this flag; for other objects it stays false.
      AData.NoEnterprises = plan->GetEnterprises().GetCount() == 0;
      break;
    }
    default: break;
  }
  // A null object, an unknown code, a failed cast and an object without a calendar all arrive
  // here. The tree may hold an earlier object's figures, so it is emptied, and the code is blanked
  // to match.
  if (!AData.Cal) {
    ATree.Clear();
    AData.Code = ' ';
  }
  ReadAreas(AData, land);
  // Index of the last data row: 36 rows give 35, and no rows give -1. It depends on Cal and
  // TenDaily, so it must be worked out again when either changes.
  AData.BottomRow = AData.DataRowCount() - 1;
}

// Counts of 1 to 3 are written as words and others as digits: 1 gives "one Nitrogen event", 3
// "three Nitrogen events", 4 "4 Nitrogen events". The range test also keeps the index into kWords
// within bounds for 0 and negative counts.
std::string UnknownFertWarning(int ACount) {
  static const char* const kWords[] = {"one", "two", "three"};
  const std::string count = ACount >= 1 && ACount <= 3 ? kWords[ACount - 1] : std::to_string(ACount);
  return "Fertiliser type is not defined for " + count + " Nitrogen event" + (ACount == 1 ? "" : "s") + ".";
}
