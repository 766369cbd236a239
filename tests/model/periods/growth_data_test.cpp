#include "model/periods/growth_data.h"

#include <array>
#include <sstream>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "model/periods/period.h"
#include "model/periods/period_list.h"
#include "model/periods/simple_field1.h"
#include "support/combination_case.h"
#include "support/period_builder.h"
#include "support/test_result_node.h"

namespace {

constexpr TPGRType kTypes[] = {pgrPot1, pgrAdj1,   pgrNet1,     pgrNet2,   pgrAdj2,
                               pgrPot2, pgrNBoost, pgrLAILoss2, pgrDecay1, pgrDecay2};

// A result root whose grazed area differs by position and which answers farm-area and grazed-area denominators of
// its own, so that a value read through the wrong position, node or denominator shows.
class TGrowthRoot : public TTestResultNode {
public:
  using TTestResultNode::TTestResultNode;
  float GetGrazeArea(TPeriodPos APos) const override { return APos == ppStart ? 5 : APos == ppFinish ? 11 : Mean; }
  float GetDenom(char ACode) const override {
    return ACode == 'F' ? 17.5f : ACode == 'G' ? 6.25f : TTestResultNode::GetDenom(ACode);
  }
  float Mean = 7;
};

// The results of one period or set: the growth record, and beside it under the same root the ten components as
// leaf nodes of their own, combined by the nodes' own code, which the record's answers must match to the bit.
struct TGrowthResults {
  explicit TGrowthResults(TDataNodeParent AParent) : Root(AParent), Growth(Root.Add<TGrowthData>("Growth")) {
    for (TPGRType type : kTypes) Leaves[type] = &Root.Add<TSimpleField1>("Leaf");
  }

  // Every value, different and not round; through the record's nodes when ANodes, otherwise by name.
  void Fill(float ABase, bool ANodes) {
    float value = ABase;
    for (TPGRType type : kTypes) {
      value = value * 1.37f + 11.3f;
      if (ANodes)
        Growth.GetByType(type).SetTotal(value);
      else
        Growth.SetTotal(type, value);
      Leaves[type]->SetTotal(value);
    }
  }

  std::array<TDataNode*, 1> Roots() { return {&Root}; }

  void HoldDays() {
    Growth.GetDaily(pgrPot2);
    Leaves[pgrPot2]->GetDaily();
  }

  // Each reading by name first (they make no nodes), then the record's nodes: totals, stored and read values per
  // grazed hectare, days and position.
  void ExpectSameAsNodes() {
    for (TPGRType type : kTypes) {
      SCOPED_TRACE(testing::Message() << "component " << int(type));
      const TSimpleField1& want = *Leaves[type];
      EXPECT_EQ(Growth.GetTotal(type), want.GetTotal());
      EXPECT_EQ(Growth.GetDaily(type), want.GetDaily());
      EXPECT_EQ(Growth.GetDailyPerFarmHa(type), want.GetDailyPerFarmHa());
      EXPECT_EQ(Growth.GetDailyPerGrazeHa(type), want.GetDailyPerGrazeHa());
      EXPECT_EQ(Growth.GetDailyByCode(type, 'T'), want.GetDailyByCode('T'));
    }
    for (TPGRType type : kTypes) {
      SCOPED_TRACE(testing::Message() << "component " << int(type) << " as a node");
      const TSimpleField1& want = *Leaves[type];
      const TSimpleField1& got = Growth.GetByType(type);
      EXPECT_EQ(got.GetTotal(), want.GetTotal());
      EXPECT_EQ(got.GetStoredPerGrazeHa1(), want.GetStoredPerGrazeHa1());
      EXPECT_EQ(got.GetDays(), want.GetDays());
      EXPECT_EQ(got.GetPosition(), ppMean);
      EXPECT_EQ(got.GetPerGrazeHa1(), want.GetPerGrazeHa1());
      EXPECT_EQ(got.GetDailyPerFarmHa(), want.GetDailyPerFarmHa());
    }
  }

  TGrowthRoot Root;
  TGrowthData& Growth;
  TSimpleField1* Leaves[10] = {};
};

}  // namespace

