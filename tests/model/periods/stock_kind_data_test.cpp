#include "model/periods/stock_kind_data.h"

#include <array>
#include <sstream>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "model/periods/period.h"
#include "model/periods/period_list.h"
#include "support/combination_case.h"
#include "support/period_builder.h"
#include "support/test_result_node.h"

namespace {

constexpr TSpeciesValue kValues[] = {spvNumber, spvDM};

// A result root that answers a head-count denominator of its own, so that a value read through the wrong node
// shows.
class TSpeciesRoot : public TTestResultNode {
public:
  using TTestResultNode::TTestResultNode;
  float GetDenom(char ACode) const override { return ACode == 'H' ? 40 : TTestResultNode::GetDenom(ACode); }
};

// The results of one period or set: a species' stock, and beside it under the same root its two values as simple
// fields of their own, combined by the fields' own code, which the species' answers must match to the bit.
struct TSpeciesResults {
  explicit TSpeciesResults(TDataNodeParent AParent)
      : Root(AParent),
        Species(Root.Add<TStockSpeciesData>("Sheep")),
        Fields{&Root.Add<TSimpleField>("Number"), &Root.Add<TSimpleField>("DM")} {}

  TSimpleField& NodeOf(TSpeciesValue AValue) const {
    return AValue == spvNumber ? Species.GetNumber() : Species.GetDM();
  }

  // Both values, different and not round; through the species' nodes when ANodes, otherwise by name.
  void Fill(float ABase, bool ANodes) {
    float value = ABase;
    for (TSpeciesValue v : kValues) {
      value = value * 1.37f + 11.3f;
      if (ANodes)
        NodeOf(v).SetTotal(value);
      else
        Species.SetTotal(v, value);
      Fields[v]->SetTotal(value);
    }
  }

  std::array<TDataNode*, 1> Roots() { return {&Root}; }

  void HoldDays() {
    Species.GetDaily(spvDM);
    Fields[spvDM]->GetDaily();
  }

  // The readings by name first (they make no nodes), then the species' nodes.
  void ExpectSameAsNodes() {
    for (TSpeciesValue v : kValues) {
      SCOPED_TRACE(testing::Message() << "value " << int(v));
      EXPECT_EQ(Species.GetTotal(v), Fields[v]->GetTotal());
      EXPECT_EQ(Species.GetDaily(v), Fields[v]->GetDaily());
    }
    for (TSpeciesValue v : kValues) {
      SCOPED_TRACE(testing::Message() << "value " << int(v) << " as a node");
      const TSimpleField& got = NodeOf(v);
      EXPECT_EQ(got.GetTotal(), Fields[v]->GetTotal());
      EXPECT_EQ(got.GetDays(), Fields[v]->GetDays());
      EXPECT_EQ(got.GetDailyPerHead(), Fields[v]->GetDailyPerHead());
    }
  }

  TSpeciesRoot Root;
  TStockSpeciesData& Species;
  TSimpleField* Fields[2];
};

}  // namespace

// A species' stock keeps its two values in itself until a child is read; combined either way, and with either side
// in either form, every value and every reading by name is what the children's own nodes give.
TEST(StockSpeciesData, ValuesKeptByNameCombineAsTheChildNodesDo) {
  ExpectCombinationsAsNodes<TSpeciesResults>();
}

// Once made, the nodes hold the values: writing by name reaches them, writing through them is read back by name,
// a reference to them lasts as long as the species' stock, and paths and listings read them.
TEST(StockSpeciesData, MadeNodesAndValuesStayOne) {
  TPeriodList list(nullptr);
  TSpeciesResults results(&AddTestPeriod(list, Day(2024, 6, 1), Day(2024, 6, 10)));
  TStockSpeciesData& species = results.Species;
  species.SetTotal(spvNumber, 400);
  TSimpleField& number = species.GetNumber();
  EXPECT_EQ(number.GetTotal(), 400);
  EXPECT_EQ(number.GetDailyPerHead(), 1);
  EXPECT_EQ(species.GetChild(0), &number);
  species.SetTotal(spvNumber, 800);
  EXPECT_EQ(number.GetTotal(), 800);
  species.GetDM().SetTotal(25);
  EXPECT_EQ(species.GetTotal(spvDM), 25);
  EXPECT_EQ(species.GetDaily(spvDM), 2.5f);
  species.Clear();
  EXPECT_EQ(&species.GetNumber(), &number);
  EXPECT_EQ(number.GetTotal(), 0);
  EXPECT_EQ(species.GetChild(2), nullptr);

  TStockSpeciesData other(nullptr);
  other.SetTotal(spvDM, 3);
  std::string out;
  EXPECT_TRUE(other.StringByName("dm", out));
  EXPECT_EQ(out, "3.00");
  std::ostringstream listing;
  other.ListAllColumns(listing, "Sheep", ".Mean", false);
  EXPECT_EQ(listing.str(), "Sheep.Number.Mean\nSheep.DM.Mean\n");
}

TEST(StockSpeciesData, ASplitWithoutDaysIsRefusedInEitherForm) {
  for (bool nodes : {false, true}) {
    TStockSpeciesData species(nullptr);
    if (nodes) species.GetDM();
    species.SetTotal(spvNumber, 12);
    EXPECT_THROW(species.KeepFirst(1), std::logic_error);
    EXPECT_THROW(species.KeepLast(1), std::logic_error);
    EXPECT_EQ(species.GetTotal(spvNumber), 12);
    EXPECT_EQ(species.GetNumber().GetTotal(), 12);
  }
}
