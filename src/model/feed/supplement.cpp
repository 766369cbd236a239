/*
 * Runs the stock account of one feed over the plan's run. Purchases, sales, feeding to the farm
 * and the opening stock are stored here; feeding to mobs and units is added up by UpdateFromMob
 * and UpdateFromUnit. On a refill of the ten-day periods, FillPeriods copies these amounts in,
 * BookCrops adds crop yields and costs, Balance cuts sales that the stock cannot cover and sets
 * deficits, and WriteBack stores the result without notice. So reading the periods can change the
 * stored sales, and the setters for totals read the total back after each write.
 */
#include "model/feed/supplement.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "common/month_code.h"
#include "common/persist/memory_stream.h"
#include "common/persist/read_error.h"
#include "common/persist/stream_version.h"
#include "common/persist/undo_boolean.h"
#include "common/persist/undo_object_pointer.h"
#include "common/persist/undo_single.h"
#include "common/series/annual_single.h"
#include "common/series/daily_single.h"
#include "common/series/data_type.h"
#include "common/series/monthly_single.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/core/plan.h"
#include "model/feed/crop.h"
#include "model/feed/crop_list.h"
#include "model/feed/diet_item.h"
#include "model/feed/diet_sub_item.h"
#include "model/feed/feed.h"
#include "model/feed/feed_list.h"
#include "model/feed/mob_intake.h"
#include "model/feed/plan_mobs_query.h"
#include "model/feed/supp_period_list.h"
#include "model/feed/supplement_list.h"
#include "model/core/farmlet.h"
#include "model/feed/unit_feed.h"
#include "model/feed/unit_sub_feed.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "model/stock/mob.h"
#include "model/stock/mob_period_list.h"
#include "model/stock/mob_period_list_set.h"
#include "model/stock/mob_period_set.h"

namespace {

// The order must match the cases of GetChild, and the number of names the 7 tested in
// GetChildName.
const char* const kSupplementChildNames[] = {"FedToFarm", "Bought", "Sold", "Feed",
                                             "OpenOnHand", "CloseOnHand", "SellSurplus"};

// File versions of the legacy record.
constexpr int kSuppMonthlyFedToFarm = 6136;  // from: fed-to-farm as a month-coded series, before twelve floats
constexpr int kSuppTrading = 6203;  // from: bought and sold
constexpr int kSuppNoSpare = 6208;  // before: a spare word after the record
constexpr int kSuppSecondSpare = 6124;  // from, and before kSuppNoSpare: a second spare word

float SuppRound(double AValue) { return static_cast<float>(AValue); }

// The part of a month before APart: part 3 of the previous month for parts 0 and 1.
std::pair<int, int> SuppPreviousPart(int ACode, int APart) {
  // Part 0 is the whole month, which opens where part 1 does, so both step back a month: 202401
  // gives part 3 of 202312, while part 3 of 202401 gives part 2 of the same month.
  if (APart <= 1) return {PrevMonthCode(ACode), 3};
  return {ACode, APart - 1};
}

// Part totals of a daily series as the legacy month-coded series of totals.
void WriteSuppPartTotals(TMemoryStream& AStream, TDailySingle& ASeries, const std::vector<int>& ACodes) {
  TMonthlySingle monthly(nullptr);
  monthly.SetDataType(dtTotal);
  // Only the given months are written, so amounts outside them do not reach the stream. An empty
  // list still writes a series, which keeps the record's layout.
  for (int code : ACodes)
    for (int part = 1; part <= 3; ++part) monthly.SetByCode1(code, part, ASeries.GetTotalByMonth(code, part));
  monthly.WriteStream(AStream);
}

void ReadSuppPartTotals(TMemoryStream& AStream, TDailySingle& ASeries, int APlacement) {
  TMonthlySingle monthly(nullptr);
  monthly.SetDataType(dtTotal);
  monthly.ReadStream(AStream);
  // The parts are checked before anything is copied, so a bad one leaves ASeries as it was. Part
  // 0, a whole month, is accepted along with 1 to 3; a part 4 throws.
  for (int i = 0; i < monthly.GetValidCount(); ++i) {
    const int part = monthly.GetValidItem(i)->GetSubCode();
    if (part < 0 || part > 3)
      throw TReadError("A supplement's stored amounts name a part of a month that does not exist.");
  }
  monthly.CopyToDaily(ASeries, APlacement);
}

}  // namespace

std::vector<int> SuppMonthCodes(const TMonthRange& ARange) {
  std::vector<int> codes;
  const TMonthList& months = ARange.GetMonths();
  codes.reserve(static_cast<size_t>(months.GetCount()));
  for (int i = 0; i < months.GetCount(); ++i) {
    // A range read from a damaged file may run into months no date can have: they hold no supplement periods.
    const int code = months.GetMonth(i)->GetCode();
    // A code is the year times 100 plus the month: 202407 is kept, while 202413 (month 13) and 7
    // (year 0) are left out.
    const int year = code / 100;
    if (year >= 1 && year <= 9999 && code % 100 >= 1 && code % 100 <= 12) codes.push_back(code);
  }
  return codes;
}

