/*
 * Checks how the look of toolbar and menu commands is worked out from a plain snapshot of the
 * program's state, with no window and no farm built. A test fills a TCommandSnapshot, usually
 * starting from MobOfHill(), changes the fields it is about, passes it to TCommandStates::Compute
 * and reads the result by command name. A result belongs to the snapshot as it was at that call,
 * so after a change to the snapshot the states have to be computed again.
 */
#include "app/shell/command_states.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Two farms open, a mob of "Hill" selected, nothing unsaved.
TCommandSnapshot MobOfHill() {
  // Fields not set here keep the defaults of TCommandSnapshot, so a test that depends on another
  // field sets it itself.
  TCommandSnapshot snap;
  snap.FarmsOpen = 2;
  snap.Code = 'M';
  snap.SelHasFarm = true;
  snap.SelFarmName = "Hill";
  snap.SelFarmRunMonths = 12;
  return snap;
}

}  // namespace

TEST(CommandStates, TheSelectionDecidesCloseSaveAndSaveAs) {
  {
    SCOPED_TRACE("the all-farms node");
    TCommandSnapshot snap = MobOfHill();
    // Code 'A' is the all-farms node, against 'M' for a mob. SelFarmName still says "Hill" here,
    // and the captions below must leave it out because no single farm is selected.
    snap.Code = 'A';
    snap.SelHasFarm = false;
    snap.AllSaved = false;
    const TCommandStates s = TCommandStates::Compute(snap);
    // The buttons come in two pairs, for all farms and for one farm, and the selection decides
    // which pair is shown.
    EXPECT_TRUE(s.Get("btnCloseAll").Visible);
    EXPECT_TRUE(s.Get("btnSaveAll").Visible);
    EXPECT_FALSE(s.Get("btnClose1").Visible);
    EXPECT_FALSE(s.Get("btnSave1").Visible);
    EXPECT_TRUE(s.Get("btnSaveAll").Enabled);
    EXPECT_EQ(s.Get("itmSaveAs").Caption, "Save As...");
    EXPECT_EQ(s.Get("itmSaveAs6371").Caption, "Save As 6.3.71...");
    EXPECT_EQ(s.Get("itmSaveAs645").Caption, "Save As 6.4.5...");
    EXPECT_EQ(s.Get("itmSaveAs646").Caption, "Save As 6.4.6...");
    for (const char* name : {"itmSaveAs", "itmSaveAs6371", "itmSaveAs645", "itmSaveAs646"})
      EXPECT_FALSE(s.Get(name).Enabled) << name;
    EXPECT_EQ(s.Get("itmClose").Caption, "Close All");
    EXPECT_EQ(s.Get("itmClose").Image, 19);
    EXPECT_EQ(s.Get("itmCloseKeepLocked").Caption, "Close All but keep locked");
  }
  {
    SCOPED_TRACE("a mob of Hill, two farms");
    TCommandSnapshot snap = MobOfHill();
    // The snapshot keeps the selected farm and the current farm apart, so both are marked as
    // unsaved.
    snap.SelFarmSaved = false;
    snap.CurrentSaved = false;
    const TCommandStates s = TCommandStates::Compute(snap);
    EXPECT_EQ(s.Get("btnClose1").Hint, "Close Hill");
    EXPECT_EQ(s.Get("btnSave1").Hint, "Save Hill");
    EXPECT_EQ(s.Get("itmSaveAs").Caption, "Save Hill As...");
    EXPECT_EQ(s.Get("itmSaveAs645").Caption, "Save Hill As 6.4.5...");
    EXPECT_TRUE(s.Get("itmSaveAs").Enabled);
    EXPECT_TRUE(s.Get("btnSave1").Enabled);
    EXPECT_EQ(s.Get("itmSave").Caption, "Save Hill");
    EXPECT_EQ(s.Get("itmClose").Caption, "Close Hill");
    EXPECT_EQ(s.Get("itmClose").Image, 18);
    EXPECT_EQ(s.Get("itmCloseKeepLocked").Caption, "Close but keep locked");
    // Compared with the state of itmClose and not with a fixed value, so the two must agree
    // whatever the rule for closing is.
    EXPECT_EQ(s.Get("itmCloseKeepLocked").Enabled, s.Get("itmClose").Enabled) << "as File > Close";
    EXPECT_FALSE(s.Get("itmSaveLocalGroup").Visible);
    EXPECT_FALSE(s.Get("itmSaveAs6371").Visible);
  }
  {
    SCOPED_TRACE("a read-only session");
    TCommandSnapshot snap = MobOfHill();
    snap.SelFarmSaved = false;
    snap.CurrentSaved = false;
    snap.AllSaved = false;
    // The block before enables btnSave1 and itmSaveAs with the same unsaved farm, so here it is
    // the read-only session that turns them off.
    snap.ReadOnlySession = true;
    const TCommandStates s = TCommandStates::Compute(snap);
    for (const char* name : {"btnSave1", "btnSaveAll", "itmSave", "itmSaveAs", "itmSaveAs645", "itmRecover"})
      EXPECT_FALSE(s.Get(name).Enabled) << name;
  }
}

