/*
 * Checks a pair of show/hide switches, for a plot and a table, and the caption of the button that
 * turns both. Changes are told through OnChange, and the flags are kept in the settings under a
 * page prefix. While the set is inactive both items answer as shown and saving writes nothing, yet
 * the hidden flags are remembered until it is made active. The fixture installs a settings store,
 * which the tests also read and write directly to check what was saved or to prepare a load.
 */
#include "controls/show_hide.h"

#include <gtest/gtest.h>

#include <string>

#include "common/app/product_info.h"
#include "common/app/start_folders.h"
#include "common/app/tovrel_persist.h"
#include "support/fake_folders.h"

namespace {

// A settings store over a temporary folder, installed for the test.
class ShowHideTest : public testing::Test {
protected:
  // The store is installed once the members are built and taken out before they are destroyed, so
  // the global pointer does not outlive FPersist.
  ShowHideTest() { SetPersist(&FPersist); }
  ~ShowHideTest() override { SetPersist(nullptr); }

  TFakeFolders FFolders;
  TProductInfo FInfo;
  // Members are built in the order of declaration: this initialiser makes the start folders after
  // FInfo exists and before FPersist is built on it.
  bool FFoldersMade = CreateStartFolders(FInfo);
  TTovrelPersist FPersist{FInfo};
};

}  // namespace

TEST_F(ShowHideTest, InactiveSetShowsEverythingAndSavesNothing) {
  TShowHide switches;
  int changes = 0;
  switches.OnChange = [&](TShowHide&) { ++changes; };
  switches.Plot().Hide();
  switches.Table().SetHidden(true);
  for (TShowHideItem* item : {&switches.Plot(), &switches.Table()}) {
    EXPECT_TRUE(item->GetVisible());
    EXPECT_FALSE(item->GetHidden());
  }
  EXPECT_TRUE(switches.Any());
  EXPECT_EQ(switches.ButtonCaption(), "Hide");
  // One notification is expected for the two calls above.
  EXPECT_EQ(changes, 1);
  // The plot's remembered flag is hidden, so a save that did write would turn this false into
  // true.
  FPersist.SetAsBool("pagehideplot", false);
  switches.SaveToPersist("page");
  EXPECT_FALSE(FPersist.GetAsBool("pagehideplot"));
  EXPECT_FALSE(FPersist.GetAsBool("pagehidetable"));
  // Made active, the stored flags count.
  switches.SetActive(true);
  EXPECT_TRUE(switches.Plot().GetHidden());
  EXPECT_FALSE(switches.Any());
}

TEST_F(ShowHideTest, ButtonFollowsTheSwitches) {
  TShowHide switches;
  switches.SetActive(true);
  int changes = 0;
  switches.OnChange = [&](TShowHide& ASender) {
    EXPECT_EQ(&ASender, &switches);
    ++changes;
  };
  switches.Plot().Hide();
  EXPECT_EQ(switches.ButtonCaption(), "Hide");
  EXPECT_TRUE(switches.Plot().GetHidden());
  // A hidden item is disabled while the other one still shows. Once both are hidden the plot
  // counts as enabled again, as checked below.
  EXPECT_FALSE(switches.Plot().GetEnabled());
  EXPECT_TRUE(switches.Table().GetEnabled());
  switches.Table().Hide();
  EXPECT_EQ(switches.ButtonCaption(), "Show");
  EXPECT_FALSE(switches.Any());
  EXPECT_TRUE(switches.Plot().GetEnabled());
  switches.ShowHideAll();
  EXPECT_EQ(switches.ButtonCaption(), "Hide");
  EXPECT_TRUE(switches.Plot().GetVisible());
  EXPECT_TRUE(switches.Table().GetVisible());
  // Two Hide calls and one ShowHideAll make 3: turning both switches at once is told once.
  EXPECT_EQ(changes, 3);

  // Toggling twice notifies twice; a show of what is shown not at all.
  switches.Table().Toggle();
  switches.Table().Toggle();
  switches.Plot().Show();
  EXPECT_EQ(changes, 5);
  // Something is shown now, so the same call that showed both before hides both.
  switches.ShowHideAll();
  EXPECT_EQ(switches.ButtonCaption(), "Show");
  switches.ShowAll();
  EXPECT_EQ(switches.ButtonCaption(), "Hide");
  switches.HideAll();
  EXPECT_EQ(switches.ButtonCaption(), "Show");
  // The 5 from before plus one each for ShowHideAll, ShowAll and HideAll.
  EXPECT_EQ(changes, 8);
}

TEST_F(ShowHideTest, KeptInTheSettingsUnderThePagePrefix) {
  TShowHide saved;
  saved.SetActive(true);
  saved.Plot().Hide();
  saved.SaveToPersist("cover");
  EXPECT_TRUE(FPersist.GetAsBool("coverhideplot"));
  EXPECT_FALSE(FPersist.GetAsBool("coverhidetable"));

  const struct {
    const char* Name;
    bool HidePlot, HideTable;
    std::string Caption;
  } kCases[] = {{"plot hidden", true, false, "Hide"},
                {"both hidden", true, true, "Show"},
                {"both shown", false, false, "Hide"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Name);
    FPersist.SetAsBool("coverhideplot", c.HidePlot);
    FPersist.SetAsBool("coverhidetable", c.HideTable);
    TShowHide loaded;
    loaded.SetActive(true);
    int changes = 0;
    loaded.OnChange = [&](TShowHide&) { ++changes; };
    // A new set already shows both, so for the "both shown" case the load would change nothing and
    // UpdateState would have nothing to tell.
    if (!c.HidePlot && !c.HideTable) loaded.HideAll();  // from "Show" back to "Hide"
    changes = 0;
    loaded.LoadFromPersist("cover");
    // Loading is silent; the notification is left to UpdateState.
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(loaded.Plot().GetHidden(), c.HidePlot);
    EXPECT_EQ(loaded.Table().GetHidden(), c.HideTable);
    EXPECT_EQ(loaded.ButtonCaption(), c.Caption);
    // What was loaded is a change: the next update notifies once.
    loaded.UpdateState();
    loaded.UpdateState();
    EXPECT_EQ(changes, 1);
  }
}
