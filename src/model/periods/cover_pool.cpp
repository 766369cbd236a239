#include "model/periods/cover_pool.h"

#include "model/periods/intake_types.h"

namespace {

float PoolQuality(double AME, double ADM) { return ADM > 0 ? static_cast<float>(AME / ADM) : static_cast<float>(kStdQuality); }

}  // namespace

TCoverPool::TCoverPool(TDataNodeParent AParent)
    : TDataNode(AParent), FDM(this), FME(this) {}

TCoverPool::~TCoverPool() = default;

float TCoverPool::GetQual() const { return PoolQuality(FME->GetTotal(), FDM->GetTotal()); }
float TCoverPool::GetQualStart() const { return PoolQuality(FME->GetStartTotal(), FDM->GetStartTotal()); }
float TCoverPool::GetQualFinish() const { return PoolQuality(FME->GetFinishTotal(), FDM->GetFinishTotal()); }

std::string TCoverPool::GetChildName(int AIndex) const {
  switch (AIndex) {
    case 0: return "DM";
    case 1: return "ME";
    default: return std::string();
  }
}

TDataNode* TCoverPool::GetChild(int AIndex) const {
  switch (AIndex) {
    case 0: return FDM.get();
    case 1: return FME.get();
    default: return nullptr;
  }
}
