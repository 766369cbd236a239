#include "model/periods/growth_data.h"

#include <cassert>
#include <cmath>
#include <stdexcept>

#include "model/periods/node_block.h"

namespace {

const char* const kGrowthNames[] = {"Pot1", "Adj1", "Net1", "Net2", "Adj2", "Pot2", "NBoost", "LAILoss2", "Decay1", "Decay2"};

[[maybe_unused]] bool SameAreaAnswer(float A, float B) { return A == B || (std::isnan(A) && std::isnan(B)); }

// A total per grazed area (ha) as a leaf works it out: 0 unless the area is positive.
float ValuePerGrazeArea(float ATotal, double AArea) { return AArea > 0 ? static_cast<float>(ATotal / AArea) : 0.0f; }

}  // namespace

struct TGrowthData::TLeafNodes {
  explicit TLeafNodes(TGrowthData* AOwner) {
    for (int i = 0; i < kLeafCount; ++i) Block.Add<TSimpleField1>(AOwner);
    assert(Block.GetFull());
  }
  TNodeBlockIn<kLeafCount * TNodeBlock::Room<TSimpleField1>(), kLeafCount> Block;
};

static_assert(sizeof(kGrowthNames) / sizeof(kGrowthNames[0]) == 10, "a name for each growth component");

TGrowthData::TGrowthData(TDataNodeParent AParent) : TDataNode(AParent) {}

TGrowthData::~TGrowthData() = default;

TGrowthData::TLeafNodes& TGrowthData::Nodes() const {
  if (!FNodes) {
    FNodes = std::make_unique<TLeafNodes>(const_cast<TGrowthData*>(this));
    for (int i = 0; i < kLeafCount; ++i) {
      TSimpleField1& leaf = LeafNode(i);
      leaf.SetTotal(FLeaves[i].Total);
      leaf.SetStoredPerGrazeHa1(FLeaves[i].PerGrazeHa1);
    }
  }
  return *FNodes;
}

TSimpleField1& TGrowthData::LeafNode(int AIndex) const { return FNodes->Block.Get<TSimpleField1>(AIndex); }

void TGrowthData::Pull() const {
  if (!FNodes) return;
  for (int i = 0; i < kLeafCount; ++i) {
    const TSimpleField1& leaf = LeafNode(i);
    // The array's arithmetic takes every leaf's areas at the mean, where a leaf is made.
    assert(leaf.GetPosition() == ppMean);
    FLeaves[i] = {leaf.GetTotal(), leaf.GetStoredPerGrazeHa1()};
  }
}

void TGrowthData::Push() const {
  if (!FNodes) return;
  for (int i = 0; i < kLeafCount; ++i) {
    TSimpleField1& leaf = LeafNode(i);
    leaf.SetTotal(FLeaves[i].Total);
    leaf.SetStoredPerGrazeHa1(FLeaves[i].PerGrazeHa1);
  }
}

TSimpleField1& TGrowthData::GetByType(TPGRType AType) const {
  Nodes();
  return LeafNode(AType);
}

std::string TGrowthData::GetChildName(int AIndex) const {
  return AIndex >= 0 && AIndex < kLeafCount ? kGrowthNames[AIndex] : std::string();
}

TDataNode* TGrowthData::GetChild(int AIndex) const {
  if (AIndex < 0 || AIndex >= kLeafCount) return nullptr;
  Nodes();
  return &LeafNode(AIndex);
}

float TGrowthData::GetTotal(TPGRType AType) const {
  return FNodes ? LeafNode(AType).GetTotal() : FLeaves[AType].Total;
}

void TGrowthData::SetTotal(TPGRType AType, float AValue) {
  if (FNodes)
    LeafNode(AType).SetTotal(AValue);
  else
    FLeaves[AType].Total = AValue;
}

float TGrowthData::GetDaily(TPGRType AType) const {
  if (FNodes) return LeafNode(AType).GetDaily();
  const double days = GetDays();
  return days > 0 ? static_cast<float>(FLeaves[AType].Total / days) : 0.0f;
}

float TGrowthData::GetDailyByCode(TPGRType AType, char ACode) const {
  if (FNodes) return LeafNode(AType).GetDailyByCode(ACode);
  // A leaf asks its parent, this record, for the denominator.
  const double denom = static_cast<double>(GetDays()) * GetDenom(ACode);
  return denom == 0 ? 0.0f : static_cast<float>(FLeaves[AType].Total / denom);
}

