/*
 * Gathers the sales, purchases or deaths of mobs into rows and totals them by class. The plan,
 * group and enterprise fills all lead to FillFromMob, which filters events by date and farmlet,
 * lets ClassifyEvent decide on listing and class, and then makes the rows. Fills append, so Clear
 * must come between two separate selections. Summary rows store a class but no figures: the
 * getters compute these from the data rows on request.
 */
#include "reports/finance/transactions/sale_data.h"

#include <algorithm>

#include "common/series/monthly_string.h"
#include "common/text/date_time_format.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/allocation.h"
#include "model/core/livestock_group.h"
#include "model/core/plan.h"
#include "model/events/acquire.h"
#include "model/events/acquire_age.h"
#include "model/events/death.h"
#include "model/events/dispose_age.h"
#include "model/events/dispose_event.h"
#include "model/events/event_list.h"
#include "model/events/event_set.h"
#include "model/events/remote_mob.h"
#include "model/events/sale.h"
#include "model/events/transfer_in.h"
#include "model/events/transfer_out.h"
#include "model/events/unit_move2.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "model/stock/mob_list.h"
#include "model/stock/mob_period_list.h"
#include "model/stock/mob_period_list_set.h"

namespace {

constexpr size_t kReasonChars = 20;

// The first ACount characters of a UTF-8 text: a character's continuation bytes stay with it.
std::string FirstCharacters(const std::string& AText, size_t ACount) {
  size_t chars = 0;
  for (size_t i = 0; i < AText.size(); ++i) {
    if ((static_cast<unsigned char>(AText[i]) & 0xC0) == 0x80) continue;
    // The cut falls on the lead byte of the first character too many. For "aéb" and a count of 2,
    // the two bytes of é count once and the text ends before b, at byte 3.
    if (chars == ACount) return AText.substr(0, i);
    ++chars;
  }
  return AText;
}

// The class of a transfer by the sale status of the mob at its other end; false when it is no transaction.
bool ClassByStatus(const TRemoteMob& ARemote, TSaleType& AType) {
  // AType is written only when the result is true.
  switch (ARemote.GetSaleStatus()) {
    case rssInternal:
      AType = stInternal;
      return true;
    case rssExternal:
      AType = stStore;
      return true;
    default:
      return false;
  }
}

// One age part with content is enough to keep an event in the list.
bool BothNone(const TAcquire& AEvent) { return AEvent.GetAdult().GetNone() && AEvent.GetOffspring().GetNone(); }
bool BothNone(const TDisposeEvent& AEvent) {
  return AEvent.GetAdult().GetNone() && AEvent.GetOffspring().GetNone();
}

// Steps of the listing rules, in order: a later rule may still list an event an earlier one left out.
bool ClassifyEvent(TMobEvent& AEvent, int AUnit, TTransType AType, TSaleType& AClass) {
  // AClass may already be set when the result is false, for example for an event whose two parts
  // are both none, so callers may read it only after true.
  bool listed = false;
  const TMobEventType type = AEvent.GetEventType();
  if (AType == ttPurchases) {
    if (const auto* acquire = dynamic_cast<const TAcquire*>(&AEvent)) {
      if (type == etPurchase) {
        AClass = stStore;
        listed = true;
      } else if (type == etWeanIn || type == etTransferIn) {
        // The cast is unchecked: an event reporting either of these types must be a TTransferIn.
        listed = ClassByStatus(static_cast<const TTransferIn&>(AEvent).GetSourceEvent(), AClass);
      }
      if (listed && BothNone(*acquire)) listed = false;
    }
  } else if (AType == ttSales) {
    if (const auto* dispose = dynamic_cast<const TDisposeEvent*>(&AEvent)) {
      if (type == etSale) {
        const TSaleDest dest = static_cast<const TSale&>(AEvent).GetDest();
        // A sale to a destination other than these two is not listed.
        if (dest == sdStore || dest == sdWorks) {
          AClass = dest == sdStore ? stStore : stWorks;
          listed = true;
        }
      } else if (type == etTransferOut) {
        listed = ClassByStatus(static_cast<const TTransferOut&>(AEvent).GetDest(), AClass);
      }
      if (listed && BothNone(*dispose)) listed = false;
    }
  } else if (type == etDeath) {
    // All deaths share one class, so AddSummaryRows makes a single total row for them.
    AClass = stStore;
    listed = !BothNone(static_cast<const TDeath&>(AEvent));
  }
  if (type == etUnitMove2) {
    const auto& move = static_cast<const TUnitMove2&>(AEvent);
    // For the whole farm a move between farmlets counts on both sides, as a sale and as a
    // purchase. For one farmlet it is a purchase where the stock arrives and a sale where it
    // leaves.
    const bool side = AUnit < 0 || (AType == ttPurchases && move.GetDestIndex() == AUnit) ||
                      (AType == ttSales && move.SourceIndex == AUnit);
    if (side && AType != ttDeaths) {
      AClass = stInternal;
      listed = true;
    }
  }
  return listed;
}

const char* YoungSuffix(TSpecies ASpecies, bool ADisposal) {
  switch (ASpecies) {
    case spSheep:
      return " (lambs)";
    case spBeef:
      return " (calves)";
    case spDeer:
      return " (fawns)";
    default:
      // Young bought or brought in of dairy stock keep the mob's own name.
      return ADisposal ? " (calves)" : "";
  }
}

void SetPart(TSaleSubRow& ASub, const TDisposeAge& AAge) {
  ASub.Number = AAge.GetNumber();
  ASub.Income = AAge.GetPriceTotal();
  ASub.Weight = AAge.GetWeight();
}

// The cost of bought stock also goes into Income, so the same sums and per-head figures serve
// sales and purchases.
void SetPart(TSaleSubRow& ASub, const TAcquireAge& AAge) {
  ASub.Number = AAge.GetNumber();
  ASub.Income = AAge.GetPriceTotal();
  ASub.Weight = AAge.GetLiveWt();
}

}  // namespace

