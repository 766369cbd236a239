// The matings page of a mob: its list and buttons by sex and lock, new matings by species and age, a predecessor's
// mating, deleting, the mating page beside the list, and the demo farm's ewes.
#include "reports/stock/frames/frame_matings.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QColor>
#include <QImage>
#include <QPoint>

#include <algorithm>
#include <string>
#include <vector>

#include "common/day_number.h"
#include "common/month_code.h"
#include "common/text/date_time_format.h"
#include "controls/base/custom_panel.h"
#include "controls/base/splitter_control.h"
#include "controls/buttons/panel_button.h"
#include "controls/menu_panel/menu_panel.h"
#include "frames/events/mating/frame_mating.h"
#include "model/core/farm.h"
#include "model/core/plan.h"
#include "model/events/mate_wean.h"
#include "model/events/mating.h"
#include "model/events/mating_year.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "model/stock/mob_class.h"
#include "model/stock/sex_object.h"
#include "reports/stock/report_scene.h"
#include "reports/stock/repro/repro_plan.h"
#include "support/fake_clock.h"
#include "support/farm_set_env.h"
#include "support/qt/widget_grab.h"
#include "support/undo_records.h"

namespace {

// The list's rows, top down.
std::vector<std::string> Captions(const TFrameMatings& AFrame) {
  std::vector<std::string> captions;
  for (int i = 0; i < AFrame.MenuPanel1->Count(); ++i) captions.push_back(AFrame.MenuPanel1->Items(i)->GetCaption());
  return captions;
}

class FrameMatingsTest : public ::testing::Test {
protected:
  TMob& AddMob(TSpecies ASpecies, const char* AName, TSexType ASex, bool AMixedAge = true) {
    TMob& mob = S.AddMob(S.AddEnterprise(ASpecies, AName), AName);
    mob.GetMobClass().GetSex().SetSex(ASex);
    mob.SetMixedAge(AMixedAge);
    return mob;
  }

