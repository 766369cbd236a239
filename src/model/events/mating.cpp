/*
 * Models one mating of a mob, from the mate date through scanning, birth and tailing to weaning,
 * and answers date questions such as whether its dams are pregnant or lactating on a day. The mate
 * date and the lactation length anchor the chain: birth is mate date plus spread and gestation
 * days, weaning is birth plus lactation days, so moving the mate date moves both. Dates are stored
 * once and viewed through a shift of YearsBack years. Reading the birth date also fills an empty
 * tail date, so methods needing both read birth first. Birth and stage dates are cached, and debug
 * builds recompute them and throw on a difference. The remainder moves, copies, converts and
 * streams the mating.
 */
#include "model/events/mating.h"

#include <unordered_map>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "common/app/tovrel_persist.h"
#include "common/day_number.h"
#include "common/month_code.h"
#include "common/number_format.h"
#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "common/persist/undo_boolean.h"
#include "common/persist/undo_date.h"
#include "common/persist/undo_integer.h"
#include "common/series/missing_integer.h"
#include "common/text/date_time_format.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/farm_context.h"
#include "model/events/mate_birth.h"
#include "model/events/mate_mate.h"
#include "model/events/mate_scan.h"
#include "model/events/mate_wean.h"
#include "model/events/mating_list.h"
#include "model/events/mating_numbers.h"
#include "model/events/mob_owner_query.h"
#include "model/events/old_mating.h"
#include "model/stock/breed_object.h"

namespace {

// The matings alive now, by address, with their serials; the model runs on one thread.
std::unordered_map<const TMating*, uint64_t>& LiveMatings() {
  static std::unordered_map<const TMating*, uint64_t> live;
  return live;
}

// Serials start at 1 and are not reused, so a mating built at the address of a destroyed one still
// gets a different serial.
uint64_t NextMatingSerial() {
  static uint64_t last = 0;
  return ++last;
}

}  // namespace

// The address serves only as a lookup key and is not dereferenced, so it may belong to a mating
// already destroyed. The serial must match too, because a newer mating can occupy the same
// address.
bool TMating::IsLive(const TMating* AMating, uint64_t ASerial) {
  const auto it = LiveMatings().find(AMating);
  return it != LiveMatings().end() && it->second == ASerial;
}

TMating::TMating(TUndoObject* AParent) : TFarmObject(AParent), FSerial(NextMatingSerial()) {
  // Registered before the parts are built, so IsLive already answers true for this mating while
  // they send their notices.
  LiveMatings()[this] = FSerial;
  // Built in the body: the modules send change notices while they are made, and the notice reads the other members.
  FMate = std::make_unique<TMateMate>(this);
  FScan = std::make_unique<TMateScan>(this);
  FBirth = std::make_unique<TMateBirth>(this);
  FWean = std::make_unique<TMateWean>(this);
  FLactDays = std::make_unique<TUndoInteger>(this);
  FMateDate = std::make_unique<TUndoDate>(this);
  FNumbers = std::make_unique<TMatingNumbers>(this);
  FCompatibilityMode = std::make_unique<TUndoBoolean>(this);
  FGestationDays = std::make_unique<TMissingInteger>(this);
  FBirthSpreadDays = std::make_unique<TMissingInteger>(this);
  // The default is the opposite of the ShowMatingModes setting; ReadStream replaces it when a
  // mating is loaded.
  FCompatibilityMode->SetValue(!GetPersist().GetAsBool("ShowMatingModes"));
}

TMating::~TMating() { LiveMatings().erase(this); }

// The birth date is not stored, so setting it works back to a mate date: with 150 gestation days
// and 10 spread days, birth on day 1160 stores day 1000. The value goes straight into the stored
// mate date, without the scan, tail and weight updates of SetMateDate.
void TMating::SetBirthDate(double ADate) {
  FMateDate->SetValue(StoredDate(ADate - GetGestationDays() - GetBirthSpreadDays()));
}

// The mob is looked up once through FindMob and then kept in FMob. Debug builds repeat the search
// on every call, so a parent change that leaves the kept mob stale throws here.
TMobOwnerQuery* TMating::GetMob() const {
  TMobOwnerQuery* mob = FMob.Get([this] { return FindMob(); });
#ifndef NDEBUG
  if (mob != FindMob()) throw std::logic_error("A mating's kept mob is not the mob up its parent chain.");
#endif
  return mob;
}

TMobOwnerQuery* TMating::FindMob() const {
  for (TUndoObject* o = GetParent(); o; o = o->GetParent()) {
    // The list that holds the mating is never its mob: it knows the mob above it, which the stage tests ask for on
    // every call.
    if (o->InheritsFrom(TMatingList::ClassInfo())) return static_cast<TMatingList*>(o)->GetMob();
    if (auto* mob = dynamic_cast<TMobOwnerQuery*>(o)) return mob;
  }
  return nullptr;
}

// With YearsBack at 1, a stored 10 May 2020 is seen as 10 May 2019. The stored value itself is
// left alone, so changing YearsBack changes every date derived from it.
double TMating::ViewDate(double AStored) const {
  return YearsBack == 0 ? AStored : IncMonth(AStored, -12 * YearsBack);
}

// Inverse of ViewDate, except around 29 February: stored 29 February 2020 is viewed one year back
// as 28 February 2019, which stores again as 28 February 2020.
double TMating::StoredDate(double AView) const { return YearsBack == 0 ? AView : IncMonth(AView, 12 * YearsBack); }

