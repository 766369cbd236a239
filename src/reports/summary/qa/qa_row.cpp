/*
 * Reads, formats and writes single lines of the QA summary, finding the model object behind a row
 * afresh in the plan it is given. GetValue goes from the row type to a lookup by tag or caption
 * and then to a number pattern; SetValue goes the other way, from text to setter, with GetEditable
 * as the gate for number rows. FillList supplies the names that SetValue looks up again for
 * drop-down rows. Several helpers calculate with a row type's position in the enum, so reordering
 * TQARowType changes results here. QAPlans turns a selection into plans, and Identical compares
 * GetValue's texts across farms.
 */
#include "reports/summary/qa/qa_row.h"

#include <algorithm>

#include "common/app/undo_log.h"
#include "common/number_format.h"
#include "common/persist/read_error.h"
#include "common/series/annual_single.h"
#include "common/text/text_utils.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/open_farm_list.h"
#include "model/core/plan.h"
#include "model/events/acquire_age.h"
#include "model/events/event_list.h"
#include "model/events/purchase.h"
#include "model/feed/crop_list.h"
#include "model/feed/feed.h"
#include "model/feed/feed_list.h"
#include "model/finance/contract.h"
#include "model/finance/contract_list.h"
#include "model/finance/contract_lists.h"
#include "model/finance/expense_model.h"
#include "model/finance/expense_plan.h"
#include "model/finance/expense_year.h"
#include "model/finance/expense_year_list.h"
#include "model/finance/local_prices.h"
#include "model/finance/price.h"
#include "model/finance/price_by_age.h"
#include "model/finance/price_list.h"
#include "model/land/nitrogen_list.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "model/land/pasture_type.h"
#include "model/land/pasture_type_list.h"
#include "model/periods/growth_data.h"
#include "model/periods/model_data.h"
#include "model/periods/model_period_list.h"
#include "model/periods/model_period_list_set.h"
#include "model/periods/model_period_set.h"
#include "model/periods/pasture_data.h"
#include "model/stock/breed_list.h"
#include "model/stock/breed_object.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "model/stock/mob_class.h"
#include "model/stock/mob_period.h"
#include "model/stock/mob_period_list.h"
#include "model/stock/mob_period_list_set.h"
#include "model/stock/mob_period_set.h"

