// The plan tools of a mob's mating list: conversion between long-term and short-term farms, dropping the months
// before a date, extending the run and wrapping the farm on by a year.

#include <cstdint>
#include <string>

#include "common/month_code.h"
#include "common/persist/undo_list.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/core/farm_object.h"
#include "model/events/mate_birth.h"
#include "model/events/mate_mate.h"
#include "model/events/mate_scan.h"
#include "model/events/mate_wean.h"
#include "model/events/mating.h"
#include "model/events/mating_list.h"
#include "model/events/mating_numbers.h"
#include "model/events/mob_owner_query.h"

namespace {

constexpr int kOpenAged = 0;

TMobOwnerQuery* DestinationMob(TUndoObject* AObject) { return dynamic_cast<TMobOwnerQuery*>(AObject); }

TUndoObject* DestinationObject(TMobOwnerQuery* AMob) { return dynamic_cast<TUndoObject*>(AMob); }

// A run shorter than a year has no first-year boundary to ask the calendar about: all of it is the first year, as
// all of a run no longer than the extension is the extended part.
bool InRunFirstYear(const TCalendar& ACal, double ADate) {
  if (ACal.GetRun().GetCount() < 12) return ACal.GetRun().GetDateInRange(ADate);
  return ACal.InFirstYear(ADate);
}

bool InRunExtendedPart(const TCalendar& ACal, double ADate, int AMonths) {
  if (ACal.GetRun().GetCount() <= AMonths) return ACal.GetRun().GetDateInRange(ADate);
  return ACal.InExtendedPart(ADate, AMonths);
}

// Remembers the non-nil weaning destinations of a mating; the last one found wins.
void RememberDestinations(TMating& AMating, TMobOwnerQuery*& AMale, TMobOwnerQuery*& AFemale) {
  if (TMobOwnerQuery* male = DestinationMob(AMating.GetWean().GetMobMale())) AMale = male;
  if (TMobOwnerQuery* female = DestinationMob(AMating.GetWean().GetMobFemale())) AFemale = female;
}

using TStageCount = TMatingCount& (mating_stage::TMatingPeriod::*)() const;
constexpr TStageCount kStageCounts[] = {
    &mating_stage::TMatingPeriod::GetWetSales, &mating_stage::TMatingPeriod::GetWetPurchases,
    &mating_stage::TMatingPeriod::GetDrySales, &mating_stage::TMatingPeriod::GetDryPurchases,
    &mating_stage::TMatingPeriod::GetDeaths};

// A count as the run left it becomes the user's.
void FreezeCount(TMatingCount& ACount) { ACount.SetUserCount(ACount.GetCount()); }

void FreezeStage(mating_stage::TMatingPeriod& AStage) {
  for (const TStageCount count : kStageCounts) FreezeCount((AStage.*count)());
}

// The mob of the same list that weans into the new months in place of AFrom: the last mob extending a template of
// the same essential name a year before weaning, still younger than a year at weaning.
TMobOwnerQuery* ExtendedDestination(TUndoList& AMobs, const TMobOwnerQuery& AFrom, int AWeanCode) {
  const int yearBefore = AWeanCode - 100;
  const std::string name = AFrom.GetEssentialName(yearBefore);
  TMobOwnerQuery* found = nullptr;
  for (int i = 0; i < AMobs.GetCount(); ++i) {
    auto* mob = dynamic_cast<TMobOwnerQuery*>(AMobs.GetItem(i));
    if (!mob || !mob->GetExtendTemplate()) continue;
    if (mob->GetExtendTemplate()->GetEssentialName(yearBefore) == name && mob->GetAge1(AWeanCode) < 12) found = mob;
  }
  return found;
}

}  // namespace

void TMatingList::ConvertToLongTerm() {
  tmpMaleMob = nullptr;
  tmpFemaleMob = nullptr;
  const TCalendar* cal = GetCal();
  if (!cal) return;
  const TMonthRange& display = cal->GetDisplay();
  for (int i = 0; i < GetCount(); ++i) {
    TMating* m = GetMating(i);
    if (display.GetDateInRange(m->GetWeanDate())) RememberDestinations(*m, tmpMaleMob, tmpFemaleMob);
  }
  const TMobOwnerQuery* mob = GetMob();
  if (mob && (mob->GetMixedAge() || mob->GetRawOpenState() == kOpenAged)) {
    const double start = display.GetStartDate(), end = display.GetEndDate();
    for (int i = GetCount() - 1; i >= 0; --i) {
      const double mate = GetMating(i)->GetMateDate();
      if (mate < start || mate > end) DeleteItem(i);
    }
  }
  // A destination that starts more than 11 months into the run cannot take this year's young.
  const auto takesYoung = [](TUndoObject* ADestination) {
    const TMobOwnerQuery* dest = DestinationMob(ADestination);
    return dest && dest->GetStartAge() >= -11;
  };
  for (int i = 0; i < GetCount(); ++i) {
    TMateWean& wean = GetMating(i)->GetWean();
    if (!takesYoung(wean.GetMobMale())) wean.SetMobMale(DestinationObject(tmpMaleMob));
    if (!takesYoung(wean.GetMobFemale())) wean.SetMobFemale(DestinationObject(tmpFemaleMob));
  }
  // A long-term year has no head counts of its own to hold numbers entered as numbers.
  for (int i = 0; i < GetCount(); ++i) {
    TMating* m = GetMating(i);
    TMateMate& mate = m->GetMate();
    if (mate.GetUserField() == ufPregNum) {
      if (m->GetSpecies() == spSheep)
        mate.SetBreedEfficUser(-1);
      else
        mate.SetPregPctUser(-1);
    }
    if (m->GetBirth().GetUserField() == ufTailNum) m->GetBirth().SetTailLossUser(-1);
    if (m->GetWean().GetUserField() == ufWeanNum) m->GetWean().SetWeanLossUser(-1);
  }
}

