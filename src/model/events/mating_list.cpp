/*
 * Holds the matings a mob stores and answers, for a date, whether its females are pregnant or
 * lactating and how far along. Such questions go through the apparent list, which joins the mob's
 * own matings with those of up to two mobs it ages out of. Each is seen with its own YearsBack,
 * written into the mating object itself, so its dates mean what the last reader set. A run
 * brackets its reads with HoldApparent and ReleaseApparent to keep the sources fixed. The stream
 * readers convert older layouts and finish in AfterRead, which repairs or drops matings.
 */
#include "model/events/mating_list.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "common/day_number.h"
#include "common/month_code.h"
#include "common/persist/memory_stream.h"
#include "common/persist/read_error.h"
#include "common/persist/stream_version.h"
#include "common/persist/suspend_guard.h"
#include "model/events/acquire_repro.h"
#include "model/events/mate_birth.h"
#include "model/events/mate_mate.h"
#include "model/events/mate_scan.h"
#include "model/events/mate_wean.h"
#include "model/events/mating.h"
#include "model/events/mating_numbers.h"
#include "model/events/mating_year.h"
#include "model/events/mob_owner_query.h"
#include "model/events/old_mating.h"

namespace {

std::unique_ptr<TMating> NewMatingOfClass(TUndoObjectClass AClass, TUndoObject* AParent) {
  std::unique_ptr<TUndoObject> object = AClass->New(AParent);
  auto* mating = dynamic_cast<TMating*>(object.get());
  if (!mating) throw std::logic_error("A mating list's item class is not a mating");
  // Ownership moves only once the cast has succeeded; on a wrong class the first pointer still
  // frees the object as the exception leaves.
  object.release();
  return std::unique_ptr<TMating>(mating);
}

// Visits the matings of the apparent list's sources (2, 1 and 0 years back) in the order a build takes them.
template <class TVisit>
void EachApparentSource(TMobOwnerQuery* const (&ASources)[3], TVisit AVisit) {
  for (int yearsBack = 2; yearsBack >= 0; --yearsBack) {
    // Slot 0 is the source 2 years back and slot 2 the mob itself.
    TMobOwnerQuery* source = ASources[2 - yearsBack];
    TMatingList* list = source ? source->GetMatings() : nullptr;
    if (!list) continue;
    // Uses GetItem because GetMating would set YearsBack to 0 in a mating that is perhaps only
    // being compared.
    for (int i = 0; i < list->GetCount(); ++i) AVisit(static_cast<TMating*>(list->GetItem(i)), yearsBack);
  }
}

}  // namespace

TMatingList::TMatingList(TUndoObject* AParent, TUndoObjectClass AItemClass)
    : TFarmList(AParent, AItemClass), FApparent(this) {}

TMatingList::~TMatingList() {
  // The mating years point at matings the list frees.
  FApparent.Clear();
}

// Made on first request and kept outside the items, so GetCount and the loops over the list do not
// see it. ReadStream puts the extra record of some older layouts here when the farm is not
// long-term.
TMating& TMatingList::GetLongTermNotUsed() const {
  if (!FLongTermNotUsed) FLongTermNotUsed = NewMatingOfClass(GetItemClass(), const_cast<TMatingList*>(this));
  return *FLongTermNotUsed;
}

TMobOwnerQuery* TMatingList::GetMob() const {
  // The cached mob counts only for the parent it was found under, so a list given another parent
  // searches again. A failed search is not cached.
  if (FMob && FMobParent == GetParent()) return FMob;
  for (TUndoObject* o = GetParent(); o; o = o->GetParent())
    if (auto* mob = dynamic_cast<TMobOwnerQuery*>(o)) {
      FMob = mob;
      FMobParent = GetParent();
      return mob;
    }
  return nullptr;
}

bool TMatingList::MixedAge() const {
  const TMobOwnerQuery* mob = GetMob();
  return mob && mob->GetMixedAge();
}

bool TMatingList::FoldsDates() const { return GetLongTerm() && MixedAge(); }

TMating* TMatingList::AddMating() {
  const TMobOwnerQuery* mob = GetMob();
  // Without a mob the list behaves as one of sheep. For a species outside the three below the
  // answer is null, which callers must expect.
  const TSpecies species = mob ? mob->GetMobSpecies() : spSheep;
  if (species != spSheep && species != spBeef && species != spDeer) return nullptr;
  return static_cast<TMating*>(AddItem());
}

// Skips the species test of AddMating: a reader needs an object to take each stored record, or the
// stream would lose its place.
TMating* TMatingList::NewStoredMating() { return static_cast<TMating*>(AddItem()); }

TMating* TMatingList::GetMating(int AIndex) const {
  auto* mating = static_cast<TMating*>(GetItem(AIndex));
  // Puts the mating back into its own stored year. A caller that obtained the same mating through
  // the apparent list loses that view here, so the two ways of access should not be mixed while
  // dates are being read.
  mating->YearsBack = 0;
  return mating;
}

