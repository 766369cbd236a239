// The block pages: the pastoral block's area edit against the block-area check, its renaming and initial conditions;
// the forestry and undeveloped blocks' planted year and notes; the group page; their comma-separated lines.
#include "frames/properties/frame_block_group_properties.h"
#include "frames/properties/frame_forestry_properties.h"
#include "frames/properties/frame_pastoral_properties.h"
#include "frames/properties/frame_undeveloped_properties.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QTextEdit>

#include <gtest/gtest.h>

#include "common/app/undo_log.h"
#include "controls/fields/list_panel.h"
#include "controls/fields/mini_button.h"
#include "controls/fields/num_panel.h"
#include "controls/fields/string_panel.h"
#include "frames/properties/frm_block_area.h"
#include "frames/title/frame_title.h"
#include "model/core/general.h"
#include "model/land/block_area_check.h"
#include "model/land/blocks.h"
#include "model/land/forestry_block.h"
#include "model/land/forestry_block_group.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "property_scene.h"
#include "support/fake_block_area_dialog.h"
#include "support/fake_dialog_runner.h"
#include "support/qt/widget_grab.h"

namespace {

// Checks how edits on the block pages reach the farm model, and when they must not. Each test
// builds its own page over the shared scene, selects a block or group, changes a field and then
// reads the model back. Field edits take two steps, setting the value and then calling Validate;
// notes instead wait for TidyUp or for the box to lose focus. Setting a field from code gets past
// its read-only state, so the locked cases prove that the page itself refuses to store.
class FrameBlockPropertiesTest : public ::testing::Test {
protected:
  FrameBlockPropertiesTest() {
    // The farm area of 100 is the total the block-area check works to: raising the first block to
    // 70 leaves 30 for the second.
    S.Cloud.HasModel = true;
    S.Cloud.FarmArea = 100;
  }
  // The cast is unchecked, so the first entry of the pastoral list has to be a pastoral block. The
  // block is looked up on each call, not kept.
  TPastoralBlock& Flats() { return static_cast<TPastoralBlock&>(*S.Plan().GetPastoralBlocks().GetBlock(0)); }
  TForestryBlock& Pines() { return static_cast<TForestryBlock&>(*S.Plan().GetBlocks().GetForestry().GetBlock(0)); }
  TBlock& Scrub() { return *S.Plan().GetBlocks().GetUndeveloped().GetBlock(0); }

