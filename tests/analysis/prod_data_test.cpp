/*
 * Checks the production figures that TProdData gathers from a mob, an enterprise or a whole plan.
 * A test adds events to the mobs of a small farm, fills the tree, and reads the month, sub-month
 * and display periods, whose number and weight fields have slots such as Sold or Died. Events and
 * the switches that steer the gathering must be in place before a fill, so the tests fill again
 * after changing them. The display alone can be rebuilt from what the last fill held, and derived
 * amounts read the tree's switches at the moment they are asked for.
 */
#include "analysis/prod_data.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "analysis/prod_data_list.h"
#include "model/events/death.h"
#include "model/events/lost.h"
#include "model/events/purchase.h"
#include "model/stock/ownership.h"
#include "support/analysis_farm.h"

namespace {

using namespace analysis_events;

// Every test starts with a new farm whose run is January to March 2024 and a tree that has not
// been filled. Members initialise in the order they are declared, so F must stay above Sheep and
// Ewes, which are references into it, and Sheep above Ewes, whose initialiser uses it.
class ProdData : public ::testing::Test {
protected:
  TAnalysisFarm F{202401, 3};
  TEnterprise& Sheep = F.Farm.AddEnterprise(spSheep, "Sheep");
  TTestMob& Ewes = F.AddMob(Sheep, "Ewes");
  TProdData Tree;

