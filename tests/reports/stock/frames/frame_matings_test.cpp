// The matings page of a mob: its list and buttons by sex and lock, new matings by species and age, a predecessor's
// mating, deleting, and the mating page beside the list.
#include "reports/stock/frames/frame_matings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/month_code.h"
#include "common/text/date_time_format.h"
#include "controls/buttons/panel_button.h"
#include "controls/menu_panel/menu_panel.h"
#include "frames/events/mating/frame_mating.h"
#include "model/events/mating_year.h"
#include "model/stock/mob_class.h"
#include "model/stock/sex_object.h"
#include "reports/stock/report_scene.h"
#include "reports/stock/repro/repro_plan.h"
#include "support/qt/widget_grab.h"

namespace {

class FrameMatingsTest : public ::testing::Test {
protected:
  TMob& AddMob(TSpecies ASpecies, const char* AName, TSexType ASex, bool AMixedAge = true) {
    TMob& mob = S.AddMob(S.AddEnterprise(ASpecies, AName), AName);
    mob.GetMobClass().GetSex().SetSex(ASex);
    mob.SetMixedAge(AMixedAge);
    return mob;
  }
  static std::vector<std::string> Captions(const TFrameMatings& AFrame) {
    std::vector<std::string> captions;
    for (int i = 0; i < AFrame.MenuPanel1->Count(); ++i) captions.push_back(AFrame.MenuPanel1->Items(i)->GetCaption());
    return captions;
  }

  TReproPlan S;
  TReportScene FScene;
};

TEST_F(FrameMatingsTest, AMaleMobHasNoListAndNoButtons) {
  TMob& wethers = AddMob(spSheep, "Wethers", sxWether);
  TFrameMatings frame;
  EXPECT_EQ(frame.Title().GetPageName(), "Matings");
  EXPECT_EQ(frame.Title().GetHelpPage(), "mating");
  EXPECT_EQ(frame.Title().UID, 288);
  EXPECT_TRUE(frame.GetEditable());
  frame.SetSelObject(&wethers);
  EXPECT_TRUE(frame.MenuPanel1->isHidden());
  EXPECT_FALSE(frame.btnNew2->GetEnabled());
  EXPECT_FALSE(frame.btnDelete2->GetEnabled());
  EXPECT_EQ(frame.GetEditor(), nullptr);
  EXPECT_FALSE(frame.actExportCSV->isEnabled());
}

// A new mating falls in April of the display range for sheep and deer, in November for cattle; a mixed-age mob's
// first brings the one a year earlier, a cow herd's also the one two years earlier.
TEST_F(FrameMatingsTest, NewMatingsByspeciesAndAge) {
  const struct {
    const char* name;
    TSpecies species;
    TSexType sex;
    bool mixedAge;
    double date;
    int matings;
  } kCases[] = {
      {"mixed-age ewes", spSheep, sxEwe, true, S.Day(2023, 4, 1), 2},
      {"hinds", spDeer, sxHind, true, S.Day(2023, 4, 1), 2},
      {"mixed-age cows", spBeef, sxHeifer, true, S.Day(2022, 11, 1), 3},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TMob& mob = AddMob(c.species, c.name, c.sex, c.mixedAge);
    TFrameMatings frame;
    frame.SetSelObject(&mob);
    EXPECT_EQ(frame.MenuPanel1->Count(), 0);
    EXPECT_EQ(frame.GetEditor(), nullptr);
    ASSERT_TRUE(frame.btnNew2->GetEnabled());
    EXPECT_FALSE(frame.btnDelete2->GetEnabled());
    frame.btnNew2->Click();
    ASSERT_EQ(mob.GetMatings()->Count(), c.matings);
    TMatingYear* selected = frame.GetSelMating();
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(selected->GetMating()->GetMateDate(), c.date);
    EXPECT_EQ(mob.GetMatings()->GetMating(1)->GetMateDate(), IncMonth(c.date, -12));
    if (c.matings == 3) {
      EXPECT_EQ(mob.GetMatings()->GetMating(2)->GetMateDate(), IncMonth(c.date, -24));
      EXPECT_TRUE(mob.GetMatings()->GetMating(2)->NewPastMating);
    }
    ASSERT_NE(frame.GetEditor(), nullptr);
    EXPECT_EQ(frame.GetEditor()->GetMating(), selected->GetRawMating());
    EXPECT_TRUE(frame.btnDelete2->GetEnabled());
    // The listed rows: the matings in the display range.
    const std::vector<std::string> captions = Captions(frame);
    ASSERT_FALSE(captions.empty());
    EXPECT_NE(std::find(captions.begin(), captions.end(), "Mated " + FormatDateTime("mmm yy", c.date)),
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

}  // namespace