namespace {

constexpr float kUreaFactor = 460;  // urea is 46 % nitrogen, priced by the tonne

// The expense model of the plan's expense plan year nearest to the run's first month; none without an expense plan
// or when it has no year (looking one up would add a blank year to it).
TExpenseModel* QAExpenseModel(TPlan& APlan) {
  TExpensePlan* expenses = APlan.GetExpensePlan();
  const TCalendar* cal = APlan.GetCal();
  if (!expenses || !cal || expenses->GetYears().GetCount() == 0) return nullptr;
  TExpenseYear* year = expenses->GetYears().GetNearestByCode(cal->GetRun().GetStart1Code());
  return year ? &year->GetModel() : nullptr;
}

TPastoralBlock* QABlock(TPlan& APlan, const std::string& AName) { return APlan.GetPastoralBlocks().FindByName(AName); }

// Feeds belong to the owning farm and not to the plan, so a plan without a farm has none, and an
// edit made through one plan reaches the farm's shared feed.
TFeed* QAFeed(TPlan& APlan, const std::string& ACaption) {
  TFarm* farm = APlan.GetOwnerFarm();
  return farm ? farm->GetFeeds().FindByCaption(ACaption) : nullptr;
}

TMob* QAMob(TPlan& APlan, const std::string& ALabel) { return APlan.GetEnterprises().FindMobByName(ALabel); }

// The mob's all-units periods over the display range.
TMobPeriodSet* QAMobDisplay(TMob& AMob) {
  TMobPeriodList* list = AMob.GetMobPeriods().GetAllUnits();
  if (!list) return nullptr;
  TMobPeriodSet& set = list->GetDisplay();
  // An empty set counts as no set, which lets callers take period 0 and period GetCount() − 1
  // without checking the count themselves.
  return set.GetCount() > 0 ? &set : nullptr;
}

TContract* QAContract(TFarm& AFarm, const std::string& AName) {
  TContractLists& lists = AFarm.GetContracts();
  // The lists are searched in this order and the first match wins, so a name present in two of
  // them shows the contract from the earlier list.
  for (TContractList* list : {&lists.GetByAge(), &lists.GetByDMAge(), &lists.GetByWeightGain(), &lists.GetByDMMonth(),
                              &lists.GetByMonth()})
    for (int i = 0; i < list->GetCount(); ++i)
      if (TContract* contract = list->GetContract(i); contract->GetName() == AName) return contract;
  return nullptr;
}

// The default covers the two sheep breed rows but also answers sheep for a type that is no breed
// row at all, so callers establish that they have a breed row first.
TSpecies QABreedSpecies(TQARowType AType) {
  switch (AType) {
    case qaBSireBreed:
    case qaBDamBreed: return spBeef;
    case qaVSireBreed:
    case qaVDamBreed: return spDeer;
    case qaDairyBreed: return spDairy;
    default: return spSheep;
  }
}

// These tests work on enum positions: the breed, wool, shear and velvet types must each stay an
// unbroken run in TQARowType. A new type put inside one of the runs would be treated as a member
// of it.
bool QAIsSireRow(TQARowType AType) { return AType == qaSSireBreed || AType == qaBSireBreed || AType == qaVSireBreed; }
bool QAIsBreedRow(TQARowType AType) { return AType >= qaSSireBreed && AType <= qaDairyBreed; }
bool QAIsWoolRow(TQARowType AType) { return AType >= qaWool1 && AType <= qaWool9; }
bool QAIsShearRow(TQARowType AType) { return AType >= qaShear1 && AType <= qaShear3; }
bool QAIsVelvetRow(TQARowType AType) { return AType >= qaVSpiker && AType <= qaVAdult; }

// Wool class (1 crossbred, 2 superfine, 3 ultrafine) and age (1 lamb, 2 hogget, 3 adult) of a wool row.
int QAWoolClass(TQARowType AType) { return (AType - qaWool1) / 3 + 1; }
// Nine wool types run class by class, three ages in each. qaWool6 lies 5 past qaWool1, so its
// class is 5 / 3 + 1 = 2 (superfine) and its age 5 % 3 + 1 = 3 (adult).
int QAWoolAge(TQARowType AType) { return (AType - qaWool1) % 3 + 1; }

// A mob in the osAged state is read-only for its breed and opening live weight rows.
bool QAMobEditable(TMob& AMob) { return AMob.GetOpenState() != osAged; }

// The number of a typed text, read as the grid reads it: blanks and thousands separators dropped. Anything else
// raises the grid's own message.
float QAParseValue(const std::string& AText) {
  std::string text = TrimBlanks(AText);
  // Commas go wherever they stand, so "1,250" and "12,50" both read as 1250. The message below
  // quotes the text as typed, before blanks and commas were dropped.
  text.erase(std::remove(text.begin(), text.end(), ','), text.end());
  double value = 0;
  if (!TryParseNumber(text, value)) throw TConvertError("'" + AText + "' is not a valid number.");
  return static_cast<float>(value);
}

}  // namespace

bool TQARow::DropDown() const { return FRowType == qaSchedule || FRowType == qaPastType || QAIsBreedRow(FRowType); }

std::string TQARow::UndoString() const {
  return "Edit " + FCaption + (FTag.empty() ? std::string() : " (" + FTag + ")");
}

