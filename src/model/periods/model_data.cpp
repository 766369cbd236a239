#include "model/periods/model_data.h"

namespace {

float AtPosition(const TCompoundField& AField, TPeriodPos APos) {
  switch (APos) {
    case ppStart: return AField.GetStartDaily();
    case ppMean: return AField.GetDaily();
    case ppFinish: return AField.GetFinishDaily();
  }
  return 0;
}

}  // namespace

TModelData::TModelData(TDataNodeParent AParent)
    : TDataNode(AParent),
      FInput(this),
      FPasture(this),
      FFeed(this) {}

TModelData::~TModelData() = default;

std::string TModelData::GetChildName(int AIndex) const {
  switch (AIndex) {
    case 0: return "Pasture";
    case 1: return "Feed";
    default: return std::string();
  }
}

TDataNode* TModelData::GetChild(int AIndex) const {
  switch (AIndex) {
    case 0: return FPasture.get();
    case 1: return FFeed.get();
    default: return nullptr;
  }
}

void TModelData::Clear() {
  TDataNode::Clear();
  FIntact = false;
}

void TModelData::AddShare(const TDataNode& ASource, const TAddFromPass& APass) {
  AddShareAnsweringAreas(ASource, APass);
}

float TModelData::GetGrazeArea(TPeriodPos APos) const { return AtPosition(FFeed->GetGrazeArea(), APos); }
float TModelData::GetFarmArea(TPeriodPos APos) const { return AtPosition(FFeed->GetFarmArea(), APos); }
float TModelData::GetHeadCount(TPeriodPos APos) const { return AtPosition(FFeed->GetHeadCount(), APos); }
