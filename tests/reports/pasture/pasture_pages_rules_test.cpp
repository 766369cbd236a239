// The rules of the unit supplements table, the pasture type table, the unit properties and the exclusions grid on the
// demo farm: columns and captions, the edits they write into the model, their undo steps, and what a locked page
// leaves alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/draw/color_utils.h"
#include "model/core/farm_context.h"
#include "model/core/farmlet.h"
#include "model/core/farmlet_data.h"
#include "model/feed/feed.h"
#include "model/feed/feed_list.h"
#include "model/feed/unit_feed.h"
#include "model/feed/unit_intake.h"
#include "model/feed/unit_sub_feed.h"
#include "model/land/pasture_target.h"
#include "model/land/pasture_type.h"
#include "model/land/pasture_type_list.h"
#include "model/stock/exclusions.h"
#include "pasture_pages_scene.h"
#include "reports/stock/events/report_cells.h"
#include "reports/pasture/exclusions_cells.h"
#include "reports/pasture/pasture_type_cells.h"
#include "reports/pasture/unit_properties_values.h"
#include "reports/pasture/unit_supp_cells.h"

namespace {

// The unit supplements table of Home Block (fed Baleage) and Runoff (fed nothing), feed units at start.
class UnitSuppCellsTest : public ::testing::Test {
protected:
  // The feed measure is shared outside the fixture, so it is set before and put back after each
  // test; otherwise a test ending in tonnes would change the figures of the next.
  UnitSuppCellsTest() { SetUnitFeedMeasure(ufUnits); }
  ~UnitSuppCellsTest() override { SetUnitFeedMeasure(ufUnits); }

  TFarmlet& Unit(int AIndex) { return *S.Plan().GetFarmlets().GetUnit(AIndex); }
  std::string Header(int ACol, int ARow) { return AskTableCell(FCells, btColHeader, ACol, ARow)->Text(); }

