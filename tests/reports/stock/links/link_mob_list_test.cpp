// The mob linkage diagram without widgets: which mobs stand on it, the links of weaning, transfers and ageing, the
// feedback paths, the places on the circle, the arrows and the legend.
#include "reports/stock/links/link_mob_list.h"

#include <gtest/gtest.h>

#include "model/core/farmlet_data.h"
#include "model/core/farmlet_list.h"
#include "model/events/sale_rule.h"
#include "model/events/transfer_out.h"
#include "platform/canvas/system_colors.h"
#include "reports/stock/links/link_arrow.h"
#include "support/enterprise_plan.h"

namespace {

// Tests a graph of mobs through its stages: mobs are collected from an enterprise or the whole
// plan, BuildLinks gives each mob its outgoing links, and EstablishLoops then marks the feedback
// paths. The fixture builds a farm with two sheep mobs, and its helpers add transfers between them
// and read back a mob's single link. The last test needs no farm: it checks the circle layout,
// arrow geometry and legend rows on plain numbers.
class LinkMobListTest : public ::testing::Test {
protected:
  LinkMobListTest()
      : FSheep(S.AddEnterprise(spSheep, "Sheep")), FEwes(S.AddMob(FSheep, "Ewes")), FLambs(S.AddMob(FSheep, "Lambs")) {}

  // A transfer of AFrom into the mob named ATo: of offspring when AOffspring, of a fixed number or by a rule.
  static TTransferOut& Transfer(TMob& AFrom, const char* ATo, bool AOffspring, TSaleVerb AVerb) {
    // The date lies inside the fixture's run, twelve months from July 2020. The source, verb and
    // number are set before RefreshSets, so the refreshed sets see the finished event.
    TTransferOut& out = AddTestTransfer(AFrom, ATo, EncodeDate(2020, 12, 1));
    out.SetSource(AOffspring ? dpsOffspringAll : dpsAll);
    out.GetSell().SetVerb(AVerb);
    if (AVerb == svNumber) out.GetSell().SetNumber(10);
    AFrom.GetEvents().RefreshSets();
    return out;
  }
  static const mob_links::TLink& OnlyLink(const mob_links::TLinkMobList& AList, int AMob) {
    // EXPECT is used because a fatal ASSERT cannot stand in a function that returns a value.
    EXPECT_EQ(AList.GetMob(AMob).FLinks.Count(), 1);
    return AList.GetMob(AMob).FLinks.GetLink(0);
  }

  // Members initialise in declaration order, so the plan must stay ahead of the references bound
  // to what it creates, and the enterprise ahead of its mobs.
  TEnterprisePlan S{202007, 12, true};
  TEnterprise& FSheep;
  TMob& FEwes;
  TMob& FLambs;
};

TEST_F(LinkMobListTest, WeaningAndAFixedTransferBackMakeNoFeedbackPath) {
  // The destination is given by name, so this first makes sure that the name resolved to a mob.
  ASSERT_NE(Transfer(FEwes, "Lambs", true, svAll).GetDest().GetMob(), nullptr);
  Transfer(FLambs, "Ewes", false, svNumber);
  mob_links::TLinkMobList list;
  list.AddMobsFromEnterprise(FSheep, -1);
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list.GetMob(0).FName, "Ewes");
  EXPECT_EQ(list.GetMob(1).FSpecies, spSheep);
  list.BuildLinks();
  list.EstablishLoops();
  const mob_links::TLink& weaning = OnlyLink(list, 0);
  EXPECT_EQ(weaning.FDest, &list.GetMob(1));
  EXPECT_EQ(weaning.FMode, mob_links::lmWean);
  EXPECT_EQ(weaning.GetColor(), RGBColor(255, 0, 0));
  // Ewes to Lambs and back is a circle, yet the return moves a fixed 10 head, so the link counts
  // as bounded and no loop is marked.
  const mob_links::TLink& back = OnlyLink(list, 1);
  EXPECT_EQ(back.FMode, mob_links::lmTransfer);
  EXPECT_EQ(back.GetColor(), RGBColor(0, 128, 0));
  EXPECT_TRUE(back.FBounded);
  EXPECT_FALSE(weaning.FLoop);
  EXPECT_FALSE(list.GetAnyLoop());
}

// A rule-based transfer closing the circle makes the whole search path bold, the link leading in from outside too.
TEST_F(LinkMobListTest, ARuleBasedTransferClosingACircleMarksThePath) {
  TMob& bought = S.AddMob(FSheep, "Bought");
  Transfer(bought, "Ewes", false, svAll);
  Transfer(FEwes, "Lambs", true, svAll);
  // A percentage replaces the fixed number of the test above, and that is what turns the same
  // circle into feedback.
  Transfer(FLambs, "Ewes", false, svPercent);
  mob_links::TLinkMobList list;
  list.AddMobsFromEnterprise(FSheep, -1);
  list.BuildLinks();
  list.EstablishLoops();
  ASSERT_EQ(list.Count(), 3);
  EXPECT_TRUE(OnlyLink(list, 0).FLoop);
  EXPECT_TRUE(OnlyLink(list, 1).FLoop);
  EXPECT_TRUE(OnlyLink(list, 2).FLoop);
  EXPECT_TRUE(list.GetAnyLoop());
}

