/*
 * Holds the feeds given to a mob in one half-month and reads, sets, scales and merges their
 * amounts. Getters look a feed up and give 0 when it is not in the ration, while setters add an
 * item for it first. The items work out their amounts from the mob period set that MonthSet finds
 * through the owning mob and the calendar, so most figures depend on both being there. Scaling
 * turns items into daily amounts per head, and reading a stream ends by merging repeated feeds.
 */
#include "model/feed/ration.h"

#include <string>
#include <unordered_map>

#include "common/month_code.h"
#include "common/number_format.h"
#include "common/series/annual_single.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_range.h"
#include "model/feed/feed.h"
#include "model/feed/feed_list.h"
#include "model/feed/ration_item.h"
#include "model/stock/mob.h"
#include "model/stock/mob_period_list.h"
#include "model/stock/mob_period_list_set.h"
#include "model/stock/mob_period_set.h"
#include "platform/prompt/message_prompt.h"

// Odd half-months are first halves: half-month 3 gives 15, and half-month 4 in a February of 28
// days gives 28 - 15 = 13.
int RationHalfMonthDays(int AHalfMonth, int ACode) {
  return AHalfMonth % 2 == 1 ? 15 : SubMonthDays(ACode, 0) - 15;
}

TRation::TRation(TUndoObject* AParent) : TFarmList(AParent, &TRationItem::ClassInfo()) {}

TMob* TRation::GetMob() const { return dynamic_cast<TMob*>(GetParent()); }

const TMobPeriodSet* TRation::MonthSet() const {
  TMob* mob = GetMob();
  const TCalendar* cal = GetCal();
  if (!mob || !cal) return nullptr;
  // Integer division pairs the half-months: 1 and 2 give calendar month 1, 3 and 4 give 2, and 23
  // and 24 give 12.
  const TMonth* month = cal->GetRun().GetCalMonth((FCalHm + 1) / 2);
  TMobPeriodList* periods = mob->GetMobPeriods().GetAllUnits();
  return month && periods ? periods->GetMonthByCode(month->GetCode(), 0) : nullptr;
}

TUndoObject* TRation::AddItem() {
  TUndoObject* item = TFarmList::AddItem();
  Change();
  return item;
}

TRationItem* TRation::GetRationItem(int AIndex) const { return static_cast<TRationItem*>(GetItem(AIndex)); }

// Returns the first match only, so an amount read through it leaves out later entries of the same
// feed until they are merged.
TRationItem* TRation::FindByFeed(const TFeed* AFeed) const {
  for (int i = 0; i < GetCount(); ++i)
    if (GetRationItem(i)->GetFeed() == AFeed) return GetRationItem(i);
  return nullptr;
}

TRationItem& TRation::FindOrCreateByFeed(TFeed* AFeed) {
  if (TRationItem* found = FindByFeed(AFeed)) return *found;
  auto& item = *static_cast<TRationItem*>(AddItem());
  item.SetFeed(AFeed);
  return item;
}

float TRation::GetAmountPerHead(const TFeed* AFeed) const {
  const TRationItem* item = FindByFeed(AFeed);
  return item ? item->GetAmountPerHead() : 0.0f;
}

float TRation::GetAmountTotal(const TFeed* AFeed) const {
  const TRationItem* item = FindByFeed(AFeed);
  return item ? item->GetAmountTotal() : 0.0f;
}

float TRation::GetAmountPercent(const TFeed* AFeed) const {
  const TRationItem* item = FindByFeed(AFeed);
  return item ? item->GetAmountPercent() : 0.0f;
}

float TRation::GetAmountDMPerHead(const TFeed* AFeed) const {
  const TRationItem* item = FindByFeed(AFeed);
  return item ? item->GetAmountDMPerHead() : 0.0f;
}

float TRation::GetAmountDMTotal(const TFeed* AFeed) const {
  const TRationItem* item = FindByFeed(AFeed);
  return item ? item->GetAmountDMTotal() : 0.0f;
}

void TRation::SetAmountPerHead(TFeed* AFeed, float AValue) { FindOrCreateByFeed(AFeed).SetAmountPerHead(AValue); }

void TRation::SetAmountTotal(TFeed* AFeed, float AValue) { FindOrCreateByFeed(AFeed).SetAmountTotal(AValue); }

void TRation::SetAmountPercent(TFeed* AFeed, float AValue) { FindOrCreateByFeed(AFeed).SetAmountPercent(AValue); }

void TRation::SetAmountDMPerHead(TFeed* AFeed, float AValue) {
  FindOrCreateByFeed(AFeed).SetAmountDMPerHead(AValue);
}

void TRation::SetAmountDMTotal(TFeed* AFeed, float AValue) { FindOrCreateByFeed(AFeed).SetAmountDMTotal(AValue); }

float TRation::Cost() const {
  double sum = 0;
  for (int i = 0; i < GetCount(); ++i) sum += GetRationItem(i)->GetCost();
  return static_cast<float>(sum);
}

bool TRation::GetFeedInUse(const TFeed* AFeed) const { return FindByFeed(AFeed) != nullptr; }

float TRation::GetAsStdDM() const {
  double sum = 0;
  for (int i = 0; i < GetCount(); ++i) sum += GetRationItem(i)->GetAsStdDM();
  return static_cast<float>(sum);
}