// The mob and unit series get no parent: they are worked out from the diets and unit feeds, and
// neither GetChild nor the streams include them. The other series and values are stored state of
// this object.
TSupplement::TSupplement(TUndoObject* AParent)
    : TFarmObject(AParent),
      FOpenOnHand(std::make_unique<TUndoSingle>(this)),
      FFedToMobs(std::make_unique<TDailySingle>(nullptr)),
      FFedToUnits(std::make_unique<TDailySingle>(nullptr)),
      FFedToFarm(std::make_unique<TDailySingle>(this)),
      FBought(std::make_unique<TDailySingle>(this)),
      FSold(std::make_unique<TDailySingle>(this)),
      FCloseOnHand(std::make_unique<TUndoSingle>(this)),
      FFeed(std::make_unique<TUndoObjectPointer>(this)),
      FSellSurplus(std::make_unique<TUndoBoolean>(this)),
      FPeriods(std::make_unique<TSuppPeriodList>(this)) {
  FFeed->SetDataList(FindFeedList(this));
  // The handler keeps a bare pointer to this supplement, which works because the list is a member
  // and is destroyed with it.
  FPeriods->SetOnFill([this](TPeriodList&) { FillPeriods(); });
}

TSupplement::~TSupplement() = default;

TSupplementList* TSupplement::GetSupplementList() const { return dynamic_cast<TSupplementList*>(GetParent()); }

TFeed* TSupplement::GetFeed() const { return static_cast<TFeed*>(FFeed->GetObject()); }

void TSupplement::SetFeed(TFeed* AFeed) {
  // Setting the same feed again does nothing and gives no notice. A different feed leaves the
  // amounts as they are, so they then count in the new feed's units.
  if (AFeed == GetFeed()) return;
  FFeed->SetDataList(FindFeedList(this));
  FFeed->SetObject(AFeed);
}

// Looks up the feed list afresh before resolving the stored reference. ReadStream, ReadStream2 and
// ReadJSON each end up here once the reference has been read, since GetFeed depends on it.
void TSupplement::ResolveFeed() {
  FFeed->SetDataList(FindFeedList(this));
  FFeed->Resolve();
}

float TSupplement::GetOpenOnHand() const { return FOpenOnHand->GetValue(); }

void TSupplement::SetOpenOnHand(float AValue) {
  // NaN fails the test for 0 or more, so it is refused like a negative value. A refused or
  // unchanged value is not stored but still gives a notice through Change.
  if (AValue >= 0 && AValue != GetOpenOnHand())
    FOpenOnHand->SetValue(AValue);
  else
    Change();
}

float TSupplement::GetCloseOnHand() const { return FCloseOnHand->GetValue(); }

void TSupplement::SetCloseOnHand(float AValue) { FCloseOnHand->SetValue(AValue); }

bool TSupplement::GetSellSurplus() const { return FSellSurplus->GetValue(); }

void TSupplement::SetSellSurplus(bool AValue) { FSellSurplus->SetValue(AValue); }

std::string TSupplement::GetName() const {
  const TFeed* feed = GetFeed();
  return feed ? feed->GetCaption() : TFarmObject::GetName();
}

void TSupplement::Change() {
  // WriteBack depends on this gate: while its guard is in force, the amounts it stores give no
  // notice.
  if (GetSuppressed()) return;
  TFarmObject::Change();
}

// ---- Amounts by part ----

float TSupplement::Utilisation(int ACode, int APart) const {
  const TFeed* feed = GetFeed();
  // The feed holds utilisation as a percentage, so 85 becomes 0.85. Without a feed the factor 1
  // leaves amounts unchanged, both when multiplied here and when divided in SetFedToFarm.
  return feed ? SuppRound(feed->GetUtil2().GetByMonth(ACode, APart) / 100.0) : 1.0f;
}

float TSupplement::GetFedToMobs(int ACode, int APart, bool AUtilised) {
  // The list brings the mob series up to date before it is read, otherwise the total could come
  // from earlier diets. For 200 units taken from store at 0.85, the utilised amount is 170.
  if (TSupplementList* list = GetSupplementList()) list->UpdateFromMobs();
  const float total = FFedToMobs->GetTotalByMonth(ACode, APart);
  return AUtilised ? SuppRound(static_cast<double>(total) * Utilisation(ACode, APart)) : total;
}

float TSupplement::GetFedToUnits(int ACode, int APart, bool AUtilised) {
  if (TSupplementList* list = GetSupplementList()) list->UpdateFromUnits();
  const float total = FFedToUnits->GetTotalByMonth(ACode, APart);
  return AUtilised ? SuppRound(static_cast<double>(total) * Utilisation(ACode, APart)) : total;
}

float TSupplement::GetFedToFarm(int ACode, int APart, bool AUtilised) {
  const float total = FFedToFarm->GetTotalByMonth(ACode, APart);
  return AUtilised ? SuppRound(static_cast<double>(total) * Utilisation(ACode, APart)) : total;
}

