// The fills of a mob's stock periods and monthly financial periods from its mob periods and events.

#include <cstdint>
#include <utility>
#include <vector>

#include "common/month_code.h"
#include "common/persist/undo_object_pointer.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/allocation.h"
#include "model/core/allocation_cache.h"
#include "model/core/plan.h"
#include "model/events/acquire_age.h"
#include "model/events/event_list.h"
#include "model/events/event_set.h"
#include "model/events/mating_list.h"
#include "model/events/remote_mob.h"
#include "model/events/sale.h"
#include "model/events/shear.h"
#include "model/events/transfer_in.h"
#include "model/events/transfer_out.h"
#include "model/events/unit_move2.h"
#include "model/finance/agewise_contract.h"
#include "model/finance/monthly_contract.h"
#include "model/finance/stock_financial_period_list_set.h"
#include "model/finance/weight_gain_contract.h"
#include "model/periods/stock_data.h"
#include "model/periods/stock_period.h"
#include "model/periods/stock_period_list.h"
#include "model/periods/stock_period_list_set.h"
#include "model/periods/stock_sub_data.h"
#include "model/stock/mob.h"
#include "model/stock/mob_period_list.h"
#include "model/stock/mob_period_list_set.h"
#include "model/stock/mob_period_set.h"
#include "model/stock/mob_system_list.h"
#include "model/stock/single_precision.h"
#include "model/stock/velvet.h"

namespace {

// Adds dollars, head and kilograms to one money value of a financial record.
void BookMoney(TStockFinancialParameter& AParam, float ADollars, double AHead, double AKg) {
  // Values add up, so several events in one month share a single record of dollars, head and
  // kilograms.
  AParam.AddValue(ADollars);
  AParam.SetTotNumber(Single(AParam.GetTotNumber() + AHead));
  AParam.SetTotKg(Single(AParam.GetTotKg() + AKg));
}

// Live weight the mob put on in a month under a weight-gain contract: out (final, sold, transferred out) less in
// (initial, bought, transferred in); of the adults alone when the contract leaves the offspring out.
double ContractGain(const TWeightGainContract& AContract, const TStockPeriodSet& AStock, const TMobPeriodSet& AMob) {
  // The leading casts carry both sums in double. With 40000 kg at the start, 5000 bought, 12000
  // sold and 38000 at the end, the gain is 50000 - 45000 = 5000 kg.
  if (AContract.GetExcludeOffspring())
    return static_cast<double>(AMob.GetTotalAdultLiveWt(stFinal)) + AMob.GetTotalAdultLiveWt(stSold) +
           AMob.GetTotalAdultLiveWt(stTrOut) -
           (static_cast<double>(AMob.GetTotalAdultLiveWt(stInitial)) + AMob.GetTotalAdultLiveWt(stBought) +
            AMob.GetTotalAdultLiveWt(stTrIn));
  // The record including off-farm stock is read because FillStockPeriods fills it for every
  // ownership, while a mob grazed off leaves the on-farm record empty.
  const TStockSubData& all = AStock.GetData().ReadInclOffFarm();
  auto liveWt = [&](TStockSubData::TTransactionKind AKind) { return all.GetTransaction(AKind).GetTotLiveWt(); };
  return static_cast<double>(liveWt(TStockSubData::tkFinal)) + liveWt(TStockSubData::tkSold) +
         liveWt(TStockSubData::tkTransferOut) -
         (static_cast<double>(liveWt(TStockSubData::tkInitial)) + liveWt(TStockSubData::tkBought) +
          liveWt(TStockSubData::tkTransferIn));
}

}  // namespace

// Tells whether a list is to be filled for this mob at all, and through AUnit which unit's days
// count. AUnit stays -1, meaning no limit by unit, for the all-units list and for a mob system's
// list.
bool TMob::GetFillUnit(int AListUnit, int& AUnit) {
  AUnit = -1;
  if (AListUnit < 0) return true;
  // This test must come before the index is taken as a land unit: indexes from kFirstUnit up name
  // mob systems and have no allocation of their own.
  if (AListUnit >= TMobSystemList::kFirstUnit) {
    // A mob system's list holds the mob's whole results.
    const TPlan* plan = TPlan::GetOwnerPlan(this);
    return plan && plan->GetMobSystems().IncludesMob(AListUnit, this);
  }
  AUnit = AListUnit;
  // AUnit is set even when the answer is false, so callers must test the result before they use
  // it.
  return FAllocation->GetAll().GetIncludes(AListUnit);
}