  TReproPlan S;
  TReportScene FScene;
};

TEST_F(FrameMatingsTest, AMaleMobHasNoListAndNoButtons) {
  const struct {
    const char* name;
    TSpecies species;
    TSexType sex;
  } kCases[] = {{"Rams", spSheep, sxRam}, {"Wethers", spSheep, sxWether}, {"Steers", spBeef, sxSteer}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TMob& mob = AddMob(c.species, c.name, c.sex);
    TFrameMatings frame;
    EXPECT_EQ(frame.Title().GetPageName(), "Matings");
    EXPECT_EQ(frame.Title().GetHelpPage(), "mating");
    EXPECT_EQ(frame.Title().UID, 288);
    EXPECT_TRUE(frame.GetEditable());
    frame.SetSelObject(&mob);
    EXPECT_TRUE(frame.MenuPanel1->isHidden());
    EXPECT_FALSE(frame.btnNew2->GetEnabled());
    EXPECT_FALSE(frame.btnDelete2->GetEnabled());
    EXPECT_EQ(frame.GetEditor(), nullptr);
    EXPECT_TRUE(frame.pnlPlot->isHidden());
    for (QAction* output : {frame.actPrintPreview, frame.actCopyImage, frame.actExportCSV, frame.actCopyText})
      EXPECT_FALSE(output->isEnabled()) << output->text().toStdString();
  }
}

// A new mating falls in April of the display range for sheep and deer, in November for cattle, never before the
// mob's earliest mating date; a mixed-age mob's first brings the one a year earlier, a cow herd's also the one two
// years earlier. The page offers nothing to print, copy or export.
TEST_F(FrameMatingsTest, NewMatingsBySpeciesAndAge) {
  const struct {
    const char* name;
    TSpecies species;
    TSexType sex;
    bool mixedAge;
    int startAge;  // months at the run's start (July 2022)
    std::vector<double> dates;
  } kCases[] = {
      {"mixed-age ewes", spSheep, sxEwe, true, 0, {S.Day(2023, 4, 1), S.Day(2022, 4, 1)}},
      {"hinds", spDeer, sxHind, true, 0, {S.Day(2023, 4, 1), S.Day(2022, 4, 1)}},
      {"mixed-age cows", spBeef, sxHeifer, true, 0, {S.Day(2022, 11, 1), S.Day(2021, 11, 1), S.Day(2020, 11, 1)}},
      // Born in November: mated at six months, in May, and once.
      {"late ewe lambs", spSheep, sxEwe, false, -4, {S.Day(2023, 5, 1)}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TMob& mob = AddMob(c.species, c.name, c.sex, c.mixedAge);
    mob.SetStartAge(c.startAge);
    TFrameMatings frame;
    frame.SetSelObject(&mob);
    EXPECT_EQ(frame.MenuPanel1->Count(), 0);
    EXPECT_EQ(frame.GetEditor(), nullptr);
    ASSERT_TRUE(frame.btnNew2->GetEnabled());
    EXPECT_FALSE(frame.btnDelete2->GetEnabled());
    frame.btnNew2->Click();
    ASSERT_EQ(mob.GetMatings()->Count(), static_cast<int>(c.dates.size()));
    TMatingYear* selected = frame.GetSelMating();
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(selected->GetMating()->GetMateDate(), c.dates[0]);
    for (size_t i = 1; i < c.dates.size(); ++i)
      EXPECT_EQ(mob.GetMatings()->GetMating(static_cast<int>(i))->GetMateDate(), c.dates[i]) << i;
    if (c.dates.size() == 3) EXPECT_TRUE(mob.GetMatings()->GetMating(2)->NewPastMating);
    ASSERT_NE(frame.GetEditor(), nullptr);
    EXPECT_EQ(frame.GetEditor()->GetMating(), selected->GetRawMating());
    EXPECT_TRUE(frame.btnDelete2->GetEnabled());
    for (QAction* output : {frame.actPrintPreview, frame.actCopyImage, frame.actExportCSV, frame.actCopyText})
      EXPECT_FALSE(output->isEnabled()) << output->text().toStdString();
    // The listed rows: the matings in the display range.
    const std::vector<std::string> captions = Captions(frame);
    ASSERT_FALSE(captions.empty());
    EXPECT_NE(std::find(captions.begin(), captions.end(), "Mated " + FormatDateTime("mmm yy", c.dates[0])),
              captions.end());
  }
}

TEST_F(FrameMatingsTest, DeletingTheLastMatingLeavesAnEmptyList) {
  TMob& ewes = AddMob(spSheep, "Ewes", sxEwe, false);
  S.AddMating(ewes, S.Day(2023, 4, 5), 100);
  TFrameMatings frame;
  frame.SetSelObject(&ewes);
  ASSERT_EQ(Captions(frame), std::vector<std::string>{"Mated Apr 23"});
  EXPECT_TRUE(frame.MenuPanel1->Items(0)->GetSelected());
  ASSERT_NE(frame.GetEditor(), nullptr);
  GrabWidget(frame, 900, 500, "matings_page");
  int changes = 0;
  frame.OnChange = [&changes](TFrameMatings&) { ++changes; };
  frame.btnDelete2->Click();
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(ewes.GetMatings()->Count(), 0);
  EXPECT_EQ(frame.MenuPanel1->Count(), 0);
  EXPECT_EQ(frame.GetEditor(), nullptr);
  EXPECT_FALSE(frame.btnDelete2->GetEnabled());
}

TEST_F(FrameMatingsTest, ALockedPageAndAPredecessorsMatingAreReadOnly) {
  S.SetLongTerm(true);
  TEnterprise& sheep = S.AddEnterprise(spSheep, "Sheep");
  TMob& hoggets = S.AddMob(sheep, "Hoggets");
  TMob& twoTooths = S.AddMob(sheep, "Two-tooths");
  for (TMob* mob : {&hoggets, &twoTooths}) {
    mob->GetMobClass().GetSex().SetSex(sxEwe);
    mob->SetMixedAge(false);
  }
  twoTooths.SetOtherMob(&hoggets);
  twoTooths.SetOpenState(osAged);
  S.AddMating(hoggets, S.Day(2023, 4, 5), 100);
  TFrameMatings frame;
  frame.SetSelObject(&twoTooths);
  const std::vector<std::string> captions = Captions(frame);
  ASSERT_EQ(captions.size(), 1u);
  EXPECT_NE(captions[0].find(" as Hoggets"), std::string::npos) << captions[0];
  ASSERT_NE(frame.GetSelMating(), nullptr);
  EXPECT_GT(frame.GetSelMating()->YearsBack, 0);
  EXPECT_FALSE(frame.btnDelete2->GetEnabled());

  frame.SetLocked(true);
  frame.Refresh();
  EXPECT_FALSE(frame.btnNew2->GetEnabled());
  EXPECT_FALSE(frame.btnDelete2->GetEnabled());
  ASSERT_NE(frame.GetEditor(), nullptr);
  EXPECT_TRUE(frame.GetEditor()->GetLocked());
}


// The demo farm's ewes, as the window shows them: both matings of the display year listed, the autumn 2025 one (before
// the run) selected; each shown beside the list names the mobs its young are weaned into and changes nothing.
TEST(FrameMatingsDemo, TheEwesMatingsShowAndChangeNothing) {
  TFakeClock clock(EncodeDate(2025, 9, 1) + 0.5);
  TFarmSetEnv env;
  TReportScene scene;
  TFarm& farm = env.Set().AddFarm();
  farm.LoadFromFile(std::string(TOVREL_TEST_DATA) + "/../../data/demo-farm.tvx");
  ASSERT_TRUE(farm.GetSaved());
  TEnterpriseList& enterprises = farm.GetPlan()->GetEnterprises();
  TMob* ewes = enterprises.FindMobByName("Ewes");
  ASSERT_NE(ewes, nullptr);
  TFrameMatings frame;
  frame.SetSelObject(ewes);
  ASSERT_EQ(Captions(frame), (std::vector<std::string>{"Mated Apr 25", "Mated Apr 26"}));
  EXPECT_TRUE(frame.btnNew2->GetEnabled());
  const struct {
    const char* females;
    const char* males;
  } kWeanedInto[] = {{"Ewe Lambs", "Lambs"}, {"Ewe Lambs 2026", "Lambs 2026"}};
  for (int row = 0; row < 2; ++row) {
    SCOPED_TRACE(row);
    frame.SelectRow(row);
    EXPECT_TRUE(frame.MenuPanel1->Items(row)->GetSelected());
    EXPECT_FALSE(frame.MenuPanel1->Items(1 - row)->GetSelected());
    ASSERT_NE(frame.GetEditor(), nullptr);
    TMating* mating = frame.GetSelMating() ? frame.GetSelMating()->GetMating() : nullptr;
    ASSERT_NE(mating, nullptr);
    EXPECT_EQ(frame.GetEditor()->GetMating(), mating);
    EXPECT_TRUE(frame.btnDelete2->GetEnabled());
    const QImage image = GrabWidget(frame, 1000, 640, row == 0 ? "matings_demo_2025" : "matings_demo_2026");
    // The list on the left: the selected row highlighted, the other cream; the mating card, framed in black, on the
    // right of the list and its splitter.
    const QPoint selectedRow = frame.MenuPanel1->mapTo(&frame, QPoint(100, 8 + 17 * row));
    const QPoint otherRow = frame.MenuPanel1->mapTo(&frame, QPoint(100, 8 + 17 * (1 - row)));
    EXPECT_EQ(PixelAt(image, otherRow.x(), otherRow.y()), QColor(255, 251, 240));
    EXPECT_NE(PixelAt(image, selectedRow.x(), selectedRow.y()), QColor(255, 251, 240));
    int cardLeft = -1;
    for (int x = frame.pnlPlot->mapTo(&frame, QPoint(0, 0)).x(); x < image.width() && cardLeft < 0; ++x)
      if (PixelAt(image, x, 200) == QColor(Qt::black)) cardLeft = x;
    EXPECT_GT(cardLeft, frame.MenuPanel1->width() + frame.Splitter1->width());
    auto* females = dynamic_cast<TMob*>(mating->GetWean().GetMobFemale());
    auto* males = dynamic_cast<TMob*>(mating->GetWean().GetMobMale());
    ASSERT_NE(females, nullptr);
    ASSERT_NE(males, nullptr);
    EXPECT_EQ(females->GetName(), kWeanedInto[row].females);
    EXPECT_EQ(males->GetName(), kWeanedInto[row].males);
    EXPECT_TRUE(farm.GetSaved());
    EXPECT_EQ(UndoRecordCount(farm), 0u) << UndoRecordPaths(farm);
  }
}

}  // namespace