// Works in stages: farm-wide rows first, then the rows that need the owner farm, then feed, cover
// and block rows. Whatever is left is looked up as a mob row, and a type the last switch doesn't
// list gives an empty text whether or not a mob was found.
std::string TQARow::GetValue(TPlan& APlan) const {
  TFarm* farm = APlan.GetOwnerFarm();
  if (FRowType == qaSchedule) return APlan.GetScheduleName();
  if (FRowType == qaNCost || FRowType == qaRegrassCost || FRowType == qaInterest) {
    TExpenseModel* model = QAExpenseModel(APlan);
    if (!model) return {};
    if (FRowType == qaNCost) return FormatPattern(model->GetNitrogen() * kUreaFactor, "0");
    if (FRowType == qaRegrassCost) return FormatPattern(model->GetRegrass(), "0");
    return FormatPattern(model->GetInterestRate(), "0.00");
  }
  // Without a farm these rows match nothing in the switches further down and so end as an empty
  // text.
  if (farm) {
    TLocalPrices& prices = farm->GetPrices();
    if (FRowType == qaContract) {
      // A contract row is found by its caption, not its tag.
      TContract* contract = QAContract(*farm, FCaption);
      return contract ? contract->GetQAString() : std::string();
    }
    if (QAIsWoolRow(FRowType)) return FormatPattern(prices.GetWoolPrice(QAWoolClass(FRowType), QAWoolAge(FRowType)), "0.00");
    // Shear costs are indexed from 0 (qaShear1 is 0, qaShear3 is 2), while the velvet prices below
    // are numbered from 1 (qaVSpiker is 1, qaVAdult is 3). Keep the two bases apart when changing
    // either.
    if (QAIsShearRow(FRowType))
      return FormatPattern(prices.GetShearCostNotUsed().GetByIndex(FRowType - qaShear1), "0.00");
    if (QAIsVelvetRow(FRowType)) return FormatPattern(prices.GetVelvetPrice(FRowType - qaVSpiker + 1), "0.00");
    if (FRowType == qaVelveting) return FormatPattern(prices.GetVelvetCostNotUsed(), "0.00");
  }
  switch (FRowType) {
    case qaME:
    case qaUtil:
    case qaBuy:
    case qaCostHa:
    case qaCostWt: {
      TFeed* feed = QAFeed(APlan, FTag);
      if (!feed) return {};
      // The patterns round, so the text can hold less than the model does: a mean of 10.84 shows
      // as 10.8, and passing that text back to SetValue stores 10.8.
      if (FRowType == qaME) return FormatPattern(feed->GetME2().GetMean(), "0.0");
      if (FRowType == qaUtil) return FormatPattern(feed->GetUtil2().GetMean(), "0.0");
      if (FRowType == qaBuy) return FormatPattern(feed->GetCashPriceAvg(), "0.00");
      if (FRowType == qaCostHa) return FormatPattern(feed->GetCostHa(), "0.00");
      return FormatPattern(feed->GetCostUnit(), "0.00");
    }
    case qaCover1:
    case qaCover2: {
      TModelPeriodListSet* lists = APlan.GetModelPeriods();
      TModelPeriodList* list = lists ? lists->GetAllUnits() : nullptr;
      if (!list) return {};
      // Both covers come from the data of the whole display range: its start cover for qaCover1
      // and its finish cover for qaCover2.
      const TPastureData& pasture = list->GetDisplay().GetData().GetPasture();
      return FormatPattern(FRowType == qaCover1 ? pasture.GetStartCover() : pasture.GetFinishCover(), "0");
    }
    case qaArea:
    case qaPastType:
    case qaPGR:
    case qaCrop:
    case qaNitr: {
      TPastoralBlock* block = QABlock(APlan, FTag);
      if (!block) return {};
      if (FRowType == qaArea) return FormatPattern(block->GetArea(), "0.0");
      if (FRowType == qaPastType) {
        const TPastureType* type = block->GetPastureType();
        return type ? type->GetName() : std::string();
      }
      if (FRowType == qaPGR)
        return FormatPattern(block->GetModelPeriods2().GetDisplay().GetData().GetPasture().GetGrowth().GetDailyPerFarmHa(
                                 pgrPot2),
                             "0");
      // A crop row needs both of its names: the tag finds the block and the caption selects the
      // crop within it.
      if (FRowType == qaCrop) return block->GetCrops().GetQAString(FCaption);
      return block->GetNitrogen().GetQAString();
    }
    default: break;
  }
  TMob* mob = QAMob(APlan, FTag);
  if (!mob) return {};
  switch (FRowType) {
    case qaSSireBreed:
    case qaBSireBreed:
    case qaVSireBreed: return mob->GetMobClass().GetSireBreed().GetName();
    case qaSDamBreed:
    case qaBDamBreed:
    case qaVDamBreed:
    // A dairy row shows the dam breed alone, but SetValue writes dam and sire together, so the two
    // agree after an edit made here.
    case qaDairyBreed: return mob->GetMobClass().GetDamBreed().GetName();
    case qaLwt1:
    case qaLwt2: {
      const char* pattern = mob->GetSpecies() == spSheep ? "0.0" : "0";
      TMobPeriodSet* periods = QAMobDisplay(*mob);
      if (!periods) return {};
      // The opening weight is the start of the first display period and the closing weight the end
      // of the last; with a single period both come from it. A period whose GetAny is false gives
      // an empty text instead of a weight.
      const TMobPeriod* period = FRowType == qaLwt1 ? periods->GetPeriod(0) : periods->GetPeriod(periods->GetCount() - 1);
      if (!period->GetAny()) return {};
      return FormatPattern(FRowType == qaLwt1 ? period->GetStartLiveWt() : period->GetEndLiveWt(), pattern);
    }
    case qaBirthDate: return mob->BirthDateAsString();
    case qaRepro: return mob->ReproAsString();
    case qaNumbers: {
      TMobPeriodSet* periods = QAMobDisplay(*mob);
      // A mob without display periods reads "0 - 0" here, whereas its weight rows stay empty.
      const int first = periods ? periods->GetPeriod(0)->GetNumber() : 0;
      const int last = periods ? periods->GetPeriod(periods->GetCount() - 1)->GetNumber() : 0;
      return FormatPattern(first, "0") + " - " + FormatPattern(last, "0");
    }
    case qaShear: return mob->ShearingAsString();
    default: return {};
  }
}

