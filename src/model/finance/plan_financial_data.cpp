/*
 * Holds the stored parts of a plan record (stock nodes, feed and expenses) and works out the
 * revenue, interest, cost and margin totals from them on each read. A total is written into a node
 * kept for it and handed out by reference, so it can also appear as a child in the data tree. The
 * cost ratios compare the expenses with the stock's model costs, and UpdateExpenses uses them to
 * charge another stock record.
 */
#include "model/finance/plan_financial_data.h"

#include "model/finance/exp_financial_data.h"
#include "model/finance/feed_financial_data.h"
#include "model/finance/stock_financial_data.h"

namespace {

// Indexed like GetChild: the first five follow TStockNode, then feed and expenses, then the
// derived figures in TDerivedValue order. A new child needs a name here, a case in GetChild and a
// higher GetChildCount.
const char* const kPlanNodeNames[] = {"Stock",   "Sheep",    "Beef",        "Deer",          "Dairy",
                                      "Feed",    "Expenses", "Revenue",     "Revenue1",      "CashRevenue",
                                      "ModelInterest", "Costs", "Margin"};

// An entered expense over its model cost, 1 for a model cost of exactly 0.
float CostRatio(const TFinancialParameter& AExpense, const TFinancialParameter& AModel) {
  const float model = AModel.GetDollars();
  // An expense of 1200 over a model cost of 1000 gives 1.2. The zero test avoids a division by
  // zero, and a ratio of 1 leaves the model cost as it is.
  return model == 0 ? 1.0f : static_cast<float>(double{AExpense.GetDollars()} / model);
}

void SetFromModel(TFinancialParameter& ACost, const TFinancialParameter& AModel, float ARatio) {
  ACost.SetDollars(static_cast<float>(double{AModel.GetDollars()} * ARatio));
}

}  // namespace

TPlanFinancialData::TPlanFinancialData(TDataNodeParent AParent) : TFinancialData(AParent) {
  const TDataNodeParent self(static_cast<TDataNode*>(this));
  for (auto& node : FStock) node = std::make_unique<TStockFinancialData>(self);
  FFeed = std::make_unique<TFeedFinancialData>(self);
  FExpenses = std::make_unique<TExpFinancialData>(self);
  // Added in enum order, because Derived looks a node up by its TDerivedValue.
  for (int i = 0; i < dvDerivedValueCount; ++i) FDerived.Add<TFinancialParameter>(this);
  // Clear goes through the stock nodes, the feed and the expenses, so it has to follow their
  // creation.
  Clear();
}

TPlanFinancialData::~TPlanFinancialData() = default;

// Const although it writes: the node only caches the latest result. The reference stays tied to
// that node, so a later read of the same figure overwrites what an earlier caller still holds.
TFinancialParameter& TPlanFinancialData::Derived(TDerivedValue AValue, double ADollars) const {
  TFinancialParameter& derived = FDerived.Get<TFinancialParameter>(AValue);
  derived.SetDollars(static_cast<float>(ADollars));
  return derived;
}

TFinancialParameter& TPlanFinancialData::GetRevenue() const {
  return Derived(dvRevenue, double{GetStock().GetRevenue().GetDollars()} + FFeed->GetRevenue().GetDollars());
}

TFinancialParameter& TPlanFinancialData::GetRevenue1() const {
  return Derived(dvRevenue1, double{GetStock().GetRevenue1().GetDollars()} + FFeed->GetRevenue().GetDollars());
}

TFinancialParameter& TPlanFinancialData::GetCashRevenue() const {
  return Derived(dvCashRevenue,
                 double{GetStock().GetCashRevenue().GetDollars()} + FFeed->GetCashRevenue().GetDollars());
}

TFinancialParameter& TPlanFinancialData::GetModelInterest() const {
  return Derived(dvModelInterest, double{GetStock().GetModelInterest().GetDollars()} + FFeed->GetInterest());
}

