/*
 * Pins down the two ready-made selectors, their items, captions and starting visibility, and the
 * recipes with which report frames set them up. It then follows a selection through storage:
 * freeing a selector writes its codes under a key made from the page name, and the next selector
 * of that page starts from them. The last test covers the case where that write fails. Since the
 * selectors share one settings store, the order in which they are freed decides what is kept.
 */
#include "reports/summary/select/denom_select.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <memory>
#include <string>
#include <vector>

#include "common/app/product_info.h"
#include "common/app/tovrel_persist.h"
#include "common/app/undo_log.h"
#include "model/core/farm_data.h"
#include "reports/summary/select/dm_select.h"
#include "select_recipe.h"
#include "support/fake_error_display.h"
#include "support/fake_folders.h"
#include "support/fake_select_button.h"
#include "support/fake_timer_factory.h"
#include "support/temp_settings_store.h"

namespace {

// The store is set up before the test body and goes after it, so selectors local to a test can
// still write to it when they are freed.
class DenomSelectTest : public ::testing::Test {
protected:
  TTempSettingsStore FStore;
};

// Hidden items are included, so the result shows the full order on which menu positions depend.
std::string Codes(const TButtonSelect& ASelect) {
  std::string codes;
  for (int i = 0; i < ASelect.Count(); ++i) codes += ASelect.GetItem(i).GetCode();
  return codes;
}

std::string VisibleCodes(const TButtonSelect& ASelect) {
  std::string codes;
  for (int i = 0; i < ASelect.Count(); ++i)
    if (ASelect.GetItem(i).GetVisible()) codes += ASelect.GetItem(i).GetCode();
  return codes;
}

}  // namespace

TEST_F(DenomSelectTest, CreationHasTheFixedItemsAndSelectsTheFirstVisible) {
  TDenomSelect denom("intake");
  // This order is fixed by more than looks: MenuClick and the menu tags count along it, and a
  // choice that falls back takes the first visible item in it.
  EXPECT_EQ(Codes(denom), "THMAFEGU");
  const struct {
    const char* menu;
    const char* button;
  } kDenom[] = {{"Total", " Total"},
                {"per Head", "/Head"},
                {"per Milker", "/Milker"},
                {"per Total ha", "/Total ha"},
                {"per Farm ha", "/Farm ha"},
                {"per Effective ha", "/Effective ha"},
                {"per Graze ha", "/Graze ha"},
                {"per Graze ha (unweighted)", "/Graze ha (U)"}};
  for (int i = 0; i < denom.Count(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(denom.GetItem(i).GetMenuCaption(), kDenom[i].menu);
    EXPECT_EQ(denom.GetItem(i).GetButtonCaption(), kDenom[i].button);
    EXPECT_EQ(&denom.GetItem(i).GetParent(), &denom);
  }
  // "M", "E" and "U" start hidden, so five of the eight entries can be seen.
  EXPECT_EQ(VisibleCodes(denom), "THAFG");
  EXPECT_EQ(denom.SelItem(), denom.GetByCode('T'));
  EXPECT_EQ(denom.GetCaption(), " Total");
  EXPECT_EQ(denom.GetAsString(), "T");
  EXPECT_EQ(denom.GetSelCode(), 'T');
  EXPECT_EQ(denom.GetLactState(), 'A');
  EXPECT_EQ(denom.SettingsKey(), "intakeDenom");
  const auto& entries = denom.GetMenu().GetEntries();
  ASSERT_EQ(entries.size(), 8u);
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    // The tag equals the item's position, hidden items counted, so a clicked entry can be traced
    // back to its item by tag alone.
    EXPECT_EQ(entries[i].Tag, i);
    EXPECT_EQ(entries[i].Caption, kDenom[i].menu);
    EXPECT_EQ(entries[i].Checked, i == 0);
    EXPECT_EQ(entries[i].Visible, denom.GetItem(i).GetVisible());
  }
  EXPECT_EQ(VisibleEntries(denom.GetMenu()), 5);
  EXPECT_EQ(denom.GetByCode('X'), nullptr);

  // Set before the next selector is created, which then shows "E" as a sixth visible item.
  GetPersist().SetAsBool("ShowEffectiveArea", true);
  TDenomSelect withEffective("intake");
  EXPECT_EQ(VisibleCodes(withEffective), "THAFEG");
  EXPECT_EQ(VisibleEntries(withEffective.GetMenu()), 6);

  TDMSelect dm("plansumm");
  EXPECT_EQ(Codes(dm), "DSMU");
  const char* kDM[][2] = {{"Dry Matter", "DM"}, {"Standardised Dry Matter", "StdDM"}, {"Metabolisable Energy", "ME"},
                          {"Stock Units", "SU"}};
  for (int i = 0; i < dm.Count(); ++i) {
    EXPECT_EQ(dm.GetItem(i).GetMenuCaption(), kDM[i][0]);
    EXPECT_EQ(dm.GetItem(i).GetButtonCaption(), kDM[i][1]);
  }
  // "U" exists but starts hidden.
  EXPECT_EQ(VisibleCodes(dm), "DSM");
  EXPECT_EQ(dm.GetCaption(), "DM");
  EXPECT_EQ(dm.GetSelCode(), 'D');
  EXPECT_EQ(dm.SettingsKey(), "plansummDM");
}

