// The mob matching dialog: its rules without widgets (what the dragged groups may join, the hint, help and mismatch
// texts, the OK state), then the dialog offscreen on Hill Farm with three incoming groups: the panels, drags through
// the group panel's drag events onto mobs, the unmatched list and "<Create Mob>", the mismatch question, Cancel's
// undo, and grabs of both ages.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPushButton>

#include <string>
#include <tuple>
#include <vector>

#include "app/import/farmiq/frm_import_cancel.h"
#include "app/import/farmiq/frm_mob_matching.h"
#include "app/import/farmiq/mob_matching_rules.h"
#include "common/app/undo_log.h"
#include "common/day_number.h"
#include "controls/base/custom_panel.h"
#include "controls/menu_panel/menu_panel.h"
#include "model/links/import_mob.h"
#include "model/links/import_mob_list.h"
#include "model/links/import_mobs.h"
#include "model/core/farm.h"
#include "model/core/plan.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "model/stock/mob_class.h"
#include "model/stock/mob_list.h"
#include "model/stock/sex_object.h"
#include "support/fake_clock.h"
#include "support/fake_dialog_runner.h"
#include "support/fake_message_prompt.h"
#include "support/fake_screen.h"
#include "support/farm_set_env.h"
#include "support/hill_farm.h"
#include "support/qt/widget_grab.h"

namespace mob_matching_test {

TEST(MobMatchingRulesTest, WhatTheDraggedGroupsMayJoin) {
  TSelSpecies sel;
  EXPECT_TRUE(sel.Valid1(spSheep, sxEwe)) << "nothing dragged: every supported species";
  EXPECT_FALSE(sel.Valid2(spDairy));
  sel.Sheep = sel.Female = sel.Male = true;
  const struct {
    TSpecies Species;
    TSexType Sex;
    bool Valid;
  } kCases[] = {{spSheep, sxEwe, false},   {spSheep, sxRam, false},     {spSheep, sxWether, false},
                {spSheep, sxMixedSheep, true}, {spBeef, sxMixedBeef, false}, {spDeer, sxMixedDeer, false}};
  for (const auto& c : kCases) EXPECT_EQ(sel.Valid1(c.Species, c.Sex), c.Valid) << c.Species << " " << c.Sex;
  sel.Cattle = true;
  EXPECT_FALSE(sel.Valid2(spSheep)) << "two species: no mob";
  EXPECT_FALSE(sel.Valid2(spBeef));

  EXPECT_EQ(MobMatchHint(imAdult), "Match these FARMIQ mobs to the equivalent Tovrel mobs.");
  EXPECT_FALSE(MobMatchHintShown(imAdult));
  EXPECT_EQ(MobMatchHint(imOffspring), "Match these offspring mobs to their parent (birth) mobs.");
  EXPECT_TRUE(MobMatchHintShown(imOffspring));
  EXPECT_TRUE(MobMatchOKEnabled(nullptr));
  EXPECT_EQ(MobMatchHelp(false, true), "");
  EXPECT_EQ(MobMatchHelp(false, false),
            "To match a FarmIQ Mob, drag it onto a Tovrel mob, or onto <Create Mob> to create a new mob.\r\rYou must "
            "match all FarmIQ mobs before new events can be imported.");
  EXPECT_EQ(MatchSpeciesIcon(spDeer, true), 8);
  EXPECT_EQ(MatchUnmatchedIcon(true), 5);
}

class MobMatchingTest : public ::testing::Test {
protected:
  MobMatchingTest() {
    hill_farm::Build(FFarm);
    FEwes = FFarm.GetPlan()->GetEnterprises().GetMob(0);
    FEwes->GetMobClass().GetSex().SetSex(sxEwe);
    FEwes->SetMixedAge(false);
    FEwes->SetStartAge(8);  // born in 2024
    FFarm.GetPlan()->GetEnterprises().GetMob(1)->GetMobClass().GetSex().SetSex(sxMixedSheep);
    for (const auto& [id, name, sex, season] :
         {std::tuple{"G7", "Ewes A", "Female", "2020"}, {"G8", "Ewes B", "Female", "2020"}, {"G9", "Rams", "Male", ""}})
      FIncoming.FindOrCreate1("Romney", "", id, name, season, sex, "Sheep", "")->SetBalance(10);
    FClock.AdvanceSeconds(60);
  }