void TMatingList::DeleteAll() {
  while (GetCount() > 0) DeleteItem(0);
}

void TMatingList::DeleteInactiveMatings() {
  // Runs backwards, as a deletion moves the later items down and would make a forward loop skip
  // one.
  for (int i = GetCount() - 1; i >= 0; --i)
    if (!GetMating(i)->OldMated) DeleteItem(i);
}

void TMatingList::DeletePostMatings() {
  for (int i = GetCount() - 1; i >= 0; --i)
    if (GetMating(i)->Post()) DeleteItem(i);
}

void TMatingList::ResolveWeanMobs() {
  for (int i = 0; i < GetCount(); ++i) GetMating(i)->ResolveWeanMobs();
}

void TMatingList::ResetLWGs() {
  for (int i = 0; i < GetCount(); ++i) GetMating(i)->ResetLWGs();
}

void TMatingList::NormaliseOverrides() {
  for (int i = 0; i < GetCount(); ++i) GetMating(i)->GetWean().NormaliseOverrides();
}

void TMatingList::StripActuals() {
  for (int i = 0; i < GetCount(); ++i) GetMating(i)->StripActuals();
}

void TMatingList::MoveYear(int AYears) {
  for (int i = 0; i < GetCount(); ++i) GetMating(i)->MoveYear(AYears);
}

void TMatingList::Scale(double AFactor) {
  for (int i = 0; i < GetCount(); ++i) GetMating(i)->Scale(AFactor);
}

bool TMatingList::AnyActuals() const {
  for (int i = 0; i < GetCount(); ++i)
    if (GetMating(i)->AnyActuals()) return true;
  return false;
}

void TMatingList::ClearActualNumbers() {
  for (int i = 0; i < GetCount(); ++i) GetMating(i)->GetNumbers().SetToDefault();
}

void TMatingList::MarkThatWeanEventsHaveBeenCreated() {
  for (int i = 0; i < GetCount(); ++i) GetMating(i)->GetWean().SetHasEvents(true);
}

void TMatingList::FixTailingDates() {
  for (int i = 0; i < GetCount(); ++i) {
    TMating* m = GetMating(i);
    TMateBirth& birth = m->GetBirth();
    // Moves a tail date that lies before mating forward by whole years. With mating in March 2020,
    // a tail date of October 2018 becomes October 2019, then October 2020, and stops. The limit of
    // three steps ends the loop for a date that is far out, which the last test then replaces.
    for (int k = 0; k < 3 && birth.GetTailDate() < m->GetMateDate(); ++k)
      birth.SetTailDate(IncMonth(birth.GetTailDate(), 12));
    for (int k = 0; k < 3 && birth.GetTailDate() > m->GetWeanDate(); ++k)
      birth.SetTailDate(IncMonth(birth.GetTailDate(), -12));
    const double born = m->GetBirthDate();
    const double n = std::trunc(birth.GetTailDate() - born);
    // Written as a negation because a NaN fails both comparisons and so lands in the repair. Birth
    // on day 1000 and tailing on day 1130 give n = 130, outside 1 to 120, and the tail date
    // becomes one calendar month after birth.
    if (!(n > 0 && n <= 120)) birth.SetTailDate(IncMonth(born, 1));  // also a damaged tail date
  }
}

// Apparent matings.

void TMatingList::UpdateApparent() {
  // Held: the sources stand as the build before the hold found them; only the views are written again, as another
  // list's reads may have written other views into shared matings meanwhile.
  if (FApparentHeld) {
#ifndef NDEBUG
    if (!ApparentSourcesStand())
      throw std::logic_error("The apparent matings' sources changed while a run held them.");
#endif
    for (const auto& [mating, yearsBack] : FApparentViews) mating->YearsBack = yearsBack;
    return;
  }
  RefreshApparent();
}

// False means there is nothing to show, and ASources is then left unfilled and must not be read.
// While matings are still shown the answer is true even without a source, so that the rebuild gets
// to remove them.
bool TMatingList::FindApparentSources(TMobOwnerQuery* (&ASources)[3]) {
  TMobOwnerQuery* mob = GetMob();
  const bool chained = mob && GetLongTerm();
  // Most mobs mate nothing: with no mating of its own to show, none of a mob it ages from and none shown, the
  // apparent list stays empty.
  if (FApparent.Count() == 0 && !chained) {
    const TMatingList* own = mob ? mob->GetMatings() : nullptr;
    if (!own || own->GetCount() == 0) return false;
  }
  ASources[0] = ASources[1] = nullptr;
  ASources[2] = mob;
  if (chained) {
    // A mob that opens aged carries the matings of the mob it ages out of, and that mob those of its own.
    const auto predecessor = [](TMobOwnerQuery* AMob) -> TMobOwnerQuery* {
      return AMob && AMob->GetOtherMob() && AMob->GetOpenState() == 0 ? AMob->GetOtherMob() : nullptr;
    };
    // For a mob that ages out of a second one, itself ageing out of a third, the slots become
    // third, second, mob. The null test in predecessor ends a shorter chain.
    ASources[1] = predecessor(mob);
    ASources[0] = predecessor(ASources[1]);
  }
  return true;
}

