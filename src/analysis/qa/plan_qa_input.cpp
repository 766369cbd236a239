/*
 * Answers the plan checks' questions from the live plan, turning model objects into plain numbers,
 * flags and small records addressed by index. The constructor flattens the plan's enterprises and
 * their mobs into two lists, whose positions are the indexes later calls take. Mob events are
 * copied on first use and kept, while figures such as gains and revenue are read from the model at
 * each call. An absent period list or month gives 0 or false; calls that take an index rely on the
 * caller staying below the matching count.
 */
#include "analysis/qa/plan_qa_input.h"

#include "common/persist/undo_object_pointer.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/core/plan.h"
#include "model/events/acquire.h"
#include "model/events/acquire_age.h"
#include "model/events/dispose_age.h"
#include "model/events/event_list.h"
#include "model/events/event_set.h"
#include "model/events/event_timing.h"
#include "model/events/mate_birth.h"
#include "model/events/mate_mate.h"
#include "model/events/mate_scan.h"
#include "model/events/mate_wean.h"
#include "model/events/mating.h"
#include "model/events/mating_list.h"
#include "model/events/remote_mob.h"
#include "model/events/sale.h"
#include "model/events/sale_rule.h"
#include "model/events/transfer_in.h"
#include "model/events/transfer_out.h"
#include "model/events/weight.h"
#include "model/feed/crop_list.h"
#include "model/feed/supplement.h"
#include "model/feed/supplement_list.h"
#include "model/finance/financial_parameter.h"
#include "model/finance/stock_financial_data.h"
#include "model/finance/stock_financial_period_list.h"
#include "model/finance/stock_financial_period_list_set.h"
#include "model/land/cover_log.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "model/periods/diet_field.h"
#include "model/periods/growth_data.h"
#include "model/periods/intake_field.h"
#include "model/periods/intake_sub_field.h"
#include "model/periods/model_period_list.h"
#include "model/periods/model_period_list_set.h"
#include "model/periods/pasture_data.h"
#include "model/periods/simple_field1.h"
#include "model/periods/stock_data.h"
#include "model/periods/stock_period_list.h"
#include "model/periods/stock_period_list_set.h"
#include "model/periods/stock_sub_data.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "model/stock/mob_list.h"
#include "model/stock/mob_period_list.h"
#include "model/stock/mob_period_list_set.h"
#include "model/stock/mob_period_set.h"

namespace {

// The kinds of event the checks read.
bool ReadByQAChecks(TMobEventType AType) {
  // Only these kinds get an index in Events, so adding one shifts the event indexes and may need a
  // branch in ReadQAEvent. Shearings have no branch there and carry just the type and the two
  // flags.
  switch (AType) {
    case etSale:
    case etPurchase:
    case etShear:
    case etTransferOut:
    case etTransferIn:
    case etWeight:
      return true;
    default:
      return false;
  }
}

// The figures of an event that the checks read of its kind.
TQAEvent ReadQAEvent(const TMobEvent& AEvent) {
  TQAEvent result;
  result.Type = AEvent.GetEventType();
  result.IsNull = AEvent.GetIsNull();
  result.IsFuture = AEvent.GetIsFuture();
  // Weighings and transfers are recognised by class, sales and purchases by event type and then
  // class. Each branch fills only its own figures and the rest keep the starting values of
  // TQAEvent, so look at Type before using a figure.
  if (const auto* weighing = dynamic_cast<const TWeight*>(&AEvent)) {
    result.LiveWeight = weighing->GetLiveWeight();
    result.Delta = weighing->Delta;
  } else if (const auto* transferOut = dynamic_cast<const TTransferOut*>(&AEvent)) {
    // Only the saMain part is read; head under any other part is left out of AdultNumber.
    result.AdultNumber = transferOut->GetSold(saMain)->GetNumber();
    result.RemoteOffFarm = transferOut->GetDest().GetOffFarm();
    result.RemoteStatus = transferOut->GetDest().GetStatus();
  } else if (const auto* transferIn = dynamic_cast<const TTransferIn*>(&AEvent)) {
    result.AdultNumber = transferIn->GetAdult().GetNumber();
    result.RemoteOffFarm = transferIn->GetSourceEvent().GetOffFarm();
    result.RemoteStatus = transferIn->GetSourceEvent().GetStatus();
  } else if (result.Type == etSale) {
    if (const auto* sale = dynamic_cast<const TSale*>(&AEvent)) {
      const TDisposeAge& adult = sale->GetAdult();
      result.ActualWt = adult.GetActualWt();
      result.ActualPriceTotal = adult.GetActualPriceTotal();
      result.HasActualPrice = adult.GetHasActualPrice();
      result.ModelWt = adult.GetModelWt();
      result.ModelPriceTotal = adult.GetModelPriceTotal();
      result.ActualSoldWt = sale->GetActualSoldWt();
    }
  } else if (result.Type == etPurchase) {
    if (const auto* purchase = dynamic_cast<const TAcquire*>(&AEvent)) {
      // A purchase passes on prices but no weights, so ActualWt, ModelWt and ActualSoldWt stay at
      // their starting values.
      const TAcquireAge& adult = purchase->GetAdult();
      result.ActualPriceTotal = adult.GetActualPriceTotal();
      result.HasActualPrice = adult.GetHasActualPrice();
      result.ModelPriceTotal = adult.GetModelPriceTotal();
    }
  }
  return result;
}

}  // namespace