// Converts a part's total with the conversion of its month, choosing the measure after waste when
// AUtilised is set. The series is read as it stands, with no update from the mobs, so callers such
// as GetTotalPctOfDemand call UpdateFromMobs first.
float TSupplement::Measure(TDailySingle& ASeries, int ACode, int APart, bool AUtilised, int APlain, int AUtil) const {
  const TFeed* feed = GetFeed();
  if (!feed) return 0;
  return feed->UnitsToMeasure(ASeries.GetTotalByMonth(ACode, APart), ACode,
                              static_cast<TFeedMeasure>(AUtilised ? AUtil : APlain));
}

float TSupplement::GetFedToMobsDM(int ACode, int APart, bool AUtilised) {
  return Measure(*FFedToMobs, ACode, APart, AUtilised, fmDM, fmUtilDM);
}
float TSupplement::GetFedToUnitsDM(int ACode, int APart, bool AUtilised) {
  return Measure(*FFedToUnits, ACode, APart, AUtilised, fmDM, fmUtilDM);
}
float TSupplement::GetFedToFarmDM(int ACode, int APart, bool AUtilised) {
  return Measure(*FFedToFarm, ACode, APart, AUtilised, fmDM, fmUtilDM);
}
float TSupplement::GetFedToMobsStdDM(int ACode, int APart, bool AUtilised) {
  return Measure(*FFedToMobs, ACode, APart, AUtilised, fmStdDM, fmUtilStdDM);
}
float TSupplement::GetFedToUnitsStdDM(int ACode, int APart, bool AUtilised) {
  return Measure(*FFedToUnits, ACode, APart, AUtilised, fmStdDM, fmUtilStdDM);
}
float TSupplement::GetFedToFarmStdDM(int ACode, int APart, bool AUtilised) {
  return Measure(*FFedToFarm, ACode, APart, AUtilised, fmStdDM, fmUtilStdDM);
}
float TSupplement::GetFedToMobsME(int ACode, int APart, bool AUtilised) {
  return Measure(*FFedToMobs, ACode, APart, AUtilised, fmME, fmUtilME);
}
float TSupplement::GetFedToUnitsME(int ACode, int APart, bool AUtilised) {
  return Measure(*FFedToUnits, ACode, APart, AUtilised, fmME, fmUtilME);
}
float TSupplement::GetFedToFarmME(int ACode, int APart, bool AUtilised) {
  return Measure(*FFedToFarm, ACode, APart, AUtilised, fmME, fmUtilME);
}

void TSupplement::SetFedToFarm(int ACode, int APart, bool AUtilised, float AValue) {
  double amount = AValue;
  if (AUtilised) {
    const float util = Utilisation(ACode, APart);
    // The series holds units taken from store, so a utilised amount is grossed up: 170 at 0.85 is
    // stored as 200. At a utilisation of 0 the amount is kept as given, which avoids dividing by
    // zero.
    if (util > 0) amount /= util;
  }
  FFedToFarm->SetTotalByMonth(ACode, APart, SuppRound(std::max(amount, 0.0)));
}

void TSupplement::SetFedToFarmStdDM(int ACode, int APart, bool AUtilised, float AKg) {
  const TFeed* feed = GetFeed();
  if (!feed) return;
  // Standard DM is turned into energy first: 100 kg at 10.8 MJ per kg is 1080 MJ, which the feed
  // converts to units. The plain ME measure is used because SetFedToFarm allows for waste itself;
  // a utilised measure would count it twice.
  SetFedToFarm(ACode, APart, AUtilised, feed->MeasureToUnits(SuppRound(AKg * kStdQuality), ACode, fmME));
}

float TSupplement::GetBought(int ACode, int APart) { return FBought->GetTotalByMonth(ACode, APart); }

float TSupplement::GetSold(int ACode, int APart) { return FSold->GetTotalByMonth(ACode, APart); }

void TSupplement::SetBought(int ACode, int APart, float AValue) {
  // NaN compares false with everything, so it needs its own test. A refused amount is not stored
  // but still gives a notice.
  if (AValue < 0 || std::isnan(AValue)) {
    Change();
    return;
  }
  FBought->SetFirstByMonth(ACode, APart, AValue);
}

void TSupplement::SetSold(int ACode, int APart, float AValue) {
  if (AValue < 0 || std::isnan(AValue)) {
    Change();
    return;
  }
  FSold->SetLastByMonth(ACode, APart, AValue);
}

float TSupplement::GetOpen(int ACode, int APart) {
  // Asking for the periods may run the fill first. A part outside the run has no set and reads 0.
  const TSuppPeriodSet* set = FPeriods->GetMonthByCode(ACode, APart);
  return set ? set->GetOpen() : 0.0f;
}