// Compares the sources with the record of the last build, entry by entry and in the same order.
// The recorded pointers are compared but not followed, since a mating recorded earlier may have
// been freed by now.
bool TMatingList::BuiltFrom(TMobOwnerQuery* const (&ASources)[3]) const {
  size_t n = 0;
  bool same = true;
  EachApparentSource(ASources, [&](const TMating* AMating, int AYearsBack) {
    // The walk cannot be stopped from inside the visitor, so after a mismatch the remaining visits
    // do nothing.
    if (!same) return;
    if (n >= FApparentFrom.size()) {
      same = false;
      return;
    }
    const TApparentSource& from = FApparentFrom[n++];
    // The stored mate date is part of the comparison because the list is sorted by date: a mating
    // that was moved needs a new sort even though the set of matings is the same.
    same = from.Mating == AMating && from.YearsBack == AYearsBack && from.StoredMateDate == AMating->GetStoredMateDate();
  });
  // The count catches sources that lost matings at the end, where each entry visited still agreed.
  return same && n == FApparentFrom.size();
}

void TMatingList::RefreshApparent() {
  TMobOwnerQuery* sources[3];
  if (!FindApparentSources(sources)) {
    FApparentViews.clear();
    return;
  }
  // Every read asks again; most find the sources as the last build found them, and the list that build left stands.
  // Its items are still handed out in order, each writing its view into its mating as the sort's reading does.
  if (FApparentBuilt && FApparent.Count() == static_cast<int>(FApparentFrom.size()) && BuiltFrom(sources)) {
    // Following these pointers relies on BuiltFrom having just met the same matings in the
    // sources.
    for (const auto& [mating, yearsBack] : FApparentViews) mating->YearsBack = yearsBack;
    return;
  }
  // Mark and sweep: entries for matings still among the sources are marked, and those left
  // unmarked are removed afterwards. FApparentFrom is filled in the order of the walk, not the
  // sorted one, because BuiltFrom walks the sources that way.
  FApparent.UnmarkAll();
  FApparentFrom.clear();
  EachApparentSource(sources, [this](TMating* AMating, int AYearsBack) {
    FApparent.FindOrCreateAndMark(AMating, AYearsBack)->Marked = true;
    FApparentFrom.push_back({AMating, AYearsBack, AMating->GetStoredMateDate()});
  });
  FApparent.DeleteUnmarked();
  FApparent.SortByDate();
  FApparentViews.clear();
  for (int i = 0; i < FApparent.Count(); ++i) {
    // The raw mating is taken so that recording the views does not itself go through the call that
    // hands a mating out in its view.
    const TMatingYear* item = FApparent.GetItem(i);
    if (item->GetRawMating()) FApparentViews.emplace_back(item->GetRawMating(), item->YearsBack);
  }
  FApparentBuilt = true;
}

#ifndef NDEBUG
// What a refresh would find, looked at in place: the held list stands when a refresh would keep it as it is.
bool TMatingList::ApparentSourcesStand() {
  TMobOwnerQuery* sources[3];
  if (!FindApparentSources(sources)) return FApparentViews.empty();
  return FApparentBuilt && BuiltFrom(sources);
}
#endif

// Holds nest, and only the outermost one builds the list and holds the stage dates of its matings.
// Each call needs its own ReleaseApparent.
void TMatingList::HoldApparent() {
  if (FApparentHolds++ > 0) return;
  // Must run before FApparentHeld is set, because a held list is no longer rebuilt by
  // UpdateApparent.
  UpdateApparent();
  FApparentHeld = true;
  FStagesHeld.clear();
  for (const auto& [mating, yearsBack] : FApparentViews) {
    mating->HoldStages();
    // Remembered apart from the views, so that the release reaches exactly the matings that were
    // held.
    FStagesHeld.push_back(mating);
  }
}

void TMatingList::ReleaseApparent() {
  // A release without a hold is ignored, so the counter cannot fall below 0.
  if (FApparentHolds > 0 && --FApparentHolds == 0) {
    FApparentHeld = false;
    for (TMating* mating : FStagesHeld) mating->ReleaseStages();
    FStagesHeld.clear();
  }
}

// The reference is to one shared member that a later call may rebuild. Code that calls back into
// the list while looping over the result should copy out what it needs first, as
// FillMissingWeights does.
TMatingYearList& TMatingList::GetApparent() {
  UpdateApparent();
  return FApparent;
}