// Mob indexes run on across enterprises: with three mobs in the first and two in the second, the
// second enterprise's mobs are 3 and 4. The lists hold plain pointers taken once, so stock added
// to the plan later is not seen, and the plan and its stock must outlive their use here.
TPlanQAInput::TPlanQAInput(TPlan& APlan) : FPlan(APlan), FCal(APlan.GetCal()) {
  const TEnterpriseList& enterprises = APlan.GetEnterprises();
  for (int e = 0; e < enterprises.GetCount(); ++e) {
    TEnterprise* enterprise = enterprises.GetEnterprise(e);
    FEnterprises.push_back(enterprise);
    const TMobList& mobs = enterprise->GetMobs();
    for (int m = 0; m < mobs.GetCount(); ++m) FMobs.push_back({mobs.GetMob(m), enterprise->GetSpecies(), false, {}});
  }
}

std::string TPlanQAInput::GetPlanName() { return FPlan.GetName(); }

bool TPlanQAInput::GetMonitoring() { return FPlan.GetCloudMonitoring(); }

int TPlanQAInput::GetRunCount() { return FCal ? FCal->GetRun().GetCount() : 0; }

int TPlanQAInput::GetDisplayCount() { return FCal ? FCal->GetDisplay().GetMonths().GetCount() : 0; }

// Needs a calendar and an index below GetDisplayCount; that count is 0 without a calendar, so a
// loop bounded by it never gets here with FCal null.
int TPlanQAInput::GetDisplayCode(int AIndex) { return FCal->GetDisplay().GetMonths().GetMonth(AIndex)->GetCode(); }

bool TPlanQAInput::GetDisplayFuture(int AIndex) {
  return FCal->GetDisplay().GetMonths().GetMonth(AIndex)->GetIsFuture();
}

int TPlanQAInput::GetCurrentCode() { return FCal ? FCal->GetCurrent1Code() : 0; }

// Each step down to the month may be absent, and all such cases give 0, the same answer as a month
// without growth.
float TPlanQAInput::GetGrowth(int AMonthCode) {
  TModelPeriodListSet* periods = FPlan.GetModelPeriods();
  TModelPeriodList* list = periods ? periods->GetAllUnits() : nullptr;
  TModelPeriodSet* month = list ? list->GetMonthByCode(AMonthCode, 0) : nullptr;
  return month ? month->GetData().GetPasture().GetGrowth().GetDailyPerGrazeHa(pgrPot2) : 0.0f;
}

bool TPlanQAInput::GetAnyCover(int AMonthCode) { return FPlan.GetCovers().GetAnyByMonth(AMonthCode, 0); }