void TSupplement::SetOpen(int ACode, int APart, float AValue) {
  if (AValue < 0 || std::isnan(AValue)) {
    Change();
    return;
  }
  const TCalendar* cal = GetCal();
  // The run's first part has no part before it in the account, so its opening is the stored stock
  // on hand. Any later opening is the close of the part before, and is moved by changing that
  // part's trading.
  if (cal && ACode == cal->GetRun().GetStart1Code() && (APart == 0 || APart == 1)) {
    SetOpenOnHand(AValue);
    return;
  }
  const auto [code, part] = SuppPreviousPart(ACode, APart);
  double sold = GetSold(code, part);
  double bought = GetBought(code, part);
  // Raising an opening of 100 to 150 gives -50: with 30 sold and 10 bought before, sales drop to 0
  // and purchases rise to 30. Lowering it to 60 gives 40: purchases drop from 10 to 0 and sales
  // rise by the other 30.
  const double diff = static_cast<double>(GetOpen(ACode, APart)) - AValue;
  if (diff < 0) {
    // The opening must rise: sell less first, then buy more.
    sold += diff;
    if (sold < 0) {
      bought -= sold;
      sold = 0;
    }
  } else {
    bought -= diff;
    if (bought < 0) {
      sold -= bought;
      bought = 0;
    }
  }
  // Both new amounts are settled before either is written, since a write makes the periods refill.
  SetSold(code, part, SuppRound(sold));
  SetBought(code, part, SuppRound(bought));
}

// Covers the display range only, and leaves out the deficit that an auto-buying feed makes up.
float TSupplement::GetTotalBought() { return FPeriods->GetDisplay().GetBought(); }

float TSupplement::GetTotalSold() { return FPeriods->GetDisplay().GetSold(); }

void TSupplement::SetTotalBought(float AValue) {
  if (AValue < 0 || std::isnan(AValue)) {
    Change();
    return;
  }
  float total = GetTotalBought();
  if (AValue == total) return;
  const TCalendar* cal = GetCal();
  if (!cal) return;
  const std::vector<int> codes = SuppMonthCodes(cal->GetDisplay());
  // Two passes at most, so the loop ends even if rounding keeps the total from ever equalling
  // AValue exactly.
  for (int pass = 0; pass < 2; ++pass) {
    if (pass == 1 && total > AValue) {
      // Purchases are still too high after the first pass, so total sales are to fall by the same
      // excess: with 80 sold and purchases 10 over, the target is 70. Parts are cut from the
      // earliest on, none below 0.
      const double target = static_cast<double>(GetTotalSold()) + AValue - total;
      for (int code : codes)
        for (int part = 1; part <= 3; ++part)
          SetSold(code, part, SuppRound(std::max(0.0, GetSold(code, part) + target - GetTotalSold())));
      total = GetTotalBought();
    }
    for (int code : codes)
      for (int part = 1; part <= 3; ++part) {
        // Each part takes the whole remaining difference and the total is read again. Going from
        // parts of 20 and 80 to a total of 50, the first falls to 0 and the second to 50. A rise
        // lands on the first part.
        SetBought(code, part, SuppRound(std::max(0.0, static_cast<double>(GetBought(code, part)) + AValue - total)));
        total = GetTotalBought();
        if (total == AValue) return;
      }
  }
}

void TSupplement::SetTotalSold(float AValue) {
  if (AValue < 0 || std::isnan(AValue)) {
    Change();
    return;
  }
  float total = GetTotalSold();
  if (AValue == total) return;
  const TCalendar* cal = GetCal();
  if (!cal) return;
  const std::vector<int> codes = SuppMonthCodes(cal->GetDisplay());
  // Works back from the last part of the display range. The balance may cut a sale the stock
  // cannot cover, so the total is read again each time: if 50 are asked for and 30 remain, the
  // part before is asked for 20 more.
  for (auto code = codes.rbegin(); code != codes.rend(); ++code)
    for (int part = 3; part >= 1; --part) {
      SetSold(*code, part, SuppRound(std::max(0.0, static_cast<double>(GetSold(*code, part)) + AValue - total)));
      total = GetTotalSold();
      if (total == AValue) return;
    }
}

float TSupplement::GetTotalPctOfDemand(int ACode, int APart) {
  TSupplementList* list = GetSupplementList();
  if (!list) return 0;
  // Both updates must come before the reads below: the StdDM getters take the mob series as it is,
  // and the demand comes from the list's calculated figures.
  list->UpdateFromMobs();
  list->CalculateMobDemands();
  const double demand = list->GetMobDemandME(ACode, APart);
  if (demand <= 0) return 0;
  const double fed = static_cast<double>(GetFedToMobsStdDM(ACode, APart, true)) +
                     GetFedToUnitsStdDM(ACode, APart, true) + GetFedToFarmStdDM(ACode, APart, true);
  // The demand in MJ becomes kg of standard DM, the unit of the amounts fed: 108000 MJ is 10000
  // kg, so 2500 kg fed after waste is 25 percent.
  return SuppRound(fed * 100 / (demand / kStdQuality));
}