// Without a calendar both run bounds are 0, so callers for which that matters test GetCal first.
double TMating::RunStart() const {
  const TCalendar* cal = GetCal();
  return cal ? cal->GetRun().GetStartDate() : 0;
}

double TMating::RunEnd() const {
  const TCalendar* cal = GetCal();
  return cal ? cal->GetRun().GetEndDate() : 0;
}

// Gives the year in which a month falls inside the run. For a run starting in July 2020, August
// gives 2020 and March gives 2021, because March comes before the starting month. Without a
// calendar the year is 2000.
int TMating::CreationYear(int AMonth) const {
  const TCalendar* cal = GetCal();
  if (!cal) return 2000;
  const TMonthRange& run = cal->GetRun();
  return run.GetStart1Year() + (AMonth < run.GetStart1Month() ? 1 : 0);
}

// The stored value may carry a fraction of a day; viewed dates are cut to whole days so that stage
// comparisons work on days.
double TMating::GetMateDate() const { return std::trunc(ViewDate(FMateDate->GetValue())); }

double TMating::GetStoredMateDate() const { return FMateDate->GetValue(); }

void TMating::SetMateDate(double ADate) {
  // An unchanged date leaves here, so the scan date and the mating weight below survive a set to
  // the same value.
  if (ADate == GetMateDate()) return;
  FMateDate->SetValue(StoredDate(ADate));
  // Called for its side effect: working out the birth date fills an empty tail date, which has to
  // happen before the tail date is validated below.
  if (FBirth->GetStoredTailDate() == 0) GetBirthDate();
  // The old scan date belonged to the old mate date, so it is cleared before the scan module is
  // asked for a valid one.
  FScan->SetStoredScanDate(0);
  FScan->EnsureValidDate();
  FBirth->EnsureValidTailDate();
  // The mating weight was tied to the previous mate date, so it is forgotten with it.
  FNumbers->GetMateWt().Reset();
}

double TMating::GetMeanMateDate() const {
  const double mate = GetMateDate();
  return mate + BirthSpreadDaysAt(mate);
}

double TMating::GetBirthDate() { return BirthDateFrom(GetMateDate()); }

// The held birth date counts only while everything recorded with it is unchanged. Existence is
// compared as well as value, because without an override the model's figure is used whatever
// number the field still holds.
bool TMating::HeldBirthStands(double AMateDate) const {
  const TMissingInteger& gestation = *FGestationDays;
  const TMissingInteger& spread = *FBirthSpreadDays;
  const THeldBirth& held = FHeldBirth;
  return held.Known && held.MateDate == AMateDate && held.GestationExists == gestation.GetExists() &&
         held.Gestation == gestation.GetValue() && held.SpreadExists == spread.GetExists() &&
         held.Spread == spread.GetValue();
}

inline double TMating::BirthDateFrom(double AMateDate) {
#ifdef NDEBUG
  // Release builds take the held date directly, but only when a tail date is stored: an empty one
  // has to go through WorkOutBirthDate, which fills it. Debug builds skip the shortcut so that the
  // check there runs each time.
  if (HeldBirthStands(AMateDate) && FBirth->GetStoredTailDate() != 0) return std::trunc(FHeldBirth.Birth);
#endif
  return WorkOutBirthDate(AMateDate);
}

double TMating::WorkOutBirthDate(double AMateDate) {
  THeldBirth& held = FHeldBirth;
  if (!HeldBirthStands(AMateDate)) {
    const TMissingInteger& gestation = *FGestationDays;
    const TMissingInteger& spread = *FBirthSpreadDays;
    // The values are listed in the field order of THeldBirth, so reordering that struct means
    // reordering this list.
    held = {true,
            AMateDate,
            gestation.GetExists(),
            gestation.GetValue(),
            spread.GetExists(),
            spread.GetValue(),
            AMateDate + BirthSpreadDaysAt(AMateDate) + GetGestationDays()};
  }
#ifndef NDEBUG
  else if (held.Birth != AMateDate + BirthSpreadDaysAt(AMateDate) + GetGestationDays())
    throw std::logic_error("A mating's held birth date is not the one its mate date gives.");
#endif
  // The held date is kept untruncated; only the returned value is cut to whole days.
  const double birth = held.Birth;
  // An empty tail date defaults to one month after birth, so birth on 3 September gives tailing on
  // 3 October. This is why GetBirthDate and the getters built on it are not const.
  if (FBirth->GetStoredTailDate() == 0) FBirth->SetTailDate(IncMonth(birth, 1));
  return std::trunc(birth);
}

double TMating::GetWeanDate() { return WeanDateFrom(GetBirthDate()); }

double TMating::WeanDateFrom(double ABirthDate) const { return std::trunc(ABirthDate + GetLactDays()); }

int32_t TMating::GetWeanDateInt() { return RoundToInt32(GetWeanDate()); }

// Weaning is stored as a length counted from birth. With birth on day 1000, day 1090 stores 90;
// day 1400 would be 400 days and is ignored, as is a date before birth. The accepted range is 0 to
// 364, and a rejected date leaves the old length in place.
void TMating::SetWeanDate(double ADate) {
  const double n = std::nearbyint(ADate - GetBirthDate());
  if (n >= 0 && n < 365) SetLactDays(static_cast<int32_t>(n));
}

int32_t TMating::GetLactDays() const { return FLactDays->GetValue(); }

void TMating::SetLactDays(int32_t AValue) { FLactDays->SetValue(AValue); }

