// The cell rules of the annual report's tabs over the annual farm: what each tab shows, with the farm context's
// words, and the cells a zero divisor leaves empty.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/core/plan.h"
#include "common/day_number.h"
#include "model/events/event_list.h"
#include "model/events/mate_wean.h"
#include "model/events/mating_count.h"
#include "model/events/mating_numbers.h"
#include "model/events/mating_period.h"
#include "model/events/mating_period_group.h"
#include "model/events/mating_period_list.h"
#include "model/finance/annual_financial.h"
#include "model/events/sale.h"
#include "model/land/pastoral_block.h"
#include "model/stock/stock_class.h"
#include "model/stock/stock_class_list.h"
#include "reports/summary/annual/annual_cells.h"
#include "reports/summary/annual/annual_fixture.h"
#include "support/farm_set_env.h"
#include "support/test_mating.h"

using Row = std::vector<std::string>;

// AnnualGroupShape is called with 12 and 3. The first number sets the data rows of the monthly
// tabs; the second adds columns to the enterprise tabs, one each for most of them (2 + 3 = 5) and
// two each for "Ent.Breed" (2 + 2 × 3 = 8).
TEST(AnnualCells, Shapes) {
  const struct {
    int group;
    const char* caption;
    int header, cols, data, total;
  } kShapes[] = {
      {agPGR, "PGR", 2, 2, 12, 2},           {agSupply, "Supply", 2, 4, 6, 0},
      {agDemandMth, "Demand(Mth)", 2, 5, 12, 2}, {agDemand, "Demand", 2, 4, 7, 0},
      {agRepro, "Repro", 2, 6, 14, 0},       {agReproDiag, "Repro(diag)", 2, 6, 6, 0},
      {agFinancial, "Financial", 2, 5, 27, 0}, {agEntSumm, "Ent.Summ", 2, 5, 7, 0},
      {agEntFinish, "Ent.Finish", 2, 5, 12, 0}, {agEntBreed, "Ent.Breed", 3, 8, 12, 0},
      {agEntSale, "Ent.Sale", 2, 5, 24, 0},  {agProfit, "Profit", 1, 4, 16, 0},
      {agIndices, "Indices", 1, 2, 10, 0},   {agCapital, "Capital", 1, 5, 16, 0},
      {agExpenditure, "Expenditure", 1, 4, 21, 0},
  };
  for (const auto& s : kShapes) {
    SCOPED_TRACE(s.caption);
    const TAnnualGroupShape shape = AnnualGroupShape(s.group, 12, 3);
    EXPECT_STREQ(shape.Caption, s.caption);
    EXPECT_EQ(shape.HeaderRows, s.header);
    EXPECT_EQ(shape.Cols, s.cols);
    EXPECT_EQ(shape.DataRows, s.data);
    EXPECT_EQ(shape.TotalRows, s.total);
    // The accounts tabs are recognised by order alone: agProfit and each tab in the table numbered
    // after it count as accounts. A new tab's place in the enumeration therefore decides which
    // side it falls on.
    EXPECT_EQ(IsAnnualAccountsGroup(s.group), s.group >= agProfit);
  }
  // With no enterprises only the two leading columns remain. The two total rows of the monthly
  // tabs do not shrink with the number of months, as the one-month case below shows.
  EXPECT_EQ(AnnualGroupShape(agEntSumm, 1, 0).Cols, 2);
  EXPECT_EQ(AnnualGroupShape(agEntBreed, 1, 0).Cols, 2);
  EXPECT_EQ(AnnualGroupShape(agPGR, 1, 0).DataRows, 1);
  EXPECT_EQ(AnnualGroupShape(agDemandMth, 1, 0).TotalRows, 2);
  // The button's caption is kept apart from the tab's own: the capital D here differs from
  // "Repro(diag)" in the table above, so the two strings cannot be shared.
  EXPECT_STREQ(AnnualButtonCaption(agReproDiag), "Repro(Diag)");
  EXPECT_EQ(AnnualButtonWidth(agDemandMth), 70);
  EXPECT_EQ(AnnualButtonWidth(agFinancial), 65);
}