TFinancialParameter& TPlanFinancialData::GetCostsX() const {
  return Derived(dvCosts, double{GetStock().GetCosts().GetDollars()} + FFeed->GetCosts());
}

// With revenue 1000, feed 200, nitrogen 50, stock expenses 100 and interest 30 the margin is 620.
// The interest is the model's, not the interest entered among the expenses.
TFinancialParameter& TPlanFinancialData::GetMargin() const {
  const double revenue = GetRevenue().GetDollars();
  const double interest = GetModelInterest().GetDollars();
  return Derived(dvMargin, revenue - FExpenses->GetTotFeed().GetDollars() - FExpenses->GetNitrogen().GetDollars() -
                               FExpenses->GetTotStock().GetDollars() - interest);
}

float TPlanFinancialData::GetDM() const {
  return static_cast<float>(double{GetStock().GetDM()} + FFeed->GetDMSold());
}

float TPlanFinancialData::GetGrazingCostRatio() const {
  return CostRatio(FExpenses->GetGrazingOff(), GetStock().GetModelGrazingOff());
}

float TPlanFinancialData::GetHealthCostRatio() const {
  return CostRatio(FExpenses->GetHealth(), GetStock().GetModelHealth());
}

float TPlanFinancialData::GetShearingCostRatio() const {
  return CostRatio(FExpenses->GetShearing(), GetStock().GetModelShearing());
}

float TPlanFinancialData::GetVelvetingCostRatio() const {
  return CostRatio(FExpenses->GetVelveting(), GetStock().GetModelVelveting());
}

// The ratios come from this record and the model costs from AData. With a health expense of 1200
// over a model cost of 1000, a record whose model health cost is 400 is charged 480. The model
// costs are not changed, so a second call with other ratios replaces the charges instead of
// compounding them.
void TPlanFinancialData::UpdateExpenses(TStockFinancialData& AData) const {
  SetFromModel(AData.GetGrazingOff(), AData.GetModelGrazingOff(), GetGrazingCostRatio());
  SetFromModel(AData.GetHealth(), AData.GetModelHealth(), GetHealthCostRatio());
  SetFromModel(AData.GetShearing(), AData.GetModelShearing(), GetShearingCostRatio());
  SetFromModel(AData.GetVelveting(), AData.GetModelVelveting(), GetVelvetingCostRatio());
  AData.GetInterest().SetDollars(AData.GetModelInterest().GetDollars());
}

void TPlanFinancialData::AddFrom(const TPlanFinancialData& ASource, bool AAdjacent) {
  FFeed->AddFrom(*ASource.FFeed, AAdjacent);
  for (int i = 0; i < snStockNodeCount; ++i) FStock[i]->AddFrom(*ASource.FStock[i], AAdjacent);
  FExpenses->AddFrom(*ASource.FExpenses, AAdjacent);
}

void TPlanFinancialData::Clear() {
  for (auto& node : FStock) node->Clear();
  FFeed->Clear();
  FExpenses->Clear();
  FIntact = false;
}

std::string TPlanFinancialData::GetChildName(int AIndex) const {
  return AIndex >= 0 && AIndex < GetChildCount() ? kPlanNodeNames[AIndex] : TFinancialData::GetChildName(AIndex);
}

TDataNode* TPlanFinancialData::GetChild(int AIndex) const {
  if (AIndex >= 0 && AIndex < snStockNodeCount) return FStock[AIndex].get();
  switch (AIndex) {
    case 5:
      return FFeed.get();
    case 6:
      return FExpenses.get();
    // From here on the children are recomputed as they are fetched, so a walk over the tree sees
    // current totals.
    case 7:
      return &GetRevenue();
    case 8:
      return &GetRevenue1();
    case 9:
      return &GetCashRevenue();
    case 10:
      return &GetModelInterest();
    case 11:
      return &GetCostsX();
    case 12:
      return &GetMargin();
    default:
      return TFinancialData::GetChild(AIndex);
  }
}
