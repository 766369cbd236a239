// The mating page: which stage is current, date-only or past for the mating's dates against the run, the boxes above
// the card, the title of a mating year, the card's look and place, the warnings, and a weaning into a new mob chosen
// on the page that the model runs, saves and reads back.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/app/tovrel_persist.h"
#include "controls/base/custom_panel.h"
#include "controls/fields/date_panel.h"
#include "controls/fields/list_panel.h"
#include "frames/events/mating/frame_birth.h"
#include "frames/events/mating/frame_mate.h"
#include "frames/events/mating/frame_mating.h"
#include "frames/events/mating/frame_wean_out.h"
#include "frames/events/rules/wean_stage_rules.h"
#include "frames/title/frame_title.h"
#include "frames/warning/warning.h"
#include "frames/warning/warning_panel.h"
#include "mating_fixture.h"
#include "model/core/general.h"
#include "model/core/plan.h"
#include "model/events/event_list.h"
#include "model/events/mate_birth.h"
#include "model/events/mate_wean.h"
#include "model/events/mating_year.h"
#include "model/events/purchase.h"
#include "model/events/wean_in.h"
#include "model/periods/period_list.h"
#include "model/periods/stock_period_list_set.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob_period_list_set.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/system_colors.h"
#include "support/qt/pixel_count.h"
#include "support/qt/widget_grab.h"

namespace {

using FrameMatingTest = MatingFixture;

// Joins each warning's caption and help page into one string, so a test matches both at once and a
// failed comparison prints both. A page without warnings gives an empty vector.
std::vector<std::string> Warnings(const TFrameMating& APage) {
  std::vector<std::string> texts;
  for (int i = 0; i < APage.PanelWarning().Count(); ++i) {
    const TWarning& warning = APage.PanelWarning().GetWarning(i);
    texts.push_back(warning.Caption + " [" + warning.HelpPage + "]");
  }
  return texts;
}

}  // namespace

TEST_F(FrameMatingTest, TheStagesFollowTheDatesAgainstTheRun) {
  // Mated before the run, weaned within it.
  TMating& current = AddMating(spSheep, EncodeDate(2021, 4, 16), 200, 60, 30);
  TMob& ewes = *current.GetAncestor<TMob>();
  TFrameMating page;
  // The page is handed the mob, not the mating, and has to find the mating through it.
  page.SetSelObject(&ewes);
  ASSERT_EQ(page.GetMating(), &current);
  EXPECT_TRUE(page.Wean().GetHighlight());
  EXPECT_FALSE(page.Wean().GetDateOnly());
  EXPECT_TRUE(page.Mate().GetGrayed());
  EXPECT_FALSE(page.Mate().GetHighlight());
  EXPECT_TRUE(page.Birth().GetHighlight());
  EXPECT_TRUE(page.edtMated->isHidden()) << "not a long-term farm's mixed-age mob";
  EXPECT_TRUE(page.Panel2->isEnabled());
  EXPECT_EQ(page.Title().GetHelpPage(), "mating");
  EXPECT_EQ(page.Title().UID, 287);
  page.resize(800, 600);
  page.Refresh();
  // The card is centred across the page: at a width of 800 its left edge is (800 - 398) / 2 = 201.
  EXPECT_EQ(page.Panel2->x(), (page.width() - 398) / 2);
  EXPECT_EQ(page.Panel2->y(), 7);
  EXPECT_EQ(page.Panel2->size(), QSize(398, 403));
  const QImage image = GrabWidget(page, 800, 600, "mating_page_current_year");
  // The grabbed image covers the whole page, so a point inside the weaning stage has to be mapped
  // to page coordinates before its pixel is read.
  const QPoint wean = page.Wean().mapTo(&page, QPoint(120, 100));
  EXPECT_EQ(PixelAt(image, wean.x(), wean.y()), kHighlight) << "the weaning is current";

  // Weaned before the run too: every stage shows only its dates.
  TMating& past = AddMating(spSheep, EncodeDate(2020, 3, 1), 150, 0, 30);
  // The same page is reused and no Refresh follows, so SetSelObject alone has to replace the
  // highlights left by the first mating.
  page.SetSelObject(past.GetAncestor<TMob>());
  for (TFrameMatingEvent* stage : std::vector<TFrameMatingEvent*>{&page.Mate(), &page.Birth(), &page.Wean()}) {
    EXPECT_TRUE(stage->GetDateOnly());
    EXPECT_FALSE(stage->GetHighlight());
  }
  GrabWidget(page, 800, 600, "mating_page_before_the_run");
}

