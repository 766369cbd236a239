// The rules of the disposal editor: the source list by species and mob state, the draft list, the rule lists with
// their amount fields and the rule rows' layout.
#include "frames/events/rules/dispose_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frames/events/rules/transaction_view_rules.h"
#include "model/events/dispose_event.h"
#include "support/event_fixture.h"

namespace {

// The cast is unchecked, so this holds only while `AddByType(etSale)` gives a `TDisposeEvent`. The
// reference comes out of the fixture's events, so callers keep the fixture alive in the same
// scope.
TDisposeEvent& AddSale(TEventFixture& AFixture) {
  return *static_cast<TDisposeEvent*>(AFixture.Events().AddByType(etSale));
}

// Texts and objects are split into plain vectors so that a mismatch prints readable values and
// shows which half of the item is wrong.
std::vector<std::string> Texts(const std::vector<TRuleListItem>& AItems) {
  std::vector<std::string> texts;
  for (const auto& i : AItems) texts.push_back(i.Text);
  return texts;
}

std::vector<int> Objects(const std::vector<TRuleListItem>& AItems) {
  std::vector<int> objects;
  for (const auto& i : AItems) objects.push_back(i.Object);
  return objects;
}

}  // namespace

// The list starts with the whole mob, then takes the lactating items 1 to 5 and the pregnant items
// 6 and 7, provided the mob can be mated. Dairy gets the whole mob alone, whatever its state or
// stored source.
TEST(DisposeRulesTest, SourceListBySpeciesAndMobState) {
  const struct {
    const char* name;
    TSpecies species;
    bool canBeMated;
    bool pregnant;
    bool lactating;
    // The stored source is added at the end when the state did not already list it, so an old
    // event can still show its choice. For pregnant beef with source 4 the objects run 0, 6, 7, 4,
    // so they are not in ascending order. Source 0 is already the first item, and -1 adds nothing.
    int source;
    std::vector<std::string> texts;
    std::vector<int> objects;
  } kCases[] = {
      {"cannot be mated", spSheep, false, true, true, 0, {"Whole Mob"}, {0}},
      {"lactating sheep",
       spSheep,
       true,
       false,
       true,
       0,
       {"Whole Mob", "Dry ewes", "Ewes w/lambs", "Lambs", "Ewe lambs", "Ram lambs"},
       {0, 1, 2, 3, 4, 5}},
      {"pregnant beef", spBeef, true, true, false, 0, {"Whole Mob", "Cows in calf", "Empty cows"}, {0, 6, 7}},
      {"pregnant and lactating deer",
       spDeer,
       true,
       true,
       true,
       0,
       {"Whole Mob", "Dry hinds", "Hinds w/fawns", "Fawns", "Hind fawns", "Stag fawns", "Hinds in fawn",
        "Empty hinds"},
       {0, 1, 2, 3, 4, 5, 6, 7}},
      {"stored source kept though the mob cannot be mated", spSheep, false, false, false, 3, {"Whole Mob", "Lambs"},
       {0, 3}},
      {"stored source after the state's items", spBeef, true, true, false, 4,
       {"Whole Mob", "Cows in calf", "Empty cows", "Heifer calves"}, {0, 6, 7, 4}},
      {"mated but neither pregnant nor lactating", spSheep, true, false, false, 0, {"Whole Mob"}, {0}},
      {"a source the list cannot show", spSheep, false, false, false, -1, {"Whole Mob"}, {0}},
      {"dairy", spDairy, true, true, true, 2, {"Whole Mob"}, {0}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const auto items = DisposeSourceItems(c.species, c.canBeMated, c.pregnant, c.lactating, c.source);
    EXPECT_EQ(Texts(items), c.texts);
    // The object, not the row number, identifies the source: in the pregnant beef list row 1
    // carries 6. Code that took the row for the source would pick dry stock there.
    EXPECT_EQ(Objects(items), c.objects);
  }
}

// The items here carry 0, 6 and 7, so index 7 is found at row 2. Index 3 is a real source that
// this list lacks, and -1 is no source; both fall back to row 0, the whole mob, so some row is
// always selected.
TEST(DisposeRulesTest, SelectedSourceIsTheItemCarryingTheIndex) {
  const auto items = DisposeSourceItems(spBeef, true, true, false, 0);
  EXPECT_EQ(SelectedSourceItem(items, 7), 2);
  EXPECT_EQ(SelectedSourceItem(items, 0), 0);
  EXPECT_EQ(SelectedSourceItem(items, 3), 0);
  EXPECT_EQ(SelectedSourceItem(items, -1), 0);
}

TEST(DisposeRulesTest, SourceListIndexesAreTheModelsSourceIndexes) {
  // The list's objects are written through the disposal's source index, which maps them to the model's sources.
  const struct {
    int index;
    TSaleSource source;
  } kCases[] = {{0, dpsAll},           {1, dpsDry},           {2, dpsLact},  {3, dpsOffspringAll},
                {4, dpsOffspringFemale}, {5, dpsOffspringMale}, {6, dpsPreg}, {7, dpsEmpty}};
  TEventFixture fixture;
  TDisposeEvent& event = AddSale(fixture);
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.index);
    // One event serves all rows, so each write must fully replace the last source. Reading back
    // both the source and the index checks the mapping in both directions; a change to one side
    // alone fails here.
    event.SetSourceIndex(c.index);
    EXPECT_EQ(event.GetSource(), c.source);
    EXPECT_EQ(event.GetSourceIndex(), c.index);
  }
}

