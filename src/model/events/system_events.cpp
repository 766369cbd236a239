#include <algorithm>
#include <bit>
#include <cstdint>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "common/day_number.h"
#include "common/month_code.h"
#include "common/persist/suspend_guard.h"
#include "common/persist/undo_list.h"
#include "common/series/missing_integer.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/events/birth3.h"
#include "model/events/death.h"
#include "model/events/dispose_age.h"
#include "model/events/event_list.h"
#include "model/events/event_uid_index.h"
#include "model/events/mate.h"
#include "model/events/mate_birth.h"
#include "model/events/mate_scan.h"
#include "model/events/mate_wean.h"
#include "model/events/mating.h"
#include "model/events/mating_list.h"
#include "model/events/mating_tallies.h"
#include "model/events/mating_year.h"
#include "model/events/mating_year_list.h"
#include "model/events/mob_owner_query.h"
#include "model/events/month_final.h"
#include "model/events/month_initial.h"
#include "model/events/remote_mob.h"
#include "model/events/resolve_object.h"
#include "model/events/sale.h"
#include "model/events/scan.h"
#include "model/events/sub_month_final.h"
#include "model/events/sub_month_initial.h"
#include "model/events/tail3.h"
#include "model/events/transfer_out.h"

// The events the program derives from the calendar and the matings, made again before every run. Each generated
// event is recognised on the next update by the UID recorded for it (in the list's month series or on its mating),
// so that an update reuses the objects it made last time; whatever it does not reach is removed at its end.

