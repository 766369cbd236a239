/*
 * Sums the stock events of one or more mobs into periods, as head and weights per kind of
 * movement. Each Fill function lays out the months and ten-day parts, passes its mobs through
 * AddMob, and then builds the display total from the months. Periods must exist before mobs are
 * added, because an event finds its period by date, and the display comes last because it is
 * derived. The public switches, such as InclAdult, Code and UseModelWts, are read during the fill,
 * so a change to them takes effect only at the next one.
 */
#include "analysis/prod_data.h"

#include "common/month_code.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/livestock_group.h"
#include "model/core/plan.h"
#include "model/events/acquire.h"
#include "model/events/acquire_age.h"
#include "model/events/dispose_age.h"
#include "model/events/dispose_event.h"
#include "model/events/event_list.h"
#include "model/events/event_set.h"
#include "model/events/mob_event.h"
#include "model/events/shear.h"
#include "model/events/unit_move2.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "model/stock/mob_list.h"
#include "model/stock/mob_period_list.h"
#include "model/stock/mob_period_list_set.h"
#include "model/stock/ownership.h"
#include "model/stock/velvet.h"

namespace {

// The slot of a stock-out event, or -1 for a type that adds nothing.
int DisposeSlot(TMobEventType AType, const TDisposeEvent& AEvent) {
  switch (AType) {
    case etSale: return pvSold;
    case etDeath: return pvDied;
    case etWeanOut: return pvWeanOut;
    // A transfer of offspring is counted as weaning out, so it does not show among the transfers
    // out.
    case etTransferOut: return AEvent.GetIsOffspring() ? pvWeanOut : pvTrOut;
    case etLost: return pvLost;
    default: return -1;
  }
}

// The slot of a stock-in event in a list of months (AIsMonthList) or ten-day parts, or -1.
int AcquireSlot(TMobEventType AType, bool AIsMonthList) {
  switch (AType) {
    case etPurchase: return pvBought;
    case etWeanIn: return pvWeanIn;
    case etTransferIn: return pvTrIn;
    case etMonthInitial: return pvInitial;
    // A month already has its own opening and closing events. Adding those of its ten-day parts as
    // well would count the same stock again, so a month list drops them, while the ten-day list
    // takes both kinds.
    case etSubMonthInitial: return AIsMonthList ? -1 : pvInitial;
    case etMonthFinal: return pvFinal;
    case etSubMonthFinal: return AIsMonthList ? -1 : pvFinal;
    case etFound: return pvFound;
    default: return -1;
  }
}

bool IsGrazedOff(const TMob& AMob) { return AMob.GetOwnership() == osGrazedOff; }

}  // namespace

TProdData::TProdData() = default;

// Name and the switches keep their values; only the three period lists are emptied.
void TProdData::Clear() {
  FMonths.Clear();
  FSubMonths.Clear();
  FDisplay.Clear();
}

void TProdData::MakePeriods(const TCalendar& ACal) {
  // With KPIExtract the periods cover the whole run, otherwise just the display range.
  // BuildDisplay still picks only the display months out of them.
  const TMonthRange& range = KPIExtract ? ACal.GetRun() : ACal.GetDisplay();
  BuildMonths(range.GetStart1Code(), range.GetCount());
  BuildSubMonths(range.GetStart1Code(), range.GetCount());
  FDisplay.Clear();
}

void TProdData::BuildMonths(int AFirstCode, int ACount) {
  FMonths.Truncate(ACount);
  int code = AFirstCode;
  for (int i = 0; i < ACount; ++i, code = NextMonthCode(code)) {
    TProdPeriod& period = FMonths.Renew(i);
    period.StartDate = SubMonthStartDay(code, 0);
    period.EndDate = SubMonthEndDay(code, 0);
    period.MonthCode = code;
    // Sub code 0 marks a whole month; BuildDisplay looks months up by it.
    period.SubCode = 0;
  }
}

void TProdData::BuildSubMonths(int AFirstCode, int ACount) {
  FSubMonths.Truncate(3 * ACount);
  int code = AFirstCode;
  for (int i = 0; i < ACount; ++i, code = NextMonthCode(code)) {
    const int first = SubMonthStartDay(code, 0);
    // The last part takes whatever remains of the month: 11 days in a month of 31, 8 in a February
    // of 28.
    const int bounds[3][2] = {{first, first + 9}, {first + 10, first + 19}, {first + 20, SubMonthEndDay(code, 0)}};
    for (int part = 1; part <= 3; ++part) {
      // Parts lie in date order, three to a month: the third part of the second month has index 3
      // * 1 + 3 - 1 = 5.
      TProdPeriod& period = FSubMonths.Renew(3 * i + part - 1);
      period.StartDate = bounds[part - 1][0];
      period.EndDate = bounds[part - 1][1];
      period.MonthCode = code;
      period.SubCode = part;
    }
  }
}