void TSupplement::SetTotalPctOfDemand(int ACode, int APart, float APercent) {
  TSupplementList* list = GetSupplementList();
  if (!list) return;
  // The demands are touched first so that they are calculated anew and the percentage applies to
  // current figures.
  list->TouchMobDemands();
  list->CalculateMobDemands();
  list->UpdateFromMobs();
  const double demand = list->GetMobDemandME(ACode, APart);
  // Fed-to-farm makes up what the mobs' diets and the units do not already supply.
  const double farm = demand / kStdQuality * APercent / 100 - GetFedToMobsStdDM(ACode, APart, true) -
                      GetFedToUnitsStdDM(ACode, APart, true);
  // At 40 percent of 10000 kg, with 2500 from mobs and 500 from units, the farm gets 1000. If mobs
  // and units already exceed the target, the farm gets 0 and the percentage stays above what was
  // asked.
  SetFedToFarmStdDM(ACode, APart, true, SuppRound(std::max(farm, 0.0)));
}

// ---- State ----

bool TSupplement::GetBeingFed() {
  const TSuppPeriodSet& display = FPeriods->GetDisplay();
  return display.GetFedToMobs() > 0 || display.GetFedToUnits() > 0 || display.GetFedToFarm() > 0;
}

bool TSupplement::GetBeingProduced() { return FPeriods->GetDisplay().GetProduced() > 0; }

float TSupplement::GetDMSold() {
  const TFeed* feed = GetFeed();
  // Converts the whole sum with month 0 instead of each period's own month, so it can differ from
  // the set's GetDMSold.
  return feed ? feed->UnitsToMeasure(FPeriods->GetDisplay().GetSold(), 0, fmStdDM) : 0.0f;
}

float TSupplement::GetMaxFedOut() {
  const TCalendar* cal = GetCal();
  if (!cal) return 0;
  float result = 0;
  // Part 0 asks for whole months, so the result is the largest monthly amount in feed units, not a
  // daily rate.
  for (int code : SuppMonthCodes(cal->GetDisplay())) {
    const double fed = static_cast<double>(GetFedToMobs(code, 0, false)) + GetFedToUnits(code, 0, false) +
                       GetFedToFarm(code, 0, false);
    result = std::max(result, SuppRound(fed));
  }
  return result;
}

float TSupplement::GetPctBought() {
  const TFeed* feed = GetFeed();
  // The result is a fraction, not a percentage: 30 bought and 70 produced give 0.3. A feed of the
  // bought class gives 1 even when nothing was bought.
  if (feed && feed->GetFeedClass() == fcBought) return 1;
  const TSuppPeriodSet& all = FPeriods->GetAll();
  const double bought = all.GetBoughtInclAuto();
  if (bought == 0) return 0;
  const double sum = bought + all.GetProduced();
  return sum > 0 ? SuppRound(bought / sum) : 0.0f;
}

bool TSupplement::GetIsEmpty() {
  // Looks at the whole run and counts costs too, so a crop that has only cost money so far keeps
  // the supplement from being empty. GetIsDisplayEmpty ignores costs and takes the opening stock
  // of the display range instead.
  if (FMarked || GetOpenOnHand() > 0) return false;
  const TSuppPeriodSet& all = FPeriods->GetAll();
  for (int i = 0; i < all.GetCount(); ++i) {
    const TSuppPeriod& p = *all.GetPeriod(i);
    for (float value : {p.GetFedToMobs(), p.GetFedToUnits(), p.GetFedToFarm(), p.GetProduced(), p.GetProdCost(),
                        p.GetRegrassingCost(), p.GetBought(), p.GetSold()})
      if (value > 0) return false;
  }
  return true;
}

bool TSupplement::GetIsDisplayEmpty() {
  if (FMarked) return false;
  const TSuppPeriodSet& display = FPeriods->GetDisplay();
  if (display.GetOpen() > 0) return false;
  for (int i = 0; i < display.GetCount(); ++i) {
    const TSuppPeriod& p = *display.GetPeriod(i);
    for (float value : {p.GetFedToMobs(), p.GetFedToUnits(), p.GetFedToFarm(), p.GetProduced(), p.GetBought(),
                        p.GetSold()})
      if (value > 0) return false;
  }
  return true;
}

bool TSupplement::GetInUseByMobs() const {
  const TFeed* feed = GetFeed();
  const TSupplementList* list = GetSupplementList();
  const TPlanMobsQuery* mobs = list ? list->GetMobs() : nullptr;
  if (!feed || !mobs) return false;
  for (const TMob* mob : mobs->GetPlanMobs())
    if (mob->GetIntake().Using(feed)) return true;
  return false;
}

bool TSupplement::GetHasTrading() {
  const TCalendar* cal = GetCal();
  if (!cal) return false;
  // Reads the stored series directly by whole month, so no fill is needed.
  for (int code : SuppMonthCodes(cal->GetDisplay()))
    if (GetBought(code, 0) > 0 || GetSold(code, 0) > 0) return true;
  return false;
}

