#include "model/periods/feed_data.h"

#include <cassert>

#include "model/periods/intake_types.h"

namespace {

enum TFeedClass { fcCompound, fcSimple, fcSimple1, fcIntake };

const struct {
  const char* Name;
  TFeedClass Class;
} kChildren[] = {
    {"GrazeArea", fcCompound},       {"FarmArea", fcCompound},        {"HeadCount", fcCompound},
    {"GrossGrowth", fcSimple1},      {"EatenPastureDM", fcSimple1},   {"EatenPastureME", fcSimple1},
    {"CropResidualDM", fcSimple1},   {"CropResidual1", fcIntake},     {"DeficitPastureDM", fcSimple1},
    {"Decay", fcSimple1},            {"NetGrowth", fcCompound},       {"NetGrowthStdDM", fcCompound},
    {"NetGrowth1", fcIntake},        {"DMNet", fcSimple},             {"Deficit", fcSimple},
    {"GrowthMult", fcSimple1},
};
constexpr int kFeedCount = static_cast<int>(sizeof(kChildren) / sizeof(kChildren[0]));

// Calls AVisit.operator()<T>() with the node class T of a child.
template <class TVisit>
void VisitClass(TFeedClass AClass, TVisit&& AVisit) {
  switch (AClass) {
    case fcCompound: AVisit.template operator()<TCompoundField>(); break;
    case fcSimple: AVisit.template operator()<TSimpleField>(); break;
    case fcSimple1: AVisit.template operator()<TSimpleField1>(); break;
    case fcIntake: AVisit.template operator()<TIntakeSubField>(); break;
  }
}

}  // namespace

TFeedData::TFeedData(TDataNodeParent AParent) : TDataNode(AParent) {
  for (const auto& child : kChildren) VisitClass(child.Class, [&]<class T>() { FChildren.Add<T>(this); });
  assert(FChildren.GetFull());
}

TFeedData::~TFeedData() = default;

std::string TFeedData::GetChildName(int AIndex) const {
  return AIndex >= 0 && AIndex < kFeedCount ? kChildren[AIndex].Name : std::string();
}

TDataNode* TFeedData::GetChild(int AIndex) const {
  return AIndex >= 0 && AIndex < GetChildCount() ? FChildren.Get(AIndex) : nullptr;
}

void TFeedData::AddShare(const TDataNode& ASource, const TAddFromPass& APass) {
  FChildren.AddShare(SameShape<TFeedData>(ASource).FChildren, APass);
}

float TFeedData::GetDemandMet() const {
  const double demand = GetDMNet().GetDaily();
  if (!(demand > 0)) return 1;
  return static_cast<float>(1 - GetDeficit().GetDaily() / demand);
}

float TFeedData::GetEatenQuality() const {
  const double dm = GetEatenPastureDM().GetPerGrazeHa1();
  return dm > 0 ? static_cast<float>(GetEatenPastureME().GetPerGrazeHa1() / dm) : 0.0f;
}

float TFeedData::GetQuality() const {
  const double net = GetNetGrowthA().GetTotal();
  if (net == 0) return static_cast<float>(kStdQuality);
  return static_cast<float>(GetNetGrowthStdDM().GetTotal() / net * kStdQuality);
}