int32_t TMating::GetLactDays1() {
  return RoundToInt32(GetWeanDate() - GetBirthDate());
}

// A figure set on the mating wins over the model's, and a figure of 0 still counts as set, because
// existence is tested rather than value.
int TMating::GetGestationDays() const {
  return FGestationDays->GetExists() ? FGestationDays->GetValue() : GetModelGestationDays();
}

int TMating::GetBirthSpreadDays() const {
  return FBirthSpreadDays->GetExists() ? FBirthSpreadDays->GetValue() : GetModelBirthSpreadDays();
}

// Takes the mate date as an argument so that the birth calculation uses one date throughout
// instead of reading it again.
int TMating::BirthSpreadDaysAt(double AMateDate) const {
  return FBirthSpreadDays->GetExists() ? FBirthSpreadDays->GetValue() : GetModelBirthSpreadDaysAt(AMateDate);
}

bool TMating::GetCompatibilityMode() const { return FCompatibilityMode->GetValue(); }

void TMating::SetCompatibilityMode(bool AValue) { FCompatibilityMode->SetValue(AValue); }

bool TMating::MixedAge() const {
  const TMobOwnerQuery* mob = GetMob();
  return mob && mob->GetMixedAge();
}

bool TMating::LongTermMixedAge() const { return GetLongTerm() && MixedAge(); }

// A long-term mixed-age mating stands for the same event each year, so the asked date is moved to
// its anniversary on or after the reference. With a mate date of 1 May 2020, 10 June 2023 is
// tested as 10 June 2020. For other matings the date passes unchanged.
double TMating::Fold(double ADate, double AReference) const {
  return LongTermMixedAge() ? AnniversaryOnOrAfter(ADate, AReference) : ADate;
}

// Holds nest, and only the outermost one discards the earlier stage dates. Each call needs a
// matching ReleaseStages, otherwise the dates stay held.
void TMating::HoldStages() {
  if (FStageHolds++ == 0) FHeldStages.Known = false;
}

void TMating::ReleaseStages() {
  // The count stops at zero, so a surplus release does not cancel a later hold.
  if (FStageHolds > 0) --FStageHolds;
}

// Returns null when nothing is held, and the callers then work the dates out afresh. While held,
// only a changed YearsBack or a cleared tail date causes a refill; a new mate date, gestation or
// lactation length is not noticed. Code between HoldStages and ReleaseStages must therefore leave
// those alone. The pointer refers to a member that the next refill overwrites.
const TMating::THeldStages* TMating::HeldStages() {
  if (FStageHolds == 0) return nullptr;
  THeldStages& held = FHeldStages;
  // A tail date cleared meanwhile is filled again by the birth date's full read.
  if (!(held.Known && held.YearsBack == YearsBack && FBirth->GetStoredTailDate() != 0)) {
    const double mate = GetMateDate();
    const double birth = BirthDateFrom(mate);
    held = {true, YearsBack, LongTermMixedAge(), mate, birth, WeanDateFrom(birth)};
  }
  return &held;
}

// The range includes the mate date and excludes the birth date. Together with the lactation test,
// the day of birth counts as lactating and not as pregnant.
bool TMating::IsPregnantWorkedOut(double ADate) {
  const double mate = GetMateDate(), birth = BirthDateFrom(mate);
  const double d = Fold(ADate, mate);
  return mate <= d && d < birth;
}

// Folds around the birth date, not the mate date, so a yearly repeated mating is measured from its
// own birth. The weaning day is already outside the range.
bool TMating::IsLactatingWorkedOut(double ADate) {
  const double birth = GetBirthDate(), wean = WeanDateFrom(birth);
  const double d = Fold(ADate, birth);
  return birth <= d && d < wean;
}

bool TMating::GetIsPregnant(double ADate) {
  if (const THeldStages* held = HeldStages()) {
    const double d = held->Folds ? AnniversaryOnOrAfter(ADate, held->Mate) : ADate;
    const bool pregnant = held->Mate <= d && d < held->Birth;
#ifndef NDEBUG
    if (pregnant != IsPregnantWorkedOut(ADate))
      throw std::logic_error("A mating's held stage dates give another pregnancy than its own dates do.");
#endif
    return pregnant;
  }
  return IsPregnantWorkedOut(ADate);
}

// The result is 0 whatever the date. The lactation test is run only for its side effect of filling
// an empty tail date, as an ordinary lactation query would.
float TMating::NoOffspringMEWhileLactating(double ADate) {
  if (FBirth->GetStoredTailDate() == 0) GetIsLactating(ADate);
  return 0;
}

bool TMating::GetIsLactating(double ADate) {
  if (const THeldStages* held = HeldStages()) {
    const double d = held->Folds ? AnniversaryOnOrAfter(ADate, held->Birth) : ADate;
    const bool lactating = held->Birth <= d && d < held->Wean;
#ifndef NDEBUG
    if (lactating != IsLactatingWorkedOut(ADate))
      throw std::logic_error("A mating's held stage dates give another lactation than its own dates do.");
#endif
    return lactating;
  }
  return IsLactatingWorkedOut(ADate);
}

// Unlike GetIsLactating, this counts the weaning day itself as lactating.
bool TMating::GetIsLactating1(double ADate) {
  const double birth = GetBirthDate(), wean = WeanDateFrom(birth);
  const double d = Fold(ADate, birth);
  return birth <= d && d <= wean;
}

