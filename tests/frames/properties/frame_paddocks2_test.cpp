// The paddock page: its list, total area and warnings on a block's, a farm's and a plan's page, New (at once or
// through the new-paddock question and the assignment dialog), Duplicate and Delete with their selection and undo,
// the paddock sheet's fields, and the lock.
#include "frames/properties/frame_paddocks2.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/base/custom_panel.h"
#include "controls/buttons/panel_button.h"
#include "controls/fields/num_panel.h"
#include "controls/fields/string_panel.h"
#include "controls/menu_panel/menu_panel.h"
#include "frames/properties/frame_paddock.h"
#include "frames/properties/frm_assign_paddocks.h"
#include "frames/properties/frm_new_paddock.h"
#include "frames/title/frame_title.h"
#include "frames/warning/warning.h"
#include "frames/warning/warning_panel.h"
#include "land_scene.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/system_colors.h"
#include "support/fake_dialog_runner.h"
#include "support/qt/widget_grab.h"

namespace {

// The dialog of that class the page has open, while the dialog runner answers it.
template <class TForm>
TForm* OpenDialog(QWidget& APage) {
  // The search covers all descendants of the page and takes the first of the wanted type, so the
  // dialog must have the page among its parents. With no such dialog open the result is null,
  // which callers have to expect.
  for (QWidget* child : APage.findChildren<QWidget*>())
    if (auto* form = dynamic_cast<TForm*>(child)) return form;
  return nullptr;
}

// The page is driven as a user would drive it, while the scene supplies the farm behind it.
// Changes made to the model show in the list only after Page.Refresh, so the tests call it
// themselves before reading rows.
class FramePaddocks2Test : public ::testing::Test {
protected:
  // The captions come back in panel order, so one comparison checks the texts, their order and
  // their number.
  std::vector<std::string> Warnings() {
    std::vector<std::string> texts;
    for (int i = 0; i < Page.PanelWarning().Count(); ++i) texts.push_back(Page.PanelWarning().GetWarning(i).Caption);
    return texts;
  }
  // Rows reads what the list widget shows, not the model, so it also catches a list that was not
  // rebuilt.
  std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    for (int i = 0; i < Page.ListViewPaddocks->count(); ++i)
      rows.push_back(Page.ListViewPaddocks->item(i)->text().toStdString());
    return rows;
  }
  std::string AreaLabel() { return Page.lblArea->text().toStdString(); }
  TUndoLog& Log() { return S.Env.UndoLog(); }

  // S is declared before Page, so the page is destroyed first, while the farm it points to still
  // exists.
  TLandScene S;
  TFramePaddocks2 Page;
};

TEST_F(FramePaddocks2Test, TheBlockPageTotalsItsPaddocksAndWarnsOfADifference) {
  EXPECT_EQ(Page.Title().GetHelpPage(), "paddockedit");
  EXPECT_EQ(Page.Title().UID, 334);
  EXPECT_FALSE(Page.GetEditable());
  // Areas are compared as shown, in tenths. 30 + 10.04 gives 40.04, which rounds to 40 and matches
  // the block, so there is no warning. 40 + 8.26 gives 48.26, shown as 48.3 and less than 50.
  // 12.25 lies exactly between two tenths and goes to the even one, 12.2. A null warning means
  // that none is expected.
  const struct {
    const char* name;
    std::vector<float> paddocks;
    float block;
    const char* label;
    const char* warning;
  } kCases[] = {
      {"both 400 tenths", {30, 10.04f}, 40, "Total Area: 40 ha", nullptr},
      {"less", {40, 8.26f}, 50, "Total Area: 48.3 ha", "Total paddock area is less than block area (50 ha)."},
      {"half to even", {12.25f}, 12.2f, "Total Area: 12.2 ha", nullptr},
      {"greater", {20, 20}, 30, "Total Area: 40 ha", "Total paddock area is greater than block area (30 ha)."},
      {"no paddocks", {}, 0, "Total Area: 0 ha", nullptr},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TPaddockList& list = S.Hill().GetPaddocks();
    // All cases share one block and one page, so the paddocks of the case before have to go first.
    list.Clear();
    for (size_t i = 0; i < c.paddocks.size(); ++i)
      TLandScene::AddPaddock(list, std::string("P").append(std::to_string(i + 1)), c.paddocks[i]);
    S.Hill().SetArea(c.block);
    Page.SetSelObject(&S.Hill());
    // The same block is selected each time, and the refresh makes sure that its new paddocks and
    // area are read.
    Page.Refresh();
    EXPECT_EQ(Page.Title().GetPageName(), "Paddocks");
    EXPECT_EQ(Page.Title().GetPageCaption(), "Paddocks for " + S.Hill().GetName());
    EXPECT_EQ(AreaLabel(), c.label);
    EXPECT_EQ(Warnings(), c.warning ? std::vector<std::string>{c.warning} : std::vector<std::string>{});
    // The paddock sheet exists exactly when the block has a paddock. The last case has none, so
    // the sheet left by the case before must be gone.
    EXPECT_EQ(Page.GetPaddockFrame() != nullptr, !c.paddocks.empty());
  }
}

