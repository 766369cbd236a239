/*
 * Drives the navigator tree's commands: a test selects an object and a unit, runs a command or
 * asks for a menu, and then checks the model, the last undo entry, the new selection and the tree.
 * Fakes for the clock, prompts, dialogs, cloud link and block-area dialog answer in the user's
 * place. Menus are mostly compared as models turned into strings, while a few tests go through
 * real Qt widgets. Tests that undo a command advance the clock first, which separates the
 * command's start time from that of the setup.
 */
#include "frames/navigation/tree_commands.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QTest>
#include <QTreeWidget>

#include <string>
#include <vector>

#include "common/app/app_log.h"
#include "common/app/feature.h"
#include "common/app/feature_set.h"
#include "common/day_number.h"
#include "common/persist/undo_boolean.h"
#include "common/persist/undo_guid.h"
#include "frames/navigation/navigator_scene.h"
#include "model/core/farmlet.h"
#include "model/core/farmlet_data.h"
#include "model/core/farmlet_list.h"
#include "model/core/lifetime_id.h"
#include "model/core/livestock_group.h"
#include "model/events/acquire_age.h"
#include "model/events/event_list.h"
#include "model/events/purchase.h"
#include "model/events/remote_mob.h"
#include "model/events/transfer_in.h"
#include "model/events/transfer_out.h"
#include "model/land/forestry_block_group.h"
#include "model/land/pastoral_block_group.h"
#include "model/land/undeveloped_block_group.h"
#include "model/periods/period_list.h"
#include "model/periods/stock_period_list_set.h"
#include "model/stock/breed_object.h"
#include "model/stock/mob_class.h"
#include "model/stock/mob_system.h"
#include "model/stock/mob_system_list.h"
#include "model/stock/persist_mob_list.h"
#include "model/stock/sheep.h"
#include "support/fake_block_area_dialog.h"
#include "support/fake_clock.h"
#include "support/fake_dialog_runner.h"
#include "support/fake_farm_cloud_link.h"
#include "support/fake_message_prompt.h"
#include "support/qt/widget_grab.h"

namespace {

// The visible entries of a menu: captions ("-" for separators), a picture as "caption/picture", a tick as "[x]"
// before the caption, a disabled entry as "(caption)".
std::vector<std::string> Shown(const TTreeMenuItem& AMenu) {
  std::vector<std::string> result;
  for (const TTreeMenuItem& item : AMenu.Items) {
    // Hidden entries leave no trace in the result, so a test that needs to know an entry exists
    // but is hidden looks it up with Find instead.
    if (!item.Visible) continue;
    std::string text = item.Caption;
    // The order of these steps fixes the nesting: the tick goes before the caption, the picture
    // after it, and the brackets go round the whole last, so a disabled New Block with picture 7
    // reads "(New Block/7)".
    if (item.Checkable) text.insert(0, item.Checked ? "[x] " : "[ ] ");
    // Picture 0 is a real one, as in "Save/0"; a negative number means no picture.
    if (item.Picture >= 0) text += "/" + std::to_string(item.Picture);
    if (!item.Enabled) text = "(" + text + ")";
    result.push_back(text);
  }
  return result;
}

// Finds the group by species, so the tests don't depend on the order of the plan's groups.
TSpeciesGroup& GroupOf(TPlan& APlan, TSpecies ASpecies) {
  TSpeciesGroupList& groups = APlan.GetSpeciesGroups();
  for (int i = 0; i < groups.GetCount(); ++i)
    if (groups.GetGroup(i)->GetSpecies() == ASpecies) return *groups.GetGroup(i);
  // The function returns a reference and has no null to give back; the exception makes the calling
  // test fail at once.
  throw std::logic_error("no group");
}

// Farms with a cloud model of 300 ha and a block-area dialog whose user cancels, recording the captions it opens with.
struct TCancelledAreaCheck {
  // Constructing the object is what brings the cloud model and the cancelling user into play, so
  // its place in a test decides which commands meet the area check.
  TCancelledAreaCheck() {
    Cloud.HasModel = true;
    Cloud.FarmArea = 300;
    // The answer is given from inside the show call, after the caption is noted. The handler holds
    // this object's address, so the object must outlive the commands that open the dialog.
    Dialog.OnShow = [this](TBlockAreaCheck& ACheck) {
      Captions.push_back(ACheck.GetCaption());
      ACheck.ClickCancel();
    };
  }
  TFakeFarmCloudLink Cloud;
  TFakeBlockAreaDialog Dialog;
  std::vector<std::string> Captions;
};

}  // namespace

// The tree, its commands and the fakes they show their dialogs and messages through; the clock moves only when a
// test moves it.
class TreeCommandsTest : public ::testing::Test, public TNavigatorScene {
protected:
  // The unit is set before the object, so the object's notice already finds the right unit.
  // Setting both can raise two notices. The default of -1 also drops a farmlet left by an earlier
  // call.
  void Select(TStoreObject* AObject, int AUnit = -1) {
    Tree.Sel().SetSelUnit(AUnit);
    Tree.Sel().SetSelObject(AObject);
  }
  // Needs at least one entry in the log: with a count of 0 it would ask for item -1.
  const TUndoLogItem& LastUndo() { return *Env.UndoLog().GetItem(Env.UndoLog().GetCount() - 1); }
  // Joins the three parts with bars, so an empty operand still shows as a trailing bar: "New|Sheep
  // Enterprise|".
  static std::string Entry(const TUndoLogItem& AItem) {
    return AItem.GetAction() + "|" + AItem.Element() + "|" + AItem.Operand();
  }
  TFarm& AddFarm(const std::string& AName = "Hill Farm") { return navigator_farm::AddFarm(Env.Set(), AName); }

  TFakeClock Clock;
  TFakeMessagePrompt Prompt;
  TFakeDialogRunner Dialogs;
  // Declared after the fakes, so it is built when they exist and destroyed before them. Tree comes
  // from a base class and is therefore complete before the members here.
  TTreeCommands Commands{Tree};
};

