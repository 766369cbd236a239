/*
 * Stores ten growth components as plain values and switches to child nodes once one is asked for.
 * The TPGRType value serves as array index, node index and child index alike, so the enum, the
 * name table and the leaves must keep one order. Getters and setters pick the array or the nodes
 * by FNodes.GetMade(), while combinations pass Leaves() to leaf_value, which needs no walk because
 * the leaves are the only children.
 */
#include "model/periods/growth_data.h"



namespace {

const char* const kGrowthNames[] = {"Pot1", "Adj1", "Net1", "Net2", "Adj2", "Pot2", "NBoost", "LAILoss2", "Decay1", "Decay2"};

}  // namespace

static_assert(sizeof(kGrowthNames) / sizeof(kGrowthNames[0]) == 10, "a name for each growth component");

TGrowthData::TGrowthData(TDataNodeParent AParent) : TDataNode(AParent) {}

TGrowthData::~TGrowthData() = default;

TSimpleField1& TGrowthData::LeafNodeOf(const TDataNode& ARecord, int AIndex) {
  // Does not make the nodes itself; Leaves() supplies this function only when they exist.
  return static_cast<const TGrowthData&>(ARecord).LeafNode(AIndex);
}

TSimpleField1& TGrowthData::GetByType(TPGRType AType) const {
  // Must come before LeafNode, which fetches a node without making it.
  MakeNodes();
  return LeafNode(AType);
}

std::string TGrowthData::GetChildName(int AIndex) const {
  return AIndex >= 0 && AIndex < kLeafCount ? kGrowthNames[AIndex] : std::string();
}

TDataNode* TGrowthData::GetChild(int AIndex) const {
  if (AIndex < 0 || AIndex >= kLeafCount) return nullptr;
  MakeNodes();
  return &LeafNode(AIndex);
}

float TGrowthData::GetTotal(TPGRType AType) const {
  return FNodes.GetMade() ? LeafNode(AType).GetTotal() : FLeaves[AType].Total;
}

void TGrowthData::SetTotal(TPGRType AType, float AValue) {
  if (FNodes.GetMade())
    LeafNode(AType).SetTotal(AValue);
  else
    FLeaves[AType].Total = AValue;
}

float TGrowthData::GetDaily(TPGRType AType) const {
  return FNodes.GetMade() ? LeafNode(AType).GetDaily() : leaf_value::Daily(FLeaves[AType], *this);
}

float TGrowthData::GetDailyByCode(TPGRType AType, char ACode) const {
  if (FNodes.GetMade()) return LeafNode(AType).GetDailyByCode(ACode);
  // A leaf asks its parent, this record, for the denominator.
  const double denom = static_cast<double>(GetDays()) * GetDenom(ACode);
  // Zero days or a zero denominator answers 0. A total of 600 over 30 days with a denominator of 2
  // gives 600 / 60 = 10.
  return denom == 0 ? 0.0f : static_cast<float>(FLeaves[AType].Total / denom);
}

void TGrowthData::AddShare(const TDataNode& ASource, const TAddFromPass& APass) {
  leaf_value::AddShare(Leaves(), SameShape<TGrowthData>(ASource).Leaves(), APass);
}

void TGrowthData::AddAdjacent(const TDataNode& ASource, bool /*AIsFirst*/, bool /*AIsLast*/) {
  leaf_value::AddAdjacent(Leaves(), SameShape<TGrowthData>(ASource).Leaves());
}

void TGrowthData::Clear() { leaf_value::Clear(Leaves()); }

void TGrowthData::CopyFrom(const TDataNode& ASource) {
  leaf_value::CopyFrom(Leaves(), SameShape<TGrowthData>(ASource).Leaves());
}

void TGrowthData::KeepFirst(float ADays) { leaf_value::Split(Leaves(), ADays); }

// Split takes the number of days kept and not which end, so both cuts are the same for these
// leaves.
void TGrowthData::KeepLast(float ADays) { KeepFirst(ADays); }

void TGrowthData::ScaleBy(float AFactor) { leaf_value::ScaleBy(Leaves(), AFactor); }