// Callers that dereference the result without a test, such as Sum, must pass one of the two
// TAgeType values.
const TSaleSubRow* TSaleRow::SubRows(int AAge) const {
  if (AAge == atEwe) return &Ewes;
  if (AAge == atLamb) return &Lambs;
  return nullptr;
}

TSaleSubRow* TSaleRow::SubRows(int AAge) {
  // Dropping const is sound here because this overload is called on a row that is not const.
  return const_cast<TSaleSubRow*>(static_cast<const TSaleRow*>(this)->SubRows(AAge));
}

std::string TSaleRow::EntName() const {
  // Summary rows have no mob and so get an empty name.
  const TEnterprise* enterprise = FMob ? FMob->GetEnterprise() : nullptr;
  return enterprise ? enterprise->GetName() : std::string();
}

std::string TSaleRow::DestName() const {
  if (Event) {
    // A wean-in is a transfer in: its source is named the same way.
    if (const auto* in = dynamic_cast<const TTransferIn*>(Event)) return in->GetSourceEvent().GetName();
    if (const auto* out = dynamic_cast<const TTransferOut*>(Event)) return out->GetDest().GetName();
    if (Event->GetEventType() == etUnitMove2) return "Farmlet Move";
    if (Event->GetEventType() == etDeath) return FirstCharacters(Event->GetComment(), kReasonChars);
  }
  // The test is on GroupType, not RowType, so a summary row of the store class does not read
  // "Store" but stays empty.
  if (GroupType == stStore) return "Store";
  // The label is read from the list at each call, so a later SetWorksLabel also changes rows
  // already made.
  if (GroupType == stWorks) return Parent->GetWorksLabel();
  return std::string();
}