void TProdData::FillFromMob(TMob& AMob, int AUnit, bool AIncludeOffFarm) {
  const TCalendar* cal = AMob.GetCal();
  if (cal)
    MakePeriods(*cal);
  else
    Clear();
  // Without a calendar the lists are empty, so no event finds a period and the totals stay empty;
  // only the name is set.
  AddMob(AMob, AUnit, AIncludeOffFarm);
  if (cal) BuildDisplay(*cal);
  Name = AMob.GetName();
}

void TProdData::FillFromEnterprise(TEnterprise& AEnt, int AUnit, bool AIncludeOffFarm) {
  Clear();
  const TCalendar* cal = AEnt.GetCal();
  if (cal) MakePeriods(*cal);
  TMobList& mobs = AEnt.GetMobs();
  // The mobs add into the same periods, which must not be rebuilt between them.
  for (int i = 0; i < mobs.GetCount(); ++i) AddMob(*mobs.GetMob(i), AUnit, AIncludeOffFarm);
  if (cal) BuildDisplay(*cal);
  Name = AEnt.GetName();
}

void TProdData::FillFromGroup(TSpeciesGroup& AGroup, int AUnit, bool AIncludeOffFarm) {
  Clear();
  const TCalendar* cal = AGroup.GetCal();
  if (cal) MakePeriods(*cal);
  for (int e = 0; e < AGroup.GetCount(); ++e) {
    TMobList& mobs = AGroup.GetEnterprise(e)->GetMobs();
    // Nothing is netted between mobs: a transfer out of one and a transfer into another each add
    // to their own slot.
    for (int i = 0; i < mobs.GetCount(); ++i) AddMob(*mobs.GetMob(i), AUnit, AIncludeOffFarm);
  }
  if (cal) BuildDisplay(*cal);
  Name = "Farm";
}

void TProdData::FillFromPlan(TPlan& APlan, int AUnit, bool AIncludeOffFarm) {
  Clear();
  const TCalendar* cal = APlan.GetCal();
  if (cal) MakePeriods(*cal);
  TEnterpriseList& enterprises = APlan.GetEnterprises();
  for (int e = 0; e < enterprises.GetCount(); ++e) {
    TMobList& mobs = enterprises.GetEnterprise(e)->GetMobs();
    for (int i = 0; i < mobs.GetCount(); ++i) AddMob(*mobs.GetMob(i), AUnit, AIncludeOffFarm);
  }
  if (cal) BuildDisplay(*cal);
  Name = "Farm";
}

void TProdData::FillFromPlan1(TPlan& APlan, int AUnit, TSpecies ASpecies, bool AIncludeOffFarm) {
  Clear();
  const TCalendar* cal = APlan.GetCal();
  if (cal) MakePeriods(*cal);
  TEnterpriseList& enterprises = APlan.GetEnterprises();
  for (int e = 0; e < enterprises.GetCount(); ++e) {
    TEnterprise& ent = *enterprises.GetEnterprise(e);
    // Other species are passed over before their mobs are touched, so their runs are not asked for
    // either.
    if (ent.GetSpecies() != ASpecies) continue;
    TMobList& mobs = ent.GetMobs();
    for (int i = 0; i < mobs.GetCount(); ++i) AddMob(*mobs.GetMob(i), AUnit, AIncludeOffFarm);
  }
  if (cal) BuildDisplay(*cal);
  Name = "Farm";
}

void TProdData::BuildDisplay(const TCalendar& ACal) {
  FDisplay.Clear();
  const TMonthRange& range = ACal.GetDisplay();
  const int count = range.GetCount();
  int code = range.GetStart1Code();
  // The two flags mark the first and the last month of the range; in a range of one month both are
  // true. A display month that was not laid out is skipped.
  for (int i = 0; i < count; ++i, code = NextMonthCode(code))
    if (const TProdPeriod* month = FMonths.GetByCode(code, 0)) FDisplay.IncFrom(*month, i == 0, i == count - 1);
}

