// The mob-sizes page without widgets: its rows and legend by selection and unit, and a mob's band drawn on a
// recording canvas.
#include "reports/stock/mobsizes/mob_size_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/core/farmlet.h"
#include "model/core/farmlet_data.h"
#include "model/core/farmlet_list.h"
#include "model/core/livestock_group.h"
#include "model/events/acquire_age.h"
#include "model/events/event_list.h"
#include "model/events/purchase.h"
#include "reports/stock/mobsizes/mob_row_list.h"
#include "reports/summary/labels/label_rect_list_set.h"
#include "reports/summary/labels/legend.h"
#include "support/enterprise_plan.h"
#include "support/recording_canvas.h"
#include "support/recording_text_box_canvas.h"

namespace {

// Builds the mob-size rows and the legend for a plan of one sheep and one beef enterprise, and
// draws a mob's band from hand-made periods. The fixture stocks two mobs and leaves a third
// without animals, then its tests change units, ownership or selection and call BuildMobRows again
// on the same row list and legend, so a build has to replace what the last one left. The band
// tests need no plan: they pass periods to DrawMobBand and compare the strings its canvases
// recorded.
class MobSizeRowsTest : public ::testing::Test {
protected:
  // Members are initialised in the order they are declared below, so the plan must stay ahead of
  // the enterprises and the enterprises ahead of their mobs.
  MobSizeRowsTest()
      : FSheep(S.AddEnterprise(spSheep, "Sheep")), FBeef(S.AddEnterprise(spBeef, "Beef")),
        FEwes(Stocked(S.AddMob(FSheep, "Ewes"), 100)), FSteers(Stocked(S.AddMob(FBeef, "Steers"), 50)) {
    S.AddMob(FSheep, "Empty");
  }
  // Hands back the mob it was given, so a reference member can be stocked and bound in one
  // initialiser.
  static TMob& Stocked(TMob& AMob, int32_t AHead) {
    AMob.GetEvents().GetInitialEvent().GetAdult().SetNumber(AHead);
    return AMob;
  }
  // Only adds units: a count below the present one changes nothing.
  void SetUnits(int ACount) {
    TFarmletData& units = S.Plan.GetFarmlets();
    while (units.Count() < ACount) units.GetList().AddItem();
  }
  // Flattens the rows to text, with "# " before a heading and the row's index at the end. The mob
  // is read only on rows that are not headings.
  std::vector<std::string> Rows() const {
    std::vector<std::string> rows;
    for (int i = 0; i < FRows.Count(); ++i) {
      const TMobRow& row = FRows.GetRow(i);
      rows.push_back((row.FIsHeader ? "# " + row.FEntName : row.FMob->GetName()) + " " + std::to_string(row.FIndex));
    }
    return rows;
  }

  TEnterprisePlan S{202007, 12, true};
  TEnterprise& FSheep;
  TEnterprise& FBeef;
  TMob& FEwes;
  TMob& FSteers;
  TMobRowList FRows;
  TLegend FLegend;
};

TEST_F(MobSizeRowsTest, HeadingsAndMobsWithAnimalsPerEnterprise) {
  BuildMobRows(S.Plan, &S.Plan, -1, FRows, FLegend);
  // A heading and its mobs share one index, and "Empty" gets no row.
  EXPECT_EQ(Rows(), (std::vector<std::string>{"# Sheep 0", "Ewes 0", "# Beef 1", "Steers 1"}));
  EXPECT_TRUE(FRows.GetRow(1).IsData());
  EXPECT_EQ(FRows.GetRow(3).FEnt, 1);
  EXPECT_FALSE(FLegend.Any());  // one unit: no legend

  // The selected enterprise is headed even when none of its mobs qualifies.
  TEnterprise& deer = S.AddEnterprise(spDeer, "Deer");
  S.AddMob(deer, "Hinds");
  BuildMobRows(S.Plan, &deer, -1, FRows, FLegend);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"# Deer 0"}));
  BuildMobRows(S.Plan, &S.Plan, -1, FRows, FLegend);
  // With the whole plan selected the deer heading goes again, as "Hinds" has no animals: two
  // headings and two mobs remain.
  EXPECT_EQ(FRows.Count(), 4);
}

