// The shearing and velvet reports without widgets: which harvests are listed and in what order, the unit filter, the
// totals, and the cells of the headings, the mob column and the total row.
#include "reports/stock/events/product_event_list.h"

#include <gtest/gtest.h>

#include <string>

#include "common/draw/color_utils.h"
#include "common/series/missing_integer.h"
#include "common/series/missing_single.h"
#include "controls/palette/report_colors.h"
#include "model/core/farm_context.h"
#include "model/core/farmlet_data.h"
#include "model/core/farmlet_list.h"
#include "model/events/shear.h"
#include "model/stock/velvet.h"
#include "reports/stock/events/product_event_cells.h"
#include "reports/stock/events/report_cells.h"
#include "support/enterprise_plan.h"

namespace {

// Adds a shearing with fixed figures: 4.5 kg of fleece a head at 6.00 a kg, and 3.50 a head to
// shear. The costs expected in the tests follow from these, so 300 head cost 300 * 3.5 = 1050. A
// negative AShorn leaves the number shorn as the new event has it, while 0 is written as an actual
// count of nobody.
TShear& AddShearing(TMob& AMob, double ADate, int32_t AShorn, TShearType AType = stNormal) {
  // The class info decides which class is created, so the cast must name that same class.
  auto& shear = *static_cast<TShear*>(AMob.GetEvents().AddEvent(&TShear::ClassInfo()));
  shear.SetEventDate(ADate);
  shear.SetShearType(AType);
  if (AShorn >= 0) shear.GetActualNumberShorn().SetValue(AShorn);
  shear.GetActualFleeceWeight().SetValue(4.5f);
  shear.GetActualPricePerKg().SetValue(6.0f);
  shear.GetActualShearCostPerHead().SetValue(3.5f);
  // The refresh comes after the setters, so it sees the event's final date, type and numbers.
  AMob.GetEvents().RefreshSets();
  return shear;
}

// The velvet counterpart, with 2 kg a head at 100 a kg and a cost of 10 a head: 50 head bring in
// 50 * 2 * 100 = 10000.
TVelvet& AddVelveting(TMob& AMob, double ADate, int32_t AHead) {
  auto& velvet = *static_cast<TVelvet*>(AMob.GetEvents().AddEvent(&TVelvet::ClassInfo()));
  velvet.SetEventDate(ADate);
  velvet.SetActualNumberVelveted(AHead);
  velvet.SetActualVelvetWeight(2.0f);
  velvet.SetActualPricePerKg(100.0f);
  velvet.SetActualCostPerHead(10.0f);
  AMob.GetEvents().RefreshSets();
  return velvet;
}

class ProductEventListTest : public ::testing::Test {
protected:
  ProductEventListTest()
      : FSheep(S.AddEnterprise(spSheep, "Sheep")), FEwes(S.AddMob(FSheep, "Ewes")),
        FHoggets(S.AddMob(FSheep, "Hoggets")) {}

  static double Day(int AYear, int AMonth, int ADay) { return EncodeDate(AYear, AMonth, ADay); }