// Each case runs a frame's recipe: hide the listed items, set the default codes, then bind a
// button. Hiding "T" and "H" leaves "A", "F" and "G", hence 3 visible entries, or 4 with the
// effective area. An empty default leaves the choice to the first visible item, which is "A" on a
// page that hides "T" and "H".
TEST_F(DenomSelectTest, FramesRecipesGiveTheirCaptions) {
  const struct {
    const char* name;
    const char* page;
    const char* hidden;
    const char* defaultCodes;
    const char* stored;  // nullptr: nothing stored
    bool effective;
    const char* caption;
    char selCode;
    int visibleEntries;
  } kCases[] = {
      {"profit and loss", "profitloss", "TH", "F", nullptr, false, "/Farm ha", 'F', 3},
      {"profit and loss, effective area", "profitloss", "TH", "F", nullptr, true, "/Farm ha", 'F', 4},
      {"greenhouse gas", "ghg", "", "F", nullptr, false, "/Farm ha", 'F', 5},
      {"supply and demand summary", "sdsummary", "TH", "", nullptr, false, "/Total ha", 'A', 3},
      {"compared demand", "comparedemand", "", "", nullptr, false, " Total", 'T', 5},
      {"stored graze area", "profitloss", "TH", "F", "G", false, "/Graze ha", 'G', 3},
      // A stored text that matches nothing: the rule's first visible item, not the default.
      {"stored nothing known", "profitloss", "TH", "F", "XZ", false, "/Total ha", 'A', 3},
      // Selecting never looks at visibility.
      {"stored hidden effective area", "profitloss", "TH", "F", "E", false, "/Effective ha", 'E', 3},
      {"stored total the frame hides", "profitloss", "TH", "F", "T", false, " Total", 'T', 3},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Both settings have to be in place before the selector is created.
    GetPersist().SetAsBool("ShowEffectiveArea", c.effective);
    // Writing an empty text also wipes what the selector of the previous case stored under the
    // same key when it was freed.
    GetPersist().SetAsString(std::string(c.page) + "Denom", c.stored ? c.stored : "");
    auto select = MakeDenomSelect(c.page, c.hidden, c.defaultCodes);
    TFakeSelectButton button;
    select->SetButton(&button);
    EXPECT_TRUE(button.Arrow());
    EXPECT_EQ(button.Caption(), c.caption);
    EXPECT_EQ(select->GetCaption(), c.caption);
    EXPECT_EQ(select->GetSelCode(), c.selCode);
    EXPECT_EQ(VisibleEntries(select->GetMenu()), c.visibleEntries);
    // An assertion that stops the test, because the loop below uses the button's tags to look up
    // items of the selector.
    ASSERT_EQ(button.Entries(), select->GetMenu().GetEntries());
    // Exactly the item with the expected code may be checked. This holds because the lactation
    // state is left at its starting value, where the code is the item's own.
    for (const auto& entry : button.Entries())
      EXPECT_EQ(entry.Checked, select->GetItem(entry.Tag).GetCode() == c.selCode) << entry.Caption;
    // Let go before the fake goes; what the selector stores when freed is overwritten by the next case.
    select->SetButton(nullptr);
    EXPECT_TRUE(button.Released());
  }
  GetPersist().SetAsString("plansummDM", "");
  TDMSelect dm("plansumm");
  // "U" is hidden from the start, so hiding "M" leaves "D" and "S", with "D" as the first.
  dm.GetByCode('M')->SetVisible(false);
  dm.SetDefault("");
  EXPECT_EQ(dm.GetCaption(), "DM");
  EXPECT_EQ(VisibleEntries(dm.GetMenu()), 2);
}

