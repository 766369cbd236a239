#include "model/periods/feed_data.h"

#include <cassert>
#include <cmath>
#include <stdexcept>

#include "model/periods/intake_types.h"

namespace {

enum TFeedClass { fcCompound, fcSimple, fcSimple1, fcIntake };

// Each child's name and class, and its place: in the block for a node held there, among the values for a simple1
// child.
const struct {
  const char* Name;
  TFeedClass Class;
  int Place;
} kChildren[] = {
    {"GrazeArea", fcCompound, 0},
    {"FarmArea", fcCompound, 1},
    {"HeadCount", fcCompound, 2},
    {"GrossGrowth", fcSimple1, TFeedData::flGrossGrowth},
    {"EatenPastureDM", fcSimple1, TFeedData::flEatenPastureDM},
    {"EatenPastureME", fcSimple1, TFeedData::flEatenPastureME},
    {"CropResidualDM", fcSimple1, TFeedData::flCropResidualDM},
    {"CropResidual1", fcIntake, 3},
    {"DeficitPastureDM", fcSimple1, TFeedData::flDeficitPastureDM},
    {"Decay", fcSimple1, TFeedData::flDecay},
    {"NetGrowth", fcCompound, 4},
    {"NetGrowthStdDM", fcCompound, 5},
    {"NetGrowth1", fcIntake, 6},
    {"DMNet", fcSimple, 7},
    {"Deficit", fcSimple, 8},
    {"GrowthMult", fcSimple1, TFeedData::flGrowthMult},
};
static_assert(sizeof(kChildren) / sizeof(kChildren[0]) == 16, "a feed record has sixteen children");

// Calls AVisit.operator()<T>() with the node class T of a child held in the block.
template <class TVisit>
void VisitClass(TFeedClass AClass, TVisit&& AVisit) {
  switch (AClass) {
    case fcCompound: AVisit.template operator()<TCompoundField>(); break;
    case fcSimple: AVisit.template operator()<TSimpleField>(); break;
    case fcIntake: AVisit.template operator()<TIntakeSubField>(); break;
    case fcSimple1: break;
  }
}

[[maybe_unused]] bool SameFeedArea(float A, float B) { return A == B || (std::isnan(A) && std::isnan(B)); }

// A total per grazed area (ha) as a simple1 node works it out: 0 unless the area is positive.
float FeedPerGrazeArea(float ATotal, double AArea) {
  return AArea > 0 ? static_cast<float>(ATotal / AArea) : 0.0f;
}

}  // namespace

struct TFeedData::TLeafNodes {
  explicit TLeafNodes(TFeedData* AOwner) {
    for (int i = 0; i < kLeafCount; ++i) Block.Add<TSimpleField1>(AOwner);
    assert(Block.GetFull());
  }
  TNodeBlockIn<kLeafCount * TNodeBlock::Room<TSimpleField1>(), kLeafCount> Block;
};

TFeedData::TFeedData(TDataNodeParent AParent) : TDataNode(AParent) {
  for (const auto& child : kChildren) VisitClass(child.Class, [&]<class T>() { FChildren.Add<T>(this); });
  assert(FChildren.GetFull());
}

TFeedData::~TFeedData() = default;

TFeedData::TLeafNodes& TFeedData::LeafNodes() const {
  if (!FLeafNodes) {
    FLeafNodes = std::make_unique<TLeafNodes>(const_cast<TFeedData*>(this));
    for (int i = 0; i < kLeafCount; ++i) {
      TSimpleField1& leaf = MadeLeafNode(i);
      leaf.SetTotal(FLeaves[i].Total);
      leaf.SetStoredPerGrazeHa1(FLeaves[i].PerGrazeHa1);
    }
  }
  return *FLeafNodes;
}

TSimpleField1& TFeedData::MadeLeafNode(int ALeaf) const { return FLeafNodes->Block.Get<TSimpleField1>(ALeaf); }

TSimpleField1& TFeedData::LeafNode(TLeaf ALeaf) const {
  LeafNodes();
  return MadeLeafNode(ALeaf);
}

void TFeedData::Pull() const {
  if (!FLeafNodes) return;
  for (int i = 0; i < kLeafCount; ++i) {
    const TSimpleField1& leaf = MadeLeafNode(i);
    // The values' arithmetic takes every leaf's areas at the mean, where a leaf is made.
    assert(leaf.GetPosition() == ppMean);
    FLeaves[i] = {leaf.GetTotal(), leaf.GetStoredPerGrazeHa1()};
  }
}