// Types not listed are read-only, among them contracts, covers, crops, the closing weight and
// headings. SetValue asks this before it parses a number, so a new editable number row needs a
// case here as well as a setter there.
bool TQARow::GetEditable(TPlan& APlan) const {
  switch (FRowType) {
    case qaSchedule: return APlan.GetOwnerFarm() != nullptr;
    case qaNCost:
    case qaRegrassCost:
    case qaInterest: return QAExpenseModel(APlan) != nullptr;
    case qaWool1: case qaWool2: case qaWool3: case qaWool4: case qaWool5: case qaWool6: case qaWool7: case qaWool8:
    case qaWool9: case qaShear1: case qaShear2: case qaShear3: case qaVSpiker: case qaV2Year: case qaVAdult:
    case qaVelveting: return APlan.GetOwnerFarm() != nullptr;
    case qaME:
    case qaUtil:
    case qaBuy:
    case qaCostHa:
    case qaCostWt: return QAFeed(APlan, FTag) != nullptr;
    case qaArea:
    case qaPastType: return QABlock(APlan, FTag) != nullptr;
    case qaSSireBreed: case qaBSireBreed: case qaVSireBreed: case qaSDamBreed: case qaBDamBreed: case qaVDamBreed:
    case qaDairyBreed: {
      TMob* mob = QAMob(APlan, FTag);
      return mob && QAMobEditable(*mob);
    }
    case qaLwt1: {
      TMob* mob = QAMob(APlan, FTag);
      const TCalendar* cal = APlan.GetCal();
      // The row shows the start weight of the first display period, but an edit writes to the
      // mob's initial event. The two describe the same moment only when the display range begins
      // with the run, so a later display start closes the row to editing, as does an initial event
      // with no adults.
      return mob && cal && cal->GetRun().GetStart1Code() == cal->GetDisplay().GetStart1Code() && QAMobEditable(*mob) &&
             mob->GetEvents().GetInitialEvent().GetAdult().GetNumber() > 0;
    }
    default: return false;
  }
}

