/*
 * Drives the bulk export wizard through its widgets and click handlers, with file dialogs and
 * messages answered by fakes. A test queues the template answer, types the folders on page 1, then
 * presses Next and looks at the page number, the captions, the output folder and the dialog
 * result. The tests cover pausing on each file, running through without a pause, and a source
 * folder with no farm files.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <filesystem>
#include <string>

#include "app/export/overseer/frame_overseer_grid.h"
#include "app/export/overseer/frm_overseer_bulk_export.h"
#include "common/app/tovrel_persist.h"
#include "common/day_number.h"
#include "export/overseer/overseer_bulk_export.h"
#include "export/overseer/overseer_grid_model.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "support/fake_clock.h"
#include "support/fake_file_dialogs.h"
#include "support/fake_message_prompt.h"
#include "support/farm_set_env.h"
#include "support/hill_farm.h"
#include "support/qt/pixel_count.h"
#include "support/qt/widget_grab.h"

namespace {

namespace fs = std::filesystem;

class OverseerBulkWizardTest : public ::testing::Test {
protected:
  OverseerBulkWizardTest() : Root(fs::path(TestScratchFolder()) / "wizard") {
    fs::remove_all(Root);
    fs::create_directories(Root / "in");
    fs::create_directories(Root / "out");
  }
  // Saves one farm under three names, which gives file pages 2, 3 and 4. The tests check names and
  // page flow, so the farms need not differ.
  void WriteFarms() {
    TFarmData saver(nullptr);
    TFarm& hill = saver.AddFarm();
    hill_farm::Build(hill);
    for (const char* name : {"c.tvxd", "d.tvxd", "e.tvxd"}) hill.SaveToFile((Root / "in" / name).string());
  }
  // Page 0 to page 1 with the template, the folders typed in.
  void ToFolders(TfrmOverseerBulkExport& AWizard) {
    // The answer has to be queued before the click, because the click is what asks for the
    // template. Without a loaded template the wizard would not reach the folders page.
    Files.AnswerOpen({std::string(TOVREL_TEST_DATA) + "/export/overseer/tiny.ovp"});
    AWizard.btnLoadClick();
    AWizard.edtTvxDir->setText(QString::fromStdString((Root / "in").string()));
    AWizard.edtOvpDir->setText(QString::fromStdString((Root / "out").string()));
  }

  // The fakes are members declared before the test body makes its wizard, so they are in place
  // when it is built and still there when it is destroyed.
  TFakeClock Clock{EncodeDate(2026, 4, 1) + 0.5};
  TFarmSetEnv Env;
  TFakeMessagePrompt Prompt;
  TFakeFileDialogs Files;
  fs::path Root;
};

// Walks all pages by hand: Next on a file page writes that file and moves on, and the last one
// also closes the dialog.
TEST_F(OverseerBulkWizardTest, PausingOnEachFileWritesEachOnNext) {
  WriteFarms();
  TfrmOverseerBulkExport wizard;
  EXPECT_EQ(wizard.windowTitle().toStdString(), "Bulk Export to Overseer");
  EXPECT_TRUE(wizard.btnLoad->isEnabled());
  EXPECT_FALSE(wizard.btnNext->isEnabled());
  EXPECT_FALSE(wizard.btnBack->isEnabled());
  EXPECT_TRUE(wizard.lblRows->isHidden());
  GrabWidget(wizard, wizard.width(), wizard.height(), "overseer_bulk_page_0");

  ToFolders(wizard);
  EXPECT_EQ(wizard.Page(), 1);
  EXPECT_TRUE(wizard.edtShowDialogs->isChecked());
  EXPECT_FALSE(wizard.btnLoad->isEnabled());
  EXPECT_TRUE(wizard.btnNext->isEnabled());
  EXPECT_FALSE(wizard.pnlSelect->isHidden());
  const QImage folders = GrabWidget(wizard, wizard.width(), wizard.height(), "overseer_bulk_page_1");
  // Counting dark pixels shows that texts and frames were painted, without tying the test to an
  // exact image.
  EXPECT_GT(CountDarkPixels(folders, folders.rect(), 80), 100);

  // Back stores the folders and shows the template page again.
  wizard.btnBackClick();
  EXPECT_EQ(wizard.Page(), 0);
  EXPECT_TRUE(wizard.btnLoad->isEnabled());
  EXPECT_EQ(GetPersist().GetAsString(TOverseerBulkExport::kSrcDirKey), (Root / "in").string());
  // Going back to page 0 means a template has to be loaded again, so the whole step is repeated.
  ToFolders(wizard);

  wizard.btnNextClick();
  EXPECT_EQ(wizard.Page(), 2);
  EXPECT_EQ(wizard.lblRows->text().toStdString(), "File 1 of 3");
  EXPECT_EQ(wizard.windowTitle().toStdString(), "Bulk Export to Overseer - c.tvxd");
  EXPECT_FALSE(wizard.btnBack->isEnabled());
  EXPECT_TRUE(wizard.btnNext->isEnabled());
  EXPECT_FALSE(wizard.Grid().isHidden());
  EXPECT_GT(wizard.Grid().Model().TabCount(), 6);
  const QImage file = GrabWidget(wizard, wizard.width(), wizard.height(), "overseer_bulk_page_2");
  EXPECT_GT(CountDarkPixels(file, file.rect(), 80), 200);
  // Showing a file must not write it. The output appears on the next click, which leaves room for
  // edits on the page.
  EXPECT_FALSE(fs::exists(Root / "out" / "c.ovp"));

  wizard.btnNextClick();
  EXPECT_TRUE(fs::exists(Root / "out" / "c.ovp"));
  // This click leaves page 3, writes d.ovp and shows page 4, the last, so the button now reads
  // Close. The result is still 0 because the dialog stays open until e.ovp is written by the click
  // after it.
  wizard.btnNextClick();
  EXPECT_EQ(wizard.btnNext->text().toStdString(), "Close");
  EXPECT_EQ(wizard.result(), 0);
  wizard.btnNextClick();
  EXPECT_EQ(wizard.result(), QDialog::Accepted);
  for (const char* name : {"c.ovp", "d.ovp", "e.ovp"}) EXPECT_TRUE(fs::exists(Root / "out" / name)) << name;
  EXPECT_TRUE(Prompt.Shown().empty());
}

TEST_F(OverseerBulkWizardTest, WithoutPausingOneNextWritesEveryFile) {
  WriteFarms();
  TfrmOverseerBulkExport wizard;
  ToFolders(wizard);
  // The box starts checked, as the first test shows, so one click turns pausing off through the
  // same path a user takes.
  wizard.edtShowDialogs->click();
  EXPECT_FALSE(wizard.Export().PauseForEachFarm);
  // A single Next now runs the three files and accepts the dialog without stopping on a page.
  wizard.btnNextClick();
  EXPECT_EQ(wizard.result(), QDialog::Accepted);
  for (const char* name : {"c.ovp", "d.ovp", "e.ovp"}) EXPECT_TRUE(fs::exists(Root / "out" / name)) << name;
}

// WriteFarms is not called, so the source folder is empty. The wizard still ends as accepted, with
// one message in place of any file page.
TEST_F(OverseerBulkWizardTest, AFolderWithoutFarmFilesClosesWithAMessage) {
  TfrmOverseerBulkExport wizard;
  ToFolders(wizard);
  // The chosen folder replaces the typed one in the edit box just as the dialog gave it, trailing
  // slash included.
  Files.AnswerFolder((Root / "out").string() + "/");
  wizard.btnOvpDirClick();
  EXPECT_EQ(wizard.edtOvpDir->text().toStdString(), (Root / "out").string() + "/");
  wizard.btnNextClick();
  EXPECT_EQ(wizard.result(), QDialog::Accepted);
  ASSERT_EQ(Prompt.Shown().size(), 1u);
  EXPECT_EQ(Prompt.Shown()[0].Text, "No source files found.");
}

}  // namespace