// ---- Feeding ----

void TSupplement::UpdateFromMob(TMob& AMob, const TDietItem& AItem) {
  // Adds one diet item to the mob series for the whole run. Nothing is cleared here, so a second
  // call for the same mob and item counts its feed twice.
  const TFeed* feed = GetFeed();
  const TCalendar* cal = GetCal();
  TMobPeriodList* periods = AMob.GetMobPeriods().GetAllUnits();
  if (!feed || !cal || !periods) return;
  // What the animals remove is what they eat over the item's utilisation (a year mean: worked out once here).
  const double util = AItem.GetUtilisation();
  const auto removed = [util](const TDietSubItem& ASub, int ACode, int APart) {
    return SuppRound(ASub.GetMEEaten(ACode, APart) / util);
  };
  for (int code : SuppMonthCodes(cal->GetRun())) {
    // The feed's units in one MJ of ME: the conversion is the month's, the same for its three parts.
    const double unitsPerMJ = feed->MeasureToUnits(1, code, fmME);
    for (int part = 1; part <= 3; ++part) {
      const TMobPeriodSet* set = periods->GetMonthByCode(code, part);
      if (!set) continue;
      // Units taken from store per head per day: what the animals remove, waste included.
      const double field = SuppRound(removed(AItem.GetField(), code, part) * unitsPerMJ);
      // For example, 90 MJ eaten at a utilisation of 0.9 means 100 MJ removed; at 0.1 units per MJ
      // that is 10 units a head, and 50 animals in the shed take 500 units a day.
      const double shed = SuppRound(removed(AItem.GetShed(), code, part) * unitsPerMJ);
      const double added = field * set->AvgNumField() + shed * set->AvgNumShed();
      if (added == 0) continue;
      const double current = FFedToMobs->GetDailyByMonth(code, part);
      // A daily rate is stored, so the part's length does not enter here: 500 a day over a ten-day
      // part reads back as a total of 5000.
      FFedToMobs->SetDailyByMonth(code, part, SuppRound(current + added));
    }
  }
}

void TSupplement::UpdateFromUnit(const TFarmlet& /*AUnit*/, const TUnitFeed& AFeed) {
  const TCalendar* cal = GetCal();
  if (!GetFeed() || !cal) return;
  for (int code : SuppMonthCodes(cal->GetRun()))
    for (int part = 1; part <= 3; ++part) {
      // Unit feeding comes as part totals, not per head per day, so it is added to the part's
      // total. As with mobs, a repeated call adds the amounts again.
      const double added =
          static_cast<double>(AFeed.GetField().GetUnitsFed(code, part)) + AFeed.GetShed().GetUnitsFed(code, part);
      if (added == 0) continue;
      FFedToUnits->SetTotalByMonth(code, part, SuppRound(FFedToUnits->GetTotalByMonth(code, part) + added));
    }
}

void TSupplement::BuyToFillDeficit() {
  // Collect first: every purchase written refills the periods.
  struct TPartDeficit {
    int Code, Part;
    float Amount;
  };
  std::vector<TPartDeficit> deficits;
  const TSuppPeriodSet& all = FPeriods->GetAll();
  for (int i = 0; i < all.GetCount(); ++i) {
    const TSuppPeriod& p = *all.GetPeriod(i);
    if (p.GetDeficit() > 0) deficits.push_back({p.GetMonthCode(), p.GetSubCode(), p.GetDeficit()});
  }
  for (const TPartDeficit& d : deficits) SetBought(d.Code, d.Part, d.Amount);
}

void TSupplement::Clear() {
  FBought->Clear();
  FSold->Clear();
  FFedToFarm->Clear();
  FOpenOnHand->SetValue(0);
}

void TSupplement::DropAfter(int ACode) {
  // Only the stored series are trimmed; the mob and unit series are worked out from diets and unit
  // feeds. DropBefore and MoveYear treat the same three series alike.
  FBought->DropAfter(ACode);
  FSold->DropAfter(ACode);
  FFedToFarm->DropAfter(ACode);
}

void TSupplement::DropBefore(int ACode) {
  FBought->DropBefore(ACode);
  FSold->DropBefore(ACode);
  FFedToFarm->DropBefore(ACode);
}

void TSupplement::MoveYear(int AYears) {
  FBought->MoveYear(AYears);
  FSold->MoveYear(AYears);
  FFedToFarm->MoveYear(AYears);
}

// ---- The fill ----