TEST_F(FramePaddocks2Test, TheFarmAndPlanPagesListTheUnassignedPaddocks) {
  Page.SetSelObject(&S.Farm);
  EXPECT_EQ(Page.Title().GetPageName(), "Unassigned Paddocks");
  EXPECT_EQ(Rows(), (std::vector<std::string>{"North Flat 12", "Creek"}));
  EXPECT_EQ(AreaLabel(), "Total Area: 20 ha");
  EXPECT_TRUE(Warnings().empty());
  EXPECT_EQ(Page.GetSelPaddock(), S.Unassigned().GetPaddock(0)) << "the first is chosen";
  ASSERT_NE(Page.GetPaddockFrame(), nullptr);
  EXPECT_EQ(Page.GetPaddockFrame()->GetPaddock(), S.Unassigned().GetPaddock(0));

  // The user picks Creek; a refresh keeps it.
  Page.ListViewPaddocks->setCurrentRow(1);
  EXPECT_EQ(Page.GetSelPaddock(), S.Unassigned().GetPaddock(1));
  EXPECT_EQ(Page.GetPaddockFrame()->GetPaddock(), S.Unassigned().GetPaddock(1));
  Page.Refresh();
  EXPECT_EQ(Page.ListViewPaddocks->currentRow(), 1);

  Page.SetSelObject(S.Plan);
  EXPECT_EQ(Page.Title().GetPageName(), "Paddocks");
  EXPECT_EQ(Rows().size(), 2u);

  // The plan's page has no block to assign to: New adds at once.
  TFakeDialogRunner runner;
  // The two unassigned paddocks alone do not bring up the question; it also needs a block to
  // receive them. The new paddock joins the unassigned ones, which makes three.
  Page.NewPaddockClick();
  EXPECT_TRUE(runner.Shown().empty());
  EXPECT_EQ(Page.GetSelPaddock()->GetName(), "Paddock 1");
  EXPECT_EQ(S.Unassigned().GetCount(), 3);
}

