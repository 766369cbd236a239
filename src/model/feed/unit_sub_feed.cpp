/*
 * Converts the stored units to dry matter, then to ME and ME eaten, reading the factors from the
 * owner's feed at each call. Only units are stored, so the setters for dry matter work the same
 * chain backwards, each passing its result to the next. Without an owner or a feed the dry matter
 * and ME figures are 0 and those setters store nothing. A change of the amounts reaches the mobs
 * by way of the owner's intake, which supplies the unit.
 */
#include "model/feed/unit_sub_feed.h"

#include "common/day_number.h"
#include "common/series/annual_single.h"
#include "common/series/daily_single.h"
#include "model/feed/feed.h"
#include "model/feed/unit_feed.h"
#include "model/feed/unit_intake.h"
#include "model/feed/unit_mob_query.h"

namespace {

// The mean over days ADay1..ADay2 of an annual series (each day read by its month and day).
double MeanOfDays(const TAnnualSingle& ASeries, int32_t ADay1, int32_t ADay2) {
  // An empty range would otherwise divide by zero or by a negative number of days.
  if (ADay2 < ADay1) return 0;
  double sum = 0;
  // The year is dropped, so a range may cross New Year: 30 December to 2 January reads four days
  // of the one annual series and divides by 4.
  for (int32_t day = ADay1; day <= ADay2; ++day) {
    int year = 0, month = 0, dayOfMonth = 0;
    DecodeDate(day, year, month, dayOfMonth);
    sum += ASeries.GetByMonthAndDay(month, dayOfMonth);
  }
  return sum / (static_cast<double>(ADay2) - ADay1 + 1);
}

}  // namespace

TUnitSubFeed::TUnitSubFeed(TUndoObject* AParent)
    : TFarmObject(AParent), FAmountFed(std::make_unique<TDailySingle>(this)) {}

TUnitSubFeed::~TUnitSubFeed() = default;

TUnitFeed* TUnitSubFeed::GetUnitFeed() const { return dynamic_cast<TUnitFeed*>(GetParent()); }

const TFeed* TUnitSubFeed::Feed() const {
  const TUnitFeed* owner = GetUnitFeed();
  return owner ? owner->GetFeed() : nullptr;
}

// A 500 kg unit at 85% DM holds 425 kg DM.
double TUnitSubFeed::DMPerUnit() const {
  const TFeed* feed = Feed();
  return feed ? double{feed->GetUnitSize()} * feed->GetDM() / 100 : 0;
}

float TUnitSubFeed::GetUnitsFed(int ACode, int APart) const { return FAmountFed->GetTotalByMonth(ACode, APart); }

void TUnitSubFeed::SetUnitsFed(int ACode, int APart, float AValue) {
  FAmountFed->SetTotalByMonth(ACode, APart, AValue);
}

float TUnitSubFeed::GetDMFed(int ACode, int APart) const {
  return static_cast<float>(GetUnitsFed(ACode, APart) * DMPerUnit());
}

void TUnitSubFeed::SetDMFed(int ACode, int APart, float AValue) {
  const double perUnit = DMPerUnit();
  // Zero stands for a missing feed as well as for a feed without size or dry matter, and it cannot
  // be divided by.
  if (perUnit == 0) return;
  // With 425 kg DM per unit, 850 kg DM is stored as 2 units.
  SetUnitsFed(ACode, APart, static_cast<float>(AValue / perUnit));
}

float TUnitSubFeed::GetUtilDMFed(int ACode, int APart) const {
  const TFeed* feed = Feed();
  if (!feed) return 0;
  return static_cast<float>(double{GetDMFed(ACode, APart)} * feed->GetUtil2().GetByMonth(ACode, APart) / 100);
}

// Undoes GetUtilDMFed: 340 kg at 80% utilisation needs 425 kg fed, which SetDMFed then turns into
// units.
void TUnitSubFeed::SetUtilDMFed(int ACode, int APart, float AValue) {
  const TFeed* feed = Feed();
  const double util = feed ? feed->GetUtil2().GetByMonth(ACode, APart) / 100.0 : 0;
  if (util == 0) return;
  SetDMFed(ACode, APart, static_cast<float>(AValue / util));
}

float TUnitSubFeed::GetDMTotalBetween(int32_t ADay1, int32_t ADay2) const {
  return static_cast<float>(FAmountFed->GetTotalBetween(ADay1, ADay2) * DMPerUnit());
}

float TUnitSubFeed::GetMETotalBetween(int32_t ADay1, int32_t ADay2) const {
  const TFeed* feed = Feed();
  if (!feed) return 0;
  // Uses the plain mean of the days' ME, not one weighted by each day's amount: 4250 kg DM at a
  // mean of 10 is 42500 MJ.
  return static_cast<float>(GetDMTotalBetween(ADay1, ADay2) * MeanOfDays(feed->GetME2(), ADay1, ADay2));
}

float TUnitSubFeed::GetMEEatenBetween(int32_t ADay1, int32_t ADay2) const {
  const TFeed* feed = Feed();
  if (!feed) return 0;
  // Utilisation is a percentage averaged over the same days, so 42500 MJ at 80% leaves 34000 MJ
  // eaten.
  return static_cast<float>(GetMETotalBetween(ADay1, ADay2) * MeanOfDays(feed->GetUtil2(), ADay1, ADay2) / 100);
}

void TUnitSubFeed::Change() {
  // Suppression skips only the touching of the mobs; the base class is told either way. The mobs
  // come first, so whoever reacts to the notice finds them already touched. Outside an intake
  // there is no unit to name, and no mob is touched.
  if (!GetSuppressed()) {
    const TUnitFeed* owner = GetUnitFeed();
    const auto* intake = owner ? dynamic_cast<const TUnitIntake*>(owner->GetParent()) : nullptr;
    if (TUnitMobQuery* mobs = TUnitMobQuery::Find<TUndoObject>(this); mobs && intake)
      mobs->TouchMobsOnUnit(intake->GetUnit());
  }
  TFarmObject::Change();
}

TUndoObject* TUnitSubFeed::GetChild(int AIndex) const {
  // The series sits just after the base children, and GetChildName must use the same position.
  return AIndex == TFarmObject::GetChildCount() ? FAmountFed.get() : TFarmObject::GetChild(AIndex);
}

std::string TUnitSubFeed::GetChildName(int AIndex) const {
  return AIndex == TFarmObject::GetChildCount() ? "AmountFed" : TFarmObject::GetChildName(AIndex);
}