bool TMatingList::AnyOverrides() {
  TMatingYearList& apparent = GetApparent();
  for (int i = 0; i < apparent.Count(); ++i)
    if (!apparent.GetItem(i)->GetMating()->GetNumbers().IsDefault()) return true;
  return false;
}

int TMatingList::VisibleCount() {
  TMatingYearList& apparent = GetApparent();
  int n = 0;
  for (int i = 0; i < apparent.Count(); ++i)
    if (apparent.GetItem(i)->GetMating()->InDisplayRange()) ++n;
  return n;
}

TMating* TMatingList::GetVisibleMating(int AIndex) {
  TMatingYearList& apparent = GetApparent();
  for (int i = 0; i < apparent.Count(); ++i) {
    TMating* m = apparent.GetItem(i)->GetMating();
    // The index is lowered only for a mating in the display range, as the left side of the
    // condition decides whether the right side runs. With AIndex 1 and matings hidden, shown,
    // shown, the third is returned.
    if (m->InDisplayRange() && AIndex-- == 0) return m;
  }
  return nullptr;
}

void TMatingList::ResetAllNumbers() {
  TMatingYearList& apparent = GetApparent();
  for (int i = 0; i < apparent.Count(); ++i) apparent.GetItem(i)->GetMating()->GetNumbers().SetToDefault();
}

void TMatingList::ClearConvertedFlags() {
  TMatingYearList& apparent = GetApparent();
  for (int i = 0; i < apparent.Count(); ++i) apparent.GetItem(i)->GetMating()->Converted = false;
}

namespace {

// The first apparent mating meeting ATest, seen through its mating year; none when no mating does.
template <typename TTest>
TMating* FirstApparentMating(TMatingYearList& AApparent, TTest ATest) {
  for (int i = 0; i < AApparent.Count(); ++i) {
    TMating* m = AApparent.GetItem(i)->GetMating();
    // Stopping at the match leaves the mating in the view it was tested with, so the caller can go
    // on reading its dates.
    if (ATest(*m)) return m;
  }
  return nullptr;
}

// The sum of AValue over the apparent matings that pass ATest.
template <class TTest, class TValue>
float SumOverApparentMatings(TMatingYearList& AApparent, TTest ATest, TValue AValue) {
  float sum = 0;
  for (int i = 0; i < AApparent.Count(); ++i) {
    TMating* m = AApparent.GetItem(i)->GetMating();
    if (ATest(*m)) sum += AValue(*m);
  }
  return sum;
}

// The day of a stage (days since AStart of the last apparent mating in it, the date folded onto that start when
// AFolds); 0 when no mating is in the stage. Each match folds the date the later matings are tested with.
template <class TInStage, class TStart>
int StageDayOfApparentMatings(TMatingYearList& AApparent, double ADate, bool AFolds, TInStage AInStage,
                              TStart AStart) {
  double date = ADate;
  int day = 0;
  for (int i = 0; i < AApparent.Count(); ++i) {
    TMating* m = AApparent.GetItem(i)->GetMating();
    if (!AInStage(*m, date)) continue;
    const double start = AStart(*m);
    if (AFolds) date = AnniversaryOnOrAfter(date, start);
    // Rounded, not truncated, so that a difference of 34.9999 from fractional dates gives day 35
    // and not 34.
    day = static_cast<int>(std::nearbyint(date - start));
  }
  return day;
}

}  // namespace

bool TMatingList::GetIsPregnant(double ADate) {
  return FirstApparentMating(GetApparent(), [ADate](TMating& M) { return M.GetIsPregnant(ADate); }) != nullptr;
}

bool TMatingList::GetIsLactating(double ADate) {
  return FirstApparentMating(GetApparent(), [ADate](TMating& M) { return M.GetIsLactating(ADate); }) != nullptr;
}

bool TMatingList::GetIsLactating1(double ADate) {
  return FirstApparentMating(GetApparent(), [ADate](TMating& M) { return M.GetIsLactating1(ADate); }) != nullptr;
}

bool TMatingList::GetCouldBeLactating(double ADate) {
  return FirstApparentMating(GetApparent(), [ADate](TMating& M) { return M.GetCouldBeLactating(ADate); }) !=
         nullptr;
}

bool TMatingList::GetIsPregnantRetro(double ADate) {
  TMating* m = FirstApparentMating(GetApparent(), [ADate](TMating& M) { return M.GetIsPregnant(ADate); });
  // Only the first pregnant mating is asked for its mode. If that one is not in compatibility mode
  // the answer is false, even when a later pregnant mating is.
  return m && m->GetCompatibilityMode();
}

bool TMatingList::GetIsLactatingRetro(double ADate) {
  TMating* m = FirstApparentMating(GetApparent(), [ADate](TMating& M) { return M.GetIsLactating(ADate); });
  return m && m->GetCompatibilityMode();
}

float TMatingList::GetPregPctOn(double ADate) {
  TMating* m = FirstApparentMating(GetApparent(), [ADate](TMating& M) { return M.GetIsPregnant(ADate); });
  return m ? m->GetMate().GetPregPct() : 0;
}