bool TMating::GetIsLactating1B(double ADate) {
  // Birth is read first because that fills an empty tail date before the tail date is read;
  // GetIsLactating2B gets the same effect through GetWeanDate.
  const double birth = GetBirthDate(), tail = FBirth->GetTailDate();
  const double d = Fold(ADate, birth);
  return birth <= d && d < tail;
}

bool TMating::GetIsLactating2B(double ADate) {
  const double wean = GetWeanDate(), tail = FBirth->GetTailDate();
  // The second part of lactation runs from tailing to weaning, so the fold starts at the tail date
  // here.
  const double d = Fold(ADate, tail);
  return tail <= d && d < wean;
}

// A wider window than the true lactation: up to 60 days from birth, cut off 30 days after weaning.
// With birth on day 1000 and weaning on day 1020 the last day is 1049; with weaning on day 1090 it
// is 1059.
bool TMating::GetCouldBeLactating(double ADate) {
  const double birth = GetBirthDate(), wean = WeanDateFrom(birth);
  const double d = Fold(ADate, birth);
  return birth <= d && d < birth + 60 && !(wean > 0 && d >= wean + 30);
}

bool TMating::GetCouldBeLactating2(double ADate) {
  const double birth = GetBirthDate(), wean = WeanDateFrom(birth), tail = FBirth->GetTailDate();
  const double d = Fold(ADate, birth);
  return tail <= d && d < tail + 60 && !(wean > 0 && d >= wean + 30);
}

// Counts from the mean mate date, not the first day of mating. With a mean of day 1010 and birth
// on day 1160, day 1100 gives 90, while days before 1010 or after 1160 give 0. A result of 0 can
// thus also mean outside the pregnancy.
int TMating::GetDaysSinceMating(double ADate) {
  const double mean = GetMeanMateDate(), birth = GetBirthDate();
  const double d = Fold(ADate, mean);
  return d < mean || d > birth ? 0 : static_cast<int>(d - mean);
}

int TMating::GetDaysSinceBirth(double ADate) {
  const double birth = GetBirthDate(), wean = WeanDateFrom(birth);
  const double d = Fold(ADate, birth);
  return d < birth || d > wean ? 0 : static_cast<int>(d - birth);
}

bool TMating::MatedThisYear() const {
  const double mate = GetMateDate();
  return RunStart() <= mate && mate <= RunEnd();
}

bool TMating::BornThisYear() {
  // A mating that repeats yearly has a birth in each run, whatever year its own birth date shows.
  if (LongTermMixedAge()) return true;
  const double birth = GetBirthDate();
  return RunStart() <= birth && birth < RunEnd();
}

bool TMating::BornThisYearOrBefore() { return LongTermMixedAge() || GetBirthDate() < RunEnd(); }

bool TMating::WeanedThisYear() {
  const double wean = GetWeanDate();
  return RunStart() <= wean && wean < RunEnd();
}

bool TMating::WeanedThisYearOrBefore() { return GetWeanDate() < RunEnd(); }

// An overlap test: the span from mating to weaning only has to touch the run, both end days
// included.
bool TMating::InRunRange() { return !(GetWeanDate() < RunStart() || GetMateDate() > RunEnd()); }

bool TMating::InDisplayRange() {
  const TCalendar* cal = GetCal();
  if (!cal) return false;
  return !(GetWeanDate() < cal->GetDisplay().GetStartDate() || GetMateDate() > cal->GetDisplay().GetEndDate());
}

bool TMating::Prior() { return GetWeanDate() < RunStart(); }

bool TMating::Post() const { return GetMateDate() >= RunEnd(); }

bool TMating::IsHoggetMating() const {
  return FMate->GetAgeMonthsAtMating() < (GetSpecies() == spSheep ? 13 : 25);
}

bool TMating::UseAusModel() const {
  const auto* farm = dynamic_cast<const TFarm*>(GetFarm());
  return farm && farm->GetUseAusModel();
}

// Mean daily gain from birth to weaning: 4 at birth and 31 at weaning after 90 days gives 0.3. A
// lactation shorter than one day gives 0, which also avoids a division by zero.
float TMating::LactLWG() {
  const int32_t days = GetLactDays();
  return days < 1 ? 0 : (FWean->GetWtMean() - GetBirthWt()) / static_cast<float>(days);
}

float TMating::LactLWGMale() {
  const int32_t days = GetLactDays();
  return days < 1 ? 0 : (FWean->GetWtMale() - GetBirthWt()) / static_cast<float>(days);
}

float TMating::LactLWGFemale() {
  const int32_t days = GetLactDays();
  return days < 1 ? 0 : (FWean->GetWtFemale() - GetBirthWt()) / static_cast<float>(days);
}

// Works back from weaning along a straight line: weight 31 at weaning on day 1090 with a gain of
// 0.3 gives 22 on day 1060. A day before birth is first moved forward by whole years until it
// reaches the birth date.
float TMating::LambLwt(int32_t ADay, float AWeight, float ALWG) {
  const double birth = GetBirthDate();
  double day = ADay;
  while (birth > day) day = std::trunc(IncMonth(day, 12));
  return static_cast<float>(AWeight - ALWG * (GetWeanDate() - day));
}

float TMating::GetLambLwtOn(int32_t ADay) { return LambLwt(ADay, FWean->GetWtMeanPredicted(), LactLWG()); }

float TMating::GetLambLwtMaleOn(int32_t ADay) { return LambLwt(ADay, FWean->GetWtMalePredicted(), LactLWGMale()); }