  TPropertyScene S;
};

// The area edit is checked in the block-area window: cancelled, the old area comes back; confirmed, the new one
// stays.
TEST_F(FrameBlockPropertiesTest, PastoralAreaEditFollowsTheBlockAreaWindow) {
  TBlockAreaWindow window;
  SetBlockAreaDialog(&window);
  TFakeDialogRunner runner;
  // The real window class is used here, with the runner answering Cancel in place of a user.
  runner.Answer("TfrmBlockArea", TModalResult::mrCancel);
  TFramePastoralProperties frame;
  frame.SetSelObject(&Flats());
  EXPECT_EQ(frame.Title().GetHelpPage(), "blockproperties");
  EXPECT_EQ(frame.Title().UID, 335);
  EXPECT_TRUE(frame.GetEditable());
  S.Clock.AdvanceSeconds(5);
  frame.edtArea->SetValue(70);
  frame.edtArea->Validate();
  EXPECT_EQ(runner.Shown(), std::vector<std::string>{"TfrmBlockArea"});
  // The edit asked for 70; after the cancel the block is back at its scene area of 60.
  EXPECT_FLOAT_EQ(Flats().GetArea(), 60);
  // Detaches the window before the fake dialog takes its turn, and before the local object goes
  // out of scope.
  SetBlockAreaDialog(nullptr);

  // The user brings the other block into line and confirms.
  TFakeBlockAreaDialog dialog;
  // Runs while the dialog is up and plays the user: clicking the name of block 1 gives it the
  // remaining area, 100 - 70 = 30, and OK then lets both areas stand.
  dialog.OnShow = [](TBlockAreaCheck& ACheck) {
    ACheck.ClickBlockName(1);
    ACheck.ClickOK();
  };
  S.Clock.AdvanceSeconds(5);
  frame.edtArea->SetValue(70);
  frame.edtArea->Validate();
  EXPECT_FLOAT_EQ(Flats().GetArea(), 70);
  EXPECT_FLOAT_EQ(S.Plan().GetPastoralBlocks().GetBlock(1)->GetArea(), 30);
}

// A new name refreshes the page at once: a value changed behind it shows.
TEST_F(FrameBlockPropertiesTest, RenamingAPastoralBlockRefreshesThePage) {
  TFramePastoralProperties frame;
  frame.SetSelObject(&Flats());
  // Must come after SetSelObject. Set earlier, the cover would be loaded with the block and the
  // check would pass without any refresh.
  Flats().SetInitialCover(1800);
  frame.edtName->SetText("Lower Flats");
  frame.edtName->Validate();
  EXPECT_EQ(Flats().GetName(), "Lower Flats");
  EXPECT_FLOAT_EQ(frame.edtCover->GetValue(), 1800);
  std::vector<std::string> lines;
  frame.GetCSV1(lines);
  // An assertion, not an expectation, because the lines below index the vector.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "Area,60.0");
  // Finding the text at position 0 means "starts with", which leaves the pasture type's value
  // open. The utilisation line keeps its comma even with nothing after it.
  EXPECT_EQ(lines[1].rfind("Pasture Type,", 0), 0u);
  EXPECT_EQ(lines[2], "Utilisation,");
}

TEST_F(FrameBlockPropertiesTest, PastoralInitialConditionsAndTheLock) {
  // The model holds control as a fraction and the field shows a percentage: 0.5 appears as 50, and
  // 40 typed is stored as 0.4. The comparison allows a small tolerance because the conversion is
  // in floating point.
  Flats().SetInitialControl(0.5f);
  TFramePastoralProperties frame;
  frame.SetSelObject(&Flats());
  // The page has not been shown, so isVisible would be false whatever the panel's state;
  // isVisibleTo asks whether it would appear along with the page.
  EXPECT_TRUE(frame.pnlInitial->isVisibleTo(&frame));
  EXPECT_FLOAT_EQ(frame.edtControl->GetValue(), 50);
  EXPECT_TRUE(frame.edtPctStem->GetReadOnly());
  frame.edtControl->SetValue(40);
  frame.edtControl->Validate();
  EXPECT_NEAR(Flats().GetInitialControl(), 0.4f, 1e-6);
  GrabWidget(frame, 700, 400, "frame_pastoral_properties");

  frame.SetLocked(true);
  // The fields have different types, so the list names their common base class; the caption in the
  // message tells which one failed.
  for (TEditPanel* field : std::initializer_list<TEditPanel*>{frame.edtName, frame.edtArea, frame.edtPastureType,
                                                               frame.edtCover, frame.edtControl})
    EXPECT_TRUE(field->GetReadOnly()) << field->GetCaption();
  frame.edtArea->SetValue(10);
  frame.edtArea->Validate();
  frame.edtName->SetText("X");
  frame.edtName->Validate();
  EXPECT_FLOAT_EQ(Flats().GetArea(), 60);
  EXPECT_EQ(Flats().GetName(), "River Flats");

  // Long-term mode hides the initial conditions even on an unlocked page. It is switched on before
  // SetLocked, so the page can take it into account in that call.
  S.Farm.GetGeneral().SetLongTerm(true);
  frame.SetLocked(false);
  EXPECT_FALSE(frame.pnlInitial->isVisibleTo(&frame));
}

// A forestry block without a planted year takes the clock's year at its first showing, with no undo entry.
TEST_F(FrameBlockPropertiesTest, ForestryPlantedYearDefaultsToThisYear) {
  Pines().SetPlanted(0);
  // Counted after the year is cleared, so the later comparison covers just what showing the page
  // adds.
  const int entries = S.Env.UndoLog().GetCount();
  TFrameForestryProperties frame;
  frame.SetSelObject(&Pines());
  EXPECT_EQ(frame.Title().GetHelpPage(), "forestproperties");
  EXPECT_EQ(frame.Title().UID, 273);
  EXPECT_EQ(Pines().GetPlanted(), 2025);
  EXPECT_EQ(frame.edtPlanted->GetAsInteger(), 2025);
  EXPECT_EQ(S.Env.UndoLog().GetCount(), entries);
  frame.PlantedStep(1);
  EXPECT_EQ(Pines().GetPlanted(), 2026);
  // The enum value doubles as the list index, so the order of the tree types in the field has to
  // match the enum.
  frame.edtTreeType->SetItemIndex(ttDouglas);
  frame.edtTreeType->Validate();
  EXPECT_EQ(Pines().GetTreeType(), ttDouglas);
  GrabWidget(frame, 500, 400, "frame_forestry_properties");

  frame.SetLocked(true);
  EXPECT_TRUE(frame.edtPlanted->GetReadOnly());
  EXPECT_FALSE(frame.edtPlanted->ButtonNext().GetEnabled());
  // Calls the step handler directly, past the disabled button: the year has to stay at 2026
  // because the handler itself heeds the lock.
  frame.PlantedStep(1);
  EXPECT_EQ(Pines().GetPlanted(), 2026);
  EXPECT_TRUE(frame.edtComment->isReadOnly());
}

// Notes typed are stored when the page is tidied up, once.
TEST_F(FrameBlockPropertiesTest, NotesAreStoredOnTidyUpOnce) {
  TFrameUndevelopedProperties frame;
  frame.SetSelObject(&Scrub());
  EXPECT_EQ(frame.edtBlockType->GetText(), "Other");
  EXPECT_EQ(frame.lblNote->text().toStdString().rfind("\"Other\" blocks are non-grazable. ", 0), 0u);
  frame.edtComment->setPlainText("Gorse on the north face");
  EXPECT_TRUE(frame.FCommentChanged);
  frame.TidyUp();
  EXPECT_EQ(Scrub().GetNotes(), "Gorse on the north face");
  // The box still holds the gorse text. A second TidyUp that ignored the cleared change flag would
  // write it over this newer note.
  Scrub().SetNotes("changed elsewhere");
  frame.TidyUp();
  EXPECT_EQ(Scrub().GetNotes(), "changed elsewhere");
  std::vector<std::string> lines;
  frame.GetCSV1(lines);
  EXPECT_EQ(lines, std::vector<std::string>{"Area,3.0"});

  // Leaving the box stores them too.
  frame.edtComment->setPlainText("Fenced");
  // The event is sent by hand because the page has no real focus to lose. sendEvent delivers it
  // before returning and does not take ownership, so a local event will do and the note can be
  // checked at once.
  QFocusEvent leave(QEvent::FocusOut);
  QCoreApplication::sendEvent(frame.edtComment, &leave);
  EXPECT_EQ(Scrub().GetNotes(), "Fenced");
  EXPECT_FALSE(frame.FCommentChanged);
}

// A locked page: the notes box is read-only in the read-only field colour, and nothing typed is stored.
TEST_F(FrameBlockPropertiesTest, ALockedNotesBoxStoresNothing) {
  TFrameUndevelopedProperties frame;
  // Locked before a block is selected, the reverse of the other tests, so loading the block must
  // not make the fields editable again.
  frame.SetLocked(true);
  frame.SetSelObject(&Scrub());
  EXPECT_TRUE(frame.edtComment->isReadOnly());
  EXPECT_TRUE(frame.edtName->GetReadOnly());
  EXPECT_TRUE(frame.edtArea->GetReadOnly());
  EXPECT_EQ(frame.edtComment->palette().color(QPalette::Base), ToQColor(frame.edtName->GetReadOnlyColor()));
  frame.edtArea->SetValue(9);
  frame.edtArea->Validate();
  frame.edtComment->setPlainText("Typed while locked");
  frame.TidyUp();
  EXPECT_FLOAT_EQ(Scrub().GetArea(), 3);
  EXPECT_EQ(Scrub().GetNotes(), "");
}

TEST_F(FrameBlockPropertiesTest, TheGroupPageShowsItsKindAndArea) {
  TFrameBlockGroupProperties frame;
  // The selected object is the forestry group itself, not one of its blocks. Its area is a total,
  // so the field is read-only even though the page is not locked.
  frame.SetSelObject(&S.Plan().GetBlocks().GetForestry());
  EXPECT_EQ(frame.Title().GetHelpPage(), "blockgroupproperties");
  EXPECT_FALSE(frame.GetEditable());
  EXPECT_EQ(frame.edtBlockType->GetText(), "Forestry");
  EXPECT_FLOAT_EQ(frame.edtArea->GetValue(), 5);
  EXPECT_TRUE(frame.edtArea->GetReadOnly());
  EXPECT_EQ(frame.edtArea->GetCaption(), "Total Area");
}

}  // namespace
