/*
 * Drives the farm tree's drag and drop with real mouse events and checks what each drop does to
 * the farm. A drag reloads the tree, finds the centres of two nodes and sends a press, a move and
 * a release to the window, where TTreeDragDrop picks them up. Questions raised by a drop are
 * answered from a script, and the tests then compare the model's order, the selection and the undo
 * log. Further tests run the two drop dialogs alone, and the last one combines tree commands with
 * a drag, a save and a series of undos.
 */
#include "frames/navigation/tree_drag_drop.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QLabel>
#include <QTest>
#include <QTreeWidget>
#include <QWindow>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "controls/buttons/panel_button.h"
#include "frames/navigation/frm_confirm_unit_move.h"
#include "frames/navigation/frm_ent_merge.h"
#include "common/persist/memory_stream.h"
#include "frames/navigation/navigator_scene.h"
#include "frames/navigation/tree_commands.h"
#include "model/core/farmlet.h"
#include "model/core/farmlet_data.h"
#include "model/core/farmlet_list.h"
#include "model/core/open_farm_list.h"
#include "model/land/block_display_list.h"
#include "model/land/block.h"
#include "model/land/blocks.h"
#include "platform/canvas/font.h"
#include "support/fake_clock.h"
#include "support/fake_error_display.h"
#include "support/fake_message_prompt.h"
#include "support/qt/widget_grab.h"

namespace {

// Answers the drop's dialogs from a script by class name (Cancel when it runs out) and records, as each opens, its
// title and, for the farmlet-move confirmation, its label.
class TDropDialogs : public TDialogRunner {
public:
  // Registers itself as the runner for dialogs while it lives. The destructor clears the
  // registration so that no later dialog reaches a dead object, and copying is barred because the
  // registration belongs to one address.
  TDropDialogs() { SetDialogRunner(this); }
  ~TDropDialogs() override { SetDialogRunner(nullptr); }
  TDropDialogs(const TDropDialogs&) = delete;
  TDropDialogs& operator=(const TDropDialogs&) = delete;

  // The callback that would run the real modal loop is left unnamed and uncalled, so a dialog
  // returns at once with the scripted answer.
  TModalResult ShowModal(const std::string& AClassName, const std::function<TModalResult()>&) override {
    // Only the class name is passed in, so the open form is looked up among the application's
    // top-level widgets to read its title and label.
    for (QWidget* window : QApplication::topLevelWidgets()) {
      auto* form = dynamic_cast<TModalForm*>(window);
      if (!form || form->ClassName() != AClassName) continue;
      Titles.push_back(form->windowTitle().toStdString());
      if (auto* confirm = dynamic_cast<TfrmConfirmUnitMove*>(form)) Labels.push_back(confirm->lblMove->text().toStdString());
    }
    // Recorded before the failure is thrown, so a dialog that fails still counts as shown.
    Shown.push_back(AClassName);
    if (!Failure.empty()) throw std::runtime_error(Failure);
    if (Answers.empty()) return TModalResult::mrCancel;
    // Each dialog takes the first answer off the list, so a test that expects several dialogs
    // lists the answers in the order they open.
    const TModalResult answer = Answers.front();
    Answers.erase(Answers.begin());
    return answer;
  }

  std::vector<TModalResult> Answers;
  // When set, showing a dialog fails with this message.
  std::string Failure;
  std::vector<std::string> Shown;
  std::vector<std::string> Titles;
  std::vector<std::string> Labels;
};

// Gives the names in list order, so comparing the result checks the arrangement as well as the
// members.
std::vector<std::string> MobNames(const TEnterprise& AEnterprise) {
  std::vector<std::string> names;
  for (int i = 0; i < AEnterprise.GetMobs().GetCount(); ++i)
    names.push_back(AEnterprise.GetMobs().GetMob(i)->GetName());
  return names;
}

std::vector<std::string> EnterpriseNames(const TPlan& APlan) {
  std::vector<std::string> names;
  for (int i = 0; i < APlan.GetEnterprises().GetCount(); ++i)
    names.push_back(APlan.GetEnterprises().GetEnterprise(i)->GetName());
  return names;
}

}  // namespace