// The three figure columns divide the same farm amounts by 180, 200 and 220 ha. FCons is set on
// the finished source, not on the plan, so the conserved feed must be read from the source's
// figures: 90 000 kg over 180 ha is 0.50 t/ha, over 220 ha 0.41.
TEST(AnnualCells, SupplyAndDemand) {
  TAnnualFarm farm;
  TAnnualSource source = MakeAnnualSource(&farm.GetPlan());
  source.Figures.FCons = 90000;  // kg DM conserved
  EXPECT_EQ(AnnualRow(agSupply, 0, 0, 3, source), (Row{"Area (ha)", "180", "200", "220"}));
  // Potential production is one figure in the three columns, 1 300 000 kg ÷ 220 ha = 5.91 t/ha,
  // unlike the rows below, which fall as the area grows.
  EXPECT_EQ(AnnualRow(agSupply, 1, 0, 3, source),
            (Row{"Potential Pasture Production (tDM/ha)", "5.91", "5.91", "5.91"}));
  EXPECT_EQ(AnnualRow(agSupply, 4, 1, 3, source), (Row{"5.00", "4.50", "4.09"}));
  EXPECT_EQ(AnnualRow(agSupply, 5, 1, 3, source), (Row{"0.50", "0.45", "0.41"}));
  EXPECT_EQ(AnnualText(abHeader, agSupply, 2, 0, source), "Effective");
  EXPECT_EQ(AnnualText(abHeader, agSupply, 3, 1, source), "Area");

  // The feed eaten is 1 500 000 kg: ÷ 180 ha = 8.33 t, ÷ 220 ha = 6.82 t. Kilograms eaten per
  // kilogram of product do not depend on area: 1 500 000 ÷ 30 000 = 50.0 in each column, where 30
  // 000 kg is also the 167 kg/ha of the row above times 180 ha.
  EXPECT_EQ(AnnualRow(agDemand, 0, 0, 3, source), (Row{"Total Feed Eaten (tDM/ha)", "8.33", "7.50", "6.82"}));
  EXPECT_EQ(AnnualRow(agDemand, 1, 1, 3, source), (Row{"10.0", "10.0", "10.0"}));
  EXPECT_EQ(AnnualRow(agDemand, 2, 1, 3, source), (Row{"15.2", "13.6", "12.4"}));
  EXPECT_EQ(AnnualRow(agDemand, 3, 0, 3, source), (Row{"Live Wt. Wintered (1 Jul) (kg/ha)", "500", "450", "409"}));
  EXPECT_EQ(AnnualRow(agDemand, 4, 1, 3, source), (Row{"167", "150", "136"}));
  EXPECT_EQ(AnnualRow(agDemand, 5, 1, 3, source), (Row{"50.0", "50.0", "50.0"}));
  EXPECT_EQ(AnnualRow(agDemand, 6, 0, 1, source), (Row{"Sheep:Beef:Deer Ratio", "80:20:0"}));

  // The region moves the wintering date from 1 July to 1 January. A new source is made after the
  // change, so that the caption is read under the new region.
  farm.SetUK();
  EXPECT_EQ(AnnualText(abData, agDemand, 0, 3, MakeAnnualSource(&farm.GetPlan())),
            "Live Wt. Wintered (1 Jan) (kg/ha)");
}

// Thirteen months from July hold that month twice. The opening live weights of both are summed,
// not averaged, and the last one does not replace the first.
TEST(AnnualCells, TwoJulysAddBothOpenings) {
  TAnnualFarm farm(13);
  farm.SecondJuly = 45000;
  const TAnnualSource source = MakeAnnualSource(&farm.GetPlan());
  EXPECT_EQ(AnnualText(abData, agDemand, 1, 3, source), "750");  // (90 000 + 45 000) ÷ 180
}

// The block's area and the filled land are both emptied before the source is made. The area row
// still prints 0, while each row that would divide by it is blank, which is why the loop starts at
// row 1.
TEST(AnnualCells, ABlockWithoutAreaShowsOnlyItsArea) {
  TAnnualFarm farm;
  static_cast<TPastoralBlock&>(*farm.GetPlan().GetPastoralBlocks().GetItem(0)).SetArea(0);
  farm.Farm.HandFillLand({});
  const TAnnualSource source = MakeAnnualSource(&farm.GetPlan());
  EXPECT_EQ(AnnualRow(agSupply, 0, 1, 3, source), (Row{"0", "0", "0"}));
  for (int r = 1; r < 6; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(AnnualRow(agSupply, r, 1, 3, source), (Row{"", "", ""}));
  }
}