void TFeedData::Push() const {
  if (!FLeafNodes) return;
  for (int i = 0; i < kLeafCount; ++i) {
    TSimpleField1& leaf = MadeLeafNode(i);
    leaf.SetTotal(FLeaves[i].Total);
    leaf.SetStoredPerGrazeHa1(FLeaves[i].PerGrazeHa1);
  }
}

template <class TChildStep, class TLeafStep>
void TFeedData::Walk(TChildStep&& AChild, TLeafStep&& ALeaf) const {
  for (const auto& child : kChildren)
    if (child.Class == fcSimple1)
      ALeaf(child.Place);
    else
      AChild(child.Place);
}

std::string TFeedData::GetChildName(int AIndex) const {
  return AIndex >= 0 && AIndex < kChildCount ? kChildren[AIndex].Name : std::string();
}

TDataNode* TFeedData::GetChild(int AIndex) const {
  if (AIndex < 0 || AIndex >= kChildCount) return nullptr;
  const auto& child = kChildren[AIndex];
  if (child.Class != fcSimple1) return FChildren.Get(child.Place);
  // Days passed down skip a leaf whose node is not made: it reads them from here when it is.
  if (FPassingDays && !FLeafNodes) return nullptr;
  return &LeafNode(static_cast<TLeaf>(child.Place));
}

float TFeedData::GetLeafTotal(TLeaf ALeaf) const {
  return FLeafNodes ? MadeLeafNode(ALeaf).GetTotal() : FLeaves[ALeaf].Total;
}

void TFeedData::SetLeafTotal(TLeaf ALeaf, float AValue) {
  if (FLeafNodes)
    MadeLeafNode(ALeaf).SetTotal(AValue);
  else
    FLeaves[ALeaf].Total = AValue;
}

float TFeedData::GetLeafPerGrazeHa1(TLeaf ALeaf) const {
  return FLeafNodes ? MadeLeafNode(ALeaf).GetPerGrazeHa1() : PerGrazeHa1(FLeaves[ALeaf]);
}

float TFeedData::PerGrazeHa1(TLeafValue& ALeaf) const {
  if (GetIsSinglePeriod()) ALeaf.PerGrazeHa1 = FeedPerGrazeArea(ALeaf.Total, GetGrazeArea(ppMean));
  return ALeaf.PerGrazeHa1;
}

void TFeedData::SetDays(float ADays) {
  FPassingDays = true;
  TDataNode::SetDays(ADays);
  FPassingDays = false;
}

void TFeedData::AddShare(const TDataNode& ASource, const TAddFromPass& APass) {
  const auto& source = SameShape<TFeedData>(ASource);
  Pull();
  source.Pull();
  const float days = GetDays();
  const double sourceDays = source.GetDays();
  const bool single = GetIsSinglePeriod();
  const bool sourceSingle = source.GetIsSinglePeriod() && sourceDays > 0;
  Walk([&](int APlace) { FChildren.Get(APlace)->AddShare(*source.FChildren.Get(APlace), APass); },
       [&](int APlace) {
         // Each leaf's step as TSimpleField1 takes it. The grazed areas are asked when each leaf would ask them: the
         // record's own grazed area is a child combined before the leaves.
         TLeafValue& leaf = FLeaves[APlace];
         TLeafValue& from = source.FLeaves[APlace];
         const float daily = sourceDays > 0 ? static_cast<float>(from.Total / sourceDays) : 0.0f;
         leaf.Total = static_cast<float>(static_cast<double>(leaf.Total) + static_cast<double>(daily) * days);
         if (single) {
           const float area = APass.ReceiverAreas->GetGrazeArea(ppMean);
           assert(SameFeedArea(area, GetGrazeArea(ppMean)));
           leaf.PerGrazeHa1 = FeedPerGrazeArea(leaf.Total, area);
         }
         const double perHa = leaf.PerGrazeHa1;
         // The source's value is brought up to date only when it has days, as its daily value reads it.
         if (sourceSingle) {
           const float area = APass.SourceAreas->GetGrazeArea(ppMean);
           assert(SameFeedArea(area, source.GetGrazeArea(ppMean)));
           from.PerGrazeHa1 = FeedPerGrazeArea(from.Total, area);
         }
         const float dailyPerHa = sourceDays > 0 ? static_cast<float>(from.PerGrazeHa1 / sourceDays) : 0.0f;
         leaf.PerGrazeHa1 = static_cast<float>(perHa + static_cast<double>(dailyPerHa) * days);
       });
  Push();
  source.Push();
}

