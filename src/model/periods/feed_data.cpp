/*
 * Keeps a feed record's values in three groups (compound, simple and leaf values) and builds child
 * nodes on demand. The kChildren table turns a child index into a group and a place, and serves
 * both lookup by index and the walk that orders combinations. Leaf values sit in FLeaves until
 * MadeNodes pushes them into a block of nodes, after which a non-null FLeafNodes sends reads and
 * writes to the nodes. Combinations pass Leaves() to leaf_value, with the compound group, which
 * includes the grazed area, handled before the leaves. The ratios at the end use the getters that
 * need no nodes.
 */
#include "model/periods/feed_data.h"

#include <cassert>

#include "model/periods/intake_types.h"
#include "model/periods/node_block.h"

namespace {

enum TFeedClass { fcCompound, fcSimple, fcSimple1, fcIntake };

// Each child's name and class, and its place: among the simple values for a simple child, among the compound values
// for a compound child, among the leaf values for a simple1 child, and the place of its ME (its DM's is the next) for
// an intake sub-field.
const struct {
  const char* Name;
  TFeedClass Class;
  int Place;
} kChildren[] = {
    {"GrazeArea", fcCompound, TFeedData::cfGrazeArea},
    {"FarmArea", fcCompound, TFeedData::cfFarmArea},
    {"HeadCount", fcCompound, TFeedData::cfHeadCount},
    {"GrossGrowth", fcSimple1, TFeedData::flGrossGrowth},
    {"EatenPastureDM", fcSimple1, TFeedData::flEatenPastureDM},
    {"EatenPastureME", fcSimple1, TFeedData::flEatenPastureME},
    {"CropResidualDM", fcSimple1, TFeedData::flCropResidualDM},
    {"CropResidual1", fcIntake, TFeedData::flCropResidual1ME},
    {"DeficitPastureDM", fcSimple1, TFeedData::flDeficitPastureDM},
    {"Decay", fcSimple1, TFeedData::flDecay},
    {"NetGrowth", fcCompound, TFeedData::cfNetGrowth},
    {"NetGrowthStdDM", fcCompound, TFeedData::cfNetGrowthStdDM},
    {"NetGrowth1", fcIntake, TFeedData::flNetGrowth1ME},
    {"DMNet", fcSimple, TFeedData::sfDMNet},
    {"Deficit", fcSimple, TFeedData::sfDeficit},
    {"GrowthMult", fcSimple1, TFeedData::flGrowthMult},
};
// GetChildName and GetChild check the index against kChildCount, which is also 16, so a new child
// needs a row here and a change to both numbers.
static_assert(sizeof(kChildren) / sizeof(kChildren[0]) == 16, "a feed record has sixteen children");

}  // namespace

TFeedData::TFeedData(TDataNodeParent AParent) : TDataNode(AParent) {}

// The simple1 children's nodes, then the intake sub-fields', in one block.
struct TFeedData::TLeafNodes {
  explicit TLeafNodes(TFeedData* AOwner) {
    // The order of adding fixes the block positions: simple1 nodes take 0 to 6 and intake
    // sub-fields 7 and 8, which Intake and Leaf rely on.
    for (int i = 0; i < kSimple1Count; ++i) Block.Add<TSimpleField1>(AOwner);
    for (int i = 0; i < kIntakeCount; ++i) Block.Add<TIntakeSubField>(AOwner);
    assert(Block.GetFull());
  }
  TIntakeSubField& Intake(int AIndex) const { return Block.Get<TIntakeSubField>(kSimple1Count + AIndex); }
  TSimpleField1& Leaf(int ALeaf) const {
    if (ALeaf < kSimple1Count) return Block.Get<TSimpleField1>(ALeaf);
    // Past the simple1 leaves, places run in ME and DM pairs. Leaf 10 gives (10 - 7) / 2 = 1, the
    // second sub-field, and the odd remainder of 3 picks its DM.
    TIntakeSubField& intake = Intake((ALeaf - kSimple1Count) / 2);
    return (ALeaf - kSimple1Count) % 2 == 0 ? intake.GetME() : intake.GetDM();
  }

  TNodeBlockIn<kSimple1Count * TNodeBlock::Room<TSimpleField1>() + kIntakeCount * TNodeBlock::Room<TIntakeSubField>(),
               kSimple1Count + kIntakeCount>
      Block;
};

// Defined here, where TLeafNodes is complete, because the unique_ptr in the header cannot delete
// an incomplete type.
TFeedData::~TFeedData() = default;

TFeedData::TLeafNodes& TFeedData::MadeNodes() const {
  if (!FLeafNodes) {
    // The nodes need a non-const parent although they are made from const getters; the mutable
    // members let a reading build them.
    FLeafNodes = std::make_unique<TLeafNodes>(const_cast<TFeedData*>(this));
    // Hands the stored values to the new nodes. The array is not kept up to date afterwards, so
    // code reading a leaf must test FLeafNodes first.
    for (int i = 0; i < kLeafCount; ++i) leaf_value::Push(FLeaves[i], FLeafNodes->Leaf(i));
  }
  return *FLeafNodes;
}