int TPlanQAInput::GetSuppCount() { return FPlan.GetSupps().GetCount(); }

bool TPlanQAInput::GetSuppHasFeed(int ASupp) { return FPlan.GetSupps().GetSupp(ASupp)->GetFeed() != nullptr; }

// Call only when GetSuppHasFeed is true, since the feed is dereferenced here and in
// GetSuppCaption.
TFeedClass TPlanQAInput::GetSuppFeedClass(int ASupp) {
  return FPlan.GetSupps().GetSupp(ASupp)->GetFeed()->GetFeedClass();
}

std::string TPlanQAInput::GetSuppCaption(int ASupp) {
  return FPlan.GetSupps().GetSupp(ASupp)->GetFeed()->GetCaption();
}

float TPlanQAInput::GetSuppTotalBought(int ASupp) { return FPlan.GetSupps().GetSupp(ASupp)->GetTotalBought(); }

float TPlanQAInput::GetSuppPctOfDemand(int ASupp, int AMonthCode) {
  return FPlan.GetSupps().GetSupp(ASupp)->GetTotalPctOfDemand(AMonthCode, 0);
}

int TPlanQAInput::GetBlockCount() { return FPlan.GetPastoralBlocks().GetCount(); }

std::string TPlanQAInput::GetBlockName(int ABlock) { return FPlan.GetPastoralBlocks().GetBlock(ABlock)->GetName(); }

bool TPlanQAInput::GetBlockCropAreaExceeded(int ABlock) {
  return FPlan.GetPastoralBlocks().GetBlock(ABlock)->GetCrops().BlockAreaExceeded();
}

int TPlanQAInput::GetMobCount() { return static_cast<int>(FMobs.size()); }

std::string TPlanQAInput::GetMobName(int AMob) { return Mob(AMob).GetName(); }

// Species is the copy taken from the mob's enterprise in the constructor; at() throws for an index
// outside the list.
TSpecies TPlanQAInput::GetMobSpecies(int AMob) { return FMobs.at(static_cast<size_t>(AMob)).Species; }

TSexType TPlanQAInput::GetMobSex(int AMob) { return Mob(AMob).GetMobSex(); }

bool TPlanQAInput::GetMobMixedAge(int AMob) { return Mob(AMob).GetMixedAge(); }

TOwnership TPlanQAInput::GetMobOwnership(int AMob) { return Mob(AMob).GetOwnership(); }

bool TPlanQAInput::GetMobHasContract(int AMob) { return Mob(AMob).GetContractPointer().GetObject() != nullptr; }

float TPlanQAInput::GetMobGrazingDollars(int AMob) {
  TStockFinancialPeriodList* list = Mob(AMob).GetFinancialPeriods().GetAllUnits();
  return list ? list->GetDisplay().GetData().GetGrazingOn().GetDollars() : 0.0f;
}

bool TPlanQAInput::GetMobHasPeriods(int AMob, int AMonthCode) {
  TMobPeriodList* list = Mob(AMob).GetMobPeriods().GetAllUnits();
  const TMobPeriodSet* month = list ? list->GetMonthByCode(AMonthCode, 0) : nullptr;
  // A month that exists but holds nothing also answers false.
  return month && month->GetAny();
}

float TPlanQAInput::GetMobGain(int AMob, int AMonthCode) { return Mob(AMob).GetBwg(AMonthCode, 0); }

int TPlanQAInput::GetEventCount(int AMob) { return static_cast<int>(Events(AMob).size()); }

TQAEvent TPlanQAInput::GetEvent(int AMob, int AEvent) { return Events(AMob).at(static_cast<size_t>(AEvent)); }