// The tree over the navigator's farm with its blocks and mobs shown, its commands and its drag and drop, driven by
// the mouse through the tree's window.
class TreeDragDropTest : public ::testing::Test, public TNavigatorScene {
protected:
  TFarm& AddFarm(const std::string& AName = "Hill Farm") {
    TFarm& farm = navigator_farm::AddFarm(Env.Set(), AName);
    TPlan& plan = *farm.GetPlan();
    // The expanded state is set on the enterprises and not on tree nodes, so it holds across the
    // reload that each drag makes.
    for (int i = 0; i < plan.GetEnterprises().GetCount(); ++i) plan.GetEnterprises().GetEnterprise(i)->SetExpanded(true);
    return farm;
  }
  // Returns the middle of the node's caption in viewport coordinates. A unit of -1 asks for the
  // node without a farmlet. A missing node is reported with EXPECT, because ASSERT cannot be used
  // in a function that returns a value, and a null point is returned so that nothing is
  // dereferenced.
  QPoint At(const TStoreObject* AObject, int AUnit = -1) const {
    const QTreeWidgetItem* node = NodeOf(AObject, AUnit);
    EXPECT_NE(node, nullptr);
    return node ? Tree.CaptionRect(node).center() : QPoint();
  }
  // The window is shown and events are processed first, because a widget has no window handle
  // until its native window has been created.
  QWindow* Window() {
    QWidget* top = Tree.window();
    top->show();
    QApplication::processEvents();
    return top->windowHandle();
  }
  // Node positions are relative to the tree's viewport, while the mouse events are sent to the
  // top-level window, so each point is mapped across.
  QPoint InWindow(QPoint AAt) const { return Tree.TreeView1->viewport()->mapTo(Tree.window(), AAt); }
  void Press(QPoint AAt) {
    // Moving the time stamp on by a second keeps this press from being joined with an earlier one
    // into a double click.
    QTest::lastMouseTimestamp += 1000;
    QTest::mousePress(Window(), Qt::LeftButton, {}, InWindow(AAt));
  }
  void Move(QPoint AAt) { QTest::mouseMove(Window(), InWindow(AAt)); }
  void Release(QPoint AAt) {
    QTest::mouseRelease(Window(), Qt::LeftButton, {}, InWindow(AAt));
    // Lets anything queued by the release run before the test looks at the result.
    QApplication::processEvents();
  }
  // A press on the dragged node, a move onto the drop node and the release there.
  void Drag(const TStoreObject* AFrom, const TStoreObject* ATo, int AFromUnit = -1, int AToUnit = -1) {
    // The tree is loaded again so that its nodes match the model as the test has just changed it.
    // Both points are worked out before the press, so nothing the press does can shift the target.
    Tree.Load();
    Tree.TreeView1->expandAll();
    const QPoint from = At(AFrom, AFromUnit);
    const QPoint to = At(ATo, AToUnit);
    Press(from);
    Move(to);
    Release(to);
  }

  TFakeClock Clock;
  TFakeMessagePrompt Prompt;
  TFakeErrorDisplay Errors;
  TDropDialogs Dialogs;
  // Commands and DragDrop both work on the Tree of the scene base class, which is built before
  // these members. They stand last so that the fakes above exist before them and outlive them.
  TTreeCommands Commands{Tree};
  TTreeDragDrop DragDrop{Tree};
};

TEST_F(TreeDragDropTest, AMoveOfMoreThanFivePixelsStartsTheDrag) {
  TFarm& farm = AddFarm();
  TMob& ewes = *farm.GetPlan()->GetEnterprises().GetEnterprise(0)->GetMobs().GetMob(0);
  Tree.Load();
  const QPoint from = At(&ewes);
  // The press only arms the drag and notes the object. Dragging begins with a move that is long
  // enough.
  Press(from);
  EXPECT_TRUE(DragDrop.GetArmed());
  EXPECT_EQ(DragDrop.GetDragObject(), &ewes);
  Move(from + QPoint(5, 0));
  EXPECT_FALSE(DragDrop.GetDragging());
  // A move of 5 by 5 is about 7 pixels in a straight line and still starts nothing, so each
  // direction is measured on its own. Six pixels in one direction are enough.
  Move(from + QPoint(5, 5));
  EXPECT_FALSE(DragDrop.GetDragging()) << "5 pixels each way";
  Move(from + QPoint(0, 6));
  EXPECT_TRUE(DragDrop.GetDragging());
  EXPECT_FALSE(DragDrop.GetArmed());
  // The release clears the dragged object and puts both farmlet numbers back to -1, so nothing is
  // carried into the next press.
  Release(from + QPoint(0, 6));
  EXPECT_FALSE(DragDrop.GetDragging());
  EXPECT_EQ(DragDrop.GetDragObject(), nullptr);
  EXPECT_EQ(DragDrop.GetDragUnit(), -1);
  EXPECT_EQ(DragDrop.GetDropUnit(), -1);

  Press(from);
  Release(from);
  EXPECT_FALSE(DragDrop.GetArmed()) << "a release disarms";
  Press(At(&farm));
  EXPECT_TRUE(DragDrop.GetArmed()) << "a farm is dragged too";
  Release(At(&farm));
}

