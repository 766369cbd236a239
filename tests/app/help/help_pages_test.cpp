/*
 * Checks the rules behind the help panel as plain functions, without building a widget. They
 * choose the help folder, turn a page name into a file or outside address, decide which footer
 * texts fit and decide which search controls show. Apart from the folder and page rules, which
 * look at real files in a temporary store, the results depend on the arguments alone. The tables
 * list inputs next to their expected results, so a changed rule shows up as a changed row.
 */
#include "app/help/help_pages.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "common/app/helpdesk.h"
#include "support/temp_settings_store.h"

namespace fs = std::filesystem;

namespace {

void WriteHelpFile(const fs::path& APath) {
  fs::create_directories(APath.parent_path());
  std::ofstream(APath) << "<html><body>" << APath.stem().string() << "</body></html>";
}

TEST(HelpPages, FolderIsTheMainSetWhenItHasAnIndexElseTheProgramsHelpFolder) {
  const TTempSettingsStore store("tovrel_help_folder");
  const fs::path main = fs::path(store.Root()) / "Main";
  const std::string exe = store.Root() + "/exe";
  fs::create_directories(main);
  // The main folder exists but is empty, which is not enough. The fallback folder is never created
  // here, so it is returned without a check that it exists.
  EXPECT_EQ(ChooseHelpFolder(main.string(), exe), exe + "/Help");
  EXPECT_EQ(ChooseHelpFolder("", exe), exe + "/Help");
  WriteHelpFile(main / "index.htm");
  EXPECT_EQ(ChooseHelpFolder(main.string(), exe), main.string());
}

TEST(HelpPages, PageNamesLeadToFilesOfTheFolderOrToTheOutsidePages) {
  const TTempSettingsStore store("tovrel_help_pages");
  const fs::path folder = fs::path(store.Root()) / "Main";
  WriteHelpFile(folder / "index.htm");
  WriteHelpFile(folder / "feedbudget.htm");
  // This file and sub/page.htm really exist, so Found being false for "../secret" and "sub/page"
  // comes from the separator in the name and not from a missing file.
  WriteHelpFile(fs::path(store.Root()) / "secret.htm");
  WriteHelpFile(folder / "sub" / "page.htm");
  const std::string f = folder.string();
  // Target is filled in even when Found is false, so that a message can name the path: ".." plus
  // ".htm" gives "...htm". Names match by exact case, and the outside pages count as found without
  // a file.
  const struct {
    const char* Page;
    std::string Target;
    bool Outside;
    bool Found;
  } kCases[] = {
      {"feedbudget", f + "/feedbudget.htm", false, true},
      {"index", f + "/index.htm", false, true},
      {"missing", f + "/missing.htm", false, false},
      {"Feedbudget", f + "/Feedbudget.htm", false, false},
      {"../secret", f + "/../secret.htm", false, false},
      {"sub/page", f + "/sub/page.htm", false, false},
      {"sub\\page", f + "/sub\\page.htm", false, false},
      {"..", f + "/...htm", false, false},
      {"", f + "/.htm", false, false},
      {"BRLUSD", kHelpBRLUSDURL, true, true},
      {"NZDUSD", kHelpNZDUSDURL, true, true},
      {"TAXVAL", kHelpTAXVALURL, true, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Page);
    const THelpTarget target = HelpTarget(f, c.Page);
    EXPECT_EQ(target.Target, c.Target);
    EXPECT_EQ(target.Outside, c.Outside);
    EXPECT_EQ(target.Found, c.Found);
  }
  // A stored setting takes the place of the built-in address at the next call.
  GetPersist().SetAsString("HelpNZDUSDURL", "https://rates.example/nzd");
  EXPECT_EQ(HelpTarget(f, "NZDUSD").Target, "https://rates.example/nzd");
}

TEST(HelpPages, NarrowFootersDropTheHoursFirstThenTheHelpdeskName) {
  // With texts of 100, 90 and 110 the name needs 30 + 100 + 90 = 220 and the hours another 110, so
  // 330. At 329 the hours go, at 219 the name goes too.
  const struct {
    int Width;
    bool Name;
    bool Hours;
  } kCases[] = {{330, true, true}, {329, true, false}, {300, true, false}, {220, true, false},
                {219, false, false}, {200, false, false}, {10, false, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Width);
    const THelpFooterFit fit = FitHelpFooter(c.Width, 100, 90, 110);
    EXPECT_EQ(fit.ShowName, c.Name);
    EXPECT_EQ(fit.ShowHours, c.Hours);
  }
}

TEST(HelpPages, SearchControlsFollowTheConnectionAndTheText) {
  // Offline hides all three controls whatever the text. Online the field shows, and exactly one of
  // the Search twins with it: blanks alone give the grey one, while " feed " counts as text.
  const struct {
    bool Offline;
    const char* Text;
    bool Field;
    bool Search;
    bool Grey;
  } kCases[] = {{false, "", true, false, true},       {false, "   ", true, false, true},
                {false, " feed ", true, true, false}, {true, "feed", false, false, false},
                {true, "", false, false, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.Text) + (c.Offline ? " offline" : ""));
    const THelpSearchState state = HelpSearchState(c.Offline, c.Text);
    EXPECT_EQ(state.FieldVisible, c.Field);
    EXPECT_EQ(state.SearchVisible, c.Search);
    EXPECT_EQ(state.SearchGreyVisible, c.Grey);
  }
}

}  // namespace
