#include "model/periods/feed_data.h"

#include <array>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "model/periods/period.h"
#include "model/periods/period_list.h"
#include "support/combination_case.h"
#include "support/period_builder.h"
#include "support/test_result_node.h"

namespace {

constexpr TFeedData::TLeaf kLeaves[] = {TFeedData::flGrossGrowth,    TFeedData::flEatenPastureDM,
                                        TFeedData::flEatenPastureME, TFeedData::flCropResidualDM,
                                        TFeedData::flDeficitPastureDM, TFeedData::flDecay,
                                        TFeedData::flGrowthMult};
// The child position of each leaf.
constexpr int kLeafChild[] = {3, 4, 5, 6, 8, 9, 15};
// The intake sub-fields' child positions and their leaves, ME and DM.
const struct {
  int Child;
  TFeedData::TLeaf ME, DM;
} kIntakes[] = {{7, TFeedData::flCropResidual1ME, TFeedData::flCropResidual1DM},
                {12, TFeedData::flNetGrowth1ME, TFeedData::flNetGrowth1DM}};

// The child position of each simple child, in the order of TFeedData::TSimple.
constexpr int kSimpleChild[] = {13, 14};
// The child position of each compound child, in the order of TFeedData::TCompound.
constexpr int kCompoundChild[] = {0, 1, 2, 10, 11};

TFeedData::TCompound CompoundAt(int AChild) {
  int compound = 0;
  while (kCompoundChild[compound] != AChild) ++compound;
  return static_cast<TFeedData::TCompound>(compound);
}

const TIntakeSubField* IntakeOf(const TDataNode& AWant, int AChild) {
  return static_cast<const TIntakeSubField*>(AWant.GetChild(AChild));
}

// A result root that answers its grazed area from a grazed-area field of its own tree, as a model record does, so
// that a leaf asking for the area before or after that field is combined shows.
class TFeedRoot : public TTestResultNode {
public:
  using TTestResultNode::TTestResultNode;
  float GetGrazeArea(TPeriodPos) const override {
    if (Feed) {
      // By value, as a model record reads it, so that reading it makes no nodes.
      const double days = Feed->GetDays();
      return days > 0 ? static_cast<float>(Feed->GetCompoundValues(TFeedData::cfGrazeArea).Total / days) : 0.0f;
    }
    return AreaField ? AreaField->GetDaily() : 0;
  }
  const TFeedData* Feed = nullptr;
  const TCompoundField* AreaField = nullptr;
};

// The results of one period or set: a feed record, and beside it under a root of its own the same sixteen children
// as nodes, combined by the nodes' own code, which the record's answers must match to the bit.
struct TFeedResults {
  explicit TFeedResults(TDataNodeParent AParent) : Root(AParent), Feed(Root.Add<TFeedData>("Feed")), Want(AParent) {
    // The classes of the children in order: compound, intake sub-field, simple1 (a leaf) or simple.
    const char kClasses[] = "CCCLLLLILLCCISSL";
    for (int i = 0; i < Feed.GetChildCount(); ++i) switch (kClasses[i]) {
        case 'C': Want.Add<TCompoundField>(Feed.GetChildName(i)); break;
        case 'I': Want.Add<TIntakeSubField>(Feed.GetChildName(i)); break;
        case 'L': Want.Add<TSimpleField1>(Feed.GetChildName(i)); break;
        default: Want.Add<TSimpleField>(Feed.GetChildName(i)); break;
      }
    Root.Feed = &Feed;
    Want.AreaField = static_cast<const TCompoundField*>(Want.GetChild(0));
  }

  // Every value, different and not round; the leaves through the record's nodes when ANodes, otherwise by name.
  void Fill(float ABase, bool ANodes) {
    float value = ABase;
    auto next = [&] { return value = value * 1.37f + 11.3f; };
    int leaf = 0;
    for (int i = 0; i < Want.GetChildCount(); ++i) {
      TDataNode* want = Want.GetChild(i);
      if (leaf < 7 && kLeafChild[leaf] == i) {
        const float v = next();
        if (ANodes)
          static_cast<TSimpleField1*>(Feed.GetChild(i))->SetTotal(v);
        else
          Feed.SetLeafTotal(kLeaves[leaf], v);
        static_cast<TSimpleField1*>(want)->SetTotal(v);
        ++leaf;
      } else if (auto* compound = dynamic_cast<TCompoundField*>(want)) {
        const TCompoundField::TValues values{next(), next(), next()};
        compound->SetValues(values);
        if (ANodes)
          static_cast<TCompoundField&>(*Feed.GetChild(i)).SetValues(values);
        else
          Feed.SetCompoundValues(CompoundAt(i), values);
      } else if (auto* intake = dynamic_cast<TIntakeSubField*>(want)) {
        const float me = next(), dm = next();
        intake->GetME().SetTotal(me);
        intake->GetDM().SetTotal(dm);
        const auto& leaves = i == kIntakes[0].Child ? kIntakes[0] : kIntakes[1];
        if (ANodes) {
          auto& got = static_cast<TIntakeSubField&>(*Feed.GetChild(i));
          got.GetME().SetTotal(me);
          got.GetDM().SetTotal(dm);
        } else {
          Feed.SetLeafTotal(leaves.ME, me);
          Feed.SetLeafTotal(leaves.DM, dm);
        }
      } else {
        const float v = next();
        static_cast<TSimpleField*>(want)->SetTotal(v);
        if (ANodes)
          static_cast<TSimpleField*>(Feed.GetChild(i))->SetTotal(v);
        else
          Feed.SetSimpleTotal(i == kSimpleChild[0] ? TFeedData::sfDMNet : TFeedData::sfDeficit, v);
      }
    }
  }