void TSupplement::FillPeriods() {
  TSuppPeriodList& list = *FPeriods;
  // Fresh periods start with costs of 0, which BookCrops relies on when it adds to them.
  list.Clear();
  const TCalendar* cal = GetCal();
  const std::vector<int> codes = cal ? SuppMonthCodes(cal->GetRun()) : std::vector<int>();
  for (int code : codes) {
    const int first = SubMonthStartDay(code, 1);
    const int next = SubMonthStartDay(NextMonthCode(code), 1);
    // The third part takes whatever days are left: 8 in a 28-day month, 11 in a month of 31 days.
    const int bounds[3][2] = {{first, first + 9}, {first + 10, first + 19}, {first + 20, next - 1}};
    for (const auto& b : bounds) {
      TSuppPeriod& period = list.Add();
      period.SetStartDate(b[0]);
      period.SetEndDate(b[1]);
    }
  }
  list.RefreshSets();
  // Without a feed the periods still exist with their dates, but all amounts stay 0. Balance uses
  // the feed unchecked and relies on this return.
  if (!GetFeed()) return;
  for (size_t m = 0; m < codes.size(); ++m)
    for (int part = 1; part <= 3; ++part) {
      // Periods were added three per month in code order, so the second month's part 2 has index
      // 4. Adding them in another way would break this lookup.
      auto& period = static_cast<TSuppPeriod&>(*list.GetItem(static_cast<int>(3 * m) + part - 1));
      period.SetFedToMobs(GetFedToMobs(codes[m], part, false));
      period.SetFedToUnits(GetFedToUnits(codes[m], part, false));
      period.SetFedToFarm(GetFedToFarm(codes[m], part, false));
      period.SetBought(GetBought(codes[m], part));
      period.SetSold(GetSold(codes[m], part));
      period.SetProduced(0);
    }
  // The order matters: Balance needs the crop yields as production, and WriteBack needs the sales
  // as Balance has cut them.
  BookCrops();
  Balance();
  list.RefreshSets();
  WriteBack();
}

void TSupplement::BookCrops() {
  const TPlan* plan = TPlan::GetOwnerPlan(this);
  TSuppPeriodList& list = *FPeriods;
  if (!plan || list.GetCount() == 0) return;
  const TFeed* feed = GetFeed();
  auto* first = static_cast<TSuppPeriod*>(list.GetItem(0));
  auto* last = static_cast<TSuppPeriod*>(list.GetItem(list.GetCount() - 1));
  // The qualified call picks the base list's lookup of a single period. It may find none, so its
  // result is tested before use.
  const auto at = [&list](double ADate) { return static_cast<TSuppPeriod*>(list.TPeriodList::GetByDate(ADate)); };
  const TPastoralBlockList& blocks = plan->GetPastoralBlocks();
  for (int b = 0; b < blocks.GetCount(); ++b) {
    const TCropList& crops = blocks.GetBlock(b)->GetCrops();
    for (int c = 0; c < crops.GetCount(); ++c) {
      const TCrop& crop = *crops.GetCrop(c);
      if (crop.GetFeed() != feed) continue;
      // The yield counts as stock in the part that holds the feeding date. Several crops of this
      // feed may share a part, so amounts are added up.
      if (TSuppPeriod* p = at(crop.GetFeedingDate()))
        p->SetProduced(SuppRound(static_cast<double>(p->GetProduced()) + crop.GetRawYield()));
      // A first date before the run is charged to the first part, so the cost still shows in the
      // account. Otherwise a date that no part holds books no cost.
      TSuppPeriod* prod = crop.GetDateInt1() < first->GetStartDateInt() ? first : at(crop.GetDate1());
      if (prod) prod->SetProdCost(SuppRound(static_cast<double>(prod->GetProdCost()) + crop.GetProductionCostBest()));
      // The mirror case: a second date after the run is charged to the last part, while one before
      // the run books nothing.
      TSuppPeriod* regrass = crop.GetDateInt2() > last->GetEndDateInt() ? last : at(crop.GetDate2());
      if (regrass)
        regrass->SetRegrassingCost(
            SuppRound(static_cast<double>(regrass->GetRegrassingCost()) + crop.GetRegrassingCostBest()));
    }
  }
}

// Each part in date order: sales are cut first, and what they cannot cover is the deficit, carried on as negative
// stock unless the feed buys automatically.
void TSupplement::Balance() {
  const TFeed* feed = GetFeed();
  const bool milk = GetName() == kColostrumMilk;
  // An auto-buying feed has its deficit counted as bought in the same part, so carrying it as well
  // would count it twice.
  const bool carry = !feed->GetAutoBuy() && !milk;
  TSuppPeriodList& list = *FPeriods;
  double stock = 0;
  double incoming = GetOpenOnHand();
  for (int i = 0; i < list.GetCount(); ++i) {
    auto& p = static_cast<TSuppPeriod&>(*list.GetItem(i));
    // Colostrum milk left over from the opening stock is dropped at the start of each month. What
    // came in during the last part is still in incoming and passes on.
    if (milk && p.GetSubCode() == 1) stock = 0;
    stock = SuppRound(stock + incoming);
    incoming = 0;
    p.SetOpen(SuppRound(stock));
    incoming = SuppRound(static_cast<double>(p.GetBought()) + p.GetProduced());
    // Outgoings draw on the opening stock first, then on what comes in. Opening at 100 with 20
    // bought, 90 fed and 50 sold, stock reaches -40 and incoming -20, so sales are cut to 30 and
    // the part closes at 0.
    stock = SuppRound(stock - p.GetSold() - p.GetFedToMobs() - p.GetFedToUnits() - p.GetFedToFarm());
    if (stock < 0) {
      incoming = SuppRound(incoming + stock);
      stock = 0;
    }
    p.SetDeficit(0);
    if (incoming < 0) {
      // Feeding is met before sales. Opening at 100 with 20 bought, 130 fed and 10 sold, 20 are
      // missing: sales come to -10, which is stored as 0 sold and a deficit of 10.
      p.SetSold(SuppRound(p.GetSold() + incoming));
      incoming = 0;
      if (p.GetSold() < 0) {
        p.SetDeficit(-p.GetSold());
        p.SetSold(0);
      }
    }
    // With that deficit of 10 the part closes at -10 and the next one opens at -10, so the
    // shortage runs on until purchases or production cover it.
    if (carry) incoming = SuppRound(incoming - p.GetDeficit());
    p.SetClose(SuppRound(stock + incoming));
  }
}