TEST(AnnualCells, PerMonthAndTotalRows) {
  TAnnualFarm farm;
  const TAnnualSource source = MakeAnnualSource(&farm.GetPlan());
  EXPECT_EQ(AnnualText(abData, agPGR, 0, 0, source), "Jul 23");
  EXPECT_EQ(AnnualText(abData, agPGR, 0, 11, source), "Jun 24");
  // July: 1 300 000 kg over 31 days and 220 farm ha.
  EXPECT_EQ(AnnualText(abData, agPGR, 1, 0, source), "190.6");
  // A month without growth shows 0.0, not a blank: its divisor, days times hectares, is not zero.
  EXPECT_EQ(AnnualText(abData, agPGR, 1, 1, source), "0.0");
  // The daily total divides by the days of the whole run, and July 2023 to June 2024 holds 29
  // February: 1 300 000 ÷ 220 ÷ 366 = 16.1, where 365 days would give 16.2.
  EXPECT_EQ(AnnualRow(agPGR, 0, 0, 1, source, abTotal), (Row{"Total/ha/d", "16.1"}));
  EXPECT_EQ(AnnualRow(agPGR, 1, 0, 1, source, abTotal), (Row{"Total/ha", "5909"}));
  EXPECT_EQ(AnnualText(abHeader, agPGR, 0, 0, source), "(excl. N)");
  EXPECT_EQ(AnnualText(abHeader, agDemandMth, 4, 1, source), "Grazing (Test)");
  // Demand(Mth) reads the demand without sheds: 1 350 000 kg in July.
  EXPECT_EQ(AnnualRow(agDemandMth, 0, 1, 4, source), (Row{"241.9", "217.7", "197.9", "241.9"}));
  // The totals are the July demand per hectare: 1 350 000 ÷ 180, 200 and 220 ha. The fourth
  // column, headed "Grazing (Test)", divides by 180 ha again and so repeats the first.
  EXPECT_EQ(AnnualRow(agDemandMth, 1, 1, 4, source, abTotal), (Row{"7500", "6750", "6136", "7500"}));
}

// Shares are rounded one by one: 62.5 goes down to 62 and 37.5 up to 38, both to the even number.
// Three zero shares must give "0:0:0", so the text may not depend on dividing by their sum.
TEST(AnnualCells, SpeciesRatioAndWinteredCaption) {
  EXPECT_EQ(SpeciesRatioText(80, 20, 0), "80:20:0");
  EXPECT_EQ(SpeciesRatioText(62.5f, 37.5f, 0), "62:38:0") << "each share halves to even";
  EXPECT_EQ(SpeciesRatioText(0, 0, 0), "0:0:0");
  EXPECT_EQ(SpeciesRatioText(100, 0, 0), "100:0:0");
  EXPECT_EQ(WinteredCaption(1), "Live Wt. Wintered (1 Jan) (kg/ha)");
}

TEST(AnnualCells, Financial) {
  TAnnualFarm farm;
  const TAnnualSource source = MakeAnnualSource(&farm.GetPlan());
  // Rows 20 to 26 show how the divisor arises: (2400 − 1900) × 200 ha = 100 000 kg of cover
  // change, taken from 1 300 000 leaves 1 200 000. Gross income of 96 000 over that is 8.0 c/kg,
  // over the 1 500 000 kg eaten 6.4 c/kg, and over 180 ha 533 $/ha. Rows 6 to 17 are four rows per
  // species; the third species eats nothing, so its rows are blank.
  const struct {
    int row;
    Row want;
  } kRows[] = {
      {0, {"c/kg Pot. Pasture DM", "8.0", "8.0", "8.0"}}, {1, {"c/kg DM Eaten", "6.4", "6.4", "6.4"}},
      {2, {"$/ha", "533", "480", "436"}},                  {3, {"c/kg Pot. Pasture DM", "3.5", "3.5", "3.5"}},
      {4, {"c/kg DM Eaten", "2.8", "2.8", "2.8"}},         {5, {"$/ha", "233", "210", "191"}},
      {6, {"GI / DM Eaten (c/kg)", "5.8", "5.8", "5.8"}},  {7, {"GM / DM Eaten (c/kg)", "2.5", "2.5", "2.5"}},
      {8, {"kg DM Eaten / kg Product", "50.0", "50.0", "50.0"}}, {9, {"GI / Product (c/kg)", "291.7", "291.7", "291.7"}},
      {10, {"GI / DM Eaten (c/kg)", "8.7", "8.7", "8.7"}}, {11, {"GM / DM Eaten (c/kg)", "4.0", "4.0", "4.0"}},
      {12, {"kg DM Eaten / kg Product", "50.0", "50.0", "50.0"}}, {13, {"GI / Product (c/kg)", "433.3", "433.3", "433.3"}},
      {14, {"GI / DM Eaten (c/kg)", "", "", ""}},          {17, {"GI / Product (c/kg)", "", "", ""}},
      {18, {"GI (ex.Cash Crop)", "96000", "96000", "96000"}}, {19, {"GM (ex.Cash Crop)", "42000", "42000", "42000"}},
      {20, {"Pot DM (unweighted)", "1300000", "1300000", "1300000"}}, {21, {"Start Cover", "1900", "1900", "1900"}},
      {22, {"End Cover", "2400", "2400", "2400"}},        {23, {"Cover Change", "500", "500", "500"}},
      {24, {"Area (ha)", "200", "200", "200"}},           {25, {"Cover Change * Area", "100000", "100000", "100000"}},
      {26, {"Pot DM (less Cover Change)", "1200000", "1200000", "1200000"}},
  };
  for (const auto& r : kRows) {
    SCOPED_TRACE(r.row);
    // Column 0 is left out here because it carries group headings such as "Diagnostic", which is
    // checked on its own below.
    EXPECT_EQ(AnnualRow(agFinancial, r.row, 1, 4, source), r.want);
  }
  EXPECT_EQ(AnnualText(abData, agFinancial, 0, 18, source), "Diagnostic");
  farm.SetUK();
  const TAnnualSource uk = MakeAnnualSource(&farm.GetPlan());
  EXPECT_EQ(AnnualText(abData, agFinancial, 1, 0, uk), "p/kg Pot. Pasture DM");
  EXPECT_EQ(AnnualText(abData, agFinancial, 1, 2, uk), "£/ha");
}