void TQARow::FillList(TPlan& APlan, std::vector<std::string>& AList) const {
  AList.clear();
  TFarm* farm = APlan.GetOwnerFarm();
  if (FRowType == qaSchedule && farm) {
    TPriceList& schedules = farm->GetSchedules();
    for (int i = 0; i < schedules.GetCount(); ++i) AList.push_back(schedules.GetPrice(i)->GetName());
  } else if (FRowType == qaPastType && farm) {
    TPastureTypeList& types = farm->GetPastureTypes();
    for (int i = 0; i < types.GetCount(); ++i) AList.push_back(types.GetPastureType(i)->GetName());
  } else if (QAIsBreedRow(FRowType)) {
    // Breeds come from a shared list and not from the farm, so this branch works for a plan
    // without one. The species narrows the choices: qaVDamBreed offers deer breeds.
    GetBreedList().FillList(QABreedSpecies(FRowType), false, AList, static_cast<TBreedType>(0));
  }
}

void TQARow::SetValue(TPlan& APlan, const std::string& AText) const {
  TFarm* farm = APlan.GetOwnerFarm();
  // The entry and the snapshot must precede every setter below; taken afterwards, the snapshot
  // would already contain the edit. Without an undo log the edit still goes ahead, just with no
  // entry.
  if (TUndoLog* log = FindUndoLog()) log->Add("", UndoString(), "");
  if (farm) farm->SaveSnapshot();

  switch (FRowType) {
    case qaSchedule: {
      // dynamic_cast passes a null result through, so an unknown name and an object of another
      // type both end in the return below with no enterprise touched.
      auto* schedule = farm ? dynamic_cast<TPrice*>(farm->GetSchedules().FindByName(AText, false)) : nullptr;
      if (!schedule) return;
      TEnterpriseList& enterprises = APlan.GetEnterprises();
      // The choice is applied to each enterprise of the plan, replacing differing schedules they
      // may have had.
      for (int i = 0; i < enterprises.GetCount(); ++i) enterprises.GetEnterprise(i)->SetSchedule(schedule);
      return;
    }
    case qaPastType: {
      TPastoralBlock* block = QABlock(APlan, FTag);
      auto* type = farm ? dynamic_cast<TPastureType*>(farm->GetPastureTypes().FindByName(AText, false)) : nullptr;
      if (block && type) block->SetPastureType(type);
      return;
    }
    case qaSSireBreed: case qaBSireBreed: case qaVSireBreed: case qaSDamBreed: case qaBDamBreed: case qaVDamBreed:
    case qaDairyBreed: {
      TMob* mob = QAMob(APlan, FTag);
      const TBreedObject* breed = GetBreedList().FindByName(AText, QABreedSpecies(FRowType));
      if (!mob || !breed) return;
      if (FRowType == qaDairyBreed || !QAIsSireRow(FRowType)) mob->GetMobClass().GetDamBreed().SetBreed(breed->GetBreed());
      if (FRowType == qaDairyBreed || QAIsSireRow(FRowType)) mob->GetMobClass().GetSireBreed().SetBreed(breed->GetBreed());
      return;
    }
    default: break;
  }
  // Choice rows have returned by now, so what remains is number rows and read-only ones. Asking
  // before parsing means a read-only row ignores bad text instead of raising an error, and a true
  // answer guarantees the expense model that is used below without a null check.
  if (!GetEditable(APlan)) return;
  const float value = QAParseValue(AText);
  if (FRowType == qaNCost || FRowType == qaRegrassCost || FRowType == qaInterest) {
    TExpenseModel* model = QAExpenseModel(APlan);
    if (FRowType == qaNCost) model->SetNitrogen(value / kUreaFactor);
    if (FRowType == qaRegrassCost) model->SetRegrass(value);
    if (FRowType == qaInterest) model->SetInterestRate(value);
    return;
  }
  if (farm) {
    TLocalPrices& prices = farm->GetPrices();
    if (QAIsWoolRow(FRowType)) return prices.SetWoolPrice(QAWoolClass(FRowType), QAWoolAge(FRowType), value);
    if (FRowType == qaShear1) return prices.GetShearCostNotUsed().SetLamb(value);
    if (FRowType == qaShear2) return prices.GetShearCostNotUsed().SetHogget(value);
    if (FRowType == qaShear3) return prices.GetShearCostNotUsed().SetAdult(value);
    if (QAIsVelvetRow(FRowType)) return prices.SetVelvetPrice(FRowType - qaVSpiker + 1, value);
    if (FRowType == qaVelveting) return prices.SetVelvetCostNotUsed(value);
  }
  // The range test relies on the five feed types standing together from qaME to qaCostWt. Any
  // other type gets a null feed and passes on to the area and weight rows.
  if (TFeed* feed = FRowType >= qaME && FRowType <= qaCostWt ? QAFeed(APlan, FTag) : nullptr) {
    if (FRowType == qaME) feed->GetME2().SetMean(value);
    if (FRowType == qaUtil) feed->GetUtil2().SetMean(value);
    if (FRowType == qaBuy) feed->SetCashPriceAvg(value);
    if (FRowType == qaCostHa) feed->SetCostHa(value);
    if (FRowType == qaCostWt) feed->SetCostUnit(value);
    return;
  }
  if (FRowType == qaArea) {
    if (TPastoralBlock* block = QABlock(APlan, FTag)) block->SetArea(value);
    return;
  }
  if (FRowType == qaLwt1)
    if (TMob* mob = QAMob(APlan, FTag)) mob->GetEvents().GetInitialEvent().GetAdult().SetLiveWt(value);
}

