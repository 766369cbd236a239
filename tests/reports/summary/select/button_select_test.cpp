/*
 * Exercises the selector behind a drop-down button: a list of items with one-letter codes, of
 * which one or several are chosen. Clicks, code texts and hidden items all change the same
 * selection, and the tests follow it to the menu checks, the button caption and the change
 * notices. What is chosen at the start comes from stored settings, then the default codes, then
 * the first visible item. A button must outlive the selector bound to it or be released first,
 * which is why the tests declare the button before the selector.
 */
#include "reports/summary/select/button_select.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/app/tovrel_persist.h"
#include "reports/summary/select/dm_select.h"
#include "select_recipe.h"
#include "support/fake_select_button.h"
#include "support/temp_settings_store.h"

namespace {

// Gives each test its own settings store. A fixture member outlives the locals of the test body,
// which matters because a selector writes its selection to the store when it is freed.
class ButtonSelectTest : public ::testing::Test {
protected:
  TTempSettingsStore FStore;
};

// What each OnSelChange saw.
struct TSeen {
  std::string Codes;
  char SelCode;
  std::string Caption;

  bool operator==(const TSeen&) const = default;
};

// Records the state as read back from the sender during the notice, so a notice sent halfway
// through a change would show up as a wrong entry. The handler keeps references to both arguments,
// so no notice may arrive once the vector is gone.
void Watch(TButtonSelect& ASelect, std::vector<TSeen>& ASeen) {
  ASelect.SetOnSelChange([&ASelect, &ASeen](TButtonSelect& ASender) {
    EXPECT_EQ(&ASender, &ASelect);
    ASeen.push_back({ASender.GetAsString(), ASender.GetSelCode(), ASender.GetCaption()});
  });
}

}  // namespace

TEST_F(ButtonSelectTest, PickingAnotherEntrySendsTwoNoticesThatSeeTheNewChoice) {
  TFakeSelectButton button;
  auto select = MakeDenomSelect("profitloss", "TH", "F");
  select->SetButton(&button);
  std::vector<TSeen> seen;
  Watch(*select, seen);

  // The argument is the item's position in the fixed order T, H, M, A, F, E, G, U, hidden items
  // included, so 3 is "A".
  select->MenuClick(3);
  // One for the item that lost the choice, one for the one that won.
  EXPECT_EQ(seen, std::vector<TSeen>(2, {"A", 'A', "/Total ha"}));
  EXPECT_TRUE(button.Entries()[3].Checked);
  EXPECT_FALSE(button.Entries()[4].Checked);

  seen.clear();
  // In single selection a click on the chosen item does not switch it off, and no change means no
  // notice.
  select->MenuClick(3);
  EXPECT_TRUE(seen.empty());
  EXPECT_TRUE(button.Entries()[3].Checked);
  // A position without an item is ignored.
  select->MenuClick(99);
  EXPECT_EQ(select->GetAsString(), "A");
}

TEST_F(ButtonSelectTest, HidingAnItemMovesTheChoiceWithoutANotice) {
  TDMSelect dm("plansumm");
  dm.SetAsString("S");
  ASSERT_EQ(dm.GetCaption(), "StdDM");
  std::vector<TSeen> seen;
  Watch(dm, seen);

  // The chosen item is hidden, so the choice falls back to the first visible one, "D". Its menu
  // entry stays in the list and is only marked as not visible.
  dm.GetByCode('S')->SetVisible(false);
  EXPECT_EQ(dm.GetCaption(), "DM");
  EXPECT_FALSE(dm.GetMenu().GetEntries()[1].Visible);
  EXPECT_TRUE(dm.GetMenu().GetEntries()[0].Checked);
  dm.GetByCode('M')->SetVisible(false);
  EXPECT_EQ(dm.GetAsString(), "D");
  // Nothing visible is left. The choice becomes empty rather than passing to a hidden item, the
  // code reads 0 and the caption falls back to "Show".
  dm.GetByCode('D')->SetVisible(false);
  EXPECT_EQ(dm.GetSelCode(), 0);
  EXPECT_EQ(dm.GetCaption(), "Show");
  EXPECT_EQ(dm.GetAsString(), "");
  EXPECT_TRUE(seen.empty());

  // Hidden one after another, S before M: M takes the choice on the way.
  TDMSelect other("physsumm");
  other.GetByCode('D')->SetVisible(false);
  EXPECT_EQ(other.GetAsString(), "S");
  other.GetByCode('S')->SetVisible(false);
  EXPECT_EQ(other.GetAsString(), "M");
  other.GetByCode('M')->SetVisible(false);
  EXPECT_EQ(other.GetAsString(), "");
  EXPECT_FALSE(other.AnyVisible());
  EXPECT_EQ(other.FirstVisible(), nullptr);
}