float TMatingList::GetPregPctOn1(double ADate) {
  // Here the mode is part of the search, so a pregnant mating outside compatibility mode is passed
  // over and a later one can still be found.
  TMating* m = FirstApparentMating(
      GetApparent(), [ADate](TMating& M) { return M.GetCompatibilityMode() && M.GetIsPregnant(ADate); });
  // -1 tells the caller that no mating matched, which the 0 of GetPregPctOn cannot be told apart
  // from a percentage of 0.
  return m ? m->GetMate().GetPregPct() : -1;
}

float TMatingList::GetLactPctOn(double ADate) {
  TMating* m = FirstApparentMating(GetApparent(), [ADate](TMating& M) { return M.GetIsLactating(ADate); });
  return m ? m->GetBirth().GetTailPct() : 0;
}

float TMatingList::GetLactPctOn1(double ADate) {
  TMating* m = FirstApparentMating(
      GetApparent(), [ADate](TMating& M) { return M.GetCompatibilityMode() && M.GetIsLactating(ADate); });
  // Answers LactPct, where GetLactPctOn answers the tailing percentage, so the two differ in more
  // than the mode filter.
  return m ? m->LactPct() : -1;
}

float TMatingList::GetLambLwtOn(int ADay) {
  TMating* m = FirstApparentMating(GetApparent(), [ADay](TMating& M) { return M.GetIsLactating(ADay); });
  return m ? m->GetLambLwtOn(ADay) : 0;
}

float TMatingList::GetLambLwtMaleOn(int ADay) {
  TMating* m = FirstApparentMating(GetApparent(), [ADay](TMating& M) { return M.GetIsLactating(ADay); });
  return m ? m->GetLambLwtMaleOn(ADay) : 0;
}

float TMatingList::GetLambLwtFemaleOn(int ADay) {
  TMating* m = FirstApparentMating(GetApparent(), [ADay](TMating& M) { return M.GetIsLactating(ADay); });
  return m ? m->GetLambLwtFemaleOn(ADay) : 0;
}

TMatingList::TLambLwgs TMatingList::GetLambLwgs(double ADate) {
  TLambLwgs gains;
  TMatingYearList& apparent = GetApparent();
  for (int i = 0; i < apparent.Count(); ++i) {
    TMating* m = apparent.GetItem(i)->GetMating();
    if (!m->GetIsLactating(ADate)) continue;
    // Overlapping lactations add up here, while the weight getters above take the first lactating
    // mating only.
    gains.Male += m->LactLWGMale();
    gains.Female += m->LactLWGFemale();
  }
  return gains;
}

float TMatingList::GetConceptusWt(double ADate) {
  // Pregnancy is tested on the day before, while the weight is asked for ADate itself: for day
  // 1200 a mating counts if it was pregnant on day 1199.
  const auto pregnant = [ADate](TMating& M) { return M.GetIsPregnant(ADate - 1); };
  return SumOverApparentMatings(GetApparent(), pregnant, [ADate](TMating& M) { return M.GetConceptusWt(ADate); });
}

TMating* TMatingList::GetLactatingOn(double ADate) {
  TMatingYearList& apparent = GetApparent();
  int last = -1;
  for (int i = 0; i < apparent.Count(); ++i)
    if (apparent.GetItem(i)->GetMating()->GetIsLactating(ADate - 1)) last = i;
  // The last match wins. It is fetched again by index because the loop has handed out later items
  // since, and the fetch writes the right view back into the mating.
  return last < 0 ? nullptr : apparent.GetItem(last)->GetMating();
}

int TMatingList::GetLactationDay(double ADate) {
  return StageDayOfApparentMatings(
      GetApparent(), ADate, FoldsDates(), [](TMating& M, double D) { return M.GetIsLactating(D); },
      [](TMating& M) { return M.GetBirthDate(); });
}

int TMatingList::GetPregnancyDay(double ADate) {
  return StageDayOfApparentMatings(
      GetApparent(), ADate, FoldsDates(), [](TMating& M, double D) { return M.GetIsPregnant(D); },
      [](TMating& M) { return M.GetMateDate(); });
}

TMating* TMatingList::GetPreTailOn(double ADate) {
  const bool folds = FoldsDates();
  return FirstApparentMating(GetApparent(), [ADate, folds](TMating& M) {
    // Read before the tail date, because GetBirthDate fills in a tail date of 0 that the test
    // below depends on.
    const double birth = M.GetBirthDate();
    const double d = folds ? AnniversaryOnOrAfter(ADate, birth) : ADate;
    return birth < d && d <= M.GetBirth().GetTailDate();
  });
}

