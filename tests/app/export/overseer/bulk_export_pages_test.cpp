/*
 * Runs the bulk export's page functions without a window, on farm files in a scratch folder. Page
 * 0 takes the template, page 1 the folders, and a page from 2 up stands for farm file page - 1.
 * Leaving page 1 stores the folders and builds the rows, showing a file page loads that farm and
 * fills the project file, and leaving it writes the output. The calls must keep this order,
 * because one TOverseerFile carries a page's contents, edits included, from show to leave.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/export/overseer/bulk_export_pages.h"
#include "common/day_number.h"
#include "export/overseer/new_block.h"
#include "export/overseer/overseer_blocks.h"
#include "export/overseer/overseer_bulk_export.h"
#include "export/overseer/overseer_file.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "support/fake_clock.h"
#include "support/fake_message_prompt.h"
#include "support/farm_set_env.h"
#include "support/flat_farm.h"
#include "support/hill_farm.h"
#include "support/qt/widget_grab.h"
#include "support/text_files.h"

namespace {

namespace fs = std::filesystem;

std::string BulkTemplate() { return std::string(TOVREL_TEST_DATA) + "/export/overseer/tiny.ovp"; }

class BulkExportPagesTest : public ::testing::Test {
protected:
  // Both folders start empty, so a file left by an earlier run can neither add a row nor satisfy a
  // check that an output exists.
  BulkExportPagesTest() : Root(fs::path(TestScratchFolder()) / "bulk") {
    fs::remove_all(Root);
    fs::create_directories(Root / "in");
    fs::create_directories(Root / "out");
  }

  TFakeClock Clock{EncodeDate(2026, 4, 1) + 0.5};
  TFarmSetEnv Env;
  TFakeMessagePrompt Prompt;
  fs::path Root;
};

TEST_F(BulkExportPagesTest, EachPageEnablesItsControls) {
  TOverseerBulkExport bulk;
  // The text "x" is no farm, but the names and their number are enough here: this test builds rows
  // and never shows a file page.
  for (const char* name : {"a.tvxd", "b.tvxd", "c.tvxd"}) WriteText(Root / "in" / name, "x");
  bulk.SetTvxDir((Root / "in").string());
  bulk.BuildRows();
  // With three files the last page is 3 + 1 = 4, where the caption turns to Close. Next on a file
  // page depends on pausing, while the folders page is the one that shows the selection controls
  // and allows Back.
  const struct {
    const char* name;
    int page;
    bool pause;
    bool load, back, next, select, rows;
    const char* nextCaption;
  } kCases[] = {{"template", 0, true, true, false, false, false, false, "Next >>"},
                {"folders", 1, true, false, true, true, true, true, "Next >>"},
                {"first file, pausing", 2, true, false, false, true, false, true, "Next >>"},
                {"first file, not pausing", 2, false, false, false, false, false, true, "Next >>"},
                {"last file", 4, true, false, false, true, false, true, "Close"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    bulk.PauseForEachFarm = c.pause;
    const TBulkExportPageState state = BulkExportPageState(c.page, bulk);
    EXPECT_EQ(state.LoadEnabled, c.load);
    EXPECT_EQ(state.BackEnabled, c.back);
    EXPECT_EQ(state.NextEnabled, c.next);
    EXPECT_EQ(state.SelectShown, c.select);
    EXPECT_EQ(state.RowsShown, c.rows);
    EXPECT_EQ(state.NextCaption, c.nextCaption);
  }
  // An empty output folder alone must disable Next on the folders page, since the same page had it
  // enabled in the table above.
  bulk.SetOvpDir("");
  EXPECT_FALSE(BulkExportPageState(1, bulk).NextEnabled);
  // Page 2 is the first file, so the number shown is 2 - 1 = 1.
  EXPECT_EQ(BulkExportFileText(2, 3), "File 1 of 3");
  EXPECT_EQ(BulkExportFileCaption("c.tvxd"), "Bulk Export to Overseer - c.tvxd");
}

// Hill Farm and Flat Farm saved by the program; each output is what the export dialog saves for the farm opened from
// the same file, and an edit made on one file's page does not reach the next.
TEST_F(BulkExportPagesTest, ARunWritesOneProjectFileForEachFarmFile) {
  {
    // The saving farms go out of scope before the run, which leaves the files as the link between
    // them and the export.
    TFarmData saver(nullptr);
    TFarm& hill = saver.AddFarm();
    hill_farm::Build(hill);
    hill.SaveToFile((Root / "in" / "hill.tvxd").string());
    TFarm& flat = saver.AddFarm();
    flat_farm::Build(flat);
    flat.SaveToFile((Root / "in" / "flat.tvxd").string());
  }
  TOverseerBulkExport bulk;
  bulk.TemplateName = BulkTemplate();
  TOverseerFile file;
  // The slash added to the source folder must be gone from the stored one, as the TvxDir check
  // below expects.
  LeaveBulkExportPage(1, bulk, (Root / "in").string() + "/", (Root / "out").string(), file);
  ASSERT_EQ(bulk.RowCount(), 2);
  EXPECT_EQ(bulk.TvxDir(), (Root / "in").string());

  TFarmData farms(nullptr);
  TFarm& farm = farms.AddFarm();
  farms.SetCurrent(&farm);
  // Two rows give pages 2 and 3. The same file and farm objects serve both, so anything left over
  // from page 2 would show on page 3.
  for (int page = 2; page <= bulk.RowCount() + 1; ++page) {
    ShowBulkExportFile(page, bulk, file, farm);
    TNewBlock* block = file.GetBlocks()->GetNewBlockByClass(bcPastoral, 0);
    ASSERT_NE(block, nullptr);
    EXPECT_NE(block->Area, 999.0f);  // the previous page's edit is gone with its template
    if (page == 2) block->Area = 999.0f;
    LeaveBulkExportPage(page, bulk, "", "", file);
  }

  for (const char* name : {"flat", "hill"}) {
    SCOPED_TRACE(name);
    // The expected output starts from the saved farm file and not from the farm built above, so
    // both sides have been through the same save and load.
    TFarmData set(nullptr);
    TFarm& opened = set.AddFarm();
    opened.LoadFromFile((Root / "in" / (std::string(name) + ".tvxd")).string());
    TOverseerFile expected;
    expected.LoadFromFile(BulkTemplate());
    expected.UpdateFromTovrel(*opened.GetPlan());
    // Page 2 was edited and the edit is expected in flat, so rows run by file name although hill
    // was saved first. It is applied after the update, as it was on the page.
    if (std::string(name) == "flat") expected.GetBlocks()->GetNewBlockByClass(bcPastoral, 0)->Area = 999.0f;
    const fs::path want = Root / (std::string(name) + "-want.ovp");
    expected.SaveToFile(want.string());
    EXPECT_EQ(ReadText(Root / "out" / (std::string(name) + ".ovp")), ReadText(want));
  }
}

// A run is not undone by a later failure: a.ovp is written on leaving page 2 and stays when
// showing page 3 throws, while b.ovp is never started.
TEST_F(BulkExportPagesTest, AFarmFileThatFailsToLoadStopsTheRunAfterTheEarlierOutputs) {
  {
    TFarmData saver(nullptr);
    TFarm& hill = saver.AddFarm();
    hill_farm::Build(hill);
    hill.SaveToFile((Root / "in" / "a.tvxd").string());
  }
  fs::create_directories(Root / "in" / "b.tvxd");  // a folder of a farm file's name reaches the loader
  TOverseerBulkExport bulk;
  bulk.TemplateName = BulkTemplate();
  TOverseerFile file;
  LeaveBulkExportPage(1, bulk, (Root / "in").string(), (Root / "out").string(), file);
  // The count of two shows that the folder named b.tvxd was taken as a row, so the failure comes
  // from loading and not from listing.
  ASSERT_EQ(bulk.RowCount(), 2);
  TFarmData farms(nullptr);
  TFarm& farm = farms.AddFarm();
  ShowBulkExportFile(2, bulk, file, farm);
  LeaveBulkExportPage(2, bulk, "", "", file);
  EXPECT_ANY_THROW(ShowBulkExportFile(3, bulk, file, farm));
  EXPECT_TRUE(fs::exists(Root / "out" / "a.ovp"));
  EXPECT_FALSE(fs::exists(Root / "out" / "b.ovp"));
}

}  // namespace