void TProdData::AddMob(TMob& AMob, int AUnit, bool AIncludeOffFarm) {
  // Leaves the whole mob out, whatever the dates of its events.
  if (!AIncludeOffFarm && IsGrazedOff(AMob)) return;
  // The run makes the mob's month openings and closings; they must be current before they are read.
  if (TMobPeriodList* list = AMob.GetMobPeriods().GetAllUnits()) list->ForceRun(false);
  // The events are walked once for each list. The months are not summed from the ten-day parts,
  // because the two lists treat openings and closings differently.
  AddMobEvents(FMonths, AMob, AUnit, true);
  AddMobEvents(FSubMonths, AMob, AUnit, false);
}

namespace {

// Adds the parts of events to the fields of one period by the tree's switches.
class TEventAdder {
public:
  // Holds references only, so an adder must not outlive its period; AddMobEvents makes a new one
  // for each event.
  TEventAdder(const TProdData& AData, TProdPeriod& APeriod) : FData(AData), FPeriod(APeriod) {}

  // A part without head adds nothing; its weights are not worked out.
  void AddDispose(int ASlot, const TDisposeAge& APart) const {
    if (APart.GetNumber() == 0) return;
    // UseModelWts switches the live and carcass weights; the wool weight is the same either way.
    AddPart(ASlot, APart.GetNumber(), FData.UseModelWts ? APart.GetTotalLiveWtModel() : APart.GetTotalLiveWt(),
            FData.UseModelWts ? APart.GetTotalCarcWtModel() : APart.GetTotalCarcWt(), APart.GetTotalWoolWt());
  }

  // Stock-in weights have no model variant.
  void AddAcquire(int ASlot, const TAcquireAge& APart) const {
    if (APart.GetNumber() == 0) return;
    AddPart(ASlot, APart.GetNumber(), APart.GetTotLiveWt(), APart.GetTotCarcWt(), APart.GetTotWoolWt());
  }

  void AddShear(const TShear& AShear) const {
    const double number = FData.UseModelWts ? AShear.GetModelNumberShorn() : AShear.GetBestNumberShorn();
    const double fleece = FData.UseModelWts ? AShear.GetTotalFleeceModel() : AShear.GetTotalFleece();
    Slot(FPeriod.GetNumber(), pvShear).Inc(number);
    // Fleece enters the chosen weight for pcPwt, pcLwt and pcFwt; under the other codes the shorn
    // head are counted without it. The live and wool fields below take it whatever the code.
    if (FData.Code == pcPwt || FData.Code == pcLwt || FData.Code == pcFwt)
      Slot(FPeriod.GetWeight(), pvShear).Inc(fleece);
    Slot(FPeriod.GetLiveWt(), pvShear).Inc(fleece);
    Slot(FPeriod.GetWoolWt(), pvShear).Inc(fleece);
  }

  void AddVelvet(const TVelvet& AVelvet) const {
    const double number = FData.UseModelWts ? AVelvet.ModelNumberVelveted : AVelvet.GetBestNumberVelveted();
    const double velvet = FData.UseModelWts ? AVelvet.GetTotalVelvetModel() : AVelvet.GetTotalVelvet();
    // Velveting shares the pvShear slot with shearing. Over a farm with both, head and LiveWt in
    // that slot are joint totals, while WoolWt and VelvWt keep the two products apart.
    Slot(FPeriod.GetNumber(), pvShear).Inc(number);
    if (FData.Code == pcPwt || FData.Code == pcLwt || FData.Code == pcVwt)
      Slot(FPeriod.GetWeight(), pvShear).Inc(velvet);
    Slot(FPeriod.GetLiveWt(), pvShear).Inc(velvet);
    Slot(FPeriod.GetVelvWt(), pvShear).Inc(velvet);
  }

private:
  // Head and weights (kg) of one part of an event; Weight takes what the tree's Code chooses.
  void AddPart(int ASlot, double ANumber, double ALive, double ACarcass, double AWool) const {
    // Head, and the separate weight fields further down, are filled whatever the code; the code
    // decides only what goes into Weight.
    Slot(FPeriod.GetNumber(), ASlot).Inc(ANumber);
    switch (FData.Code) {
      // Product weight is carcass and wool together: 400 kg of carcass and 50 kg of wool add 450.
      case pcPwt: Slot(FPeriod.GetWeight(), ASlot).Inc(AWool + ACarcass); break;
      case pcLwt: Slot(FPeriod.GetWeight(), ASlot).Inc(ALive); break;
      case pcCwt: Slot(FPeriod.GetWeight(), ASlot).Inc(ACarcass); break;
      case pcFwt: Slot(FPeriod.GetWeight(), ASlot).Inc(AWool); break;
      // These parts carry no velvet, so under this code Weight is fed by AddVelvet alone.
      case pcVwt: break;
    }
    Slot(FPeriod.GetLiveWt(), ASlot).Inc(ALive);
    Slot(FPeriod.GetCarcWt(), ASlot).Inc(ACarcass);
    Slot(FPeriod.GetWoolWt(), ASlot).Inc(AWool);
  }

