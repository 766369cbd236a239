/*
 * Checks the single-farm export dialog from template to saved file, using a fixture plan and faked
 * file dialogs and messages. The dialog gets its plan first, loading a template then fills the
 * grid and swaps Load for Save, and a save that is not cancelled accepts the dialog. A grid edit
 * has to reach the saved text, which is compared with the output of TOverseerFile used directly.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPushButton>

#include <string>

#include "app/export/overseer/frame_overseer_grid.h"
#include "app/export/overseer/frm_overseer_export.h"
#include "controls/grid/quor_report.h"
#include "export/overseer/new_block.h"
#include "export/overseer/overseer_blocks.h"
#include "export/overseer/overseer_file.h"
#include "export/overseer/overseer_grid_model.h"
#include "support/fake_file_dialogs.h"
#include "support/fake_message_prompt.h"
#include "support/overseer_plan.h"
#include "support/qt/pixel_count.h"
#include "support/qt/widget_grab.h"
#include "support/text_files.h"

namespace {

std::string Template() { return std::string(TOVREL_TEST_DATA) + "/export/overseer/tiny.ovp"; }

class OverseerExportDialogTest : public ::testing::Test {
protected:
  // Dialog is declared after Fixture, so it is destroyed first and the plan it was given outlives
  // it.
  OverseerExportDialogTest() { Dialog.SetPlan(&Fixture.Plan); }
  // Finds a tab by caption, as its index depends on which sheets the plan fills. Returns -1 when
  // no caption matches.
  int Tab(const std::string& ACaption) {
    TOverseerGridModel& model = Dialog.Grid().Model();
    for (int t = 0; t < model.TabCount(); ++t)
      if (model.GetTab(t).Caption == ACaption) return t;
    return -1;
  }
  // The state before a template is loaded: Load enabled, Save disabled and no tabs. A cancelled or
  // failed load must leave all three unchanged.
  bool Fresh() const {
    return Dialog.btnLoad->isEnabled() && !Dialog.btnSave->isEnabled() && Dialog.Grid().Model().TabCount() == 0;
  }

  TFakeMessagePrompt Prompt;
  TFakeFileDialogs Files;
  TOverseerPlan Fixture;
  TfrmOverseerExport Dialog;
};

// No answer is queued, which the fake treats as a cancel. The one recorded request proves that the
// click did open the dialog.
TEST_F(OverseerExportDialogTest, ACancelledOpenLeavesTheDialogFresh) {
  EXPECT_EQ(Dialog.windowTitle().toStdString(), "Export to Overseer");
  EXPECT_EQ(Dialog.btnLoad->text().toStdString(), "Load OVP Template File...");
  EXPECT_EQ(Dialog.btnSave->text().toStdString(), "Save Modified OVP File As...");
  EXPECT_TRUE(Fresh());
  Dialog.btnLoadClick();
  EXPECT_TRUE(Fresh());
  ASSERT_EQ(Files.Asked().size(), 1u);
  EXPECT_EQ(Files.Asked()[0].Filter, "Overseer Files|*.ovp");
  EXPECT_EQ(Files.Asked()[0].DefaultExt, "ovp");
}

// The file is never created, so reading fails. The message must be an error that names the file.
TEST_F(OverseerExportDialogTest, ATemplateThatFailsToReadIsReportedAndLeavesTheDialogFresh) {
  Files.AnswerOpen({TestScratchFolder() + "/missing.ovp"});
  Dialog.btnLoadClick();
  ASSERT_EQ(Prompt.Shown().size(), 1u);
  EXPECT_EQ(Prompt.Shown()[0].Kind, TPromptKind::Error);
  EXPECT_NE(Prompt.Shown()[0].Text.find("missing.ovp"), std::string::npos);
  EXPECT_TRUE(Fresh());
}

TEST_F(OverseerExportDialogTest, LoadEditAndSaveWriteWhatTheFileWriterSavesWithTheEdit) {
  Files.AnswerOpen({Template()});
  Dialog.btnLoadClick();
  EXPECT_FALSE(Dialog.btnLoad->isEnabled());
  EXPECT_TRUE(Dialog.btnSave->isEnabled());
  TOverseerGridModel& model = Dialog.Grid().Model();
  ASSERT_EQ(model.TabCount(), 7);  // the fixture keeps sheep only
  EXPECT_EQ(Dialog.Grid().QuorReport1->GroupCount(), 7);

  for (int t = 0; t < model.TabCount(); ++t) {
    // The tab has to be selected before the grab, since the picture is taken of the group on show.
    Dialog.Grid().QuorReport1->SetSelGroup(t);
    const QImage image = GrabWidget(Dialog, 900, 600, "overseer_export_tab_" + std::to_string(t));
    EXPECT_GT(CountDarkPixels(image, image.rect(), 80), 200) << t;  // cell frames and texts
  }

  const int pastoral = Tab("Pastoral Blocks");
  // Column 2 of the first row is the block's area: the same value is set through Area on the
  // expected file below.
  model.SetText(pastoral, 0, 2, "37.5");
  EXPECT_EQ(model.DataCell(pastoral, 0, 2).Text, "37.5");

  // A cancelled save leaves the dialog open with Save enabled.
  Dialog.btnSaveClick();
  EXPECT_TRUE(Dialog.btnSave->isEnabled());
  EXPECT_EQ(Dialog.result(), 0);

  const std::string out = TestScratchFolder() + "/out.ovp";
  Files.AnswerSave(out);
  Dialog.btnSaveClick();
  EXPECT_EQ(Dialog.result(), QDialog::Accepted);

  // Builds the wanted file in the dialog's order: load the template, update it from the plan, then
  // edit. An edit made before the update could be overwritten by it.
  TOverseerFile expected;
  expected.LoadFromFile(Template());
  expected.UpdateFromTovrel(Fixture.Plan);
  expected.GetBlocks()->GetNewBlockByClass(bcPastoral, 0)->Area = 37.5f;
  const std::string want = TestScratchFolder() + "/want.ovp";
  expected.SaveToFile(want);
  const std::string saved = ReadText(out);
  EXPECT_EQ(saved, ReadText(want));
  // Equality alone would also hold if both files lacked the area, so the edited value is looked
  // for in the text as well.
  EXPECT_NE(saved.find("Area = 37.5"), std::string::npos);
}

}  // namespace