TEST_F(FramePaddocks2Test, NewWithoutUnassignedPaddocksAddsAtOnce) {
  // The farm's unassigned paddocks are removed so that there is nothing to offer, even though a
  // block is selected.
  S.Unassigned().Clear();
  TFakeDialogRunner runner;
  Page.SetSelObject(&S.Hill());
  EXPECT_EQ(Page.GetPaddockFrame(), nullptr);
  // The count before the command is also the index of the entry that the command will add.
  const int entries = Log().GetCount();
  Page.btnNew->Click();
  EXPECT_TRUE(runner.Shown().empty());
  // The check must stop the test on failure, since the lines below read the log at that index.
  ASSERT_EQ(Log().GetCount(), entries + 1);
  EXPECT_EQ(Log().GetItem(entries)->GetAction(), "Add");
  EXPECT_EQ(Log().GetItem(entries)->Element(), "Paddock");
  ASSERT_NE(Page.GetSelPaddock(), nullptr);
  // The page selects the new paddock and opens its sheet before any refresh; only the list rows
  // wait for one.
  EXPECT_EQ(Page.GetSelPaddock()->GetName(), "Paddock 1");
  ASSERT_NE(Page.GetPaddockFrame(), nullptr);
  EXPECT_EQ(Page.GetPaddockFrame()->edtName->GetText(), "Paddock 1");
  Page.Refresh();  // as the model's change notice does
  EXPECT_EQ(Rows(), std::vector<std::string>{"Paddock 1"});
  EXPECT_EQ(Page.ListViewPaddocks->currentRow(), 0);
  // The menu item has to do the same as the button. The name Paddock 1 is taken by now, so the
  // next number follows.
  Page.itmNew->trigger();
  Page.Refresh();
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Paddock 1", "Paddock 2"}));
  EXPECT_EQ(Page.ListViewPaddocks->currentRow(), 1) << "the new paddock is selected";
}

// With unassigned paddocks the question comes first; Cancel and the close box leave everything as it was.
TEST_F(FramePaddocks2Test, NewOnABlockAsksAboutTheUnassignedPaddocks) {
  TFakeDialogRunner runner;
  Page.SetSelObject(&S.Flats());
  // The whole farm is kept as a stream, so comparing it later catches a change anywhere in it, not
  // just in the paddock lists.
  const std::string before = S.StreamBeforeStep();
  std::string prompt;
  // The callback runs while the dialog is open, and the result set with Answer is what the modal
  // call then returns. The prompt is copied out and checked after the call, which also proves that
  // the callback ran.
  runner.OnShow("TfrmNewPaddock", [&] {
    TfrmNewPaddock* form = OpenDialog<TfrmNewPaddock>(Page);
    // Inside a lambda a failed ASSERT leaves only the lambda, not the test, but that is enough to
    // keep the null form from being used.
    ASSERT_NE(form, nullptr);
    prompt = form->Label1->text().toStdString();
    // The button's lower left corner is turned into screen coordinates, which is what the position
    // of a top-level window is given in.
    const QPoint below = Page.btnNew->mapToGlobal(QPoint(0, Page.btnNew->height()));
    EXPECT_EQ(form->pos(), below) << "below the button's left edge";
    form->btnCancelClick();
  });
  runner.Answer("TfrmNewPaddock", TModalResult::mrCancel);
  Page.NewPaddockClick();
  EXPECT_EQ(prompt, "2 paddocks are already defined, but not assigned to any block.");
  EXPECT_TRUE(S.FarmStream() == before);

  runner.OnShow("TfrmNewPaddock", [] {});  // the close box: no button pressed
  // With no button pressed the form keeps the action it starts with, npCancel, so the page must
  // treat this just like Cancel.
  runner.Answer("TfrmNewPaddock", TModalResult::mrCancel);
  Page.NewPaddockClick();
  EXPECT_TRUE(S.FarmStream() == before);

  runner.OnShow("TfrmNewPaddock", [&] { OpenDialog<TfrmNewPaddock>(Page)->btnNewClick(); });
  runner.Answer("TfrmNewPaddock", TModalResult::mrOK);
  Page.NewPaddockClick();
  EXPECT_EQ(TLandScene::Names(S.Flats().GetPaddocks()), std::vector<std::string>{"Paddock 1"});
  // Choosing New leaves the two unassigned paddocks where they are.
  EXPECT_EQ(S.Unassigned().GetCount(), 2);
}