TMating* TMatingList::GetPreWeanOn(double ADate) {
  const bool folds = FoldsDates();
  return FirstApparentMating(GetApparent(), [ADate, folds](TMating& M) {
    const double tail = M.GetBirth().GetTailDate();
    const double d = folds ? AnniversaryOnOrAfter(ADate, tail) : ADate;
    // Together with GetPreTailOn this splits the season without overlap. With birth on day 1000,
    // tailing on 1030 and weaning on 1090, day 1030 is still before tailing, days 1031 to 1090 are
    // before weaning, and day 1000 is in neither.
    return tail < d && d <= M.GetWeanDate();
  });
}

TMating* TMatingList::FindNearest(double ABirthDate) {
  TMatingYearList& apparent = GetApparent();
  int found = -1;
  // A birth 180 days away or more is not a match. With births on days 1000 and 1365, a search for
  // day 1200 sees distances of 200 and 165 and takes the second; of equal distances the earlier
  // entry stays.
  double best = 180;
  for (int i = 0; i < apparent.Count(); ++i) {
    const double distance = std::trunc(std::abs(apparent.GetItem(i)->GetMating()->GetBirthDate() - ABirthDate));
    if (distance < best) {
      best = distance;
      found = i;
    }
  }
  return found < 0 ? nullptr : apparent.GetItem(found)->GetMating();
}

bool TMatingList::UpdateAcquirePreg(double ADate, TAcquireRepro& ARepro) {
  TMating* m = FirstApparentMating(
      GetApparent(), [ADate](TMating& M) { return M.GetCompatibilityMode() && M.GetIsPregnant(ADate); });
  // ARepro keeps its former content in this case, and the result is how the caller learns of it.
  if (!m) return false;
  const TMateScan& scan = m->GetScan();
  ARepro.SetPct(m->GetMate().GetPregPct());
  ARepro.SetScanned(scan.GetScanned() && scan.GetAny());
  ARepro.SetCounts(scan.GetNumber0(), scan.GetNumber1(), scan.GetNumber2(), scan.GetNumber3());
  return true;
}

// Recording.

namespace {

enum class TMatingMovement { Death, Sale, Purchase };

// Records a movement of dams on a date against the stage of each apparent mating it falls in; dates fold by whole
// years only for a mixed-age mob of a long-term farm, judged by the mob that owns the mating.
void RecordMatingMovement(TMatingYearList& AApparent, bool ALongTerm, TMatingMovement AKind, double ADate,
                          int ANumber, bool ADry) {
  const auto record = [&](mating_stage::TMatingPeriod& APeriod) {
    switch (AKind) {
      case TMatingMovement::Death:
        APeriod.RecordDeaths(ANumber);
        break;
      case TMatingMovement::Sale:
        APeriod.RecordSale(ANumber, ADry);
        break;
      case TMatingMovement::Purchase:
        APeriod.RecordPurchase(ANumber, ADry);
        break;
    }
  };
  const bool death = AKind == TMatingMovement::Death;
  for (int i = 0; i < AApparent.Count(); ++i) {
    TMating* m = AApparent.GetItem(i)->GetMating();
    const bool folds = ALongTerm && m->MixedAge();
    const double mate = m->GetMateDate(), tail = m->GetBirth().GetTailDate(), wean = m->GetWeanDate();
    const double a = folds ? AnniversaryOnOrAfter(ADate, mate) : ADate;
    // Deaths and trades treat the boundary days differently. With mating on day 1000 and tailing
    // on day 1180, a death on day 1180 still belongs to pregnancy, while a sale that day belongs
    // to lactation. On day 1000 a sale counts and a death does not.
    if (death ? mate < a && a <= tail : mate <= a && a < tail) {
      record(m->GetNumbers().GetPreg());
      // Late pregnancy deaths are recorded in addition to the pregnancy ones, so the two must not
      // be added together.
      if (death && a >= m->GetMate().GetMidWinterDate()) record(m->GetNumbers().GetLatePreg());
    }
    // Folded afresh from ADate against the tail date, since the date folded for pregnancy was
    // fitted to the mate date.
    const double b = folds ? AnniversaryOnOrAfter(ADate, tail) : ADate;
    if (death ? tail < b && b <= wean : tail <= b && b <= wean) record(m->GetNumbers().GetLact());
  }
}

}  // namespace

void TMatingList::RecordDeathsOn(double ADate, int ANumber) {
  RecordMatingMovement(GetApparent(), GetLongTerm(), TMatingMovement::Death, ADate, ANumber, false);
}

void TMatingList::RecordSaleOn(double ADate, int ANumber, bool ADry) {
  RecordMatingMovement(GetApparent(), GetLongTerm(), TMatingMovement::Sale, ADate, ANumber, ADry);
}

void TMatingList::RecordPurchaseOn(double ADate, int ANumber, bool ADry) {
  RecordMatingMovement(GetApparent(), GetLongTerm(), TMatingMovement::Purchase, ADate, ANumber, ADry);
}

// Cluster pass.

