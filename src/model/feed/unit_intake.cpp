/*
 * Adds up the field part of each unit feed and turns the sums into ratios and daily rates, so
 * large feedings weigh more than small ones. Apart from that it keeps a demand series filled from
 * the plan's mob query, which is rebuilt on the first request after its flag is cleared.
 */
#include "model/feed/unit_intake.h"

#include "common/series/daily_single.h"
#include "model/core/farmlet.h"
#include "model/feed/unit_feed.h"
#include "model/feed/unit_mob_query.h"
#include "model/feed/unit_sub_feed.h"

TUnitIntake::TUnitIntake(TUndoObject* AParent)
    : TFarmList(AParent, &TUnitFeed::ClassInfo()), FDemandME(std::make_unique<TDailySingle>(nullptr)) {
  // The series is derived and can be rebuilt at will, so its rewriting must not enter the undo
  // record.
  FDemandME->SetNoUndo(true);
}

TUnitIntake::~TUnitIntake() = default;

TUnitFeed& TUnitIntake::AddFeed() { return static_cast<TUnitFeed&>(*AddItem()); }

TUnitFeed* TUnitIntake::GetFeed(int AIndex) const { return static_cast<TUnitFeed*>(GetItem(AIndex)); }

// Compares pointers and ignores amounts, so a feed listed with nothing fed still counts as in use.
bool TUnitIntake::GetInUse(const TFeed* AFeed) const {
  for (int i = 0; i < GetCount(); ++i)
    if (GetFeed(i)->GetFeed() == AFeed) return true;
  return false;
}

// An empty list sums to 0, which is why the ratios below test their divisor first.
template <class TValue>
double TUnitIntake::SumField(const TValue& AValue) const {
  double sum = 0;
  for (int i = 0; i < GetCount(); ++i) sum += AValue(GetFeed(i)->GetField());
  return sum;
}

// 100 kg DM at 10 and 300 kg at 12 give 4600 MJ / 400 kg = 11.5, not the plain mean of 11. The
// negated test also sends NaN to the default.
float TUnitIntake::GetQuality(int32_t ADay1, int32_t ADay2) const {
  const double dm = SumField([&](const TUnitSubFeed& s) { return s.GetDMTotalBetween(ADay1, ADay2); });
  if (!(dm > 0)) return 10.8f;
  return static_cast<float>(SumField([&](const TUnitSubFeed& s) { return s.GetMETotalBetween(ADay1, ADay2); }) / dm);
}

// Weighted by ME: 1000 MJ at 80% and 3000 MJ at 60% give 2600 / 4000 = 0.65.
float TUnitIntake::GetUtilisation(int32_t ADay1, int32_t ADay2) const {
  const double me = SumField([&](const TUnitSubFeed& s) { return s.GetMETotalBetween(ADay1, ADay2); });
  if (!(me > 0)) return 1.0f;
  return static_cast<float>(SumField([&](const TUnitSubFeed& s) { return s.GetMEEatenBetween(ADay1, ADay2); }) / me);
}

float TUnitIntake::GetDailyMEField(int32_t ADay1, int32_t ADay2) const {
  if (ADay2 < ADay1) return 0;
  const double eaten = SumField([&](const TUnitSubFeed& s) { return s.GetMEEatenBetween(ADay1, ADay2); });
  // Both end days count, hence the 1: 500 MJ over days 10 to 19 is 50 a day. Widening first keeps
  // the subtraction from overflowing.
  return static_cast<float>(eaten / (static_cast<double>(ADay2) - ADay1 + 1));
}

int TUnitIntake::GetUnit() const {
  const auto* farmlet = dynamic_cast<const TFarmlet*>(GetParent());
  return farmlet ? farmlet->SelfIndex() : -1;
}

TDailySingle& TUnitIntake::GetDemandME() {
  if (FDemandIntact) return *FDemandME;
  FDemandME->Clear();
  if (TUnitMobQuery* mobs = TUnitMobQuery::Find<TUndoObject>(this)) {
    mobs->ForEachMobPeriod(GetUnit(), [this](int ADay1, int ADay2, float ATotalME) {
      // Setting a total replaces what the days held, so the present total is read and added to.
      // Two mobs with 300 and 200 MJ on the same days thus leave 500.
      FDemandME->SetTotalBetween(ADay1, ADay2,
                                 static_cast<float>(double{FDemandME->GetTotalBetween(ADay1, ADay2)} + ATotalME));
    });
  }
  // Set even when no query was found, so the empty series is kept until TouchDemand.
  FDemandIntact = true;
  return *FDemandME;
}

void TUnitIntake::ReadStream2(TMemoryStream& AStream) {
  TFarmList::ReadStream2(AStream);
  // Runs from the end because a deletion moves the later items down, and a forward loop would skip
  // one.
  for (int i = GetCount() - 1; i >= 0; --i)
    if (!GetFeed(i)->GetFeed()) DeleteItem(i);
}