TEST_F(MobSizeRowsTest, TheLegendNamesTheUnitsVisitedAndOffFarm) {
  SetUnits(3);
  TFarmletData& units = S.Plan.GetFarmlets();
  units.GetUnit(0)->SetName("Hill");
  units.GetUnit(1)->SetName("Middle");
  units.GetUnit(2)->SetName("Flats");
  FSteers.SetInitialUnit(2);
  FEwes.SetInitialUnit(0);
  for (TMob* mob : {&FEwes, &FSteers}) mob->GetAllocation().TouchAll();
  BuildMobRows(S.Plan, &S.Plan, -1, FRows, FLegend);
  // "Middle" holds no mob, so three units give two entries, in unit order.
  ASSERT_EQ(FLegend.Count(), 2);
  EXPECT_EQ(FLegend.GetItem(0).GetCaption(), "Hill");
  EXPECT_EQ(FLegend.GetItem(0).GetColor(), units.GetUnit(0)->TreeColor());
  EXPECT_EQ(FLegend.GetItem(1).GetCaption(), "Flats");

  FSteers.SetOwnership(osGrazedOff);
  BuildMobRows(S.Plan, &S.Plan, -1, FRows, FLegend);
  // The off-farm entry follows the two unit entries.
  ASSERT_EQ(FLegend.Count(), 3);
  EXPECT_EQ(FLegend.GetItem(2).GetCaption(), "Off-Farm");
  EXPECT_EQ(FLegend.GetItem(2).GetTag(), kOffFarmTag);

  // A unit selected: its mobs only, no unit legend.
  FSteers.SetOwnership(osNormal);
  BuildMobRows(S.Plan, &S.Plan, 2, FRows, FLegend);
  // The index counts the enterprises shown: Beef was 1 beside Sheep and is 0 alone.
  EXPECT_EQ(Rows(), (std::vector<std::string>{"# Beef 0", "Steers 0"}));
  EXPECT_FALSE(FLegend.Any());
}

TEST(MobBand, StepsAndClosesAndDrawsNothingWithoutAnimals) {
  TRecordingCanvas canvas;
  TRecordingTextBoxCanvas text;
  TLabelRectListSet labels;
  const TColour red = 0x0000FF;
  // Days, head, colour and name. Thirty days over 30 pixels make one pixel a day.
  const std::vector<TMobBandPeriod> periods{{10, 100, red, "A"}, {10, 50, red, "A"}, {10, 0, red, "A"}};
  DrawMobBand(canvas, text, labels, TRect{0, 0, 30, 20}, periods, false, 30);
  // Half-heights 6 and 3 about the middle row 10, opened from the middle and closed at day 20.
  EXPECT_EQ(canvas.Lines(), (std::vector<std::string>{"0,10-0,16", "0,16-10,16", "0,10-0,4", "0,4-10,4",
                                                      "10,16-10,13", "10,13-20,13", "10,4-10,7", "10,7-20,7",
                                                      "20,13-20,6"}));
  EXPECT_EQ(std::count_if(canvas.Calls.begin(), canvas.Calls.end(),
                          [](const std::string& ACall) { return ACall.rfind("Polygon", 0) == 0; }),
            2);
  // The fill is recorded before the outline. Its corners are rows 10 - 6 = 4 and 10 + 6 = 16 over
  // days 0 to 10; the period without animals adds no polygon.
  EXPECT_EQ(canvas.Calls.front(), "Polygon 0,4 10,4 10,16 0,16");

  TRecordingCanvas empty;
  DrawMobBand(empty, text, labels, TRect{0, 0, 30, 20}, {{15, 0, red, "A"}, {15, 0, red, "A"}}, false, 30);
  EXPECT_TRUE(empty.Lines().empty());
}

// One label per run of a name: a name change draws the previous name's label.
TEST(MobBand, OneLabelPerNameRun) {
  TRecordingCanvas canvas;
  TRecordingTextBoxCanvas text;
  // Narrow characters leave room for the names: a period is 30 / 90 of 300 = 100 pixels wide, and
  // "Hoggets" takes 7 * 2 = 14.
  text.CharWidth = 2;
  TLabelRectListSet labels;
  const std::vector<TMobBandPeriod> periods{
      {30, 100, 0x00FF00, "Lambs"}, {30, 100, 0x00FF00, "Lambs"}, {30, 100, 0x00FF00, "Hoggets"}};
  DrawMobBand(canvas, text, labels, TRect{0, 0, 300, 30}, periods, true, 90);
  std::vector<std::string> names;
  for (const std::string& call : text.Texts()) names.push_back(call.substr(call.find(' ') + 1));
  // No name change follows "Hoggets", so its label has to come from the end of the periods.
  EXPECT_EQ(names, (std::vector<std::string>{"Lambs", "Hoggets"}));
}

}  // namespace