// The count is tested first because GetRow throws on an empty list. Rows are compared by address.
bool TSaleRow::First() const { return Parent->Count() > 0 && &Parent->GetRow(0) == this; }

bool TSaleRow::Last() const { return Parent->Count() > 0 && &Parent->GetRow(Parent->Count() - 1) == this; }

// Each row lives in its own allocation, so the reference, and the pointers its two sub-rows hold
// back to it, stay valid when the vector grows or is sorted.
TSaleRow& TSaleData::Add() { return *FRows.emplace_back(std::make_unique<TSaleRow>(this)); }

int TSaleData::IndexOf(const TSaleRow& ARow) const {
  for (size_t i = 0; i < FRows.size(); ++i)
    if (FRows[i].get() == &ARow) return static_cast<int>(i);
  return -1;
}

void TSaleData::FillFromMob(TMob& AMob, int AUnit, TTransType ATransType, bool ASeparateLambs) {
  if (TMobPeriodList* all = AMob.GetMobPeriods().GetAllUnits()) all->ForceRun(false);
  const TCalendar* cal = AMob.GetCal();
  for (TMobEvent* event : AMob.GetEvents().GetDisplay().GetEvents()) {
    if (!event || event->GetIsNull()) continue;
    // A mob without a calendar gets no date filter.
    if (cal && !cal->GetDisplay().GetDateInRange(event->GetEventDate())) continue;
    const TMobEventType type = event->GetEventType();
    // The farmlet is the one the mob was on at the event's date, so a mob that moves has its
    // events divided between farmlets. Moves themselves skip this test, since ClassifyEvent
    // compares their source and destination with AUnit.
    if (AUnit >= 0 && type != etUnitMove2 && AMob.GetAllocation().GetByDate(event->GetDateInt()) != AUnit) continue;
    TSaleType rowClass = stStore;
    if (!ClassifyEvent(*event, AUnit, ATransType, rowClass)) continue;

    // The name is the one in force in the event's month, so one mob can appear under several
    // names.
    const std::string name = AMob.GetNames().GetMostRecent(event->GetMonthCode());
    const auto newRow = [&]() -> TSaleRow& {
      TSaleRow& row = Add();
      row.Event = event;
      row.FMob = &AMob;
      // Data rows carry their class in both fields. The sums select by RowType and the counts by
      // GroupType, and a GroupType of stTotal is what marks a summary row.
      row.RowType = rowClass;
      row.GroupType = rowClass;
      row.MobName = name;
      return row;
    };
    const auto* dispose = dynamic_cast<const TDisposeEvent*>(event);
    const auto* acquire = dynamic_cast<const TAcquire*>(event);
    if (ASeparateLambs) {
      // The row is made before the event's kind is tested, so an event that is neither a disposal
      // nor an acquisition is still listed, with zero figures.
      TSaleRow& row = newRow();
      if (dispose) {
        SetPart(row.Ewes, dispose->GetAdult());
        SetPart(row.Lambs, dispose->GetOffspring());
      } else if (acquire) {
        SetPart(row.Ewes, acquire->GetAdult());
        SetPart(row.Lambs, acquire->GetOffspring());
      }
      continue;
    }
    const auto* in = dynamic_cast<const TTransferIn*>(event);
    const bool duplicate = in && in->GetIsDuplicate();
    const std::string youngName = name + YoungSuffix(AMob.GetSpecies(), dispose != nullptr);
    if (dispose) {
      // A sale of 10 adults and 12 young from a sheep mob "A" gives two rows, "A" with 10 and "A
      // (lambs)" with 12. Both fill the Ewes sub-row, so AnyLambs stays false and the young need
      // no columns of their own.
      if (dispose->GetAdult().GetNumber() > 0) SetPart(newRow().Ewes, dispose->GetAdult());
      if (dispose->GetOffspring().GetAny()) {
        TSaleRow& row = newRow();
        SetPart(row.Ewes, dispose->GetOffspring());
        row.MobName = youngName;
      }
    } else if (acquire) {
      if (acquire->GetAdult().GetNumber() > 0) {
        TSaleRow& row = newRow();
        SetPart(row.Ewes, acquire->GetAdult());
        row.IsDuplicate = duplicate;
      }
      if (acquire->GetOffspring().GetNumber() > 0) {
        TSaleRow& row = newRow();
        SetPart(row.Ewes, acquire->GetOffspring());
        row.MobName = youngName;
        row.IsDuplicate = duplicate;
      }
    }
  }
}

