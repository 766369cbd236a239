#include "model/periods/data_node.h"

#include <sstream>
#include <stdexcept>

#include <gtest/gtest.h>

#include "common/day_number.h"
#include "model/periods/compound_field.h"
#include "model/periods/cover_field.h"
#include "model/periods/period.h"
#include "model/periods/period_list.h"
#include "model/periods/simple_field.h"
#include "model/periods/simple_field1.h"
#include "model/periods/transaction_field.h"
#include "support/fake_period_owner.h"
#include "support/period_builder.h"
#include "support/test_result_node.h"
#include "support/test_tree.h"

namespace {

std::string Lines(const TDataNode& ANode, const std::string& APrefix, const std::string& AFilter, bool AHelp) {
  std::ostringstream out;
  ANode.ListAllColumns(out, APrefix, AFilter, AHelp);
  return out.str();
}

// A result tree of two levels: fields at the root and below an inner node that answers its own grazed areas.
struct TTree {
  explicit TTree(TPeriod* APeriod)
      : Root(APeriod),
        Direct(Root.Add<TSimpleField1>("Direct")),
        RootRates(Root.Add<TCompoundField>("RootRates")),
        Inner(Root.Add<TTestResultNode>("Inner")),
        Nested(Inner.Add<TSimpleField1>("Nested")),
        Rates(Inner.Add<TCompoundField>("Rates")),
        Opening(Inner.Add<TTransactionField>("Opening")),
        Cover(Inner.Add<TCoverField>("Cover")) {
    Opening.SetIsInitial(true);
  }
  TTestResultNode Root;
  TSimpleField1& Direct;
  TCompoundField& RootRates;
  TTestResultNode& Inner;
  TSimpleField1& Nested;
  TCompoundField& Rates;
  TTransactionField& Opening;
  TCoverField& Cover;
};

}  // namespace

