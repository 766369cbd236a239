// The rules of the acquisition editor and its opening-state form: field states, the reproduction rows, the
// percentage's decimals and the place of the reproduction-numbers dialog.
#include "frames/events/rules/acquire_rules.h"

#include <gtest/gtest.h>

#include "model/stock/mob.h"

// Each row's inner braces fill `TAcquireFacts` by position, and most members are bools, so
// swapping two of them in the struct would still compile and silently change what every row means.
// The first row is the baseline. Most later rows change one or two facts against it, so the
// expected columns that differ show what those facts govern.
TEST(AcquireRulesTest, FieldStates) {
  const struct {
    const char* name;
    TAcquireFacts facts;
    // Read-only, enabled and visible are separate answers and can disagree. With no animals the
    // live weight is disabled though not read-only, and a locked sheep mob keeps its wool weight
    // visible and enabled but read-only.
    bool numberRO, liveRO, liveEnabled, woolRO, woolVisible, woolEnabled, cvRO, cvButton, repro, atFoot;
  } kCases[] = {
      {"open ewes, adults", {false, true, false, false, spSheep, false, true, true, 100},
       false, false, true, false, true, true, false, true, true, false},
      {"offspring view", {false, true, false, false, spSheep, true, true, true, 100},
       false, false, true, false, false, true, false, true, false, true},
      {"offspring view without adults", {false, true, false, false, spBeef, true, true, true, 0},
       false, false, false, false, false, true, false, true, false, true},
      {"male beef", {false, true, false, false, spBeef, false, false, true, 50},
       false, false, true, false, false, true, false, true, false, false},
      {"locked", {true, true, false, false, spSheep, false, true, true, 100},
       true, true, true, true, true, true, true, true, true, false},
      {"not editable", {false, false, false, false, spSheep, false, true, true, 100},
       true, true, true, true, true, true, true, true, true, false},
      {"Cashmanager RURAL record", {false, true, true, false, spSheep, false, true, true, 100},
       true, false, true, false, true, true, false, true, true, false},
      {"FarmIQ", {false, true, false, true, spSheep, false, true, true, 100},
       true, true, true, false, true, true, false, true, true, false},
      {"no animals", {false, true, false, false, spSheep, false, true, false, 0},
       false, false, false, false, true, false, false, false, true, false},
  };
  for (const auto& c : kCases) {
    // The trace puts the row's name into each failure message. The expectations are shared by all
    // rows and do not stop the loop, so without it a failure would not tell which row broke.
    SCOPED_TRACE(c.name);
    const TAcquireFields f = AcquireFields(c.facts);
    EXPECT_EQ(f.NumberReadOnly, c.numberRO);
    EXPECT_EQ(f.LiveWtReadOnly, c.liveRO);
    // Live weight follows the last fact, the number of adults: it is enabled at 100 and 50 and
    // disabled at 0, even in the offspring view where there are animals.
    EXPECT_EQ(f.LiveWtEnabled, c.liveEnabled);
    EXPECT_EQ(f.WoolWtReadOnly, c.woolRO);
    // Wool weight shows only for sheep outside the offspring view, so the offspring rows hide it
    // for sheep as well as beef.
    EXPECT_EQ(f.WoolWtVisible, c.woolVisible);
    EXPECT_EQ(f.WoolWtEnabled, c.woolEnabled);
    EXPECT_EQ(f.LiveCVReadOnly, c.cvRO);
    EXPECT_EQ(f.CVButtonVisible, c.cvButton);
    EXPECT_EQ(f.ReproRowsVisible, c.repro);
    // The at-foot field belongs to the offspring view and the reproduction rows to the other one.
    // No row expects both, and the male beef row expects neither.
    EXPECT_EQ(f.AtFootVisible, c.atFoot);
  }
}

// The brackets are part of the caption, and the word for the young changes with the species.
TEST(AcquireRulesTest, AtFootCaptions) {
  EXPECT_EQ(AtFootCaption(spSheep), "(Lambs at foot)");
  EXPECT_EQ(AtFootCaption(spBeef), "(Calves at foot)");
  EXPECT_EQ(AtFootCaption(spDeer), "(Fawns at foot)");
}