  // The leaves by name first (they make no nodes), then every child as a node.
  void ExpectSameAsNodes() {
    for (int leaf = 0; leaf < 7; ++leaf) {
      SCOPED_TRACE(testing::Message() << "leaf " << leaf);
      EXPECT_EQ(Feed.GetLeafTotal(kLeaves[leaf]),
                static_cast<const TSimpleField1*>(Want.GetChild(kLeafChild[leaf]))->GetTotal());
    }
    for (TFeedData::TSimple simple : {TFeedData::sfDMNet, TFeedData::sfDeficit}) {
      SCOPED_TRACE(testing::Message() << "simple " << int{simple});
      EXPECT_EQ(Feed.GetSimpleTotal(simple),
                static_cast<const TSimpleField&>(*Want.GetChild(kSimpleChild[simple])).GetTotal());
    }
    for (int child : kCompoundChild) {
      SCOPED_TRACE(testing::Message() << "compound " << child);
      const auto& want = static_cast<const TCompoundField&>(*Want.GetChild(child));
      const TCompoundField::TValues got = Feed.GetCompoundValues(CompoundAt(child));
      EXPECT_EQ(got.Total, want.GetTotal());
      EXPECT_EQ(got.Start, want.GetStartTotal());
      EXPECT_EQ(got.Finish, want.GetFinishTotal());
    }
    for (const auto& intake : kIntakes) {
      SCOPED_TRACE(testing::Message() << "intake " << intake.Child);
      const TIntakeSubField& want = *IntakeOf(Want, intake.Child);
      EXPECT_EQ(Feed.GetLeafTotal(intake.ME), want.GetME().GetTotal());
      EXPECT_EQ(Feed.GetLeafTotal(intake.DM), want.GetDM().GetTotal());
      EXPECT_EQ(Feed.GetLeafPerGrazeHa1(intake.DM), want.GetDM().GetPerGrazeHa1());
    }
    for (int i = 0; i < Want.GetChildCount(); ++i) {
      SCOPED_TRACE(testing::Message() << "child " << Want.GetChildName(i));
      const TDataNode* want = Want.GetChild(i);
      const TDataNode* got = Feed.GetChild(i);
      EXPECT_EQ(got->GetDays(), want->GetDays());
      if (auto* leaf = dynamic_cast<const TSimpleField1*>(want)) {
        const auto& gotLeaf = static_cast<const TSimpleField1&>(*got);
        EXPECT_EQ(gotLeaf.GetTotal(), leaf->GetTotal());
        EXPECT_EQ(gotLeaf.GetStoredPerGrazeHa1(), leaf->GetStoredPerGrazeHa1());
      } else if (auto* compound = dynamic_cast<const TCompoundField*>(want)) {
        const auto& gotCompound = static_cast<const TCompoundField&>(*got);
        EXPECT_EQ(gotCompound.GetTotal(), compound->GetTotal());
        EXPECT_EQ(gotCompound.GetStartTotal(), compound->GetStartTotal());
        EXPECT_EQ(gotCompound.GetFinishTotal(), compound->GetFinishTotal());
      } else if (auto* intake = dynamic_cast<const TIntakeSubField*>(want)) {
        const auto& gotIntake = static_cast<const TIntakeSubField&>(*got);
        for (auto part : {&TIntakeSubField::GetME, &TIntakeSubField::GetDM}) {
          EXPECT_EQ((gotIntake.*part)().GetDays(), (intake->*part)().GetDays());
          EXPECT_EQ((gotIntake.*part)().GetTotal(), (intake->*part)().GetTotal());
          EXPECT_EQ((gotIntake.*part)().GetStoredPerGrazeHa1(), (intake->*part)().GetStoredPerGrazeHa1());
        }
      } else {
        EXPECT_EQ(static_cast<const TSimpleField&>(*got).GetTotal(), static_cast<const TSimpleField&>(*want).GetTotal());
      }
    }
    const TSimpleField1& dm = *static_cast<const TSimpleField1*>(Want.GetChild(4));
    const TSimpleField1& me = *static_cast<const TSimpleField1*>(Want.GetChild(5));
    const double wantDM = dm.GetPerGrazeHa1();
    EXPECT_EQ(Feed.GetEatenQuality(), wantDM > 0 ? static_cast<float>(me.GetPerGrazeHa1() / wantDM) : 0.0f);
  }

