/*
 * Keeps one feed of a ration as a stored value and a rule that says how to read it: a daily total
 * for the mob, a daily amount per head, or a percentage of demand. GetAmountPerHead turns any of
 * these into feed units per head, capped at the animals' demand, and the totals, DM figures,
 * percentage and cost are derived from it. Most setters store under their own rule and then
 * convert to a daily total, using the mob period set of the ration's month. Reading restores the
 * fields and then resolves the feed in the farm's feed list.
 */
#include "model/feed/ration_item.h"

#include <algorithm>

#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "common/persist/undo_byte.h"
#include "common/persist/undo_object_pointer.h"
#include "common/persist/undo_single.h"
#include "common/series/annual_single.h"
#include "model/feed/feed.h"
#include "model/feed/feed_list.h"
#include "model/feed/ration.h"
#include "model/stock/mob_period.h"
#include "model/stock/mob_period_set.h"

namespace {

// In the order of the cases in GetChild; the two must change together.
const char* const kRationItemChildNames[] = {"Amount", "Rule", "Feed"};

constexpr int kRationRuleStored = 5556;  // from: the item's rule byte

// Narrows to float without rounding to any number of decimals.
float RationRound(double AValue) { return static_cast<float>(AValue); }

}  // namespace

TRationItem::TRationItem(TUndoObject* AParent)
    : TFarmObject(AParent),
      FAmount(std::make_unique<TUndoSingle>(this)),
      FFeed(std::make_unique<TUndoObjectPointer>(this)),
      FRule(std::make_unique<TUndoByte>(this)) {
  FFeed->SetDataList(FindFeedList(this));
  FRule->SetValue(rrDailyTotal);
}

TRationItem::~TRationItem() = default;

TRation* TRationItem::GetRation() const { return dynamic_cast<TRation*>(GetParent()); }

float TRationItem::GetValue() const { return FAmount->GetValue(); }

void TRationItem::SetValue(float AValue) {
  // A negative value is ignored and the old one stays.
  if (AValue >= 0) FAmount->SetValue(AValue);
}

TFeed* TRationItem::GetFeed() const { return static_cast<TFeed*>(FFeed->GetObject()); }

void TRationItem::SetFeed(TFeed* AFeed) {
  // Setting the same feed again keeps the value. Another feed clears it, since a value counted in
  // one feed's units means nothing in another's; callers therefore set the feed first and the
  // value second.
  if (AFeed == GetFeed()) return;
  FFeed->SetDataList(FindFeedList(this));
  FFeed->SetObject(AFeed);
  SetValue(0);
}

void TRationItem::ResolveFeed() {
  FFeed->SetDataList(FindFeedList(this));
  FFeed->Resolve();
}

TRationRule TRationItem::GetRule() const { return static_cast<TRationRule>(FRule->GetValue()); }

void TRationItem::SetRule(TRationRule AValue) { FRule->SetValue(AValue); }

int TRationItem::CalMonth() const {
  const TRation* ration = GetRation();
  return ration ? (ration->GetCalHm() + 1) / 2 : 0;
}

const TMobPeriodSet* TRationItem::MonthSet() const {
  const TRation* ration = GetRation();
  return ration ? ration->MonthSet() : nullptr;
}

float TRationItem::Number() const {
  const TMobPeriodSet* set = MonthSet();
  return set ? set->AvgNumber() : 0.0f;
}

float TRationItem::DemandDMPerHead() const {
  const TMobPeriodSet* set = MonthSet();
  return set ? set->GetAvgDailyDMPerHead(efTotal) : 0.0f;
}

float TRationItem::Cap() const {
  const TFeed* feed = GetFeed();
  // The most of this feed one head can take: its whole daily demand expressed in feed units.
  // Without a feed the cap is 0, and so is the amount per head, whatever value is stored.
  return feed ? feed->MeasureToUnits(DemandDMPerHead(), CalMonth(), fmStdDM) : 0.0f;
}

double TRationItem::StdDMPerUnit() const {
  const TFeed* feed = GetFeed();
  if (!feed) return 0;
  return static_cast<double>(feed->GetUnitSize()) * feed->GetDM() / 100 * feed->GetME2().GetMean() / kStdQuality;
}

float TRationItem::GetAmountPerHead() const {
  const TFeed* feed = GetFeed();
  double amount = 0;
  switch (GetRule()) {
    case rrDailyTotal: {
      const TMobPeriodSet* set = MonthSet();
      const double number = Number();
      // The check on the number keeps an empty month from dividing by zero. A total of 50 units
      // for 100 head gives 0.5 each.
      amount = set && set->Any() && number > 0 ? GetValue() / number : 0.0;
      break;
    }
    case rrDailyPerHead:
      amount = GetValue();
      break;
    case rrPercentOfDemand:
      // The value is a percentage here: 25 with a demand of 12 gives 3 of standard DM, which is
      // then turned into feed units.
      amount = feed ? feed->MeasureToUnits(RationRound(static_cast<double>(DemandDMPerHead()) * GetValue() / 100),
                                           CalMonth(), fmStdDM)
                    : 0.0;
      break;
  }
  // The cap applies under every rule: 0.5 units stay 0.5 under a cap of 0.8 but fall to 0.4 under
  // a cap of 0.4.
  return RationRound(std::min(amount, static_cast<double>(Cap())));
}