// A negative AUnit accepts every day and never consults the allocation.
bool TMob::InFillUnit(int AUnit, int32_t ADay) { return AUnit < 0 || FAllocation->GetByDate(ADay) == AUnit; }

// A list that is not filled is left cleared: its sets are empty too.

void TMob::FillStockPeriods(TStockPeriodList& AList) {
  const int listUnit = AList.GetUnitIndex();
  int unit = -1;
  if (!GetFillUnit(listUnit, unit)) {
    // The memo describes records that are about to be cleared, so it goes with them.
    FStockFillMemos.erase(listUnit);
    AList.Clear();
    AList.Restamp();
    return;
  }
  // Every list, whatever its unit, is made from the all-units mob periods; the unit only decides
  // which of them carry figures.
  TMobPeriodList& mobPeriods = *FMobPeriods->GetAllUnits();
  if (TMobPlanCostQuery* plan = GetPlanCosts()) {
    if (plan->GetAnySupplements()) {
      mobPeriods.Count();  // runs the mob's cluster first
      plan->CalculateMobDemands();
    }
    plan->CalculateMobDemands();
  }
  const bool onFarm = GetOwnership() != osGrazedOff;
  const int count = mobPeriods.Count();
  // The figures of every period read the matings, as the run that made them did; reading changes none of what the
  // matings are seen from.
  const TMatingList::THeldApparent heldMatings(GetMatings());
  // Read after Count(), which can itself run the mob; a number taken earlier could belong to the
  // periods before that run.
  const std::uint64_t runs = FPeriodRuns;
  std::vector<TStockFillInputs> inputs(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    TMobPeriod& source = *mobPeriods.GetPeriod(i);
    TStockFillInputs& in = inputs[static_cast<size_t>(i)];
    // A period belongs whole to the unit the mob is in on its first day.
    if (!InFillUnit(unit, source.GetStartDateInt())) {
      // The period keeps its slot, so inputs, mob periods and stock periods stay matched by index.
      in.InUnit = false;
      continue;
    }
    in = TStockSubData::ReadFillInputs(source);
  }
  // A period's records are made from its mob period and the inputs read for it alone.
  const auto fill = [&](TStockPeriod& APeriod, TMobPeriod& ASource, const TStockFillInputs& AIn) {
    // The dates are set before the unit test: a period outside the unit still stands in the list,
    // dated but without figures.
    APeriod.SetStartDate(ASource.GetStartDate());
    APeriod.SetEndDate(ASource.GetEndDate());
    if (!AIn.InUnit) return;
    // Figures are read only here, so a period whose inputs have not changed is spared this work.
    const TStockFillFigures figures = TStockSubData::ReadFigures(ASource);
    TStockData& data = APeriod.GetData();
    // A mob grazed off the farm leaves OnFarm empty; one on the farm fills both alike, and they go on sharing.
    if (onFarm)
      data.WriteBoth([&](TStockSubData& ARecord) { ARecord.FillFromFigures(figures, AIn); });
    else
      data.GetInclOffFarm().FillFromFigures(figures, AIn);
  };
  const auto memo = FStockFillMemos.find(listUnit);
  // Old records may be kept only if all of this holds: no run of the mob since, a list still
  // carrying the stamp noted at its last fill, the same ownership side, and equal counts. Any
  // difference leads to the full fill below.
  if (memo != FStockFillMemos.end() && memo->second.PeriodRuns == runs && memo->second.Stamp == AList.GetStamp() &&
      memo->second.OnFarm == onFarm && memo->second.Inputs.size() == inputs.size() && AList.GetCount() == count) {
    // The same mob periods laid out alike: a period whose inputs are the same holds what a fill would make, but for
    // the areas it worked out, which the land may have changed since (it and the sets ask again); a period whose
    // inputs differ is made afresh in its place.
    std::vector<int> renewed;
    for (int i = 0; i < count; ++i) {
      const TStockFillInputs& in = inputs[static_cast<size_t>(i)];
      if (memo->second.Inputs[static_cast<size_t>(i)] == in) {
        static_cast<TStockPeriod*>(AList.GetItem(i))->GetData().ForgetAreas();
        continue;
      }
      renewed.push_back(i);
      // Renewing in place keeps the other indexes valid. If of 40 periods only 3 and 17 have new
      // inputs, just those two are filled and renewed ends as {3, 17}.
      fill(AList.Renew(i), *mobPeriods.GetPeriod(i), in);
    }
    // Needed even when nothing was renewed, since the kept periods have just forgotten their
    // areas.
    AList.RefreshSets();
    // With nothing renewed the list keeps its stamp and the memo still describes it, so both are
    // left alone.
    if (!renewed.empty()) {
      AList.RestampRenewed(std::move(renewed));
      // Taken after the restamp; with the older stamp the next call would fail the memo test and
      // fill everything again. Run number and ownership were found equal above and need no update.
      memo->second.Stamp = AList.GetStamp();
      memo->second.Inputs = std::move(inputs);
    }
    return;
  }
  // Dropped before the rebuild, so that a fill ended by an exception leaves no memo for a
  // half-made list.
  FStockFillMemos.erase(listUnit);
  AList.Clear();
  for (int i = 0; i < count; ++i) fill(AList.Add(), *mobPeriods.GetPeriod(i), inputs[static_cast<size_t>(i)]);
  AList.RefreshSets();
  AList.Restamp();
  // The stamp must be the one Restamp() has just given, as the next call compares it with the
  // list's own.
  FStockFillMemos[listUnit] = {runs, AList.GetStamp(), onFarm, std::move(inputs)};
}