  TPasturePagesScene S;
  TUnitSuppCells FCells;
};

TEST_F(UnitSuppCellsTest, AUnitWithoutFeedsShowsTheDateTheDropDownAndAnEmptyColumn) {
  // Headings take two columns per feed, a name and a closing box, after two for the date and
  // before two for the drop-down; data takes one per feed. No feeds therefore give last columns 3
  // and 1.
  FCells.Update(&Unit(1), false);
  EXPECT_EQ(FCells.GetMaxCol1(), 3);
  EXPECT_EQ(FCells.GetMaxCol2(), 1);
  EXPECT_EQ(FCells.GetMaxRow(), 11);
  const auto date = AskTableCell(FCells, btColHeader, 0, 0);
  EXPECT_EQ(date->Text(), "Date");
  EXPECT_EQ(date->ColSpan(), 2);
  EXPECT_EQ(date->RowSpan(), 2);
  const auto drop = AskTableCell(FCells, btColHeader, 2, 0);
  EXPECT_EQ(drop->Text(), "Select a Feed");
  EXPECT_EQ(drop->Style(), csList);
  EXPECT_EQ(drop->State(), csEditable);
  EXPECT_EQ(drop->ColSpan(), 2);
  EXPECT_DOUBLE_EQ(drop->ColWidth(), 0.9);
  // The name part and the box part share one data column's width, 0.9 + 0.1.
  EXPECT_DOUBLE_EQ(AskTableCell(FCells, btColHeader, 3, 0)->ColWidth(), 0.1);
  // The list: the prompt, then every feed that is no cash crop, sorted.
  const std::vector<std::string> choices = drop->Items();
  ASSERT_GE(choices.size(), 3u);
  EXPECT_EQ(choices[0], "Select a Feed");
  // The sort check starts after the prompt, which stays on top whatever its spelling.
  EXPECT_TRUE(std::is_sorted(choices.begin() + 1, choices.end()));
  for (size_t i = 1; i < choices.size(); ++i)
    EXPECT_NE(S.Farm.GetFeeds().FindByCaption(choices[i])->GetFeedClass(), fcCashCrop) << choices[i];
  // The data: the month and the empty last column; the total row only "Total".
  EXPECT_EQ(AskTableCell(FCells, btData, 0, 0)->Text(), "Jul 25");
  EXPECT_EQ(AskTableCell(FCells, btData, 1, 0)->Text(), "");
  EXPECT_EQ(AskTableCell(FCells, btData, 1, 0)->State(), csDisplay);
  EXPECT_EQ(AskTableCell(FCells, btTotal, 0, 0)->Text(), "Total");
  EXPECT_EQ(AskTableCell(FCells, btTotal, 1, 0)->Text(), "");
}

TEST_F(UnitSuppCellsTest, AddingFeedsWidensTheTableUnderAnUndoStep) {
  TFarmlet& home = Unit(0);
  FCells.Update(&home, false);
  ASSERT_EQ(FCells.FeedCount(), 1);
  const std::vector<std::string> choices = FCells.FeedChoices();
  EXPECT_EQ(std::count(choices.begin(), choices.end(), "Baleage"), 0);  // already fed
  // The snapshot, the mark and the edits lie ten seconds apart, so undoing to the mark finds the
  // state before the first added feed.
  S.Farm.SaveSnapshot();
  S.Clock.AdvanceSeconds(10);
  const double mark = S.Clock.Now();
  S.Clock.AdvanceSeconds(10);

  // The prompt is an entry of the list but no feed, so choosing it changes nothing, just like an
  // unknown name.
  EXPECT_FALSE(FCells.ChooseFeed("Select a Feed"));
  EXPECT_FALSE(FCells.ChooseFeed("No Such Feed"));
  ASSERT_TRUE(FCells.ChooseFeed(choices[1]));
  EXPECT_EQ(S.LastEntry(), "Add|Feed|Home Block");
  ASSERT_TRUE(FCells.ChooseFeed(choices[2]));
  // The columns are counted again only after both feeds are in: 2 + 2 * 3 + 2 headings end at
  // column 9, and the date, three feeds and the empty column end at 4.
  FCells.Update(&home, false);
  EXPECT_EQ(FCells.FeedCount(), 3);
  EXPECT_EQ(FCells.GetMaxCol1(), 9);
  EXPECT_EQ(FCells.GetMaxCol2(), 4);
  EXPECT_EQ(home.GetIntake().GetFeed(1)->GetFeed(), S.Farm.GetFeeds().FindByCaption(choices[1]));
  // Feed 1 has its name in column 2 + 2 * 1 = 4 and its closing box in column 5, which is drawn by
  // its owner.
  EXPECT_EQ(Header(4, 0), choices[1]);
  EXPECT_EQ(Header(8, 0), "Select a Feed");
  EXPECT_TRUE(AskTableCell(FCells, btColHeader, 5, 0)->OwnerDraw());

  S.Farm.Undo(mark);
  // Both additions came after the mark, so one undo takes them back together.
  EXPECT_EQ(home.GetIntake().GetCount(), 1);
  EXPECT_EQ(home.GetIntake().GetFeed(0)->GetCaption(), "Baleage");
}

TEST_F(UnitSuppCellsTest, FiguresAreTypedInTheSharedMeasure) {
  TFarmlet& home = Unit(0);
  FCells.Update(&home, false);
  TUnitSubFeed& field = home.GetIntake().GetFeed(0)->GetField();
  // July 2025 carries 40 t DM of baleage; the headings follow the measure.
  SetUnitFeedMeasure(ufTonnesDM);
  // No Update is needed after a change of measure: headings and values look it up when asked.
  EXPECT_EQ(Header(2, 1), "t DM");
  EXPECT_NEAR(FCells.Value(0, 0), 40.0, 0.01);
  EXPECT_EQ(AskTableCell(FCells, btData, 1, 0)->Text(), "40.0");
  // The total row sums the column in the chosen measure, so it holds more than July's 40 t.
  EXPECT_EQ(AskTableCell(FCells, btTotal, 1, 0)->Text(), "80.0");
  EXPECT_EQ(AskTableCell(FCells, btTotal, 1, 0)->Color(), 0xE0FFFFu);

  // Rows count from July, so row 3 is October. The typed 2.25 t is stored as 2250 kg of dry
  // matter.
  ASSERT_TRUE(FCells.DataEdited(1, 3, 2.25));  // October 2025
  EXPECT_NEAR(field.GetDMFed(202510, 0), 2250.0, 0.5);
  SetUnitFeedMeasure(ufTonnesUtilDM);
  EXPECT_EQ(Header(2, 1), "t Util DM");
  EXPECT_NEAR(FCells.Value(0, 3), field.GetUtilDMFed(202510, 0) / 1000.0, 1e-6);
  SetUnitFeedMeasure(ufUnits);
  EXPECT_EQ(Header(2, 1), home.GetIntake().GetFeed(0)->GetFeed()->GetUnitName());
  // In feed units the typed figure is stored as it stands, without the conversion the tonnes need.
  ASSERT_TRUE(FCells.DataEdited(1, 4, 12));
  EXPECT_FLOAT_EQ(field.GetUnitsFed(202511, 0), 12);
  // With one feed, data column 1 is Baleage and column 2 has no feed behind it, so the edit is
  // refused.
  EXPECT_FALSE(FCells.DataEdited(2, 4, 5));  // the empty last column
  EXPECT_EQ(UnitFeedMeasureCaption(ufTonnesUtilDM), "Utilised DM");
}

TEST_F(UnitSuppCellsTest, AClosingBoxDeletesItsFeedUnderAnUndoStepUnlessLocked) {
  TFarmlet& home = Unit(0);
  FCells.Update(&home, false);
  const std::vector<std::string> choices = FCells.FeedChoices();
  // The two choices are added behind Baleage, giving three feeds whose order the deletion and the
  // undo below rely on.
  FCells.ChooseFeed(choices[1]);
  FCells.ChooseFeed(choices[2]);
  // The last argument locks the page. The calls below would succeed on an open page, so their
  // refusal comes from the lock.
  FCells.Update(&home, true);
  EXPECT_FALSE(FCells.CloseBoxClick(7, 0));
  EXPECT_FALSE(FCells.ChooseFeed(choices[3]));
  EXPECT_EQ(AskTableCell(FCells, btColHeader, 8, 0)->State(), csDisplay);
  EXPECT_EQ(AskTableCell(FCells, btData, 1, 0)->State(), csDisplay);
  EXPECT_FALSE(FCells.DataEdited(1, 0, 3));
  EXPECT_EQ(home.GetIntake().GetCount(), 3);

  FCells.Update(&home, false);
  S.Farm.SaveSnapshot();
  S.Clock.AdvanceSeconds(10);
  const double mark = S.Clock.Now();
  S.Clock.AdvanceSeconds(10);
  // Names stand in even heading columns and boxes in odd ones, and only heading row 0 has boxes; a
  // click beside them must not delete a feed.
  EXPECT_FALSE(FCells.CloseBoxClick(6, 0));  // a name, not a box
  EXPECT_FALSE(FCells.CloseBoxClick(7, 1));
  ASSERT_TRUE(FCells.CloseBoxClick(7, 0));  // 7 div 2 - 1: the third feed
  EXPECT_EQ(S.LastEntry(), "Delete|" + choices[2] + "|Home Block");
  // The count alone would not show which feed went, so the one left in second place is checked as
  // well.
  ASSERT_EQ(home.GetIntake().GetCount(), 2);
  EXPECT_EQ(home.GetIntake().GetFeed(1)->GetCaption(), choices[1]);
  S.Farm.Undo(mark);
  ASSERT_EQ(home.GetIntake().GetCount(), 3);
  // Undo puts the feed back in its old third place, not merely somewhere in the list.
  EXPECT_EQ(home.GetIntake().GetFeed(2)->GetCaption(), choices[2]);
}

// The demo's default pasture type.
class PastureTypeCellsTest : public ::testing::Test {
protected:
  // The list hands out its items as a base type; the cast relies on it holding pasture types.
  TPastureType& Pasture() { return *static_cast<TPastureType*>(S.Farm.GetPastureTypes().GetItem(0)); }