TEST_F(FramePaddocks2Test, TheAssignmentDialogMovesTheTickedPaddocks) {
  S.Unassigned().GetPaddock(0)->SetArea(12.2f);
  S.Unassigned().GetPaddock(1)->SetArea(3.3f);
  // A third paddock is added and never ticked, so that the test can see what stays behind.
  TLandScene::AddPaddock(S.Unassigned(), "Gully", 4);
  TFakeDialogRunner runner;
  Page.SetSelObject(&S.Flats());
  // Two dialogs follow each other: choosing to reassign in the question is what makes the page
  // open the assignment dialog.
  runner.OnShow("TfrmNewPaddock", [&] { OpenDialog<TfrmNewPaddock>(Page)->btnReassignClick(); });
  runner.Answer("TfrmNewPaddock", TModalResult::mrOK);
  runner.OnShow("TfrmAssignPaddocks", [&] {
    TfrmAssignPaddocks* form = OpenDialog<TfrmAssignPaddocks>(Page);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle().toStdString(), "Unassigned Paddocks");
    EXPECT_EQ(form->Panel2->GetCaption(), "Select any paddocks that belong to Flats:");
    // The lines below use items 0 to 2, so a wrong count has to end the callback here.
    ASSERT_EQ(form->MenuPanel1->Count(), 3);
    TMenuPanelItem* north = form->MenuPanel1->Items(0);
    TMenuPanelItem* creek = form->MenuPanel1->Items(1);
    EXPECT_EQ(north->GetCaption(), "North Flat 12 (12.2 ha)");
    EXPECT_TRUE(form->btnOK->isEnabled()) << "enabled before the first tick";
    EXPECT_EQ(form->lblCount->text().toStdString(), "");

    // The totals follow each tick: 12.2 and 3.3 make the 15.5 ha shown beside the count of two.
    north->SetSelected(true);
    creek->SetSelected(true);
    EXPECT_EQ(form->lblCount->text().toStdString(), "2 paddocks selected.");
    EXPECT_EQ(form->lblArea->text().toStdString(), "(15.5 ha)");
    EXPECT_EQ(north->GetColor(), TfrmAssignPaddocks::kTickedColour);
    EXPECT_TRUE(north->GetBold());
    // The unticked third row stays white and plain, so colour and bold belong to the row and not
    // to the panel.
    EXPECT_EQ(form->MenuPanel1->Items(2)->GetColor(), 0xFFFFFFu);
    EXPECT_FALSE(form->MenuPanel1->Items(2)->GetBold());
    const QImage image = GrabWidget(*form, 368, 518, "frm_assign_paddocks");
    const QRect panel(form->MenuPanel1->mapTo(form, QPoint(0, 0)), form->MenuPanel1->size());
    bool yellow = false;
    // One pixel column near the right edge is searched down the first 60 pixels until the tick
    // colour turns up, so the test does not depend on the exact height of a row.
    for (int y = panel.top(); y < panel.top() + 60 && !yellow; ++y)
      yellow = PixelAt(image, panel.left() + panel.width() - 30, y) == QColor(255, 255, 224);
    EXPECT_TRUE(yellow) << "a ticked row is light yellow";

    // Selecting a ticked row again takes its tick away, so passing true here empties the choice.
    // Count and area go blank, and OK is disabled because nothing is left to assign.
    north->SetSelected(true);
    creek->SetSelected(true);
    EXPECT_EQ(form->lblCount->text().toStdString(), "");
    EXPECT_EQ(form->lblArea->text().toStdString(), "");
    EXPECT_FALSE(form->btnOK->isEnabled());
    EXPECT_EQ(north->GetColor(), 0xFFFFFFu);

    // The rows were unticked above, so this third call ticks them again and OK is pressed with two
    // paddocks chosen.
    north->SetSelected(true);
    creek->SetSelected(true);
    form->btnOKClick();
  });
  runner.Answer("TfrmAssignPaddocks", TModalResult::mrOK);
  const int entries = Log().GetCount();
  Page.NewPaddockClick();
  // The order matters as well: the question is shown first and the assignment dialog second.
  EXPECT_EQ(runner.Shown(), (std::vector<std::string>{"TfrmNewPaddock", "TfrmAssignPaddocks"}));
  EXPECT_EQ(TLandScene::Names(S.Flats().GetPaddocks()), (std::vector<std::string>{"North Flat 12", "Creek"}));
  // The areas arrive with the names, in the order of the unassigned list, so the paddocks moved
  // with their values.
  EXPECT_FLOAT_EQ(S.Flats().GetPaddocks().GetPaddock(0)->GetArea(), 12.2f);
  EXPECT_FLOAT_EQ(S.Flats().GetPaddocks().GetPaddock(1)->GetArea(), 3.3f);
  EXPECT_EQ(TLandScene::Names(S.Unassigned()), std::vector<std::string>{"Gully"});
  EXPECT_EQ(Log().GetCount(), entries) << "the move adds no undo entry";
  Page.Refresh();
  EXPECT_EQ(Rows(), (std::vector<std::string>{"North Flat 12", "Creek"}));

  // Cancel moves nothing, whatever was ticked.
  runner.OnShow("TfrmAssignPaddocks", [&] {
    TfrmAssignPaddocks* form = OpenDialog<TfrmAssignPaddocks>(Page);
    // North Flat 12 and Creek have moved to the block, so item 0 is now Gully.
    form->MenuPanel1->Items(0)->SetSelected(true);
    form->btnCancelClick();
  });
  runner.Answer("TfrmNewPaddock", TModalResult::mrOK);
  runner.Answer("TfrmAssignPaddocks", TModalResult::mrCancel);
  const std::string before = S.StreamBeforeStep();
  Page.NewPaddockClick();
  EXPECT_TRUE(S.FarmStream() == before);
}