TEST_F(ButtonSelectTest, CodesSelectAndSelCodeFollowsTheLactationState) {
  const struct {
    const char* codes;
    const char* want;
  } kSingle[] = {{"GA", "G"}, {"AG", "G"}, {"", "T"}, {"XYZ", "T"}, {"F", "F"}};
  TDenomSelect denom("intake");
  for (const auto& c : kSingle) {
    SCOPED_TRACE(c.codes);
    denom.SetAsString(c.codes);
    EXPECT_EQ(denom.GetAsString(), c.want);
    EXPECT_EQ(denom.SelCount(), 1);
  }

  const struct {
    char selected;
    char lactState;
    char selCode;
  } kLact[] = {{'H', 'M', 'M'}, {'H', 'D', 'D'}, {'H', 'A', 'H'}, {'F', 'M', 'F'}, {'F', 'D', 'F'}};
  for (const auto& c : kLact) {
    SCOPED_TRACE(std::string(1, c.selected) + c.lactState);
    denom.SetAsString(std::string(1, c.selected));
    denom.SetLactState(c.lactState);
    EXPECT_EQ(denom.GetSelCode(), c.selCode);
    EXPECT_EQ(denom.GetCaption(), denom.GetByCode(c.selected)->GetButtonCaption());
  }

  TDenomSelect none("comparesd");
  none.SetAllowNone(true);
  EXPECT_EQ(none.GetCaption(), "Show");
  EXPECT_FALSE(none.AnySelected());
  TDenomSelect two("comparesupply");
  two.SetMultiSelect(true);
  two.SetAsString("TA");
  EXPECT_EQ(two.SelCount(), 2);
  // A caption is shown for a single choice only; with two chosen, as with none, the button reads
  // "Show".
  EXPECT_EQ(two.GetCaption(), "Show");
}

TEST_F(ButtonSelectTest, ReloadsOnlyWhenASettingChanges) {
  auto select = MakeDenomSelect("profitloss", "TH", "F");
  select->MenuClick(6);
  ASSERT_EQ(select->GetAsString(), "G");
  // These three calls repeat the values already in force. If they caused a reload, the clicked
  // "G", which is not stored yet, would be lost.
  select->SetDefault("F");
  select->SetAllowNone(false);
  select->SetMultiSelect(false);
  EXPECT_EQ(select->GetAsString(), "G");

  // Nothing stored: the new default.
  select->SetDefault("A");
  EXPECT_EQ(select->GetAsString(), "A");
  // A stored text wins over any default.
  GetPersist().SetAsString("profitlossdenom", "G");
  select->SetDefault("F");
  EXPECT_EQ(select->GetAsString(), "G");
  select.reset();

  GetPersist().SetAsString("comparesddenom", "");
  {
    TDenomSelect select2("comparesd");
    select2.SetAllowNone(true);
    EXPECT_EQ(select2.GetCaption(), "Show");
    EXPECT_EQ(select2.GetSelCode(), 0);
  }
  EXPECT_EQ(GetPersist().GetAsString("comparesddenom"), "");
  // The same empty stored text counts as nothing stored once a choice is required, so the default
  // "F" applies.
  EXPECT_EQ(MakeDenomSelect("comparesd", "TH", "F")->GetCaption(), "/Farm ha");
}