void TMob::TouchStockPeriods() {
  // Without the memos the next fill of each list makes all its periods afresh, even if no input
  // seems to differ.
  FStockFillMemos.clear();
  FStockPeriods->Touch();
}

// The order matters: the months are laid out first because events are booked into the period found
// by their date, and the sets are refreshed once both are in. Without a calendar, or for a unit
// the mob does not use, the list stays empty.
void TMob::FillFinancialPeriods(TStockFinancialPeriodList& AList) {
  AList.Clear();
  int unit = -1;
  const TCalendar* cal = GetCal();
  if (!cal || !GetFillUnit(AList.GetUnitIndex(), unit)) return;
  FillFinancialMonths(AList, unit, *cal);
  BookFinancialEvents(AList, unit);
  AList.RefreshSets();
}

void TMob::FillFinancialMonths(TStockFinancialPeriodList& AList, int AUnit, const TCalendar& ACal) {
  TMobPlanCostQuery* plan = GetPlanCosts();
  // AUnit is the resolved unit, so a mob system's list reads the mob's all-units figures here.
  TStockPeriodList* stockList = FStockPeriods->GetByUnit(AUnit);
  TMobPeriodList* mobList = FMobPeriods->GetByUnit(AUnit);
  // Null when no contract is linked; the grazing value is then left unset, though the head count
  // is still recorded.
  const auto* contract = dynamic_cast<const TContract*>(FContract->GetObject());
  const TOwnership ownership = GetOwnership();
  const TMonthRange& run = ACal.GetRun();
  int code = run.GetStart1Code();
  for (int m = 0; m < run.GetCount(); ++m, code = NextMonthCode(code)) {
    // Added before any of the skips below, so every month of the run has a period for events to be
    // booked into.
    TStockFinancialPeriod& period = AList.Add();
    period.SetStartDate(SubMonthStartDay(code, 0));
    period.SetEndDate(SubMonthEndDay(code, 0));
    // Called ahead of the month's health and interest lookups, which ask the same plan object.
    if (plan) plan->UseExpenseYear(code, this);
    if (!stockList || !mobList) continue;
    const TStockPeriodSet* stock = stockList->GetMonthByCode(code, 0);
    const TMobPeriodSet* mob = mobList->GetMonthByCode(code, 0);
    if (!stock || !mob) continue;
    const bool started = InFillUnit(AUnit, period.GetStartDateInt());
    // The day after the month's end decides who holds the closing value. If the mob moves from
    // unit 1 to unit 2 on 1 July, June's closing value goes to unit 2, which also has July's
    // opening value.
    const bool ended = InFillUnit(AUnit, period.GetEndDateInt() + 1);
    TStockFinancialData& data = period.GetData();
    if (started && ownership != osNormal) {
      TStockFinancialParameter& grazing = ownership == osGrazedOn ? data.GetGrazingOn() : data.GetModelGrazingOff();
      if (contract) grazing.SetValue(ContractValue(*contract, code, *stock, *mob));
      grazing.SetMaxNumber(mob->MaxNumber());
    }
    if (started) data.GetCapValStart().SetValue(mob->GetCapitalValue(ppStart));
    if (ended) data.GetCapValEnd().SetValue(mob->GetCapitalValue(ppFinish));
    // From here on the month's running figures go only to the unit that had the mob on the first
    // day.
    if (!started) continue;
    data.SetDMEaten(mob->TotalDM());
    // Health and interest count a leap February as 28 days.
    const int days = mob->GetDays() == 29 ? 28 : mob->GetDays();
    // Any() also guards the First() call in the other branch, which needs at least one mob period
    // in the month.
    if (GetExcludeHealth() || !plan || !mob->Any()) {
      data.GetModelHealth().SetValue(0);
    } else {
      // The stock class of the month's first period sets the rate for the whole month.
      const double perHead = plan->GetAnimalHealthCost(mob->First()->GetStockClass(), code);
      // The cost is per head and year: 200 head for 30 days at 7.30 give 200 * 30 * 7.30 / 365 =
      // 120.
      data.GetModelHealth().SetValue(Single(mob->AvgNumber() * days * perHead / 365));
    }
    // Interest has a further condition: the unit must also be the one the allocation gives for the
    // month as a whole.
    if (plan && (AUnit < 0 || FAllocation->GetByMonth(code) == AUnit))
      data.GetModelInterest().SetValue(
          Single(mob->GetCapitalValue(ppMean) * (plan->GetInterestRate(code) / 100.0) * (days / 365.0)));
  }
}