  // The result is dereferenced without a test, so the slot must be a valid index; AddMobEvents
  // drops the -1 of the slot functions before it gets here.
  static TProdValue& Slot(const TProdField& AField, int ASlot) { return *AField.GetByIndex(ASlot); }

  const TProdData& FData;
  TProdPeriod& FPeriod;
};

}  // namespace

void TProdData::AddMobEvents(TProdPeriodList& AList, TMob& AMob, int AUnit, bool AIsMonthList) {
  // The unit the mob stands in at the current point of the walk. It changes at each move, so the
  // result depends on the events being in date order.
  int current = AMob.GetInitialUnit();
  const TEventSet& events = AMob.GetEvents().GetAll();
  for (int i = 0; i < events.GetCount(); ++i) {
    const TMobEvent* event = events.GetEvent(i);
    const TMobEventType type = event->GetEventType();
    // Null when the day lies outside the list. It is tested only after the moves have been
    // handled.
    TProdPeriod* period = AList.GetByDate(event->GetDateInt());
    if (type == etUnitMove2) {
      // The move sets the unit even when its day lies outside the list's periods: a farmlet's stock over a later
      // range follows the moves made before it.
      const auto& move = static_cast<const TUnitMove2&>(*event);
      current = move.GetDestIndex();
      if (!period) continue;
      // A move from unit 1 to unit 2 is a transfer in when unit 2 is asked for, a transfer out for
      // unit 1, and nothing for unit 3. A negative AUnit asks for all units together, where a move
      // changes no total and is left out.
      int slot = -1;
      if (AUnit == move.GetDestIndex())
        slot = pvTrIn;
      else if (AUnit == move.SourceIndex)
        slot = pvTrOut;
      if (slot < 0 || AUnit < 0) continue;
      const TEventAdder adder(*this, *period);
      // Both directions go through AddAcquire, so the weights of a move out do not follow
      // UseModelWts either.
      if (InclAdult) adder.AddAcquire(slot, move.GetAdult());
      if (InclMinor) adder.AddAcquire(slot, move.GetOffspring());
      continue;
    }
    if (!period) continue;
    // An event belongs to the unit the mob is in when it happens. Moves are dealt with above this
    // test because they concern two units, one of which is no longer or not yet the current one.
    if (AUnit >= 0 && AUnit != current) continue;
    const TEventAdder adder(*this, *period);
    // The class decides which cast is valid and the type only picks the slot, so both are checked
    // before anything is added.
    if (event->InheritsFrom(TDisposeEvent::ClassInfo())) {
      const auto& dispose = static_cast<const TDisposeEvent&>(*event);
      const int slot = DisposeSlot(type, dispose);
      if (slot < 0) continue;
      if (InclAdult) adder.AddDispose(slot, dispose.GetAdult());
      if (InclMinor) adder.AddDispose(slot, dispose.GetOffspring());
    } else if (event->InheritsFrom(TAcquire::ClassInfo())) {
      const int slot = AcquireSlot(type, AIsMonthList);
      if (slot < 0) continue;
      const auto& acquire = static_cast<const TAcquire&>(*event);
      if (InclAdult) adder.AddAcquire(slot, acquire.GetAdult());
      if (InclMinor) adder.AddAcquire(slot, acquire.GetOffspring());
    } else if (type == etShear && InclAdult && event->InheritsFrom(TShear::ClassInfo())) {
      // Shearing and velveting are credited to adults: with InclAdult off they add neither head
      // nor weight, even when InclMinor is on.
      adder.AddShear(static_cast<const TShear&>(*event));
    } else if (type == etVelvet && InclAdult && event->InheritsFrom(TVelvet::ClassInfo())) {
      adder.AddVelvet(static_cast<const TVelvet&>(*event));
    }
  }
}
