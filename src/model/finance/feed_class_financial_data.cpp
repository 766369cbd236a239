/*
 * Holds the eight money values of one feed group in a node block and works out the value change,
 * mean, revenue and margin from them at each read, so these four need no refresh after a write.
 * One index serves the block, the child names and the loops that add and clear. The dry matter
 * sold lies outside the block, so adding and clearing handle it on its own.
 */
#include "model/finance/feed_class_financial_data.h"

namespace {

// Same order as TFeedValue, because GetChild and GetChildName are asked with the same index.
const char* const kFeedValueNames[] = {"CapValStart", "CapValEnd",      "Cost",   "Income",
                                       "Interest",    "ProdCost1",      "RegrassingCost", "BuyCost"};

}  // namespace

TFeedClassFinancialData::TFeedClassFinancialData(TDataNodeParent AParent) : TFinancialData(AParent) {
  for (int i = 0; i < fvFeedValueCount; ++i) FValues.Add<TFinancialParameter>(this);
}

TFeedClassFinancialData::~TFeedClassFinancialData() = default;

float TFeedClassFinancialData::GetCapValChange() const {
  return static_cast<float>(double{GetCapValEnd().GetDollars()} - GetCapValStart().GetDollars());
}

float TFeedClassFinancialData::GetCapValMean() const {
  return static_cast<float>((double{GetCapValStart().GetDollars()} + GetCapValEnd().GetDollars()) / 2);
}

float TFeedClassFinancialData::GetRevenue() const {
  return static_cast<float>(double{GetIncome().GetDollars()} + GetCapValChange());
}

// With a value going from 1000 to 1200, income 500, cost 300 and interest 50, the change is 200,
// the revenue 700 and the margin 350.
float TFeedClassFinancialData::GetMargin() const {
  return static_cast<float>(double{GetRevenue()} - (double{GetCost().GetDollars()} + GetInterest().GetDollars()));
}

void TFeedClassFinancialData::AddFrom(const TFeedClassFinancialData& ASource, bool AAdjacent) {
  for (int i = 0; i < fvFeedValueCount; ++i) Get(TFeedValue(i)).AddFrom(ASource.Get(TFeedValue(i)), AAdjacent);
  FDMSold = static_cast<float>(double{FDMSold} + ASource.FDMSold);
}

void TFeedClassFinancialData::Clear() {
  FDMSold = 0;
  // ClearValue, because a parameter has no children for the node's own Clear to reach.
  for (int i = 0; i < fvFeedValueCount; ++i) Get(TFeedValue(i)).ClearValue();
}

std::string TFeedClassFinancialData::GetChildName(int AIndex) const {
  return AIndex >= 0 && AIndex < fvFeedValueCount ? kFeedValueNames[AIndex] : TFinancialData::GetChildName(AIndex);
}

TDataNode* TFeedClassFinancialData::GetChild(int AIndex) const {
  return AIndex >= 0 && AIndex < fvFeedValueCount ? FValues.Get(AIndex) : TFinancialData::GetChild(AIndex);
}