// Stores the purchases and the sales as the balance left them, without any notice: the plan must not go stale for
// what it has just worked out.
void TSupplement::WriteBack() {
  TSuppNoticeGuard guard(*this);
  TSuppPeriodList& list = *FPeriods;
  for (int i = 0; i < list.GetCount(); ++i) {
    const auto& p = static_cast<const TSuppPeriod&>(*list.GetItem(i));
    // Every part is written, including sales cut to 0, so the series and the periods agree after a
    // fill.
    SetBought(p.GetMonthCode(), p.GetSubCode(), p.GetBought());
    SetSold(p.GetMonthCode(), p.GetSubCode(), p.GetSold());
  }
}

// ---- Children and streams ----

TUndoObject* TSupplement::GetChild(int AIndex) const {
  // The cases follow the inherited children: with one of those, index 2 gives Bought.
  switch (AIndex - TFarmObject::GetChildCount()) {
    case 0: return FFedToFarm.get();
    case 1: return FBought.get();
    case 2: return FSold.get();
    case 3: return FFeed.get();
    case 4: return FOpenOnHand.get();
    case 5: return FCloseOnHand.get();
    case 6: return FSellSurplus.get();
    default: return TFarmObject::GetChild(AIndex);
  }
}

std::string TSupplement::GetChildName(int AIndex) const {
  const int i = AIndex - TFarmObject::GetChildCount();
  return i >= 0 && i < 7 ? kSupplementChildNames[i] : TFarmObject::GetChildName(AIndex);
}

void TSupplement::WriteStream(TMemoryStream& AStream) const {
  const TCalendar* cal = GetCal();
  const std::vector<int> codes = cal ? SuppMonthCodes(cal->GetRun()) : std::vector<int>();
  // ReadStream must take the fields in this same order. SellSurplus is not part of this record.
  WriteSuppPartTotals(AStream, *FFedToFarm, codes);
  WriteSuppPartTotals(AStream, *FBought, codes);
  WriteSuppPartTotals(AStream, *FSold, codes);
  FFeed->WriteStream(AStream);
  FOpenOnHand->WriteStream(AStream);
  FCloseOnHand->WriteStream(AStream);
}

void TSupplement::ReadStream(TMemoryStream& AStream) {
  const int v = GetStreamVersion();
  if (v >= kSuppMonthlyFedToFarm) {
    ReadSuppPartTotals(AStream, *FFedToFarm, 0);
  } else {
    // Whole-month totals by calendar month, for the run's first twelve months.
    FFedToFarm->Clear();
    const TCalendar* cal = GetCal();
    for (int month = 1; month <= 12; ++month) {
      // All twelve floats are read even when the run lacks the month, otherwise the fields after
      // them would be read from the wrong place. Values that are not finite are skipped.
      const float value = AStream.ReadSingle();
      const TMonth* runMonth = cal ? cal->GetRun().GetCalMonth(month) : nullptr;
      if (runMonth && std::isfinite(value)) FFedToFarm->SetTotalByMonth(runMonth->GetCode(), 0, value);
    }
  }
  if (v >= kSuppTrading) {
    ReadSuppPartTotals(AStream, *FBought, 1);
    ReadSuppPartTotals(AStream, *FSold, 2);
  }
  FFeed->ReadStream(AStream);
  ResolveFeed();
  FOpenOnHand->ReadStream(AStream);
  FCloseOnHand->ReadStream(AStream);
  // A record of version 6150 skips two words here, one of version 6100 skips one, and from 6208 on
  // there are none.
  if (v < kSuppNoSpare) {
    AStream.Seek(4);
    if (v >= kSuppSecondSpare) AStream.Seek(4);
  }
}

void TSupplement::ReadStream2(TMemoryStream& AStream) {
  TFarmObject::ReadStream2(AStream);
  ResolveFeed();
}

char TSupplement::ReadJSON(TMemoryStream& AStream) {
  const char result = TFarmObject::ReadJSON(AStream);
  ResolveFeed();
  return result;
}