void TMatingList::ResetCounts() {
  TMatingYearList& apparent = GetApparent();
  for (int i = 0; i < apparent.Count(); ++i) apparent.GetItem(i)->GetMating()->GetNumbers().Reset();
}

void TMatingList::UpdateCounts() {
  TMatingYearList& apparent = GetApparent();
  for (int i = 0; i < apparent.Count(); ++i) apparent.GetItem(i)->GetMating()->GetNumbers().UpdateCounts();
}

void TMatingList::CalculateMatedCounts() {
  TMatingYearList& apparent = GetApparent();
  for (int i = 0; i < apparent.Count(); ++i) apparent.GetItem(i)->GetMating()->GetNumbers().CalculateMatedCounts();
}

void TMatingList::FillMissingWeights() {
  TMatingYearList& apparent = GetApparent();
  // Filling one mating's weights reads the apparent list again, which rebuilds it: take the views first.
  std::vector<std::pair<TMating*, int>> views;
  for (int i = 0; i < apparent.Count(); ++i)
    views.emplace_back(apparent.GetItem(i)->GetRawMating(), apparent.GetItem(i)->YearsBack);
  for (const auto& [mating, yearsBack] : views) {
    // Set again just before each fill, as the fill before it may have left another view in the
    // mating.
    mating->YearsBack = yearsBack;
    mating->GetNumbers().FillMissingWeights();
  }
}

// Gives the stored matings outside compatibility mode one common total for each count. Temporary
// counts of 3, 0 and 2 all become 5. It belongs after the recording and before the totals are
// taken over as model counts, and runs once in a pass: a second run would make each of those three
// 15.
void TMatingList::CombineCounts() {
  using TCountOf = TMatingCount& (mating_stage::TMatingPeriod::*)() const;
  static const TCountOf kCounts[] = {
      &mating_stage::TMatingPeriod::GetDeaths, &mating_stage::TMatingPeriod::GetDrySales,
      &mating_stage::TMatingPeriod::GetWetSales, &mating_stage::TMatingPeriod::GetDryPurchases,
      &mating_stage::TMatingPeriod::GetWetPurchases};
  using TPeriodOf = mating_stage::TMatingPeriod& (TMatingNumbers::*)() const;
  static const TPeriodOf kPeriods[] = {&TMatingNumbers::GetPreg, &TMatingNumbers::GetLatePreg,
                                       &TMatingNumbers::GetLact};
  std::vector<TMating*> combined;
  for (int i = 0; i < GetCount(); ++i)
    if (!GetMating(i)->GetCompatibilityMode()) combined.push_back(GetMating(i));
  for (const TPeriodOf period : kPeriods)
    for (const TCountOf count : kCounts) {
      int32_t sum = 0;
      // The sum is complete before any count is changed; otherwise later matings would add totals
      // already raised.
      for (TMating* m : combined) sum += ((m->GetNumbers().*period)().*count)().GetTempCount();
      for (TMating* m : combined) {
        TMatingCount& c = ((m->GetNumbers().*period)().*count)();
        // Adds the difference because the count offers no way to set the accumulator directly.
        c.AddTempCount(sum - c.GetTempCount());
      }
    }
}

void TMatingList::UpdatePastMatings() {
  if (!GetLongTerm() || !MixedAge() || GetCount() <= 1) return;
  // Ends as the count of the last mating whose number the run established, or 0 when there is
  // none. The search finishes before any past mating is filled, so the position of the new one
  // does not matter.
  int32_t known = 0;
  for (int i = 0; i < GetCount(); ++i)
    if (const TMatingCount& mate = GetMating(i)->GetNumbers().GetMate(); mate.GetCountKnown())
      known = mate.GetModelCount();
  for (int i = 0; i < GetCount(); ++i) {
    TMating* m = GetMating(i);
    if (!m->NewPastMating) continue;
    // Stored as a user count, because the run has not established a number for this mating.
    if (!m->GetNumbers().GetMate().GetCountKnown()) m->GetNumbers().GetMate().SetUserCount(known);
    m->GetNumbers().CalculateMatedCounts();
    // Cleared so that later passes do not overwrite the count.
    m->NewPastMating = false;
  }
}

// Stored forms.

bool TMatingList::Stored(int AIndex) const { return !GetMating(AIndex)->Prior(); }

int TMatingList::StoredCount() const {
  int n = 0;
  for (int i = 0; i < GetCount(); ++i)
    if (Stored(i)) ++n;
  return n;
}

int TMatingList::GetSize() const {
  // Follows WriteStream2 step for step; a change to what that writes has to be made here too.
  int size = SizeOfInt(StoredCount());
  for (int i = 0; i < GetCount(); ++i)
    if (Stored(i)) size += GetItem(i)->GetSize();
  return size;
}

void TMatingList::WriteStream(TMemoryStream& AStream) const {
  // The count has to come from the same Stored test as the loop below, or a reader would expect
  // more or fewer records than follow.
  AStream.WriteInt32(StoredCount());
  for (int i = 0; i < GetCount(); ++i)
    if (Stored(i)) GetItem(i)->WriteStream(AStream);
}