  TPasturePagesScene S;
  TPastureTypeCells FCells;
};

TEST_F(PastureTypeCellsTest, TheColumnsFollowTheTabAndTheDiagnosticFeature) {
  // The three flags after the tab are ten-day rows, the diagnostic columns and the lock.
  FCells.Update(&Pasture(), TPastureTypeCells::tabTargets, false, false, false);
  EXPECT_EQ(FCells.GetMaxCol(), 9);
  EXPECT_EQ(FCells.GetMaxRow(), 11);
  const struct {
    int col, row;
    const char* text;
    // An entry with empty text, such as column 2 of row 0, lies under its neighbour's wide heading
    // and keeps a span of 1.
    int colSpan, rowSpan;
  } kHeaders[] = {{0, 0, "Month", 1, 2},          {1, 0, "Controlled %", 3, 1}, {4, 0, "Uncontrolled %", 3, 1},
                  {7, 0, "Energy MJME/kgDM", 3, 1}, {2, 0, "", 1, 1},           {1, 1, "Green", 1, 1},
                  {5, 1, "Stem", 1, 1},           {9, 1, "Dead", 1, 1}};
  for (const auto& c : kHeaders) {
    SCOPED_TRACE(std::to_string(c.col) + "/" + std::to_string(c.row));
    const auto cell = AskTableCell(FCells, btColHeader, c.col, c.row);
    EXPECT_EQ(cell->Text(), c.text);
    EXPECT_EQ(cell->ColSpan(), c.colSpan);
    EXPECT_EQ(cell->RowSpan(), c.rowSpan);
  }
  // Both tabs keep the same column numbers; the columns of the other tab get width 0 instead of
  // being removed. An edit can thus address energy column 8 while the targets tab is shown.
  EXPECT_DOUBLE_EQ(AskTableCell(FCells, btColHeader, 3, 0)->ColWidth(), 1);
  EXPECT_DOUBLE_EQ(AskTableCell(FCells, btColHeader, 8, 0)->ColWidth(), 0);
  EXPECT_EQ(AskTableCell(FCells, btData, 6, 0)->Frame().Right().Width(), 2);

  FCells.Update(&Pasture(), TPastureTypeCells::tabQuality, false, true, false);
  // The diagnostic flag adds two columns after the nine value columns, so the last one moves from
  // 9 to 11.
  EXPECT_EQ(FCells.GetMaxCol(), 11);
  EXPECT_DOUBLE_EQ(AskTableCell(FCells, btColHeader, 3, 0)->ColWidth(), 0);
  const auto overall = AskTableCell(FCells, btColHeader, 10, 0);
  EXPECT_EQ(overall->Text(), "Overall MJME/kgDM");
  EXPECT_EQ(overall->ColSpan(), 2);
  EXPECT_EQ(overall->TextColor(), 0xFF00FFu);
  EXPECT_EQ(AskTableCell(FCells, btColHeader, 11, 1)->Text(), "UnCtrl");
  const auto quality = AskTableCell(FCells, btData, 10, 0);
  EXPECT_EQ(quality->TextColor(), 0xFF00FFu);
  EXPECT_EQ(quality->State(), csDisplay);
  // Row 0 is January and part 0 asks for the whole month. The tolerance is half of a shown tenth.
  EXPECT_NEAR(quality->AsFloat(), Pasture().GetQualCtrl(1, 0), 0.05);
}

TEST_F(PastureTypeCellsTest, EditsAreClampedAndOnlyGreenStemAndEnergyCanBeTyped) {
  TPastureType& pasture = Pasture();
  FCells.Update(&pasture, TPastureTypeCells::tabTargets, false, false, false);
  // Columns 3 and 6 hold the dead share, which follows from green and stem and cannot be typed.
  // The dead energy in column 9 is a figure of its own and can.
  for (int col = 1; col <= 11; ++col)
    EXPECT_EQ(AskTableCell(FCells, btData, col, 2)->State() == csEditable,
              col == 1 || col == 2 || col == 4 || col == 5 || col == 7 || col == 8 || col == 9)
        << col;
  EXPECT_EQ(AskTableCell(FCells, btData, 0, 2)->Text(), "Mar");

  // Green is capped at 95, so at least 5 percent remains for dead material.
  ASSERT_TRUE(FCells.DataEdited(1, 2, 120));  // March, controlled green
  EXPECT_FLOAT_EQ(pasture.GetControlled().GetGreen(3, 0), 95);
  EXPECT_GE(pasture.GetControlled().GetDead(3, 0), 5);
  const float green = pasture.GetUnControlled().GetGreen(4, 0);
  // A negative share leaves the old value in place. Only the stored figure is checked here, not
  // what the call returns.
  FCells.DataEdited(4, 3, -10);  // April, uncontrolled green
  EXPECT_FLOAT_EQ(pasture.GetUnControlled().GetGreen(4, 0), green);
  EXPECT_FALSE(FCells.DataEdited(3, 3, 20));  // dead follows
  ASSERT_TRUE(FCells.DataEdited(8, 0, 9.5));
  EXPECT_NEAR(pasture.GetQualStem(1, 0), 9.5, 1e-4);

  // Ten-day rows: row 4 is February's second part.
  FCells.Update(&pasture, TPastureTypeCells::tabTargets, true, false, false);
  EXPECT_EQ(FCells.GetMaxRow(), 35);
  int month = 0, part = 0;
  // Three rows make a month: 4 div 3 = 1 gives the second month and 4 mod 3 = 1 its second part.
  FCells.RowPeriod(4, month, part);
  EXPECT_EQ(month, 2);
  EXPECT_EQ(part, 2);
  // The month's name is written once, on its first part's row, and spans three rows; the rows
  // beneath it stay empty.
  EXPECT_EQ(AskTableCell(FCells, btData, 0, 3)->RowSpan(), 3);
  EXPECT_EQ(AskTableCell(FCells, btData, 0, 4)->Text(), "");
  ASSERT_TRUE(FCells.DataEdited(2, 4, 30));
  EXPECT_NEAR(pasture.GetControlled().GetStem(2, 2), 30, 0.01);

  FCells.Update(&pasture, TPastureTypeCells::tabTargets, false, false, true);
  EXPECT_EQ(AskTableCell(FCells, btData, 1, 0)->State(), csDisplay);
  // The lock also holds in the edit call itself, not only in the state the cell shows.
  EXPECT_FALSE(FCells.DataEdited(1, 0, 50));
}

class UnitPropertiesTest : public ::testing::Test {
protected:
  TPasturePagesScene S;
};

TEST_F(UnitPropertiesTest, NamesAreCapitalisedAndThePanelTextFollowsTheUnit) {
  // Only a first character from a to z is raised. A digit stays, and so does a multi-byte letter,
  // whose first byte must not be changed on its own.
  EXPECT_EQ(unit_properties::CapitaliseName("north"), "North");
  EXPECT_EQ(unit_properties::CapitaliseName("42 north"), "42 north");
  EXPECT_EQ(unit_properties::CapitaliseName("\xC3\xA9t\xC3\xA9"), "\xC3\xA9t\xC3\xA9");  // not a to z
  EXPECT_EQ(unit_properties::CapitaliseName(""), "");
  TFarmlet& home = *S.Plan().GetFarmlets().GetUnit(0);
  // An unchanged or empty name is refused and reports false, so the caller can tell that nothing
  // was written.
  EXPECT_FALSE(unit_properties::ApplyName(home, "Home Block"));
  EXPECT_FALSE(unit_properties::ApplyName(home, ""));
  EXPECT_TRUE(unit_properties::ApplyName(home, "north"));
  EXPECT_EQ(home.GetName(), "North");

  home.SetColor(0x00FFFF);
  // The text colour is derived from the unit's colour to stay readable on it: a bright colour is
  // darkened, a dark one lightened, by 60 in both cases.
  EXPECT_EQ(home.TextColor(), DarkenColor(0x00FFFF, 60));
  home.SetColor(0x000040);
  EXPECT_EQ(home.TextColor(), LightenColor(0x000040, 60));
  EXPECT_EQ(unit_properties::ColourPanelText(home, false, false), "Click here to edit colour...");
  EXPECT_EQ(unit_properties::ColourPanelText(home, false, true), "$00000040");
  // The second flag blanks the panel even when the third asks for the colour number.
  EXPECT_EQ(unit_properties::ColourPanelText(home, true, true), "");
  // Index -1 stands for the whole farm, which gets no colour text.
  TFarmlet& whole = *S.Plan().GetFarmlets().GetUnit(-1);
  EXPECT_TRUE(whole.GetIsWholeFarm());
  EXPECT_EQ(unit_properties::ColourPanelText(whole, false, true), "");
}

TEST_F(UnitPropertiesTest, AreasComeFromTheBlocksAndTheDisplayLandPeriod) {
  // Home Block holds the flats (45 ha) and the terraces (120 ha).
  const unit_properties::TUnitAreas home = unit_properties::ReadUnitAreas(S.Plan(), 0);
  // Total and farm area add up the blocks, 45 + 120 = 165. Effective and grazing area come from
  // the land period and are given a wider tolerance.
  EXPECT_NEAR(home.Total, 165, 0.01);
  EXPECT_NEAR(home.Farm, 165, 0.01);
  EXPECT_NEAR(home.Effective, 165, 0.5);
  EXPECT_NEAR(home.Grazing, 165, 0.5);
  const unit_properties::TUnitAreas whole = unit_properties::ReadUnitAreas(S.Plan(), -1);
  EXPECT_NEAR(whole.Total, 300, 0.01);
  // A unit the plan has no land periods for.
  const unit_properties::TUnitAreas none = unit_properties::ReadUnitAreas(S.Plan(), 7);
  EXPECT_EQ(none.Effective, 0);
  EXPECT_EQ(none.Grazing, 0);
}

class ExclusionsCellsTest : public ::testing::Test {
protected:
  // Run and display get the same months, so the display does not reach beyond the run. Update
  // comes last because the year columns are built from the display.
  void Display(int AStart, int ACount) {
    S.Farm.GetCalendar().GetRun().SetStart1Code(AStart);
    S.Farm.GetCalendar().GetRun().SetCount(ACount);
    S.Farm.GetCalendar().GetDisplay().SetStart1Code(AStart);
    S.Farm.GetCalendar().GetDisplay().SetCount(ACount);
    FCells.Update(&S.Farm, false);
  }
  std::string Header(int ACol) { return AskTableCell(FCells, btColHeader, ACol, 0)->Text(); }