TSimpleField1& TFeedData::LeafNode(TLeaf ALeaf) const { return MadeNodes().Leaf(ALeaf); }

TIntakeSubField& TFeedData::IntakeNode(int AIndex) const { return MadeNodes().Intake(AIndex); }

TSimpleField1& TFeedData::LeafNodeOf(const TDataNode& ARecord, int ALeaf) {
  // Dereferences FLeafNodes without a test, since Leaves() passes this function on only once the
  // nodes exist.
  return static_cast<const TFeedData&>(ARecord).FLeafNodes->Leaf(ALeaf);
}

// Builds the step that leaf_value calls to visit the children in table order. The returned lambda
// holds references to the two callables, so it must be used within the full expression that
// creates them, as the callers here do. The deduced return type also requires this definition to
// stand before its callers.
template <class TCompoundsStep, class TSimplesStep>
auto TFeedData::Walk(TCompoundsStep&& ACompounds, TSimplesStep&& ASimples) const {
  return [&ACompounds, &ASimples](std::size_t /*ALeafCount*/, auto&& ALeafStep) {
    for (const auto& child : kChildren) switch (child.Class) {
        case fcCompound:
          // GrazeArea is the first row, so the whole compound group is handled once, ahead of the
          // leaves; the other compound rows do nothing.
          if (child.Place == cfGrazeArea) ACompounds();
          break;
        case fcSimple1: ALeafStep(child.Place); break;
        case fcIntake:
          ALeafStep(child.Place);
          ALeafStep(child.Place + 1);
          break;
        case fcSimple:
          if (child.Place == sfDMNet) ASimples();
          break;
      }
  };
}

std::string TFeedData::GetChildName(int AIndex) const {
  return AIndex >= 0 && AIndex < kChildCount ? kChildren[AIndex].Name : std::string();
}

TDataNode* TFeedData::GetChild(int AIndex) const {
  if (AIndex < 0 || AIndex >= kChildCount) return nullptr;
  const auto& child = kChildren[AIndex];
  if (child.Class == fcSimple) return FSimples.Child(*this, child.Place, FPassingDays);
  if (child.Class == fcCompound) return FCompounds.Child(*this, child.Place, FPassingDays);
  // Days passed down skip a leaf whose node is not made: it reads them from here when it is.
  if (FPassingDays && !FLeafNodes) return nullptr;
  // Place is the sub-field's ME leaf, so 7 gives sub-field 0 and 9 gives sub-field 1.
  if (child.Class == fcIntake) return &IntakeNode((child.Place - kSimple1Count) / 2);
  return &LeafNode(static_cast<TLeaf>(child.Place));
}

float TFeedData::GetLeafTotal(TLeaf ALeaf) const {
  return FLeafNodes ? FLeafNodes->Leaf(ALeaf).GetTotal() : FLeaves[ALeaf].Total;
}

void TFeedData::SetLeafTotal(TLeaf ALeaf, float AValue) {
  if (FLeafNodes)
    FLeafNodes->Leaf(ALeaf).SetTotal(AValue);
  else
    FLeaves[ALeaf].Total = AValue;
}

float TFeedData::GetLeafPerGrazeHa1(TLeaf ALeaf) const {
  return FLeafNodes ? FLeafNodes->Leaf(ALeaf).GetPerGrazeHa1() : leaf_value::PerGrazeHa1(FLeaves[ALeaf], *this);
}

void TFeedData::SetCompoundTotal(TCompound ACompound, float AValue) {
  // Set replaces the whole set of values, so the current ones are read first to keep those other
  // than the total.
  TCompoundField::TValues values = FCompounds.Get(ACompound);
  values.Total = AValue;
  FCompounds.Set(ACompound, values);
}

float TFeedData::GetSimpleDaily(TSimple ASimple) const {
  const double days = GetDays();
  // A record without days answers 0 instead of dividing by zero; a total of 300 over 30 days gives
  // 10.
  return days > 0 ? static_cast<float>(GetSimpleTotal(ASimple) / days) : 0.0f;
}

void TFeedData::SetDays(float ADays) {
  // The flag makes GetChild answer null for leaves without nodes, so passing days down does not
  // build them. It must drop again afterwards, or later lookups of those leaves would still get
  // null.
  FPassingDays = true;
  TDataNode::SetDays(ADays);
  FPassingDays = false;
}

void TFeedData::AddShare(const TDataNode& ASource, const TAddFromPass& APass) {
  const auto& source = SameShape<TFeedData>(ASource);
  using TValues = TCompoundField::TValues;
  using TSimpleValues = TSimpleField::TValues;
  const float days = GetDays(), sourceDays = source.GetDays();
  // The compound children first: the record's grazed area, which the leaves take, is one of them. The simple
  // children change nothing a leaf reads, and no leaf reads another, so the leaves follow them all together, in one
  // step that reads the grazed areas once: each leaf adds what it would where it stands among the children.
  const TCompoundField::TShare share = TCompoundField::ShareOf(APass, days, sourceDays);
  FCompounds.Combine(source.FCompounds,
                     [&](TValues& AInto, const TValues& AFrom) { TCompoundField::AddShare(AInto, AFrom, share); });
  FSimples.Combine(source.FSimples, [&](TSimpleValues& AInto, const TSimpleValues& AFrom) {
    TSimpleField::AddShare(AInto, AFrom, APass, days, sourceDays);
  });
  leaf_value::AddShare(Leaves(), source.Leaves(), APass);
}