TEST_F(FrameMatingTest, ALongTermMixedAgeMobHasEveryStageCurrentAndTheMatedBox) {
  // Set before the page selects the mob, because the Mated box is checked straight after the
  // selection and is shown only for a long-term farm's mixed-age mob.
  Farm.GetGeneral().SetLongTerm(true);
  TMob& ewes = AddBreedingMob(spSheep, "Mixed Ewes", 30, true);
  TFrameMating page;
  page.SetSelObject(&ewes);
  EXPECT_EQ(page.GetMating(), nullptr);
  EXPECT_FALSE(page.edtMated->isHidden());
  EXPECT_FALSE(page.edtMated->isChecked());
  EXPECT_TRUE(page.Wean().isHidden());
  EXPECT_TRUE(page.edtCompatibilityMode->isHidden()) << "no mating";

  // Ticking gives the mob a mating, run; unticking deletes it.
  TPeriodList& stock = *ewes.GetStockPeriods().GetAllUnits();
  // Touching the periods first gives the later GetIntact check its meaning: without it they might
  // have been intact before the click.
  stock.Touch();
  page.edtMated->click();
  ASSERT_NE(page.GetMating(), nullptr);
  EXPECT_EQ(ewes.GetMatings()->Count(), 1);
  EXPECT_TRUE(stock.GetIntact()) << "the mob is run with its new mating";
  EXPECT_TRUE(page.edtMated->isChecked());
  for (TFrameMatingEvent* stage : std::vector<TFrameMatingEvent*>{&page.Mate(), &page.Birth(), &page.Wean()}) {
    EXPECT_TRUE(stage->GetHighlight());
    EXPECT_FALSE(stage->GetDateOnly());
    EXPECT_TRUE(stage->GetMixedAge());
    EXPECT_EQ(stage->edtDate->GetFormat(), "dd mmm");
  }
  // A new mating is in compatibility mode without the mating modes setting: its box stays hidden.
  EXPECT_TRUE(page.edtCompatibilityMode->isHidden());
  page.resize(700, 500);
  GrabWidget(page, 700, 500, "mating_page_long_term_mixed_age");
  // The second click unticks the box. The page must then hold no mating, as the one it showed has
  // been deleted.
  page.edtMated->click();
  EXPECT_EQ(ewes.GetMatings()->Count(), 0);
  EXPECT_EQ(page.GetMating(), nullptr);
  EXPECT_FALSE(page.edtMated->isChecked());
}