TEST(DataNode, FormatValueChoosesDecimalsByMagnitude) {
  const struct {
    float value;
    const char* want;
  } kCases[] = {{0, "0"},          {0.05f, "0.0500"},   {0.5f, "0.500"},     {5, "5.00"},       {50, "50.0"},
                {500, "500"},      {-0.5f, "-0.500"},   {-50, "-50.0"},      {12.25f, "12.3"},  {-12.25f, "-12.3"},
                {250.5f, "251"},   {0.09999f, "0.1000"}, {99.96f, "100.0"},  {1234567, "1234567"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(TDataNode::FormatValue(c.value), c.want);
  }
}

TEST(DataNode, SplitStringCutsAtTheFirstDot) {
  std::string_view first, rest;
  TDataNode::SplitString("Pasture.Eaten.ME", first, rest);
  EXPECT_EQ(first, "Pasture");
  EXPECT_EQ(rest, "Eaten.ME");
  TDataNode::SplitString("total", first, rest);
  EXPECT_EQ(first, "total");
  EXPECT_EQ(rest, "");
  const std::string longPath = "a." + std::string(1200, 'x');
  TDataNode::SplitString(longPath, first, rest);
  EXPECT_EQ(rest.size(), 999u);
}

TEST(DataNode, PathsFindChildrenByTrimmedNameWithoutCase) {
  TTestResultNode root;
  root.Add<TSimpleField>("Growth").SetTotal(10);
  root.Add<TSimpleField>("Intake").SetTotal(20);
  root.Add<TSimpleField>("INTAKE").SetTotal(30);
  std::string out;
  EXPECT_TRUE(root.StringByName("growth.total", out));
  EXPECT_EQ(out, "10.0");
  // With several matches the last one counts.
  EXPECT_TRUE(root.StringByName(" intake .Total", out));
  EXPECT_EQ(out, "30.0");
  EXPECT_FALSE(root.StringByName("Cover.Total", out));
  EXPECT_EQ(out, "Cover not found");
  // A path longer than the tree ends in a leaf that does not know the remaining text.
  EXPECT_FALSE(root.StringByName("Growth.Total.Daily", out));
  EXPECT_EQ(out, "Total.Daily not found");
}

TEST(DataNode, ListingPrefixesChildNamesAndFilters) {
  TTestResultNode root;
  root.Add<TSimpleField>("Growth");
  root.Add<TTransactionField>("Sold");
  EXPECT_EQ(Lines(root, "", "", true),
            "Growth[.{Total|Daily|Mean|[Daily]Per{Head|{Total|Farm|Effective|Graze}Ha}}]\n"
            "Sold.{Count|[Tot]{LiveWt|CarcWt|WoolWt}}\n");
  EXPECT_EQ(Lines(root, "Farm", "sold.tot", false), "Farm.Sold.TotLiveWt\nFarm.Sold.TotCarcWt\nFarm.Sold.TotWoolWt\n");
}

TEST(DataNode, DenominatorOfAPeriodNodeAsksTheOwnerOverItsWholeDays) {
  TFakePeriodOwner owner;
  owner.Denoms['H'] = 50;
  TPeriodList list(&owner);
  list.SetUnitIndex(3);
  TPeriod& period = AddTestPeriod(list, EncodeDate(2024, 1, 1), EncodeDate(2024, 1, 10));
  TSimpleField field(&period);
  field.SetTotal(1000);
  EXPECT_EQ(field.GetDenom('T'), 1);
  EXPECT_TRUE(owner.Calls.empty());
  EXPECT_FLOAT_EQ(field.GetPerHead(), 20);
  EXPECT_FLOAT_EQ(field.GetDailyPerHead(), 2);
  const int first = static_cast<int>(EncodeDate(2024, 1, 1));
  ASSERT_EQ(owner.Calls.size(), 2u);
  EXPECT_EQ(owner.Calls[0], (TFakePeriodOwner::TCall{'H', first, first + 9, 3}));
  // A letter the owner does not answer gives 0, and so does every value divided by it.
  EXPECT_EQ(field.GetPerMilker(), 0);
  EXPECT_EQ(field.GetDailyPerTotalHa(), 0);
}

TEST(DataNode, DenominatorOfASetNodeSpansTheSetAndIsZeroWhenEmpty) {
  TFakePeriodOwner owner;
  owner.Denoms['A'] = 4;
  TPeriodList list(&owner);
  TPeriodSet& set = list.GetAll();
  TTestResultNode root(&set);
  TSimpleField& field = root.Add<TSimpleField>("Value");
  field.SetTotal(100);
  EXPECT_EQ(field.GetDenom('A'), 0);
  EXPECT_TRUE(owner.Calls.empty());
  set.AddPointer(&AddTestPeriod(list, EncodeDate(2024, 1, 1), EncodeDate(2024, 1, 31)));
  set.AddPointer(&AddTestPeriod(list, EncodeDate(2024, 2, 1), EncodeDate(2024, 2, 29)));
  EXPECT_FLOAT_EQ(field.GetPerTotalHa(), 25);
  const int first = static_cast<int>(EncodeDate(2024, 1, 1));
  ASSERT_EQ(owner.Calls.size(), 1u);
  EXPECT_EQ(owner.Calls[0], (TFakePeriodOwner::TCall{'A', first, first + 59, -1}));
}

TEST(DataNode, DenominatorsNeedAnOwnerThatAnswersThem) {
  TTestObject plainOwner(nullptr);
  for (TUndoObject* owner : {static_cast<TUndoObject*>(nullptr), static_cast<TUndoObject*>(&plainOwner)}) {
    TPeriodList list(owner);
    TPeriod& period = AddTestPeriod(list, EncodeDate(2024, 1, 1), EncodeDate(2024, 1, 10));
    TSimpleField field(&period);
    EXPECT_THROW(field.GetPerHead(), std::logic_error);
    EXPECT_THROW(list.GetDenom('G', 1, 2), std::logic_error);
  }
}

TEST(DataNode, DaysDatesAndSinglePeriodComeFromTheParent) {
  TPeriodList list(nullptr);
  TPeriod& period = AddTestPeriod(list, EncodeDate(2024, 3, 1), EncodeDate(2024, 3, 31));
  TTestResultNode root(&period);
  TSimpleField& field = root.Add<TSimpleField>("Value");
  EXPECT_EQ(field.GetDays(), 31);
  EXPECT_EQ(field.GetStartDate(), EncodeDate(2024, 3, 1));
  EXPECT_EQ(field.GetEndDate(), EncodeDate(2024, 3, 31));
  EXPECT_TRUE(field.GetIsSinglePeriod());
  // Once known, the day count is kept until SetDays.
  period.SetEndDate(EncodeDate(2024, 3, 10));
  EXPECT_EQ(field.GetDays(), 31);
  root.SetDays(10);
  EXPECT_EQ(field.GetDays(), 10);

  TTestResultNode setRoot(&list.GetAll());
  EXPECT_FALSE(setRoot.Add<TSimpleField>("Value").GetIsSinglePeriod());
  // An empty set has no dates.
  EXPECT_THROW(setRoot.GetStartDate(), std::out_of_range);
}

// A node keeps its parent in one word with the parent's kind: each kind reads back as given, and a node without a
// parent answers as a root that nothing answers.
TEST(DataNode, EachKindOfParentReadsBackAsGiven) {
  TPeriodList list(nullptr);
  TPeriod& period = AddTestPeriod(list, EncodeDate(2024, 3, 1), EncodeDate(2024, 3, 31));
  TPeriodSet& set = list.GetAll();
  set.AddPointer(&period);
  set.SetDays(29);  // a set keeps days of its own
  TTestResultNode node(&period);
  const struct {
    const char* Name;
    TDataNodeParent Parent;
    float Days;
  } cases[] = {
      {"period", TDataNodeParent(&period), 31},
      {"set", TDataNodeParent(&set), 29},
      {"node", TDataNodeParent(static_cast<TDataNode*>(&node)), 31},
      {"none", TDataNodeParent(nullptr), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TSimpleField field(c.Parent);
    EXPECT_EQ(field.GetParent().Period, c.Parent.Period);
    EXPECT_EQ(field.GetParent().Set, c.Parent.Set);
    EXPECT_EQ(field.GetParent().Node, c.Parent.Node);
    const bool none = !c.Parent.Period && !c.Parent.Set && !c.Parent.Node;
    EXPECT_EQ(field.GetDays(), c.Days);
    EXPECT_EQ(field.GetStartDate(), none ? 0 : EncodeDate(2024, 3, 1));
    EXPECT_EQ(field.GetEndDate(), none ? 0 : EncodeDate(2024, 3, 31));
    EXPECT_EQ(field.GetIsSinglePeriod(), c.Parent.Period || c.Parent.Node);
    EXPECT_EQ(field.GetDenom('T'), 1);
    if (none) {
      EXPECT_EQ(field.GetDenom('H'), 0);
      EXPECT_EQ(field.GetGrazeArea(ppMean), 0);
    } else {
      // The list has no owner to answer a letter, whichever way the node reaches it.
      EXPECT_THROW(field.GetDenom('H'), std::logic_error);
    }
  }
}

// Setting days walks only as deep as nodes hold days of their own; every node, read before or after, sees the
// latest days of the nearest node above it that was set.
TEST(DataNode, SetDaysReachesNodesReadOrSetBeforeAndAfter) {
  TPeriodList list(nullptr);
  TPeriod& period = AddTestPeriod(list, EncodeDate(2024, 3, 1), EncodeDate(2024, 3, 31));
  TTestResultNode root(&period);
  TTestResultNode& middle = root.Add<TTestResultNode>("Middle");
  TCompoundField& compound = middle.Add<TCompoundField>("Compound");
  TSimpleField& leaf = middle.Add<TSimpleField>("Leaf");
  TSimpleField& other = root.Add<TSimpleField>("Other");

  // A fresh tree: nothing below holds days, so the set stops at the root and every node reads it later.
  root.SetDays(20);
  EXPECT_EQ(compound.GetFinish().GetDays(), 20);
  EXPECT_EQ(leaf.GetDays(), 20);
  // Those read now hold days: a new set reaches them, and the nodes not yet read still read it from above.
  root.SetDays(12);
  const TDataNode* const kNodes[] = {&compound.GetFinish(), &leaf, &compound.GetStart(), &other, &middle};
  for (const TDataNode* node : kNodes)
    EXPECT_EQ(node->GetDays(), 12);
  // Days set directly below an unread node are followed by the next set above it.
  TTestResultNode fresh(&period);
  TCompoundField& deep = fresh.Add<TTestResultNode>("Middle").Add<TCompoundField>("Compound");
  deep.GetStart().SetDays(3);
  fresh.SetDays(7);
  EXPECT_EQ(deep.GetStart().GetDays(), 7);
  EXPECT_EQ(deep.GetFinish().GetDays(), 7);
  // Unknown days passed down make every node read its parent again, up to the period.
  fresh.SetDays(-1);
  EXPECT_EQ(deep.GetStart().GetDays(), 31);
}

TEST(DataNode, NodesOfDifferentShapesDoNotCombine) {
#ifdef NDEBUG
  GTEST_SKIP() << "the optimised build trusts the shapes";
#endif
  TSimpleField simple(nullptr);
  TTransactionField transaction(nullptr);
  EXPECT_THROW(simple.AddFrom(transaction), std::logic_error);
  EXPECT_THROW(transaction.AddAdjacent(simple, true, true), std::logic_error);
  TTestResultNode one, two;
  one.Add<TSimpleField>("A");
  EXPECT_THROW(one.CopyFrom(two), std::logic_error);
}

// An AddFrom pass asks the grazed areas and dates once of the nodes it starts at, and of each node on the way that
// answers areas for the nodes below it: every node gets what it would get by climbing its own tree, wherever the pass
// starts.
TEST(DataNode, AddFromGivesEachNodeTheAreasAndDatesOfItsOwnTree) {
  TPeriodList list(nullptr);
  TPeriod& sourcePeriod = AddTestPeriod(list, Day(2024, 1, 1), Day(2024, 1, 20));
  TPeriod& receiverPeriod = AddTestPeriod(list, Day(2024, 1, 11), Day(2024, 1, 20));
  TTree source(&sourcePeriod);
  source.Root.GrazeArea = 5;
  source.Inner.GrazeArea = 20;
  source.Direct.SetTotal(200);  // 40 per grazed ha at the root, 2 a day
  source.Nested.SetTotal(200);  // 10 per grazed ha inside, 0.5 a day
  source.Rates.SetTotal(40);
  source.Rates.GetStart().SetTotal(20);   // 1 a day
  source.Rates.GetFinish().SetTotal(60);  // 3 a day
  source.Opening.SetCount(8);

  const struct {
    const char* name;
    TDataNode& (*start)(TTree&);
  } kStarts[] = {
      {"from the roots", [](TTree& ATree) -> TDataNode& { return ATree.Root; }},
      {"from the inner nodes", [](TTree& ATree) -> TDataNode& { return ATree.Inner; }},
  };
  for (const auto& c : kStarts) {
    SCOPED_TRACE(c.name);
    TTree receiver(&receiverPeriod);
    receiver.Root.GrazeArea = 10;
    receiver.Inner.GrazeArea = 40;
    c.start(receiver).AddFrom(c.start(source));
    if (&c.start(receiver) == &receiver.Inner) receiver.Direct.AddFrom(source.Direct);
    // Half the source's days: half its totals; per grazed ha, the receiver's own value plus the source's daily one
    // over the receiver's days.
    EXPECT_FLOAT_EQ(receiver.Direct.GetTotal(), 100);
    EXPECT_FLOAT_EQ(receiver.Direct.GetStoredPerGrazeHa1(), 100.0f / 10 + 2 * 10);
    EXPECT_FLOAT_EQ(receiver.Nested.GetTotal(), 100);
    EXPECT_FLOAT_EQ(receiver.Nested.GetStoredPerGrazeHa1(), 100.0f / 40 + 0.5f * 10);
    // The receiver is the second half of the source: the rates at its first and last day.
    EXPECT_FLOAT_EQ(receiver.Rates.GetStart().GetDaily(), 2);
    EXPECT_FLOAT_EQ(receiver.Rates.GetFinish().GetDaily(), 3);
    // An opening balance comes whole only into a period that opens on the source's first day.
    EXPECT_FLOAT_EQ(receiver.Opening.GetCount(), 4);
  }
}

TEST(DataNode, AddFromPlacesTheSourceOnceForEveryFieldWithStartAndFinish) {
  TPeriodList list(nullptr);
  // 30 days of June 2023: rates rising from 1 to 4 a day, a cover rising from 1000 to 1300.
  TPeriod& sourcePeriod = AddTestPeriod(list, Day(2023, 6, 1), Day(2023, 6, 30));
  TTree source(&sourcePeriod);
  for (TCompoundField* rates : {&source.RootRates, &source.Rates}) {
    rates->GetStart().SetTotal(30);
    rates->GetFinish().SetTotal(120);
  }
  source.Cover.GetStart().SetTotal(1000);
  source.Cover.GetFinish().SetTotal(1300);

  const struct {
    const char* name;
    double start, end;
    float startRate, finishRate, startCover, finishCover;
  } kCases[] = {
      {"inside the source", Day(2023, 6, 11), Day(2023, 6, 20), 2, 3, 1100, 1200},
      {"a year later: the source is moved into the receiver's year", Day(2024, 6, 11), Day(2024, 6, 20), 2, 3, 1100,
       1200},
      {"past the source's end once moved: no start or finish", Day(2024, 6, 25), Day(2024, 7, 5), 0, 0, 0, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TTree receiver(&AddTestPeriod(list, c.start, c.end));
    receiver.Root.AddFrom(source.Root);
    for (TCompoundField* rates : {&receiver.RootRates, &receiver.Rates}) {
      EXPECT_FLOAT_EQ(rates->GetStart().GetDaily(), c.startRate);
      EXPECT_FLOAT_EQ(rates->GetFinish().GetDaily(), c.finishRate);
    }
    EXPECT_FLOAT_EQ(receiver.Cover.GetStart().GetTotal(), c.startCover);
    EXPECT_FLOAT_EQ(receiver.Cover.GetFinish().GetTotal(), c.finishCover);
  }
}