void TMatingList::WriteStream2(TMemoryStream& AStream) const {
  WriteInt(AStream, StoredCount());
  for (int i = 0; i < GetCount(); ++i)
    if (Stored(i)) GetItem(i)->WriteStream2(AStream);
}

// Gives all matings the same weaning destinations. The last index that is not negative wins,
// separately for males and females: male indexes 2, -1 and 4 make all three 4, and with none set
// they all become -1.
void TMatingList::ApplyCommonDestinations() {
  int32_t male = -1, female = -1;
  for (int i = 0; i < GetCount(); ++i) {
    const TMateWean& wean = GetMating(i)->GetWean();
    if (wean.GetIndexMale() >= 0) male = wean.GetIndexMale();
    if (wean.GetIndexFemale() >= 0) female = wean.GetIndexFemale();
  }
  for (int i = 0; i < GetCount(); ++i) {
    GetMating(i)->GetWean().SetIndexMale(male);
    GetMating(i)->GetWean().SetIndexFemale(female);
  }
}

// Every value read would tell the mob, its enterprise and the plan of a change: each read tells them once.
void TMatingList::ReadStream(TMemoryStream& AStream) {
  const TSuspendGuard quiet(this);
  Clear();
  const int v = GetStreamVersion();
  if (v >= 6136) {
    const int32_t count = AStream.ReadInt32();
    CheckStoredCount(count, AStream);
    for (int32_t k = 0; k < count; ++k) NewStoredMating()->ReadStream(AStream);
    // These layouts carry one more mating after the counted ones. For a long-term farm it replaces
    // all those just read; otherwise it is put aside, but it still has to be read to keep the
    // stream in step.
    if (v < 6206) {
      if (GetLongTerm()) {
        Clear();
        TMating* m = NewStoredMating();
        m->ReadStream(AStream);
        m->EnsureMatedInCurrentYear();
      } else {
        GetLongTermNotUsed().ReadStream(AStream);
      }
    }
  } else if (v >= 6122) {
    // These layouts store three matings without a count in front.
    for (int k = 0; k < 3; ++k) NewStoredMating()->ReadStream(AStream);
    ApplyCommonDestinations();
  } else if (v >= 6118) {
    // Only two matings are stored here. The extra one is made first so that it stands at index 0
    // and they at 1 and 2. With OldMated false, DeleteInactiveMatings takes it out again in
    // AfterRead.
    TMating* first = NewStoredMating();
    NewStoredMating()->ReadStream(AStream);
    NewStoredMating()->ReadStream(AStream);
    GetMating(1)->CopyOneYearBackTo(*first);
    first->OldMated = false;
    ApplyCommonDestinations();
  } else {
    TOldMating old(this);
    old.ReadStream(AStream);
    if (v < 5541) {
      // The oldest layouts hold two records in a row, read into the same object, so the flag of
      // the first has to be saved before the second overwrites it.
      const bool matedLastYear = old.TmpExists;
      old.ReadStream(AStream);
      old.SetMatedLastYear(matedLastYear);
      old.SetMatedThisYear(old.TmpExists);
    }
    // One old record describes all three matings; k selects which of them is converted.
    for (int k = 0; k < 3; ++k) NewStoredMating()->ConvertFromOldMating(old, k);
  }
  AfterRead();
}

void TMatingList::ReadStream2(TMemoryStream& AStream) {
  // Stays in force until the function ends, so the repairs of AfterRead fall under the same
  // suspension as the reading.
  const TSuspendGuard quiet(this);
  try {
    TFarmList::ReadStream2(AStream);
  } catch (...) {
    // The matings read before the failure stay in the list, so they get the same repairs before
    // the error goes on to the caller.
    AfterRead();
    throw;
  }
  AfterRead();
}

char TMatingList::ReadJSON(TMemoryStream& AStream) {
  const TSuspendGuard quiet(this);
  char delimiter = '\0';
  try {
    delimiter = TFarmList::ReadJSON(AStream);
  } catch (...) {
    AfterRead();
    throw;
  }
  AfterRead();
  return delimiter;
}

// The order matters. Damaged matings go first, so that the single mating a long-term mixed-age mob
// keeps has a real date, and so that FixTailingDates has real mate dates to compare with.
void TMatingList::AfterRead() {
  // A mating dated on no real day (a damaged file) has no season to model: every date of it follows from that one.
  for (int i = GetCount() - 1; i >= 0; --i)
    if (IsDamagedDate(GetMating(i)->GetStoredMateDate())) DeleteItem(i);
  // Deleting from the front leaves the last mating of the list.
  if (GetLongTerm() && MixedAge())
    while (GetCount() > 1) DeleteItem(0);
  FixTailingDates();
  DeleteInactiveMatings();
}