void TFeedData::AddAdjacent(const TDataNode& ASource, bool AIsFirst, bool AIsLast) {
  const auto& source = SameShape<TFeedData>(ASource);
  using TValues = TCompoundField::TValues;
  using TSimpleValues = TSimpleField::TValues;
  // Both day counts, like the first and last flags, matter only to the compound children here; the
  // simple children are joined without them.
  const float days = GetDays(), sourceDays = source.GetDays();
  leaf_value::AddAdjacent(Leaves(), source.Leaves(),
                          Walk(
                              [&] {
                                FCompounds.Combine(source.FCompounds, [&](TValues& AInto, const TValues& AFrom) {
                                  TCompoundField::AddAdjacent(AInto, AFrom, days, sourceDays, AIsFirst, AIsLast);
                                });
                              },
                              [&] {
                                FSimples.Combine(source.FSimples, [](TSimpleValues& AInto, const TSimpleValues& AFrom) {
                                  TSimpleField::AddAdjacent(AInto, AFrom);
                                });
                              }));
}

void TFeedData::Clear() {
  // Goes through the same walk as the combinations, so the compound group is cleared before the
  // leaves.
  leaf_value::Clear(Leaves(), Walk([&] { FCompounds.Clear(); }, [&] { FSimples.Clear(); }));
}

void TFeedData::CopyFrom(const TDataNode& ASource) {
  const auto& source = SameShape<TFeedData>(ASource);
  leaf_value::CopyFrom(Leaves(), source.Leaves(),
                       Walk([&] { FCompounds.CopyFrom(source.FCompounds); },
                            [&] { FSimples.CopyFrom(source.FSimples); }));
}

void TFeedData::KeepFirst(float ADays) {
  // The day count before the cut, which the compound and simple children need beside the days
  // kept.
  const float days = GetDays();
  const auto compound = [&](TCompoundField::TValues& AValues) { TCompoundField::KeepFirst(AValues, ADays, days); };
  const auto simple = [&](TSimpleField::TValues& AValues) { TSimpleField::KeepFirst(AValues, ADays, days); };
  leaf_value::Split(Leaves(), ADays, Walk([&] { FCompounds.Change(compound); }, [&] { FSimples.Change(simple); }));
}

void TFeedData::KeepLast(float ADays) {
  const float days = GetDays();
  const auto compound = [&](TCompoundField::TValues& AValues) { TCompoundField::KeepLast(AValues, ADays, days); };
  const auto simple = [&](TSimpleField::TValues& AValues) { TSimpleField::KeepLast(AValues, ADays, days); };
  // The leaves get the same Split as in KeepFirst, as it takes no side; which end is kept matters
  // only to the compound and simple handlers above.
  leaf_value::Split(Leaves(), ADays, Walk([&] { FCompounds.Change(compound); }, [&] { FSimples.Change(simple); }));
}

void TFeedData::ScaleBy(float AFactor) {
  const auto compound = [&](TCompoundField::TValues& AValues) { TCompoundField::ScaleBy(AValues, AFactor); };
  const auto simple = [&](TSimpleField::TValues& AValues) { TSimpleField::ScaleBy(AValues, AFactor); };
  leaf_value::ScaleBy(Leaves(), AFactor, Walk([&] { FCompounds.Change(compound); }, [&] { FSimples.Change(simple); }));
}

float TFeedData::GetDemandMet() const {
  const double demand = GetSimpleDaily(sfDMNet);
  // Written as a negated test so that a NaN demand also answers 1. A record without days lands
  // here too, since its daily values are 0. With daily demand 20 and deficit 5 the result is 1 - 5
  // / 20 = 0.75.
  if (!(demand > 0)) return 1;
  return static_cast<float>(1 - GetSimpleDaily(sfDeficit) / demand);
}

float TFeedData::GetEatenQuality() const {
  const double dm = GetLeafPerGrazeHa1(flEatenPastureDM);
  // Both values are per grazed hectare, so the area cancels out: 330 MJ over 30 kg gives 11.
  return dm > 0 ? static_cast<float>(GetLeafPerGrazeHa1(flEatenPastureME) / dm) : 0.0f;
}

float TFeedData::GetQuality() const {
  const double net = GetCompoundValues(cfNetGrowth).Total;
  // Only an exact zero takes the standard quality. Negative net growth goes on to the division,
  // where a negative standard total still yields a positive quality.
  if (net == 0) return static_cast<float>(kStdQuality);
  // With 900 standard and 1000 actual the result is 0.9 × 10.8 = 9.72.
  return static_cast<float>(GetCompoundValues(cfNetGrowthStdDM).Total / net * kStdQuality);
}