float TMating::GetLambLwtFemaleOn(int32_t ADay) {
  return LambLwt(ADay, FWean->GetWtFemalePredicted(), LactLWGFemale());
}

float TMating::NinetyDayWt() { return GetBirthWt() + 90 * LactLWG(); }

float TMating::OneOneFiveDayWt() { return GetBirthWt() + 115 * LactLWG(); }

float TMating::TwoHundredDayWt() { return GetBirthWt() + 200 * LactLWG(); }

// Weaning weights are put on a standard age so that matings weaned at different ages compare: 90
// days for sheep, 115 for deer and 200 for the others.
float TMating::WeanStdWt() {
  switch (GetSpecies()) {
    case spSheep:
      return NinetyDayWt();
    case spDeer:
      return OneOneFiveDayWt();
    default:
      return TwoHundredDayWt();
  }
}

float TMating::GetOffspringWt(double ADate) {
  if (!GetIsLactating(ADate)) return 0;
  return static_cast<float>(GetBirthWt() + LactLWG() * (ADate - GetBirthDate()));
}

// A long-term mating viewed one or two years back can wean inside the present run, when its dams
// belong to the mob that this one ages into. If there is no such mob, the mating's own mob is
// returned.
TMobOwnerQuery* TMating::WeanDamMob() {
  TMobOwnerQuery* mob = GetMob();
  if (mob && GetLongTerm() && (YearsBack == 1 || YearsBack == 2)) {
    const double wean = GetWeanDate();
    if (RunStart() <= wean && wean <= RunEnd())
      if (TMobOwnerQuery* next = mob->GetAgesInto()) return next;
  }
  return mob;
}

float TMating::WeanDamWt() {
  const TMatingWeight& weight = FNumbers->GetWeanWt();
  // A positive raw weight on the record takes precedence over anything read from the mob.
  if (const float raw = weight.GetRawWeight(); raw > 0) return raw;
  TMobOwnerQuery* mob = GetMob();
  if (!mob || !GetCal()) return weight.GetWeight();
  double date = GetWeanDate();
  if (date < RunStart()) date = RunStart();
  // Weaning after the run is looked up in the mob these dams age into, one year earlier in the
  // same run. For a run ending June 2021, weaning in August 2021 reads that mob at August 2020.
  // Without such a mob the run's last day is used.
  if (date > RunEnd()) {
    if (TMobOwnerQuery* next = mob->GetAgesInto()) {
      date = IncMonth(date, -12);
      mob = next;
    } else {
      date = RunEnd();
    }
  }
  const int index = mob->GetPeriodIndexOn(date);
  if (index < 0) return weight.GetWeight();
  const TMobPeriodWeights period = mob->GetPeriodWeights(index);
  // The fleece is taken off, so the result is the dam's weight without wool.
  return period.MeanLiveWt - period.MeanFleeceWt;
}

// Reads the dam weight 150 days after birth from the mob's periods. The last positive result stays
// in FWeanDam150DayWt and is returned again when there is no mob, calendar, period or positive
// weight.
float TMating::GetWeanDam150DayWt() {
  TMobOwnerQuery* mob = GetMob();
  if (!mob || !GetCal()) return FWeanDam150DayWt;
  const double start = RunStart(), end = RunEnd();
  double date = GetBirthDate() + 150;
  // A yearly repeating mating keeps its time of year and moves by whole years towards the run; for
  // any other the date is pinned to the nearest end of the run.
  if (LongTermMixedAge()) {
    while (date < start) date = IncMonth(date, 12);
    while (date > end) date = IncMonth(date, -12);
  } else {
    date = date < start ? start : date > end ? end : date;
  }
  int index = mob->GetPeriodIndexOn(date);
  if (index < 0) return FWeanDam150DayWt;
  // Periods without any weights are passed over going forward, stopping at the last period even if
  // that one has none.
  const int count = mob->GetPeriodCount();
  while (!mob->GetPeriodWeights(index).Any && index < count - 1) ++index;
  const TMobPeriodWeights period = mob->GetPeriodWeights(index);
  if (const float weight = period.MeanLiveWt - period.MeanFleeceWt; weight > 0) FWeanDam150DayWt = weight;
  return FWeanDam150DayWt;
}

float TMating::LactPct() { return (FBirth->GetTailPct() + FWean->GetWeanPctBest()) / 2; }

// Share of the pregnancy percentage lost by weaning: 150 falling to 120 gives 20. It can be
// negative if more are weaned than were counted pregnant.
float TMating::OverallLoss() {
  const float preg = FMate->GetPregPct();
  return preg <= 0 ? 0 : (preg - FWean->GetWeanPctBest()) * 100 / preg;
}

float TMating::SurvivalScanToWean() {
  const int32_t preg = FMate->GetPregNum();
  return preg <= 0 ? 0 : static_cast<float>(FWean->GetWeanNum() * 100.0 / preg);
}

// Compares offspring per dam rather than totals, because the number of dams can change between the
// stages. 150 from 100 mated dams is 1.5, 117 from 90 dams at tailing is 1.3, so the loss is about
// 13.3 percent. A gain counts as 0, and missing counts fall back to the birth module's own figure.
float TMating::TailLoss1() {
  const double mated = FNumbers->GetMate().GetMatedCount(), tailed = FNumbers->GetTail().GetMatedCount();
  if (mated > 0 && tailed > 0) {
    const double a = FMate->GetPregNum() / mated;
    if (a > 0) return static_cast<float>(std::max(0.0, (1 - (FBirth->GetTailNum() / tailed) / a) * 100));
  }
  return FBirth->GetTailLoss();
}

