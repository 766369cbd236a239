#include "model/periods/model_data.h"

namespace {

// A compound child's daily value at a position, as its node reads it over the record's days.
float AtPosition(const TFeedData& AFeed, TFeedData::TCompound ACompound, TPeriodPos APos) {
  const TCompoundField::TValues values = AFeed.GetCompoundValues(ACompound);
  float total = 0;
  switch (APos) {
    case ppStart: total = values.Start; break;
    case ppMean: total = values.Total; break;
    case ppFinish: total = values.Finish; break;
  }
  const double days = AFeed.GetDays();
  return days > 0 ? static_cast<float>(total / days) : 0.0f;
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
  // The children in child order, as the base would walk them, with this node and the source answering their areas.
  const TModelData& source = SameShape<TModelData>(ASource);
  TAddFromPass pass = APass;
  pass.ReceiverAreas = this;
  pass.SourceAreas = &source;
  FPasture->AddShare(*source.FPasture, pass);
  FFeed->AddShare(*source.FFeed, pass);
}

float TModelData::GetGrazeArea(TPeriodPos APos) const { return AtPosition(*FFeed, TFeedData::cfGrazeArea, APos); }
float TModelData::GetFarmArea(TPeriodPos APos) const { return AtPosition(*FFeed, TFeedData::cfFarmArea, APos); }
float TModelData::GetHeadCount(TPeriodPos APos) const { return AtPosition(*FFeed, TFeedData::cfHeadCount, APos); }