namespace {

// The event of the list with the UID when it is of the class; otherwise a new one of the class. AIndex, when given,
// indexes this very list.
// AAdded is set when the event is new.
template <class T>
T& TakeOrAddEvent(TEventList& AList, TEventUIDIndex* AIndex, int32_t AUID, bool& AAdded) {
  if (AUID != 0)
    if (TMobEvent* e = AIndex ? AIndex->Find(AUID) : AList.FindByUID(AUID))
      if (e->InheritsFrom(T::ClassInfo())) return *static_cast<T*>(e);
  AAdded = true;
  return *static_cast<T*>(AList.AddEvent(&T::ClassInfo()));
}

// The first day of the month after the month of the code that starts on AStart: the run's months follow each
// other. (The last year a date may hold leaves it to the calendar's functions, which refuse a next month beyond
// it.)
double NextMonthStart(int ACode, double AStart) {
  const double next = MonthCodeYear(ACode) < 9999 ? AStart + DaysInMonth(MonthCodeYear(ACode), MonthCodeMonth(ACode))
                                                  : SubMonthEndDate(ACode, 0) + 1;
#ifndef NDEBUG
  if (next - 1 != SubMonthEndDate(ACode, 0))
    throw std::logic_error("The generated events' month steps miss a month's last day.");
#endif
  return next;
}

// The day of a month's opening (AFinal false) or closing of part APart (1-3): openings on days 1, 11 and 21,
// closings on days 10, 20 and the month's last.
double MonthEventDate(bool AFinal, int APart, double AStart, double ANext) {
  if (!AFinal) return AStart + 10 * (APart - 1);
  return APart == 3 ? ANext - 1 : AStart + 10 * APart - 1;
}

// The class a month's opening or closing of the part must be of.
const TUndoClassInfo& MonthEventClass(bool AFinal, int APart) {
  if (AFinal) return APart == 3 ? TMonthFinal::ClassInfo() : TSubMonthFinal::ClassInfo();
  return APart == 1 ? TMonthInitial::ClassInfo() : TSubMonthInitial::ClassInfo();
}

bool SameValue(double A, double B) { return std::bit_cast<uint64_t>(A) == std::bit_cast<uint64_t>(B) && !std::isnan(A); }

void MarkGenerated(TMobEvent& AEvent, bool ACanDelete, bool ACanEdit) {
  AEvent.CanDelete1 = ACanDelete;
  AEvent.CanEdit = ACanEdit;
  AEvent.Temporary = true;
  AEvent.Marked = false;
}

// Dates a mating event without moving its mating's date, as a user's move of the event would.
void DateMatingEvent(TMatingEvent& AEvent, double ADate, bool ACanEditDate) {
  AEvent.CanEditDate = false;
  AEvent.SetEventDate(ADate);
  AEvent.CanEditDate = ACanEditDate;
}

void FillReproDeath(TDeath& ADeath, TMating& AMating, bool ATailing, float ALoss, const TMatingTallyPeriod& ATally,
                    int32_t ATarget, bool AHasActual) {
  ADeath.SetComment(ATailing ? "Losses to tailing." : "Losses to weaning.");
  ADeath.Repro = true;
  ADeath.ReproTailing = ATailing;
  ADeath.ReproLoss = ALoss;
  ADeath.ReproDied = ATally.Died.GetOffspring();
  ADeath.ReproWeaned = ATally.Weaned.GetOffspring();
  ADeath.ReproTarget = !AMating.GetCompatibilityMode() && !AHasActual ? -1 : ATarget;
  ADeath.Mating = &AMating;
}

// A weaning transfer of the female or male young, sold all, kept none, with the wean module's numbers and weights.
void FillWeaningTransfer(TTransferOut& AOut, TMating& AMating, bool AFemale) {
  TMateWean& wean = AMating.GetWean();
  AOut.SetSource(AFemale ? dpsOffspringFemale : dpsOffspringMale);
  AOut.GetSell().SetVerb(svAll);
  AOut.GetKeep().SetVerb(svNone);
  TDisposeAge& young = AOut.GetOffspring();
  young.GetActualNumLeaf().SetValue(AFemale ? wean.GetWeanNumFinalFemale() : wean.GetWeanNumFinalMale());
  young.GetActualNumLeaf().SetExists(wean.GetWeanNumActual() >= 0);
  young.SetActualLiveWt(AFemale ? wean.GetWtFemaleActual() : wean.GetWtMaleActual());
  young.WeightCV = AFemale ? wean.GetVariationFemale() : wean.GetVariationMale();
  AOut.SetComment(AFemale ? "Wean females" : "Wean males");
  AOut.IsWeanFemale = AFemale;
  AOut.IsWeanMale = !AFemale;
  const auto* dest = dynamic_cast<TMobOwnerQuery*>(AFemale ? wean.GetMobFemale() : wean.GetMobMale());
  AOut.GetDest().GetMobPart().SetName(dest ? dest->GetMostRecentName(AOut.GetMonthCode()) : "");
  AOut.Mating = &AMating;
}

std::vector<TMating*> ApparentMatings(TMobOwnerQuery& AMob) {
  std::vector<TMating*> matings;
  TMatingList* list = AMob.GetMatings();
  if (!list) return matings;
  TMatingYearList& years = list->GetApparent();
  for (int i = 0; i < years.Count(); ++i)
    if (TMating* m = years.GetItem(i)->GetMating()) matings.push_back(m);
  return matings;
}

}  // namespace

void TEventList::UnmarkAll() {
  for (int i = 0; i < GetCount(); ++i) GetEvent(i)->Marked = false;
}

bool TEventList::HasLoopBreakerSince(double ADate) const {
  for (int i = 0; i < GetCount(); ++i) {
    const TMobEvent* e = GetEvent(i);
    if (e->InheritsFrom(TSale::ClassInfo()) && !e->GetIsNull() && e->GetEventDate() > ADate &&
        static_cast<const TSale*>(e)->GetSell().GetVerb() == svAll)
      return true;
  }
  return false;
}

void TEventList::DeleteWeaningsOn(int ADay) {
  std::vector<const TMobEvent*> doomed;
  for (int i = 0; i < GetCount(); ++i) {
    const TMobEvent* e = GetEvent(i);
    // The day and the flag first: the class is looked up only for the few events of the day.
    if (e->Temporary || e->GetDateInt() != ADay || !e->InheritsFrom(TTransferOut::ClassInfo())) continue;
    const TSaleSource source = static_cast<const TTransferOut*>(e)->GetSource();
    if (source == dpsOffspringFemale || source == dpsOffspringMale) doomed.push_back(e);
  }
  DeleteEvents(doomed);
  if (!doomed.empty()) RefreshSets();
}

