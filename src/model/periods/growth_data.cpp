#include "model/periods/growth_data.h"

#include <cassert>

namespace {

const char* const kGrowthNames[] = {"Pot1", "Adj1", "Net1", "Net2", "Adj2", "Pot2", "NBoost", "LAILoss2", "Decay1", "Decay2"};
constexpr int kGrowthCount = static_cast<int>(sizeof(kGrowthNames) / sizeof(kGrowthNames[0]));

}  // namespace

TGrowthData::TGrowthData(TDataNodeParent AParent) : TDataNode(AParent) {
  for (int i = 0; i < kGrowthCount; ++i) FChildren.Add<TSimpleField1>(this);
  assert(FChildren.GetFull());
}

TGrowthData::~TGrowthData() = default;

std::string TGrowthData::GetChildName(int AIndex) const {
  return AIndex >= 0 && AIndex < kGrowthCount ? kGrowthNames[AIndex] : std::string();
}

TDataNode* TGrowthData::GetChild(int AIndex) const {
  return AIndex >= 0 && AIndex < GetChildCount() ? FChildren.Get(AIndex) : nullptr;
}

void TGrowthData::AddShare(const TDataNode& ASource, const TAddFromPass& APass) {
  FChildren.AddShare(SameShape<TGrowthData>(ASource).FChildren, APass);
}