void TSaleData::FillFromEnterprise(TEnterprise& AEnterprise, int AUnit, TTransType ATransType, bool ASeparateLambs) {
  const TMobList& mobs = AEnterprise.GetMobs();
  for (int i = 0; i < mobs.GetCount(); ++i) FillFromMob(*mobs.GetMob(i), AUnit, ATransType, ASeparateLambs);
}

void TSaleData::FillFromGroup(TSpeciesGroup& AGroup, int AUnit, TTransType ATransType, bool ASeparateLambs) {
  for (int i = 0; i < AGroup.GetCount(); ++i)
    FillFromEnterprise(*AGroup.GetEnterprise(i), AUnit, ATransType, ASeparateLambs);
}

void TSaleData::FillFromPlan(TPlan& APlan, int AUnit, TTransType ATransType, bool ASeparateLambs) {
  const TEnterpriseList& enterprises = APlan.GetEnterprises();
  for (int i = 0; i < enterprises.GetCount(); ++i)
    FillFromEnterprise(*enterprises.GetEnterprise(i), AUnit, ATransType, ASeparateLambs);
}

// To be called once after the fills: a second call would add the summary rows again, because
// GetCountByType does not see the existing ones. Store and works rows together give three
// summaries.
void TSaleData::AddSummaryRows() {
  int added = 0;
  for (TSaleType type : {stStore, stWorks, stInternal}) {
    if (GetCountByType(type) == 0) continue;
    TSaleRow& row = Add();
    row.GroupType = stTotal;
    row.RowType = type;
    ++added;
  }
  // With a single class present, a row for all classes would only repeat that class's figures.
  if (added >= 2) {
    TSaleRow& row = Add();
    row.GroupType = stTotal;
    row.RowType = stTotal;
  }
}

void TSaleData::SortByDate() {
  std::stable_sort(FRows.begin(), FRows.end(), [](const std::unique_ptr<TSaleRow>& A, const std::unique_ptr<TSaleRow>& B) {
    // stTotal is the highest value of the enum, so summary rows end up last even when they were
    // added before sorting, in the order store, works, internal, all.
    if (A->GroupType != B->GroupType) return A->GroupType < B->GroupType;
    if (A->RowType != B->RowType) return A->RowType < B->RowType;
    // Summary rows have no event, so dates are compared only where both rows have one.
    if (A->Event && B->Event && A->Event->GetEventDate() != B->Event->GetEventDate())
      return A->Event->GetEventDate() < B->Event->GetEventDate();
    return A->MobName < B->MobName;
  });
}

int TSaleData::GetCountByType(TSaleType AType) const {
  return static_cast<int>(
      std::count_if(FRows.begin(), FRows.end(), [AType](const auto& ARow) { return ARow->GroupType == AType; }));
}

template <typename TGet>
auto TSaleData::Sum(TSaleType AType, TAgeType AAge, TGet AGet) const {
  // The total takes the getter's own type, so head counts add up as integers and money and weights
  // as floats.
  decltype(AGet(std::declval<const TSaleSubRow&>())) total{};
  for (const auto& row : FRows) {
    // Without this skip, a summary row would pass the class test below, as its RowType is the
    // class it sums.
    if (row->GroupType == stTotal) continue;
    if (AType != stTotal && row->RowType != AType) continue;
    total += AGet(*row->SubRows(AAge));
  }
  return total;
}