TEST_F(FramePaddocks2Test, TheNewPaddockQuestionLooksAsDesigned) {
  TfrmNewPaddock form;
  EXPECT_EQ(form.FAction, npCancel);
  EXPECT_EQ(form.windowTitle().toStdString(), "New Paddock");
  TFakeDialogRunner runner;
  runner.Answer("TfrmNewPaddock", TModalResult::mrCancel);
  // The count has to be set before the form is shown, because the prompt is worded from it: 1
  // gives "1 paddock is", where 2 gave "2 paddocks are".
  form.FCount = 1;
  form.ShowModal();
  EXPECT_EQ(form.Label1->text().toStdString(), "1 paddock is already defined, but not assigned to any block.");
  // The modal call returned without a button being pressed, so the action is still the one the
  // form started with.
  EXPECT_EQ(form.FAction, npCancel);
  EXPECT_TRUE(form.btnNew->isDefault());
  const QImage image = GrabWidget(form, 440, 75, "frm_new_paddock");
  EXPECT_EQ(PixelAt(image, 5, 70), QColor(Qt::white));
}

TEST_F(FramePaddocks2Test, DuplicateAndDeleteMoveTheSelectionAndUndoWhole) {
  TPaddockList& list = S.Flats().GetPaddocks();
  TLandScene::AddPaddock(list, "Paddock 1", 4);
  TLandScene::AddPaddock(list, "Paddock 2", 6);
  Page.SetSelObject(&S.Flats());
  // The second row is chosen so that the commands must work on the selection and not simply on the
  // first paddock.
  Page.ListViewPaddocks->setCurrentRow(1);
  const std::string before = S.StreamBeforeStep();
  const int entries = Log().GetCount();
  Page.btnDuplicate->Click();
  // The copy gets the next free number, not the name of its source. The undo entry names the
  // source, Paddock 2.
  EXPECT_EQ(Page.GetSelPaddock()->GetName(), "Paddock 3");
  EXPECT_EQ(Log().GetItem(entries)->GetAction(), "Duplicate");
  EXPECT_EQ(Log().GetItem(entries)->Element(), "Paddock 2");
  Page.Refresh();
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Paddock 1", "Paddock 2", "Paddock 3"}));
  EXPECT_EQ(Page.ListViewPaddocks->currentRow(), 2);
  // Undoing to the count noted before the command takes back everything the command did, which the
  // stream comparison then confirms.
  S.UndoTo(entries);
  Page.Refresh();
  EXPECT_TRUE(S.FarmStream() == before);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Paddock 1", "Paddock 2"}));
  EXPECT_EQ(Page.ListViewPaddocks->currentRow(), 0) << "the undone copy gave way to the first";

  S.Clock.AdvanceSeconds(10);
  Page.ListViewPaddocks->setCurrentRow(1);
  Page.itmDelete->trigger();
  // The deleted paddock was the last in the list, so the selection falls back to the paddock now
  // at the end.
  EXPECT_EQ(Page.GetSelPaddock(), list.GetPaddock(0)) << "the new last";
  // The undone Duplicate no longer holds this index; the Delete entry has taken its place.
  EXPECT_EQ(Log().GetItem(entries)->GetAction(), "Delete");
  Page.Refresh();
  EXPECT_EQ(Rows(), std::vector<std::string>{"Paddock 1"});
  Page.btnDelete->Click();
  EXPECT_EQ(Page.GetSelPaddock(), nullptr);
  EXPECT_EQ(Page.GetPaddockFrame(), nullptr) << "the sheet is freed with the last paddock";
  Page.Refresh();
  EXPECT_TRUE(Rows().empty());
  // With no paddock selected, Duplicate and Delete have nothing to work on.
  EXPECT_FALSE(Page.btnDelete->GetEnabled());
  EXPECT_FALSE(Page.btnDuplicate->GetEnabled());
  // The mark lies before both deletions, so this one call brings both paddocks back, in their old
  // order.
  S.UndoTo(entries);
  Page.Refresh();
  EXPECT_TRUE(S.FarmStream() == before);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Paddock 1", "Paddock 2"}));
}

