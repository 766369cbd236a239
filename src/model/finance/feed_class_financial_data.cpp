#include "model/finance/feed_class_financial_data.h"

namespace {

const char* const kFeedValueNames[] = {"CapValStart", "CapValEnd",      "Cost",   "Income",
                                       "Interest",    "ProdCost1",      "RegrassingCost", "BuyCost"};

}  // namespace

TFeedClassFinancialData::TFeedClassFinancialData(TDataNodeParent AParent) : TFinancialData(AParent) {
  for (auto& value : FValues) value = std::make_unique<TFinancialParameter>(this);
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

float TFeedClassFinancialData::GetMargin() const {
  return static_cast<float>(double{GetRevenue()} - (double{GetCost().GetDollars()} + GetInterest().GetDollars()));
}

void TFeedClassFinancialData::AddFrom(const TFeedClassFinancialData& ASource, bool AAdjacent) {
  for (int i = 0; i < fvFeedValueCount; ++i) FValues[i]->AddFrom(*ASource.FValues[i], AAdjacent);
  FDMSold = static_cast<float>(double{FDMSold} + ASource.FDMSold);
}

void TFeedClassFinancialData::Clear() {
  FDMSold = 0;
  for (auto& value : FValues) value->ClearValue();
}

std::string TFeedClassFinancialData::GetChildName(int AIndex) const {
  return AIndex >= 0 && AIndex < fvFeedValueCount ? kFeedValueNames[AIndex] : TFinancialData::GetChildName(AIndex);
}

TDataNode* TFeedClassFinancialData::GetChild(int AIndex) const {
  return AIndex >= 0 && AIndex < fvFeedValueCount ? FValues[AIndex].get() : TFinancialData::GetChild(AIndex);
}