TEST_F(FrameMatingTest, TheCompatibilityBoxAndItsHelp) {
  TMating& mating = AddMating(spSheep, EncodeDate(2021, 4, 16), 200, 60, 30);
  // Turned off before the page selects the mob, since a mating left in compatibility mode would
  // hide the box while the setting is off.
  mating.SetCompatibilityMode(false);
  TFrameMating page;
  page.SetSelObject(mating.GetAncestor<TMob>());
  // Not in compatibility mode, without the setting: shown, unchecked and disabled.
  EXPECT_FALSE(page.edtCompatibilityMode->isHidden());
  EXPECT_FALSE(page.edtCompatibilityMode->isChecked());
  EXPECT_FALSE(page.edtCompatibilityMode->isEnabled());
  // The two boxes share one place. This mob does not belong to a long-term farm, so the Mated box
  // is hidden and leaves the place free.
  EXPECT_EQ(page.edtCompatibilityMode->x(), page.edtMated->x()) << "in the hidden Mated box's place";
  EXPECT_FALSE(page.lblExplain->isHidden());

  // With the setting it can be ticked, and runs the mob in that mode.
  GetPersist().SetAsBool("ShowMatingModes", true);
  page.Refresh();
  EXPECT_TRUE(page.edtCompatibilityMode->isEnabled());
  // Qt ignores click() on a disabled button, so this works only once the setting has enabled the
  // box. The click ticks it, as it was unchecked above.
  page.edtCompatibilityMode->click();
  EXPECT_TRUE(mating.GetCompatibilityMode());

  // A click on "explain..." goes to the page's help handler; without one nothing happens.
  QTest::mouseClick(page.lblExplain, Qt::LeftButton);
  std::string asked;
  page.OnHelp = [&](TFrameDisplay&, const std::string& APage) { asked = APage; };
  // The right button must not ask for help, so the string is still empty before the left click
  // fills it.
  QTest::mouseClick(page.lblExplain, Qt::RightButton);
  EXPECT_EQ(asked, "");
  QTest::mouseClick(page.lblExplain, Qt::LeftButton);
  EXPECT_EQ(asked, "matingmodes");
  // Put back so the setting cannot carry over into a test that expects it off, such as the
  // long-term one, where the box has to stay hidden.
  GetPersist().SetAsBool("ShowMatingModes", false);
}

TEST_F(FrameMatingTest, AMaleMobShowsTheCardDisabled) {
  TMating& mating = AddMating(spSheep, EncodeDate(2021, 4, 16), 200, 60, 30);
  TMob& mob = *mating.GetAncestor<TMob>();
  // The sex is changed after the mating is made, so the mob still has a mating and the card is
  // disabled for the sex alone.
  mob.GetMobClass().GetSex().SetSex(sxRam);
  TFrameMating page;
  page.SetSelObject(&mob);
  EXPECT_FALSE(page.Panel2->isEnabled());
  EXPECT_EQ(page.Panel2->palette().color(QPalette::WindowText), ToQColor(clInactiveCaptionText));
  page.resize(600, 540);
  GrabWidget(page, 600, 540, "mating_page_male_mob");
}

TEST_F(FrameMatingTest, AMatingYearIsTitledByItsDate) {
  TMating& mating = AddMating(spSheep, EncodeDate(2021, 4, 16), 200, 60, 30);
  TMob& mob = *mating.GetAncestor<TMob>();
  // Declared before the page, so it is destroyed after it and the selected object outlives the
  // page that shows it.
  TMatingYear year(mob.GetMatings());
  year.SetMating(&mating);
  TFrameMating page;
  page.SetSelObject(&year);
  EXPECT_EQ(page.GetMob(), &mob);
  EXPECT_EQ(page.Title().GetObjectName(), "Mated Apr 21");
  // The offset is written straight to the field, so the title changes only at the Refresh: from
  // the mating's month to the page name followed by " as Ewes".
  year.YearsBack = 1;
  page.Refresh();
  EXPECT_EQ(page.Title().GetObjectName(), page.Title().GetPageName() + " as Ewes");
  // The mating belongs to the mob and outlives the year and the page, so its own offset is cleared
  // as well.
  mating.YearsBack = 0;
}

TEST_F(FrameMatingTest, TheWarnings) {
  TMating& mating = AddMating(spSheep, EncodeDate(2021, 4, 16), 200, 60, 30);
  TMob& mob = *mating.GetAncestor<TMob>();
  TFrameMating page;
  page.SetSelObject(&mob);
  const std::vector<std::string> warnings = Warnings(page);
  // std::find returns end() when nothing matches, so EXPECT_NE demands that a warning is present
  // and EXPECT_EQ, used for the negative values, that it is absent.
  EXPECT_NE(std::find(warnings.begin(), warnings.end(), "Some Lambs are not allocated to mobs. [warnlambmobs]"),
            warnings.end());
  EXPECT_NE(std::find(warnings.begin(), warnings.end(), "Some mated ewe numbers are fixed. [warnmatenum]"),
            warnings.end());
  EXPECT_EQ(std::find(warnings.begin(), warnings.end(), "Some values are negative. [warnmateneg]"), warnings.end());
  // Weaned into mobs of both sexes, with no user count: no warning.
  mating.GetNumbers().SetToDefault();
  for (bool female : {true, false}) {
    TListPanel& list = female ? *page.Wean().edtFemaleMob : *page.Wean().edtMaleMob;
    // Takes the last entry of the list. For male lambs that is "<Create Mixed Sex Mob>", so
    // validating the choice makes the mob as well as selecting it.
    list.SetItemIndex(static_cast<int>(list.GetItems().size()) - 1);
    if (female) {
      page.Wean().edtFemaleMobValidate();
    } else {
      page.Wean().edtMaleMobValidate();
    }
  }
  page.Refresh();
  EXPECT_TRUE(Warnings(page).empty()) << ::testing::PrintToString(Warnings(page));
}