TEST(AnnualCells, Accounts) {
  TAnnualFarm farm;
  // The accounts are filled before the source is made, so that the source takes in the recorded
  // income, expenses, assets and liabilities.
  farm.FillAccounts();
  const TAnnualSource source = MakeAnnualSource(&farm.GetPlan());
  // Per hectare means 220 ha and per tDM the 1200 t left after the cover change: wool 15 000 gives
  // 68.18 and 12.50. The indices use their own GFI of 104 000, not the profit tab's total income
  // of 107 000, so their EFS is 104 000 − 60 000 = 44 000 against 47 000. Equity is 2 720 000 −
  // 780 000 = 1 940 000, up 140 000 from 2 600 000 − 800 000. Rows without an amount are blank,
  // not 0.
  const struct {
    int group;
    int row;
    Row want;
  } kRows[] = {
      {agProfit, 1, {"Wool Income", "15000", "68.18", "12.50"}},
      {agProfit, 3, {"Gross Sheep Income", "73000", "331.82", "60.83"}},
      {agProfit, 11, {"Gross Farm(Stock) Income", "99000", "450.00", "82.50"}},
      {agProfit, 12, {"Other Income", "8000", "36.36", "6.67"}},
      {agProfit, 13, {"Total Income", "107000", "486.36", "89.17"}},
      {agProfit, 14, {"Farm Working Expenses", "60000", "272.73", "50.00"}},
      {agProfit, 15, {"Economic Farm Surplus", "47000", "213.64", "39.17"}},
      {agProfit, 7, {"Deer Sales - Purchases", "", "", ""}},
      {agIndices, 0, {"Farm Working Exp. as % GFI", "57.7"}},
      {agIndices, 1, {"Interest and Rent as % GFI", "7.7"}},
      {agIndices, 2, {"Return on Capital", "1.6"}},
      {agIndices, 3, {"Return on Equity", "2.3"}},
      {agIndices, 4, {"Equity Change", "140000"}},
      {agIndices, 5, {"Capital Value / GFI", "26.2"}},
      {agIndices, 6, {"GFI", "104000"}},
      {agIndices, 7, {"EFS", "44000"}},
      {agIndices, 8, {"Capital", "2720000"}},
      {agIndices, 9, {"Equity", "1940000"}},
      {agCapital, 3, {"Capital Value of Sheep (on farm)", "400000", "420000", "1909", "350.00"}},
      {agCapital, 9, {"Total Assets", "2600000", "2720000", "12364", "2266.67"}},
      {agCapital, 10, {"Total Liabilities", "800000", "780000", "3545", "650.00"}},
      {agCapital, 13, {"Crop Gross Margin", "6000", "", "", ""}},
      {agCapital, 15, {"Total \"Other\" Income", "8000", "", "", ""}},
      {agExpenditure, 0, {"Wages", "30000", "136.36", "25.00"}},
      {agExpenditure, 16, {"Total Standing Charges", "10000", "45.45", "8.33"}},
      {agExpenditure, 19, {"Total Farm Working Expenses", "60000", "272.73", "50.00"}},
      {agExpenditure, 20, {"Interest & Rent", "8000", "36.36", "6.67"}},
      {agExpenditure, 8, {"Fencing R&M", "", "", ""}},
  };
  for (const auto& r : kRows) {
    SCOPED_TRACE(std::to_string(r.group) + "/" + std::to_string(r.row));
    // The length of the expected row decides how many columns are read, since the tabs differ in
    // width. A row written too short would pass without checking its last columns.
    EXPECT_EQ(AnnualRow(r.group, r.row, 0, static_cast<int>(r.want.size()) - 1, source), r.want);
  }
  EXPECT_EQ(AnnualText(abHeader, agCapital, 1, 0, source), "Last Year Close $");
  EXPECT_EQ(AnnualText(abHeader, agProfit, 3, 0, source), "$ / tDM");
  EXPECT_EQ(AnnualText(abHeader, agIndices, 0, 0, source), "Index");

  // Without potential growth beyond the cover change the per tDM columns empty.
  farm.Pot2 = 100000;
  // The periods were already filled for the first source. Touch marks them as out of date, so that
  // the next source is built from the changed Pot2.
  farm.GetPlan().GetModelPeriods()->Touch();
  const TAnnualSource low = MakeAnnualSource(&farm.GetPlan());
  // This checks the premise of the next two lines: 100 000 of growth less 100 000 of cover change
  // leaves nothing to divide by. Only the per tDM column then goes blank; the amounts and the per
  // hectare figures stay.
  EXPECT_LE(low.Figures.FPGR2, 0);
  EXPECT_EQ(AnnualRow(agProfit, 15, 1, 3, low), (Row{"47000", "213.64", ""}));
  EXPECT_EQ(AnnualRow(agCapital, 9, 1, 4, low), (Row{"2600000", "2720000", "12364", ""}));
}