  std::array<TDataNode*, 2> Roots() { return {&Root, &Want}; }
  void HoldDays() {
    Feed.GetDemandMet();
    static_cast<const TSimpleField&>(*Want.GetChild(13)).GetDaily();
  }

  TFeedRoot Root;
  TFeedData& Feed;
  TFeedRoot Want;
};

}  // namespace

// The record keeps its compound and simple1 children's and intake sub-fields' values in itself until one's node is
// read; combined either way, and with
// either side in either form, every child's values are what the same children as nodes give, the leaves' grazed
// areas taken after the record's own grazed area is combined.
TEST(FeedData, LeafValuesKeptByNameCombineAsTheChildNodesDo) {
  ExpectCombinationsAsNodes<TFeedResults>();
}

// Once made, the leaves' nodes hold the values; days set from above reach them, and a leaf not yet made takes the
// record's days when it is.
TEST(FeedData, MadeLeavesAndValuesStayOne) {
  TPeriodList list(nullptr);
  TFeedResults results(&AddTestPeriod(list, Day(2024, 6, 1), Day(2024, 6, 10)));
  TFeedData& feed = results.Feed;
  feed.SetLeafTotal(TFeedData::flDecay, 30);
  feed.SetLeafTotal(TFeedData::flNetGrowth1DM, 40);
  feed.SetSimpleTotal(TFeedData::sfDMNet, 50);
  feed.SetSimpleTotal(TFeedData::sfDeficit, 10);
  EXPECT_EQ(feed.GetDemandMet(), 0.8f);
  results.Root.SetDays(5);
  EXPECT_EQ(feed.GetSimpleDaily(TFeedData::sfDMNet), 10);
  TSimpleField1& decay = feed.GetDecay();
  EXPECT_EQ(decay.GetTotal(), 30);
  EXPECT_EQ(decay.GetDays(), 5);
  EXPECT_EQ(decay.GetDaily(), 6);
  EXPECT_EQ(feed.GetChild(9), &decay);
  TIntakeSubField& netGrowth = feed.GetNetGrowth1();
  EXPECT_EQ(feed.GetChild(12), &netGrowth);
  EXPECT_EQ(netGrowth.GetDM().GetTotal(), 40);
  EXPECT_EQ(netGrowth.GetDM().GetDays(), 5);
  feed.SetLeafTotal(TFeedData::flNetGrowth1ME, 432);
  EXPECT_EQ(netGrowth.GetQual(), 10.8f);
  feed.SetLeafTotal(TFeedData::flDecay, 60);
  EXPECT_EQ(decay.GetTotal(), 60);
  // The compound children likewise, made on their own.
  feed.SetCompoundAllTotals(TFeedData::cfFarmArea, 20);
  feed.SetCompoundTotal(TFeedData::cfHeadCount, 50);
  TCompoundField& farmArea = feed.GetFarmArea();
  EXPECT_EQ(feed.GetChild(1), &farmArea);
  EXPECT_EQ(farmArea.GetStartDaily(), 4);
  EXPECT_EQ(feed.GetHeadCount().GetValues().Total, 50);
  feed.SetCompoundTotal(TFeedData::cfHeadCount, 60);
  EXPECT_EQ(feed.GetHeadCount().GetTotal(), 60);
  farmArea.SetFinishTotal(7);
  EXPECT_EQ(feed.GetCompoundValues(TFeedData::cfFarmArea).Finish, 7);
  feed.GetGrowthMult().SetTotal(2);
  EXPECT_EQ(feed.GetLeafTotal(TFeedData::flGrowthMult), 2);
  results.Root.SetDays(4);
  EXPECT_EQ(decay.GetDays(), 4);
  EXPECT_EQ(netGrowth.GetME().GetDays(), 4);
  EXPECT_EQ(farmArea.GetDays(), 4);
  TSimpleField& deficit = feed.GetDeficit();
  EXPECT_EQ(feed.GetChild(14), &deficit);
  EXPECT_EQ(deficit.GetDaily(), 2.5f);
  deficit.SetTotal(20);
  EXPECT_EQ(feed.GetDemandMet(), 0.6f);
  feed.Clear();
  EXPECT_EQ(&feed.GetDecay(), &decay);
  EXPECT_EQ(decay.GetTotal(), 0);
  std::string out;
  feed.SetLeafTotal(TFeedData::flGrossGrowth, 8);
  EXPECT_TRUE(feed.StringByName("GrossGrowth.Daily", out));
  EXPECT_EQ(out, "2.00");
}

TEST(FeedData, ASplitWithoutDaysIsRefusedInEitherForm) {
  for (bool nodes : {false, true}) {
    TFeedData feed(nullptr);
    if (nodes) feed.GetDecay();
    feed.SetLeafTotal(TFeedData::flEatenPastureME, 12);
    EXPECT_THROW(feed.KeepFirst(1), std::logic_error);
    EXPECT_THROW(feed.KeepLast(1), std::logic_error);
    EXPECT_EQ(feed.GetLeafTotal(TFeedData::flEatenPastureME), 12);
    EXPECT_EQ(feed.GetEatenPastureME().GetTotal(), 12);
  }
}