bool TQARow::Identical(TFarmData& AFarmData) const {
  TOpenFarmList& farms = AFarmData.GetFarms();
  if (farms.IncludedCount() <= 1) return true;
  std::string first;
  for (int i = 0; i < farms.IncludedCount(); ++i) {
    TFarm* farm = farms.GetIncluded(i);
    TPlan* plan = farm ? farm->GetPlan() : nullptr;
    if (!plan) continue;
    // Texts are compared, not numbers, so differences too small to show don't count: 10.84 and
    // 10.81 both read "10.8" in a one-decimal row and are taken as identical.
    const std::string value = GetValue(*plan);
    if (i == 0)
      first = value;
    else if (value != first)
      return false;
  }
  return true;
}

std::vector<TPlan*> QAPlans(TUndoObject* ASelObject) {
  std::vector<TPlan*> plans;
  if (!ASelObject) return plans;
  // The code chooses the branch and the cast confirms the type, so an object whose code and class
  // disagree gives no plans. Farms without a plan are left out, which spares callers a null check
  // on the entries.
  switch (ASelObject->GetCode()) {
    case 'A':
      if (auto* set = dynamic_cast<TFarmData*>(ASelObject)) {
        TOpenFarmList& farms = set->GetFarms();
        for (int i = 0; i < farms.IncludedCount(); ++i)
          if (TFarm* farm = farms.GetIncluded(i); farm && farm->GetPlan()) plans.push_back(farm->GetPlan());
      }
      break;
    case 'F':
      if (auto* farm = dynamic_cast<TFarm*>(ASelObject); farm && farm->GetPlan()) plans.push_back(farm->GetPlan());
      break;
    case 'P':
      if (auto* plan = dynamic_cast<TPlan*>(ASelObject)) plans.push_back(plan);
      break;
    default: break;
  }
  return plans;
}
