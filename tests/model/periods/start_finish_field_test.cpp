#include "model/periods/start_finish_field.h"

#include <array>
#include <string>

#include <gtest/gtest.h>

#include "model/periods/compound_field.h"
#include "model/periods/cover_field.h"
#include "model/periods/period.h"
#include "model/periods/period_list.h"
#include "support/combination_case.h"
#include "support/period_builder.h"
#include "support/test_result_node.h"

namespace {

// A result root whose grazed area differs by position and which answers a head count denominator of its own, so
// that a start or finish value read through the wrong position or node shows.
class TPositionedRoot : public TTestResultNode {
public:
  using TTestResultNode::TTestResultNode;
  float GetGrazeArea(TPeriodPos APos) const override { return APos == ppStart ? 5 : APos == ppFinish ? 11 : 7; }
  float GetDenom(char ACode) const override { return ACode == 'H' ? 40 : TTestResultNode::GetDenom(ACode); }
};

// A compound and a cover field under a root of their own.
struct TEnds {
  explicit TEnds(TDataNodeParent AParent)
      : Root(AParent), Compound(Root.Add<TCompoundField>("Compound")), Cover(Root.Add<TCoverField>("Cover")) {}

  // Every value, different and not round; with the sub-fields' nodes made first when ANodes.
  void Fill(float ABase, bool ANodes) {
    float value = ABase;
    TStartFinishField* const fields[] = {&Compound, &Cover};
    for (TStartFinishField* field : fields) {
      if (ANodes) {
        field->GetStart();
        field->GetFinish();
      }
      field->SetTotal(value = value * 1.37f + 11.3f);
      field->SetStartTotal(value = value * 1.37f + 11.3f);
      field->SetFinishTotal(value = value * 1.37f + 11.3f);
    }
  }

  TPositionedRoot Root;
  TCompoundField& Compound;
  TCoverField& Cover;
};

// Every reading of AGot by value equals AWant's through its nodes, to the bit; then AGot's own nodes agree too.
void ExpectSameEnds(const TStartFinishField& AGot, const TStartFinishField& AWant) {
  const TSimpleField& start = AWant.GetStart();
  const TSimpleField& finish = AWant.GetFinish();
  EXPECT_EQ(AGot.GetTotal(), AWant.GetTotal());
  EXPECT_EQ(AGot.GetDays(), AWant.GetDays());
  EXPECT_EQ(AGot.GetStartTotal(), start.GetTotal());
  EXPECT_EQ(AGot.GetFinishTotal(), finish.GetTotal());
  EXPECT_EQ(AGot.GetStartDaily(), start.GetDaily());
  EXPECT_EQ(AGot.GetFinishDaily(), finish.GetDaily());
  EXPECT_EQ(AGot.GetStartPerGrazeHa(), start.GetPerGrazeHa());
  EXPECT_EQ(AGot.GetFinishPerGrazeHa(), finish.GetPerGrazeHa());
  EXPECT_EQ(AGot.GetStartDailyPerHead(), start.GetDailyPerHead());
  EXPECT_EQ(AGot.GetFinishDailyPerHead(), finish.GetDailyPerHead());
  EXPECT_EQ(AGot.GetStart().GetTotal(), start.GetTotal());
  EXPECT_EQ(AGot.GetFinish().GetTotal(), finish.GetTotal());
  EXPECT_EQ(AGot.GetStart().GetDays(), start.GetDays());
  EXPECT_EQ(AGot.GetStart().GetPosition(), ppStart);
  EXPECT_EQ(AGot.GetFinish().GetPosition(), ppFinish);
}

// The results of one period or set: the fields filled in the case's form, and beside them the same with every
// sub-field's node made before it was filled.
struct TEndsResults {
  explicit TEndsResults(TDataNodeParent AParent) : Got(AParent), Want(AParent) {}

  void Fill(float ABase, bool ANodes) {
    Got.Fill(ABase, ANodes);
    Want.Fill(ABase, true);
  }

  std::array<TDataNode*, 2> Roots() { return {&Got.Root, &Want.Root}; }

  void HoldDays() {
    Got.Compound.GetStartDaily();
    Want.Compound.GetStartDaily();
  }

  void ExpectSameAsNodes() {
    {
      SCOPED_TRACE("compound");
      ExpectSameEnds(Got.Compound, Want.Compound);
    }
    {
      SCOPED_TRACE("cover");
      ExpectSameEnds(Got.Cover, Want.Cover);
    }
  }

  TEnds Got;
  TEnds Want;
};

}  // namespace

// A field keeps its start and finish values in itself until a sub-field is read; combined either way, and with either
// side in either form, every value and every reading by value is what the sub-fields' nodes give.
TEST(StartFinishField, ValuesKeptInTheFieldCombineAsTheSubFieldsNodesDo) {
  // Three forms: in the fourth both sides' nodes are made, as they are in the fields compared with.
  ExpectCombinationsAsNodes<TEndsResults>(
      {{"set all totals",
        [](TEndsResults& J, TEndsResults&, TEndsResults&) {
          for (TEnds* ends : {&J.Got, &J.Want}) ends->Compound.SetAllTotals(321.5f);
        }}},
      3);
}

// Once made, the nodes hold the values: writing by value reaches them, writing through them is read back by value,
// and a reference to them lasts as long as the field.
TEST(StartFinishField, MadeNodesAndValuesStayOne) {
  TPeriodList list(nullptr);
  TEnds results(&AddTestPeriod(list, Day(2024, 6, 1), Day(2024, 6, 10)));
  TCompoundField& field = results.Compound;
  field.SetStartTotal(100);
  TSimpleField& start = field.GetStart();
  EXPECT_EQ(start.GetTotal(), 100);
  EXPECT_EQ(start.GetDaily(), 10);
  EXPECT_EQ(start.GetPerGrazeHa(), 20);  // start grazed area 5
  field.SetStartTotal(250);
  EXPECT_EQ(start.GetTotal(), 250);
  field.GetFinish().SetTotal(440);
  EXPECT_EQ(field.GetFinishTotal(), 440);
  EXPECT_EQ(field.GetFinishPerGrazeHa(), 40);  // finish grazed area 11
  EXPECT_EQ(field.GetFinishDailyPerHead(), 1.1f);
  field.Clear();
  EXPECT_EQ(&field.GetStart(), &start);
  EXPECT_EQ(start.GetTotal(), 0);
  std::string out;
  field.SetStartTotal(80);
  EXPECT_TRUE(field.StringByName("start.daily", out));
  EXPECT_EQ(out, "8.00");
}
