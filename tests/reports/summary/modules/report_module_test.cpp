/*
 * Checks how a report module places its block of cells on a sheet's grid and how report items
 * answer for the object they are built from. The module tests build cells in local coordinates,
 * set an origin and then ask in grid coordinates, so each expected value is a local index shifted
 * by that origin. Two tests then carry a module cell's look into a real report cell, first
 * directly and then through the rule that gives a module's neighbours the sides that border it.
 * The last tests build items from a farm set, a farm, a plan and null, and compare calendar,
 * count, plans and names with the model.
 */
#include "reports/summary/modules/report_module.h"

#include <gtest/gtest.h>

#include <string>

#include "controls/grid/report_cell.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/open_farm_list.h"
#include "model/core/plan.h"
#include "platform/canvas/system_colors.h"
#include "reports/summary/modules/report_items.h"
#include "support/farm_set_env.h"
#include "support/open_farms.h"

namespace {

// A module of AColCount columns by ARowCount rows, each cell's text its local "column,row".
class TTestModule : public TReportModule {
public:
  // MakeCells comes first because Local needs the cells to exist. The text holds local indices, so
  // it stays the same wherever the origin is put, before or after.
  void Build(int AColCount, int ARowCount) {
    MakeCells(AColCount, ARowCount);
    for (int c = 0; c < AColCount; ++c)
      for (int r = 0; r < ARowCount; ++r) Local(c, r).Text = std::to_string(c) + "," + std::to_string(r);
  }
};

}  // namespace

TEST(ReportModule, AnEmptyModuleHoldsAndTouchesNothing) {
  TTestModule module;
  // With no columns or rows the far edge falls one short of the origin, here X2 = 2 and Y2 = 14.
  // The loop below walks the cells around (3, 15), so even those touching the origin must not
  // count as neighbours.
  module.SetOrigin(3, 15);
  EXPECT_EQ(module.ColCount(), 0);
  EXPECT_EQ(module.RowCount(), 0);
  EXPECT_EQ(module.X2(), module.X1() - 1);
  EXPECT_EQ(module.Y2(), module.Y1() - 1);
  for (int c = 0; c < 6; ++c)
    for (int r = 13; r < 18; ++r) {
      EXPECT_FALSE(module.GetIncludes(c, r));
      EXPECT_EQ(module.GetCell(c, r), nullptr);
      EXPECT_FALSE(module.GetJustAbove(c, r) || module.GetJustBelow(c, r) || module.GetJustLeft(c, r) ||
                   module.GetJustRight(c, r));
    }
}