// The same per-dam comparison as TailLoss1, taken between tailing and weaning.
float TMating::WeanLoss1() {
  const double tailed = FNumbers->GetTail().GetMatedCount(), weaned = FNumbers->GetWean().GetMatedCount();
  if (tailed > 0 && weaned > 0) {
    const double a = FBirth->GetTailNum() / tailed;
    if (a > 0) return static_cast<float>(std::max(0.0, (1 - (FWean->GetWeanNum() / weaned) / a) * 100));
  }
  return FWean->GetWeanLoss();
}

namespace {

// The label of a species: sheep, deer, then beef (and dairy); empty for anything else.
std::string MatingSpeciesLabel(TSpecies ASpecies, const char* ASheep, const char* ADeer, const char* ABeef) {
  switch (ASpecies) {
    case spSheep:
      return ASheep;
    case spDeer:
      return ADeer;
    case spBeef:
    case spDairy:
      return ABeef;
  }
  return std::string();
}

}  // namespace

std::string TMating::DamLabel() const { return MatingSpeciesLabel(GetSpecies(), "Ewe", "Hind", "Cow"); }
std::string TMating::FemalePrefix() const { return MatingSpeciesLabel(GetSpecies(), "Ewe", "Hind", "Heifer"); }
std::string TMating::MalePrefix() const { return MatingSpeciesLabel(GetSpecies(), "Ram", "Stag", "Bull"); }
std::string TMating::NeuterPrefix() const { return MatingSpeciesLabel(GetSpecies(), "Wether", "Steer", "Steer"); }
std::string TMating::OffspringLabel() const { return MatingSpeciesLabel(GetSpecies(), "Lambs", "Fawns", "Calves"); }
std::string TMating::OffspringLabel1() const { return MatingSpeciesLabel(GetSpecies(), "Lamb", "Fawn", "Calf"); }
std::string TMating::BirthLabel() const { return MatingSpeciesLabel(GetSpecies(), "Lambing", "Calving", "Calving"); }
std::string TMating::ScanLabel() const { return MatingSpeciesLabel(GetSpecies(), "Scan", "Preg.Test", "Preg.Test"); }

std::string TMating::ScannedLabel() const {
  return MatingSpeciesLabel(GetSpecies(), "Scanned", "Detected", "Detected");
}

std::string TMating::ScanningLabel() const {
  return MatingSpeciesLabel(GetSpecies(), "Scanning", "Preg.Testing", "Preg.Testing");
}

std::string TMating::TailedLabel() const {
  const TFarmContext* context = FindFarmContext(this);
  return MatingSpeciesLabel(GetSpecies(), context && context->GetUK() ? "Counted" : "Tailed", "Marked", "Marked");
}

std::string TMating::TailingLabel() const {
  const TFarmContext* context = FindFarmContext(this);
  // Held in a local string so that the pointer passed below stays valid until the label has been
  // copied into the result.
  const std::string sheep = context ? context->GetLabelTailing() : "Tailing";
  return MatingSpeciesLabel(GetSpecies(), sheep.c_str(), "Marking", "Marking");
}

std::string TMating::DatedCaption() const { return FormatDateTime("dd mmm yy", GetMateDate()) + " Mated"; }

// Mate, scan and tail dates move together, so their spacing is kept. The lactation length needs no
// change, since weaning is counted from birth.
void TMating::MoveYear(int AYears) {
  FMateDate->SetValue(IncMonth(FMateDate->GetValue(), 12 * AYears));
  FScan->SetStoredScanDate(IncMonth(FScan->GetStoredScanDate(), 12 * AYears));
  FBirth->SetStoredTailDate(IncMonth(FBirth->GetStoredTailDate(), 12 * AYears));
}

namespace {

// A stored date moved AUp whole years forward and then ADown back, a year at a time: the day of each step depends on
// the one before (29 February meets the 28th and stays there).
double StepYears(double ADate, int AUp, int ADown) {
  // 29 February 2020 taken one year up and one back ends on 28 February 2020, so the steps cannot
  // be netted against each other.
  for (int k = 0; k < AUp; ++k) ADate = IncMonth(ADate, 12);
  for (int k = 0; k < ADown; ++k) ADate = IncMonth(ADate, -12);
  return ADate;
}

}  // namespace

void TMating::EnsureMatedInCurrentYear() {
  if (!GetCal()) return;
  // A year at a time forward while mated before the run, then back while mated after it, each step taking the mate,
  // scan and tail dates together. A damaged file can put the mate date thousands of years away, so the steps are
  // counted on the dates alone and the mating takes the outcome once: the stored dates, and the mating weight the
  // first moved mate date forgets.
  const double start = RunStart(), end = RunEnd();
  double stored = FMateDate->GetValue();
  // Repeats the GetMateDate calculation on the local date, so the loops below move no stored value
  // and send no notices.
  const auto view = [&] { return std::trunc(ViewDate(stored)); };
  int up = 0, down = 0;
  // With a run from 1 July 2020 to 30 June 2021, a mating on 10 May 2018 takes three steps to 10
  // May 2021. Each step goes through the viewed date and back, so month-end clamping follows the
  // view.
  for (; view() < start; ++up) stored = StoredDate(IncMonth(view(), 12));
  for (; view() > end; ++down) stored = StoredDate(IncMonth(view(), -12));
  if (up == 0 && down == 0) return;
  const double scan = StepYears(FScan->GetStoredScanDate(), up, down);
  const double tail = StepYears(FBirth->GetStoredTailDate(), up, down);
  // Written directly rather than through SetMateDate, which would clear the scan date instead of
  // moving it along.
  FMateDate->SetValue(stored);
  FScan->SetStoredScanDate(scan);
  FBirth->SetStoredTailDate(tail);
  FNumbers->GetMateWt().Reset();
}

