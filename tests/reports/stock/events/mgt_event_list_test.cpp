// The management-events report's list and cells: which treatments a selection shows, their order, the unit filter,
// and the withholding, safe-date and expiry cells.
#include "reports/stock/events/mgt_event_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/draw/color_utils.h"
#include "common/series/missing_integer.h"
#include "controls/palette/report_colors.h"
#include "reports/stock/events/mgt_event_cells.h"
#include "report_cells.h"
#include "stock_events_plan.h"

namespace {

class MgtEventListTest : public ::testing::Test {
protected:
  MgtEventListTest()
      : FSheep(S.AddEnterprise(spSheep, "Sheep")),
        FBeef(S.AddEnterprise(spBeef, "Beef")),
        FEwes(S.AddMob(FSheep, "Ewes")),
        FHoggets(S.AddMob(FSheep, "Hoggets")),
        FSteers(S.AddMob(FBeef, "Steers")) {}

  std::vector<std::string> Treatments() const {
    std::vector<std::string> names;
    for (int i = 0; i < FList.GetCount(); ++i) names.push_back(FList.GetItem(i).Event->GetTreatment());
    return names;
  }
  std::string Text(TBandType ABand, int ACol, int ARow) const {
    return AskTableCell(FCells, ABand, ACol, ARow)->Text();
  }

  TStockEventsPlan S;
  TEnterprise& FSheep;
  TEnterprise& FBeef;
  TMob& FEwes;
  TMob& FHoggets;
  TMob& FSteers;
  TMgtEventList FList;
  TMgtEventCells FCells{FList};
};

// A plan's treatments by date; on one day by each mob's place in its own enterprise, so the beef enterprise's first
// mob comes before the sheep enterprise's second; other events and null treatments are left out.
TEST_F(MgtEventListTest, APlanListsItsTreatmentsByDateThenByTheMobsPlaceInItsEnterprise) {
  S.AddTreatment(FHoggets, S.Day(2022, 9, 1), "Drench hoggets", 0);
  S.AddTreatment(FEwes, S.Day(2022, 10, 1), "Vaccinate", 0);
  S.AddTreatment(FSteers, S.Day(2022, 9, 1), "Drench steers", 0);
  S.AddTreatment(FEwes, S.Day(2022, 8, 1), "Null", 0).SetIsNull(true);
  S.AddDeath(FEwes, S.Day(2022, 8, 2), 3, 0, "");
  FEwes.GetEvents().RefreshSets();
  FList.FillFromPlan(S.Plan, -1);
  FList.Sort();
  EXPECT_EQ(Treatments(), (std::vector<std::string>{"Drench steers", "Drench hoggets", "Vaccinate"}));
  EXPECT_EQ(FList.GetItem(0).MobIndex, 0);
  EXPECT_EQ(FList.GetItem(1).MobIndex, 1);

  FList.Clear();
  FList.FillFromEnterprise(FSheep, -1);
  FList.Sort();
  EXPECT_EQ(Treatments(), (std::vector<std::string>{"Drench hoggets", "Vaccinate"}));

  // The mob column: the mob's name for an enterprise, with its enterprise's for a plan, hidden for one mob.
  const struct {
    char code;
    double width;
    const char* name;
  } kCases[] = {{'E', 1, "Hoggets"}, {'P', 2, "Sheep: Hoggets"}, {'M', 0, "Hoggets"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.code);
    FCells.SetCode(c.code);
    EXPECT_EQ(Text(btData, 1, 0), c.name);
    EXPECT_EQ(AskTableCell(FCells, btColHeader, 1, 0)->ColWidth(), c.width);
  }
}

// With a unit selected a treatment counts only when the mob was in that unit on its day.
TEST_F(MgtEventListTest, AUnitKeepsTheTreatmentsGivenWhileTheMobWasInIt) {
  S.AddUnits();
  FEwes.SetInitialUnit(1);
  S.MoveToUnit(FEwes, S.Day(2022, 10, 1), 0);
  S.AddTreatment(FEwes, S.Day(2022, 9, 1), "In unit 1", 0);
  S.AddTreatment(FEwes, S.Day(2022, 11, 1), "In unit 0", 0);
  const struct {
    int unit;
    std::vector<std::string> want;
  } kCases[] = {{-1, {"In unit 1", "In unit 0"}}, {0, {"In unit 0"}}, {1, {"In unit 1"}}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.unit);
    FList.Clear();
    FList.FillFromMob(FEwes, c.unit);
    EXPECT_EQ(Treatments(), c.want);
  }
}

// Withholding days give the first safe day; none leave both cells blank, as a missing expiry date does.
TEST_F(MgtEventListTest, TheWithholdingSafeDateAndExpiryCells) {
  TMgtEvent& drench = S.AddTreatment(FEwes, S.Day(2022, 12, 20), "Drench", 21);
  drench.SetProduct("Matrix");
  drench.SetNumberTreated(250);
  drench.SetComment("after scanning");
  drench.GetExpiryDate().SetAsDate(S.Day(2024, 3, 31));
  S.AddTreatment(FEwes, S.Day(2023, 3, 1), "Tag", 0);
  S.AddTreatment(FEwes, S.Day(2023, 3, 1), "Pour-on", 14);
  FList.FillFromMob(FEwes, -1);
  FList.Sort();
  FCells.SetCode('E');
  ASSERT_EQ(FList.GetCount(), 3);

  const std::vector<std::string> header = {"Date",        "Mob",              "Number",    "Treatment", "Product",
                                           "Expiry Date", "Withholding Days", "Safe Date", "Comment"};
  for (int col = 0; col < 9; ++col) EXPECT_EQ(Text(btColHeader, col, 0), header[static_cast<size_t>(col)]);
  const std::vector<std::string> drenchRow = {"20 Dec 22", "Ewes", "250",       "Drench",        "Matrix",
                                              "31 Mar 24", "21",   "11 Jan 23", "after scanning"};
  for (int col = 0; col < 9; ++col) EXPECT_EQ(Text(btData, col, 0), drenchRow[static_cast<size_t>(col)]) << col;
  EXPECT_EQ(Text(btData, 3, 1), "Tag");
  for (int col : {5, 6, 7}) EXPECT_EQ(Text(btData, col, 1), "") << col;
  EXPECT_EQ(Text(btData, 7, 2), "16 Mar 23");

  // Rows alternate white and shaded; the last has a shadow below, the last column one on the right.
  const auto cell = [this](int ACol, int ARow) { return AskTableCell(FCells, btData, ACol, ARow); };
  EXPECT_EQ(cell(0, 0)->Color(), kDataRowColor);
  EXPECT_EQ(cell(0, 1)->Color(), GetRowShadingColor(true));
  EXPECT_EQ(cell(0, 2)->Frame().Bottom().Width(), 2);
  EXPECT_EQ(cell(8, 1)->Frame().Right().Width(), 2);
  EXPECT_EQ(cell(2, 0)->Alignment(), caCenterRight);
  EXPECT_EQ(cell(8, 0)->Alignment(), caLeft);
  EXPECT_EQ(cell(4, 0)->Alignment(), caCenter);
}

}  // namespace