// Nothing is recorded, so each of the 21 expenditure rows is blank instead of 0. The figures that
// come from the model remain: GFI falls back to the 96 000 of gross income, and total assets are
// just the 400 000 and 420 000 of sheep.
TEST(AnnualCells, AnEmptyRecordLeavesTheExpenditureBlank) {
  TAnnualFarm farm;
  const TAnnualSource source = MakeAnnualSource(&farm.GetPlan());
  for (int r = 0; r < 21; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(AnnualRow(agExpenditure, r, 1, 3, source), (Row{"", "", ""}));
  }
  EXPECT_EQ(AnnualText(abData, agIndices, 1, 0, source), "");
  EXPECT_EQ(AnnualText(abData, agIndices, 1, 1, source), "");
  EXPECT_EQ(AnnualText(abData, agIndices, 1, 6, source), "96000");
  EXPECT_EQ(AnnualRow(agCapital, 9, 1, 2, source), (Row{"400000", "420000"}));
}

// Enterprise columns start at column 2. "Ent.Breed" gives each enterprise two, adult females then
// young ones, so the second enterprise starts at column 4 there but at column 3 on the summary.
// The name is split over two header rows.
TEST(AnnualCells, EnterpriseSummary) {
  TAnnualFarm farm;
  const TAnnualSource source = MakeAnnualSource(&farm.GetPlan());
  EXPECT_EQ(AnnualText(abHeader, agEntSumm, 2, 0, source), "Romney");
  EXPECT_EQ(AnnualText(abHeader, agEntSumm, 2, 1, source), "Flock");
  EXPECT_EQ(AnnualText(abHeader, agEntSumm, 3, 0, source), "Angus");
  EXPECT_EQ(AnnualText(abHeader, agEntSale, 0, 0, source), "(males include mixed sex)");
  EXPECT_EQ(AnnualText(abHeader, agEntBreed, 2, 2, source), "Ewes");
  EXPECT_EQ(AnnualText(abHeader, agEntBreed, 3, 2, source), "Hoggets");
  EXPECT_EQ(AnnualText(abHeader, agEntBreed, 4, 2, source), "Cows");
  EXPECT_EQ(AnnualText(abHeader, agEntBreed, 5, 2, source), "1-Years");
  EXPECT_EQ(AnnualText(abData, agEntSumm, 1, 0, source), "GM / DM (c/kg)");
  // The sheep enterprise's month periods have no mobs: its feed and product read 0, so only its margin shows.
  EXPECT_EQ(AnnualText(abData, agEntSumm, 2, 0, source), "");
  EXPECT_EQ(AnnualText(abData, agEntSumm, 2, 4, source), "30000");
  EXPECT_EQ(AnnualText(abData, agEntSumm, 0, 4, source), "Diagnostic");
  EXPECT_EQ(AnnualText(abData, agEntFinish, 0, 11, source), "Avg. Lwt. Gain");
  // Each sale block takes four rows, so row 4 is the first row of block 1; six blocks make the
  // tab's 24 rows.
  EXPECT_EQ(AnnualText(abData, agEntSale, 0, 4, source), "Male Offspring");
  EXPECT_EQ(AnnualText(abData, agEntSale, 1, 1, source), "Avg. Sale $/head");
}