// The contract type decides which class the contract is cast to. The casts are unchecked, so a new
// type must be paired with the class that really carries it.
float TMob::ContractValue(const TContract& AContract, int ACode, const TStockPeriodSet& AStock,
                          const TMobPeriodSet& AMob) const {
  // Fees by age and by month are per head and week: 100 head over 28 days at 1.50 give 100 * 4 *
  // 1.50 = 600. The real length is used, so a leap February counts 29 days here.
  const double weeks = AMob.GetDays() / 7.0;
  switch (AContract.GetContractType()) {
    case ctByAge:
      return Single(AMob.AvgNumber() * weeks *
                    static_cast<const TAgewiseContract&>(AContract).FeeByAge(static_cast<float>(GetAge1(ACode))));
    case ctByDMAge:
      // Fees on dry matter are divided by 100: 12000 eaten at a fee of 25 gives 3000.
      return Single(static_cast<double>(AMob.TotalDM()) *
                    static_cast<const TAgewiseContract&>(AContract).FeeByAge(static_cast<float>(GetAge1(ACode))) /
                    100);
    case ctByWeightGain: {
      const auto& gainContract = static_cast<const TWeightGainContract&>(AContract);
      const double gain = ContractGain(gainContract, AStock, AMob);
      // A loss of 200 kg at 3 per kg gives -600, or nothing when the contract excludes losses.
      const double fee = gain < 0 && gainContract.GetExcludeLosses() ? 0 : gainContract.GetValue();
      return Single(gain * fee);
    }
    case ctByDMMonth:
      return Single(static_cast<double>(AMob.TotalDM()) *
                    static_cast<const TMonthlyContract&>(AContract).GetMonthlyFee(MonthCodeMonth(ACode)) / 100);
    case ctByMonth:
      return Single(AMob.AvgNumber() * weeks *
                    static_cast<const TMonthlyContract&>(AContract).GetMonthlyFee(MonthCodeMonth(ACode)));
    case ctNotUsed:
      break;
  }
  return 0;
}

