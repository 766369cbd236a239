#include "model/periods/growth_data.h"

namespace {

const char* const kGrowthNames[] = {"Pot1", "Adj1", "Net1", "Net2", "Adj2", "Pot2", "NBoost", "LAILoss2", "Decay1", "Decay2"};
constexpr int kGrowthCount = static_cast<int>(sizeof(kGrowthNames) / sizeof(kGrowthNames[0]));

}  // namespace

TGrowthData::TGrowthData(TDataNodeParent AParent) : TDataNode(AParent) {
  FChildren.reserve(kGrowthCount);
  for (int i = 0; i < kGrowthCount; ++i) FChildren.push_back(std::make_unique<TSimpleField1>(this));
}

TGrowthData::~TGrowthData() = default;

std::string TGrowthData::GetChildName(int AIndex) const {
  return AIndex >= 0 && AIndex < kGrowthCount ? kGrowthNames[AIndex] : std::string();
}

TDataNode* TGrowthData::GetChild(int AIndex) const {
  return AIndex >= 0 && AIndex < GetChildCount() ? FChildren[static_cast<size_t>(AIndex)].get() : nullptr;
}