TEST_F(ButtonSelectTest, MultiSelectTogglesAndKeepsOneUnlessNoneIsAllowed) {
  TDMSelect dm("physsumm");
  dm.SetMultiSelect(true);
  ASSERT_EQ(dm.GetAsString(), "D");
  std::vector<TSeen> seen;
  Watch(dm, seen);

  dm.MenuClick(1);
  EXPECT_EQ(dm.GetAsString(), "DS");
  EXPECT_EQ(dm.GetCaption(), "Show");
  // With several items chosen the code is that of the first in item order.
  EXPECT_EQ(dm.GetSelCode(), 'D');
  dm.MenuClick(0);
  EXPECT_EQ(dm.GetAsString(), "S");
  EXPECT_EQ(dm.GetCaption(), "StdDM");
  seen.clear();
  // Switching off the last chosen item would leave none, so the first visible item takes over. The
  // loop below checks that no notice saw the empty state in between.
  dm.MenuClick(1);
  EXPECT_EQ(dm.GetAsString(), "D");
  ASSERT_FALSE(seen.empty());
  for (const auto& s : seen) EXPECT_EQ(s.Codes, "D");

  // As a whole: D is not selected again on the way from "D" to "S".
  seen.clear();
  dm.SetAsString("S");
  EXPECT_EQ(dm.GetAsString(), "S");
  EXPECT_EQ(seen, std::vector<TSeen>(1, {"S", 'S', "StdDM"}));
  // The text reads back in item order, so "SD" and "DS" are the same selection, and setting the
  // second after the first sends nothing.
  dm.SetAsString("SD");
  EXPECT_EQ(dm.GetAsString(), "DS");
  seen.clear();
  dm.SetAsString("DS");
  EXPECT_TRUE(seen.empty());

  dm.SetAllowNone(true);
  // The choice is set again here because a changed setting reloads the selection from the store.
  dm.SetAsString("S");
  dm.MenuClick(1);
  EXPECT_EQ(dm.GetAsString(), "");
  EXPECT_EQ(dm.GetSelCode(), 0);
  EXPECT_FALSE(dm.GetMenu().GetEntries()[1].Checked);
}

TEST_F(ButtonSelectTest, TheMenuIsRebuiltLazilyAndOnlyItsChecksFollowTheSelection) {
  TFakeSelectButton button;
  TButtonSelect select("lazy");
  select.Add("One", "1", '1');
  select.Add("Two", "2", '2');
  // Bound before any Refresh: the button still shows the current entries.
  select.SetButton(&button);
  ASSERT_EQ(button.Entries().size(), 2u);
  EXPECT_TRUE(button.Arrow());
  EXPECT_EQ(button.Caption(), "1");
  EXPECT_TRUE(button.Entries()[0].Checked);
  EXPECT_EQ(button.Entries()[1].Caption, "Two");

  // The fake counts menus and checks apart: a new selection must resend only the checks, while the
  // entries themselves stay as they were sent.
  const int menus = button.MenuShows();
  const int checks = button.CheckShows();
  select.GetItem(1).SetSelected(true);
  EXPECT_EQ(button.MenuShows(), menus);
  EXPECT_GT(button.CheckShows(), checks);
  EXPECT_FALSE(button.Entries()[0].Checked);
  EXPECT_TRUE(button.Entries()[1].Checked);
  EXPECT_EQ(button.Caption(), "2");

  select.Add("Three", "3", '3');
  // Adding an item does not reach the button until Refresh, so several can be added for one
  // rebuild.
  EXPECT_EQ(button.MenuShows(), menus);
  select.Refresh();
  EXPECT_EQ(button.MenuShows(), menus + 1);
  ASSERT_EQ(button.Entries().size(), 3u);
  // Visibility is part of the menu, so a real change sends it at once; setting the same value
  // again sends nothing.
  select.GetItem(2).SetVisible(false);
  EXPECT_EQ(button.MenuShows(), menus + 2);
  EXPECT_FALSE(button.Entries()[2].Visible);
  select.GetItem(2).SetVisible(false);
  EXPECT_EQ(button.MenuShows(), menus + 2);

  // Clearing takes effect on the bound button without a Refresh.
  select.Clear();
  EXPECT_FALSE(select.Any());
  EXPECT_TRUE(button.Entries().empty());
  EXPECT_EQ(select.GetSelCode(), 0);
  EXPECT_EQ(select.GetAsString(), "");
}