TEST(AnnualCells, SaleBlocksSumTheirStockClasses) {
  const TStockClassList& classes = GetStockClassList();
  // A class that is not found gives −1, so a missing class shows up as a failed comparison and not
  // as a null dereference.
  const auto index = [&](const TStockClass* AClass) { return AClass ? AClass->Index() : -1; };
  // Block 1 is the male offspring. The mixed-sex class is counted with the males, as the tab's
  // header says, and the comparison is of vectors, so the order of the classes matters too.
  EXPECT_EQ(EntSaleClasses(spSheep, 1), (std::vector<int>{index(classes.FindBirthClass(sxRam)),
                                                          index(classes.FindBirthClass(sxWether)),
                                                          index(classes.FindBirthClass(sxMixedSheep))}));
  EXPECT_EQ(EntSaleClasses(spBeef, 2), (std::vector<int>{index(classes.Find1YrClass(sxHeifer))}));
  EXPECT_EQ(EntSaleClasses(spDeer, 5), (std::vector<int>{index(classes.Find2YrClass(sxStag)),
                                                         index(classes.Find2YrClass(sxMixedDeer))}));
  // A species without sale blocks and a block number past the last one (5) both give an empty
  // list, so a caller can loop over the result without checking first.
  EXPECT_TRUE(EntSaleClasses(spDairy, 0).empty());
  EXPECT_TRUE(EntSaleClasses(spSheep, 6).empty());
}

TEST(AnnualCells, ReproCaptionsFollowTheRegion) {
  TAnnualFarm farm;
  EXPECT_EQ(AnnualText(abData, agRepro, 0, 5, MakeAnnualSource(&farm.GetPlan())), "Tailing %");
  EXPECT_EQ(AnnualText(abData, agRepro, 0, 0, MakeAnnualSource(&farm.GetPlan())), "Tupping Body Wt (kg)");
  // On this tab column 4 holds a second set of captions, for the deer figures in column 5, so deer
  // rows can be worded differently from those of column 0.
  EXPECT_EQ(AnnualText(abData, agRepro, 4, 6, MakeAnnualSource(&farm.GetPlan())), "Hind Efficiency");
  EXPECT_EQ(AnnualText(abData, agRepro, 5, 0, MakeAnnualSource(&farm.GetPlan())), "") << "no deer: blank";
  EXPECT_EQ(AnnualText(abData, agReproDiag, 0, 5, MakeAnnualSource(&farm.GetPlan())), "Mated Number at Weaning");
  farm.SetUK();
  EXPECT_EQ(AnnualText(abData, agRepro, 0, 5, MakeAnnualSource(&farm.GetPlan())), "Count %");
}

// Without a plan the captions still appear, but each figure is blank, even the area, which prints
// 0 when a plan exists and has no land.
TEST(AnnualCells, NoPlanGivesCaptionsOnly) {
  TFarmSetEnv env(false);
  const TAnnualSource none = MakeAnnualSource(nullptr);
  EXPECT_EQ(AnnualText(abData, agSupply, 0, 0, none), "Area (ha)");
  EXPECT_EQ(AnnualText(abData, agSupply, 1, 0, none), "");
  EXPECT_EQ(AnnualText(abData, agFinancial, 2, 18, none), "");
  EXPECT_EQ(AnnualText(abData, agProfit, 1, 15, none), "");
}