  // Members are initialised in the order declared, so the plan must stay above the references that
  // the constructor gets from it, and FSheep above the two mobs added to it.
  TEnterprisePlan S;
  TEnterprise& FSheep;
  TMob& FEwes;
  TMob& FHoggets;
};

TEST_F(ProductEventListTest, HarvestsInDateOrderThenMobOrderWithTotals) {
  // The harvests are entered neither by date nor by mob: the hoggets' goes in first, yet on the
  // shared day, 2 November, the ewes must lead because they were added to the enterprise first.
  AddShearing(FHoggets, Day(2020, 11, 2), 200);
  TShear& late = AddShearing(FEwes, Day(2021, 2, 1), 100, stCrutch);
  TShear& early = AddShearing(FEwes, Day(2020, 11, 2), 300);
  AddShearing(FEwes, Day(2021, 3, 1), 0);  // nobody shorn: not listed
  // A harvest of the other kind: it must not raise the shearing list's count of 3, and it is the
  // single row of the velvet list below.
  AddVelveting(FEwes, Day(2020, 12, 1), 50);

  TProductEventList list(pkShearing);
  // A unit of -1 means no unit filter.
  list.FillFromEnterprise(FSheep, -1);
  list.Sort();
  ASSERT_EQ(list.GetCount(), 3);
  EXPECT_EQ(list.GetItem(0).Event, &early);
  EXPECT_EQ(list.GetItem(1).Mob, &FHoggets);
  EXPECT_EQ(list.GetItem(2).Event, &late);  // a crutching is listed like a shearing
  const TProductEventList::TValues v = list.Values(0);
  EXPECT_EQ(v.Number, 300);
  EXPECT_FLOAT_EQ(static_cast<float>(v.PerHead), 4.5f);
  // Fleece and income are compared with the event's own totals, the cost with a figure worked by
  // hand.
  EXPECT_NEAR(v.Total, early.GetTotalFleece(), 1e-3);
  EXPECT_NEAR(v.Income, early.GetTotalPrice(), 1e-3);
  EXPECT_NEAR(v.Cost, 300 * 3.5, 1e-3);
  const TProductEventList::TValues sum = list.Totals();
  // 300 + 200 + 100 head, the shearing of nobody adding nothing; at 3.5 a head the cost is 2100.
  EXPECT_EQ(sum.Number, 600);
  EXPECT_NEAR(sum.Cost, 600 * 3.5, 1e-3);

  TProductEventList velvet(pkVelvet);
  velvet.FillFromEnterprise(FSheep, -1);
  ASSERT_EQ(velvet.GetCount(), 1);
  EXPECT_NEAR(velvet.Totals().Income, velvet.Values(0).Income, 1e-6);
  EXPECT_NEAR(velvet.Values(0).Income, 50 * 2.0 * 100, 1e-3);
}

// Same-day harvests of two enterprises keep the enterprises' order; a unit selected keeps the mobs in that unit on
// the day.
TEST_F(ProductEventListTest, EnterprisesKeepTheirOrderAndUnitsFilter) {
  TEnterprise& second = S.AddEnterprise(spSheep, "Trading");
  TMob& lambs = S.AddMob(second, "Lambs");
  // The second enterprise's shearing is entered first, so the order expected below cannot come
  // from the order of entry.
  AddShearing(lambs, Day(2020, 11, 2), 40);
  AddShearing(FHoggets, Day(2020, 11, 2), 200);
  TProductEventList list(pkShearing);
  list.FillFromPlan(S.Plan, -1);
  list.Sort();
  ASSERT_EQ(list.GetCount(), 2);
  EXPECT_EQ(list.GetItem(0).Mob, &FHoggets);
  EXPECT_EQ(list.GetItem(1).Mob, &lambs);

  TFarmletData& units = S.Plan.GetFarmlets();
  while (units.Count() < 2) units.GetList().AddItem();
  FHoggets.SetInitialUnit(1);
  lambs.SetInitialUnit(0);
  // The initial units have just changed, so each mob's allocation is touched before a fill asks
  // which unit the mob was in.
  for (TMob* mob : {&FHoggets, &lambs}) mob->GetAllocation().TouchAll();
  for (int unit : {0, 1}) {
    SCOPED_TRACE(unit);
    // Cleared before each fill, so that the count of 1 is for this unit alone.
    list.Clear();
    list.FillFromPlan(S.Plan, unit);
    ASSERT_EQ(list.GetCount(), 1);
    EXPECT_EQ(list.GetItem(0).Mob, unit == 1 ? &FHoggets : &lambs);
  }
}

TEST_F(ProductEventListTest, CellsOfHeadingsMobColumnAndTotal) {
  AddShearing(FEwes, Day(2020, 11, 2), 300);
  TProductEventList list(pkShearing);
  list.FillFromEnterprise(FSheep, -1);
  TProductEventCells cells(list);
  cells.SetCurrency(S.Farm->GetContext().GetDollarSign());
  // Each case names one cell by band, column and row. The headings have two rows, so column 5
  // gives "Wool Income $" in row 0 and "per kg" in row 1.
  const struct {
    const char* name;
    TBandType band;
    int col, row;
    const char* want;
  } kCases[] = {
      {"date", btColHeader, 0, 0, "Date"},     {"mob", btColHeader, 1, 0, "Mob"},
      {"number", btColHeader, 2, 0, "Number"}, {"shorn", btColHeader, 2, 1, "Shorn"},
      {"fleece", btColHeader, 3, 0, "Fleece Wt kg"}, {"income", btColHeader, 5, 0, "Wool Income $"},
      {"cost", btColHeader, 8, 0, "Shear Cost $"},   {"per kg", btColHeader, 5, 1, "per kg"},
      {"shorn row", btData, 2, 0, "300"},       {"mob name", btData, 1, 0, "Ewes"},
      {"total", btTotal, 0, 0, "Total"},        {"total shorn", btTotal, 2, 0, "300"},
      {"no total per head", btTotal, 3, 0, ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(AskTableCell(cells, c.band, c.col, c.row)->Text(), c.want);
  }
  // The income heading spans columns 5, 6 and 7, which is why the cost heading is asked for at
  // column 8.
  EXPECT_EQ(AskTableCell(cells, btColHeader, 5, 0)->ColSpan(), 3);
  EXPECT_EQ(AskTableCell(cells, btData, 1, 0)->Alignment(), caLeft);
  // The mob column's width before any selection code has been set.
  EXPECT_EQ(AskTableCell(cells, btData, 1, 0)->ColWidth(), 1.5);
  // One row: the total takes the shading of the second row.
  EXPECT_EQ(AskTableCell(cells, btTotal, 0, 0)->Color(), GetRowShadingColor(true));

  const struct {
    char code;
    double width;
    std::string text;
  } kMobColumn[] = {{'M', 0, ""}, {'G', 1, ""}, {'P', 2, FEwes.LongName()}, {'F', 2, FEwes.LongName()}};
  for (const auto& c : kMobColumn) {
    SCOPED_TRACE(c.code);
    // The same cells object is given one code after another, so width and text must follow the
    // latest code. With 'M' and 'G' the name is blank as well as the column narrower.
    cells.SetCode(c.code);
    EXPECT_EQ(AskTableCell(cells, btData, 1, 0)->ColWidth(), c.width);
    EXPECT_EQ(AskTableCell(cells, btData, 1, 0)->Text(), c.text);
    EXPECT_EQ(AskTableCell(cells, btColHeader, 1, 0)->ColWidth(), c.width);
  }

  S.Farm->GetContext().SetRegion(TFarmContext::kRegionUK);
  // The currency sign is handed over as a value of its own, so it is passed again once the region
  // has changed.
  cells.SetCurrency(S.Farm->GetContext().GetDollarSign());
  EXPECT_EQ(AskTableCell(cells, btColHeader, 5, 0)->Text(), "Wool Income £");

  // The velvet report's words, shaded date and white total.
  AddVelveting(FEwes, Day(2020, 12, 1), 50);
  TProductEventList velvet(pkVelvet);
  velvet.FillFromMob(FEwes, -1);
  // These cells are never given a currency, so their headings show "$" although the farm's region
  // is now the UK.
  TProductEventCells velvetCells(velvet);
  EXPECT_EQ(AskTableCell(velvetCells, btColHeader, 2, 1)->Text(), "Velveted");
  EXPECT_EQ(AskTableCell(velvetCells, btColHeader, 3, 0)->Text(), "Velvet Wt kg");
  EXPECT_EQ(AskTableCell(velvetCells, btColHeader, 5, 0)->Text(), "Velvet Income $");
  EXPECT_EQ(AskTableCell(velvetCells, btColHeader, 8, 0)->Text(), "Velveting Cost $");
  EXPECT_TRUE(AskTableCell(velvetCells, btData, 0, 0)->Shaded());
  EXPECT_EQ(AskTableCell(velvetCells, btData, 1, 0)->Alignment(), caCenter);
  // The velvet total keeps the plain row colour after one data row, where the shearing total above
  // took the shading.
  EXPECT_EQ(AskTableCell(velvetCells, btTotal, 0, 0)->Color(), kDataRowColor);
  EXPECT_EQ(AskTableCell(velvetCells, btTotal, 2, 0)->Text(), "50");
}

}  // namespace