TEST_F(FramePaddocks2Test, ThePaddockSheetEditsItsPaddock) {
  TPaddock& creek = *S.Unassigned().GetPaddock(1);
  Page.SetSelObject(&S.Farm);
  Page.ListViewPaddocks->setCurrentRow(1);
  // The reference is used across several refreshes below, so the page has to keep the same sheet
  // object while Creek stays selected.
  TFramePaddock& sheet = *Page.GetPaddockFrame();
  EXPECT_EQ(sheet.Title().GetPageName(), "Paddock Properties");
  EXPECT_TRUE(sheet.GetEditable());
  EXPECT_EQ(sheet.pnlPaddockHeader->GetCaption(), "Creek");
  EXPECT_EQ(sheet.edtArea->GetText(), "7.50");
  EXPECT_EQ(sheet.edtArea->GetSuffix(), "ha");
  EXPECT_EQ(sheet.edtWalkOrder->GetText(), "") << "walk order 0 shows blank";
  EXPECT_EQ(sheet.edtAbbrev->GetText(), "C");

  sheet.edtName->SetText("Lower Creek");
  sheet.edtName->Validate();
  EXPECT_EQ(creek.GetName(), "Lower Creek");
  // Renaming also renews the abbreviation, which takes the first letter of each word: Creek gave
  // C, Lower Creek gives LC.
  EXPECT_EQ(creek.GetAbbrev(), "LC");
  Page.Refresh();
  EXPECT_EQ(sheet.edtAbbrev->GetText(), "LC") << "the refresh shows the new abbreviation";
  EXPECT_EQ(sheet.pnlPaddockHeader->GetCaption(), "Lower Creek");
  EXPECT_EQ(Rows()[1], "Lower Creek");

  // The refused value never reaches the paddock, and the refresh brings the stored 7.50 back into
  // the field.
  sheet.edtArea->SetValue(-3);
  sheet.edtArea->Validate();
  EXPECT_FLOAT_EQ(creek.GetArea(), 7.5f) << "a negative area is refused";
  Page.Refresh();
  EXPECT_EQ(sheet.edtArea->GetText(), "7.50");
  // Zero is the lowest area accepted. It shows as 0.00, unlike a walk order of 0, which shows
  // blank.
  sheet.edtArea->SetValue(0);
  sheet.edtArea->Validate();
  Page.Refresh();
  EXPECT_EQ(sheet.edtArea->GetText(), "0.00") << "zero shows";
  sheet.edtWalkOrder->SetValue(4);
  sheet.edtWalkOrder->Validate();
  EXPECT_EQ(creek.GetWalkOrder(), 4);
  // An abbreviation typed by hand replaces the one made from the name.
  sheet.edtAbbrev->SetText("CK");
  sheet.edtAbbrev->Validate();
  EXPECT_EQ(creek.GetAbbrev(), "CK");
  Page.Refresh();

  const QImage image = GrabWidget(Page, 760, 420, "frame_paddocks2");
  const QListWidget& list = *Page.ListViewPaddocks;
  const QRect row = list.visualItemRect(list.item(1));
  // Item rectangles are relative to the list's viewport, while the image covers the whole page, so
  // the point has to be mapped before the pixel is read.
  const QPoint at = list.viewport()->mapTo(&Page, row.topLeft());
  const QColor highlight = ToQColor(clHighlight);
  EXPECT_EQ(PixelAt(image, at.x() + 19, at.y() + 1), highlight)
      << "the selected row's band is in the highlight colour";
  // The same offset is read in the unselected row, so a difference in colour can only come from
  // the selection.
  const QPoint first = list.viewport()->mapTo(&Page, list.visualItemRect(list.item(0)).topLeft());
  EXPECT_NE(PixelAt(image, first.x() + 19, first.y() + 1), highlight) << "the other row is not";
}