TEST(ReportModule, AnswersGridCoordinatesAroundItsOrigin) {
  TFarmSetEnv env;
  TTestModule module;
  module.SetData(&env.Set());
  module.Build(4, 2);
  module.SetOrigin(3, 15);
  EXPECT_EQ(module.ColCount(), 4);
  EXPECT_EQ(module.Count(), 4);
  EXPECT_EQ(module.RowCount(), 2);
  // The far edges are inclusive: 3 + 4 - 1 = 6 for the columns and 15 + 2 - 1 = 16 for the rows.
  EXPECT_EQ(module.X2(), 6);
  EXPECT_EQ(module.Y2(), 16);
  ASSERT_NE(module.GetCell(6, 16), nullptr);
  // Grid (6, 16) less the origin (3, 15) is local (3, 1).
  EXPECT_EQ(module.GetCell(6, 16)->Text, "3,1");
  EXPECT_EQ(module.GetCell(3, 15)->Text, "0,0");
  // Columns and their cells are indexed locally, unlike GetCell on the module, which takes grid
  // coordinates.
  EXPECT_EQ(module.GetCol(2).GetCell(1).Text, "2,1");

  // A cell is a neighbour when it lies one step outside on one axis and within the range on the
  // other. So (5, 14) is above, since column 5 is within 3 to 6 and row 14 is 15 - 1, while (2,
  // 14) is outside on both axes and touches nothing.
  const struct {
    const char* name;
    int c, r;
    bool includes, left, right, above, below;
  } kCases[] = {
      {"left of the first column", 2, 15, false, true, false, false, false},
      {"left of the last row", 2, 16, false, true, false, false, false},
      {"right of the last column", 7, 15, false, false, true, false, false},
      {"above the top row", 5, 14, false, false, false, true, false},
      {"below the bottom row", 6, 17, false, false, false, false, true},
      {"corner outside", 2, 14, false, false, false, false, false},
      {"corner outside bottom right", 7, 17, false, false, false, false, false},
      {"inside", 4, 16, true, false, false, false, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(module.GetIncludes(c.c, c.r), c.includes);
    EXPECT_EQ(module.GetCell(c.c, c.r) != nullptr, c.includes);
    EXPECT_EQ(module.GetJustLeft(c.c, c.r), c.left);
    EXPECT_EQ(module.GetJustRight(c.c, c.r), c.right);
    EXPECT_EQ(module.GetJustAbove(c.c, c.r), c.above);
    EXPECT_EQ(module.GetJustBelow(c.c, c.r), c.below);
  }
  EXPECT_EQ(module.GetCell(3, 17), nullptr);

  // Clearing drops the columns and puts the origin back to 0 but keeps the data object, so a
  // module can be built again without another SetData. Asking for a column that is gone throws.
  module.Clear();
  EXPECT_EQ(module.X1(), 0);
  EXPECT_EQ(module.Y1(), 0);
  EXPECT_EQ(module.ColCount(), 0);
  EXPECT_EQ(module.GetData(), &env.Set());
  EXPECT_THROW(module.GetCol(0), std::out_of_range);
}

// The cell starts with old text, hidden sides and a size of its own, so what Apply writes can be
// told from what it leaves. A default module cell resets text, span, weight, colour and all four
// sides; the size of 11 stays.
TEST(ReportModule, ApplyWritesTheCellsLookAndNothingElse) {
  TReportCell cell(nullptr);
  cell.SetText("old");
  cell.SetSize(11);
  cell.Frame().Hide();
  TRMCell plain;
  plain.Apply(cell);
  EXPECT_EQ(cell.Text(), "");
  EXPECT_EQ(cell.ColSpan(), 1);
  EXPECT_FALSE(cell.Bold());
  EXPECT_EQ(cell.Color(), RGBColor(255, 255, 255));
  EXPECT_TRUE(cell.Frame().Left().Visible() && cell.Frame().Right().Visible() && cell.Frame().Top().Visible() &&
              cell.Frame().Bottom().Visible());
  EXPECT_EQ(cell.Size(), 11);

  // The same report cell is used again, with all its sides now visible, so the top and right must
  // be actively hidden by this second Apply and not just left alone.
  TRMCell header;
  header.Shaded = true;
  header.Bold = true;
  header.ColSpan = 8;
  header.FrameTop = false;
  header.FrameRight = false;
  header.Text = "Jan 24";
  header.Apply(cell);
  EXPECT_EQ(cell.Text(), "Jan 24");
  EXPECT_EQ(cell.ColSpan(), 8);
  EXPECT_TRUE(cell.Bold());
  EXPECT_EQ(cell.Color(), RGBColor(224, 224, 224));
  EXPECT_FALSE(cell.Frame().Top().Visible());
  EXPECT_FALSE(cell.Frame().Right().Visible());
  EXPECT_TRUE(cell.Frame().Left().Visible());
  EXPECT_TRUE(cell.Frame().Bottom().Visible());
}

// The first module covers columns 1 to 2 and rows 1 to 2, the second only (4, 1). Column 3 is the
// gap that borders both of them.
TEST(ReportModule, TheOutlineRuleBoxesEachModuleFromItsNeighbours) {
  TTestModule first;
  first.Build(2, 2);
  first.SetOrigin(1, 1);
  TTestModule second;
  second.Build(1, 1);
  second.SetOrigin(4, 1);
  // The null entry stands for a place with no module; ApplyModules has to pass over it and still
  // reach the second module.
  const std::vector<const TReportModule*> modules = {&first, nullptr, &second};
  // The sides shown of the grid cell at (c, r) after its sides were hidden: "L", "T", "R", "B".
  auto Sides = [&](int AC, int AR, std::string* AText = nullptr) {
    // Each call uses a fresh cell with its sides hidden, so a side that shows can only have come
    // from ApplyModules.
    TReportCell cell(nullptr);
    cell.Frame().Hide();
    ApplyModules(cell, AC, AR, modules);
    if (AText) *AText = cell.Text();
    std::string result;
    if (cell.Frame().Left().Visible()) result += "L";
    if (cell.Frame().Top().Visible()) result += "T";
    if (cell.Frame().Right().Visible()) result += "R";
    if (cell.Frame().Bottom().Visible()) result += "B";
    return result;
  };
  std::string text;
  EXPECT_EQ(Sides(1, 1, &text), "LTRB");
  EXPECT_EQ(text, "0,0");
  // A cell outside draws the side it shares with the module: left of it the right side, above it
  // the bottom, below it the top. A corner cell shares no side and draws none.
  EXPECT_EQ(Sides(0, 2), "R");
  EXPECT_EQ(Sides(2, 0), "B");
  EXPECT_EQ(Sides(1, 3), "T");
  EXPECT_EQ(Sides(0, 0), "");
  // Between the two modules: just right of the first and just left of the second.
  EXPECT_EQ(Sides(3, 1), "LR");
  EXPECT_EQ(Sides(5, 1), "L");
}

namespace {

class ReportItemsTest : public ::testing::Test {
protected:
  // AIncluded decides whether the farm counts as an item when the whole set is the selected
  // object.
  TFarm& AddFarm(const std::string& AName, bool AIncluded) {
    TFarm& farm = AddOpenFarm(FEnv.Set(), AName, 202307, 12);
    farm.GetPlan();
    farm.SetIncludeInReports(AIncluded);
    return farm;
  }
  TFarmSetEnv FEnv;
};

}  // namespace

TEST_F(ReportItemsTest, AnswerByTheSelectedObjectsCodeLetter) {
  TFarm& first = AddFarm("Kowhai Station", true);
  AddFarm("Left Out", false);
  TFarm& third = AddFarm("Ridge Farm", true);
  FEnv.Set().BuildCompareNames();

  // Indices count only the farms included in reports, so the excluded farm is skipped and the
  // third farm is item 1. Index 2 is past the end and gives null.
  const TReportItems set(&FEnv.Set());
  EXPECT_TRUE(set.IsFarmSet());
  EXPECT_EQ(set.GetCal(), &FEnv.Set().GetCal());
  EXPECT_EQ(set.GetItemCount(), 2);
  EXPECT_EQ(set.GetPlan(0), first.GetPlan());
  EXPECT_EQ(set.GetPlan(1), third.GetPlan());
  EXPECT_EQ(set.GetPlan(2), nullptr);
  EXPECT_EQ(set.GetItemName(0), first.GetCompareName().GetShortName());
  EXPECT_EQ(set.GetItemName(1), third.GetCompareName().GetShortName());
  EXPECT_FALSE(set.IsOffset());
  // The items were built before this setting changed, so IsOffset must read it from the set at
  // each call.
  FEnv.Set().SetAlignYears(true);
  EXPECT_TRUE(set.IsOffset());

  // A single farm shows its own name instead of the compare name, and is not offset although the
  // set still aligns years.
  const TReportItems farm(&first);
  EXPECT_EQ(farm.GetCal(), &first.GetCalendar());
  EXPECT_EQ(farm.GetItemCount(), 1);
  EXPECT_EQ(farm.GetPlan(0), first.GetPlan());
  EXPECT_EQ(farm.GetItemName(0), "Kowhai Station");
  EXPECT_FALSE(farm.IsOffset());

  // A plan takes its item name from the farm that holds it.
  const TReportItems plan(third.GetPlan());
  EXPECT_EQ(plan.GetCal(), third.GetPlan()->GetCal());
  EXPECT_EQ(plan.GetItemCount(), 1);
  EXPECT_EQ(plan.GetPlan(0), third.GetPlan());
  EXPECT_EQ(plan.GetItemName(0), "Ridge Farm");

  const TReportItems none(nullptr);
  EXPECT_EQ(none.GetCal(), nullptr);
  EXPECT_EQ(none.GetItemCount(), 0);
  EXPECT_EQ(none.GetPlan(0), nullptr);
  EXPECT_EQ(none.GetItemName(0), "");
}

// Leaving out the only farm gives no items at all, and asking for item 0 gives null.
TEST_F(ReportItemsTest, ASetWithNoFarmInReportsHasNoItems) {
  AddFarm("Left Out", false);
  const TReportItems set(&FEnv.Set());
  EXPECT_EQ(set.GetItemCount(), 0);
  EXPECT_EQ(set.GetPlan(0), nullptr);
}
