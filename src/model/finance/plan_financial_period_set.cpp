/*
 * Builds one summed record for a set of periods and keeps it until it is marked stale. GetData
 * does the work on demand: it makes the record if there is none, returns it at once while its
 * intact mark is on, and otherwise adds the periods up afresh. The other methods run the base
 * set's step first and then bring the kept record into line with it.
 */
#include "model/finance/plan_financial_period_set.h"

#include "model/finance/feed_class_financial_data.h"
#include "model/finance/feed_financial_data.h"
#include "model/finance/plan_financial_period.h"
#include "model/finance/stock_financial_data.h"

namespace {

constexpr TFeedFinancialData::TFeedClassNode kValuedGroups[] = {
    TFeedFinancialData::fnCashCrop, TFeedFinancialData::fnFeedCrop, TFeedFinancialData::fnConservation,
    TFeedFinancialData::fnBoughtFeed};

// The opening (AOpening) or closing capital values of ATarget taken from ASource.
void TakeCapitalValues(const TPlanFinancialData& ATarget, const TPlanFinancialData& ASource, bool AOpening) {
  for (int i = 0; i < TPlanFinancialData::snStockNodeCount; ++i) {
    const auto node = static_cast<TPlanFinancialData::TStockNode>(i);
    if (AOpening)
      ATarget.Get(node).GetCapValStart().SetValue1(ASource.Get(node).GetCapValStart());
    else
      ATarget.Get(node).GetCapValEnd().SetValue1(ASource.Get(node).GetCapValEnd());
  }
  // Feed groups outside kValuedGroups are left untouched here, so they keep what the adding gave
  // them.
  for (const auto group : kValuedGroups) {
    if (AOpening)
      ATarget.GetFeed().Get(group).GetCapValStart().SetValue1(ASource.GetFeed().Get(group).GetCapValStart());
    else
      ATarget.GetFeed().Get(group).GetCapValEnd().SetValue1(ASource.GetFeed().Get(group).GetCapValEnd());
  }
}

}  // namespace

TPlanFinancialPeriodSet::TPlanFinancialPeriodSet(TPeriodList* AParentList) : TPeriodSet(AParentList) {}

TPlanFinancialPeriodSet::~TPlanFinancialPeriodSet() = default;

TPlanFinancialData& TPlanFinancialPeriodSet::GetData() const {
  if (!FData) {
    FData = std::make_unique<TPlanFinancialData>(static_cast<TPeriodSet*>(const_cast<TPlanFinancialPeriodSet*>(this)));
    // Days given before the first read reached the base set only, so a record made late picks them
    // up here.
    if (FDaysSet) FData->SetDays(static_cast<float>(GetDays()));
  }
  if (FData->GetIntact()) return *FData;
  // Emptied first, so that a second pass after TouchData does not add the periods on top of the
  // old sum.
  FData->Clear();
  const int count = GetCount();
  for (int i = 0; i < count; ++i) FData->AddFrom(GetPeriod(i)->GetData(), true);
  // Must follow the adding, because it replaces the capital values left by it: periods opening at
  // 100, 120 and 150 give a set that opens at 100. With one period both calls read the same
  // record; with none, the last index would be −1, hence the test.
  if (count > 0) {
    TakeCapitalValues(*FData, GetPeriod(0)->GetData(), true);
    TakeCapitalValues(*FData, GetPeriod(count - 1)->GetData(), false);
  }
  FData->SetIntact(true);
  return *FData;
}

TPlanFinancialPeriod* TPlanFinancialPeriodSet::GetPeriod(int AIndex) const {
  return static_cast<TPlanFinancialPeriod*>(GetItem(AIndex));
}

void TPlanFinancialPeriodSet::Clear() {
  TPeriodSet::Clear();
  if (FData) FData->Clear();
}

void TPlanFinancialPeriodSet::Renew() {
  TPeriodSet::Renew();
  // The record goes altogether, so the next GetData makes one without days unless SetDays is
  // called again.
  FData.reset();
  FDaysSet = false;
}

void TPlanFinancialPeriodSet::SetDays(int ADays) {
  TPeriodSet::SetDays(ADays);
  FDaysSet = true;
  if (FData) FData->SetDays(static_cast<float>(ADays));
}