TEST_F(FrameMatingTest, AWeaningIntoANewMobChosenOnThePageIsRunSavedAndReadBack) {
  TMating& mating = AddMating(spSheep, EncodeDate(2021, 4, 16), 200, 60, 30);
  TMob& ewes = *mating.GetAncestor<TMob>();
  // Gives the dams a starting number and live weight, so the run has stock to work on and the
  // check at the end can demand more than 0 weaned young.
  ewes.GetEvents().GetInitialEvent().GetAdult().SetNumber(200);
  ewes.GetEvents().GetInitialEvent().GetAdult().SetLiveWt(60);
  TFrameMating page;
  page.SetSelObject(&ewes);
  TListPanel& female = *page.Wean().edtFemaleMob;
  // Kept in one vector, because the iterators from begin(), end() and std::find can be compared
  // and subtracted only within the same container.
  const std::vector<std::string> items = female.GetItems();
  const auto entry = std::find(items.begin(), items.end(), "<Create Ewe Lamb Mob>");
  ASSERT_NE(entry, items.end());
  female.SetItemIndex(static_cast<int>(entry - items.begin()));
  page.Wean().edtFemaleMobValidate();
  // The cast gives null both for no destination and for one that is not a mob, so the assertion
  // after it covers both cases.
  auto* lambs = dynamic_cast<TMob*>(mating.GetWean().GetMobFemale());
  ASSERT_NE(lambs, nullptr);
  EXPECT_EQ(female.GetText(), "Ewe Lambs");
  // The expected age comes from the shared rule. The test therefore checks that the new mob was
  // given the rule's age, and not what that age should be.
  const int startAge = WeanStartAge(mating.RunStart(), mating.GetBirthDate(), false);
  EXPECT_EQ(lambs->GetStartAge(), startAge);

  // The model runs: the dams' weaning transfer and the lambs' wean-in.
  TPeriodList& periods = *ewes.GetMobPeriods().GetAllUnits();
  // The order matters: the run works out the dams' figures, resolving the transfers carries the
  // young into the lambs' mob, and saving comes last so the file is written from the finished
  // state.
  periods.ForceRun(true);
  periods.RunIfNeeded();
  Env.Set().ResolveAllTransfers();
  const std::string path = (std::filesystem::path(TestScratchFolder()) / "weaning.tvx").string();
  Farm.SaveToFile(path);
  // The file is read into a second farm, so the checks below look at objects built from the file
  // and not at those the page worked on.
  TFarm& reopened = Env.Set().AddFarm();
  reopened.LoadFromFile(path);
  TMob* again = reopened.GetPlan()->GetEnterprises().FindMobByName("Ewe Lambs");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->GetMobClass().GetSex().GetSex(), sxEwe);
  EXPECT_EQ(again->GetStartAge(), startAge);
  int weanIns = 0;
  for (int i = 0; i < again->GetEvents().GetCount(); ++i)
    if (auto* in = dynamic_cast<TWeanIn*>(again->GetEvents().GetEvent(i))) {
      // Events of other kinds fail the cast and are skipped. Exactly one wean-in must be found:
      // none would mean the transfer was lost, two that it was made again.
      ++weanIns;
      EXPECT_GT(in->GetAdult().GetNumber(), 0);
    }
  EXPECT_EQ(weanIns, 1);
}