  TPasturePagesScene S;
  TExclusionsCells FCells;
};

TEST_F(ExclusionsCellsTest, YearColumnsAreTheJulyJuneYearsOfTheDisplay) {
  Display(202307, 24);
  // A year is named by the calendar year it ends in: July 2023 to June 2024 is 2024.
  EXPECT_EQ(FCells.Years(), (std::vector<int>{2024, 2025}));
  EXPECT_EQ(FCells.ColCount(), 4);
  EXPECT_EQ(Header(0), "Exclude");
  EXPECT_EQ(AskTableCell(FCells, btColHeader, 0, 0)->ColSpan(), 2);
  EXPECT_EQ(Header(2), "2023-24");
  EXPECT_EQ(Header(3), "2024-25");
  // Twelve months from January touch two July-June years, the second half of one and the first
  // half of the next, so both columns remain.
  Display(202401, 12);
  EXPECT_EQ(Header(2), "2023-24");
  EXPECT_EQ(Header(3), "2024-25");
  // The second part keeps two digits, so the year 2000 reads 00 and not 0.
  EXPECT_EQ(TExclusionsCells::YearCaption(2000), "1999-00");
  EXPECT_EQ(TExclusionsCells::YearCaption(2010), "2009-10");
}

TEST_F(ExclusionsCellsTest, OnlyTheFarmAndFinancialRowsTakeTicks) {
  Display(202307, 24);
  TExclusions& exclusions = S.Farm.GetExclusions();
  // Year columns start at 2, so column 3 is the second year, 2025.
  ASSERT_TRUE(FCells.DataEdited(3, 10, true));  // beef, financial, 2024-25
  // Goes through every row in both years, so a tick written to a wrong row or year is noticed too.
  for (int row = 0; row < TExclusionsCells::kRowCount; ++row)
    for (int year : {2024, 2025})
      EXPECT_EQ(exclusions.GetByIndexAndYear(row, year), row == 10 && year == 2025) << row << " " << year;
  EXPECT_TRUE(AskTableCell(FCells, btData, 3, 10)->AsBoolean());
  EXPECT_FALSE(AskTableCell(FCells, btData, 2, 10)->AsBoolean());

  for (int row = 0; row < TExclusionsCells::kRowCount; ++row) {
    SCOPED_TRACE(row);
    const auto cell = AskTableCell(FCells, btData, 2, row);
    // Rows 0 to 2 are the farm's own; 6, 10 and 14 are the financial rows closing the sheep, beef
    // and deer groups. The others are shaded and refuse the edit.
    const bool tick = row <= 2 || row == 6 || row == 10 || row == 14;
    EXPECT_EQ(cell->State() == csEditable, tick);
    EXPECT_EQ(cell->Style() == csCheckBox, tick);
    EXPECT_EQ(cell->Shaded(), !tick);
    EXPECT_EQ(FCells.DataEdited(2, row, true), tick);
  }
  const struct {
    int row;
    const char* group;
    const char* label;
  } kLabels[] = {{0, "Farm", "Supply"},   {2, "", "Financial"},  {3, "Sheep", "Scanning"}, {4, "", "Tailing"},
                 {7, "Beef", "Conception"}, {8, "", "Marking"}, {11, "Deer", "Conception"}, {14, "", "Financial"}};
  for (const auto& c : kLabels) {
    EXPECT_EQ(AskTableCell(FCells, btData, 0, c.row)->Text(), c.group) << c.row;
    EXPECT_EQ(AskTableCell(FCells, btData, 1, c.row)->Text(), c.label) << c.row;
  }
  // The group's name stands on its first row and covers all four sheep rows, 3 to 6, with its text
  // turned.
  EXPECT_EQ(AskTableCell(FCells, btData, 0, 3)->RowSpan(), 4);
  EXPECT_TRUE(AskTableCell(FCells, btData, 0, 3)->RotateText());

  // A farm whose context counts lambs instead of tailing them.
  S.Farm.GetContext().SetRegion(TFarmContext::kRegionUK);
  EXPECT_EQ(AskTableCell(FCells, btData, 1, 4)->Text(), "Count");
}

}  // namespace
