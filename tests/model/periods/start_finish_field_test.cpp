#include "model/periods/start_finish_field.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "model/periods/compound_field.h"
#include "model/periods/cover_field.h"
#include "model/periods/period.h"
#include "model/periods/period_list.h"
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

// The results of one period or set: a compound and a cover field.
struct TEndsResults {
  explicit TEndsResults(TDataNodeParent AParent)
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

}  // namespace

// A field keeps its start and finish values in itself until a sub-field is read; combined either way, and with either
// side in either form, every value and every reading by value is what the sub-fields' nodes give.
TEST(StartFinishField, ValuesKeptInTheFieldCombineAsTheSubFieldsNodesDo) {
  using TOperation = std::function<void(TEndsResults& AJanuary, TEndsResults& AQuarter, TEndsResults& ABoth)>;
  const struct {
    const char* name;
    TOperation apply;
  } kOperations[] = {
      {"add a containing period into a period",
       [](TEndsResults& J, TEndsResults& Q, TEndsResults&) { J.Root.AddFrom(Q.Root); }},
      {"add a period into a set", [](TEndsResults& J, TEndsResults&, TEndsResults& S) { S.Root.AddFrom(J.Root); }},
      {"adjacent periods into a set",
       [](TEndsResults& J, TEndsResults& Q, TEndsResults& S) {
         S.Root.AddAdjacent(J.Root, true, false);
         S.Root.AddAdjacent(Q.Root, false, true);
       }},
      {"copy a period", [](TEndsResults& J, TEndsResults& Q, TEndsResults&) { J.Root.CopyFrom(Q.Root); }},
      {"keep the first days", [](TEndsResults&, TEndsResults& Q, TEndsResults&) { Q.Root.KeepFirst(40); }},
      {"keep the last days", [](TEndsResults& J, TEndsResults&, TEndsResults&) { J.Root.KeepLast(9); }},
      {"scale", [](TEndsResults& J, TEndsResults&, TEndsResults&) { J.Root.ScaleBy(0.37f); }},
      {"clear", [](TEndsResults& J, TEndsResults&, TEndsResults&) { J.Root.Clear(); }},
      {"set all totals", [](TEndsResults& J, TEndsResults&, TEndsResults&) { J.Compound.SetAllTotals(321.5f); }},
      {"new days",
       [](TEndsResults& J, TEndsResults&, TEndsResults&) {
         // Read first, so that the days are held, then changed from the root.
         J.Compound.GetStartDaily();
         J.Root.SetDays(12);
       }},
  };
  for (const auto& op : kOperations)
    for (int form = 0; form < 3; ++form) {
      SCOPED_TRACE(testing::Message() << op.name << ", form " << form);
      TPeriodList list(nullptr);
      TPeriod& january = AddTestPeriod(list, Day(2024, 1, 1), Day(2024, 1, 31));
      TPeriod& quarter = AddTestPeriod(list, Day(2023, 12, 20), Day(2024, 3, 31));
      list.GetAll().AddPointer(&january);
      list.GetAll().UpdateDays();
      // Beside each, the same with every sub-field's node made before it was filled.
      TEndsResults j(&january), q(&quarter), both(&list.GetAll());
      TEndsResults jNodes(&january), qNodes(&quarter), bothNodes(&list.GetAll());
      // The receivers' form from bit 0, the sources' from bit 1.
      j.Fill(123.4f, form & 1);
      q.Fill(987.6f, form & 2);
      both.Fill(55.5f, form & 1);
      jNodes.Fill(123.4f, true);
      qNodes.Fill(987.6f, true);
      bothNodes.Fill(55.5f, true);
      op.apply(j, q, both);
      op.apply(jNodes, qNodes, bothNodes);
      const std::pair<TEndsResults*, TEndsResults*> kPairs[] = {{&j, &jNodes}, {&q, &qNodes}, {&both, &bothNodes}};
      for (const auto& [got, want] : kPairs) {
        {
          SCOPED_TRACE("compound");
          ExpectSameEnds(got->Compound, want->Compound);
        }
        {
          SCOPED_TRACE("cover");
          ExpectSameEnds(got->Cover, want->Cover);
        }
      }
    }
}

// Once made, the nodes hold the values: writing by value reaches them, writing through them is read back by value,
// and a reference to them lasts as long as the field.
TEST(StartFinishField, MadeNodesAndValuesStayOne) {
  TPeriodList list(nullptr);
  TEndsResults results(&AddTestPeriod(list, Day(2024, 6, 1), Day(2024, 6, 10)));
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
