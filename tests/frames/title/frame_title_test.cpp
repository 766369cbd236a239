/*
 * Checks how a frame's title is put together from its parts (page, object, path, unit, tabs, date
 * range and flags) into captions for the page, print and files. Setters store the parts and
 * getters give texts built from them, unless a user override is in force, which then replaces the
 * built caption or sub-caption. Changes reach a listener through OnChange. The global title path
 * also shapes the texts, so a scope object sets it and restores 0. Help page and hash come from
 * the page name.
 */
#include "frames/title/frame_title.h"

#include <gtest/gtest.h>

#include <string>

#include "frames/title/title_path.h"

namespace {

// Sets the program-wide title path for a test and puts it back to 0.
class TTitlePathScope {
public:
  explicit TTitlePathScope(int AValue) { SetTitlePath(AValue); }
  // The path is shared by the whole program and the other tests here expect the path 0 texts, so a
  // value left behind would change their captions.
  ~TTitlePathScope() { SetTitlePath(0); }
};

// Gross Margin of Ewes in the North farmlet, combined, with a plot and a sales table.
void FillGrossMargin(TFrameTitle& ATitle) {
  ATitle.SetPageName("Gross Margin");
  ATitle.SetObjectName("Ewes");
  ATitle.SetObjectPath("Hill Farm : Sheep");
  ATitle.SetUnitName("North");
  ATitle.SetDateRange("Jul 21 - Jun 22");
  ATitle.SetCombined(true);
  ATitle.SetTabName(0, "Plot");
  ATitle.SetTabName(1, "Sales Table");
}

TEST(FrameTitle, TextsFollowTheTitlePath) {
  // Path 0 keeps the object path in the sub-caption; path 1 moves it in front of the object name
  // and leaves the date range alone below. The file name drops the colons but keeps the spaces on
  // both sides, hence the double spaces in "Hill Farm  Sheep  Ewes".
  const struct {
    int Path;
    const char* Caption;
    const char* SubCaption;
    const char* FileName;
  } kCases[] = {
      {0, "Combined Gross Margin for Ewes (North)", "Hill Farm : Sheep, Jul 21 - Jun 22",
       "Combined Gross Margin for Ewes (North)"},
      {1, "Combined Gross Margin for Hill Farm : Sheep : Ewes (North)", "Jul 21 - Jun 22",
       "Combined Gross Margin for Hill Farm  Sheep  Ewes (North)"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Path);
    TTitlePathScope path(c.Path);
    TFrameTitle title;
    FillGrossMargin(title);
    EXPECT_EQ(title.GetPageCaption(), c.Caption);
    EXPECT_EQ(title.GetDisplayCaption(), c.Caption);
    EXPECT_EQ(title.GetPrintSubCaption(), c.SubCaption);
    EXPECT_EQ(title.GetFileName(), c.FileName);
  }
}

TEST(FrameTitle, PrintCaptionsNameTheTabs) {
  TFrameTitle title;
  FillGrossMargin(title);
  title.SetTabName(3, "Table");
  // The item caption puts the whole tab name before "for". The print caption drops the words Plot
  // and Table, so "Sales Table" leaves "Sales" and a bare "Table" leaves nothing. Tab 9 lies
  // beyond the names and reads like the unnamed tab 2.
  const struct {
    int Tab;
    const char* Print;
    const char* Item;
  } kTabs[] = {
      {0, "Combined Gross Margin for Ewes (North)", "Combined Gross Margin Plot for Ewes (North)"},
      {1, "Combined Gross Margin Sales for Ewes (North)", "Combined Gross Margin Sales Table for Ewes (North)"},
      {2, "Combined Gross Margin for Ewes (North)", "Combined Gross Margin for Ewes (North)"},
      {3, "Combined Gross Margin for Ewes (North)", "Combined Gross Margin Table for Ewes (North)"},
      {9, "Combined Gross Margin for Ewes (North)", "Combined Gross Margin for Ewes (North)"},
  };
  for (const auto& t : kTabs) {
    SCOPED_TRACE(t.Tab);
    EXPECT_EQ(title.GetPrintCaption(t.Tab), t.Print);
    EXPECT_EQ(title.GetPrintItemCaption(t.Tab), t.Item);
  }
  EXPECT_EQ(title.GetTabName(2), "") << "grown with empty names";

  // The override replaces the built caption including its tab part, so tabs 0 and 1 print alike;
  // the item caption still appends the tab name at the end.
  title.UserMain().SetValue("My Title");
  EXPECT_EQ(title.GetPageCaption(), "My Title");
  EXPECT_EQ(title.GetPrintCaption(0), "My Title");
  EXPECT_EQ(title.GetPrintCaption(1), "My Title");
  EXPECT_EQ(title.GetPrintItemCaption(1), "My Title Sales Table");
  EXPECT_EQ(title.GetPrintSubCaption(), "Hill Farm : Sheep, Jul 21 - Jun 22") << "the sub-caption has its own override";
  title.UserSub().SetValue("Spring");
  EXPECT_EQ(title.GetPrintSubCaption(), "Spring");
  EXPECT_FALSE(title.GetIsDefault());
  title.Reset();
  EXPECT_TRUE(title.GetIsDefault());
  EXPECT_EQ(title.UserMain().GetValue(), "My Title") << "Reset keeps the text";
  EXPECT_EQ(title.GetPageCaption(), "Combined Gross Margin for Ewes (North)");
}

TEST(FrameTitle, CaptionParts) {
  // The rows show which words appear with which parts: a leading "Mob" is dropped while "Block"
  // stays, " for " needs both a page and an object, and leaving the object out also drops the
  // unit, so "(North)" is gone from the last row.
  const struct {
    const char* Name;
    const char* Page;
    const char* Object;
    const char* Unit;
    bool Compare;
    bool IncludeObject;
    const char* Caption;
  } kCases[] = {
      {"a mob's properties", "Mob Properties", "Ewes", "North", false, true, "Properties for Ewes (North)"},
      {"a block's properties", "Block Properties", "Top Flat", "", false, true, "Block Properties for Top Flat"},
      {"no object", "Stock Reconciliation", "", "", false, true, "Stock Reconciliation"},
      {"no page", "", "Ewes", "", false, true, "Ewes"},
      {"compared", "Cash Flow", "Hill Farm", "", true, true, "Compare Cash Flow for Hill Farm"},
      {"object left out", "Cash Flow", "Hill Farm", "North", false, false, "Cash Flow"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Name);
    TFrameTitle title;
    title.SetPageName(c.Page);
    title.SetObjectName(c.Object);
    title.SetUnitName(c.Unit);
    title.SetCompare(c.Compare);
    title.SetIncludeObject(c.IncludeObject);
    EXPECT_EQ(title.GetPageCaption(), c.Caption);
  }
  TFrameTitle title;
  title.SetPageName("Profit & Loss");
  // Qt reads a single & in label text as a shortcut marker, so the display caption doubles it to
  // show one.
  EXPECT_EQ(title.GetDisplayCaption(), "Profit && Loss");
}

TEST(FrameTitle, LeavingTheObjectOutMovesItToTheSubCaption) {
  TFrameTitle title;
  FillGrossMargin(title);
  title.SetUnitName("");
  title.SetIncludeObject(false);
  EXPECT_EQ(title.GetPageCaption(), "Combined Gross Margin");
  // The object joins the end of its path with " : " and the date range follows after a comma.
  // Empty parts take their separators with them, which leaves plain "Ewes" below.
  EXPECT_EQ(title.GetPrintSubCaption(), "Hill Farm : Sheep : Ewes, Jul 21 - Jun 22");
  title.SetObjectPath("");
  title.SetDateRange("");
  EXPECT_EQ(title.GetPrintSubCaption(), "Ewes");
}

TEST(FrameTitle, OnlyEffectiveChangesNotify) {
  TFrameTitle title;
  int notices = 0;
  title.OnChange = [&](TFrameTitle& ASender) {
    EXPECT_EQ(&ASender, &title);
    ++notices;
  };
  // The steps run in order on one title, so a row's count depends on the rows above. The override
  // with the built text notifies because it comes into force, although the caption reads the same.
  // Reset is silent, and afterwards "Mine" notifies again although the stored text is equal,
  // because it returns to force.
  const struct {
    const char* Name;
    std::function<void()> Step;
    int Notices;
  } kSteps[] = {
      {"page name", [&] { title.SetPageName("Gross Margin"); }, 1},
      {"the same page name", [&] { title.SetPageName("Gross Margin"); }, 0},
      {"object name", [&] { title.SetObjectName("Ewes"); }, 1},
      {"object path", [&] { title.SetObjectPath("Hill Farm"); }, 1},
      {"unit name", [&] { title.SetUnitName("North"); }, 1},
      {"combined", [&] { title.SetCombined(true); }, 1},
      {"combined again", [&] { title.SetCombined(true); }, 0},
      {"compare", [&] { title.SetCompare(true); }, 1},
      {"include object", [&] { title.SetIncludeObject(false); }, 1},
      {"date range", [&] { title.SetDateRange("Jul 21 - Jun 22"); }, 0},
      {"tab name", [&] { title.SetTabName(0, "Plot"); }, 0},
      {"main override with the built text", [&] { title.UserMain().SetValue(title.GetPageCaption()); }, 1},
      {"the same override", [&] { title.UserMain().SetValue(title.GetPageCaption()); }, 0},
      {"another override", [&] { title.UserMain().SetValue("Mine"); }, 1},
      {"reset", [&] { title.Reset(); }, 0},
      {"the same text out of force", [&] { title.UserMain().SetValue("Mine"); }, 1},
  };
  for (const auto& step : kSteps) {
    SCOPED_TRACE(step.Name);
    notices = 0;
    step.Step();
    EXPECT_EQ(notices, step.Notices);
  }
}

TEST(FrameTitle, HelpPages) {
  // The page name is lowered, stripped of spaces and punctuation, and some words are shortened:
  // "Stock Reconciliation" gives "stockrec", while "Profit & Loss: Farm\Plan" keeps its letters in
  // full.
  const struct {
    const char* Page;
    const char* Help;
  } kCases[] = {
      {"Stock Reconciliation", "stockrec"},
      {"Production Reconciliation", "prodrec"},
      {"Enterprise Summary", "entsumm"},
      {"Supply/Demand", "supplydemand"},
      {"Profit & Loss: Farm\\Plan", "profitlossfarmplan"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Page);
    TFrameTitle title;
    title.SetPageName(c.Page);
    EXPECT_EQ(title.GetHelpPage(), c.Help);
  }
  const struct {
    const char* Page;
    int32_t Hash;
  } kHashes[] = {{"Stock Reconciliation", -627794522}, {"Production Reconciliation", -1916706095}};
  for (const auto& h : kHashes) {
    SCOPED_TRACE(h.Page);
    TFrameTitle title;
    title.SetPageName(h.Page);
    EXPECT_EQ(title.GetHash(), h.Hash);
  }
  TFrameTitle title;
  title.SetPageName("Stock Reconciliation");
  title.SetHelpPage("stockrecon");
  title.SetPageName("Wool Prices");
  EXPECT_EQ(title.GetHelpPage(), "stockrecon") << "an explicit help page survives a page-name change";
}

TEST(FrameTitle, AssignCopiesThePartsAndTheComputedHelpPage) {
  TFrameTitle source;
  FillGrossMargin(source);
  source.SetIncludeObject(false);
  source.SetCompare(true);
  source.UID = 42;
  source.UserSub().SetValue("Spring");
  TFrameTitle copy;
  int notices = 0;
  copy.OnChange = [&](TFrameTitle&) { ++notices; };
  copy.Assign(source);
  EXPECT_GT(notices, 0);
  EXPECT_EQ(copy.GetPageName(), "Gross Margin");
  EXPECT_EQ(copy.GetObjectName(), "Ewes");
  EXPECT_EQ(copy.GetObjectPath(), "Hill Farm : Sheep");
  EXPECT_EQ(copy.GetUnitName(), "North");
  EXPECT_EQ(copy.GetDateRange(), "Jul 21 - Jun 22");
  EXPECT_TRUE(copy.GetCombined());
  EXPECT_TRUE(copy.GetCompare());
  EXPECT_FALSE(copy.GetIncludeObject());
  EXPECT_FALSE(copy.UserMain().GetExists());
  EXPECT_TRUE(copy.UserSub().GetExists());
  EXPECT_EQ(copy.UserSub().GetValue(), "Spring");
  EXPECT_EQ(copy.GetTabName(1), "") << "tab names are not copied";
  EXPECT_EQ(copy.UID, 0);
  copy.SetPageName("Cash Flow");
  // Assign stores the source's derived page as the copy's own help page, so renaming the page to
  // "Cash Flow" no longer changes it.
  EXPECT_EQ(copy.GetHelpPage(), "grossmargin") << "the derived help page became explicit";
}

}  // namespace
