/*
 * Checks the functions that work out the caption, visibility and enabled state of the menu entries
 * from plain input structs, so no menu or window is needed. A test fills an input, calls the
 * function for one menu and looks entries up by name in the map that comes back, mostly through a
 * helper that also answers for names the map lacks. The tools menu takes a second input, the
 * command states already computed from the selection, and applies its own rules with them.
 * Table-driven tests name their row in the trace, so a failure shows which case broke.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/shell/command_states.h"
#include "app/shell/edit_menu.h"
#include "app/shell/object_menu.h"
#include "app/shell/support_menu.h"
#include "app/shell/tools_menu.h"

namespace {

// An absent name gives a state that is hidden, disabled and captioned "<not set>". A check for
// true or for a caption therefore fails on an entry that was not set, while a check for false
// passes on it. The result refers into AStates when the name is found, so a temporary map may only
// be used within the same expression.
const TCommandState& Of(const TMenuStates& AStates, const std::string& AName) {
  static const TCommandState kMissing = [] {
    TCommandState missing;
    missing.Visible = false;
    missing.Enabled = false;
    missing.Caption = "<not set>";
    return missing;
  }();
  const auto found = AStates.find(AName);
  return found == AStates.end() ? kMissing : found->second;
}

}  // namespace

TEST(EditMenu, UndoFollowsTheLastConfirmedEntry) {
  TEditMenuInput input;
  input.UndoCount = 2;
  input.LastUndoMessage = "Convert to Long Term";
  TMenuStates states = EditMenuStates(input);
  EXPECT_EQ(Of(states, "itmUndo").Caption, "&Undo Convert to Long Term");
  EXPECT_TRUE(Of(states, "itmUndo").Enabled);
  // The message is left in place on purpose: the count alone decides. At zero the caption falls
  // back to "&Undo Last Action" although the input still names an action. The ampersand marks the
  // shortcut letter and is part of the caption.
  input.UndoCount = 0;
  states = EditMenuStates(input);
  EXPECT_EQ(Of(states, "itmUndo").Caption, "&Undo Last Action");
  EXPECT_FALSE(Of(states, "itmUndo").Enabled);
}

// Cut and Copy depend on the target, while Paste also needs text on the clipboard. For an edit
// control with only a picture there, Cut and Copy are enabled and Paste is not.
// GridCanUseClipboard counts for a grid alone: the edit rows have it false and still get their
// entries, but a grid with it false gets none.
TEST(EditMenu, TheClipboardEntriesFollowTheFocusedControl) {
  const struct {
    const char* name;
    TEditTarget target;
    bool gridCanUse;
    bool text;
    bool cut, copy, paste;
  } kCases[] = {
      {"edit control, text on the clipboard", TEditTarget::Edit, false, true, true, true, true},
      {"edit control, a picture only", TEditTarget::Edit, false, false, true, true, false},
      {"grid that can use it, a picture only", TEditTarget::Grid, true, false, true, true, false},
      {"grid that can use it, text", TEditTarget::Grid, true, true, true, true, true},
      {"grid on a cell that cannot", TEditTarget::Grid, false, true, false, false, false},
      {"a selected value that takes no input: Copy only", TEditTarget::Value, false, true, false, true, false},
      {"any other control", TEditTarget::None, false, true, false, false, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TEditMenuInput input;
    input.Target = c.target;
    input.GridCanUseClipboard = c.gridCanUse;
    input.ClipboardHasText = c.text;
    const TMenuStates states = EditMenuStates(input);
    EXPECT_EQ(Of(states, "itmCut").Enabled, c.cut);
    EXPECT_EQ(Of(states, "itmCopy").Enabled, c.copy);
    EXPECT_EQ(Of(states, "itmPaste").Enabled, c.paste);
  }
}

// Three levels are tested. New itself is off for a read-only farm or when nothing is selected.
// Block and enterprise entries are on for codes K, F, P, B, E and M, and the mob entry only for E
// and M. The all-farms node and a feed have New enabled with all three of these entries off.
TEST(ObjectMenu, NewFollowsTheSelectedObjectsCode) {
  const struct {
    const char* name;
    bool anyFarm;
    char code;
    bool readOnly;
    bool newObject, block, enterprise, mob;
  } kCases[] = {
      {"all-farms node", true, 'A', false, true, false, false, false},
      {"paddock", true, 'K', false, true, true, true, false},
      {"farm", true, 'F', false, true, true, true, false},
      {"plan", true, 'P', false, true, true, true, false},
      {"block", true, 'B', false, true, true, true, false},
      {"enterprise", true, 'E', false, true, true, true, true},
      {"mob", true, 'M', false, true, true, true, true},
      {"feed", true, 'X', false, true, false, false, false},
      {"read-only current farm", true, 'M', true, false, false, false, false},
      {"nothing selected", true, '?', false, false, false, false, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // The designated initializers leave the remaining fields at their defaults, so a row varies
    // only the farm flag, the code and the read-only flag.
    const TMenuStates states = ObjectMenuStates({.AnyFarm = c.anyFarm, .Code = c.code, .CurrentReadOnly = c.readOnly});
    EXPECT_EQ(Of(states, "itmNewObject").Enabled, c.newObject);
    // With New disabled its entries are out of reach and left as they were.
    if (!c.newObject) continue;
    EXPECT_EQ(Of(states, "itmNewBlock").Enabled, c.block);
    EXPECT_EQ(Of(states, "itmNewEnterprise").Enabled, c.enterprise);
    EXPECT_EQ(Of(states, "itmNewMob").Enabled, c.mob);
  }
}

TEST(ObjectMenu, WithoutAFarmOnlyNewIsSetAndDeerFollowsTheContext) {
  TMenuStates states = ObjectMenuStates({.AnyFarm = false, .Code = 'A'});
  EXPECT_FALSE(Of(states, "itmNewObject").Enabled);
  // The size check is what proves that nothing else was set, because looking up an absent entry
  // would merely show it as disabled.
  EXPECT_EQ(states.size(), 1u);
  states = ObjectMenuStates({.AnyFarm = true, .Code = 'F', .IncludeDeer = false});
  EXPECT_FALSE(Of(states, "itmNewDeer").Visible);
  states = ObjectMenuStates({.AnyFarm = true, .Code = 'F', .IncludeDeer = true});
  EXPECT_TRUE(Of(states, "itmNewDeer").Visible);
}

namespace {

// A short-term farm of AMonths with a farm selected, one plan, no switches.
TToolsMenuInput ShortTermFarm(int AMonths) {
  // Fields not set here keep the struct's defaults, among them LongTerm and ReadOnly. Tests change
  // single fields of the returned copy, so a difference in the result comes from that field.
  TToolsMenuInput input;
  input.AnyFarm = true;
  input.CurrentPlans = 1;
  input.RunMonths = AMonths;
  input.Code = 'F';
  input.SelName = "Hill";
  return input;
}

}  // namespace

TEST(ToolsMenu, TheRulesInTheirOrder) {
  // Default states, with no selection computed into them, so what is checked below comes from the
  // menu's own input.
  const TCommandStates refreshed;
  {
    SCOPED_TRACE("no farm");
    // The empty braces are a default input, which has no farm. This is the one case here where
    // resetting the cache is enabled; each row of the table below has a farm and expects it
    // disabled.
    const TMenuStates states = ToolsMenuStates({}, refreshed);
    EXPECT_TRUE(Of(states, "itmResetCache").Visible);
    EXPECT_TRUE(Of(states, "itmResetCache").Enabled);
    EXPECT_FALSE(Of(states, "itmImportfromCRS").Visible);
    EXPECT_FALSE(Of(states, "itmImportfromFarmIQ").Visible);
    EXPECT_FALSE(Of(states, "itmConvert").Enabled);
    EXPECT_FALSE(Of(states, "itmHidePlan").Visible);
    EXPECT_FALSE(Of(states, "itmAddStandardEnterprise").Enabled);
  }
  // A short-term farm can be converted at 12 months but not at 24 or 36, while the long-term row
  // can be converted back. The drop entry's caption goes by the months: 24 gives "Drop Second
  // Year" and 36 gives "Drop Final Year".
  const struct {
    const char* name;
    int months;
    bool longTerm;
    const char* convertCaption;
    bool convert;
    const char* dropCaption;
  } kTerms[] = {
      {"short-term 12 months", 12, false, "Convert to Long Term", true, "Drop Second Year"},
      {"short-term 24 months", 24, false, "Convert to Long Term", false, "Drop Second Year"},
      {"short-term 36 months", 36, false, "Convert to Long Term", false, "Drop Final Year"},
      {"long-term", 12, true, "Convert to Short Term", true, "Drop Second Year"},
  };
  for (const auto& c : kTerms) {
    SCOPED_TRACE(c.name);
    TToolsMenuInput input = ShortTermFarm(c.months);
    input.LongTerm = c.longTerm;
    const TMenuStates states = ToolsMenuStates(input, refreshed);
    EXPECT_EQ(Of(states, "itmConvert").Caption, c.convertCaption);
    EXPECT_EQ(Of(states, "itmConvert").Enabled, c.convert);
    EXPECT_EQ(Of(states, "itmDropFinalYear").Caption, c.dropCaption);
    EXPECT_FALSE(Of(states, "itmResetCache").Enabled);
    EXPECT_TRUE(Of(states, "itmImport").Enabled);
  }
}

TEST(ToolsMenu, AReadOnlyFarmDisablesConvertingYearsAndImportsWhateverElseHolds) {
  // The selection had enabled the year operations.
  TCommandSnapshot snap;
  snap.FarmsOpen = 1;
  snap.Code = 'F';
  snap.SelHasFarm = true;
  snap.SelFarmRunMonths = 24;
  const TCommandStates refreshed = TCommandStates::Compute(snap);
  // Without this the test could pass for the wrong reason: if the selection had not enabled the
  // entry, finding it disabled later would say nothing about the read-only rule.
  ASSERT_TRUE(refreshed.Get("itmDropFinalYear").Enabled);
  TToolsMenuInput input = ShortTermFarm(12);
  // The switches are turned on so that the import entries are enabled first, and the read-only
  // flag is then the only change between the two calls.
  input.Diagnostic = true;
  input.Monitoring = true;
  TMenuStates states = ToolsMenuStates(input, refreshed);
  EXPECT_TRUE(Of(states, "itmDropFinalYear").Enabled);
  EXPECT_TRUE(Of(states, "itmImportfromFarmIQ").Enabled);
  input.ReadOnly = true;
  states = ToolsMenuStates(input, refreshed);
  for (const char* name : {"itmConvert", "itmExtendOneYear", "itmDropFirstYear", "itmDropFinalYear", "itmImport",
                           "itmImportfromCRS", "itmImportfromFarmIQ", "itmStripActuals"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(Of(states, name).Enabled);
  }
  // Read-only disables the entry but does not hide it.
  EXPECT_TRUE(Of(states, "itmImportfromCRS").Visible);
}

TEST(ToolsMenu, VuruVeviviIsShownUntilTheSelectionHasHeldAnObject) {
  const TCommandStates refreshed;
  TToolsMenuInput input = ShortTermFarm(12);
  // Uses at() where other tests use the helper: an absent entry throws, so the checks for false
  // below cannot pass merely because the entry was not set.
  EXPECT_TRUE(ToolsMenuStates(input, refreshed).at("itmImportVuru").Visible);
  input.ObjectShown = true;
  EXPECT_FALSE(ToolsMenuStates(input, refreshed).at("itmImportVuru").Visible);
  // Closing the farm does not bring the entry back, because ObjectShown is still true. The last
  // check has no farm either but starts from a fresh input, and there the entry is visible.
  input.AnyFarm = false;
  EXPECT_FALSE(ToolsMenuStates(input, refreshed).at("itmImportVuru").Visible) << "hidden from then on";
  EXPECT_TRUE(ToolsMenuStates({}, refreshed).at("itmImportVuru").Visible);
}

TEST(ToolsMenu, EntriesOfTheSelectionAndTheSwitches) {
  const TCommandStates refreshed;
  const struct {
    const char* name;
    char code;
    bool mixedAge;
    bool farmLongTerm;
    bool wrap;
    bool dump;
  } kSelections[] = {
      {"mixed-age mob of a long-term farm", 'M', true, true, true, true},
      {"single-age mob of a long-term farm", 'M', false, true, false, true},
      {"mixed-age mob of a short-term farm", 'M', true, false, false, true},
      {"block", 'B', false, false, false, true},
      {"enterprise", 'E', false, false, false, true},
      {"farm", 'F', false, false, false, true},
      {"plan", 'P', false, false, false, true},
      {"all-farms node", 'A', false, false, false, false},
      {"feed", 'X', false, false, false, false},
      {"nothing selected", '?', false, false, false, false},
  };
  // Wrap needs three things at once: code M, a mixed-age mob and a long-term farm. The first three
  // rows drop one condition at a time, and only the first row shows the entry. The farm's term
  // comes from SelFarmLongTerm, as the input's own LongTerm is left alone.
  for (const auto& c : kSelections) {
    SCOPED_TRACE(c.name);
    TToolsMenuInput input = ShortTermFarm(12);
    input.Code = c.code;
    input.SelName = "Ewes";
    input.SelMixedAge = c.mixedAge;
    input.SelFarmLongTerm = c.farmLongTerm;
    const TMenuStates states = ToolsMenuStates(input, refreshed);
    EXPECT_EQ(Of(states, "itmWrap").Visible, c.wrap);
    if (c.wrap) {
      EXPECT_EQ(Of(states, "itmWrap").Caption, "Wrap (copy end to start) Ewes");
    }
    EXPECT_EQ(Of(states, "itmDataDump").Enabled, c.dump);
    // The enabled state follows the selection even though the entry is hidden without the
    // switches, as the second half of this test shows. The two properties are set independently.
    EXPECT_EQ(Of(states, "itmOverseerExport").Enabled, c.dump);
    EXPECT_TRUE(Of(states, "itmDataDump").Visible);
  }

  // Starts again from one plan and no switches, to show what is hidden by default before the same
  // input is changed step by step.
  TToolsMenuInput input = ShortTermFarm(12);
  TMenuStates states = ToolsMenuStates(input, refreshed);
  EXPECT_FALSE(Of(states, "itmHidePlan").Visible);
  EXPECT_FALSE(Of(states, "itmImportfromFarmIQ").Enabled);
  for (const char* name : {"itmPastureMap", "itmResetEventSources", "itmImportLocal", "itmExtend3Months",
                           "itmOverseerExport", "itmOverseerBulkExport"})
    EXPECT_FALSE(Of(states, name).Visible) << name;
  input.CurrentPlans = 2;
  // Both switches go on together, so the checks below show that the entries appear with the pair,
  // not which switch each one follows.
  input.Diagnostic = true;
  input.Science = true;
  states = ToolsMenuStates(input, refreshed);
  EXPECT_TRUE(Of(states, "itmHidePlan").Visible);
  EXPECT_EQ(Of(states, "itmHidePlan").Caption, "Hide Plan");
  EXPECT_TRUE(Of(states, "itmImportfromFarmIQ").Enabled);
  for (const char* name : {"itmPastureMap", "itmResetEventSources", "itmImportLocal", "itmExtend3Months",
                           "itmOverseerExport", "itmOverseerBulkExport"})
    EXPECT_TRUE(Of(states, name).Visible) << name;
  input.HidePlan = true;
  // The caption names what a click would do, so a plan that is already hidden gives "Show Plan".
  EXPECT_EQ(Of(ToolsMenuStates(input, refreshed), "itmHidePlan").Caption, "Show Plan");
  // These states come from the call with both switches on, so the four entries stay hidden even
  // then.
  for (const char* name : {"itmPGFUpload", "itmPGFDownload", "itmUpdateDB", "itmAusTest"})
    EXPECT_FALSE(Of(states, name).Visible) << name;
}

TEST(SupportMenu, CaptionsTheConnectionAndTheDiagnosticEntries) {
  // The doubled ampersand is how a menu caption writes a literal one. The About caption has to
  // carry it through unchanged, while the Help caption uses only the first name.
  TSupportMenuInput input{.Offline = false, .Diagnostic = false, .ProductCaption = "Tovrel && Quenlar"};
  TMenuStates states = SupportMenuStates(input);
  EXPECT_EQ(Of(states, "itmHelp").Caption, "Tovrel Help");
  EXPECT_EQ(Of(states, "itmAbout").Caption, "About Tovrel && Quenlar...");
  EXPECT_TRUE(Of(states, "itmRunTeamViewer").Enabled);
  EXPECT_TRUE(Of(states, "itmGoOffline").Enabled);
  EXPECT_FALSE(Of(states, "itmForceError").Visible);
  EXPECT_FALSE(Of(states, "itmNetPromoterScore").Visible);
  // Both flags change at once but affect different entries: Offline disables going offline, and
  // Diagnostic shows the two entries that were hidden before.
  input.Offline = true;
  input.Diagnostic = true;
  states = SupportMenuStates(input);
  EXPECT_FALSE(Of(states, "itmGoOffline").Enabled);
  EXPECT_TRUE(Of(states, "itmForceError").Visible);
  EXPECT_TRUE(Of(states, "itmNetPromoterScore").Visible);
}