  // The month period of the code, which must exist.
  TProdPeriod& Month(int ACode) {
    // Sub-code 0 asks for the whole month; the sub-month list is searched with 1 to 3 instead.
    TProdPeriod* period = Tree.GetMonths().GetByCode(ACode, 0);
    EXPECT_NE(period, nullptr);
    return *period;
  }
};

TEST_F(ProdData, PeriodsCoverTheDisplayRangeOrWithKPIExtractTheRun) {
  F.SetDisplay(202402, 2);
  Tree.FillFromMob(Ewes, -1, false);
  ASSERT_EQ(Tree.GetMonths().GetCount(), 2);
  // Each month splits into three sub-months, so February and March give six. Index 2 is the last
  // third of February, which runs to the 29th in a leap year, and index 4 is the second third of
  // March.
  ASSERT_EQ(Tree.GetSubMonths().GetCount(), 6);
  EXPECT_EQ(Tree.GetMonths().GetPeriod(0)->MonthCode, 202402);
  const TProdPeriod& third = *Tree.GetSubMonths().GetPeriod(2);
  EXPECT_EQ(third.SubCode, 3);
  EXPECT_EQ(third.StartDate, D(2024, 2, 21));
  EXPECT_EQ(third.EndDate, D(2024, 2, 29));
  EXPECT_EQ(Tree.GetSubMonths().GetPeriod(4)->StartDate, D(2024, 3, 11));
  EXPECT_EQ(Tree.Name, "Ewes");

  // Over the run, the display moves without a refill.
  for (int code : {202401, 202402, 202403}) AddMonthCounts(Ewes, code, code % 100 * 10, code % 100 * 10 + 1);
  Tree.KPIExtract = true;
  Tree.FillFromMob(Ewes, -1, false);
  // With KPIExtract the month list covers the three months of the run although the display is
  // still only two long.
  EXPECT_EQ(Tree.GetMonths().GetCount(), 3);
  EXPECT_EQ(Tree.GetDisplay().GetNumber().GetInitial().GetValue(), 20);
  EXPECT_EQ(Tree.GetDisplay().GetNumber().GetFinal().GetValue(), 31);
  F.SetDisplay(202401, 1);
  // January was gathered by the last fill even though it lay outside the display then, so
  // rebuilding the display is enough to reach its 10 and 11.
  Tree.BuildDisplay(F.Cal());
  EXPECT_EQ(Tree.GetDisplay().GetNumber().GetInitial().GetValue(), 10);
  EXPECT_EQ(Tree.GetDisplay().GetNumber().GetFinal().GetValue(), 11);
  EXPECT_EQ(Tree.GetDisplay().StartDate, 0);
}

TEST_F(ProdData, ASaleAddsHeadAndEveryWeightToSold) {
  // 10 head at 40 kg live, 18 kg carcass and 2 kg wool give 400, 180 and 20 kg. Weight comes to
  // 200 with the tree's default code, which is carcass and wool together.
  TSale& sale = AddDisposal<TSale>(Ewes, D(2024, 1, 15), 10, 40, 18, 2);
  Tree.FillFromMob(Ewes, -1, false);
  const TProdPeriod& month = Month(202401);
  EXPECT_EQ(month.GetNumber().GetSold().GetValue(), 10);
  EXPECT_FLOAT_EQ(month.GetLiveWt().GetSold().GetValue(), 400);
  EXPECT_FLOAT_EQ(month.GetCarcWt().GetSold().GetValue(), 180);
  EXPECT_FLOAT_EQ(month.GetWoolWt().GetSold().GetValue(), 20);
  EXPECT_FLOAT_EQ(month.GetWeight().GetSold().GetValue(), 200);
  // The 15th lies in the second third of the month, hence sub-code 2.
  EXPECT_FLOAT_EQ(Tree.GetSubMonths().GetByCode(202401, 2)->GetWeight().GetSold().GetValue(), 200);
  EXPECT_FLOAT_EQ(Tree.GetDisplay().GetNumber().GetSold().GetValue(), 10);

  // A recorded weight stands unless the model's weights are asked for.
  sale.SetDest(sdStore);
  // 10 head at the recorded 45 kg make 450; with UseModelWts the same sale goes back to 10 times
  // 40.
  sale.GetAdult().SetActualLiveWt(45);
  Tree.FillFromMob(Ewes, -1, false);
  EXPECT_FLOAT_EQ(Month(202401).GetLiveWt().GetSold().GetValue(), 450);
  Tree.UseModelWts = true;
  Tree.FillFromMob(Ewes, -1, false);
  EXPECT_FLOAT_EQ(Month(202401).GetLiveWt().GetSold().GetValue(), 400);
}

TEST_F(ProdData, EachKindOfEventLandsInItsSlot) {
  const int day = D(2024, 1, 5);
  // The head counts 1 to 5 all differ, so an event that lands in the wrong slot shows up as a
  // wrong number.
  AddDisposal<TDeath>(Ewes, day, 1, 40, 18, 2);
  AddDisposal<TLost>(Ewes, day, 2, 40, 18, 2);
  AddDisposal<TTransferOut>(Ewes, day, 3, 40, 18, 2);
  // Also a transfer out, but one of offspring with the last flag set: its 4 head go to WeanOut and
  // leave TrOut at 3. At 20 kg each they add 80 kg of live weight.
  TTransferOut& weaning = AddDisposal<TTransferOut>(Ewes, day, 4, 20, 9, 0, true);
  weaning.SetSource(dpsOffspringFemale);
  AddCount<TPurchase>(Ewes, day, 5);
  Tree.FillFromMob(Ewes, -1, false);
  const TProdField& number = Month(202401).GetNumber();
  EXPECT_EQ(number.GetDied().GetValue(), 1);
  EXPECT_EQ(number.GetLost().GetValue(), 2);
  EXPECT_EQ(number.GetTrOut().GetValue(), 3);
  EXPECT_EQ(number.GetWeanOut().GetValue(), 4);
  EXPECT_EQ(number.GetBought().GetValue(), 5);
  EXPECT_FLOAT_EQ(Month(202401).GetLiveWt().GetWeanOut().GetValue(), 80);
}

TEST_F(ProdData, ShearingsAndVelvetingsCountOnceAndOnlyAsTheCodeAllows) {
  // 20 head at 3 kg make 60 kg of wool. Under pcCwt that reaches the live and wool weights, but
  // the Weight field stays at 0 for shearing.
  AddShearing(Ewes, D(2024, 1, 10), 20, 3);
  Tree.Code = pcCwt;
  Tree.FillFromMob(Ewes, -1, false);
  const TProdPeriod& sheared = Month(202401);
  EXPECT_EQ(sheared.GetNumber().GetShear().GetValue(), 20);
  EXPECT_FLOAT_EQ(sheared.GetWeight().GetShear().GetValue(), 0);
  EXPECT_FLOAT_EQ(sheared.GetLiveWt().GetShear().GetValue(), 60);
  EXPECT_FLOAT_EQ(sheared.GetWoolWt().GetShear().GetValue(), 60);

  TEnterprise& deer = F.Farm.AddEnterprise(spDeer, "Deer");
  TTestMob& stags = F.AddMob(deer, "Stags");
  // 5 head at 2 kg make 10 kg, which pcPwt does admit to Weight. The sale adds its 50 kg carcass
  // to Weight and nothing to velvet.
  AddVelveting(stags, D(2024, 1, 12), 5, 2);
  AddDisposal<TSale>(stags, D(2024, 1, 20), 1, 100, 50, 0);
  Tree.Code = pcPwt;
  Tree.FillFromMob(stags, -1, false);
  const TProdPeriod& cut = Month(202401);
  EXPECT_EQ(cut.GetNumber().GetShear().GetValue(), 5);
  EXPECT_FLOAT_EQ(cut.GetWeight().GetShear().GetValue(), 10);
  EXPECT_FLOAT_EQ(cut.GetVelvWt().GetShear().GetValue(), 10);
  EXPECT_FLOAT_EQ(cut.GetVelvWt().GetSold().GetValue(), 0);
  EXPECT_FLOAT_EQ(cut.GetWeight().GetSold().GetValue(), 50);

  // Without adults, both the velveting and the sale of this mob drop out of the numbers.
  Tree.InclAdult = false;
  Tree.FillFromMob(stags, -1, false);
  EXPECT_EQ(Month(202401).GetNumber().GetShear().GetValue(), 0);
  EXPECT_EQ(Month(202401).GetNumber().GetSold().GetValue(), 0);
}

TEST_F(ProdData, TheMonthListTakesOnlyMonthOpeningsAndClosings) {
  AddMonthCounts(Ewes, 202401, 100, 90);
  // Counts taken inside the month use 98, which differs from the month's own 100 and 90, so a
  // sub-month count that leaked into the month list would be seen.
  AddCount<TSubMonthInitial>(Ewes, D(2024, 1, 11), 98);
  AddCount<TSubMonthFinal>(Ewes, D(2024, 1, 10), 98);
  Tree.FillFromMob(Ewes, -1, false);
  EXPECT_EQ(Month(202401).GetNumber().GetInitial().GetValue(), 100);
  EXPECT_EQ(Month(202401).GetNumber().GetFinal().GetValue(), 90);
  // The first third opens with the month's 100 and closes with its own 98; the last third closes
  // with the month's 90. Month openings and closings thus serve both lists.
  const TProdField& first = Tree.GetSubMonths().GetByCode(202401, 1)->GetNumber();
  EXPECT_EQ(first.GetInitial().GetValue(), 100);
  EXPECT_EQ(first.GetFinal().GetValue(), 98);
  EXPECT_EQ(Tree.GetSubMonths().GetByCode(202401, 2)->GetNumber().GetInitial().GetValue(), 98);
  EXPECT_EQ(Tree.GetSubMonths().GetByCode(202401, 3)->GetNumber().GetFinal().GetValue(), 90);
}

TEST_F(ProdData, UnitMovesGateTheEventsOfAFarmlet) {
  // In unit 2 until 10 February, then unit 1 until 10 March, then unit 2 again.
  F.Mobs.SetStretches(Ewes, {{D(2024, 1, 1), 40, 2, 100}, {D(2024, 2, 10), 29, 1, 100}, {D(2024, 3, 10), 22, 2, 100}});
  Ewes.SetInitialUnit(2);
  AddDisposal<TSale>(Ewes, D(2024, 1, 20), 1, 40, 18, 2);
  AddUnitMove(Ewes, D(2024, 2, 10), 2, 1, 99);
  AddDisposal<TSale>(Ewes, D(2024, 2, 20), 2, 40, 18, 2);
  AddUnitMove(Ewes, D(2024, 3, 10), 1, 2, 97);
  AddDisposal<TSale>(Ewes, D(2024, 3, 20), 4, 40, 18, 2);

  // For unit 1 the move of February is a transfer in of 99 head and the move of March a transfer
  // out of 97. Only the February sale falls between them, so the sales of 1 and 4 head are left
  // out.
  Tree.FillFromMob(Ewes, 1, false);
  EXPECT_EQ(Month(202401).GetNumber().GetSold().GetValue(), 0);
  EXPECT_EQ(Month(202402).GetNumber().GetTrIn().GetValue(), 99);
  EXPECT_FLOAT_EQ(Month(202402).GetLiveWt().GetTrIn().GetValue(), 99 * 40);
  EXPECT_EQ(Month(202402).GetNumber().GetSold().GetValue(), 2);
  EXPECT_EQ(Month(202403).GetNumber().GetTrOut().GetValue(), 97);
  EXPECT_EQ(Month(202403).GetNumber().GetSold().GetValue(), 0);

  // Unit -1 takes the whole mob: 1 + 2 + 4 = 7 sold. Moves between units stay inside the mob then
  // and count as no transfer.
  Tree.FillFromMob(Ewes, -1, false);
  EXPECT_EQ(Tree.GetDisplay().GetNumber().GetSold().GetValue(), 7);
  EXPECT_EQ(Tree.GetDisplay().GetNumber().GetTrIn().GetValue(), 0);
  EXPECT_EQ(Tree.GetDisplay().GetNumber().GetTrOut().GetValue(), 0);
}

// A move made before the display range still decides the unit the later events count for.
TEST_F(ProdData, AMoveBeforeTheDisplayRangeCarriesTheMobIntoItsNewUnit) {
  // 14 days in unit 0 take the mob to 15 January, and 77 days in unit 1 run to the end of March,
  // past the whole display range.
  F.Mobs.SetStretches(Ewes, {{D(2024, 1, 1), 14, 0, 100}, {D(2024, 1, 15), 77, 1, 100}});
  AddUnitMove(Ewes, D(2024, 1, 15), 0, 1, 100);
  AddMonthCounts(Ewes, 202402, 100, 95);
  AddDisposal<TSale>(Ewes, D(2024, 2, 20), 5, 40, 18, 2);
  F.SetDisplay(202402, 2);
  Tree.FillFromMob(Ewes, 1, false);
  EXPECT_EQ(Tree.GetDisplay().GetNumber().GetInitial().GetValue(), 100);
  EXPECT_EQ(Tree.GetDisplay().GetNumber().GetSold().GetValue(), 5);
  // Unit 0 is a unit like any other, unlike -1. The mob had left it before February, so neither
  // the opening nor the sale counts.
  Tree.FillFromMob(Ewes, 0, false);
  EXPECT_EQ(Tree.GetDisplay().GetNumber().GetInitial().GetValue(), 0);
  EXPECT_EQ(Tree.GetDisplay().GetNumber().GetSold().GetValue(), 0);
}

TEST_F(ProdData, DerivedAmountsFollowTheTreesSwitches) {
  // A period added by hand, without a fill, lets the test set the slots directly.
  TProdPeriod& period = Tree.GetMonths().Add();
  TProdField& field = period.GetLiveWt();
  // A difference of 0.004 kg is read as no gain, while a loss of 0.02 kg comes through whole.
  const struct {
    const char* name;
    float initial, final;
    float want;
  } kGains[] = {{"tiny gain", 100, 100.004f, 0}, {"small loss", 100, 99.98f, -0.02f}};
  for (const auto& c : kGains) {
    SCOPED_TRACE(c.name);
    field.GetInitial().SetValue(c.initial);
    field.GetFinal().SetValue(c.final);
    EXPECT_NEAR(field.GetGain(), c.want, 1e-5);
  }
  field.Clear();
  // Powers of two make each sum show which slots went into it: 12 is sold and died, 28 is those
  // and lost, and 3 is bought and found.
  field.GetBought().SetValue(1);
  field.GetFound().SetValue(2);
  field.GetSold().SetValue(4);
  field.GetDied().SetValue(8);
  field.GetLost().SetValue(16);
  EXPECT_EQ(field.GetIncoming(), 1);
  EXPECT_EQ(field.GetOutgoing(), 4);
  Tree.ValueDeaths = true;
  EXPECT_EQ(field.GetOutgoing(), 12);
  Tree.ValueLostFound = true;
  EXPECT_EQ(field.GetIncoming(), 3);
  EXPECT_EQ(field.GetOutgoing(), 28);
  // The 3 incoming less the 28 outgoing, with no opening or closing set.
  EXPECT_EQ(field.GetStart(), -25);
  EXPECT_TRUE(field.GetAny());

  EXPECT_EQ(field.GetByIndex(4), &field.GetDied());
  EXPECT_EQ(field.GetByIndex(11), &field.GetShear());
  // A field has twelve slots, so 11 is the last index and one past it yields null rather than
  // failing.
  EXPECT_EQ(field.GetByIndex(12), nullptr);
  EXPECT_EQ(field.GetChild(12), nullptr);
}

TEST_F(ProdData, ColumnsAreReadAndListedByName) {
  AddDisposal<TSale>(Ewes, D(2024, 1, 15), 12, 40, 18, 2);
  Tree.FillFromMob(Ewes, -1, false);
  const TProdPeriod& display = Tree.GetDisplay();
  std::string out;
  // Names are matched without regard to case or to blanks around the parts. On failure the text
  // holds the first part that could not be found, so a name that goes one level too deep reports
  // "Daily" and not "Sold".
  EXPECT_TRUE(display.StringByName("Number.Sold", out));
  EXPECT_EQ(out, "12.0");
  EXPECT_TRUE(display.StringByName(" number . SOLD ", out));
  EXPECT_EQ(out, "12.0");
  EXPECT_FALSE(display.StringByName("Number.Sold.Daily", out));
  EXPECT_EQ(out, "Daily not found");
  EXPECT_FALSE(display.StringByName("Number.Foo", out));
  EXPECT_EQ(out, "Foo not found");

  std::ostringstream listing;
  display.ListAllColumns(listing, "production", "", false);
  std::vector<std::string> lines;
  std::istringstream in(listing.str());
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  // Six fields of twelve slots each give 72 lines. The listing ends with Final although
  // GetByIndex(11) is Shear, so the two orders must not be taken for the same.
  ASSERT_EQ(lines.size(), 72u);
  EXPECT_EQ(lines.front(), "production.LiveWt.Initial");
  EXPECT_EQ(lines[7], "production.LiveWt.Sold");
  EXPECT_EQ(lines.back(), "production.Number.Final");
  std::ostringstream filtered;
  display.ListAllColumns(filtered, "production", "number.sold", false);
  EXPECT_EQ(filtered.str(), "production.Number.Sold\n");
}

TEST_F(ProdData, FillsGatherTheMobsOfTheirObjectAndLeaveGrazedOffMobsOut) {
  TTestMob& hoggets = F.AddMob(Sheep, "Hoggets");
  TEnterprise& beef = F.Farm.AddEnterprise(spBeef, "Beef");
  TTestMob& steers = F.AddMob(beef, "Steers");
  const int day = D(2024, 1, 15);
  // Sales of 1, 2 and 4 head identify the mobs behind a sum: 7 is all three, 3 the two sheep mobs,
  // 4 the steers.
  AddDisposal<TSale>(Ewes, day, 1, 40, 18, 2);
  AddDisposal<TSale>(hoggets, day, 2, 40, 18, 2);
  AddDisposal<TSale>(steers, day, 4, 400, 200, 0);
  const auto sold = [this] { return Tree.GetDisplay().GetNumber().GetSold().GetValue(); };

  Tree.FillFromPlan(F.Farm.Plan, -1, false);
  EXPECT_EQ(sold(), 7);
  EXPECT_EQ(Tree.Name, "Farm");
  Tree.FillFromPlan1(F.Farm.Plan, -1, spBeef, false);
  EXPECT_EQ(sold(), 4);
  Tree.FillFromEnterprise(Sheep, -1, false);
  EXPECT_EQ(sold(), 3);
  EXPECT_EQ(Tree.Name, "Sheep");

  // Grazed-off mobs count only when the last argument is true, and that holds even when such a mob
  // is the very object filled from.
  hoggets.SetOwnership(osGrazedOff);
  Tree.FillFromEnterprise(Sheep, -1, false);
  EXPECT_EQ(sold(), 1);
  Tree.FillFromEnterprise(Sheep, -1, true);
  EXPECT_EQ(sold(), 3);
  Tree.FillFromMob(hoggets, -1, false);
  EXPECT_EQ(sold(), 0);
  Tree.FillFromMob(hoggets, -1, true);
  EXPECT_EQ(sold(), 2);

  TProdDataList list;
  list.FillFromEnterprise(Sheep, -1, false);
  ASSERT_EQ(list.GetCount(), 1);
  // The list holds one item for each enterprise, and a new fill replaces the earlier item, or the
  // count would be 3.
  list.FillFromPlan(F.Farm.Plan, -1, false);
  ASSERT_EQ(list.GetCount(), 2);
  EXPECT_EQ(list.GetItem(1)->Name, "Beef");
}

TEST(ProdDataList, LongestNameTakesTheEarlierOfEquals) {
  const struct {
    // "Rams" and "Ewes" are equally long, so a later name must be strictly longer to win. An empty
    // list gives an empty name.
    std::vector<std::string> names;
    std::string want;
  } kCases[] = {{{"Ewes", "Hoggets"}, "Hoggets"}, {{"Rams", "Ewes"}, "Rams"}, {{}, ""}};
  for (const auto& c : kCases) {
    TProdDataList list;
    for (const std::string& name : c.names) list.Add().Name = name;
    EXPECT_EQ(list.LongestName(), c.want);
  }
}

}  // namespace
