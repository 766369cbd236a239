/*
 * Checks the bulk export's list of farm files: which entries of a source folder become rows, how
 * the file names are formed, how the two folders are kept in the settings and when the rows are
 * read anew. Each test works on real folders below the root of its own settings store. The rows
 * are a snapshot: a file written later appears only after BuildRows or a changed field.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/app/tovrel_persist.h"
#include "export/overseer/overseer_bulk_export.h"
#include "support/temp_settings_store.h"
#include "support/text_files.h"

namespace {

namespace fs = std::filesystem;

class OverseerBulkExportTest : public ::testing::Test {
protected:
  // May be called again for the same name, since create_directories accepts a folder that already
  // exists.
  fs::path Folder(const std::string& AName) {
    const fs::path folder = fs::path(Store.Root()) / AName;
    fs::create_directories(folder);
    return folder;
  }
  static std::vector<std::pair<std::string, std::string>> Rows(const TOverseerBulkExport& AExport) {
    std::vector<std::pair<std::string, std::string>> rows;
    for (int i = 0; i < AExport.RowCount(); ++i)
      rows.emplace_back(AExport.GetRow(i).TvxName(), AExport.GetRow(i).OvpName());
    return rows;
  }

  TTempSettingsStore Store;
};

TEST_F(OverseerBulkExportTest, RowsAreTheFarmFilesAndFoldersOfTheSourceFolderByName) {
  const fs::path source = Folder("source");
  // The names are written out of order to show the sorting. The extension must match in case:
  // "b.TVXD" is left out, as are "a.tvx" and "notes.txt".
  for (const char* name : {"d.pvld", "a.tvx", "c.tvxd", "b.TVXD", "notes.txt"}) WriteText(source / name, "x");
  // A folder with a farm extension counts as a farm, and sorts by name among the files.
  fs::create_directories(source / "e.tvxd");
  TOverseerBulkExport bulk;
  bulk.SetTvxDir(source.string());
  bulk.BuildRows();
  const std::vector<std::pair<std::string, std::string>> want = {
      {"c.tvxd", "c.ovp"}, {"d.pvld", "d.ovp"}, {"e.tvxd", "e.ovp"}};
  EXPECT_EQ(Rows(bulk), want);
  EXPECT_EQ(bulk.SourcePath(0), (source / "c.tvxd").string());

  // A missing folder raises nothing and also clears the three rows of the build before.
  bulk.SetTvxDir((source / "missing").string());
  bulk.BuildRows();
  EXPECT_EQ(bulk.RowCount(), 0);
}

TEST_F(OverseerBulkExportTest, RowNamesKeepFarmExtensionsAndChangeOthers) {
  // Only the last extension is looked at, in any case, so "my.farm.TVXD" keeps "my.farm". An empty
  // name stays empty and does not become a bare extension.
  const struct {
    const char* given;
    const char* tvx;
    const char* ovp;
  } kCases[] = {{"farm.TVX", "farm.tvxd", "farm.ovp"}, {"c.tvxd", "c.tvxd", "c.ovp"}, {"d.pvld", "d.pvld", "d.ovp"},
                {"plain", "plain.tvxd", "plain.ovp"}, {"", "", ""}, {"my.farm.TVXD", "my.farm.tvxd", "my.farm.ovp"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.given);
    TBulkExportRow row;
    row.SetTvxName(c.given);
    row.SetOvpName(c.given);
    EXPECT_EQ(row.TvxName(), c.tvx);
    EXPECT_EQ(row.OvpName(), c.ovp);
    EXPECT_EQ(row.Value1 + row.Value2 + row.Value3, 0);
  }
}

TEST_F(OverseerBulkExportTest, FoldersComeFromAndGoToTheSettings) {
  TOverseerBulkExport fresh;
  EXPECT_EQ(fresh.TvxDir(), fs::current_path().string());
  EXPECT_EQ(fresh.OvpDir(), fs::current_path().string());
  EXPECT_TRUE(fresh.PauseForEachFarm);
  EXPECT_EQ(fresh.FieldDefs().Count(), 16);
  EXPECT_FALSE(fresh.AnyFields());

  const fs::path source = Folder("in");
  const fs::path out = Folder("out");
  fresh.SetTvxDir(source.string() + "/");
  fresh.SetOvpDir(out.string() + "/");
  EXPECT_EQ(fresh.TvxDir(), source.string());
  EXPECT_EQ(GetPersist().GetAsString(TOverseerBulkExport::kSrcDirKey), source.string());
  // The two folders are treated differently: the source loses its final separator before it is
  // stored, the output folder keeps it.
  EXPECT_EQ(GetPersist().GetAsString(TOverseerBulkExport::kOutDirKey), out.string() + "/");
  // A backslash is an ordinary character in POSIX paths, so taking it off needs a rule of its own.
  fresh.SetTvxDir(source.string() + "\\");
  EXPECT_EQ(fresh.TvxDir(), source.string());

  WriteText(source / "farm.tvxd", "x");
  fresh.BuildRows();
  ASSERT_EQ(fresh.RowCount(), 1);
  // The final "/" kept in the output folder does not lead to a doubled one in the path.
  EXPECT_EQ(fresh.OutputPath(0), (out / "farm.ovp").string());

  // A second object sees both folders at once, so the setters store them without waiting for a
  // save.
  TOverseerBulkExport again;
  EXPECT_EQ(again.TvxDir(), source.string());
  EXPECT_EQ(again.OvpDir(), out.string() + "/");
}

TEST_F(OverseerBulkExportTest, AChangedFieldRebuildsTheRows) {
  const fs::path source = Folder("fields");
  TOverseerBulkExport bulk;
  bulk.SetTvxDir(source.string());
  bulk.BuildRows();
  EXPECT_EQ(bulk.RowCount(), 0);
  // Written after the build, so the row count tells whether the folder was read again.
  WriteText(source / "a.tvxd", "x");
  bulk.SetField1(0);  // unchanged: no rebuild
  EXPECT_EQ(bulk.RowCount(), 0);
  bulk.SetField1(2);
  EXPECT_EQ(bulk.RowCount(), 1);
  EXPECT_TRUE(bulk.AnyFields());
  WriteText(source / "b.tvxd", "x");
  bulk.SetField3(5);
  EXPECT_EQ(bulk.RowCount(), 2);
  EXPECT_EQ(bulk.Field3(), 5);
}

}  // namespace