void TMatingList::ConvertToShortTerm() {
  TMobOwnerQuery* mob = GetMob();
  if (!mob) return;
  // Copies each of the first ACount matings of AFrom into a new mating, its mate date AMonths earlier.
  const auto copyBack = [this](const TMatingList& AFrom, int ACount, int AMonths) {
    for (int i = 0; i < ACount; ++i) {
      TMating* copy = AddMating();
      if (!copy) return;
      copy->Assign(*AFrom.GetMating(i));
      copy->SetMateDate(IncMonth(copy->GetMateDate(), -AMonths));
    }
  };
  if (mob->GetMixedAge()) {
    // With no mating there is nothing to carry back.
    if (GetCount() > 0) {
      const int copies = mob->GetMobSpecies() == spBeef ? 2 : 1;
      for (int k = 1; k <= copies; ++k) {
        TMating* copy = AddMating();
        if (!copy) break;
        copy->Assign(*GetMating(0));
        copy->SetMateDate(IncMonth(copy->GetMateDate(), -12 * k));
      }
    }
  } else if (mob->GetOpenState() == kOpenAged && mob->GetOtherMob()) {
    TMobOwnerQuery* other = mob->GetOtherMob();
    // Counts are taken first: the other mob may be this one, whose list grows as it is copied.
    const TMatingList* otherList = other->GetMatings();
    TMobOwnerQuery* second = other->GetOtherMob();
    const TMatingList* secondList = mob->GetMobSpecies() == spBeef && !other->GetMixedAge() &&
                                            other->GetOpenState() == kOpenAged && second
                                        ? second->GetMatings()
                                        : nullptr;
    const int otherCount = otherList ? otherList->Count() : 0;
    const int secondCount = secondList ? secondList->Count() : 0;
    if (otherList) copyBack(*otherList, otherCount, 12);
    if (secondList) copyBack(*secondList, secondCount, 24);
  }
  ResolveWeanMobs();
  FixTailingDates();
}

void TMatingList::DropBefore1(int AMonthCode) {
  if (GetLongTerm()) return;
  const TCalendar* cal = GetCal();
  const TMonth* month = cal ? cal->GetRun().GetMonthByCode(AMonthCode) : nullptr;
  if (!month) return;
  const double start = month->GetStartDate();
  for (int i = 0; i < GetCount(); ++i) {
    TMating* m = GetMating(i);
    TMatingNumbers& numbers = m->GetNumbers();
    if (start > m->GetMateDate()) {
      FreezeCount(numbers.GetMate());
      FreezeStage(numbers.GetPreg());
      numbers.GetMateWt().SetUserWeight(numbers.GetMateWt().GetWeight());
      numbers.GetMate().SetCountKnown(false);
      numbers.GetMateWt().SetWeightKnown(false);
    }
    if (start > m->GetBirth().GetTailDate()) {
      FreezeCount(numbers.GetTail());
      FreezeStage(numbers.GetLact());
      numbers.GetTail().SetCountKnown(false);
    }
  }
}

