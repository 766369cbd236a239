// The transfers, deaths and management-events pages: their titles, what a selection fills, the outputs, and a grab of
// each table.
#include <gtest/gtest.h>

#include <string>

#include "controls/grid/quor_report.h"
#include "model/core/livestock_group.h"
#include "reports/stock/frames/frame_deaths.h"
#include "reports/stock/frames/frame_mgte_events.h"
#include "reports/stock/frames/frame_transfers.h"
#include "support/qt/pixel_count.h"
#include "support/qt/widget_grab.h"
#include "reports/stock/events/stock_events_plan.h"
#include "reports/stock/report_scene.h"

namespace {

// The text up to the first carriage return, here the CSV's heading line. Without one, find gives
// npos and substr returns the whole text; an empty text stays empty.
std::string FirstLine(const std::string& AText) { return AText.substr(0, AText.find('\r')); }

// A sheep enterprise "Sheep" with "Ewes" and "Hoggets" and a beef enterprise "Beef" with "Steers", each with a few
// events of every report.
class EventReportFramesTest : public ::testing::Test {
protected:
  // The events are spread so that each page has a known count per selection: three transfers, two
  // of them sheep; three deaths, losses and finds, all sheep; and three treatments, two of them
  // sheep. Changing one event here changes the row counts in the tests below.
  EventReportFramesTest()
      : FSheep(S.AddEnterprise(spSheep, "Sheep")),
        FBeef(S.AddEnterprise(spBeef, "Beef")),
        FEwes(S.AddMob(FSheep, "Ewes")),
        FHoggets(S.AddMob(FSheep, "Hoggets")),
        FSteers(S.AddMob(FBeef, "Steers")) {
    S.AddOut(FEwes, S.Day(2022, 9, 1), 100, 40, "Hoggets");
    S.AddIn(FHoggets, S.Day(2022, 9, 1), 100, 0, "Ewes");
    S.AddOut(FSteers, S.Day(2022, 11, 12), 20, 0, "Finishing");
    S.AddDeath(FEwes, S.Day(2022, 8, 14), 3, 0, "sleepy sickness");
    S.AddLost(FHoggets, S.Day(2022, 10, 2), 5, "over the boundary");
    S.AddFound(FHoggets, S.Day(2022, 10, 20), 2, "back");
    S.AddTreatment(FEwes, S.Day(2022, 12, 20), "Drench", 21).SetProduct("Matrix");
    S.AddTreatment(FSteers, S.Day(2022, 12, 20), "Pour-on", 0).SetProduct("Eprinex");
    S.AddTreatment(FHoggets, S.Day(2023, 2, 1), "Vaccinate", 0);
  }

  // Looks the group up by species, so it doesn't depend on the order of the groups. If there is
  // none it throws, which fails the test instead of returning a dangling reference.
  TSpeciesGroup& SheepGroup() const {
    TSpeciesGroupList& groups = S.Plan.GetSpeciesGroups();
    for (int i = 0; i < groups.GetCount(); ++i)
      if (groups.GetGroup(i)->GetSpecies() == spSheep) return *groups.GetGroup(i);
    throw std::logic_error("no sheep group");
  }

