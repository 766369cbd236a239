/*
 * Keeps a species' two totals as plain floats until a caller asks for a child node, then moves
 * them into nodes that hold them from then on. GetTotal and SetTotal pick whichever storage is
 * live, and the node's own combinations go through them: they read both values, apply the static
 * form of the step and write the result back. The static forms work on bare values, so a record
 * that keeps values without this node gets the same arithmetic.
 */
#include "model/periods/stock_kind_data.h"

#include <memory>
#include <stdexcept>
#include <utility>

TStockSpeciesData::TStockSpeciesData(TDataNodeParent AParent) : TDataNode(AParent) {}

TStockSpeciesData::~TStockSpeciesData() {
  // The union's destructor does nothing, so the pointer has to be destroyed by hand, and only once
  // it has replaced the floats.
  if (FFieldsMade) std::destroy_at(&FStore.Fields);
}

TStockSpeciesData::TFields& TStockSpeciesData::Fields() const {
  if (!FFieldsMade) {
    // The pointer shares its storage with Totals, so both totals are copied into the nodes before
    // it is constructed there. The flag is set last: if making the nodes throws, the floats are
    // still the live member.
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

namespace {

// Each value of a species' values, as a simple field holds it.
template <class TStep>
void EachValue(TStockSpeciesData::TValues& AValues, const TStockSpeciesData::TValues* ASource, TStep&& AStep) {
  // Steps that change the receiver alone pass a null source and ignore the 0 they get for it.
  AStep(AValues.Number, ASource ? ASource->Number : 0.0f);
  AStep(AValues.DM, ASource ? ASource->DM : 0.0f);
}

}  // namespace

void TStockSpeciesData::AddShare(TValues& AInto, const TValues& ASource, float ADays, float ASourceDays) {
  const double days = ADays;
  const double sourceDays = ASourceDays;
  // With 300 over 30 source days and 10 receiver days, the daily value is 10 and 100 is added. A
  // source of no days adds 0.
  EachValue(AInto, &ASource, [&](float& AValue, float AFrom) {
    // The source's daily value, as its node reads it.
    const float daily = sourceDays > 0 ? static_cast<float>(AFrom / sourceDays) : 0.0f;
    AValue = static_cast<float>(static_cast<double>(AValue) + static_cast<double>(daily) * days);
  });
}

void TStockSpeciesData::AddAdjacent(TValues& AInto, const TValues& ASource) {
  EachValue(AInto, &ASource, [](float& AValue, float AFrom) {
    AValue = static_cast<float>(static_cast<double>(AValue) + AFrom);
  });
}

void TStockSpeciesData::KeepFirst(TValues& AValues, float AKeep, float ADays) {
  // The negated test also catches NaN, and it comes before any value is touched.
  if (!(ADays > 0)) throw std::logic_error("Only a node of at least one day can be split.");
  EachValue(AValues, nullptr, [&](float& AValue, float) {
    // Values are spread evenly over the days: keeping 10 of 30 days turns 300 into 100.
    AValue = static_cast<float>(static_cast<double>(AValue) * AKeep / ADays);
  });
}

void TStockSpeciesData::ScaleBy(TValues& AValues, float AFactor) {
  EachValue(AValues, nullptr, [&](float& AValue, float) {
    AValue = static_cast<float>(static_cast<double>(AValue) * AFactor);
  });
}

void TStockSpeciesData::AddShare(const TDataNode& ASource, const TAddFromPass& /*APass*/) {
  const auto& source = SameShape<TStockSpeciesData>(ASource);
  StepValues([&](TValues& AValues) { AddShare(AValues, source.GetValues(), GetDays(), source.GetDays()); });
}

void TStockSpeciesData::AddAdjacent(const TDataNode& ASource, bool /*AIsFirst*/, bool /*AIsLast*/) {
  const auto& source = SameShape<TStockSpeciesData>(ASource);
  StepValues([&](TValues& AValues) { AddAdjacent(AValues, source.GetValues()); });
}

void TStockSpeciesData::Clear() { SetValues({}); }

void TStockSpeciesData::CopyFrom(const TDataNode& ASource) {
  SetValues(SameShape<TStockSpeciesData>(ASource).GetValues());
}

void TStockSpeciesData::KeepFirst(float ADays) {
  StepValues([&](TValues& AValues) { KeepFirst(AValues, ADays, GetDays()); });
}

void TStockSpeciesData::KeepLast(float ADays) {
  StepValues([&](TValues& AValues) { KeepLast(AValues, ADays, GetDays()); });
}

void TStockSpeciesData::ScaleBy(float AFactor) {
  StepValues([&](TValues& AValues) { ScaleBy(AValues, AFactor); });
}