namespace {

// A mating of the mob for the report tabs alone (not in the mob's list): AWeaned weaned of AMated dams mated at
// weaning.
std::unique_ptr<TTestMating> WeanedMating(TMob& AMob, int AWeaned, int AMated) {
  // The caller owns the mating, while the periods it is added to keep only a pointer. It must
  // therefore outlive every source and cell read from those periods.
  auto mating = std::make_unique<TTestMating>(&AMob, spSheep);
  mating->GetWean().SetWeanNumActual(AWeaned);
  mating->GetNumbers().GetWean().SetMatedCount(AMated);
  return mating;
}

// Replaces a mating period list's fill: a period a run month, the matings weaned in AWeanCode.
void HandFillMatings(TAnalysisFarm& AFarm, mating_report::TMatingPeriodList& AList, std::vector<TMating*> AMatings,
                     int AWeanCode) {
  // The handler runs later, when the list is next read. It keeps its own copy of the matings'
  // pointers and of the month, but refers to the farm, which must still exist then.
  AList.SetOnFill([&AFarm, matings = std::move(AMatings), AWeanCode](TPeriodList& APeriods) {
    auto& list = static_cast<mating_report::TMatingPeriodList&>(APeriods);
    // The fill can run again after another Touch; without clearing first the periods would be
    // added twice.
    list.Clear();
    const TMonthRange& run = AFarm.Cal().GetRun();
    int code = run.GetStart1Code();
    // Month codes are year and month run together, so the next one comes from NextMonthCode:
    // 202312 is followed by 202401, not 202313.
    for (int m = 0; m < run.GetCount(); ++m, code = NextMonthCode(code)) {
      mating_report::TMatingPeriod& period = list.Add();
      period.SetStartDate(SubMonthStartDay(code, 1));
      period.SetEndDate(SubMonthEndDay(code, 3));
      // Each run month gets its period, but only the weaning month gets matings; the others stay
      // empty.
      if (code == AWeanCode)
        for (TMating* mating : matings) period.AddMating(mating);
    }
    list.RefreshSets();
  });
  // Touch comes after the handler is set, so that a list filled earlier is filled again by the new
  // handler.
  AList.Touch();
}

}  // namespace

TEST(AnnualCells, ReproductionReadsTheMatingPeriodGroups) {
  TAnnualFarm farm;
  TEnterprise& flock = *farm.GetPlan().GetEnterprises().GetEnterprise(0);
  TMob& ewes = farm.Farm.AddMob(flock, "Ewes");
  const auto adult = WeanedMating(ewes, 1100, 1000);
  const auto hogget = WeanedMating(ewes, 200, 300);
  mating_report::TMatingPeriodGroup& sheep = *farm.GetPlan().GetMatingPeriods(spSheep);
  // The species' lists are filled separately: the list of all matings does not pass its matings on
  // to the adult and hogget lists, so each must be given its own.
  HandFillMatings(farm.Farm, sheep.GetAll(), {adult.get(), hogget.get()}, 202312);
  HandFillMatings(farm.Farm, sheep.GetAdult(), {adult.get()}, 202312);
  HandFillMatings(farm.Farm, sheep.GetHogget(), {hogget.get()}, 202312);
  // The enterprise has its own group, apart from the species' one. Its hogget list is left
  // unfilled on purpose, for the blank checked below.
  HandFillMatings(farm.Farm, flock.GetMatingPeriods().GetAdult(), {adult.get()}, 202312);
  const TAnnualSource source = MakeAnnualSource(&farm.GetPlan());
  // The overall percentage sets all the weaned against the adults mated only: (1100 + 200) ÷ 1000
  // = 130. Dividing by all 1300 mated would give 100.
  EXPECT_EQ(AnnualRow(agRepro, 7, 0, 1, source), (Row{"Weaning % - Overall", "130"}));
  EXPECT_EQ(AnnualRow(agReproDiag, 4, 0, 5, source), (Row{"Number Weaned", "200", "1100", "1300", "", ""}));
  EXPECT_EQ(AnnualRow(agReproDiag, 5, 1, 3, source), (Row{"300", "1000", "1300"}));
  // "Ent.Breed" reads the enterprise's own groups: its adult females, then its young ones.
  EXPECT_EQ(AnnualText(abData, agEntBreed, 0, 7, source), "Weaning %");
  EXPECT_EQ(AnnualText(abData, agEntBreed, 2, 7, source), "110.0");
  EXPECT_EQ(AnnualText(abData, agEntBreed, 3, 7, source), "") << "no hogget matings: blank";

  // No adult counted at weaning: the overall weaning percentage is empty.
  adult->GetNumbers().GetWean().SetMatedCount(0);
  // Setting the count on the mating is enough without another Touch, because the periods point to
  // it. A new source is made so that the figures are worked out again, now with 0 as divisor
  // although 1300 are still weaned.
  EXPECT_EQ(AnnualText(abData, agRepro, 1, 7, MakeAnnualSource(&farm.GetPlan())), "");
}