// The list's width is kept under "Paddocks" when the splitter is moved, and the next page starts with it.
TEST_F(FramePaddocks2Test, TheListWidthIsKeptUnderPaddocks) {
  Page.SetSelObject(&S.Farm);
  EXPECT_EQ(Page.pnlList->width(), 150) << "the settings store's width for a panel it holds none for";
  Page.pnlList->SetWidth(320);
  // Changing the width alone is not enough; the splitter's handler is what stores it.
  Page.Splitter1Moved();
  // A second page is built after the move, so its width can only come from the stored setting.
  TFramePaddocks2 next;
  next.SetSelObject(&S.Farm);
  EXPECT_EQ(next.pnlList->width(), 320);
}

// Locked: no structural command, and the sheet takes no input.
TEST_F(FramePaddocks2Test, ALockedPageChangesNothing) {
  // The block needs a paddock, or Duplicate and Delete would have nothing to change and the test
  // would prove nothing. The unassigned paddocks are still there too, so New would bring up its
  // question if the lock let it through.
  TLandScene::AddPaddock(S.Flats().GetPaddocks(), "Top", 10);
  TFakeDialogRunner runner;
  Page.SetLocked(true);
  Page.SetSelObject(&S.Flats());
  const std::string before = S.StreamBeforeStep();
  for (TPanelButton* button : {Page.btnNew, Page.btnDuplicate, Page.btnDelete})
    EXPECT_FALSE(button->GetEnabled()) << button->GetCaption();
  for (QAction* item : {Page.itmNew, Page.itmDuplicate, Page.itmDelete}) EXPECT_FALSE(item->isEnabled());
  // The handlers are called directly, past the disabled buttons and menu items, so each of them
  // has to respect the lock itself.
  Page.NewPaddockClick();
  Page.DuplicatePaddockClick();
  Page.DeletePaddockClick();
  TFramePaddock& sheet = *Page.GetPaddockFrame();
  // The list type is written out because the fields are of different panel classes, and a braced
  // list of mixed pointers has no type of its own.
  for (TEditPanel* field : std::initializer_list<TEditPanel*>{sheet.edtName, sheet.edtAbbrev, sheet.edtArea,
                                                               sheet.edtWalkOrder})
    EXPECT_TRUE(field->GetReadOnly()) << field->GetCaption();
  sheet.edtName->SetText("X");
  sheet.edtName->Validate();
  EXPECT_TRUE(S.FarmStream() == before);
  EXPECT_TRUE(runner.Shown().empty());

  // Lifting the lock also reaches the sheet that is already open, without the paddock being
  // selected again.
  Page.SetLocked(false);
  EXPECT_TRUE(Page.btnNew->GetEnabled());
  EXPECT_FALSE(sheet.edtName->GetReadOnly());
}

}  // namespace