// Menus.

TEST_F(TreeCommandsTest, TheMenuFollowsTheSelectionsCode) {
  TFarm& farm = AddFarm();
  TPlan& plan = *farm.GetPlan();
  TEnterprise& flock = *plan.GetEnterprises().GetEnterprise(0);
  TStoreObject* flats = plan.GetPastoralBlocks().GetStoreItem(0);
  const struct {
    const char* name;
    TStoreObject* object;
    int unit;
    const char* menu;
  } kCases[] = {
      {"all farms", &Env.Set(), -1, "mnuAllFarms"},
      {"farm", &farm, -1, "mnuFarm"},
      {"farmlet", &plan, 0, "mnuPlan"},
      {"block group", &plan.GetBlocks().GetPastoral(), -1, "mnuBlockGroup"},
      {"block", flats, -1, "mnuGeneric"},
      {"mob", flock.GetMobs().GetMob(0), -1, "mnuGeneric"},
      {"species group", &GroupOf(plan, spSheep), -1, "mnuSpecies"},
      {"enterprise", &flock, -1, "mnuEnterprise"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Select(c.object, c.unit);
    const std::optional<TTreeMenuItem> menu = Commands.PopupMenu();
    ASSERT_TRUE(menu.has_value());
    EXPECT_EQ(menu->Name, c.menu);
  }
  // The table's last row leaves the enterprise selected, and this reads its menu; a row added
  // after it would change what is compared here.
  EXPECT_EQ(Shown(*Commands.PopupMenu()), (std::vector<std::string>{"New Mob/10", "-", "Duplicate/13", "Delete/14",
                                                                     "Rename", "Scale..."}));
  // Blocks and mobs share one generic menu, so the test looks at the visibility of a single entry
  // and not at the menu's name.
  Select(flats);
  EXPECT_FALSE(Commands.PopupMenu()->Find("itmScale")->Visible) << "Scale is hidden for a block";
  Select(flock.GetMobs().GetMob(0));
  EXPECT_TRUE(Commands.PopupMenu()->Find("itmScale")->Visible) << "and shown for a mob";
  Select(&Env.Set());
  EXPECT_EQ(Shown(*Commands.PopupMenu()), (std::vector<std::string>{"Save All/1", "Close All/3"}));
  // No selection gives no menu at all, which differs from a menu without entries.
  Select(nullptr);
  EXPECT_FALSE(Commands.PopupMenu().has_value());
}

TEST_F(TreeCommandsTest, ALockedPlanOpensOnlyItsFarmletMenu) {
  TFarm& farm = AddFarm();
  TPlan& plan = *farm.GetPlan();
  // The lock is on the plan, but it also closes the menus of the farm above it and the enterprise
  // below it.
  plan.SetLocked(true);
  Select(&farm);
  EXPECT_FALSE(Commands.PopupMenu().has_value()) << "a farm whose current plan is locked";
  Select(plan.GetEnterprises().GetEnterprise(0));
  EXPECT_FALSE(Commands.PopupMenu().has_value());
  Select(&plan, 0);
  const std::optional<TTreeMenuItem> menu = Commands.PopupMenu();
  ASSERT_TRUE(menu.has_value());
  // The farmlet menu still opens, with the two entries that would add to the plan disabled; Group
  // and Delete stay enabled.
  EXPECT_EQ(Shown(*menu), (std::vector<std::string>{"(New Block/7)", "(New Enterprise/8)", "-", "Group", "-",
                                                    "Delete/14"}));
}

TEST_F(TreeCommandsTest, TheFarmMenuFollowsTheFarmsState) {
  AddFarm("Hill Farm");
  TFarm& copy = AddFarm("Hill Farm");  // the second of the same name and scenario: not the active copy
  // Set here and checked after the table, where the Group submenu has to show Blocks ticked.
  copy.SetShowBlockGroups(true);
  // The two views offer different work: the whole farm view lists New Block and New Enterprise,
  // and the farmlet view lists New Farmlet in their place. Neighbouring separators are expected as
  // they stand, since the menu doesn't merge them.
  const struct {
    const char* name;
    bool active;
    bool farmlets;
    std::vector<std::string> want;
  } kCases[] = {
      {"active, whole farm", true, false,
       {"Save/0", "Close/2", "Farmlet View/6", "-", "-", "New Block/7", "New Enterprise/8", "-", "Group"}},
      {"inactive copy, farmlets", false, true,
       {"Save/0", "Close/2", "Make Active", "-", "Whole Farm View/4", "-", "-", "New Farmlet/5", "-"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // The first farm added serves as the set's base farm, which is the active one of the two
    // copies.
    TFarm& farm = c.active ? *Env.Set().Base() : copy;
    farm.SetShowFarmlets(c.farmlets);
    Select(&farm);
    EXPECT_EQ(Shown(Commands.mnuFarmPopup()), c.want);
  }
  // The last row left the copy in farmlet view, where Group and New Block are not among the
  // visible entries.
  copy.SetShowFarmlets(false);
  Select(&copy);
  const TTreeMenuItem menu = Commands.mnuFarmPopup();
  EXPECT_EQ(Shown(*menu.Find("itmGroup")), (std::vector<std::string>{"[x] Blocks", "[ ] Enterprises"}));
  EXPECT_EQ(Shown(*menu.Find("itmNewBlockMenu")),
            (std::vector<std::string>{"Pastoral/7", "Forestry/15", "Other/17"}));
  EXPECT_EQ(Shown(*menu.Find("itmNewEnterprise")), (std::vector<std::string>{"Sheep", "Beef", "Deer"}));

  TPlan& plan = *copy.GetPlan();
  // The farmlet gets the opposite of the farm's flags: the farm groups blocks but not enterprises,
  // the farmlet enterprises but not blocks. A menu that read the farm's flags would show the ticks
  // swapped.
  plan.GetFarmlets().GetUnit(0)->GetShowSpecies()->SetValue(true);
  Select(&plan, 0);
  EXPECT_EQ(Shown(*Commands.mnuPlanPopup().Find("itmGroup")),
            (std::vector<std::string>{"[ ] Blocks", "[x] Enterprises"}))
      << "the farmlet's own flags";
  // The third entry is captioned "Undeveloped" here and "Other" in the farm's menu, with the same
  // picture 17.
  EXPECT_EQ(Shown(*Commands.mnuPlanPopup().Find("itmNewBlockMenu")),
            (std::vector<std::string>{"Pastoral/7", "Forestry/15", "Undeveloped/17"}));
}

TEST_F(TreeCommandsTest, SpeciesAndBlockGroupMenus) {
  TPlan& plan = *AddFarm().GetPlan();
  Select(&GroupOf(plan, spDeer));
  const TTreeMenuItem species = Commands.mnuSpecies();
  // Stops the test if the entry is missing, because Items[0] is read below.
  ASSERT_EQ(species.Items.size(), 1U);
  EXPECT_EQ(Shown(species), (std::vector<std::string>{"New Deer Enterprise/18"}));
  // Equals the place of Deer, counted from 0, in the farm menu's list of Sheep, Beef and Deer.
  EXPECT_EQ(species.Items[0].Tag, 2);
  Select(&plan.GetBlocks().GetUndeveloped());
  const TTreeMenuItem group = Commands.mnuBlockGroup();
  EXPECT_EQ(Shown(group), (std::vector<std::string>{"New 'Other' Block/17"}));
  // Likewise the place of Other after Pastoral and Forestry: 0, 1, 2.
  EXPECT_EQ(group.Items[0].Tag, 2);
  Select(&plan.GetBlocks().GetForestry());
  EXPECT_EQ(Shown(Commands.mnuBlockGroup()), (std::vector<std::string>{"New Forestry Block/15"}));
}

TEST_F(TreeCommandsTest, TouchIsShownWhileDiagnosticIsActiveAndDrawnByItself) {
  TPlan& plan = *AddFarm().GetPlan();
  Select(plan.GetEnterprises().GetEnterprise(0)->GetMobs().GetMob(0));
  EXPECT_FALSE(Commands.mnuGenericPopup().Find("itmTouch")->Visible);
  Env.Set().GetFeatures().Diagnostic().SetActive(true);
  // A menu is a value made at the time of the call, so the feature's new state shows in a menu
  // asked for afterwards and not in one already held.
  const TTreeMenuItem menu = Commands.mnuGenericPopup();
  EXPECT_TRUE(menu.Find("itmTouch")->Visible);
  EXPECT_TRUE(menu.Find("itmTouch")->OwnerDrawn);

  // The image starts white and the item gets a slightly grey background, 240, so a corner pixel
  // tells whether the drawing filled its rectangle.
  const auto draw = [](const std::string& ACaption, bool AEnabled) {
    QImage image(80, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    TTreeCommands::DiagnosticDrawItem(painter, QRect(0, 0, 80, 20), ACaption, AEnabled, QColor(240, 240, 240));
    return image;
  };
  // Counts the pixels that match the colour exactly and hands back the leftmost column through
  // AFirstX. If nothing matches, AFirstX stays at the image's width, here 80.
  const auto count = [](const QImage& AImage, QRgb AColour, int& AFirstX) {
    int n = 0;
    AFirstX = AImage.width();
    for (int y = 0; y < AImage.height(); ++y)
      for (int x = 0; x < AImage.width(); ++x)
        if (PixelAt(AImage, x, y).rgb() == AColour) {
          ++n;
          AFirstX = std::min(AFirstX, x);
        }
    return n;
  };
  const QImage enabled = draw("&Touch", true);
  WriteTestPng(enabled, "tree_menu_touch");
  int first = 0;
  // A lower bound and not an exact count, since the number of full-colour pixels depends on how
  // the font is rendered.
  EXPECT_GT(count(enabled, qRgb(255, 0, 255), first), 10);
  // The caption starts at column 30 or further right, which leaves the left part of the item free
  // of text.
  EXPECT_GE(first, 30);
  EXPECT_EQ(PixelAt(enabled, 0, 0).rgb(), qRgb(240, 240, 240)) << "the background brush";
  EXPECT_EQ(enabled, draw("Touch", true)) << "\"&\" is not drawn";
  // The disabled caption has its own colour. This call overwrites first, so the column can't be
  // checked for the enabled image after it.
  EXPECT_GT(count(draw("Touch", false), qRgb(128, 128, 192), first), 10);

  // The QMenu of the model, with the pictures and the Touch item.
  QMenu* shown = Commands.BuildMenu(menu, nullptr);
  const QImage grab = GrabWidget(*shown, shown->sizeHint().width(), shown->sizeHint().height(), "tree_menu_generic");
  EXPECT_EQ(shown->actions().size(), 6);
  // The menu was built with no parent widget, so nothing else deletes it.
  delete shown;
}

TEST_F(TreeCommandsTest, TheNewMobSubmenuListsTheSpeciesClassesBySex) {
  // Writes the tag after the caption. The tag is the stock class that NewMob takes: 1 stands
  // beside Ewe Hoggets here, and NewMob(1) makes a mob of that name.
  const auto entries = [this](TSpecies ASpecies) {
    std::vector<std::string> result;
    for (const TTreeMenuItem& item : Commands.NewMobMenu(ASpecies).Items)
      result.push_back(item.IsSeparator() ? "-" : item.Caption + " " + std::to_string(item.Tag));
    return result;
  };
  EXPECT_EQ(entries(spSheep),
            (std::vector<std::string>{"Ewe Lambs 0", "Ewe Hoggets 1", "Ewes 2", "-", "Ram Lambs 3", "Ram Hoggets 4",
                                      "Rams 5", "-", "Wether Lambs 6", "Wether Hoggets 7", "Wethers 8", "-",
                                      "Mixed Lambs 30", "Mixed Hoggets 31"}));
  // The beef list opens with a separator and the sheep list doesn't. The mixed class 32 lies
  // outside the run from 9 to 20, so a class can't be worked out from its position in the menu.
  EXPECT_EQ(entries(spBeef),
            (std::vector<std::string>{"-", "Heifer Calves 9", "1-Year Heifers 10", "2-Year Heifers 11", "Cows 12",
                                      "-", "Bull Calves 13", "1-Year Bulls 14", "2-Year Bulls 15", "Bulls 16", "-",
                                      "Steer Calves 17", "1-Year Steers 18", "2-Year Steers 19", "Steers 20", "-",
                                      "Mixed Calves 32"}));
  // Dairy shares picture 11 with beef, so the picture doesn't identify the species.
  const struct {
    TSpecies species;
    int picture;
  } kPictures[] = {{spSheep, 10}, {spBeef, 11}, {spDeer, 12}, {spDairy, 11}};
  for (const auto& c : kPictures) EXPECT_EQ(Commands.NewMobMenu(c.species).Picture, c.picture);
}

// New objects.

TEST_F(TreeCommandsTest, NewEnterprisesAreNamedUniquelyAndSelected) {
  TFarm& farm = AddFarm();
  TPlan& plan = *farm.GetPlan();
  Tree.Load();
  // The same command runs twice, first from farmlet 1 and then from the whole farm, so one pass
  // covers both the clash of names and the choice of the default unit.
  Select(&plan, 1);
  Commands.NewEnterprise(spSheep);
  Select(&farm);
  Commands.NewEnterprise(spSheep);
  TEnterpriseList& list = plan.GetEnterprises();
  // Two enterprises come with the farm and two are new. The assertion also protects the indexes 2
  // and 3 used below.
  ASSERT_EQ(list.GetCount(), 4);
  EXPECT_EQ(list.GetEnterprise(2)->GetName(), "Sheep");
  // "Sheep" was taken by the first call, so the second name gets the number 2.
  EXPECT_EQ(list.GetEnterprise(3)->GetName(), "Sheep 2");
  EXPECT_EQ(list.GetEnterprise(2)->GetDefaultUnit(), 1) << "the selection's farmlet";
  EXPECT_EQ(list.GetEnterprise(3)->GetDefaultUnit(), 0) << "0 for the whole farm";
  EXPECT_EQ(list.GetEnterprise(3)->GetSpecies(), spSheep);
  EXPECT_EQ(Entry(LastUndo()), "New|Sheep Enterprise|");
  EXPECT_EQ(Tree.Sel().GetSelObject(), list.GetEnterprise(3));
  EXPECT_TRUE(Tree.GetNewObject());
}

TEST_F(TreeCommandsTest, NewBlocksAndTheCancelledAreaCheck) {
  TFarm& farm = AddFarm();
  TPlan& plan = *farm.GetPlan();
  Tree.Load();
  const struct {
    const char* name;
    // A pointer to a member function, so that a row can carry the command it runs.
    void (TTreeCommands::*command)();
    // The size of the block's own list afterwards. The farm starts with two pastoral blocks, one
    // forestry block and no undeveloped one, which gives 3, 2 and 1.
    int count;
    float area;
    std::string lastView;
  } kCases[] = {
      {"pastoral", &TTreeCommands::NewBlockPastoral, 3, 100, "Properties"},
      {"forestry", &TTreeCommands::NewBlockForestry, 2, 20, ""},
      {"other", &TTreeCommands::NewBlockUndeveloped, 1, 100, ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Without this the "Properties" written by the pastoral row would still be there for the
    // forestry row, which expects an empty value.
    Tree.LastView().GetByCode('B').SetValue("");
    Select(&plan, 2);
    (Commands.*c.command)();
    auto* block = dynamic_cast<TBlock*>(Tree.Sel().GetSelObject());
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(static_cast<TUndoList*>(block->GetParent())->GetCount(), c.count);
    EXPECT_FLOAT_EQ(block->GetArea(), c.area);
    EXPECT_EQ(block->GetInitialUnit(), 2);
    EXPECT_EQ(Tree.LastView().GetByCode('B').GetValue(), c.lastView);
    EXPECT_EQ(Entry(LastUndo()), "New|Block|");
    EXPECT_TRUE(Tree.GetNewObject());
    // Lowers the flag, so the next row's check proves that its own command raised it.
    Tree.SetNewObject(false);
  }

  // A farm with a cloud model of 300 ha: the new pastoral block's 100 ha make the total wrong, and the user cancels.
  TCancelledAreaCheck areas;
  // Gives the next command a later start than the blocks made above, so undoing to that start
  // takes back the new block and keeps theirs.
  Clock.AdvanceSeconds(10);
  Select(&plan);
  Commands.NewBlockPastoral();
  EXPECT_EQ(areas.Captions, (std::vector<std::string>{"New Block"}));
  // The command's block would have been the fourth; the three from before remain.
  EXPECT_EQ(plan.GetPastoralBlocks().GetCount(), 3) << "the farm undone to the command's start";
  EXPECT_EQ(Tree.Sel().GetSelObject(), &farm) << "the tree reloaded, falling back to the farm";
  EXPECT_NE(NodeOf(&farm), nullptr);
}

TEST_F(TreeCommandsTest, NewFarmletCountsTheActivityAndShowsFarmlets) {
  TFarm& farm = AddFarm();
  // Local to this test, because the count of activities depends on whether the farm has a cloud
  // model, and that is switched off halfway.
  TFakeFarmCloudLink cloud;
  cloud.HasModel = true;
  Select(&farm);
  Commands.NewFarmlet();
  TPlan& plan = *farm.GetPlan();
  EXPECT_EQ(cloud.Activities, (std::vector<int>{123}));
  EXPECT_EQ(Entry(LastUndo()), "New|Farmlet|");
  EXPECT_EQ(Tree.Sel().GetSelObject(), &plan);
  // The new farmlet is the last one, so with two farmlets its unit is 1.
  EXPECT_EQ(Tree.Sel().GetSelUnit(), plan.GetFarmlets().Count() - 1);
  EXPECT_EQ(plan.GetFarmlets().Count(), 2);
  EXPECT_TRUE(farm.GetShowFarmlets());
  EXPECT_EQ(Tree.LastView().GetByCode('P').GetValue(), "Properties");
  cloud.HasModel = false;
  // Runs with the plan selected, as the first call left it. The recorded activities must stay at
  // one.
  Commands.NewFarmlet();
  EXPECT_EQ(cloud.Activities.size(), 1U) << "only a farm with a cloud model counts";
}

TEST_F(TreeCommandsTest, NewMobsFromTheirStockClass) {
  TFarm& farm = AddFarm();
  TPlan& plan = *farm.GetPlan();
  TEnterprise& flock = *plan.GetEnterprises().GetEnterprise(0);
  TMob& ewes = *flock.GetMobs().GetMob(0);
  // Sets the template's breed explicitly; the breed check in the loop compares the new mob's with
  // it.
  ewes.GetMobClass().GetDamBreed().SetBreed(static_cast<TBreedType>(3));
  // The first two rows differ in the start month alone, and the start age follows it: 10 months
  // before July and 9 months before June are both September. The ewes get the name "Ewes 2"
  // because the flock already has its Ewes.
  const struct {
    const char* name;
    int month;
    int stockClass;
    const char* mobName;
    bool mixedAge;
    int startAge;
    float liveWt;
    float wool;
  } kCases[] = {
      {"ewe hoggets, July", 7, 1, "Ewe Hoggets", false, 10, 50, 1.5f},
      {"ewe hoggets, June", 6, 1, "Ewe Hoggets", false, 9, 50, 1.5f},
      {"ewes", 7, 2, "Ewes 2", true, 0, 62, 1.1f},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    farm.GetCalendar().GetRun().SetStart1Month(c.month);
    Select(&ewes, 1);
    Commands.NewMob(c.stockClass);
    auto* mob = dynamic_cast<TSheep*>(Tree.Sel().GetSelObject());
    ASSERT_NE(mob, nullptr);
    // The start code belongs to the run's start, which the row has just changed, so it is read
    // after the month is set and used to look up the name.
    const int first = farm.GetCalendar().GetRun().GetStart1Code();
    EXPECT_EQ(mob->GetNames().GetByCode(first), c.mobName);
    EXPECT_EQ(mob->GetMixedAge(), c.mixedAge);
    // A mixed-age mob has no single start age to compare, so the 0 in the ewes' row is a filler
    // that isn't checked.
    if (!c.mixedAge) {
      EXPECT_EQ(mob->GetStartAge(), c.startAge);
    }
    const TAcquireAge& adults = mob->GetEvents().GetInitialEvent().GetAdult();
    EXPECT_FLOAT_EQ(adults.GetStoredLiveWt(), c.liveWt);
    // A new mob starts with its weight filled in but without animals.
    EXPECT_EQ(adults.GetNumber(), 0);
    EXPECT_FLOAT_EQ(mob->GetAdjustWool(), c.wool);
    EXPECT_EQ(mob->GetInitialUnit(), 1) << "the selection's unit unchanged";
    EXPECT_EQ(mob->GetMobClass().GetDamBreed().GetBreed(), ewes.GetMobClass().GetDamBreed().GetBreed())
        << "the template's breeds";
    EXPECT_EQ(Tree.LastView().GetByCode('M').GetValue(), "Properties");
    EXPECT_EQ(Entry(LastUndo()), "New|Mob|Flock");
    // The next case's template is the selected ewes again, not the new mob.
  }

  // The enterprise itself is selected here, not a mob, so the command has no selected mob to take
  // breeds from.
  TEnterprise& deer = *plan.GetEnterprises().FindOrCreateEnterprise1("Herd", spDeer);
  farm.GetCalendar().GetRun().SetStart1Month(7);
  Select(&deer);
  Commands.NewMob(21);
  auto* fawns = dynamic_cast<TMob*>(Tree.Sel().GetSelObject());
  ASSERT_NE(fawns, nullptr);
  EXPECT_EQ(fawns->GetNames().GetByCode(farm.GetCalendar().GetRun().GetStart1Code()), "Hind Fawns");
  // A negative start age means birth after the run's start: -6 counted from July is the following
  // January.
  EXPECT_EQ(fawns->GetStartAge(), -6);
  EXPECT_EQ(fawns->GetInitialUnit(), 0) << "no farmlet selected: stored as -1, read as the first";
}

TEST_F(TreeCommandsTest, ADairyEnterpriseRefusesNewMobsAndKeepsTheUndoEntry) {
  TPlan& plan = *AddFarm().GetPlan();
  TEnterprise& dairy = *plan.GetEnterprises().FindOrCreateEnterprise1("Dairy", spDairy);
  Select(&dairy);
  Commands.NewMob(22);
  // The refusal is a message, and the assertion guards the index below.
  ASSERT_EQ(Prompt.Shown().size(), 1U);
  EXPECT_EQ(Prompt.Shown()[0].Text, "This Version of Tovrel does not support Dairy mobs.");
  EXPECT_EQ(dairy.GetMobs().GetCount(), 0);
  // The entry is written although no mob was made, so an undo entry alone doesn't prove that the
  // command changed the farm.
  EXPECT_EQ(Entry(LastUndo()), "New|Mob|Dairy");
  EXPECT_EQ(Tree.Sel().GetSelObject(), &dairy);
}

// Delete and duplicate.

TEST_F(TreeCommandsTest, DeletingAFarmletAsksNothingAndUndoBringsItBack) {
  TFarm& farm = AddFarm();
  TPlan& plan = *farm.GetPlan();
  // The farm comes with one farmlet, so this one gets unit 1; its name lets the test recognise it
  // after the undo.
  plan.GetFarmlets().GetList().AddItem();
  plan.GetFarmlets().GetUnit(1)->SetName("North");
  // Separates the deletion from the setup. Undo goes back to the time the entry began, and the
  // farmlet has to exist in the state found there.
  Clock.AdvanceSeconds(10);
  Select(&plan, 1);
  Commands.DeleteObject();
  EXPECT_EQ(plan.GetFarmlets().Count(), 1);
  EXPECT_TRUE(Prompt.Shown().empty());
  EXPECT_EQ(Entry(LastUndo()), "Delete|North|");
  Env.Set().Undo(LastUndo().Began());
  ASSERT_EQ(plan.GetFarmlets().Count(), 2);
  EXPECT_EQ(plan.GetFarmlets().GetUnit(1)->GetName(), "North");
}

TEST_F(TreeCommandsTest, DeletingAMobClosesItsViewsAndSelectsANode) {
  TFarm& farm = AddFarm();
  TEnterprise& flock = *farm.GetPlan()->GetEnterprises().GetEnterprise(0);
  TMob& hoggets = *flock.GetMobs().GetMob(1);
  std::vector<TStoreObject*> closed;
  // The handler writes to a local of this test, so it must not be called once the test body has
  // ended.
  Commands.OnCloseViewsFor = [&closed](TStoreObject* AObject) { closed.push_back(AObject); };
  Tree.Load();
  // The tree's current node and the selection are set separately: the command acts on the
  // selection, while the current node matters for what is selected afterwards.
  Tree.TreeView1->setCurrentItem(NodeOf(&hoggets));
  Select(&hoggets);
  Commands.DeleteObject();
  EXPECT_EQ(flock.GetMobs().GetCount(), 1);
  // From here the deleted mob is used as an address to compare and is not dereferenced.
  EXPECT_EQ(closed, (std::vector<TStoreObject*>{&hoggets}));
  EXPECT_EQ(Entry(LastUndo()), "Delete|Hoggets|");
  EXPECT_NE(Tree.Sel().GetSelObject(), &hoggets);
  EXPECT_NE(Tree.Sel().GetSelObject(), nullptr);
  EXPECT_EQ(NodeOf(&hoggets), nullptr) << "the tree reloaded without it";

  // Called from the main window's menu with no node current: the first node is selected.
  TMob& cows = *farm.GetPlan()->GetEnterprises().GetEnterprise(1)->GetMobs().GetMob(0);
  Tree.TreeView1->setCurrentItem(nullptr);
  Select(&cows);
  Commands.DeleteObject();
  EXPECT_EQ(farm.GetPlan()->GetEnterprises().GetEnterprise(1)->GetMobs().GetCount(), 0);
  ASSERT_GT(Tree.TreeView1->topLevelItemCount(), 0);
  // Compares with the node found after the reload, since the deletion may have rebuilt the tree's
  // items.
  EXPECT_EQ(Tree.Sel().GetSelObject(), TFrameTreeView::NodeData(Tree.TreeView1->topLevelItem(0)));
}

// Ewes send stock to Hoggets, whose transfer in exists only while Ewes does; both belong to a mob system made after
// the farm's last snapshot, so only a snapshot taken by the deletion itself can bring them back.
TEST_F(TreeCommandsTest, DeletingAMobLeavesItsSystemsAndTransfersAndUndoRestoresThem) {
  TFarm& farm = AddFarm();
  TPlan& plan = *farm.GetPlan();
  TEnterprise& flock = *plan.GetEnterprises().GetEnterprise(0);
  TMob& ewes = *flock.GetMobs().GetMob(0);
  TMob& hoggets = *flock.GetMobs().GetMob(1);
  // AddEvent returns the general event type; the cast holds because the class asked for is the one
  // cast to.
  auto& out = *static_cast<TTransferOut*>(ewes.GetEvents().AddEvent(&TTransferOut::ClassInfo()));
  out.SetEventDate(EncodeDate(2025, 10, 1));
  // The destination is given by name, as enterprise, colon and mob, and so leads to the second mob
  // of this same flock.
  out.GetDest().SetName("Flock: Hoggets");
  // Creates the matching transfer in on the receiving mob, which the counter below then finds.
  ASSERT_NE(out.FindOrCreateDestEvent(), nullptr);
  // A dynamic_cast gives null for events of other types, so the comparison adds 1 for a transfer
  // in and 0 for the rest.
  const auto transfersIn = [&hoggets] {
    int count = 0;
    for (int i = 0; i < hoggets.GetEvents().GetCount(); ++i)
      count += dynamic_cast<TTransferIn*>(hoggets.GetEvents().GetEvent(i)) != nullptr;
    return count;
  };
  ASSERT_EQ(transfersIn(), 1);
  // This snapshot holds the transfer but not the mob system, which is added after it.
  Env.Set().SaveSnapshot();
  auto& system = static_cast<TMobSystem&>(*plan.GetMobSystems().AddItem());
  system.GetMobs().AddMob(&ewes);
  system.GetMobs().AddMob(&hoggets);
  Clock.AdvanceSeconds(10);

  Tree.Load();
  // Needs the tree loaded, because NodeOf finds nothing in an empty tree and the current node
  // would then be null.
  Tree.TreeView1->setCurrentItem(NodeOf(&ewes));
  Select(&ewes);
  Commands.DeleteObject();
  ASSERT_EQ(flock.GetMobs().GetCount(), 1);
  EXPECT_EQ(system.GetMobs().IndexOfMob(&ewes), -1) << "out of its system";
  // Hoggets was second in the system and moves up from index 1 to 0.
  EXPECT_EQ(system.GetMobs().IndexOfMob(&hoggets), 0);
  EXPECT_EQ(transfersIn(), 0) << "transfers resolved: nothing sends Hoggets stock any more";

  Env.Set().Undo(LastUndo().Began());
  EXPECT_EQ(flock.GetMobs().GetCount(), 2);
  // Looks for the pointer taken before the deletion, so undo has to bring the mob back at the same
  // address and in its old place; an equal copy would give -1.
  EXPECT_EQ(system.GetMobs().IndexOfMob(&ewes), 0) << "back in its system";
  EXPECT_EQ(transfersIn(), 1);
}

TEST_F(TreeCommandsTest, DeletingBlocksChecksTheAreaOfThoseLeft) {
  TFarm& farm = AddFarm();
  TPlan& plan = *farm.GetPlan();
  // A third pastoral block, so that two are left after one is deleted.
  navigator_farm::AddPastoral(plan, "Gully", 40);
  TCancelledAreaCheck areas;
  Tree.Load();
  // The last forestry block: no check.
  Select(plan.GetBlocks().GetForestry().GetList().GetStoreItem(0));
  Commands.DeleteObject();
  EXPECT_TRUE(areas.Captions.empty());
  EXPECT_EQ(plan.GetBlocks().GetForestry().GetList().GetCount(), 0);
  // One of three pastoral blocks: the check, cancelled, undoes the deletion. (With one block left, the check
  // would give it the farm's area without asking.)
  Clock.AdvanceSeconds(10);
  TStoreObject* hill = plan.GetPastoralBlocks().GetStoreItem(1);
  Select(hill);
  Commands.DeleteObject();
  // The record was empty after the forestry deletion, so this single caption belongs to the
  // pastoral one.
  EXPECT_EQ(areas.Captions, (std::vector<std::string>{"Delete Block"}));
  EXPECT_EQ(plan.GetPastoralBlocks().GetCount(), 3);
  // The tree must show the restored block under the pointer taken before the deletion.
  EXPECT_NE(NodeOf(hill), nullptr);
}

TEST_F(TreeCommandsTest, DuplicatesGetUniqueNamesAndFreshStamps) {
  TFarm& farm = AddFarm();
  TPlan& plan = *farm.GetPlan();
  TEnterpriseList& list = plan.GetEnterprises();
  TEnterprise& sheep = *list.GetEnterprise(0);
  // Together with the enterprise added next this takes both "Sheep" and "Sheep 2", so the first
  // free name for the copy is "Sheep 3".
  sheep.SetName("Sheep");
  list.FindOrCreateEnterprise1("Sheep 2", spSheep);
  Select(&sheep);
  Commands.DuplicateObject();
  auto* copy = dynamic_cast<TEnterprise*>(Tree.Sel().GetSelObject());
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, &sheep);
  EXPECT_EQ(copy->GetName(), "Sheep 3");
  // The mobs are copied along with their enterprise: the original has two.
  EXPECT_EQ(copy->GetMobs().GetCount(), 2);
  EXPECT_TRUE(Prompt.Shown().empty()) << "no transfer question";
  EXPECT_FALSE(copy->GetLoading());
  EXPECT_EQ(Entry(LastUndo()), "Duplicate|Sheep|");
  // A copy that kept the original's identifier could not be told from it by that identifier.
  EXPECT_NE(copy->GetLifetimeID().GetGUID()->GetAsString(), sheep.GetLifetimeID().GetGUID()->GetAsString());

  TMob& ewes = *sheep.GetMobs().GetMob(0);
  // Gives the original a link to another mob, which the copy must not take over.
  ewes.SetOtherMob(sheep.GetMobs().GetMob(1));
  // Taken from a farm that has no part in the duplication and marked intact, so that a cleared
  // mark shows how far the command reaches.
  TPeriodList& otherFarmsStock = *AddFarm("Coast Farm").GetPlan()->GetStockPeriods()->GetAllUnits();
  otherFarmsStock.SetIntact(true);
  Select(&ewes);
  Commands.DuplicateObject();
  EXPECT_FALSE(otherFarmsStock.GetIntact()) << "every open farm's results are recalculated";
  auto* mob = dynamic_cast<TMob*>(Tree.Sel().GetSelObject());
  ASSERT_NE(mob, nullptr);
  EXPECT_EQ(mob->GetNames().GetByCode(navigator_farm::kStartCode), "Ewes 2");
  EXPECT_EQ(mob->GetOpenState(), osNone);
  EXPECT_EQ(mob->GetOtherMobObject(), nullptr);
  EXPECT_NE(mob->GetLifetimeID().GetGUID()->GetAsString(), ewes.GetLifetimeID().GetGUID()->GetAsString());
  // The two original mobs and the copy; the enterprise copied earlier has its own list and isn't
  // counted here.
  EXPECT_EQ(sheep.GetMobs().GetCount(), 3);
}

// Rename, scale and touch.

TEST_F(TreeCommandsTest, RenamingAMobOpensTheMobNamesDialog) {
  TPlan& plan = *AddFarm().GetPlan();
  // The answer is queued before the command runs, because the dialog is opened and closed within
  // the call.
  Dialogs.Answer("navigation::TfrmRenameMob", TModalResult::mrOK);
  Select(plan.GetEnterprises().GetEnterprise(0)->GetMobs().GetMob(0));
  Commands.RenameObject();
  EXPECT_EQ(Dialogs.Shown(), (std::vector<std::string>{"navigation::TfrmRenameMob"}));
  EXPECT_NE(Env.Set().GetAppLog().GetRecentLogItem(1).find("Rename Mob"), std::string::npos);
}

TEST_F(TreeCommandsTest, InPlaceEditingIsGuardedAndCommitted) {
  TFarm& farm = AddFarm();
  TPlan& plan = *farm.GetPlan();
  TEnterprise& flock = *plan.GetEnterprises().GetEnterprise(0);
  // Farmlets must be switched on before the tree is loaded, since the table looks up a farmlet's
  // node.
  farm.SetShowFarmlets(true);
  Tree.Load();
  const struct {
    const char* name;
    QTreeWidgetItem* node;
    // Farmlets and enterprises take their new name in the tree. A mob is refused here, as its
    // names are edited in a dialog.
    bool allowed;
  } kCases[] = {
      {"mob", NodeOf(flock.GetMobs().GetMob(0)), false},
      {"farm", NodeOf(&farm), false},
      {"farmlet", NodeOf(&plan, 0), true},
      {"enterprise", NodeOf(&flock), true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(c.node, nullptr);
    EXPECT_EQ(Commands.TreeView1Editing(c.node), c.allowed);
  }
  // Permission to edit already writes the undo entry, before a new name is known. The enterprise
  // was the last row allowed, so the entry carries its node's caption.
  EXPECT_EQ(Entry(LastUndo()), "Rename|" + NodeOf(&flock)->text(0).toStdString() + "|");

  // The text is a variable and is read back below: an accepted name comes back as it was typed.
  std::string text = "North";
  Commands.TreeView1Edited(NodeOf(&plan, 0), text);
  EXPECT_EQ(plan.GetFarmlets().GetUnit(0)->GetName(), "North");
  text = "Mob";
  Commands.TreeView1Edited(NodeOf(&flock), text);
  EXPECT_EQ(flock.GetName(), "Mob");
  EXPECT_EQ(text, "Mob");

  // Both nodes were editable above, so the lock alone accounts for the refusals.
  plan.SetLocked(true);
  EXPECT_FALSE(Commands.TreeView1Editing(NodeOf(&plan, 0))) << "anything of a locked plan";
  EXPECT_FALSE(Commands.TreeView1Editing(NodeOf(&flock)));
}

// Renaming an enterprise whose mobs trade with a farm that is not open asks first; Cancel keeps the old name, also
// on the node that was edited.
TEST_F(TreeCommandsTest, AnEnterpriseRenameCancelledAtTheTransferQuestionKeepsItsCaption) {
  TPlan& plan = *AddFarm().GetPlan();
  TEnterprise& flock = *plan.GetEnterprises().GetEnterprise(0);
  auto& out = *static_cast<TTransferOut*>(flock.GetMobs().GetMob(0)->GetEvents().AddEvent(&TTransferOut::ClassInfo()));
  out.SetEventDate(EncodeDate(2025, 10, 1));
  // The part in brackets names a farm, and no farm called North is open in this test.
  out.GetDest().SetName("[North] Sheep: Rams");
  // The test types into a real editor widget, so the window has to be shown.
  Tree.window()->show();
  Tree.Load();
  QTreeWidgetItem* node = NodeOf(&flock);
  ASSERT_NE(node, nullptr);
  // A copy of the caption from before the edit, since the node's own text is what the edit could
  // change.
  const QString caption = node->text(0);
  Tree.TreeView1->setCurrentItem(node);
  Select(&flock);
  // Queued before the rename starts, because the question comes up while the edit is being
  // committed.
  Prompt.Answer(TPromptButton::Cancel);
  Commands.RenameObject();
  // An enterprise is renamed in the tree, so the command returns with an editor open; Qt makes it
  // a descendant of the tree widget, where findChild finds it.
  auto* editor = Tree.TreeView1->findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr) << "editing in place";
  editor->setText("Wethers");
  QTest::keyClick(editor, Qt::Key_Return);
  // Qt's item delegate commits on Return through a queued call, so the question and its cancelling
  // happen when the events are processed.
  QApplication::processEvents();
  ASSERT_EQ(Prompt.Shown().size(), 1U);
  EXPECT_NE(Prompt.Shown()[0].Text.find("North"), std::string::npos);
  EXPECT_EQ(flock.GetName(), "Flock");
  EXPECT_EQ(node->text(0), caption);
}

TEST_F(TreeCommandsTest, GroupingSwitchesToggleTheFarmsOrTheFarmletsFlags) {
  TFarm& farm = AddFarm();
  TPlan& plan = *farm.GetPlan();
  // The farm's creation may have left entries, so the test compares with this count and not with
  // zero.
  const int entries = Env.UndoLog().GetCount();
  Select(&farm);
  Commands.itmGroupBlocksClick();
  Commands.itmGroupEnterprisesClick();
  EXPECT_TRUE(farm.GetShowBlockGroups());
  EXPECT_TRUE(farm.GetShowSpecies());
  // With a farmlet selected the same command turns to the farmlet's flags.
  Select(&plan, 0);
  Commands.itmGroupBlocksClick();
  EXPECT_TRUE(plan.GetFarmlets().GetUnit(0)->GetShowBlockGroups()->GetValue());
  // The farm's flag for enterprises is on by now, and the farmlet's stays off: the two are kept
  // apart.
  EXPECT_FALSE(plan.GetFarmlets().GetUnit(0)->GetShowSpecies()->GetValue());
  EXPECT_EQ(Env.UndoLog().GetCount(), entries) << "no undo entry";
}

TEST_F(TreeCommandsTest, ScaleShowsTheDialogForEnterprisesAndMobsOnly) {
  TPlan& plan = *AddFarm().GetPlan();
  TEnterprise& flock = *plan.GetEnterprises().GetEnterprise(0);
  // Two answers for three objects: the block must not open the dialog, so no third answer is
  // prepared.
  Dialogs.Answer("TfrmScale", TModalResult::mrCancel);
  Dialogs.Answer("TfrmScale", TModalResult::mrCancel);
  // The casts give the elements one common type, which a braced list in a range-for needs; the
  // block's pointer already has it.
  for (TStoreObject* object : {static_cast<TStoreObject*>(&flock), static_cast<TStoreObject*>(flock.GetMobs().GetMob(0)),
                               plan.GetPastoralBlocks().GetStoreItem(0)}) {
    Select(object);
    Commands.ScaleObject();
  }
  EXPECT_EQ(Dialogs.Shown(), (std::vector<std::string>{"TfrmScale", "TfrmScale"}));
  EXPECT_NE(Env.Set().GetAppLog().GetRecentLogItem(1).find("Scale Object"), std::string::npos);
}