  void Open(TfrmMobMatching& AForm, int AAge, TImportMobList* AMobs) {
    AForm.Farm = &FFarm;
    AForm.Mobs = AMobs;
    AForm.Age = AAge;
    AForm.FormShow();
    GrabWidget(AForm, 900, 600, AAge == imAdult ? "mob_matching_adults" : "mob_matching_offspring");
  }
  static int Row(TMenuPanel& APanel, const std::string& ACaption) {
    for (int i = 0; i < APanel.Count(); ++i)
      if (APanel.Items(i)->GetCaption().rfind(ACaption, 0) == 0) return i;
    ADD_FAILURE() << "no row " << ACaption;
    return 0;
  }
  // Selects the groups' rows and drags them onto the mobs' panel row (through the panel's drag events).
  static void Drag(TfrmMobMatching& AForm, const std::vector<std::string>& AGroups, const std::string& ATarget) {
    TMenuPanel& groups = *AForm.mplFarmIQMobs;
    for (int i = 0; i < groups.Count(); ++i) groups.Items(i)->SetSelected(false);
    for (const std::string& name : AGroups) groups.Items(Row(groups, name))->SetSelected(true);
    groups.OnDragStart(&groups);
    AForm.mplMobs->Rebuild();  // the rows' places, as the panel's next paint lays them out
    TMenuPanelItem* target = AForm.mplMobs->Items(Row(*AForm.mplMobs, ATarget));
    const QPoint at = groups.Inner().mapFrom(
        &AForm, AForm.mplMobs->Inner().mapTo(&AForm, QPoint(20, target->Frame().YMid())));
    MenuPanelDrag().MousePosX = at.x();
    MenuPanelDrag().MousePosY = at.y();
    groups.OnDragMove(&groups);
    groups.OnDragEnd(&groups);
  }

