#include "platform/zip/zip_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/zip/lib_zip_container.h"
#include "platform/zip/zip_error.h"
#include "support/text_files.h"
#include "support/zip_builder.h"

namespace fs = std::filesystem;

namespace {

// A fresh folder for one test, removed afterwards.
class TScratchFolder {
public:
  explicit TScratchFolder(const std::string& AName) : FPath(fs::path(testing::TempDir()) / ("zip_folder_" + AName)) {
    fs::remove_all(FPath);
    fs::create_directories(FPath);
  }
  ~TScratchFolder() { fs::remove_all(FPath); }
  const fs::path& Path() const { return FPath; }

private:
  fs::path FPath;
};

}  // namespace

TEST(ZipEntryPath, KeepsEntriesInsideTheirFolder) {
  const fs::path folder = "/srv/help";
  const struct {
    const char* FName;
    const char* FWant;
  } kSafe[] = {
      {"index.html", "/srv/help/index.html"},
      {"pages/mobs.html", "/srv/help/pages/mobs.html"},
      {"pages\\mobs.html", "/srv/help/pages/mobs.html"},
      {"./pages//mobs.html", "/srv/help/pages/mobs.html"},
      {"images/", "/srv/help/images"},
      {"a..b/c..", "/srv/help/a..b/c.."},
  };
  for (const auto& c : kSafe) {
    SCOPED_TRACE(c.FName);
    EXPECT_EQ(ZipEntryPath(folder, c.FName), fs::path(c.FWant));
  }
  const char* kUnsafe[] = {"../evil", "pages/../../evil", "pages\\..\\..\\evil", "..", "a/..", "/etc/passwd",
                           "\\windows\\evil", "C:evil", "c:/evil", "", "/", "./", "."};
  for (const char* name : kUnsafe) {
    SCOPED_TRACE(name);
    try {
      ZipEntryPath(folder, name);
      ADD_FAILURE() << "accepted";
    } catch (const TZipError& e) {
      EXPECT_EQ(std::string(e.what()), "The zip entry \"" + std::string(name) + "\" has a name that leads outside its folder.");
    }
  }
  // A name with a NUL in it would be cut short by the file system.
  for (const std::string& name : {std::string("pages/a\0b.htm", 13), std::string("\0", 1), std::string("a\0/b", 4)})
    EXPECT_THROW(ZipEntryPath(folder, name), TZipError);
}

TEST(ExtractZipToFolder, WritesEveryEntryBelowTheFolder) {
  TScratchFolder scratch("writes");
  TZipBuilder builder;
  builder.AddStored("images/", {});
  builder.AddStored("index.html", Bytes("<p>Help</p>"));
  builder.AddStored("pages\\mobs.html", Bytes("<p>Mobs</p>"));
  const auto archive = TLibZipContainer().Open(builder.Build());
  const fs::path target = scratch.Path() / "help";
  ExtractZipToFolder(*archive, target);
  EXPECT_TRUE(fs::is_directory(target / "images"));
  EXPECT_EQ(ReadText(target / "index.html"), "<p>Help</p>");
  EXPECT_EQ(ReadText(target / "pages" / "mobs.html"), "<p>Mobs</p>");
}

TEST(ExtractZipToFolder, UnsafeNameStopsTheWholeArchiveBeforeAnythingIsWritten) {
  TScratchFolder scratch("unsafe");
  TZipBuilder builder;
  builder.AddStored("fine.txt", Bytes("fine"));
  builder.AddStored("../escaped.txt", Bytes("bad"));
  const auto archive = TLibZipContainer().Open(builder.Build());
  const fs::path target = scratch.Path() / "inside";
  EXPECT_THROW(ExtractZipToFolder(*archive, target), TZipError);
  EXPECT_FALSE(fs::exists(target / "fine.txt"));
  EXPECT_FALSE(fs::exists(scratch.Path() / "escaped.txt"));
}

TEST(ExtractZipToFolder, SymbolicLinkInTheFolderIsNotFollowed) {
  TScratchFolder scratch("link");
  const fs::path target = scratch.Path() / "inside";
  const fs::path outside = scratch.Path() / "outside";
  fs::create_directories(target);
  fs::create_directories(outside);
  fs::create_directory_symlink(outside, target / "link");
  TZipBuilder builder;
  builder.AddStored("link/planted.txt", Bytes("bad"));
  const auto archive = TLibZipContainer().Open(builder.Build());
  try {
    ExtractZipToFolder(*archive, target);
    ADD_FAILURE() << "followed the link";
  } catch (const TZipError& e) {
    EXPECT_STREQ(e.what(), "The zip entry \"link/planted.txt\" has a name that leads outside its folder.");
  }
  EXPECT_FALSE(fs::exists(outside / "planted.txt"));
}