// The order matters: SetWeanDate turns its date into days from the other mating's birth, which
// depends on that mating's spread, gestation and mate date. Those three are therefore copied
// first.
void TMating::CopyOneYearBackTo(TMating& AOther) {
  AOther.FBirthSpreadDays->Assign(static_cast<const TMissingObject&>(*FBirthSpreadDays));
  AOther.FGestationDays->Assign(static_cast<const TMissingObject&>(*FGestationDays));
  AOther.SetMateDate(IncMonth(GetMateDate(), -12));
  AOther.FMate->SetUserAmount(FMate->GetUserAmount());
  AOther.FMate->SetUserField(FMate->GetUserField());
  AOther.FBirth->SetUserAmount(FBirth->GetUserAmount());
  AOther.FBirth->SetUserField(FBirth->GetUserField());
  AOther.SetWeanDate(IncMonth(GetWeanDate(), -12));
  AOther.FWean->SetUserAmount(FWean->GetUserAmount());
  AOther.FWean->SetUserField(FWean->GetUserField());
  AOther.FWean->SetWtFemaleUser(FWean->GetWtFemaleUser());
  AOther.FWean->SetWtMaleUser(FWean->GetWtMaleUser());
  AOther.FWean->SetPctFemale(FWean->GetPctFemale());
}

namespace {

// A half-month code of an old mating record (odd the 1st, even the 16th of month (code + 1) / 2) in a year; a code
// outside 1..24 counts as 1, as the record's reader takes its mate date.
double OldMatingHalfMonthDate(int AYear, int32_t ACode) {
  if (ACode < 1 || ACode > 24) ACode = 1;
  // Code 7 gives 1 April and code 8 gives 16 April.
  return EncodeDate(AYear, (ACode + 1) / 2, ACode % 2 == 1 ? 1 : 16);
}

}  // namespace

// Index 0 is placed two years before the creation year, index 1 one year before, and any other
// index in the creation year itself.
void TMating::ConvertFromOldMating(const TOldMating& AOld, int AIndex) {
  const int32_t mateCode = AOld.GetMateDate() < 1 || AOld.GetMateDate() > 24 ? 1 : AOld.GetMateDate();
  int year = CreationYear((mateCode + 1) / 2);
  if (AIndex == 1) year -= 1;
  if (AIndex == 0) year -= 2;
  SetMateDate(OldMatingHalfMonthDate(year, mateCode));
  double wean = OldMatingHalfMonthDate(year, AOld.GetWeanDate());
  // The old weaning code carries no year. For mating on 1 November and weaning on 1 July, the
  // same-year date lies before birth and is moved to the next July. SetWeanDate would otherwise
  // ignore it.
  const double birth = GetBirthDate();
  while (wean < birth) wean = IncMonth(wean, 12);
  SetWeanDate(wean);
  Converted = true;
}

// For the numeric fields -1 means that no actual was entered. AnyActuals tests for 0 or more, so
// an entered 0 still counts as an actual; a field added to one of the two methods belongs in the
// other.
void TMating::StripActuals() {
  FMate->SetPregPctActual(-1);
  FBirth->SetTailNumActual(-1);
  FBirth->GetTailNumFarmIQ().Annul();
  FBirth->SetFarmIQIntact(false);
  FWean->SetWeanNumActual(-1);
  FWean->SetWtMaleActual(-1);
  FWean->SetWtFemaleActual(-1);
  FScan->SetScanned(false);
}

bool TMating::AnyActuals() const {
  return FMate->GetPregPctActual() >= 0 || FBirth->GetStoredTailNumActual() >= 0 || FWean->GetWeanNumActual() >= 0 ||
         FWean->GetWtMaleActual() >= 0 || FWean->GetWtFemaleActual() >= 0 || FScan->GetScanned() ||
         FBirth->GetTailNumFarmIQ().GetExists();
}

void TMating::Scale(double AFactor) {
  FMate->Scale(AFactor);
  FBirth->Scale(AFactor);
  FWean->Scale(AFactor);
  FNumbers->Scale(AFactor);
}

// Early and late growth both restart from the average over the whole lactation.
void TMating::ResetLWGs() {
  const float growth = LactLWG();
  EarlyLWG = growth;
  LateLWG = growth;
}

void TMating::ResolveWeanMobs() { FWean->ResolveWeanMobs(); }

void TMating::Change() {
  TFarmObject::Change();
  FBirthWtCache.Touch();
  FWeanWtCache.Touch();
  // Notices arrive while the constructor is still building the earlier modules, when FWean is
  // null.
  if (FWean) FWean->TouchWeanMobs();
}

// Indexes below the base class's count belong to the base. The order here must match the names in
// GetChildName, so a new child has to be added to both.
TUndoObject* TMating::GetChild(int AIndex) const {
  switch (AIndex - TFarmObject::GetChildCount()) {
    case 0:
      return FMate.get();
    case 1:
      return FScan.get();
    case 2:
      return FBirth.get();
    case 3:
      return FWean.get();
    case 4:
      return FLactDays.get();
    case 5:
      return FMateDate.get();
    case 6:
      return FNumbers.get();
    case 7:
      return FCompatibilityMode.get();
    case 8:
      return FGestationDays.get();
    case 9:
      return FBirthSpreadDays.get();
    default:
      return TFarmObject::GetChild(AIndex);
  }
}