// The record keeps its values in itself until a component's node is read; combined either way, and with either side
// in either form, every value and every reading by name is what the components' own nodes give.
TEST(GrowthData, ValuesKeptByNameCombineAsTheLeafNodesDo) {
  ExpectCombinationsAsNodes<TGrowthResults>({
      {"copy into a set", [](TGrowthResults& J, TGrowthResults&, TGrowthResults& S) { S.Root.CopyFrom(J.Root); }},
      {"scale a set",
       [](TGrowthResults& J, TGrowthResults&, TGrowthResults& S) {
         S.Root.AddAdjacent(J.Root, true, true);
         S.Root.ScaleBy(0.37f);
       }},
      {"scale a period after a change of total",
       [](TGrowthResults& J, TGrowthResults&, TGrowthResults&) {
         // Keeping every day brings the stored values per grazed hectare up to date; after a change of total
         // they lag it until read, and scaling takes them as stored.
         J.Root.KeepFirst(31);
         J.Growth.SetTotal(pgrNet2, 5000);
         J.Leaves[pgrNet2]->SetTotal(5000);
         J.Root.ScaleBy(3);
       }},
      {"a period added after its grazed area changed",
       [](TGrowthResults& J, TGrowthResults& Q, TGrowthResults&) {
         J.Root.Mean = 3;
         Q.Root.Mean = 0;
         J.Root.AddFrom(Q.Root);
       }},
  });
}

// Once made, the nodes hold the values: writing by name reaches them, writing through them is read back by name,
// and a reference to them lasts as long as the record.
TEST(GrowthData, MadeNodesAndValuesStayOne) {
  TPeriodList list(nullptr);
  TGrowthResults results(&AddTestPeriod(list, Day(2024, 6, 1), Day(2024, 6, 10)));
  TGrowthData& growth = results.Growth;
  growth.SetTotal(pgrPot2, 175);
  TSimpleField1& pot2 = growth.GetByType(pgrPot2);
  EXPECT_EQ(pot2.GetTotal(), 175);
  EXPECT_EQ(pot2.GetDailyPerFarmHa(), 1);
  EXPECT_EQ(&pot2, growth.GetChild(pgrPot2));
  growth.SetTotal(pgrPot2, 350);
  EXPECT_EQ(pot2.GetTotal(), 350);
  growth.GetByType(pgrDecay1).SetTotal(62.5f);
  EXPECT_EQ(growth.GetTotal(pgrDecay1), 62.5f);
  EXPECT_EQ(growth.GetDailyPerGrazeHa(pgrDecay1), 1);
  growth.Clear();
  EXPECT_EQ(&growth.GetByType(pgrPot2), &pot2);
  EXPECT_EQ(pot2.GetTotal(), 0);
  EXPECT_EQ(growth.GetChild(-1), nullptr);
  EXPECT_EQ(growth.GetChild(10), nullptr);
}

// A path or a listing reads the values written by name.
TEST(GrowthData, PathsAndListingsReadTheValuesKeptInTheRecord) {
  TPeriodList list(nullptr);
  TGrowthResults results(&AddTestPeriod(list, Day(2024, 6, 1), Day(2024, 6, 10)));
  results.Growth.SetTotal(pgrNBoost, 420);
  std::string out;
  EXPECT_TRUE(results.Growth.StringByName("nboost.daily", out));
  EXPECT_EQ(out, "42.0");
  EXPECT_FALSE(results.Growth.StringByName("Boost.daily", out));
  EXPECT_EQ(out, "Boost not found");
  TGrowthData other(nullptr);
  other.SetTotal(pgrDecay2, 3);
  std::ostringstream listing;
  other.ListAllColumns(listing, "Growth", "PerUWGrazeHa", false);
  EXPECT_EQ(listing.str(),
            "Growth.Pot1.PerUWGrazeHa\nGrowth.Adj1.PerUWGrazeHa\nGrowth.Net1.PerUWGrazeHa\n"
            "Growth.Net2.PerUWGrazeHa\nGrowth.Adj2.PerUWGrazeHa\nGrowth.Pot2.PerUWGrazeHa\n"
            "Growth.NBoost.PerUWGrazeHa\nGrowth.LAILoss2.PerUWGrazeHa\nGrowth.Decay1.PerUWGrazeHa\n"
            "Growth.Decay2.PerUWGrazeHa\n");
  EXPECT_TRUE(other.StringByName("Decay2", out));
  EXPECT_EQ(out, "3.00");
}

TEST(GrowthData, ASplitWithoutDaysIsRefusedInEitherForm) {
  for (bool nodes : {false, true}) {
    TGrowthData growth(nullptr);
    if (nodes) growth.GetByType(pgrPot1);
    growth.SetTotal(pgrAdj2, 12);
    EXPECT_THROW(growth.KeepFirst(1), std::logic_error);
    EXPECT_THROW(growth.KeepLast(1), std::logic_error);
    EXPECT_EQ(growth.GetTotal(pgrAdj2), 12);
    EXPECT_EQ(growth.GetByType(pgrAdj2).GetTotal(), 12);
  }
}