TEST_F(TreeDragDropTest, AMobGoesJustBeforeTheMobItIsDroppedOn) {
  // The dragged mob is taken out and put back in front of the target. With A, B, C, dropping A
  // onto C gives B, A, C, while dropping A onto B changes nothing because A already stands there.
  const struct {
    const char* name;
    int from;
    int to;
    std::vector<std::string> want;
  } kCases[] = {
      {"A onto C", 0, 2, {"B", "A", "C"}},
      {"C onto A", 2, 0, {"C", "A", "B"}},
      {"A onto B", 0, 1, {"A", "B", "C"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Closes the farm of the case before, so each case starts with fresh mobs. The references
    // below are therefore taken anew inside the loop.
    Env.Set().CloseAll();
    TFarm& farm = AddFarm();
    TEnterprise& flock = *farm.GetPlan()->GetEnterprises().GetEnterprise(0);
    flock.GetMobs().GetMob(0)->GetNames().SetByCode(navigator_farm::kStartCode, "A");
    flock.GetMobs().GetMob(1)->GetNames().SetByCode(navigator_farm::kStartCode, "B");
    navigator_farm::AddMob(flock, "C");
    TMob* dragged = flock.GetMobs().GetMob(c.from);
    Drag(dragged, flock.GetMobs().GetMob(c.to));
    EXPECT_EQ(MobNames(flock), c.want);
    // The selection and the tree's current node are checked separately, because the tree is loaded
    // again after the drop and has to find the mob's new node.
    EXPECT_EQ(Tree.Sel().GetSelObject(), dragged) << "the dragged mob selected";
    EXPECT_EQ(TFrameTreeView::NodeData(Tree.TreeView1->currentItem()), dragged) << "in the reloaded tree";
  }
}

TEST_F(TreeDragDropTest, RefusedDropsChangeNothing) {
  TFarm& farm = AddFarm();
  TPlan& plan = *farm.GetPlan();
  TEnterprise& flock = *plan.GetEnterprises().GetEnterprise(0);
  TEnterprise& cattle = *plan.GetEnterprises().GetEnterprise(1);
  // A refused drop must leave the undo log as it was too, so its length is compared after each
  // attempt.
  const int entries = Env.UndoLog().GetCount();
  Drag(flock.GetMobs().GetMob(0), cattle.GetMobs().GetMob(0));
  EXPECT_EQ(MobNames(flock), (std::vector<std::string>{"Ewes", "Hoggets"}));
  EXPECT_EQ(MobNames(cattle), (std::vector<std::string>{"Cows"}));
  EXPECT_EQ(Env.UndoLog().GetCount(), entries) << "a mob of another enterprise";
  Drag(flock.GetMobs().GetMob(0), &flock);
  EXPECT_EQ(Env.UndoLog().GetCount(), entries) << "its own enterprise";
}

TEST_F(TreeDragDropTest, BlocksSwapPlacesAlsoAcrossBlockGroups) {
  TFarm& farm = AddFarm();
  TPlan& plan = *farm.GetPlan();
  TBlockDisplayList& display = plan.GetBlocks().GetDisplay();
  // Reads the display list anew at each call, so the same lambda serves before and after a drag.
  const auto order = [&display] {
    std::vector<std::string> names;
    for (int i = 0; i < display.GetCount(); ++i) names.push_back(display.GetBlock(i)->GetName());
    return names;
  };
  ASSERT_EQ(order(), (std::vector<std::string>{"Flats", "Hill", "Pines"}));
  // Blocks trade places, unlike mobs, which are inserted. Flats and Pines change over and Hill
  // stays in the middle, where an insertion before Pines would have given Hill, Flats, Pines.
  Drag(display.GetBlock(0), display.GetBlock(2));
  EXPECT_EQ(order(), (std::vector<std::string>{"Pines", "Hill", "Flats"}));
  EXPECT_EQ(Env.UndoLog().GetItem(Env.UndoLog().GetCount() - 1)->GetCaption(), "Move Flats");
  farm.SetShowBlockGroups(true);
  // With block groups shown, Hill is dropped onto Pines in another group, and the two swap just as
  // they did without groups.
  Drag(display.GetBlock(1), display.GetBlock(0));
  EXPECT_EQ(order(), (std::vector<std::string>{"Hill", "Pines", "Flats"})) << "from one block group to another";
}

TEST_F(TreeDragDropTest, AFarmDroppedOnAFarmReordersTheOpenFarms) {
  TFarm& hill = AddFarm("Hill Farm");
  TFarm& coast = AddFarm("Coast Farm");
  hill.SetExpanded(false);
  coast.SetExpanded(false);
  // Coast Farm was opened second. Dropped onto Hill Farm, it takes the place in front of it.
  Drag(&coast, &hill);
  TOpenFarmList& farms = Env.Set().GetFarms();
  EXPECT_EQ(farms.GetStoreItem(0), &coast);
  EXPECT_EQ(farms.GetStoreItem(1), &hill);
}

TEST_F(TreeDragDropTest, EnterprisesAreRearrangedOrMerged) {
  TFarm& farm = AddFarm();
  TPlan& plan = *farm.GetPlan();
  TEnterprise& sheep = *plan.GetEnterprises().GetEnterprise(0);
  TEnterprise& cattle = *plan.GetEnterprises().GetEnterprise(1);
  sheep.SetName("Sheep");
  sheep.SetExpanded(false);
  cattle.SetExpanded(false);
  // Sheep and cattle cannot be merged, so the drop goes straight to rearranging and puts Cattle
  // before Sheep.
  Drag(&cattle, &sheep);
  EXPECT_EQ(EnterpriseNames(plan), (std::vector<std::string>{"Cattle", "Sheep"}));
  EXPECT_TRUE(Dialogs.Shown.empty()) << "different species: no question";

  // A second sheep enterprise gives the drop two possible meanings, merging or rearranging, which
  // is why the dialog now appears.
  TEnterprise& sheep2 = *plan.GetEnterprises().FindOrCreateEnterprise1("Sheep 2", spSheep);
  navigator_farm::AddMob(sheep2, "Rams");
  sheep2.SetExpanded(false);
  Dialogs.Answers = {TModalResult::mrCancel};
  Drag(&sheep, &sheep2);
  EXPECT_EQ(Dialogs.Titles, (std::vector<std::string>{"Sheep dragged onto Sheep 2"}));
  EXPECT_EQ(EnterpriseNames(plan), (std::vector<std::string>{"Cattle", "Sheep", "Sheep 2"})) << "Cancel";
  // The drag before this one moved Cattle, so this entry comes from the cancelled drag: it is made
  // whatever the answer.
  EXPECT_EQ(Env.UndoLog().GetItem(Env.UndoLog().GetCount() - 1)->GetCaption(), "Move Sheep");

  Dialogs.Answers = {TModalResult::mrYes};
  Drag(&sheep, &sheep2);
  EXPECT_EQ(EnterpriseNames(plan), (std::vector<std::string>{"Cattle", "Sheep 2"})) << "Merge";
  // The two mobs of Sheep join Rams, which makes three. Sheep itself is gone from the plan, so its
  // reference must not be used after this point.
  EXPECT_EQ(MobNames(sheep2).size(), 3U);
  EXPECT_EQ(Tree.Sel().GetSelObject(), &sheep2) << "the drop enterprise, which survives";
}

TEST_F(TreeDragDropTest, AFailedDropIsShownLosesNothingAndEndsTheDrag) {
  TFarm& farm = AddFarm();
  TPlan& plan = *farm.GetPlan();
  TEnterprise& flock = *plan.GetEnterprises().GetEnterprise(0);
  TEnterprise& flock2 = *plan.GetEnterprises().FindOrCreateEnterprise1("Flock 2", spSheep);
  navigator_farm::AddMob(flock2, "Rams");
  flock.SetExpanded(false);
  flock2.SetExpanded(false);
  // The scripted dialog throws this text from inside the drop. The drop has to catch it, pass it
  // to the error display and still finish the drag.
  Dialogs.Failure = "The merge question could not be shown.";
  Drag(&flock, &flock2);
  EXPECT_EQ(Errors.Shown(), (std::vector<std::string>{"The merge question could not be shown."}));
  EXPECT_EQ(EnterpriseNames(plan), (std::vector<std::string>{"Flock", "Cattle", "Flock 2"}));
  EXPECT_EQ(MobNames(flock), (std::vector<std::string>{"Ewes", "Hoggets"}));
  EXPECT_EQ(MobNames(flock2), (std::vector<std::string>{"Rams"}));
  EXPECT_EQ(Tree.Sel().GetSelObject(), &flock) << "the dragged enterprise selected";
  EXPECT_EQ(TFrameTreeView::NodeData(Tree.TreeView1->currentItem()), &flock) << "in the reloaded tree";
  // The drag state is cleared on the failing path too, otherwise the next press would start from
  // an old object.
  EXPECT_FALSE(DragDrop.GetDragging());
  EXPECT_EQ(DragDrop.GetDragObject(), nullptr);

  Dialogs.Failure.clear();
  // The answer No means rearrange, so Flock 2 is placed before Flock and both keep their mobs.
  Dialogs.Answers = {TModalResult::mrNo};
  Drag(&flock2, &flock);
  EXPECT_EQ(EnterpriseNames(plan), (std::vector<std::string>{"Flock 2", "Flock", "Cattle"})) << "the next drag works";
}

TEST_F(TreeDragDropTest, MovesIntoAnotherFarmletOfTheSameFarmOnly) {
  TFarm& farm = AddFarm();
  TFarm& other = AddFarm("Coast Farm");
  TPlan& plan = *farm.GetPlan();
  // Both farms get the same two farmlet names, so only the farm itself can tell their farmlets
  // apart. A farm starts with one farmlet, and the added one becomes number 1.
  for (TFarm* each : {&farm, &other}) {
    TFarmletList& list = each->GetPlan()->GetFarmlets().GetList();
    list.AddItem();
    each->GetPlan()->GetFarmlets().GetUnit(0)->SetName("Farmlet 1");
    each->GetPlan()->GetFarmlets().GetUnit(1)->SetName("Farmlet 2");
    each->SetShowFarmlets(true);
    each->SetExpanded(true);
  }
  plan.GetFarmlets().GetUnit(1)->SetExpanded(true);
  plan.GetFarmlets().GetUnit(0)->SetExpanded(true);
  other.GetPlan()->GetFarmlets().GetUnit(1)->SetExpanded(true);
  TEnterprise& flock = *plan.GetEnterprises().GetEnterprise(0);
  flock.SetDefaultUnit(0);
  TMob& ewes = *flock.GetMobs().GetMob(0);
  TMob& hoggets = *flock.GetMobs().GetMob(1);
  // Hoggets is put in Farmlet 2 while Ewes stays in Farmlet 1, so the same enterprise has a mob
  // under each farmlet to drag between.
  hoggets.SetInitialUnit(1);

  Dialogs.Answers = {TModalResult::mrOK};
  // The last two arguments choose the nodes: Ewes under farmlet 0 and Hoggets under farmlet 1.
  // Because the farmlets differ, the drop asks to move Ewes to the other farmlet instead of
  // placing it before Hoggets.
  Drag(&ewes, &hoggets, 0, 1);
  EXPECT_EQ(Dialogs.Labels, (std::vector<std::string>{"Move Ewes into Farmlet 2?"}));
  EXPECT_EQ(ewes.GetInitialUnit(), 1);
  EXPECT_EQ(MobNames(flock), (std::vector<std::string>{"Ewes", "Hoggets"})) << "only its farmlet changes";
  EXPECT_EQ(Env.UndoLog().GetItem(Env.UndoLog().GetCount() - 1)->GetCaption(), "Unit Move Ewes");
  EXPECT_EQ(Tree.Sel().GetSelObject(), &ewes);
  EXPECT_EQ(Tree.Sel().GetSelUnit(), 1) << "selected under the drop farmlet";

  // Shown gathers names over the whole test, so it is emptied for the next two checks to count
  // only their own dialogs.
  Dialogs.Shown.clear();
  // A farmlet's node is found by its plan and its number, so this is the first farmlet of the
  // other farm. The drop is refused without a question.
  Drag(&ewes, other.GetPlan(), 1, 0);
  EXPECT_TRUE(Dialogs.Shown.empty()) << "another farm's farmlet";
  EXPECT_EQ(ewes.GetInitialUnit(), 1);

  Dialogs.Answers = {TModalResult::mrCancel};
  // Ewes is now picked up under farmlet 1, where the first drag left it, and dropped on farmlet 0
  // of its own farm.
  Drag(&ewes, &plan, 1, 0);
  EXPECT_EQ(Dialogs.Shown.size(), 1U);
  EXPECT_EQ(ewes.GetInitialUnit(), 1) << "not confirmed";
  EXPECT_EQ(Tree.Sel().GetSelObject(), &other)
      << "the final step runs also after a refusal: Ewes has no node in the drop farmlet, so the reload falls back "
         "to the last farm";
}

// An enterprise or a block moved into another farmlet is undone to its farmlet: the move takes its own snapshot, so
// even farmlets set after the last one come back.
TEST_F(TreeDragDropTest, FarmletMovesOfEnterprisesAndBlocksUndo) {
  for (const bool block : {false, true}) {
    SCOPED_TRACE(block ? "block" : "enterprise");
    Env.Set().CloseAll();
    TFarm& farm = AddFarm();
    TPlan& plan = *farm.GetPlan();
    plan.GetFarmlets().GetList().AddItem();
    plan.GetFarmlets().GetUnit(1)->SetName("Farmlet 2");
    farm.SetShowFarmlets(true);
    farm.SetExpanded(true);
    plan.GetFarmlets().GetUnit(0)->SetExpanded(true);
    TEnterprise& flock = *plan.GetEnterprises().GetEnterprise(0);
    auto& flats = static_cast<TBlock&>(*plan.GetPastoralBlocks().GetStoreItem(0));
    Env.Set().SaveSnapshot();
    flock.SetDefaultUnit(0);
    // Going through 1 first makes the final 0 a change made after the snapshot, even where 0 was
    // the value before. An undo that fell back on that older snapshot could miss it.
    for (int unit : {1, 0}) {
      for (int i = 0; i < flock.GetMobs().GetCount(); ++i) flock.GetMobs().GetMob(i)->SetInitialUnit(unit);
      flats.SetInitialUnit(unit);
    }
    Clock.AdvanceSeconds(10);
    // The cast gives both branches of the condition a common type, since a block and an enterprise
    // are unrelated pointers without it.
    TStoreObject* dragged = block ? static_cast<TStoreObject*>(&flats) : &flock;
    // Moving an enterprise moves its mobs, so its second mob's farmlet stands for the enterprise;
    // a block is asked directly.
    const auto unit = [&] { return block ? flats.GetInitialUnit() : flock.GetMobs().GetMob(1)->GetInitialUnit(); };
    Dialogs.Answers = {TModalResult::mrOK};
    Drag(dragged, &plan, 0, 1);
    EXPECT_EQ(unit(), 1);
    const TUndoLogItem& entry = *Env.UndoLog().GetItem(Env.UndoLog().GetCount() - 1);
    EXPECT_EQ(entry.GetCaption(), "Unit Move " + dragged->GetName());
    // Undoing to the start of the move's own entry must give farmlet 0 again.
    Env.Set().Undo(entry.Began());
    EXPECT_EQ(unit(), 0);
  }
}

// The two dialogs on their own.

TEST(FrmConfirmUnitMove, WidthButtonsAndKeys) {
  TFarmSetEnv env;
  TFarm& farm = navigator_farm::AddFarm(env.Set(), "Hill Farm");
  TFarmlet& farmlet = *farm.GetPlan()->GetFarmlets().GetUnit(0);
  farmlet.SetName("North");
  TMob& ewes = *farm.GetPlan()->GetEnterprises().GetEnterprise(0)->GetMobs().GetMob(0);
  TfrmConfirmUnitMove form;
  form.SetDragObj(&ewes);
  form.SetDropObj(&farmlet);
  form.FormShow();
  EXPECT_EQ(form.lblMove->text().toStdString(), "Move Ewes into North?");
  // A short text leaves the form 220 wide. The buttons sit around the middle at 110: OK runs from
  // 25 to 105 and Cancel starts at 115, which leaves 10 pixels between them.
  EXPECT_EQ(form.width(), 220) << "a short name";
  EXPECT_EQ(form.btnOK->x(), 110 - 85);
  EXPECT_EQ(form.btnCancel->x(), 110 + 5);
  EXPECT_EQ(form.btnOK->width(), 80);
  EXPECT_EQ(form.btnOK->height(), 28);
  const QImage image = GrabWidget(form, form.width(), form.height(), "tree_confirm_unit_move");
  EXPECT_EQ(PixelAt(image, 0, 0), QColor(0, 0, 0)) << "the black frame";
  EXPECT_EQ(PixelAt(image, 4, 4), QColor(255, 255, 183));
  // OK's caption is bold: more dark pixels than the same caption drawn plain.
  const auto captionInk = [&form](const QImage& AImage) {
    // Four pixels are left out on each side so that the button's border is not counted as part of
    // the caption.
    const QRect button = form.btnOK->geometry().adjusted(4, 4, -4, -4);
    int ink = 0;
    // A QRect's bottom and right are the last pixels inside it, so both loops include them.
    for (int y = button.top(); y <= button.bottom(); ++y)
      for (int x = button.left(); x <= button.right(); ++x) ink += qGray(AImage.pixel(x, y)) < 96;
    return ink;
  };
  EXPECT_TRUE(form.btnOK->GetFont().Bold);
  EXPECT_FALSE(form.btnCancel->GetFont().Bold);
  // Measured from the first picture, before the font is changed to plain for the comparison.
  const int boldInk = captionInk(image);
  form.btnOK->SetFont(TFont{"Tahoma", 8});
  EXPECT_GT(boldInk, captionInk(GrabWidget(form, form.width(), form.height(), "tree_confirm_unit_move_plain")));
  form.btnOK->SetFont(TFont{"Tahoma", 8, true});

  farmlet.SetName("The long paddocks beyond the river flats and the old woolshed");
  // Showing the form again measures the new text. A label 300 pixels wide would give a form of 320
  // with OK at 160 - 85 = 75.
  form.FormShow();
  const int label = form.lblMove->fontMetrics().horizontalAdvance(form.lblMove->text());
  EXPECT_EQ(form.width(), label + 20);
  EXPECT_EQ(form.btnOK->x(), form.width() / 2 - 85);

  form.FormKeyDown(Qt::Key_Return);
  EXPECT_TRUE(form.GetOK());
  // Escape comes after Return on purpose: it must turn the accepted state off again, not just
  // leave it unset.
  form.FormKeyDown(Qt::Key_Escape);
  EXPECT_FALSE(form.GetOK());
}

TEST(FrmEntMerge, TheActionByAnswer) {
  TFarmSetEnv env;
  TPlan& plan = *navigator_farm::AddFarm(env.Set(), "Hill Farm").GetPlan();
  TEnterprise& flock = *plan.GetEnterprises().GetEnterprise(0);
  TEnterprise& cattle = *plan.GetEnterprises().GetEnterprise(1);
  TEnterprise& flock2 = *plan.GetEnterprises().FindOrCreateEnterprise1("Flock 2", spSheep);
  // Must exist before the first ShowModal, since it is what keeps the dialog from running a real
  // modal loop.
  TDropDialogs dialogs;
  {
    TfrmEntMerge form;
    EXPECT_EQ(form.GetAction(), TfrmEntMerge::acCancel) << "at creation";
    form.SetDragEnt(&flock);
    form.SetDropEnt(&cattle);
    // With different species no dialog opens, so the modal result stays mrNone. A caller therefore
    // has to read GetAction, which says rearrange, and not the modal result.
    EXPECT_EQ(form.ShowModal(), TModalResult::mrNone);
    EXPECT_EQ(form.GetAction(), TfrmEntMerge::acRearrange);
    EXPECT_TRUE(dialogs.Shown.empty());
  }
  const struct {
    TModalResult answer;
    int action;
  } kCases[] = {{TModalResult::mrYes, TfrmEntMerge::acMerge},
                {TModalResult::mrNo, TfrmEntMerge::acRearrange},
                {TModalResult::mrCancel, TfrmEntMerge::acCancel},
                {TModalResult::mrClose, TfrmEntMerge::acCancel}};
  // Each answer gets a new form, so the action starts at acCancel and cannot be left over from the
  // case before. Closing the window counts as Cancel.
  for (const auto& c : kCases) {
    TfrmEntMerge form;
    form.SetDragEnt(&flock);
    form.SetDropEnt(&flock2);
    dialogs.Answers = {c.answer};
    form.ShowModal();
    EXPECT_EQ(form.GetAction(), c.action);
  }
  TfrmEntMerge form;
  EXPECT_TRUE(form.btnRearrange->isDefault());
  // The button handlers set the action by themselves, without ShowModal having run.
  form.btnMergeClick();
  EXPECT_EQ(form.GetAction(), TfrmEntMerge::acMerge);
  form.btnRearrangeClick();
  EXPECT_EQ(form.GetAction(), TfrmEntMerge::acRearrange);
  GrabWidget(form, 427, 51, "tree_ent_merge");
}

// End to end: the commands and a drag on a farm, saved and read back; then Undo to each command's entry gives the
// farm as it was before that command.
TEST_F(TreeDragDropTest, CommandsAndADragSaveAndUndo) {
  TFarm& farm = AddFarm("Home");
  TPlan& plan = *farm.GetPlan();
  plan.GetFarmlets().GetList().AddItem();
  TEnterprise& flock = *plan.GetEnterprises().GetEnterprise(0);
  // The tagged writer first refreshes each mob's legacy copy of its gains, which the JSON form shows: write it first,
  // so that the forms compared hold that copy alike.
  const auto json = [&farm] {
    TMemoryStream tagged;
    farm.WriteStream2(tagged);
    TMemoryStream stream;
    farm.WriteJSON(stream, "", "", "", "");
    return stream.AsString();
  };
  std::vector<std::string> before;
  std::vector<size_t> entries;
  // Runs one command after noting the farm's JSON and the length of the undo log. That length is
  // the index of the entry the command will add, so before and entries together describe what to
  // undo to and what to expect.
  const auto step = [&](const std::function<void()>& ACommand) {
    // Keeps the commands ten seconds apart on the fake clock, so that they do not share a moment
    // in the undo log.
    Clock.AdvanceSeconds(10);
    before.push_back(json());
    entries.push_back(static_cast<size_t>(Env.UndoLog().GetCount()));
    ACommand();
    // Clears the tree's new-object flag so that it does not carry over into the next command.
    Tree.SetNewObject(false);
  };
  auto select = [this](TStoreObject* AObject, int AUnit) {
    Tree.Sel().SetSelUnit(AUnit);
    Tree.Sel().SetSelObject(AObject);
  };
  step([&] {
    // Selects the second farmlet, so the new enterprise and later its mob are made there.
    select(&plan, 1);
    Commands.NewEnterprise(spSheep);
  });
  // The new enterprise follows Flock and Cattle, which gives it index 2.
  TEnterprise& sheep = *plan.GetEnterprises().GetEnterprise(2);
  ASSERT_EQ(sheep.GetName(), "Sheep");
  step([&] {
    select(&sheep, 1);
    Commands.NewMob(2);
  });
  step([&] {
    select(flock.GetMobs().GetMob(0), -1);
    Commands.DuplicateObject();
  });
  // Both enterprises are sheep, so the drag below asks its question, and Yes merges Sheep into
  // Flock.
  Dialogs.Answers = {TModalResult::mrYes};
  step([&] {
    sheep.SetExpanded(false);
    flock.SetExpanded(false);
    Drag(&sheep, &flock);
  });
  ASSERT_EQ(EnterpriseNames(plan), (std::vector<std::string>{"Flock", "Cattle"}));
  const std::vector<std::string> mobs = MobNames(flock);
  // Ewes and Hoggets, the duplicate of Ewes, and the mob that came over with the merge.
  ASSERT_EQ(mobs.size(), 4U);
  std::vector<int> units;
  for (int i = 0; i < flock.GetMobs().GetCount(); ++i) units.push_back(flock.GetMobs().GetMob(i)->GetInitialUnit());
  EXPECT_EQ(units, (std::vector<int>{0, 0, 0, 1})) << "the new mob in the farmlet it was made under";

  const std::string file = Env.Root() + "/home.tvx";
  farm.SaveToFile(file);
  // The file is read into a second farm in the same set, so the original stays as it is for the
  // comparison and the undos.
  TFarm& copy = Env.Set().AddFarm();
  copy.LoadFromFile(file);
  TPlan& read = *copy.GetPlan();
  EXPECT_EQ(EnterpriseNames(read), (std::vector<std::string>{"Flock", "Cattle"}));
  TEnterprise& readFlock = *read.GetEnterprises().GetEnterprise(0);
  EXPECT_EQ(MobNames(readFlock), mobs);
  for (int i = 0; i < readFlock.GetMobs().GetCount(); ++i)
    EXPECT_EQ(readFlock.GetMobs().GetMob(i)->GetInitialUnit(), units[static_cast<size_t>(i)]);
  // The copy leaves the set before the undos, so they work on the original farm alone. Its
  // references copy, read and readFlock are not to be used afterwards.
  Env.Set().GetFarms().DeleteItem(Env.Set().GetFarms().IndexOf(&copy));

  ASSERT_EQ(before.size(), 4U);
  // Undoes the newest command first, from index 3 down to 0. The test comes before the decrement,
  // so the unsigned index ends the loop at 0 without wrapping round inside the body.
  for (size_t i = before.size(); i-- > 0;) {
    SCOPED_TRACE(i);
    const TUndoLogItem* entry = Env.UndoLog().GetItem(static_cast<int>(entries[i]));
    ASSERT_NE(entry, nullptr);
    // Each undo goes back to the start of one command, so the farm must then match the JSON noted
    // just before that command ran.
    Env.Set().Undo(entry->Began());
    EXPECT_EQ(json(), before[i]);
  }
}