// Breeding decides the colour on two tabs only: "Ent.Breed" and the breeding-related cells of
// "Ent.Sale" turn mid-grey (0x808080), while the summary and finishing cells stay black (0).
TEST(AnnualCells, EnterpriseTextGreysByBreeding) {
  TAnnualFarm farm;  // neither enterprise breeds: it has no mob
  const TAnnualSource source = MakeAnnualSource(&farm.GetPlan());
  const auto colour = [&](TAnnualBand ABand, int AGroup, int ACol, int ARow) {
    TReportCell cell(nullptr);
    PaintAnnualCell(cell, ABand, AGroup, ACol, ARow, source);
    return cell.TextColor();
  };
  EXPECT_EQ(colour(abHeader, agEntSumm, 2, 0), 0u);
  EXPECT_EQ(colour(abHeader, agEntFinish, 2, 0), 0u);
  EXPECT_EQ(colour(abData, agEntFinish, 2, 4), 0u);
  EXPECT_EQ(colour(abHeader, agEntBreed, 2, 0), 0x808080u);
  EXPECT_EQ(colour(abData, agEntBreed, 3, 0), 0x808080u);
  EXPECT_EQ(colour(abHeader, agEntSale, 3, 0), 0x808080u);
  EXPECT_EQ(colour(abData, agEntSale, 3, 2), 0x808080u);
}

TEST(AnnualCells, FinishingAndSaleFiguresOfAnEnterprise) {
  TAnnualFarm farm;
  TEnterprise& flock = *farm.GetPlan().GetEnterprises().GetEnterprise(0);
  TTestMob& ewes = farm.Farm.AddMob(flock, "Ewes");
  // 100 head of 35 kg sold in November for 7 000 $.
  auto& sale = static_cast<TSale&>(*ewes.GetEvents().AddByType(etSale));
  // The sale must fall inside the run, and in the month whose stock class is looked up below
  // (202311), or its head would be counted under another class or not at all.
  sale.SetEventDate(EncodeDate(2023, 11, 15));
  sale.GetSell().SetNumber(100);
  sale.GetAdult().SetModelNum(100);
  sale.GetAdult().ModelLiveWt = 35;
  sale.GetAdult().SetActualPriceTotal(7000);
  // The events list is refreshed once the date, numbers and price are set, so that the source made
  // next sees the finished sale.
  ewes.GetEvents().RefreshSets();
  const TAnnualSource source = MakeAnnualSource(&farm.GetPlan());
  // The block is found by looking for the ewes' November class in each block's list, so the test
  // does not rely on which block holds it. −1 means no block has it, and the assertion below then
  // stops before a negative row is asked for.
  const int block = [&] {
    const int ewe = ewes.GetStockClass1(202311);
    for (int b = 0; b < 6; ++b)
      for (int index : EntSaleClasses(spSheep, b))
        if (index == ewe) return b;
    return -1;
  }();
  ASSERT_GE(block, 0) << "the ewes' class is in a block";
  // Offsets within the block's four rows: 0 is the average weight, 1 the price per head (7000 ÷
  // 100 = 70.00) and 2 the price per kilogram (7000 ÷ (100 × 35) = 2.00).
  EXPECT_EQ(AnnualRow(agEntSale, 4 * block, 2, 2, source), (Row{"35.0"}));
  EXPECT_EQ(AnnualRow(agEntSale, 4 * block + 1, 2, 2, source), (Row{"70.00"}));
  EXPECT_EQ(AnnualRow(agEntSale, 4 * block + 2, 2, 2, source), (Row{"2.00"}));
  // Some other block is needed for the blank: row 4 (block 1) if the ewes are in block 0,
  // otherwise row 0.
  EXPECT_EQ(AnnualRow(agEntSale, block == 0 ? 4 : 0, 2, 2, source), (Row{""})) << "another block sold nothing";
  // "Ent.Finish": sold, the margin per head and per kg live weight over what was bought (nothing).
  EXPECT_EQ(AnnualText(abData, agEntFinish, 2, 4, source), "100");
  EXPECT_EQ(AnnualText(abData, agEntFinish, 2, 6, source), "70.00");
  EXPECT_EQ(AnnualText(abData, agEntFinish, 2, 8, source), "35.00");
  // The margin per kilogram divides by the weight sold less the weight bought: 7000 ÷ (3500 − 0) =
  // 2.00. The second enterprise has neither, so its divisor is 0 and the cell stays blank.
  EXPECT_EQ(AnnualText(abData, agEntFinish, 2, 10, source), "2.00");
  EXPECT_EQ(AnnualText(abData, agEntFinish, 3, 10, source), "") << "equal sale and purchase weights: no ratio";
}