void TFeedData::AddAdjacent(const TDataNode& ASource, bool AIsFirst, bool AIsLast) {
  const auto& source = SameShape<TFeedData>(ASource);
  Pull();
  source.Pull();
  Walk([&](int APlace) { FChildren.Get(APlace)->AddAdjacent(*source.FChildren.Get(APlace), AIsFirst, AIsLast); },
       [&](int APlace) {
         TLeafValue& leaf = FLeaves[APlace];
         TLeafValue& from = source.FLeaves[APlace];
         leaf.Total = static_cast<float>(static_cast<double>(leaf.Total) + from.Total);
         const double perHa = PerGrazeHa1(leaf);
         leaf.PerGrazeHa1 = static_cast<float>(perHa + source.PerGrazeHa1(from));
       });
  Push();
  source.Push();
}

void TFeedData::Clear() {
  Walk([&](int APlace) { FChildren.Get(APlace)->Clear(); }, [&](int APlace) { FLeaves[APlace] = TLeafValue(); });
  Push();
}

void TFeedData::CopyFrom(const TDataNode& ASource) {
  const auto& source = SameShape<TFeedData>(ASource);
  source.Pull();
  Walk([&](int APlace) { FChildren.Get(APlace)->CopyFrom(*source.FChildren.Get(APlace)); },
       [&](int APlace) {
         TLeafValue& from = source.FLeaves[APlace];
         FLeaves[APlace].Total = from.Total;
         FLeaves[APlace].PerGrazeHa1 = source.PerGrazeHa1(from);
       });
  Push();
  source.Push();
}

void TFeedData::KeepFirst(float ADays) {
  Pull();
  try {
    Walk([&](int APlace) { FChildren.Get(APlace)->KeepFirst(ADays); },
         [&](int APlace) {
           // A split keeps the same share of each value, whichever end it keeps.
           TLeafValue& leaf = FLeaves[APlace];
           const double perHa = PerGrazeHa1(leaf);
           const float days = GetDays();
           if (!(days > 0)) throw std::logic_error("Only a node of at least one day can be split.");
           leaf.Total = static_cast<float>(static_cast<double>(leaf.Total) * ADays / days);
           leaf.PerGrazeHa1 = static_cast<float>(perHa * ADays / static_cast<double>(days));
         });
  } catch (...) {
    Push();
    throw;
  }
  Push();
}

void TFeedData::KeepLast(float ADays) {
  Pull();
  try {
    Walk([&](int APlace) { FChildren.Get(APlace)->KeepLast(ADays); },
         [&](int APlace) {
           TLeafValue& leaf = FLeaves[APlace];
           const double perHa = PerGrazeHa1(leaf);
           const float days = GetDays();
           if (!(days > 0)) throw std::logic_error("Only a node of at least one day can be split.");
           leaf.Total = static_cast<float>(static_cast<double>(leaf.Total) * ADays / days);
           leaf.PerGrazeHa1 = static_cast<float>(perHa * ADays / static_cast<double>(days));
         });
  } catch (...) {
    Push();
    throw;
  }
  Push();
}

void TFeedData::ScaleBy(float AFactor) {
  Pull();
  Walk([&](int APlace) { FChildren.Get(APlace)->ScaleBy(AFactor); },
       [&](int APlace) {
         TLeafValue& leaf = FLeaves[APlace];
         leaf.Total = static_cast<float>(static_cast<double>(leaf.Total) * AFactor);
         leaf.PerGrazeHa1 = static_cast<float>(static_cast<double>(leaf.PerGrazeHa1) * AFactor);
       });
  Push();
}

float TFeedData::GetDemandMet() const {
  const double demand = GetDMNet().GetDaily();
  if (!(demand > 0)) return 1;
  return static_cast<float>(1 - GetDeficit().GetDaily() / demand);
}

float TFeedData::GetEatenQuality() const {
  const double dm = GetLeafPerGrazeHa1(flEatenPastureDM);
  return dm > 0 ? static_cast<float>(GetLeafPerGrazeHa1(flEatenPastureME) / dm) : 0.0f;
}

float TFeedData::GetQuality() const {
  const double net = GetNetGrowthA().GetTotal();
  if (net == 0) return static_cast<float>(kStdQuality);
  return static_cast<float>(GetNetGrowthStdDM().GetTotal() / net * kStdQuality);
}
