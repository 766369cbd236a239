/*
 * Holds a land record's results as one ordered block of child nodes and answers area questions for
 * them. The order of construction, the name table and the index used by each accessor must agree.
 * Combining a source record directs area lookups to the two land records, and Clear drops the
 * intact flag that tells a summed set whether its results still stand.
 */
#include "model/periods/land_data.h"

#include <cassert>

namespace {

const char* const kLandNames[] = {"PGRAdjusted",    "PGRSimple",      "NArea",     "NAmount", "NResponse", "NGrowth",
                              "TargetCover",    "TargetCoverMin", "TargetCoverMax", "PastureME", "Area"};
constexpr int kLandCount = static_cast<int>(sizeof(kLandNames) / sizeof(kLandNames[0]));

}  // namespace

TLandData::TLandData(TDataNodeParent AParent) : TDataNode(AParent) {
  // Indexes 0 to 5 are simple fields, 6 to 8 covers, 9 simple and 10 the area; the typed accessors
  // rely on this order.
  for (int i = 0; i < 6; ++i) FChildren.Add<TSimpleField>(this);
  for (int i = 0; i < 3; ++i) FChildren.Add<TCoverField>(this);
  FChildren.Add<TSimpleField>(this);
  FChildren.Add<TAreaData>(this);
  assert(FChildren.GetFull() && FChildren.GetCount() == kLandCount);
}

TLandData::~TLandData() = default;

std::string TLandData::GetChildName(int AIndex) const {
  return AIndex >= 0 && AIndex < kLandCount ? kLandNames[AIndex] : std::string();
}

TDataNode* TLandData::GetChild(int AIndex) const {
  return AIndex >= 0 && AIndex < GetChildCount() ? FChildren.Get(AIndex) : nullptr;
}

void TLandData::Clear() {
  TDataNode::Clear();
  FIntact = false;
}

void TLandData::ValidateAreas() {
  TAreaData& area = GetArea();
  const double crop = area.GetCrop();
  // Recorded before scaling, so the unscaled crop area is still known afterwards.
  area.SetRawCrop(static_cast<float>(crop));
  const double pastoral = area.GetPastoral();
  if (crop > pastoral && crop > 0) {
    // With 12 ha of crop on 9 ha pastoral the factor is 0.75, applied alike to the three crop
    // fields so their proportions hold.
    const double factor = pastoral / crop;
    area.GetCashCropField().ScaleBy(static_cast<float>(factor));
    area.GetFeedCropField().ScaleBy(static_cast<float>(factor));
    area.GetConservationField().ScaleBy(static_cast<float>(factor));
  }
}

float TLandData::GetPGRWithN() const {
  return static_cast<float>(static_cast<double>(GetPGRAdjusted().GetDailyPerGrazeHa()) +
                            GetNGrowth().GetDailyPerGrazeHa());
}

void TLandData::AddShare(const TDataNode& ASource, const TAddFromPass& APass) {
  // The pass is copied because the caller's is const and keeps its own area sources.
  TAddFromPass pass = APass;
  pass.ReceiverAreas = this;
  pass.SourceAreas = &ASource;
  FChildren.AddShare(SameShape<TLandData>(ASource).FChildren, pass);
}

float TLandData::GetGrazeArea(TPeriodPos APos) const {
  const TCompoundField& graze = GetArea().GetGrazeAreaField();
  switch (APos) {
    case ppStart: return graze.GetStartDaily();
    case ppMean: return graze.GetDaily();
    case ppFinish: return graze.GetFinishDaily();
  }
  return 0;
}

float TLandData::GetFarmArea(TPeriodPos /*APos*/) const { return GetArea().GetFarm(); }

float TLandData::GetHeadCount(TPeriodPos /*APos*/) const { return 0; }
