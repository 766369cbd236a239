// The shearing and velvet reports: titles, a mob without shearings, an enterprise's rows in the grid and its grab,
// the unit selected on a plan but not on a farm, and the velvet report of a deer enterprise.
#include "reports/stock/frames/frame_shearings.h"

#include <gtest/gtest.h>

#include "common/series/missing_integer.h"
#include "common/series/missing_single.h"
#include "controls/grid/quor_report.h"
#include "model/core/farmlet_data.h"
#include "model/core/farmlet_list.h"
#include "model/events/shear.h"
#include "model/stock/velvet.h"
#include "reports/stock/frames/frame_velvetings.h"
#include "reports/stock/report_scene.h"
#include "support/enterprise_plan.h"
#include "support/qt/pixel_count.h"
#include "support/qt/widget_grab.h"

namespace {

// Records shearings and a velvet harvest as events on mobs, then checks which of them the two
// report pages list. This helper picks the event's class through its ClassInfo, which must match
// the cast, fills in the actual figures and refreshes the mob's event sets last, once the event is
// complete. The tests then select a mob, an enterprise, a plan or a farm and compare the gathered
// events with the grid rows and the exported text. Setting a unit first narrows a plan's shearings
// but not a farm's.
void AddShearingOf(TMob& AMob, double ADate, int32_t AShorn) {
  auto& shear = *static_cast<TShear*>(AMob.GetEvents().AddEvent(&TShear::ClassInfo()));
  shear.SetEventDate(ADate);
  shear.GetActualNumberShorn().SetValue(AShorn);
  shear.GetActualFleeceWeight().SetValue(4.5f);
  shear.GetActualPricePerKg().SetValue(6.0f);
  shear.GetActualShearCostPerHead().SetValue(3.5f);
  AMob.GetEvents().RefreshSets();
}

class FrameShearingsTest : public ::testing::Test {
protected:
  FrameShearingsTest()
      : FSheep(S.AddEnterprise(spSheep, "Sheep")), FEwes(S.AddMob(FSheep, "Ewes")),
        FHoggets(S.AddMob(FSheep, "Hoggets")) {}

  // S comes before the references because they bind to an enterprise and mobs that it creates;
  // FSheep in turn precedes the mobs, which are added to it.
  TEnterprisePlan S;
  TReportScene FScene;
  TEnterprise& FSheep;
  TMob& FEwes;
  TMob& FHoggets;
};

TEST_F(FrameShearingsTest, AMobWithoutShearingsShowsTheHeaderAndAZeroTotal) {
  TFrameShearings frame;
  EXPECT_EQ(frame.Title().GetPageName(), "Shearing Report");
  EXPECT_EQ(frame.Title().GetHelpPage(), "shearings");
  EXPECT_EQ(frame.Title().UID, 359);
  frame.SetSelObject(&FEwes);
  EXPECT_EQ(frame.GetEvents().GetCount(), 0);
  // The total is not counted as a data row: there are none here, though the export below still
  // contains "Total".
  EXPECT_EQ(frame.QuorReport->GetGroups(0).Data().RowCount(), 0);
  const std::string csv = frame.GetCSV();
  EXPECT_NE(csv.find("Total"), std::string::npos);
  GrabWidget(frame, 700, 160, "shearings_none");
}

// Ewes shorn twice and hoggets once give three rows, so shearings are not merged by mob or by
// date, even though two share 2 November. The total is 300 + 200 + 280 = 780.
TEST_F(FrameShearingsTest, AnEnterpriseListsItsMobsShearings) {
  AddShearingOf(FEwes, EncodeDate(2020, 11, 2), 300);
  AddShearingOf(FHoggets, EncodeDate(2020, 11, 2), 200);
  AddShearingOf(FEwes, EncodeDate(2021, 3, 1), 280);
  TFrameShearings frame;
  frame.SetSelObject(&FSheep);
  ASSERT_EQ(frame.GetEvents().GetCount(), 3);
  EXPECT_EQ(frame.QuorReport->GetGroups(0).Data().RowCount(), 3);
  const std::string csv = frame.GetCSV();
  EXPECT_NE(csv.find("Hoggets"), std::string::npos);
  EXPECT_NE(csv.find("780"), std::string::npos);  // head shorn in all
  const QImage image = GrabWidget(frame, 800, 200, "shearings_enterprise");
  EXPECT_GT(CountDarkPixels(image, QRect(0, 60, 800, 140), 60), 200);
}

TEST_F(FrameShearingsTest, APlanFollowsTheUnitAFarmListsEveryUnit) {
  // Adds units only until there are two, so that indexes 0 and 1 both exist before the mobs are
  // assigned to them.
  TFarmletData& units = S.Plan.GetFarmlets();
  while (units.Count() < 2) units.GetList().AddItem();
  FHoggets.SetInitialUnit(1);
  FEwes.SetInitialUnit(0);
  for (TMob* mob : {&FEwes, &FHoggets}) {
    mob->GetAllocation().TouchAll();
    // Each mob gets one shearing on the same day, so the event count equals the number of mobs
    // listed and only the unit can separate them.
    AddShearingOf(*mob, EncodeDate(2020, 11, 2), 100);
  }
  TFrameShearings frame;
  // Unit 1 holds the hoggets, so the plan lists one event. The unit stays selected when the farm
  // is shown, and both events appear there all the same.
  frame.SetSelUnit(1);
  frame.SetSelObject(&S.Plan);
  ASSERT_EQ(frame.GetEvents().GetCount(), 1);
  EXPECT_EQ(frame.GetEvents().GetItem(0).Mob, &FHoggets);
  frame.SetSelObject(S.Farm);
  EXPECT_EQ(frame.GetEvents().GetCount(), 2);
}

TEST_F(FrameShearingsTest, TheVelvetReportOfADeerEnterprise) {
  TEnterprise& deer = S.AddEnterprise(spDeer, "Deer");
  TMob& stags = S.AddMob(deer, "Stags");
  // The cast relies on the ClassInfo passed in the same statement, just as for a shearing.
  auto& velvet = *static_cast<TVelvet*>(stags.GetEvents().AddEvent(&TVelvet::ClassInfo()));
  velvet.SetEventDate(EncodeDate(2020, 12, 1));
  velvet.SetActualNumberVelveted(50);
  velvet.SetActualVelvetWeight(2.0f);
  stags.GetEvents().RefreshSets();
  TFrameVelvetings frame;
  EXPECT_EQ(frame.Title().GetPageName(), "Velvetings");
  EXPECT_EQ(frame.Title().GetHelpPage(), "velvetings");
  EXPECT_EQ(frame.Title().UID, 378);
  frame.SetSelUnit(1);  // velvet is not filtered by unit
  frame.SetSelObject(&deer);
  // The stags were never assigned to a unit, and their event is still listed with unit 1 selected.
  ASSERT_EQ(frame.GetEvents().GetCount(), 1);
  EXPECT_NE(frame.GetCSV().find("Velvet Income $"), std::string::npos);
  GrabWidget(frame, 800, 160, "velvetings_enterprise");
}

}  // namespace