TEST(CommandStates, ExtendAndDropFollowTheRunAndTheSwitches) {
  // With Science a run can grow until it has 60 months, without it only from 12 to 24, and a
  // long-term farm cannot be extended at all. The caption names the length to come only when
  // extending is possible and the run is already over a year: 24 months gives 24 / 12 + 1, "to 3
  // years". At 60 months the command is off and the caption is plain again.
  const struct {
    const char* name;
    int months;
    bool science;
    bool longTerm;
    bool extend;
    std::string caption;
    // Dropping needs a year to spare, so it is off at 12 months and on from 24, whatever the
    // switches say. The first and the final year share this one expectation.
    bool drop;
  } kCases[] = {
      {"12 months, Science", 12, true, false, true, "Extend One Year", false},
      {"24 months, Science", 24, true, false, true, "Extend One Year (to 3 years)", true},
      {"36 months, Science", 36, true, false, true, "Extend One Year (to 4 years)", true},
      {"48 months, Science", 48, true, false, true, "Extend One Year (to 5 years)", true},
      {"60 months, Science", 60, true, false, false, "Extend One Year", true},
      {"12 months, switches off", 12, false, false, true, "Extend One Year", false},
      {"24 months, switches off", 24, false, false, false, "Extend One Year", true},
      {"long-term", 12, true, true, false, "Extend One Year", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TCommandSnapshot snap = MobOfHill();
    snap.SelFarmRunMonths = c.months;
    snap.Science = c.science;
    snap.SelFarmLongTerm = c.longTerm;
    const TCommandStates s = TCommandStates::Compute(snap);
    EXPECT_EQ(s.Get("itmExtendOneYear").Enabled, c.extend);
    EXPECT_EQ(s.Get("itmExtendOneYear").Caption, c.caption);
    EXPECT_EQ(s.Get("itmDropFirstYear").Enabled, c.drop);
    EXPECT_EQ(s.Get("itmDropFinalYear").Enabled, c.drop);
  }
  TCommandSnapshot all = MobOfHill();
  all.Code = 'A';
  all.SelFarmRunMonths = 24;
  EXPECT_FALSE(TCommandStates::Compute(all).Get("itmExtendOneYear").Enabled);
}

TEST(CommandStates, UndoTextSizeCaptionWidthsAndCommandsNotBuilt) {
  TCommandSnapshot snap = MobOfHill();
  EXPECT_EQ(TCommandStates::Compute(snap).Get("btnUndo1").Hint, "Undo");
  EXPECT_FALSE(TCommandStates::Compute(snap).Get("btnUndo1").Enabled);
  // The hint is "Undo" followed by the last message; with no entries, as above, it is the bare
  // word and the button is off.
  snap.UndoCount = 2;
  snap.LastUndoMessage = "New Mob for Ewes";
  EXPECT_EQ(TCommandStates::Compute(snap).Get("btnUndo1").Hint, "Undo New Mob for Ewes");

  // 8 and 12 are the ends of the range, where one direction is switched off; 10 lies between them
  // and allows both.
  const struct {
    int size;
    bool smaller;
    bool larger;
  } kSizes[] = {{8, false, true}, {10, true, true}, {12, true, false}};
  for (const auto& c : kSizes) {
    SCOPED_TRACE(c.size);
    snap.ScreenText = c.size;
    const TCommandStates s = TCommandStates::Compute(snap);
    EXPECT_EQ(s.Get("itmSmaller").Enabled, c.smaller);
    EXPECT_EQ(s.Get("itmLarger").Enabled, c.larger);
  }

  // Starts from the defaults and not from MobOfHill(), which has two farms open: the file name in
  // the caption is that of a lone farm.
  TCommandSnapshot lone;
  lone.FarmsOpen = 1;
  lone.LoneFileName = "hill.tvx";
  const TCommandStates s = TCommandStates::Compute(lone);
  EXPECT_EQ(s.Caption(), "Tovrel Quenlar - hill.tvx (Offline)");
  EXPECT_EQ(s.Get("pnlToolsBack").Width, 402);
  EXPECT_EQ(s.Get("pnlToolsFront1").Width, 160);
  EXPECT_EQ(s.Get("pnlToolsFront2").Width, 160);
  // With no farm open the dash goes together with the file name.
  EXPECT_EQ(TCommandStates::Compute(TCommandSnapshot{}).Caption(), "Tovrel Quenlar (Offline)");
  // The window title holds the modified mark's place after the file name; a read-only farm says so beside it.
  EXPECT_EQ(s.WindowTitle(), "Tovrel Quenlar - hill.tvx[*] (Offline)");
  lone.AllReadOnly = true;
  EXPECT_EQ(TCommandStates::Compute(lone).Caption(), "Tovrel Quenlar - hill.tvx (Read Only) (Offline)");
  EXPECT_EQ(TCommandStates::Compute(lone).WindowTitle(), "Tovrel Quenlar - hill.tvx[*] (Read Only) (Offline)");
  // "(Offline)" is the default suffix of a snapshot; once it is cleared, the space before it goes
  // as well.
  lone.CaptionSuffix.clear();
  EXPECT_EQ(TCommandStates::Compute(lone).Caption(), "Tovrel Quenlar - hill.tvx (Read Only)");

  // Only the commands the program has are enabled.
  const std::set<std::string> landed = {"itmSaveAs", "btnSave1"};
  snap.SelFarmSaved = false;
  snap.CurrentSaved = false;
  // Commands left out of the set are disabled even where their own rule would allow them: a 12
  // month run can be extended, as the table above shows, yet itmExtendOneYear is off here. Without
  // the second argument, as in the other calls, no such limit applies.
  const TCommandStates built = TCommandStates::Compute(snap, &landed);
  EXPECT_TRUE(built.Get("itmSaveAs").Enabled);
  EXPECT_TRUE(built.Get("btnSave1").Enabled);
  EXPECT_FALSE(built.Get("itmSave").Enabled);
  EXPECT_FALSE(built.Get("itmExtendOneYear").Enabled);
}