void TEventList::DeleteEvents(const std::vector<const TMobEvent*>& AEvents) {
  // One at a time by identity: a transfer out takes its counterpart with it, which may lie in this list.
  for (const TMobEvent* e : AEvents)
    if (const int index = IndexOf(e); index >= 0) DeleteItem(index);
}

void TEventList::UpdateSystemEvents() {
  for (int i = 0; i < GetCount(); ++i) {
    TMobEvent* e = GetEvent(i);
    e->Marked = e->Temporary;
  }
  const TCalendar* cal = GetCal();
  TMobOwnerQuery* mob = GetMob();
  // Every generated event is looked for by its UID: indexed once, not searched for each.
  TEventUIDIndex byUID(*this);
  // The events other than the run's month openings and closings, by position, when these were taken again where
  // they stand (nothing added or removed since leaves them at these positions).
  std::vector<int> others;
  // Whether the month events were so taken, and then whether their sets' keys are those the sets were built from.
  bool retaken = false;
  bool monthKeysAsBuilt = false;
  bool added = false;
  if (cal) {
    retaken = RetakeMonthEvents(others, monthKeysAsBuilt);
    if (!retaken) {
      const TMonthRange& run = cal->GetRun();
      // Openings on days 1, 11 and 21 and closings on days 10, 20 and the last of every run month; only the opening
      // of the first month is edited (the mob's opening numbers).
      int code = run.GetStart1Code();
      double start = SubMonthStartDate(code, 0);
      for (int month = 0; month < run.GetCount(); ++month, code = NextMonthCode(code)) {
        const double next = NextMonthStart(code, start);
        // Nothing below adds a month's row, so the row stays where it is for the month.
        TMonthUIDs& uids = MonthUIDsOf(code);
        for (int j = 1; j <= 3; ++j) {
          int32_t& uid = uids.UIDs[0][j - 1];
          TMonthInitial& open = j == 1 ? TakeOrAddEvent<TMonthInitial>(*this, &byUID, uid, added)
                                       : TakeOrAddEvent<TSubMonthInitial>(*this, &byUID, uid, added);
          uid = open.GetUID();
          open.SetEventDate(MonthEventDate(false, j, start, next));
          MarkGenerated(open, false, j == 1 && month == 0);
        }
        for (int j = 1; j <= 3; ++j) {
          int32_t& uid = uids.UIDs[1][j - 1];
          TMonthFinal& close = j == 3 ? TakeOrAddEvent<TMonthFinal>(*this, &byUID, uid, added)
                                      : TakeOrAddEvent<TSubMonthFinal>(*this, &byUID, uid, added);
          uid = close.GetUID();
          close.SetEventDate(MonthEventDate(true, j, start, next));
          MarkGenerated(close, false, false);
        }
        start = next;
      }
    }
  }
  // Once the month events were taken again in place, the list's keys are those of the sets' build while nothing was
  // added or removed, the month events' keys were (no step below touches a month event) and the other events' are.
  const int takenCount = GetCount();
  const auto keysAre = [&](bool AMonthKeysAsBuilt) {
    const bool inPlace = retaken && !added && GetCount() == takenCount && AMonthKeysAsBuilt;
    const bool result = inPlace ? KeysAreAt(FSetsBuiltFrom, others) : KeysAre(FSetsBuiltFrom);
#ifndef NDEBUG
    if (inPlace && result != KeysAre(FSetsBuiltFrom))
      throw std::logic_error("The month events taken again in place changed the list's keys.");
#endif
    return result;
  };
  if (!mob || !cal) {
    DeleteMarked();
    RefreshSets();
    return;
  }
  const TMonthRange& run = cal->GetRun();
  const bool longTerm = GetLongTerm();
  // In a long-term run of a mixed-age mob every mating counts, its dates placed in the run year.
  const bool yearRound = longTerm && mob->GetMixedAge();
  const auto place = [&](double ADate) { return yearRound ? run.MakeInRange(ADate) : ADate; };
  const std::vector<TMating*> matings = ApparentMatings(*mob);
  for (TMating* m : matings) {
    if (yearRound || run.GetDateInRangeOrBefore(m->GetMateDate())) {
      auto& mate = TakeOrAddEvent<TMate>(*this, &byUID, m->MateEventUID, added);
      m->MateEventUID = mate.GetUID();
      DateMatingEvent(mate, place(m->GetMateDate()), true);
      mate.Mating = m;
      MarkGenerated(mate, true, true);
    }
    const double scanDate = m->GetScan().GetScanDate();
    if (m->GetScan().GetScanned() && !longTerm && run.GetDateInRangeOrBefore(scanDate)) {
      auto& scan = TakeOrAddEvent<TScan>(*this, &byUID, m->ScanEventUID, added);
      m->ScanEventUID = scan.GetUID();
      DateMatingEvent(scan, scanDate, true);
      scan.Mating = m;
      MarkGenerated(scan, false, true);
    }
    const double birthDate = m->GetBirthDate();
    if (yearRound || run.GetDateInRange(birthDate)) {
      auto& birth = TakeOrAddEvent<TBirth3>(*this, &byUID, m->Birth3EventUID, added);
      m->Birth3EventUID = birth.GetUID();
      birth.SetEventDate(place(birthDate));
      birth.SetBirthWt(m->GetBirthWt());
      birth.WeanPctFemale = m->GetWean().GetPctFemale();
      birth.TargetNum = m->GetBirth().GetTailNum();
      birth.Mating = m;
      MarkGenerated(birth, false, true);
    }
    const double tailDate = m->GetBirth().GetTailDate();
    if (yearRound || run.GetDateInRange(tailDate)) {
      auto& tail = TakeOrAddEvent<TTail3>(*this, &byUID, m->Tail3EventUID, added);
      m->Tail3EventUID = tail.GetUID();
      tail.SetEventDate(place(tailDate));
      tail.Mating = m;
      MarkGenerated(tail, false, true);
      auto& death = TakeOrAddEvent<TDeath>(*this, &byUID, m->TailDeathUID, added);
      death.SetEventDate(place(tailDate));
      m->TailDeathUID = death.GetUID();
      TMateBirth& module = m->GetBirth();
      FillReproDeath(death, *m, true, module.GetTailLoss(), m->GetTallies().PreTail, module.GetTailNum(),
                     module.GetTailNumActual() >= 0);
      MarkGenerated(death, false, true);
    }
  }
  // The sets stand when the last update left them built from such events as the list now holds; otherwise they are
  // refreshed, and what they are built from is kept for the end of this update and the next.
  if (SetsStandFor(keysAre(monthKeysAsBuilt))) {
    TouchEventData();
  } else {
    RefreshSets();
    FSetsBuiltFrom = SetKeys();
    monthKeysAsBuilt = true;
  }
  mob->UpdateMatingTallies();
  for (TMating* m : matings) {
    const double weanDate = m->GetWeanDate();
    if (!yearRound && !run.GetDateInRangeOrBefore(weanDate)) continue;
    const double date = place(weanDate);
    // The female young go into the list of the mob the dams are in at weaning (in a long-term plan, the mob they
    // aged into), replacing the user's own weaning transfers of that day there.
    TMobOwnerQuery* dam = m->WeanDamMob();
    TEventList* damList = dam && dam->GetMobEvents() ? dam->GetMobEvents() : this;
    damList->DeleteWeaningsOn(static_cast<int>(std::trunc(date)));
    m->GetWean().ValidateWeanMobs();
    auto& female =
        TakeOrAddEvent<TTransferOut>(*damList, damList == this ? &byUID : nullptr, m->WeanOutEventFemaleUID, added);
    female.SetEventDate(date);
    m->WeanOutEventFemaleUID = female.GetUID();
    MarkGenerated(female, false, true);
    FillWeaningTransfer(female, *m, true);
    auto& male = TakeOrAddEvent<TTransferOut>(*this, &byUID, m->WeanOutEventMaleUID, added);
    male.SetEventDate(date);
    m->WeanOutEventMaleUID = male.GetUID();
    MarkGenerated(male, false, true);
    FillWeaningTransfer(male, *m, false);
    auto& death = TakeOrAddEvent<TDeath>(*this, &byUID, m->WeanDeathMaleUID, added);
    death.SetEventDate(date);
    m->WeanDeathMaleUID = death.GetUID();
    TMateWean& module = m->GetWean();
    FillReproDeath(death, *m, false, module.GetWeanLoss(), m->GetTallies().PreWean, module.GetWeanNum(),
                   module.GetWeanNumActual() >= 0);
    MarkGenerated(death, false, true);
    if (damList != this) damList->RefreshSets();
  }
  DeleteMarked();
  // The sets follow the events and their order alone (the calendar stays as it is): when the weanings changed
  // neither since the sets were refreshed above, the sets stand as they are.
  if (keysAre(monthKeysAsBuilt)) {
    TouchEventData();
  } else {
    RefreshSets();
    FSetsBuiltFrom = SetKeys();
  }
  FSetsBuiltUnder = SetDates();
  FSetsKnown = true;
}

