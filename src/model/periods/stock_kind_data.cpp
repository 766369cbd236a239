#include "model/periods/stock_kind_data.h"

#include <memory>
#include <stdexcept>
#include <utility>

TStockSpeciesData::TStockSpeciesData(TDataNodeParent AParent) : TDataNode(AParent) {}

TStockSpeciesData::~TStockSpeciesData() {
  if (FFieldsMade) std::destroy_at(&FStore.Fields);
}

TStockSpeciesData::TFields& TStockSpeciesData::Fields() const {
  if (!FFieldsMade) {
    auto fields = std::make_unique<TFields>(const_cast<TStockSpeciesData*>(this));
    fields->Number->SetTotal(FStore.Totals[spvNumber]);
    fields->DM->SetTotal(FStore.Totals[spvDM]);
    std::construct_at(&FStore.Fields, std::move(fields));
    FFieldsMade = true;
  }
  return *FStore.Fields;
}

std::string TStockSpeciesData::GetChildName(int AIndex) const {
  switch (AIndex) {
    case 0: return "Number";
    case 1: return "DM";
    default: return std::string();
  }
}

TDataNode* TStockSpeciesData::GetChild(int AIndex) const {
  switch (AIndex) {
    case 0: return &GetNumber();
    case 1: return &GetDM();
    default: return nullptr;
  }
}

float TStockSpeciesData::GetTotal(TSpeciesValue AValue) const {
  return FFieldsMade ? Field(AValue).GetTotal() : FStore.Totals[AValue];
}

void TStockSpeciesData::SetTotal(TSpeciesValue AValue, float ATotal) {
  if (FFieldsMade)
    Field(AValue).SetTotal(ATotal);
  else
    FStore.Totals[AValue] = ATotal;
}

float TStockSpeciesData::GetDaily(TSpeciesValue AValue) const {
  // A child's days are always this node's.
  const double days = GetDays();
  return days > 0 ? static_cast<float>(GetTotal(AValue) / days) : 0.0f;
}

void TStockSpeciesData::ReadTotals(float (&ATotals)[2]) const {
  ATotals[spvNumber] = GetTotal(spvNumber);
  ATotals[spvDM] = GetTotal(spvDM);
}

void TStockSpeciesData::WriteTotals(const float (&ATotals)[2]) {
  SetTotal(spvNumber, ATotals[spvNumber]);
  SetTotal(spvDM, ATotals[spvDM]);
}

// Each step is a simple field's, Number first.

void TStockSpeciesData::AddShare(const TDataNode& ASource, const TAddFromPass& /*APass*/) {
  const auto& source = SameShape<TStockSpeciesData>(ASource);
  const double days = GetDays();
  for (TSpeciesValue value : {spvNumber, spvDM})
    SetTotal(value, static_cast<float>(static_cast<double>(GetTotal(value)) +
                                       static_cast<double>(source.GetDaily(value)) * days));
}

void TStockSpeciesData::AddAdjacent(const TDataNode& ASource, bool /*AIsFirst*/, bool /*AIsLast*/) {
  const auto& source = SameShape<TStockSpeciesData>(ASource);
  for (TSpeciesValue value : {spvNumber, spvDM})
    SetTotal(value, static_cast<float>(static_cast<double>(GetTotal(value)) + source.GetTotal(value)));
}

void TStockSpeciesData::Clear() {
  SetTotal(spvNumber, 0);
  SetTotal(spvDM, 0);
}

void TStockSpeciesData::CopyFrom(const TDataNode& ASource) {
  const auto& source = SameShape<TStockSpeciesData>(ASource);
  float totals[2];
  source.ReadTotals(totals);
  WriteTotals(totals);
}

void TStockSpeciesData::KeepFirst(float ADays) {
  const float days = GetDays();
  if (!(days > 0)) throw std::logic_error("Only a node of at least one day can be split.");
  for (TSpeciesValue value : {spvNumber, spvDM})
    SetTotal(value, static_cast<float>(static_cast<double>(GetTotal(value)) * ADays / days));
}

void TStockSpeciesData::KeepLast(float ADays) { KeepFirst(ADays); }

void TStockSpeciesData::ScaleBy(float AFactor) {
  for (TSpeciesValue value : {spvNumber, spvDM})
    SetTotal(value, static_cast<float>(static_cast<double>(GetTotal(value)) * AFactor));
}