int32_t TSaleData::GetNumber(TSaleType AType, TAgeType AAge) const {
  return Sum(AType, AAge, [](const TSaleSubRow& ASub) { return ASub.Number; });
}

int32_t TSaleData::GetNumberWithWt(TSaleType AType, TAgeType AAge) const {
  return Sum(AType, AAge, [](const TSaleSubRow& ASub) { return ASub.GetNumberWithWt(); });
}

float TSaleData::GetTotWt(TSaleType AType, TAgeType AAge) const {
  return Sum(AType, AAge, [](const TSaleSubRow& ASub) { return ASub.GetTotWt(); });
}

float TSaleData::GetWeight(TSaleType AType, TAgeType AAge) const {
  const int32_t weighed = GetNumberWithWt(AType, AAge);
  // Only weighed head divide the weight: 10 head at 40 kg and 5 without a weight give 400 / 10 =
  // 40 kg, not 400 / 15.
  return weighed > 0 ? GetTotWt(AType, AAge) / static_cast<float>(weighed) : 0.0f;
}

float TSaleData::GetIncome(TSaleType AType, TAgeType AAge) const {
  return Sum(AType, AAge, [](const TSaleSubRow& ASub) { return ASub.Income; });
}

float TSaleData::GetIncomePerHead(TSaleType AType, TAgeType AAge) const {
  const int32_t number = GetNumber(AType, AAge);
  return number > 0 ? GetIncome(AType, AAge) / static_cast<float>(number) : 0.0f;
}

float TSaleData::GetIncomePerKg(TSaleType AType, TAgeType AAge) const {
  // The mean weight of the weighed animals stands for every animal.
  const float kg = GetWeight(AType, AAge) * static_cast<float>(GetNumber(AType, AAge));
  // In the same example 15 head count as 15 * 40 = 600 kg, so an income of 1200 gives 2.00 per kg.
  return kg > 0 ? GetIncome(AType, AAge) / kg : 0.0f;
}

int TSaleData::GetMeanDate(TSaleType AType) const {
  const int32_t number = GetNumber(AType, atEwe);
  // Only Ewes head count, so a class whose stock is all in the Lambs sub-rows has no mean date.
  if (number <= 0) return 0;
  double days = 0;
  for (const auto& row : FRows) {
    if (row->GroupType == stTotal || !row->Event) continue;
    if (AType != stTotal && row->RowType != AType) continue;
    // Ten head on day 100 and thirty on day 104 give (1000 + 3120) / 40 = 103. The products are
    // summed as double because day number times head can exceed a 32-bit integer.
    days += static_cast<double>(row->Event->GetDateInt()) * row->Ewes.Number;
  }
  return static_cast<int>(days / number);
}

std::string TSaleData::GetMeanDateAsString(TSaleType AType) const {
  const int day = GetMeanDate(AType);
  return day == 0 ? std::string() : FormatDateTime("[dd mmm yy]", day);
}

bool TSaleData::AnyCwt() const {
  // Works rows are the ones with carcass weights. Testing GroupType leaves summary rows out, so
  // the answer is the same before and after AddSummaryRows.
  return std::any_of(FRows.begin(), FRows.end(), [](const auto& ARow) { return ARow->GroupType == stWorks; });
}

bool TSaleData::AnyLwt() const {
  return std::any_of(FRows.begin(), FRows.end(),
                     [](const auto& ARow) { return ARow->GroupType == stStore || ARow->GroupType == stInternal; });
}

bool TSaleData::AnyLambs() const {
  return std::any_of(FRows.begin(), FRows.end(), [](const auto& ARow) { return ARow->Lambs.Number > 0; });
}

bool TSaleData::AnyDuplicates() const {
  return std::any_of(FRows.begin(), FRows.end(), [](const auto& ARow) { return ARow->IsDuplicate; });
}