TEventList::TSetDates TEventList::SetDates() const {
  const TCalendar* cal = GetCal();
  if (!cal) return {};
  return {cal->GetRun().GetStartDate(), cal->GetRun().GetEndDate(), cal->GetDisplay().GetStartDate(),
          cal->GetDisplay().GetEndDate()};
}

bool TEventList::SetsStandFor(bool AKeysAre) const {
  if (!FSetsKnown || !GetCal() || !(SetDates() == FSetsBuiltUnder) || !AKeysAre) return false;
  return std::none_of(FSetsBuiltFrom.begin(), FSetsBuiltFrom.end(),
                      [](const TSetKey& AKey) { return AKey.Event->GetEventType() == etMate2; });
}

bool TEventList::KeysAreAt(const std::vector<TSetKey>& AKeys, const std::vector<int>& APositions) const {
  if (AKeys.size() != static_cast<size_t>(GetCount())) return false;
  for (const int i : APositions) {
    const TMobEvent* e = GetEvent(i);
    if (!(AKeys[static_cast<size_t>(i)] ==
          TSetKey{e, e->GetEventDate(), e->GetSortIndex(), e->GetSortOrder1(), e->GetUID()}))
      return false;
  }
  return true;
}

bool TEventList::RetakeMonthEvents(std::vector<int>& AOthers, bool& AKeysAsBuilt) {
  const TMonthRange& run = GetCal()->GetRun();
  struct TTaken {
    TAcquire* Event;
    int Position;
    double Date;
    bool CanEdit;
  };
  std::vector<TTaken> taken;
  taken.reserve(static_cast<size_t>(run.GetCount()) * 6);
  AOthers.clear();
  const int count = GetCount();
  int position = 0;
  int code = run.GetStart1Code();
  double start = SubMonthStartDate(code, 0);
  auto row = std::lower_bound(FMonthUIDs.begin(), FMonthUIDs.end(), code,
                              [](const TMonthUIDs& ARow, int ACode) { return ARow.Code < ACode; });
  for (int month = 0; month < run.GetCount(); ++month, code = NextMonthCode(code), ++row) {
    if (row == FMonthUIDs.end() || row->Code != code) return false;
    const double next = NextMonthStart(code, start);
    for (int f = 0; f < 2; ++f)
      for (int j = 1; j <= 3; ++j) {
        const int32_t uid = row->UIDs[f][j - 1];
        if (uid == 0) return false;
        while (position < count && GetEvent(position)->GetUID() != uid) AOthers.push_back(position++);
        if (position == count) return false;
        TMobEvent* e = GetEvent(position);
        if (!e->InheritsFrom(MonthEventClass(f == 1, j))) return false;
        taken.push_back({static_cast<TAcquire*>(e), position++, MonthEventDate(f == 1, j, start, next),
                         f == 0 && j == 1 && month == 0});
      }
    start = next;
  }
  while (position < count) AOthers.push_back(position++);
  AKeysAsBuilt = FSetsBuiltFrom.size() == static_cast<size_t>(count);
  for (const TTaken& t : taken) {
    TAcquire& e = *t.Event;
    // Dating an event on its own day again changes nothing but a null event or the pregnancy and lactation it
    // holds, which the mob is asked about again.
    if (!SameValue(e.GetEventDate(), t.Date) || e.GetIsNull() || !e.GetPreg().GetMissing() ||
        !e.GetLact().GetMissing())
      e.SetEventDate(t.Date);
    MarkGenerated(e, false, t.CanEdit);
    AKeysAsBuilt = AKeysAsBuilt && FSetsBuiltFrom[static_cast<size_t>(t.Position)] ==
                                       TSetKey{&e, e.GetEventDate(), e.GetSortIndex(), e.GetSortOrder1(), e.GetUID()};
  }
  return true;
}

