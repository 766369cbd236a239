/*
 * Combines the money of the feed groups into totals for the whole plan. The stored inputs are the
 * group nodes and the nitrogen cost; the totals are summed from them at each call, and four of the
 * totals are also written into parameter nodes so that they can be reached as children. Adding and
 * clearing therefore touch just the inputs, and the totals follow at the next read.
 */
#include "model/finance/feed_financial_data.h"

namespace {

const char* const kFeedNodeNames[] = {"CashCrop",    "FeedCrop",          "Conservation",      "BoughtFeed",
                                      "NonCashCrop", "CapValChangeAll",   "CostsExclInterest", "ModelNitrogenCost",
                                      "Revenue",     "CashRevenue"};

// NonCashCrop must stay out: it already holds the sum of the other three non-cash groups, which
// would then count twice. A cash crop income of 100 and a feed crop income of 40 give 140 over
// these four, where NonCashCrop would make it 180.
constexpr TFeedFinancialData::TFeedClassNode kGroups[] = {
    TFeedFinancialData::fnCashCrop, TFeedFinancialData::fnFeedCrop, TFeedFinancialData::fnConservation,
    TFeedFinancialData::fnBoughtFeed};

}  // namespace

TFeedFinancialData::TFeedFinancialData(TDataNodeParent AParent)
    : TFinancialData(AParent), FModelNitrogenCost(std::make_unique<TFinancialParameter>(this)) {
  for (auto& node : FClasses) node = std::make_unique<TFeedClassFinancialData>(static_cast<TDataNode*>(this));
  for (int i = 0; i < dvDerivedValueCount; ++i) FDerived.Add<TFinancialParameter>(this);
}

TFeedFinancialData::~TFeedFinancialData() = default;

// Writes the figure into its own node and returns that node, even from a const getter. A reference
// kept by a caller therefore changes at the next call for the same figure, and a value set on it
// by hand is lost then. The whole amount goes to the farmer's share and the milker's becomes 0.
TFinancialParameter& TFeedFinancialData::Derived(TDerivedValue AValue, double ADollars) const {
  TFinancialParameter& derived = FDerived.Get<TFinancialParameter>(AValue);
  derived.SetDollars(static_cast<float>(ADollars));
  return derived;
}

double TFeedFinancialData::SumOfGroups(TFeedClassFinancialData::TFeedValue AValue) const {
  double sum = 0;
  // Summed in double, so that rounding to float happens once, after the last group.
  for (const TFeedClassNode group : kGroups) sum += Get(group).Get(AValue).GetDollars();
  return sum;
}

float TFeedFinancialData::GetCapValStartAll() const {
  return static_cast<float>(SumOfGroups(TFeedClassFinancialData::fvCapValStart));
}

float TFeedFinancialData::GetCapValEndAll() const {
  return static_cast<float>(SumOfGroups(TFeedClassFinancialData::fvCapValEnd));
}

TFinancialParameter& TFeedFinancialData::GetCapValChangeAll() const {
  return Derived(dvCapValChangeAll, double{GetCapValEndAll()} - GetCapValStartAll());
}

TFinancialParameter& TFeedFinancialData::GetCostsExclInterest() const {
  return Derived(dvCostsExclInterest,
                 SumOfGroups(TFeedClassFinancialData::fvCost) + FModelNitrogenCost->GetDollars());
}

// Reading the value change here also refreshes its node. Each derived figure has a separate node,
// so the two do not overwrite each other. Incomes of 500 with a value change of -80 give 420 here
// and 500 in GetCashRevenue.
TFinancialParameter& TFeedFinancialData::GetRevenue() const {
  return Derived(dvRevenue,
                 SumOfGroups(TFeedClassFinancialData::fvIncome) + GetCapValChangeAll().GetDollars());
}

TFinancialParameter& TFeedFinancialData::GetCashRevenue() const {
  return Derived(dvCashRevenue, SumOfGroups(TFeedClassFinancialData::fvIncome));
}

float TFeedFinancialData::GetInterest() const {
  return static_cast<float>(SumOfGroups(TFeedClassFinancialData::fvInterest));
}

float TFeedFinancialData::GetCosts() const {
  return static_cast<float>(double{GetCostsExclInterest().GetDollars()} + GetInterest());
}

float TFeedFinancialData::GetMargin() const {
  return static_cast<float>(double{GetRevenue().GetDollars()} - GetCosts());
}

float TFeedFinancialData::GetDMSold() const {
  double sum = 0;
  for (const TFeedClassNode group : kGroups) sum += Get(group).GetDMSold();
  return static_cast<float>(sum);
}

bool TFeedFinancialData::AnyActivity() const {
  for (const TFeedClassNode group : kGroups)
    if (Get(group).GetIncome().GetDollars() != 0) return true;
  return GetCapValChangeAll().GetDollars() != 0;
}

void TFeedFinancialData::AddFrom(const TFeedFinancialData& ASource, bool AAdjacent) {
  // NonCashCrop adds its own counterpart too and is not rebuilt from the groups. Intact keeps its
  // state.
  for (int i = 0; i < fnFeedClassNodeCount; ++i) FClasses[i]->AddFrom(*ASource.FClasses[i], AAdjacent);
  FModelNitrogenCost->AddFrom(*ASource.FModelNitrogenCost, AAdjacent);
}

void TFeedFinancialData::Clear() {
  for (auto& node : FClasses) node->Clear();
  FModelNitrogenCost->ClearValue();
  FIntact = false;
}

std::string TFeedFinancialData::GetChildName(int AIndex) const {
  return AIndex >= 0 && AIndex < GetChildCount() ? kFeedNodeNames[AIndex] : TFinancialData::GetChildName(AIndex);
}

TDataNode* TFeedFinancialData::GetChild(int AIndex) const {
  if (AIndex >= 0 && AIndex < fnFeedClassNodeCount) return FClasses[AIndex].get();
  // These positions must match kFeedNodeNames. The nitrogen cost at 7 is a stored node between
  // derived ones, so it is returned without a recalculation.
  switch (AIndex) {
    case 5:
      return &GetCapValChangeAll();
    case 6:
      return &GetCostsExclInterest();
    case 7:
      return FModelNitrogenCost.get();
    case 8:
      return &GetRevenue();
    case 9:
      return &GetCashRevenue();
    default:
      return TFinancialData::GetChild(AIndex);
  }
}