// Adds the money of the mob's events to the months already in the list; it creates no periods
// itself.
void TMob::BookFinancialEvents(TStockFinancialPeriodList& AList, int AUnit) {
  const bool grazedOn = GetOwnership() == osGrazedOn;
  const TEventSet& events = FEvents->GetAll();
  for (int i = 0; i < events.GetCount(); ++i) {
    TMobEvent* event = events.GetEvent(i);
    if (event->GetIsNull()) continue;
    TStockFinancialPeriod* period = AList.GetByDate(event->GetEventDate());
    // An event dated outside the listed months has no period and is not booked.
    if (!period) continue;
    const int type = event->GetEventType();
    // A unit move is booked by the units it leaves and enters; other events by the unit the mob is in on the day.
    if (type != etUnitMove2 && !InFillUnit(AUnit, PeriodDay(event->GetEventDate()))) continue;
    TStockFinancialData& data = period->GetData();
    // The event type alone vouches for the static casts below, so each case must name the class
    // its events really have.
    switch (type) {
      case etSale: {
        const auto& sale = static_cast<const TSale&>(*event);
        // Sales to the works are weighed by carcass, all others by live weight, so the kilograms
        // of the two records are not comparable.
        if (sale.GetDest() == sdWorks)
          BookMoney(data.GetWorks(), sale.GetPriceTotal(), sale.GetNumber(), sale.GetTotalCarcWt());
        else
          BookMoney(data.GetStore(), sale.GetPriceTotal(), sale.GetNumber(), sale.GetTotalLiveWt());
        break;
      }
      case etTransferOut: {
        const auto& transfer = static_cast<const TTransferOut&>(*event);
        switch (transfer.GetDest().GetSaleStatus()) {
          case rssInternal:
            BookMoney(data.GetInternalSales(), transfer.GetPriceTotal(), transfer.GetNumber(), transfer.GetTotalLiveWt());
            break;
          case rssExternal:
            BookMoney(data.GetStore(), transfer.GetPriceTotal(), transfer.GetNumber(), transfer.GetTotalLiveWt());
            break;
          // A transfer without sale status books nothing, neither dollars nor head nor weight.
          case rssNone:
            break;
        }
        break;
      }
      case etPurchase: {
        const auto& purchase = static_cast<const TAcquire&>(*event);
        BookMoney(data.GetPurchases(), purchase.GetPriceTotal(), purchase.GetNumber(), purchase.GetAdult().GetTotLiveWt());
        break;
      }
      case etWeanIn:
      case etTransferIn: {
        const auto& transfer = static_cast<const TTransferIn&>(*event);
        // Mirrors the transfer out: an internal sale there is an internal purchase here, and an
        // external one counts as an ordinary purchase.
        switch (transfer.GetSourceEvent().GetSaleStatus()) {
          case rssInternal:
            BookMoney(data.GetInternalPurchases(), transfer.GetPriceTotal(), transfer.GetNumber(), transfer.GetTotLiveWt());
            break;
          case rssExternal:
            BookMoney(data.GetPurchases(), transfer.GetPriceTotal(), transfer.GetNumber(), transfer.GetTotLiveWt());
            break;
          case rssNone:
            break;
        }
        break;
      }
      case etShear: {
        const auto& shear = static_cast<const TShear&>(*event);
        // Income and cost are booked apart, but with the same head and fleece weight, so either
        // can be expressed per head or per kilogram.
        BookMoney(data.GetWool(), shear.GetTotalPrice(), shear.GetBestNumberShorn(), shear.GetTotalFleece());
        BookMoney(data.GetModelShearing(), shear.GetTotalShearCost(), shear.GetBestNumberShorn(), shear.GetTotalFleece());
        break;
      }
      case etVelvet: {
        const auto& velvet = static_cast<const TVelvet&>(*event);
        BookMoney(data.GetVelvet(), velvet.GetTotalPrice(), velvet.GetBestNumberVelveted(), velvet.GetTotalVelvet());
        BookMoney(data.GetModelVelveting(), velvet.GetTotalCost(), velvet.GetBestNumberVelveted(), velvet.GetTotalVelvet());
        break;
      }
      case etUnitMove2: {
        // Moving a grazed-on mob between units books no internal sale or purchase.
        if (grazedOn) break;
        const auto& move = static_cast<const TUnitMove2&>(*event);
        // A move from unit 1 to unit 2 is an internal sale in unit 1's list and an internal
        // purchase of the same amount in unit 2's. The source is tested first, so one list never
        // books both sides of a move.
        if (AUnit == move.SourceIndex)
          BookMoney(data.GetInternalSales(), move.GetPriceTotal(), move.GetNumber(), move.GetTotLiveWt());
        else if (AUnit == move.GetDestIndex())
          BookMoney(data.GetInternalPurchases(), move.GetPriceTotal(), move.GetNumber(), move.GetTotLiveWt());
        break;
      }
      default:
        break;
    }
  }
}