void TMatingList::Extend(int AMonths) {
  if (GetLongTerm()) return;
  const TMobOwnerQuery* mob = GetMob();
  TMobOwnerQuery* templateMob = mob ? mob->GetExtendTemplate() : nullptr;
  TMatingList* templateList = templateMob ? templateMob->GetMatings() : nullptr;
  const TCalendar* cal = GetCal();
  if (!templateList || !cal) return;
  const TCalendar* templateCal = templateMob->GetMobCalendar();
  if (!templateCal) templateCal = cal;
  const int templateCount = templateList->Count();
  const TMonthList& months = cal->GetRun().GetMonths();
  const TFarmObject* farm = GetFarm();
  const bool monitoring = farm && farm->GetCloudMonitoring();
  for (int j = months.GetCount() - AMonths; j < months.GetCount(); ++j) {
    if (j < 0) continue;
    const TMonth* added = months.GetMonth(j);
    const TMonth* matching = templateCal->GetRun().GetSecondLastByCalMonth(added->GetMonth());
    if (!matching) continue;
    const int fromCode = matching->GetCode(), toCode = added->GetCode();
    for (int i = 0; i < templateCount; ++i) {
      TMating* source = templateList->GetMating(i);
      if (source->GetMate().GetMonthCode() != fromCode) continue;
      const int shift = cal->MonthsBetweenCodes(fromCode, toCode);
      const double mate = source->GetMateDate(), scan = source->GetScan().GetScanDate(),
                   tail = source->GetBirth().GetTailDate(), wean = source->GetWeanDate();
      TMating* copy = AddMating();
      if (!copy) return;
      copy->Assign(*source);
      copy->SetMateDate(IncMonth(mate, shift));
      copy->GetScan().SetScanDate(IncMonth(scan, shift));
      copy->GetBirth().SetTailDate(IncMonth(tail, shift));
      // Refused when it would make lactation a year or longer: the copy then keeps the template's length.
      copy->SetWeanDate(IncMonth(wean, shift));
      copy->GetWean().SetMobMale(nullptr);
      copy->GetWean().SetMobFemale(nullptr);
      if (monitoring) {
        copy->GetMate().SetPregPctActual(-1);
        copy->GetBirth().SetTailNumActual(-1);
        copy->GetWean().SetWeanNumActual(-1);
        copy->GetWean().SetWtMaleActual(0);
        copy->GetWean().SetWtFemaleActual(0);
      }
      break;
    }
  }
  FApparent.Clear();
  FApparentFrom.clear();
  FApparentViews.clear();
  FApparentBuilt = false;
  tmpMaleMob = nullptr;
  tmpFemaleMob = nullptr;
  for (int i = 0; i < templateCount; ++i) {
    TMating* source = templateList->GetMating(i);
    if (InRunFirstYear(*templateCal, source->GetWeanDate()) || source->MixedAge())
      RememberDestinations(*source, tmpMaleMob, tmpFemaleMob);
  }
  for (int i = 0; i < GetCount(); ++i) {
    TMating* m = GetMating(i);
    if (!InRunExtendedPart(*cal, m->GetWeanDate(), AMonths)) continue;
    m->GetWean().SetMobMale(nullptr);
    m->GetWean().SetMobFemale(nullptr);
  }
}

void TMatingList::ExtendWeanMobs(int AMonths) {
  if (GetLongTerm()) return;
  const TMobOwnerQuery* mob = GetMob();
  TUndoList* mobs = mob ? mob->GetMobList() : nullptr;
  const TCalendar* cal = GetCal();
  if (!cal) return;
  for (int i = 0; i < GetCount(); ++i) {
    TMating* m = GetMating(i);
    if (!InRunExtendedPart(*cal, m->GetWeanDate(), AMonths)) continue;
    TMateWean& wean = m->GetWean();
    const int code = wean.GetMonthCode();
    const auto grown = [code](TUndoObject* ADestination) {
      const TMobOwnerQuery* dest = DestinationMob(ADestination);
      return dest && dest->GetAge1(code) >= 12;
    };
    if (grown(wean.GetMobFemale())) wean.SetMobFemale(nullptr);
    if (grown(wean.GetMobMale())) wean.SetMobMale(nullptr);
    if (!mobs) continue;
    if (!wean.GetMobFemale() && tmpFemaleMob)
      if (TMobOwnerQuery* found = ExtendedDestination(*mobs, *tmpFemaleMob, code))
        wean.SetMobFemale(DestinationObject(found));
    if (!wean.GetMobMale() && tmpMaleMob)
      if (TMobOwnerQuery* found = ExtendedDestination(*mobs, *tmpMaleMob, code))
        wean.SetMobMale(DestinationObject(found));
  }
}

void TMatingList::Wrap() {
  if (GetCount() == 0) return;
  TMating* latest = GetMating(0);
  for (int i = 1; i < GetCount(); ++i)
    if (GetMating(i)->GetMateDate() > latest->GetMateDate()) latest = GetMating(i);
  for (int i = 0; i < GetCount(); ++i) {
    TMating* m = GetMating(i);
    m->SetMateDate(IncMonth(m->GetMateDate(), -12));
  }
  if (TMating* next = AddMating()) {
    next->Assign(*latest);
    next->SetMateDate(IncMonth(latest->GetMateDate(), 12));
  }
  const TCalendar* cal = GetCal();
  if (!cal) return;
  const double runStart = cal->GetRun().GetStartDate();
  for (int i = GetCount() - 1; i >= 0; --i)
    if (IncMonth(GetMating(i)->GetMateDate(), 24) < runStart) DeleteItem(i);
}