TEST_F(LinkMobListTest, MobsByUnitAndSpeciesAndTheAgeingLink) {
  TEnterprise& beef = S.AddEnterprise(spBeef, "Beef");
  S.AddMob(beef, "Steers");
  mob_links::TLinkMobList list;
  list.AddMobsFromPlan(S.Plan, spBeef, -1);
  ASSERT_EQ(list.Count(), 1);
  EXPECT_EQ(list.GetMob(0).FName, "Steers");
  EXPECT_EQ(list.GetMob(0).FSpecies, spBeef);

  // Unit index 1, used below, needs at least two units in the list.
  TFarmletData& units = S.Plan.GetFarmlets();
  while (units.Count() < 2) units.GetList().AddItem();
  FLambs.SetInitialUnit(1);
  FLambs.GetAllocation().TouchAll();
  FEwes.GetAllocation().TouchAll();
  // Without clearing, Steers from the first fill would still be counted.
  list.Clear();
  list.AddMobsFromPlan(S.Plan, spSheep, 1);
  ASSERT_EQ(list.Count(), 1);
  EXPECT_EQ(list.GetMob(0).FMob, &FLambs);

  // On a long-term farm a mob aged from another is fed by it.
  S.SetLongTerm(true);
  // The ageing is set on the receiving mob, but the link is expected on the source: Ewes, at index
  // 0, points to Lambs.
  FLambs.SetOtherMob(&FEwes);
  FLambs.SetOpenState(osAged);
  list.Clear();
  list.AddMobsFromEnterprise(FSheep, -1);
  list.BuildLinks();
  const mob_links::TLink& ageing = OnlyLink(list, 0);
  EXPECT_EQ(ageing.FMode, mob_links::lmAge);
  EXPECT_EQ(ageing.GetColor(), RGBColor(0, 0, 255));
  EXPECT_EQ(ageing.FDest->FMob, &FLambs);
}

TEST(LinkGeometry, PlacesOnTheCircleArrowsAndLegend) {
  mob_links::TLinkMobList list;
  list.PositionMobs();  // no mob: nothing to place
  for (int i = 0; i < 4; ++i) list.Add();
  list.FCX = 200;
  list.FCY = 150;
  list.FRadius = 100;
  list.PositionMobs();
  // Four mobs stand a quarter turn apart, starting right of the centre and going anticlockwise on
  // screen, where y grows downwards: the second is at (200, 150 - 100).
  const TPoint kWant[] = {{300, 150}, {200, 50}, {100, 150}, {200, 250}};
  // The flag does not follow from x alone: the second and fourth mobs both have x = 200, but only
  // the second counts as left.
  const bool kLeft[] = {false, true, true, false};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ((TPoint{list.GetMob(i).FX, list.GetMob(i).FY}), kWant[i]);
    EXPECT_EQ(list.GetMob(i).FIsLeft, kLeft[i]);
  }

  // With size 5 both ends are drawn in by 10, from 0 to 10 and from 100 to 90. The head's corners
  // lie 5 behind the tip and 5 to either side.
  const mob_links::TArrow right = mob_links::ArrowBetween({0, 0}, {100, 0}, 5);
  EXPECT_EQ(right.Start, (TPoint{10, 0}));
  EXPECT_EQ(right.Tip, (TPoint{90, 0}));
  EXPECT_TRUE(right.HasHead);
  EXPECT_EQ(right.Left, (TPoint{85, -5}));
  EXPECT_EQ(right.Right, (TPoint{85, 5}));
  // Coinciding ends give no direction, so there is no head to draw.
  EXPECT_FALSE(mob_links::ArrowBetween({5, 5}, {5, 5}, 5).HasHead);

  // A long-term farm has the extra Ageing row, which moves the later rows down by one: Weaning is
  // row 3 there and row 2 otherwise. The feedback row after it stays blank and upright unless a
  // loop exists.
  const struct {
    int row;
    bool longTerm, loop;
    const char* caption;
    bool italic;
  } kLegend[] = {
      {0, true, false, "", false},          {1, true, false, "Ageing", false},
      {2, true, false, "Transfers", false}, {3, true, false, "Weaning", false},
      {4, true, false, "", false},          {4, true, true, "Feedback paths shown bold", true},
      {0, false, false, "", false},         {1, false, false, "Transfers", false},
      {2, false, false, "Weaning", false},  {3, false, true, "Feedback paths shown bold", true},
  };
  for (const auto& c : kLegend) {
    SCOPED_TRACE(std::to_string(c.row) + (c.longTerm ? " long-term" : ""));
    const mob_links::TLegendRow row = mob_links::LegendRow(c.row, c.longTerm, c.loop);
    EXPECT_EQ(row.Caption, c.caption);
    EXPECT_EQ(row.Italic, c.italic);
  }
}

}  // namespace