TEST_F(DenomSelectTest, FreeingStoresTheSelectionForTheNextSelector) {
  {
    TFakeSelectButton button;
    auto select = MakeDenomSelect("profitloss", "TH", "F");
    select->SetButton(&button);
    ASSERT_EQ(button.Caption(), "/Farm ha");
    // Position 3 is "A". Nothing else is called to save it; the end of the block frees the
    // selector and that stores the choice.
    select->MenuClick(3);
    EXPECT_EQ(button.Caption(), "/Total ha");
    EXPECT_TRUE(button.Entries()[3].Checked);
    EXPECT_FALSE(button.Entries()[4].Checked);
  }
  // A second store object shares no memory with the one in use, so it can know "A" only if the
  // text was really written out.
  TTovrelPersist fresh(FStore.Info());
  EXPECT_EQ(fresh.GetAsString("profitlossdenom"), "A");
  // The stored "A" wins over the recipe's default "F".
  EXPECT_EQ(MakeDenomSelect("profitloss", "TH", "F")->GetCaption(), "/Total ha");

  {
    TDMSelect dm("physsumm");
    // Selecting one item in single selection drops the other, so "S" alone is stored and not "DS".
    dm.GetByCode('S')->SetSelected(true);
  }
  EXPECT_EQ(TTovrelPersist(FStore.Info()).GetAsString("physsummdm"), "S");

  // Two frames of one page key: the last freed wins.
  {
    auto first = MakeDenomSelect("grossmargin", "TH", "F");
    auto second = MakeDenomSelect("grossmargin", "TH", "F");
    first->GetByCode('A')->SetSelected(true);
    // This stores "A", but the second selector already exists and keeps its own choice. Its "G"
    // replaces "A" when the block ends.
    first.reset();
    second->GetByCode('G')->SetSelected(true);
  }
  EXPECT_EQ(GetPersist().GetAsString("grossmargindenom"), "G");
  EXPECT_EQ(MakeDenomSelect("grossmargin", "TH", "F")->GetCaption(), "/Graze ha");
}

// Uses no fixture because it needs a store whose file cannot be written, and therefore installs
// the global objects itself.
TEST(DenomSelectFreeing, ARefusedWriteIsReportedAndTheProgramGoesOn) {
  // A folder stands where the settings file should be, so the file cannot be written, not even by root.
  TFakeFolders folders;
  TProductInfo info;
  // Must happen before the store is used, so that the path is already taken by a folder when the
  // first selector is freed.
  std::filesystem::create_directories(info.AppDir() + "/settings.ini");
  SetProductInfo(&info);
  TTovrelPersist store(info);
  SetPersist(&store);
  TUndoLog undoLog;
  SetUndoLog(&undoLog);
  TFakeTimerFactory timers;
  TFakeErrorDisplay display;
  {
    // Without a set of open farms there is no log to report to.
    TDenomSelect denom("profitloss");
  }
  // The failed write of the first selector passes without a message and without stopping the
  // program.
  EXPECT_TRUE(display.Shown().empty());
  CreateGlobalFarmData();
  // Both selectors are freed at the closing brace of the block. Destructors do not let exceptions
  // out by default, so a write error escaping from one would end the whole test program.
  EXPECT_NO_THROW({
    TDenomSelect denom("profitloss");
    TDMSelect dm("physsumm");
  });
  // One message for each of the two selectors; the first failure does not keep the second from
  // being reported.
  EXPECT_EQ(display.Shown(),
            std::vector<std::string>(2, "Unable to write to " + info.AppDir() + "/settings.ini"));
  // The farm data goes first, while the undo log and the store are still installed. Then the
  // global pointers are cleared, because they point to locals that disappear when the test
  // returns.
  FreeGlobalFarmData();
  SetUndoLog(nullptr);
  SetPersist(nullptr);
  SetProductInfo(nullptr);
}
