/*
 * Works out the money and dry matter figures of one stock part from its stored quantities, on each
 * call and with nothing cached. The way to the feed runs from the period through its list to the
 * owning supplement. Prices go through PriceOf and conversions through StdDM, and both turn a
 * missing feed into 0. Sums and products are formed in double and each result is narrowed to
 * single.
 */
#include "model/feed/supp_period.h"

#include "common/month_code.h"
#include "common/series/daily_single.h"
#include "model/feed/feed.h"
#include "model/feed/supplement.h"
#include "model/periods/period_list.h"

namespace {

float SuppSingle(double AValue) { return static_cast<float>(AValue); }

}  // namespace

TSuppPeriod::TSuppPeriod(TPeriodList* AParent) : TPeriod(AParent) {}

TSupplement* TSuppPeriod::GetSupplement() const {
  // Null when the period has no list or when the list's parent is not a supplement.
  return GetParent() ? dynamic_cast<TSupplement*>(GetParent()->GetParent()) : nullptr;
}

TFeed* TSuppPeriod::GetFeed() const {
  const TSupplement* supplement = GetSupplement();
  return supplement ? supplement->GetFeed() : nullptr;
}

float TSuppPeriod::PriceOf(int ACode, int APart) const {
  const TFeed* feed = GetFeed();
  return feed ? feed->GetCashPrices().GetDailyByMonth(ACode, APart) : 0.0f;
}

float TSuppPeriod::StdDM(float AUnits) const {
  const TFeed* feed = GetFeed();
  return feed ? feed->UnitsToMeasure(AUnits, GetMonth(), fmStdDM) : 0.0f;
}

float TSuppPeriod::GetBoughtInclAuto() const {
  const TFeed* feed = GetFeed();
  // TSupplement::Balance does not carry the deficit of an auto-buying feed into the next part, so
  // each shortfall is counted as bought once, in the part where it arose.
  return feed && feed->GetAutoBuy() ? SuppSingle(static_cast<double>(FBought) + FDeficit) : FBought;
}

float TSuppPeriod::GetBuyCost() const {
  return SuppSingle(static_cast<double>(GetBoughtInclAuto()) * PriceOf(GetMonthCode(), GetSubCode()));
}

float TSuppPeriod::GetOpenCapValue() const {
  const TFeed* feed = GetFeed();
  if (!feed || feed->GetFeedClass() == fcForage) return 0;
  return SuppSingle(static_cast<double>(FOpen) * PriceOf(GetMonthCode(), GetSubCode()));
}

float TSuppPeriod::GetCloseCapValue() const {
  const TFeed* feed = GetFeed();
  if (!feed || feed->GetFeedClass() == fcForage) return 0;
  // Stock on hand at the end of a part is worth what the next part pays for it.
  int code = GetMonthCode();
  int part = GetSubCode() + 1;
  // After part 3 comes part 1 of the next month: stock closing part 3 of 202312 is priced at part
  // 1 of 202401.
  if (part > 3) {
    code = NextMonthCode(code);
    part = 1;
  }
  return SuppSingle(static_cast<double>(FClose) * PriceOf(code, part));
}

float TSuppPeriod::GetSellIncome() const {
  return SuppSingle(static_cast<double>(FSold) * PriceOf(GetMonthCode(), GetSubCode()));
}

float TSuppPeriod::GetTotCost() const {
  return SuppSingle(static_cast<double>(GetBuyCost()) + FProdCost + FRegrassingCost);
}

float TSuppPeriod::GetDMBoughtInclAuto() const { return StdDM(GetBoughtInclAuto()); }
float TSuppPeriod::GetDMFedToMobs() const { return StdDM(FFedToMobs); }
float TSuppPeriod::GetDMFedToUnits() const { return StdDM(FFedToUnits); }
float TSuppPeriod::GetDMFedToFarm() const { return StdDM(FFedToFarm); }
float TSuppPeriod::GetDMSold() const { return StdDM(FSold); }
float TSuppPeriod::GetDMClose() const { return StdDM(FClose); }