TEST(DisposeRulesTest, DraftList) {
  EXPECT_EQ(DraftItems(), (std::vector<std::string>{"Random", "Heaviest", "Lightest"}));
  const struct {
    TSaleRuleType type;
    int item;
  } kCases[] = {{rtRandom, 0}, {rtAboveWt, 1}, {rtBelowWt, 2}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.item);
    // The two functions must stay inverses for these three types, since one chooses the item to
    // show and the other turns a chosen item back into a type.
    EXPECT_EQ(DraftItemForRuleType(c.type), c.item);
    EXPECT_EQ(RuleTypeForDraftItem(c.item), c.type);
    // Only the random draft, item 0, does not show the adults; both weight orders do.
    EXPECT_EQ(DraftShowsAdults(c.item), c.item != 0);
  }
  // A rule type that has no entry in the draft list gives -1 rather than falling back to Random.
  EXPECT_EQ(DraftItemForRuleType(rtEarly), -1);
}

// The first entry is "None" for a keep rule, "All" for a sell rule and "All the Rest" for a sell
// rule after a keep rule. The draft type words the others, and a random draft has no cut-off
// entry, so its list stops at three. The selected entry follows the verb: 0 for all or none, 1 for
// a number, 2 for a percentage, 3 for a cut-off.
TEST(DisposeRulesTest, RuleListsAndAmountFields) {
  using TItems = std::vector<std::string>;
  const struct {
    const char* name;
    TSaleVerb verb;
    TSaleRuleType type;
    bool keepRule;
    bool afterKeep;
    const char* suffix;
    TItems items;
    int selected;
    // Only a percentage gets a decimal, so 12.5 can be shown in full; numbers and cut-offs are
    // whole.
    int decimals;
    bool readOnly;
    double amount;
  } kCases[] = {
      {"sell after a keep rule, heaviest first", svNumber, rtAboveWt, false, true, "",
       {"All the Rest", "Next", "Next %", "Above"}, 1, 0, false, 20},
      {"sell, heaviest first", svCutOff, rtAboveWt, false, false, "kg", {"All", "Top", "Top %", "Above"}, 3, 0,
       false, 45},
      {"sell, lightest first", svPercent, rtBelowWt, false, false, "%", {"All", "Bottom", "Bottom %", "Below"}, 2,
       1, false, 12.5},
      {"sell at random", svPercent, rtRandom, false, false, "%", {"All", "Number", "Percent"}, 2, 1, false, 12.5},
      {"sell at random after a keep rule", svNumber, rtRandom, false, true, "", {"All the Rest", "Number", "Percent"},
       1, 0, false, 20},
      {"all shows 0", svAll, rtRandom, false, false, "", {"All", "Number", "Percent"}, 0, 0, true, 0},
      {"keep rule, heaviest first", svNumber, rtAboveWt, true, false, "", {"None", "Top", "Top %", "Above"}, 1, 0,
       false, 20},
      {"keep rule never reads Next", svNone, rtBelowWt, true, true, "", {"None", "Bottom", "Bottom %", "Below"}, 0,
       0, true, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Rows that expect a read-only amount pass 9 instead of their own 0. If `LoadRule` merely
    // handed the amount through, the result would be 9 and the expected 0 would fail.
    const TRuleDisplay d = LoadRule(c.verb, c.type, c.keepRule, c.afterKeep, c.readOnly ? 9 : c.amount, c.suffix);
    EXPECT_EQ(d.Items, c.items);
    EXPECT_EQ(d.Selected, c.selected);
    EXPECT_EQ(d.Decimals, c.decimals);
    EXPECT_EQ(d.Suffix, c.suffix);
    EXPECT_EQ(d.AmountReadOnly, c.readOnly);
    // `ZeroDisplay` is expected to be the exact opposite of read-only in each row.
    EXPECT_EQ(d.ZeroDisplay, !c.readOnly);
    EXPECT_EQ(d.Amount, c.amount);
  }
  // A read-only amount shows 0 whatever the rule holds.
  EXPECT_EQ(LoadRule(svAll, rtAboveWt, false, false, 17, "").Amount, 0);
}

TEST(DisposeRulesTest, SuffixesComeFromTheRule) {
  // The amount field takes the rule's own suffix: "%" for a percentage, "kg" for a cut-off drafted by weight.
  TEventFixture fixture;
  TDisposeEvent& event = AddSale(fixture);
  TSaleRule& sell = event.GetSell();
  // The type is set to a weight order because the random list has no cut-off entry, and the second
  // half of this test needs one.
  event.SetRuleType(rtAboveWt);
  sell.SetVerb(svPercent);
  EXPECT_EQ(LoadRule(sell.GetVerb(), event.GetRuleType(), false, false, sell.GetAmount(), sell.GetSuffix()).Suffix,
            "%");
  // Only the verb changes between the two checks, so the suffix must be read from the rule again
  // after each change of verb; one kept from before would still say "%".
  sell.SetVerb(svCutOff);
  EXPECT_EQ(LoadRule(sell.GetVerb(), event.GetRuleType(), false, false, sell.GetAmount(), sell.GetSuffix()).Suffix,
            "kg");
}

// Item 0 is the one entry whose verb depends on the kind of rule. Items outside the list, such as
// 4 or -1 for no selection, give `svNone` even for a sell rule, so a missing selection never turns
// into selling all.
TEST(DisposeRulesTest, RuleItemsGiveVerbs) {
  const struct {
    int item;
    bool keep;
    TSaleVerb verb;
  } kCases[] = {{0, true, svNone},  {0, false, svAll},   {1, false, svNumber}, {2, true, svPercent},
                {3, false, svCutOff}, {4, false, svNone}, {-1, false, svNone}};
  for (const auto& c : kCases) {
    // Item 0 appears twice, so the trace names the kind of rule as well to tell the two rows
    // apart.
    SCOPED_TRACE(testing::Message() << c.item << (c.keep ? " keep" : " sell"));
    EXPECT_EQ(VerbForRuleItem(c.item, c.keep), c.verb);
  }
}

TEST(DisposeRulesTest, NegativeKeepAmountIsStoredAsZero) {
  EXPECT_EQ(KeepAmountToStore(-5), 0);
  EXPECT_EQ(KeepAmountToStore(12), 12);
  // The rule itself refuses a negative number and keeps the old one, which is why the editor writes 0 instead.
  TEventFixture fixture;
  TDisposeEvent& event = AddSale(fixture);
  TSaleRule& keep = event.GetKeep();
  keep.SetVerb(svNumber);
  // The 20 is there to be kept: when -5 is then refused, reading 20 shows that the refusal leaves
  // the old number and does not reset it.
  keep.SetAmount(20);
  keep.SetAmount(-5);
  EXPECT_EQ(keep.GetNumber(), 20);
  keep.SetAmount(static_cast<float>(KeepAmountToStore(-5)));
  EXPECT_EQ(keep.GetNumber(), 0);
}

// With these numbers the first rule row starts at 8 + 40 + 8 = 56 and the second at 56 + 40 + 8 =
// 104. One button is shown at a time, on the upper row: "-" while the keep rule is there, "+" on
// the sell row when it is not.
TEST(DisposeRulesTest, KeepRuleLayout) {
  const TRuleLayout keep = DisposeRuleLayout(true, 8, 40, 40);
  EXPECT_TRUE(keep.KeepShown);
  EXPECT_EQ(keep.KeepTop, 56);
  EXPECT_EQ(keep.SellTop, 104);
  EXPECT_TRUE(keep.KeepButton);
  EXPECT_FALSE(keep.SellButton);
  EXPECT_STREQ(keep.ButtonCaption, "-");
  // With the keep rule hidden the sell row moves up into its place at 56, so no gap is left.
  const TRuleLayout sell = DisposeRuleLayout(false, 8, 40, 40);
  EXPECT_FALSE(sell.KeepShown);
  EXPECT_EQ(sell.SellTop, 56);
  EXPECT_FALSE(sell.KeepButton);
  EXPECT_TRUE(sell.SellButton);
  EXPECT_STREQ(sell.ButtonCaption, "+");
}

// The three offspring sources open the offspring view and dry stock the adults view. The -1 says
// that the source names neither view, so a caller must test for it before using the result as a
// view.
TEST(DisposeRulesTest, SourceChoosesTheView) {
  const struct {
    TSaleSource source;
    int view;
  } kCases[] = {{dpsOffspringAll, kOffspringView}, {dpsOffspringFemale, kOffspringView},
                {dpsOffspringMale, kOffspringView}, {dpsDry, kAdultsView},
                {dpsAll, -1},                       {dpsLact, -1},
                {dpsPreg, -1}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(static_cast<int>(c.source));
    EXPECT_EQ(ViewForSource(c.source), c.view);
  }
}