float TGrowthData::PerGrazeHa1(TLeaf& ALeaf) const {
  if (GetIsSinglePeriod()) ALeaf.PerGrazeHa1 = ValuePerGrazeArea(ALeaf.Total, GetGrazeArea(ppMean));
  return ALeaf.PerGrazeHa1;
}

void TGrowthData::AddShare(const TDataNode& ASource, const TAddFromPass& APass) {
  const auto& source = SameShape<TGrowthData>(ASource);
  Pull();
  source.Pull();
  // Each leaf's step as TSimpleField1 takes it. The days, single-period flags and grazed areas are the same for all
  // ten, and no growth value enters the areas' answers, so they are read once.
  const float days = GetDays();
  const double sourceDays = source.GetDays();
  const bool single = GetIsSinglePeriod();
  const bool sourceSingle = source.GetIsSinglePeriod() && sourceDays > 0;
  const float area = single ? APass.ReceiverAreas->GetGrazeArea(ppMean) : 0;
  const float sourceArea = sourceSingle ? APass.SourceAreas->GetGrazeArea(ppMean) : 0;
  assert(!single || SameAreaAnswer(area, GetGrazeArea(ppMean)));
  assert(!sourceSingle || SameAreaAnswer(sourceArea, source.GetGrazeArea(ppMean)));
  for (int i = 0; i < kLeafCount; ++i) {
    TLeaf& leaf = FLeaves[i];
    TLeaf& from = source.FLeaves[i];
    const float daily = sourceDays > 0 ? static_cast<float>(from.Total / sourceDays) : 0.0f;
    leaf.Total = static_cast<float>(static_cast<double>(leaf.Total) + static_cast<double>(daily) * days);
    if (single) leaf.PerGrazeHa1 = ValuePerGrazeArea(leaf.Total, area);
    const double perHa = leaf.PerGrazeHa1;
    // The source's value is brought up to date only when it has days, as its daily value reads it.
    if (sourceSingle) from.PerGrazeHa1 = ValuePerGrazeArea(from.Total, sourceArea);
    const float dailyPerHa = sourceDays > 0 ? static_cast<float>(from.PerGrazeHa1 / sourceDays) : 0.0f;
    leaf.PerGrazeHa1 = static_cast<float>(perHa + static_cast<double>(dailyPerHa) * days);
  }
  Push();
  source.Push();
}

void TGrowthData::AddAdjacent(const TDataNode& ASource, bool /*AIsFirst*/, bool /*AIsLast*/) {
  const auto& source = SameShape<TGrowthData>(ASource);
  Pull();
  source.Pull();
  for (int i = 0; i < kLeafCount; ++i) {
    TLeaf& leaf = FLeaves[i];
    TLeaf& from = source.FLeaves[i];
    leaf.Total = static_cast<float>(static_cast<double>(leaf.Total) + from.Total);
    const double perHa = PerGrazeHa1(leaf);
    leaf.PerGrazeHa1 = static_cast<float>(perHa + source.PerGrazeHa1(from));
  }
  Push();
  source.Push();
}

void TGrowthData::Clear() {
  for (TLeaf& leaf : FLeaves) leaf = TLeaf();
  Push();
}

void TGrowthData::CopyFrom(const TDataNode& ASource) {
  const auto& source = SameShape<TGrowthData>(ASource);
  source.Pull();
  for (int i = 0; i < kLeafCount; ++i) {
    TLeaf& from = source.FLeaves[i];
    FLeaves[i].Total = from.Total;
    FLeaves[i].PerGrazeHa1 = source.PerGrazeHa1(from);
  }
  Push();
  source.Push();
}

void TGrowthData::KeepFirst(float ADays) {
  // A split keeps the same share of each value, whichever end it keeps.
  Pull();
  for (TLeaf& leaf : FLeaves) {
    const double perHa = PerGrazeHa1(leaf);
    const float days = GetDays();
    if (!(days > 0)) {
      Push();
      throw std::logic_error("Only a node of at least one day can be split.");
    }
    leaf.Total = static_cast<float>(static_cast<double>(leaf.Total) * ADays / days);
    leaf.PerGrazeHa1 = static_cast<float>(perHa * ADays / static_cast<double>(days));
  }
  Push();
}

void TGrowthData::KeepLast(float ADays) { KeepFirst(ADays); }

void TGrowthData::ScaleBy(float AFactor) {
  Pull();
  for (TLeaf& leaf : FLeaves) {
    leaf.Total = static_cast<float>(static_cast<double>(leaf.Total) * AFactor);
    leaf.PerGrazeHa1 = static_cast<float>(static_cast<double>(leaf.PerGrazeHa1) * AFactor);
  }
  Push();
}