  // The plan is declared before the references because members are initialised in this order and
  // the references come from it.
  TStockEventsPlan S;
  TReportScene FScene;
  TEnterprise& FSheep;
  TEnterprise& FBeef;
  TMob& FEwes;
  TMob& FHoggets;
  TMob& FSteers;
};

// One frame is given a plan, an enterprise, a species group, a mob and a farm in turn, so each
// selection must replace the rows of the one before.
TEST_F(EventReportFramesTest, TransfersPage) {
  TFrameTransfers frame;
  EXPECT_EQ(frame.Title().GetPageName(), "Transfers");
  EXPECT_EQ(frame.Title().GetHelpPage(), "transfers");
  EXPECT_EQ(frame.Title().UID, 370);
  EXPECT_TRUE(frame.FUnitAware);
  frame.SetSelObject(&S.Plan);
  // The ewes' and steers' transfers out and the hoggets' transfer in.
  EXPECT_EQ(frame.QuorReport->GetGroups(0).Data().RowCount(), 3);
  EXPECT_EQ(frame.GetData().GetRow(0).Mob, "Sheep: Ewes");
  const QImage image = GrabWidget(frame, 900, 240, "transfers_page");
  // The rectangle leaves out the top 60 pixels, so the dark pixels counted come from below that
  // strip.
  EXPECT_GT(CountDarkPixels(image, QRect(0, 60, 900, 180), 60), 200);
  // No offspring came in: that column is left out; the offspring word is the last mob's (beef).
  EXPECT_EQ(FirstLine(frame.GetCSV()), "Date, Mob, Number In, Source, Number Out, Calves Out, Destination");

  frame.SetSelObject(&FSheep);
  EXPECT_EQ(frame.QuorReport->GetGroups(0).Data().RowCount(), 2);
  frame.SetSelObject(&SheepGroup());
  EXPECT_EQ(frame.QuorReport->GetGroups(0).Data().RowCount(), 2);
  frame.SetSelObject(&FSteers);
  EXPECT_EQ(frame.QuorReport->GetGroups(0).Data().RowCount(), 1);
  frame.SetSelObject(S.Farm);
  EXPECT_EQ(frame.QuorReport->GetGroups(0).Data().RowCount(), 3);
  // A farm lists the same three rows as its plan, but the mob is named without the enterprise:
  // "Ewes", not "Sheep: Ewes".
  EXPECT_EQ(frame.GetData().GetRow(0).Mob, "Ewes");
}

TEST_F(EventReportFramesTest, DeathsPage) {
  TFrameDeaths frame;
  EXPECT_EQ(frame.Title().GetPageName(), "Deaths");
  EXPECT_EQ(frame.Title().GetHelpPage(), "deaths");
  EXPECT_EQ(frame.Title().UID, 254);
  EXPECT_TRUE(frame.FUnitAware);
  frame.SetSelObject(&FSheep);
  EXPECT_EQ(frame.QuorReport->GetGroups(0).Data().RowCount(), 3);
  // Animals found are subtracted: 3 dead + 5 lost - 2 found = 6, though all three events have a
  // row.
  EXPECT_EQ(frame.GetData().Total(), 6);
  const QImage image = GrabWidget(frame, 700, 240, "deaths_page");
  EXPECT_GT(CountDarkPixels(image, QRect(0, 60, 700, 180), 60), 200);
  EXPECT_EQ(FirstLine(frame.GetCSV()), "Date, Mob, Number, Comment");

  frame.SetSelObject(S.Farm);
  // Unlike the transfers page, this one puts the enterprise before the mob's name for a farm too.
  EXPECT_EQ(frame.GetData().GetRecord(0).MobName, "Sheep: Ewes");
  frame.SetSelObject(&FSteers);
  // The steers have only a transfer and a treatment, so the page is left with no rows, and the
  // sheep's must be gone.
  EXPECT_EQ(frame.QuorReport->GetGroups(0).Data().RowCount(), 0);
}

TEST_F(EventReportFramesTest, ManagementEventsPage) {
  TFrameMgteEvents frame;
  EXPECT_EQ(frame.Title().GetPageName(), "Management Events");
  EXPECT_EQ(frame.Title().GetHelpPage(), "mgtevents");
  EXPECT_EQ(frame.Title().UID, 289);
  EXPECT_TRUE(frame.FUnitAware);
  frame.SetSelObject(&S.Plan);
  // All three treatments are listed, including the two with 0 withholding days.
  ASSERT_EQ(frame.QuorReport->GetGroups(0).Data().RowCount(), 3);
  // On one day the ewes and the steers are each first in their enterprise: the order of filling stays.
  EXPECT_EQ(frame.GetEvents().GetItem(0).Event->GetTreatment(), "Drench");
  EXPECT_EQ(frame.GetEvents().GetItem(1).Event->GetTreatment(), "Pour-on");
  const QImage image = GrabWidget(frame, 1000, 200, "management_events_page");
  EXPECT_GT(CountDarkPixels(image, QRect(0, 60, 1000, 140), 60), 200);
  EXPECT_EQ(FirstLine(frame.GetCSV()),
            "Date, Mob, Number, Treatment, Product, Expiry Date, Withholding Days, Safe Date, Comment");

  // A species group or a farm shows the header alone.
  for (TUndoObject* object : {static_cast<TUndoObject*>(&SheepGroup()), static_cast<TUndoObject*>(S.Farm)}) {
    // The plan's three rows are still shown when the loop starts, so a count of 0 also proves that
    // they were cleared.
    frame.SetSelObject(object);
    EXPECT_EQ(frame.QuorReport->GetGroups(0).Data().RowCount(), 0);
  }
  GrabWidget(frame, 1000, 120, "management_events_page_empty");
}

}  // namespace