// Reads the mob's display events once and hands out the kept copy afterwards, so later edits to
// the events are not seen here. Kept events are numbered afresh: if the display set holds five and
// the second is of another kind, the third becomes index 1.
const std::vector<TQAEvent>& TPlanQAInput::Events(int AMob) {
  TPlanMob& mob = FMobs.at(static_cast<size_t>(AMob));
  if (!mob.EventsRead) {
    const TEventSet& display = mob.Mob->GetEvents().GetDisplay();
    for (int i = 0; i < display.GetCount(); ++i) {
      const TMobEvent& event = *display.GetEvent(i);
      if (ReadByQAChecks(event.GetEventType())) mob.Events.push_back(ReadQAEvent(event));
    }
    // A flag, not an empty list, marks the work as done, so a mob without any event of these kinds
    // is not scanned again.
    mob.EventsRead = true;
  }
  return mob.Events;
}

// A mob need not have a mating list; none counts as 0, which keeps a loop over the count away from
// GetMating, where the list must exist.
int TPlanQAInput::GetMatingCount(int AMob) {
  const TMatingList* matings = Mob(AMob).GetMatings();
  return matings ? matings->GetCount() : 0;
}

TQAMating TPlanQAInput::GetMating(int AMob, int AMating) {
  TMating& mating = *Mob(AMob).GetMatings()->GetMating(AMating);
  TMateMate& mate = mating.GetMate();
  TMateScan& scan = mating.GetScan();
  TMateBirth& birth = mating.GetBirth();
  TMateWean& wean = mating.GetWean();
  TQAMating result;
  // Timings are reduced to whether they are etPresent; any other timing reads as false.
  result.MatePresent = mate.GetTiming() == etPresent;
  result.ScanMonthCode = scan.GetMonthCode();
  result.Scanned = scan.GetScanned();
  result.PregPctActual = mate.GetPregPctActual();
  result.MateUserAmount = mate.GetUserAmount();
  // MateUserAmount needs this flag beside it, which tells whether the user's field is
  // ufBreedEffic. The birth and weaning amounts are paired with BirthUserTailLoss and WeanUserLoss
  // in the same way.
  result.MateUserBreedEffic = mate.GetUserField() == ufBreedEffic;
  result.TailPresent = birth.GetTailTiming() == etPresent;
  result.TailMonthCode = birth.GetTailMonthCode();
  result.TailNumActual = birth.GetTailNumActual();
  result.BirthUserAmount = birth.GetUserAmount();
  result.BirthUserTailLoss = birth.GetUserField() == ufTailLoss;
  result.WeanPresent = wean.GetTiming() == etPresent;
  result.WeanMonthCode = wean.GetMonthCode();
  result.WeanNumFemale = wean.GetNumFemale();
  result.WeanNumMale = wean.GetNumMale();
  // Only the presence of each mob is passed on, so a reader can tell a count of 0 from having no
  // mob for that sex.
  result.HasMobFemale = wean.GetMobFemale() != nullptr;
  result.HasMobMale = wean.GetMobMale() != nullptr;
  result.WeanNumActual = wean.GetWeanNumActual();
  result.WeanUserAmount = wean.GetUserAmount();
  result.WeanUserLoss = wean.GetUserField() == ufWeanLoss;
  return result;
}

int TPlanQAInput::GetEnterpriseCount() { return static_cast<int>(FEnterprises.size()); }

std::string TPlanQAInput::GetEnterpriseName(int AEnterprise) { return Enterprise(AEnterprise).GetName(); }

TSpecies TPlanQAInput::GetEnterpriseSpecies(int AEnterprise) { return Enterprise(AEnterprise).GetSpecies(); }

float TPlanQAInput::GetEnterpriseRevenue(int AEnterprise) {
  TStockFinancialPeriodList* list = Enterprise(AEnterprise).GetFinancialPeriods().GetAllUnits();
  return list ? list->GetDisplay().GetData().GetRevenue().GetDollars() : 0.0f;
}

// Follows the on-farm reading of the display period down to its eaten total. An enterprise without
// stock periods gives 0, which looks the same as one that ate nothing.
float TPlanQAInput::GetEnterpriseEaten(int AEnterprise) {
  TStockPeriodList* list = Enterprise(AEnterprise).GetStockPeriods().GetAllUnits();
  if (!list) return 0;
  return list->GetDisplay().GetData().GetOnFarm().GetDemandInclShed().GetTotal().GetEaten().GetStdDM().GetTotal();
}