  TFakeClock FClock{EncodeDate(2026, 3, 15) + 9.5 / 24};
  TFarmSetEnv FEnv;
  TFakeScreen FScreen{1920, 1080};  // the form's kept place is fitted to it
  TFakeDialogRunner FRunner;
  TFakeMessagePrompt FPrompt;
  TFarm FFarm{nullptr};
  TMob* FEwes = nullptr;
  TImportMobList FIncoming{nullptr};
};

TEST_F(MobMatchingTest, GroupsAreDraggedOntoMobsAndANewMob) {
  TfrmMobMatching form;
  Open(form, imAdult, &FIncoming);
  TMenuPanel& mobs = *form.mplMobs;
  EXPECT_EQ(mobs.Items(0)->GetCaption(), "Unmatched (3)");
  EXPECT_TRUE(mobs.Items(0)->GetSelected());
  EXPECT_EQ(mobs.Items(1)->GetCaption(), "Romney");
  EXPECT_EQ(form.lblImportHint->text().toStdString(), "Match these FARMIQ mobs to the equivalent Tovrel mobs.");
  EXPECT_TRUE(form.pnlImportHint->isHidden());
  EXPECT_FALSE(form.btnOK->isEnabled()) << "groups are still unmatched";
  EXPECT_EQ(form.mplFarmIQMobs->Items(0)->GetCaption(), "Unmatched FarmIQ Mobs");
  ASSERT_EQ(form.mplFarmIQMobs->Count(), 4);
  EXPECT_EQ(form.QuorReport1->isHidden(), false) << "the first group's fields";

  // A female and a male group: female, male and neutered mobs are disabled; mixed ones and the rest stay.
  TMenuPanel& groups = *form.mplFarmIQMobs;
  for (const char* name : {"Romney 2020 Born Ewes A", "Romney Rams"}) groups.Items(Row(groups, name))->SetSelected(true);
  groups.OnDragStart(&groups);
  EXPECT_FALSE(mobs.Items(Row(mobs, "MA Ewes"))->GetEnabled());
  EXPECT_TRUE(mobs.Items(Row(mobs, "Ewe Hoggets"))->GetEnabled()) << "a mixed-sex mob";
  EXPECT_TRUE(mobs.Items(Row(mobs, "<Create Mob>"))->GetEnabled());
  EXPECT_TRUE(mobs.Items(0)->GetEnabled()) << "the unmatched list";
  groups.OnDragEnd(&groups);

  // A group of no sex and season 2020 on ewes born in 2024, not mixed age: asked, and No moves nothing.
  FIncoming.FindOrCreate1("Romney", "", "G6", "Old", "2020", "", "Sheep", "");
  form.SelectMobItem(mobs.Items(0));
  FPrompt.Answer(TPromptButton::No);
  Drag(form, {"Romney 2020 Born Old"}, "MA Ewes");
  ASSERT_EQ(FPrompt.Shown().size(), 1u);
  EXPECT_EQ(FPrompt.Shown()[0].Text, "Sex and age mismatch. Continue?");
  EXPECT_EQ(FIncoming.GetCount(), 4);
  EXPECT_FALSE(form.AnyChanges());

  // Three groups on "<Create Mob>": one new mob of what they share holds all three.
  const int before = FFarm.GetPlan()->GetEnterprises().GetMobCount();
  Drag(form, {"Romney 2020 Born Ewes A", "Romney 2020 Born Ewes B", "Romney Rams"}, "<Create Mob>");
  EXPECT_TRUE(form.AnyChanges());
  ASSERT_EQ(FFarm.GetPlan()->GetEnterprises().GetMobCount(), before + 1);
  TMob& made = *FFarm.GetPlan()->GetEnterprises().GetEnterprise(0)->GetMobs().GetMob(2);
  EXPECT_EQ(made.GetImportMobs().GetAdult().GetCount(), 3);
  EXPECT_EQ(made.GetImportMobs().GetAdult().GetBalance(), 30);
  EXPECT_EQ(FIncoming.GetCount(), 1);
  EXPECT_FALSE(form.btnOK->isEnabled());
  Drag(form, {"Romney 2020 Born Old"}, "Ewe Hoggets");
  EXPECT_EQ(FIncoming.GetCount(), 0);
  EXPECT_TRUE(form.btnOK->isEnabled()) << "every group matched";
  EXPECT_EQ(form.lblImportHelp->text().toStdString(), "");
  GrabWidget(form, 900, 600, "mob_matching_matched");

  // Cancel after changes asks; losing them undoes the new mob and the moves.
  FRunner.OnShow("TfrmImportCancel", [&form] { form.findChild<TfrmImportCancel*>()->Choose(icaLoseChanges); });
  FRunner.Answer("TfrmImportCancel", TModalResult::mrOK);
  form.btnCancelClick();
  EXPECT_FALSE(form.OK());
  EXPECT_EQ(FFarm.GetPlan()->GetEnterprises().GetMobCount(), before);
  EXPECT_EQ(FEwes->GetImportMobs().GetAdult().GetCount() + FFarm.GetPlan()->GetEnterprises().GetMob(1)
                                                                ->GetImportMobs().GetAdult().GetCount(),
            0);
}

TEST_F(MobMatchingTest, OffspringGroupsJoinTheirBirthMobsWithoutQuestions) {
  TfrmMobMatching form;
  Open(form, imOffspring, &FIncoming);
  EXPECT_FALSE(form.pnlImportHint->isHidden());
  EXPECT_EQ(form.lblImportHint->text().toStdString(), "Match these offspring mobs to their parent (birth) mobs.");
  const QImage image = GrabWidget(form, 900, 600, "mob_matching_offspring");
  const QPoint hint = form.pnlImportHint->mapTo(&form, QPoint(form.pnlImportHint->width() - 4, 4));
  EXPECT_EQ(PixelAt(image, hint.x(), hint.y()), QColor(255, 128, 64));
  // The ewes can give birth: a mismatch is accepted without a question.
  FIncoming.FindOrCreate1("Romney", "", "G6", "Old", "2020", "", "Sheep", "");
  form.SelectMobItem(form.mplMobs->Items(0));
  Drag(form, {"Romney 2020 Born Old"}, "MA Ewes");
  EXPECT_TRUE(FPrompt.Shown().empty());
  EXPECT_EQ(FEwes->GetImportMobs().GetOffspring().GetCount(), 1);
}

TEST_F(MobMatchingTest, OpenedOnItsOwnOKIsAlwaysEnabled) {
  TfrmMobMatching form;
  Open(form, imAdult, nullptr);
  EXPECT_TRUE(form.btnOK->isEnabled());
  EXPECT_EQ(form.mplMobs->Items(0)->GetCaption(), "Romney");
  EXPECT_EQ(form.mplMobs->Items(1)->GetCaption(), "MA Ewes");
  form.btnOKClick();
  EXPECT_TRUE(form.OK());
}

}  // namespace mob_matching_test