// The five inputs go to `AcquireReproRow` in the order of the struct. The percentage needs
// animals, the state and `showPct` together, while the box needs only the first two to be enabled
// and takes its tick from `showPct` as well.
TEST(AcquireRulesTest, ReproRows) {
  const struct {
    const char* name;
    bool any, inState, showPct, locked, retro;
    bool pctEnabled, pctReadOnly, boxEnabled, boxChecked;
  } kCases[] = {
      {"pregnant with a percentage", true, true, true, false, false, true, false, true, true},
      {"unticked", true, true, false, false, false, false, false, true, false},
      {"not in that state", true, false, true, false, false, false, false, false, false},
      {"no animals", false, true, true, false, false, false, false, false, false},
      {"locked", true, true, true, true, false, true, true, true, true},
      {"compatibility mating", true, true, true, false, true, true, true, true, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // A lock and a compatibility mating have the same effect: the percentage turns read-only but
    // stays enabled, and the box keeps its tick and stays enabled.
    const TReproRow r = AcquireReproRow(c.any, c.inState, c.showPct, c.locked, c.retro);
    EXPECT_EQ(r.PctEnabled, c.pctEnabled);
    EXPECT_EQ(r.PctReadOnly, c.pctReadOnly);
    EXPECT_EQ(r.BoxEnabled, c.boxEnabled);
    EXPECT_EQ(r.BoxChecked, c.boxChecked);
  }
}

// The limit itself is not above a hundred: 100 still gets one decimal like 92.5, and 135 gets
// none.
TEST(AcquireRulesTest, PercentAboveAHundredIsWhole) {
  EXPECT_EQ(ReproPctDecimals(135), 0);
  EXPECT_EQ(ReproPctDecimals(100), 1);
  EXPECT_EQ(ReproPctDecimals(92.5), 1);
}

// An opening state other than `osNone` makes the form uneditable even where `canEdit` is true and
// nothing is locked. The number is read-only exactly when the form is not editable. The fleece has
// one more case, long-term mixed-age sheep, and dropping any of those three conditions frees it
// again.
TEST(AcquireRulesTest, InitialEditing) {
  const struct {
    const char* name;
    bool canEdit, locked;
    int openState;
    TSpecies species;
    bool mixedAge, longTerm;
    bool editable, numberRO, fleeceRO;
  } kCases[] = {
      {"entered", true, false, osNone, spSheep, false, false, true, false, false},
      {"aged on from a linked mob", true, false, osAged, spSheep, false, true, false, true, true},
      {"born from a linked mob", true, false, osBorn, spBeef, false, true, false, true, true},
      {"locked", true, true, osNone, spSheep, false, false, false, true, true},
      {"not editable", false, false, osNone, spSheep, false, false, false, true, true},
      {"long-term mixed-age sheep", true, false, osNone, spSheep, true, true, true, false, true},
      {"mixed-age sheep, not long-term", true, false, osNone, spSheep, true, false, true, false, false},
      {"long-term mixed-age beef", true, false, osNone, spBeef, true, true, true, false, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const TInitialEditing e = InitialEditing(c.canEdit, c.locked, c.openState, c.species, c.mixedAge, c.longTerm);
    EXPECT_EQ(e.Editable, c.editable);
    EXPECT_EQ(e.NumberReadOnly, c.numberRO);
    EXPECT_EQ(e.FleeceReadOnly, c.fleeceRO);
  }
}

TEST(AcquireRulesTest, ReproDialogStaysOnScreen) {
  // The work area of a 1024 x 768 primary monitor, and of a second one right of a 1920 pixels wide primary.
  const TWindowBounds primary{0, 0, 1024, 768};
  // The members are left, top, width and height, so this monitor ends at 1920 + 1280 = 3200 and
  // not at 1280. The rows using it fail if the area's left is left out of the limit.
  const TWindowBounds second{1920, 0, 1280, 800};
  const struct {
    const char* name;
    TWindowBounds area;
    int right, top;
    int left, wantTop;
  } kCases[] = {
      {"room", primary, 300, 200, 300, 200},
      {"right edge", primary, 1000, 200, 1024 - 164, 200},
      {"bottom edge", primary, 300, 700, 300, 768 - 146},
      {"corner", primary, 1020, 760, 1024 - 164, 768 - 146},
      {"room on the second monitor", second, 2500, 200, 2500, 200},
      {"right edge of the second monitor", second, 3150, 780, 3200 - 164, 800 - 146},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // The dialog is 164 wide and 146 high. At 1000 it would end at 1164, past 1024, so its left is
    // pulled back to 860; at top 700 it would end at 846, past 768, so its top becomes 622. Each
    // axis is limited on its own, which is why the corner row changes both.
    const TDialogPos p = ReproDialogPos(c.right, c.top, 164, 146, c.area);
    EXPECT_EQ(p.Left, c.left);
    EXPECT_EQ(p.Top, c.wantTop);
  }
}