std::string TMating::GetChildName(int AIndex) const {
  static const char* const kNames[] = {"Mate",    "Scan",    "Birth",         "Wean",          "LactDays",
                                       "MateDate", "Numbers", "CompatibilityMode", "GestationDays", "BirthSpreadDays"};
  const int i = AIndex - TFarmObject::GetChildCount();
  // The bound 10 is the length of kNames and has to grow with it.
  return i >= 0 && i < 10 ? kNames[i] : TFarmObject::GetChildName(AIndex);
}

// Reads fields that streams before version 6129 kept inline instead of in the modules. Each read
// or seek advances the stream, so their order and sizes are fixed, and a value that is not
// accepted must still be read. The mate date must already be loaded.
void TMating::ReadOldInlineFields(TMemoryStream& AStream, int AVersion) {
  if (AVersion < 6129) {
    FScan->SetStoredScanDate(AStream.ReadDouble());
    AStream.Seek(AVersion > 6118 ? 6 : 1);
    FScan->ReadOldNumbers(AStream);
  }
  // Applies to newer streams too, which is why it stands before the version return: a missing scan
  // date becomes 42 days after the stored mate date.
  if (FScan->GetStoredScanDate() == 0) FScan->SetStoredScanDate(FMateDate->GetValue() + 42);
  if (AVersion >= 6129) return;
  // Zero or less means that the user entered nothing, so the module keeps its own figure; the
  // loss, number and percentage fields below follow the same rule.
  if (const float effic = AStream.ReadSingle(); effic > 0) FMate->SetBreedEfficUser(effic);
  if (AVersion < 6121) AStream.Seek(8);
  if (const float loss = AStream.ReadSingle(); loss > 0) FBirth->SetTailLossUser(loss);
  FWean->SetWtFemaleUser(AStream.ReadSingle());
  FWean->SetWtMaleUser(AStream.ReadSingle());
  if (const float loss = AStream.ReadSingle(); loss > 0) FWean->SetWeanLossUser(loss);
  if (AVersion > 6118) {
    const float weight = AStream.ReadSingle();
    // These streams add one mean weight, split here by sex and replacing the two weights read
    // above. A mean of 30 with a factor of 1.05 gives 31.5 for males and 28.5 for females, which
    // still average 30.
    const float factor = GetWeanWtSexFactor();
    FWean->SetWtFemaleUser(weight * (2 - factor));
    FWean->SetWtMaleUser(weight * factor);
  }
  FWean->SetIndexFemale(AStream.ReadInt32());
  FWean->SetIndexMale(AStream.ReadInt32());
  if (AVersion > 6120) {
    if (const int32_t weaned = AStream.ReadInt32(); weaned > 0) FWean->SetWeanNumUser(static_cast<float>(weaned));
    if (const int32_t tailed = AStream.ReadInt32(); tailed > 0) FBirth->SetTailNumUser(static_cast<float>(tailed));
    if (const float pct = AStream.ReadSingle(); pct > 0) FMate->SetPregPctUser(pct);
  }
}

void TMating::ReadStream(TMemoryStream& AStream) {
  const int v = GetStreamVersion();
  // Skips the four-byte integer that WriteStream puts first.
  if (v > 6302) AStream.Seek(4);
  if (v > 6206)
    FNumbers->ReadStream(AStream);
  else
    FNumbers->Clear();
  if (v < 6130) FMate->SetSireBreed();
  if (v > 6128) {
    FMate->ReadStream(AStream);
    FScan->ReadStream(AStream);
    FBirth->ReadStream(AStream);
    FWean->ReadStream(AStream);
  }
  FLactDays->ReadStream(AStream);
  if (v > 6118 && v < 6133) AStream.Seek(8);
  // From version 6206 the stream has no byte for this flag, and it is taken as true.
  OldMated = v < 6206 ? AStream.ReadByte() != 0 : true;
  FMateDate->ReadStream(AStream);
  if (v < 6133) {
    FNumbers->GetMate().SetUserCount(AStream.ReadInt32());
    if (const float weight = AStream.ReadSingle(); weight > 0) FNumbers->GetMateWt().SetUserWeight(weight);
  }
  ReadOldInlineFields(AStream, v);
  // Streams before version 6403 do not carry the mode, and their matings load with it switched on,
  // whatever the constructor chose.
  if (v < 6403)
    FCompatibilityMode->SetValue(true);
  else
    FCompatibilityMode->ReadStream(AStream);
}

// The sequence must match what ReadStream expects of current streams, since the fields carry no
// tags in this code: a swapped or added field would shift everything after it.
void TMating::WriteStream(TMemoryStream& AStream) const {
  AStream.WriteInt32(0);
  FNumbers->WriteStream(AStream);
  FMate->WriteStream(AStream);
  FScan->WriteStream(AStream);
  FBirth->WriteStream(AStream);
  FWean->WriteStream(AStream);
  FLactDays->WriteStream(AStream);
  FMateDate->WriteStream(AStream);
  // The mode comes last and is left out of the legacy layout, because the reader looks for it only
  // from version 6403 on.
  if (!GetLegacyLayout6371()) FCompatibilityMode->WriteStream(AStream);
}