void TRationItem::SetAmountPerHead(float AValue) {
  SetRule(rrDailyPerHead);
  SetValue(AValue);
  // What remains stored is the mob's total at this moment, after the cap, so a later change in
  // animal numbers alters the amount per head and not the total.
  ConvertToAmountRule();
}

float TRationItem::GetAmountTotal() const {
  return RationRound(static_cast<double>(Number()) * GetAmountPerHead());
}

void TRationItem::SetAmountTotal(float AValue) {
  SetRule(rrDailyTotal);
  // Stored uncapped; the cap comes in when the amount is read back.
  SetValue(AValue);
}

float TRationItem::GetAmountPercent() const {
  const double demand = DemandDMPerHead();
  return demand > 0 ? RationRound(GetAmountDMPerHead() * 100.0 / demand) : 0.0f;
}

void TRationItem::SetAmountPercent(float AValue) {
  SetRule(rrPercentOfDemand);
  // 130 becomes 100 and -5 becomes 0; without the clamp SetValue would ignore the negative and
  // keep the old value.
  SetValue(std::clamp(AValue, 0.0f, 100.0f));
  ConvertToAmountRule();
}

float TRationItem::GetAmountDMPerHead() const {
  const TFeed* feed = GetFeed();
  return feed ? feed->UnitsToMeasure(GetAmountPerHead(), CalMonth(), fmStdDM) : 0.0f;
}

void TRationItem::SetAmountDMPerHead(float AValue) {
  const TFeed* feed = GetFeed();
  SetAmountPerHead(feed ? feed->MeasureToUnits(AValue, CalMonth(), fmStdDM) : 0.0f);
}

float TRationItem::GetAmountDMTotal() const {
  const TFeed* feed = GetFeed();
  return feed ? feed->UnitsToMeasure(GetAmountTotal(), CalMonth(), fmStdDM) : 0.0f;
}

void TRationItem::SetAmountDMTotal(float AValue) {
  const TFeed* feed = GetFeed();
  SetAmountTotal(feed ? feed->MeasureToUnits(AValue, CalMonth(), fmStdDM) : 0.0f);
}

float TRationItem::GetAsStdDM() const { return RationRound(GetAmountPerHead() * StdDMPerUnit()); }

void TRationItem::SetAsStdDM(float AValue) {
  const double perUnit = StdDMPerUnit();
  // A feed that is missing or has no standard DM per unit leaves the value as it was, and only the
  // conversion below runs. Otherwise 6 of standard DM at 2 per unit is stored as 3 units per head.
  if (perUnit > 0) {
    SetValue(RationRound(AValue / perUnit));
    SetRule(rrDailyPerHead);
  }
  ConvertToAmountRule();
}

float TRationItem::GetCost() const {
  const TFeed* feed = GetFeed();
  // The cost is per head, not for the whole mob, and so is the ration's sum of these.
  return feed ? RationRound(static_cast<double>(GetAmountPerHead()) * feed->GetCashPriceAvg()) : 0.0f;
}

void TRationItem::ConvertToAmountRule() {
  if (GetRule() == rrDailyTotal) return;
  // Must be worked out before the value and rule change, because it reads both.
  const float total = GetAmountTotal();
  SetValue(total);
  SetRule(rrDailyTotal);
}

TUndoObject* TRationItem::GetChild(int AIndex) const {
  // The item's own children follow those of the base class, which gets the unchanged index for all
  // others.
  switch (AIndex - TFarmObject::GetChildCount()) {
    case 0: return FAmount.get();
    case 1: return FRule.get();
    case 2: return FFeed.get();
    default: return TFarmObject::GetChild(AIndex);
  }
}

std::string TRationItem::GetChildName(int AIndex) const {
  const int i = AIndex - TFarmObject::GetChildCount();
  return i >= 0 && i < 3 ? kRationItemChildNames[i] : TFarmObject::GetChildName(AIndex);
}

void TRationItem::ReadStream(TMemoryStream& AStream) {
  // The order feed, rule, amount must match WriteStream.
  FFeed->ReadStream(AStream);
  ResolveFeed();
  // Streams from before the rule was stored hold amounts per head, so that rule is set first in
  // place of the constructor's daily total; newer streams then overwrite it.
  FRule->SetValue(rrDailyPerHead);
  if (GetStreamVersion() >= kRationRuleStored) FRule->ReadStream(AStream);
  FAmount->ReadStream(AStream);
}

void TRationItem::WriteStream(TMemoryStream& AStream) const {
  FFeed->WriteStream(AStream);
  FRule->WriteStream(AStream);
  FAmount->WriteStream(AStream);
}

void TRationItem::ReadStream2(TMemoryStream& AStream) {
  TFarmObject::ReadStream2(AStream);
  // The feed is resolved only after the base class has read the fields. This goes round SetFeed,
  // which could clear the amount just read.
  ResolveFeed();
}

char TRationItem::ReadJSON(TMemoryStream& AStream) {
  const char result = TFarmObject::ReadJSON(AStream);
  ResolveFeed();
  return result;
}