bool TEventList::KeysAre(const std::vector<TSetKey>& AKeys) const {
  if (AKeys.size() != static_cast<size_t>(GetCount())) return false;
  for (int i = 0; i < GetCount(); ++i) {
    const TMobEvent* e = GetEvent(i);
    if (!(AKeys[static_cast<size_t>(i)] ==
          TSetKey{e, e->GetEventDate(), e->GetSortIndex(), e->GetSortOrder1(), e->GetUID()}))
      return false;
  }
  return true;
}

std::vector<TEventList::TSetKey> TEventList::SetKeys() const {
  std::vector<TSetKey> keys;
  keys.reserve(static_cast<size_t>(GetCount()));
  for (int i = 0; i < GetCount(); ++i) {
    const TMobEvent* e = GetEvent(i);
    keys.push_back({e, e->GetEventDate(), e->GetSortIndex(), e->GetSortOrder1(), e->GetUID()});
  }
  return keys;
}

void TEventList::DeleteMarked() {
  std::vector<const TMobEvent*> doomed;
  for (int i = 0; i < GetCount(); ++i)
    if (GetEvent(i)->Marked) doomed.push_back(GetEvent(i));
  DeleteEvents(doomed);
}

void TEventList::UpdateLoopBreaker() {
  TMobOwnerQuery* self = GetMob();
  const TCalendar* cal = GetCal();
  if (!GetLongTerm() || !self || !cal) return;
  TSuspendGuard suspended(GetFarm());
  const TUndoList* mobs = self->GetMobList();
  for (int i = 0; mobs && i < mobs->GetCount(); ++i) {
    auto* other = dynamic_cast<TMobOwnerQuery*>(mobs->GetItem(i));
    if (!other || other == self) continue;
    for (TMating* m : ApparentMatings(*other)) {
      if (!cal->GetRun().GetDateInRange(m->GetWeanDate()) && !m->GetLongTerm()) continue;
      if (dynamic_cast<TMobOwnerQuery*>(m->GetWean().GetMobFemale()) != self) continue;
      if (!other->DependsOnMob(self) || HasLoopBreakerSince(0)) continue;
      // Breaks the circle of mobs that feed each other, so that mating numbers can settle.
      auto* sale = static_cast<TSale*>(AddEvent(&TSale::ClassInfo()));
      sale->SetEventDate(cal->GetRun().GetEndDate());
      sale->GetKeep().SetActive(true);
      sale->GetKeep().SetVerb(svNumber);
      sale->GetKeep().SetNumber(self->GetMobFinalNumber());
      sale->GetSell().SetVerb(svAll);
      sale->SetRuleType(rtAboveWt);
      sale->SetComment("Added automatically to stabilise mating numbers.");
    }
  }
  RefreshSets();
}