float TRation::GetStdDMFeed(int AFeedIndex) const {
  const TFeedList* feeds = FindFeedList(GetFarm());
  const TFeed* feed = feeds && AFeedIndex >= 0 && AFeedIndex < feeds->GetCount() ? feeds->GetFeed(AFeedIndex) : nullptr;
  if (!feed) return 0;
  double sum = 0;
  // Adds every entry of the feed, not just the first, so it also holds before a merge.
  for (int i = 0; i < GetCount(); ++i)
    if (GetRationItem(i)->GetFeed() == feed) sum += GetRationItem(i)->GetAsStdDM();
  return static_cast<float>(sum);
}

void TRation::SetStdDMFeed(int AFeedIndex, float AValue) {
  const TFeedList* feeds = FindFeedList(GetFarm());
  if (!feeds || AFeedIndex < 0 || AFeedIndex >= feeds->GetCount()) return;
  FindOrCreateByFeed(feeds->GetFeed(AFeedIndex)).SetAsStdDM(AValue);
}

std::string TRation::GetAsString() const {
  const float value = GetAsStdDM();
  return value > 0 ? FormatFixed7(value, 1) : std::string();
}

void TRation::SetAsString(std::string_view AText) {
  const size_t first = AText.find_first_not_of(" \t");
  const size_t last = AText.find_last_not_of(" \t");
  // Blank text counts as 0, which empties the ration; this mirrors GetAsString, which gives an
  // empty string for a total of 0.
  const std::string_view trimmed = first == std::string_view::npos ? "0" : AText.substr(first, last - first + 1);
  ScaleRations(ReadFixed7(trimmed));
}

void TRation::ScaleRations(float AValue) {
  if (AValue == 0) {
    // Runs backwards so that a deletion does not shift the items still to be visited.
    for (int i = GetCount() - 1; i >= 0; --i) DeleteItem(i);
    return;
  }
  // Taken once before the loop, because each item changed below would alter the total.
  const double total = GetAsStdDM();
  if (GetCount() > 0 && total > 0) {
    for (int i = 0; i < GetCount(); ++i) {
      TRationItem& item = *GetRationItem(i);
      // The amount per head is read under the item's old rule, so the rule may change only
      // afterwards. Going from a total of 6 to 9, an item of 2 units per head becomes 2 * 9 / 6 =
      // 3.
      item.SetValue(static_cast<float>(item.GetAmountPerHead() * AValue / total));
      item.SetRule(rrDailyPerHead);
    }
    return;
  }
  // Reached by an empty ration and also by one whose items come to a total of 0; the new item then
  // joins those already there.
  TFeedList* feeds = FindFeedList(GetFarm());
  TFeed* feed = feeds && FDefaultFeed >= 0 && FDefaultFeed < feeds->GetCount() ? feeds->GetFeed(FDefaultFeed) : nullptr;
  auto& item = *static_cast<TRationItem*>(AddItem());
  item.SetRule(rrDailyPerHead);
  // Choosing a feed resets the item's value to 0, so the value has to be set after this.
  item.SetFeed(feed);
  // Standard DM in one unit of the feed: its DM share, weighted by mean ME against kStdQuality. A
  // unit size of 400 at 50% DM and half the standard quality gives 100, so a target of 10 needs
  // 0.1 units.
  const double perUnit = feed ? static_cast<double>(feed->GetUnitSize()) * feed->GetDM() / 100 *
                                    feed->GetME2().GetMean() / kStdQuality
                              : 0.0;
  if (feed && feed->GetUnitSize() > 0 && feed->GetDM() > 0 && feed->GetME2().GetMean() > 0 && perUnit > 0) {
    item.SetValue(static_cast<float>(AValue / perUnit));
    return;
  }
  MessageOK("Definition of " + (feed ? feed->GetName() : std::string()) + " is incomplete. " +
            "Please check the Feeds Database.");
  // At zero the item just added is dropped by RemoveEmpties, along with any other entry at zero.
  item.SetValue(0);
  RemoveEmpties();
}

void TRation::RemoveEmpties() {
  // Tests the stored value, not the amount worked out from it, so an entry that yields nothing for
  // want of animals stays.
  DeleteItemsWhere([](const TUndoObject& AItem) { return static_cast<const TRationItem&>(AItem).GetValue() == 0; });
}

void TRation::MergeMultipleEntries() {
  // Each feed's first entry takes the amounts of its later ones in their order; one pass, since a damaged file can
  // hold thousands of entries.
  std::unordered_map<const TFeed*, TRationItem*> first;
  // Later entries are set to zero rather than deleted here, which keeps the indexes and the
  // pointers in the map valid until the loop ends. Values 2 for one feed, 1 for another and 3 for
  // the first again become 5, 1 and 0, and the last is then removed.
  for (int i = 0; i < GetCount(); ++i) {
    TRationItem& item = *GetRationItem(i);
    const auto [at, isFirst] = first.try_emplace(item.GetFeed(), &item);
    if (isFirst) continue;
    TRationItem& into = *at->second;
    into.SetValue(static_cast<float>(static_cast<double>(into.GetValue()) + item.GetValue()));
    item.SetValue(0);
  }
  RemoveEmpties();
}

void TRation::ConvertToAmountRule() {
  for (int i = 0; i < GetCount(); ++i) GetRationItem(i)->ConvertToAmountRule();
}

void TRation::ResolveFeeds() {
  for (int i = 0; i < GetCount(); ++i) GetRationItem(i)->ResolveFeed();
}

void TRation::ReadStream(TMemoryStream& AStream) {
  TFarmList::ReadStream(AStream);
  MergeMultipleEntries();
}
