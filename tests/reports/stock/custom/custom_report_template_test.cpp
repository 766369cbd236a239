// The custom report's catalogue, its template and its blocks of rows, without widgets.
#include "reports/stock/custom/custom_report_template.h"

#include <gtest/gtest.h>

#include <string>

#include "reports/stock/custom/custom_report_item_list.h"

namespace {

// The two tables stand in the order GetItem must follow, with codes running from 65 to 81 without
// a gap across both lists. A field that is added, moved or reworded has to change at the same
// place here.
TEST(CustomReportTemplateTest, TheCatalogueListsItsValuesInRowOrder) {
  const struct {
    char16_t code;
    const char* caption;
    const char* units;
    int decimals;
  } kFarm[] = {{65, "Cover (kg/ha)", "kg/ha", 0},
               {66, "Min. Cover (kg/ha)", "kg/ha", 0},
               {67, "Past. Gr. (kgDM/ha/d)", "kg/ha/d", 1}},
    kMob[] = {{68, "End Number", "", 0},          {69, "End Live Wt (kg)", "kg", 0},
              {70, "LW Gain (kg/d)", "kg/d", 1},  {71, "Intake (kg/hd/d)", "kg/h/d", 1},
              {72, "Sales", "", 0},               {73, "Sale kg (Lwt)", "kg/hd", 0},
              {74, "Sale $/hd", "$/hd", 0},       {75, "Purchases", "", 0},
              {76, "Purchase kg (Lwt)", "kg/hd", 0}, {77, "Purchase $/hd", "$/hd", 0},
              {78, "Transfers Out", "", 0},       {79, "Transfers In", "", 0},
              {80, "Weanings", "", 0},            {81, "Deaths", "", 0}};
  // A template of its own, not the shared CustomReportTemplate(), so a selection made elsewhere
  // cannot upset the unselected and enabled checks below.
  const TCustomReportTemplate report;
  EXPECT_EQ(report.GetCaption(), "Custom Report");
  // AWant is taken by reference so that it stays an array with its length, 3 or 14, which
  // std::size needs.
  const auto check = [](const TCustomReportFieldList& AList, const auto& AWant) {
    // A wrong count leaves the lambda here, before the loop could read past the end of AWant; the
    // other list is still checked.
    ASSERT_EQ(AList.GetCount(), static_cast<int>(std::size(AWant)));
    for (int i = 0; i < AList.GetCount(); ++i) {
      SCOPED_TRACE(AWant[i].caption);
      const TCustomReportField& field = AList.GetItem(i);
      EXPECT_EQ(field.GetCode(), AWant[i].code);
      EXPECT_EQ(field.GetCaption(), AWant[i].caption);
      EXPECT_EQ(field.GetUnits(), AWant[i].units);
      EXPECT_EQ(field.GetDecimals(), AWant[i].decimals);
      EXPECT_FALSE(field.GetSelected());
      EXPECT_TRUE(field.GetEnabled());
    }
    EXPECT_EQ(AList.GetSelCount(), 0);
    EXPECT_EQ(AList.GetSelItem(0), nullptr);
  };
  check(report.GetFarms(), kFarm);
  check(report.GetMobs(), kMob);
  // Addresses are compared, so the last position of each list must reach the named member itself
  // and not a copy.
  EXPECT_EQ(&report.GetFarms().GetItem(2), &report.GetFarms().PastureGrowth);
  EXPECT_EQ(&report.GetMobs().GetItem(13), &report.GetMobs().Deaths);
}

// Only the fields both selected and enabled count, in list order, and nothing answers beyond them.
TEST(CustomReportTemplateTest, SelectedItemsAreTheEnabledOnesInListOrder) {
  TCustomReportTemplate report;
  TCustomReportMobFields& mobs = report.GetMobs();
  // Deaths, last in the list, is selected first, so the order found below can only come from the
  // list.
  for (TCustomReportField* field : {&mobs.Deaths, &mobs.EndNumber, &mobs.Sales, &mobs.Intake}) field->SetSelected(true);
  mobs.Sales.SetEnabled(false);
  // Disabled but never selected, so it must not lower the count: four selected less Sales leaves
  // 3.
  mobs.TransfersIn.SetEnabled(false);
  EXPECT_EQ(mobs.GetSelCount(), 3);
  EXPECT_EQ(mobs.GetSelItem(0), &mobs.EndNumber);
  EXPECT_EQ(mobs.GetSelItem(1), &mobs.Intake);
  EXPECT_EQ(mobs.GetSelItem(2), &mobs.Deaths);
  EXPECT_EQ(mobs.GetSelItem(3), nullptr);
  EXPECT_EQ(mobs.GetSelItem(-1), nullptr);
  EXPECT_EQ(report.GetFarms().GetSelCount(), 0);
}

TEST(CustomReportTemplateTest, TheProgramRunHasOneTemplate) {
  EXPECT_EQ(&CustomReportTemplate(), &CustomReportTemplate());
}

// A farm block of 2 rows and three mob blocks of 3: rows are counted over the blocks, a suppressed block left out.
TEST(CustomReportItemListTest, RowsAreFoundByTheirBlock) {
  TCustomReportItemList items;
  EXPECT_EQ(items.GetRowCount(), 0);
  int r = -1;
  EXPECT_EQ(items.FindByRow(0, r), nullptr);
  // Neither the counts nor the search need a farm or mob, so the blocks are given none.
  items.Add(nullptr, 2, false);
  for (int mob = 0; mob < 3; ++mob) items.Add(nullptr, 3, true);
  EXPECT_EQ(items.GetCount(), 4);
  EXPECT_EQ(items.GetRowCount(), 11);
  // The blocks start at rows 0, 2, 5 and 8, so row 7 is row 7 - 5 = 2 of item 2. Row 11 follows
  // row 10, where r was 2, and so shows that a miss sets r back to 0.
  const struct {
    int row, item, r;
  } kRows[] = {{0, 0, 0}, {1, 0, 1}, {2, 1, 0}, {7, 2, 2}, {8, 3, 0}, {10, 3, 2}, {11, -1, 0}, {-1, -1, 0}};
  for (const auto& c : kRows) {
    SCOPED_TRACE(c.row);
    const TCustomReportItem* item = items.FindByRow(c.row, r);
    EXPECT_EQ(item, c.item < 0 ? nullptr : &items.GetItem(c.item));
    EXPECT_EQ(r, c.r);
  }
  // Item 1 gives up its three rows but keeps its place in the list: 11 - 3 = 8 rows, and row 2 is
  // now the first of item 2.
  items.GetItem(1).SetSuppressed(true);
  EXPECT_EQ(items.GetRowCount(), 8);
  EXPECT_EQ(items.FindByRow(2, r), &items.GetItem(2));
  items.Clear();
  EXPECT_EQ(items.GetCount(), 0);
}

}  // namespace
