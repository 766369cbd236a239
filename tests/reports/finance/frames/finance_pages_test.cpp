// The financial statement pages on the two-farm fixture: the profit and loss page of a plan and of the farm set with
// its denominator, the comparison of the farms, the cash forecast month by month and the capital value, each painted
// offscreen, probed and exported.
#include <gtest/gtest.h>

#include <QImage>

#include <sstream>
#include <string>
#include <vector>

#include "common/app/tovrel_persist.h"
#include "controls/buttons/panel_button.h"
#include "controls/grid/paint_panel.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_band.h"
#include "controls/grid/quor_report_group.h"
#include "model/core/farm_context.h"
#include "reports/finance/frames/frame_cap_value.h"
#include "reports/finance/frames/frame_cash_flow1.h"
#include "reports/finance/frames/frame_compare_profit_loss.h"
#include "reports/finance/frames/frame_profit_loss.h"
#include "reports/finance/statements/statement_lines.h"
#include "reports/stock/report_scene.h"
#include "reports/summary/select/denom_select.h"
#include "support/finance_report_farm.h"
#include "support/qt/report_page_lines.h"
#include "support/qt/widget_grab.h"

namespace finance_pages_test {

// A footnote as exported: comma-separated text carries no commas of its own.
std::string NoteLine(int ALine) {
  std::string note = TProfitLossFarm::GetFootNote(ALine);
  std::erase(note, ',');
  return "\"" + note + "\"";
}

// Whether the pixel rows just above the cell's bottom edge are black over the cell's middle, two pixels thick.
bool ThickBottom(const QImage& AImage, const QRect& ACell) {
  const int x = ACell.center().x();
  const int y = ACell.bottom();
  int black = 0;
  for (int dy = -2; dy <= 2; ++dy)
    if (PixelAt(AImage, x, y + dy) == QColor(0, 0, 0)) ++black;
  return black >= 2;
}

const QColor kShading(238, 238, 238);  // "RowShading" level 3
const QColor kHeaderGrey(224, 224, 224);
const QColor kWhite(255, 255, 255);

class FinancePagesTest : public ::testing::Test {
protected:
  FinancePagesTest() { GetPersist().SetAsInt("RowShading", 3); }

  TFinanceReportFarm F;
  TReportScene FScene;
};

TEST_F(FinancePagesTest, ProfitAndLossOfAPlanInTotalPerFarmHectareAndPerStockUnit) {
  TFrameProfitLoss frame;
  EXPECT_EQ(frame.Title().GetPageName(), "Forecast Profit and Loss");
  EXPECT_EQ(frame.Title().GetHelpPage(), "profitloss");
  EXPECT_EQ(frame.Title().UID, 348);
  EXPECT_FALSE(frame.GetEditable());
  EXPECT_FALSE(frame.GetDenom().GetByCode('T')->GetVisible());
  EXPECT_FALSE(frame.GetDenom().GetByCode('H')->GetVisible());
  EXPECT_FALSE(frame.GetDenom().GetByCode('E')->GetVisible());
  EXPECT_TRUE(frame.GetDenom().GetByCode('A')->GetVisible());
  frame.SetSelObject(F.Hill);
  EXPECT_EQ(frame.GetPlan(), &F.HillPlan());
  EXPECT_FLOAT_EQ(frame.GetDenomArea(), 100);
  EXPECT_NEAR(frame.GetDenomSU(), 1000, 1e-3);
  EXPECT_TRUE(frame.actExportCSV->isEnabled());
  const std::vector<std::string> lines = ExportedLines(frame, "profitloss_hill");
  ExpectLinesInOrder(lines, {
                                R"x(,,,"$ Total","$/Farm ha","$/SU")x",
                                R"x("Revenue","Sheep","Sales - Purchases",45000,450,45.0)x",
                                R"x(,,"Wool",8000,80,8.0)x",
                                R"x(,,"Capital Value Change",4000,40,4.0)x",
                                R"x(,,"Total",57000,570,57.0)x",
                                R"x(,"Beef","Sales - Purchases",-6000,-60,-6.0)x",
                                R"x(,"Total Farm Expenses",,33000,330,33.0)x",
                                R"x("Economic Farm Surplus (EFS)",,,16200,162,16.2)x",
                                R"x("Other Expenses",,"Interest",8000,80,8.0)x",
                                R"x("Farm Profit before Tax",,,8200,82,8.2)x",
                                NoteLine(0),
                                NoteLine(1),
                            });
  // The spacer under the profit writes no line: the notes follow the profit at once.
  const auto profit = std::find(lines.begin(), lines.end(), R"x("Farm Profit before Tax",,,8200,82,8.2)x");
  ASSERT_NE(profit, lines.end());
  EXPECT_EQ(*(profit + 1), NoteLine(0));

  frame.GetDenom().GetByCode('G')->SetSelected(true);
  EXPECT_EQ(frame.btnDenom->GetCaption(), "/Graze ha");
  EXPECT_FLOAT_EQ(frame.GetDenomArea(), 80);
  const std::vector<std::string> graze = ExportedLines(frame, "profitloss_hill_graze");
  EXPECT_TRUE(HasLine(graze, R"x(,,,"$ Total","$/Graze ha","$/SU")x"));
  EXPECT_TRUE(HasLine(graze, R"x(,,"Wool",8000,100,8.0)x"));
  EXPECT_TRUE(HasLine(graze, R"x(,,"Capital Value Change",4000,50,4.0)x"));

  // Without land or stock units the divided columns stay empty.
  TFinanceReportFarm::FillLand(F.HillPlan(), {0, 0, 0, 0, 0});
  TFinanceReportFarm::FillStockUnits(F.HillPlan(), 0);
  F.HillPlan().GetDenomSUCache().SetIntact(false);
  frame.Refresh();
  EXPECT_TRUE(HasLine(ExportedLines(frame, "profitloss_hill_noarea"), R"x(,,"Wool",8000)x"));
}

TEST_F(FinancePagesTest, TheDenominatorIsKeptAndEffectiveAreaIsOfferedOnlyWhenSwitchedOn) {
  {
    TFrameProfitLoss frame;
    frame.SetSelObject(&F.HillPlan());
    frame.GetDenom().GetByCode('G')->SetSelected(true);
  }
  EXPECT_EQ(GetPersist().GetAsString("profitlossdenom"), "G");
  GetPersist().SetAsBool("ShowEffectiveArea", true);
  TFrameProfitLoss next;
  EXPECT_EQ(next.GetDenom().GetSelCode(), 'G');
  EXPECT_TRUE(next.GetDenom().GetByCode('E')->GetVisible());
  next.GetDenom().GetByCode('E')->SetSelected(true);
  next.SetSelObject(&F.HillPlan());
  EXPECT_FLOAT_EQ(next.GetDenomArea(), 90);
}

TEST_F(FinancePagesTest, TheFarmSetSumsEveryFarmWithItsYearOffsetAndItsDivisors) {
  TFrameProfitLoss frame;
  frame.SetSelObject(&F.Set());
  EXPECT_TRUE(frame.Title().GetCombined());
  const TProfitLossFarm& rows = frame.GetRows();
  ASSERT_GT(rows.Count(), 0);
  EXPECT_EQ(rows.GetRow(0).GetCaption(3), "Sales - Purchases");
  EXPECT_FLOAT_EQ(rows.GetRow(0).GetValue(), 55000);  // Downs Station's sale of September 2024 counts too
  EXPECT_FLOAT_EQ(frame.GetDenomArea(), 150);
  EXPECT_NEAR(frame.GetDenomSU(), 1500, 1e-2);
  const int count = rows.Count();
  GrabWidget(frame, 1000, 900, "profitloss_farmset");

  // An enterprise handed to the page (as a tab of the financial pages) leaves the statement as it was.
  frame.SetSelObject(F.Ewes);
  EXPECT_EQ(frame.GetRows().Count(), count);
  EXPECT_FLOAT_EQ(frame.GetRows().GetRow(0).GetValue(), 55000);
}

TEST_F(FinancePagesTest, TheComparisonSetsTheIncludedFarmsSideBySide) {
  TFrameCompareProfitLoss frame;
  EXPECT_EQ(frame.Title().UID, 232);
  EXPECT_EQ(frame.Title().GetHelpPage(), "profitloss");
  frame.SetSelObject(&F.Set());
  EXPECT_EQ(frame.QuorReport->GetGroups(0).Data().ColCount(), 6);
  EXPECT_EQ(frame.QuorReport->GetGroups(0).FootNote().RowCount(), 2);
  const std::vector<std::string> lines = ExportedLines(frame, "profitloss_compare");
  ExpectLinesInOrder(lines,
                     {R"x(,,,"Hill","Downs","Difference")x", R"x(,,,"Base","Plan B")x",
                      R"x("Revenue","Sheep","Sales - Purchases",45000,10000,-35000)x", R"x(,,"Wool",8000,0,-8000)x"});
  const TProfitLossCompare& data = frame.GetData();
  ASSERT_EQ(data.Count(), 3);
  EXPECT_EQ(data.GetFarm(0).GetRow(data.RowCount() - 1).GetCaption(1), "Farm Profit per ha before Tax");

  // A third farm, whose run misses the first month: three columns of farms, no difference, and the warning.
  TFarm& third = AddOpenFarm(F.Set(), "Third Farm", 202308, 11);
  third.SetScenarioName("Late");
  TFinanceReportFarm::FillFinancial(*third.GetPlan(), nullptr);
  frame.Refresh();
  EXPECT_EQ(frame.GetData().Count(), 3);
  EXPECT_EQ(frame.GetData().DataCount(), 3);
  EXPECT_EQ(frame.QuorReport->GetGroups(0).Data().ColCount(), 6);
  EXPECT_EQ(frame.QuorReport->GetGroups(0).FootNote().RowCount(), 3);
  const std::vector<std::string> three = ExportedLines(frame, "profitloss_compare_three");
  EXPECT_TRUE(HasLine(three, R"x(,,,"Hill","Downs","Third")x"));
  EXPECT_TRUE(HasLine(three, R"x("NB: One or more farms do not cover the whole reporting period.")x"));

  for (TFarm* farm : {F.Hill, F.Downs, &third}) farm->SetIncludeInReports(false);
  frame.Refresh();
  EXPECT_EQ(frame.GetData().Count(), 0);
  EXPECT_EQ(frame.QuorReport->GetGroups(0).Data().RowCount(), 0);
  GrabWidget(frame, 1000, 900, "profitloss_compare_none");
}

TEST_F(FinancePagesTest, TheCashForecastShowsEachMonthAndTheTotal) {
  TFrameCashFlow1 frame;
  EXPECT_EQ(frame.Title().GetPageName(), "Cash Forecast");
  EXPECT_EQ(frame.Title().GetHelpPage(), "cashflow");
  EXPECT_EQ(frame.Title().UID, 214);
  frame.SetSelObject(F.Hill);
  EXPECT_EQ(frame.QuorReport->GetGroups(0).Data().ColCount(), 16);
  const std::vector<std::string> lines = ExportedLines(frame, "cashflow_hill");
  ExpectLinesInOrder(
      lines,
      {R"x("$ Total",,,"J","A","S","O","N","D","J","F","M","A","M","J","Total")x",
       R"x("Revenue","Sheep","Sales - Purchases",,,45000,,,,,,,,,,45000)x",
       R"x("Expenses","Wages","Wages",1000,1000,1000,1000,1000,1000,1000,1000,1000,1000,1000,1000,12000)x",
       R"x("Cash Surplus/Deficit",,,-2700,-5200,46800,-8700,-1500,-6700,-2700,-5700,-8700,-2700,-2700,-11700,-12200)x"});
  const TProfitLossFarm& rows = frame.GetRows();
  EXPECT_EQ(rows.Count(), 19);
  for (int r = 0; r < rows.Count(); ++r) {
    float sum = 0;
    for (int m = 0; m < 12; ++m) {
      float value = 0;
      EXPECT_TRUE(frame.GetCells().MonthValue(rows.GetRow(r).GetTag(), m, value));
      sum += value;
    }
    EXPECT_FLOAT_EQ(sum, rows.GetRow(r).GetValue()) << rows.GetRow(r).GetCaption(3);
  }

  // The farm set: the total is the summed statements', the months the aggregate plan's.
  frame.SetSelObject(&F.Set());
  EXPECT_TRUE(frame.Title().GetCombined());
  const TProfitLossFarm& set = frame.GetRows();
  ASSERT_GT(set.Count(), 0);
  EXPECT_FLOAT_EQ(set.GetRow(0).GetValue(), 55000);
  float september = 0;
  EXPECT_TRUE(frame.GetCells().MonthValue(set.GetRow(0).GetTag(), 2, september));
  EXPECT_FLOAT_EQ(september, 55000);
  GrabWidget(frame, 1000, 900, "cashflow_farmset");
}

TEST_F(FinancePagesTest, TheCapitalValueOfAPlanByEnterpriseWithTheSupplements) {
  TFrameCapValue frame;
  EXPECT_EQ(frame.Title().GetPageName(), "Capital Value");
  EXPECT_EQ(frame.Title().GetHelpPage(), "capitalvalue");
  EXPECT_EQ(frame.Title().UID, 212);
  EXPECT_TRUE(frame.FUnitAware);
  frame.SetSelObject(&F.HillPlan());
  const std::vector<std::string> lines = ExportedLines(frame, "capitalvalue_hill");
  ExpectLinesInOrder(
      lines, {R"x("$ Total","Open","Close","Change")x", R"x("Ewes",100000,104000,4000)x",
              R"x("Cattle",50000,47000,-3000)x", R"x("Supplements",8000,8000)x", R"x("Total",158000,159000,1000)x"});

  // An enterprise lists its mobs; the farm set its farms, each in its own first and last month.
  frame.SetSelObject(F.Ewes);
  ASSERT_EQ(frame.GetRows().Count(), 1);
  EXPECT_EQ(frame.GetRows().GetLine(0).Label, "MA Ewes");
  EXPECT_FLOAT_EQ(frame.GetRows().GetTotal().Close, 104000);
  frame.SetSelObject(&F.Set());
  ASSERT_EQ(frame.GetRows().Count(), 2);
  EXPECT_FLOAT_EQ(frame.GetRows().GetLine(0).Open, 158000);
  EXPECT_FLOAT_EQ(frame.GetRows().GetLine(0).Close, 159000);
  EXPECT_TRUE(frame.GetRows().GetLine(1).HasChange);
  EXPECT_FLOAT_EQ(frame.GetRows().GetTotal().Change, 1000);

  // A UK farm names the feed row its own way; a total of exactly 0 shows 0.
  F.Hill->GetContext().SetRegion(TFarmContext::kRegionUK);
  F.HillPlan().SetCapValMethod(cmZero);
  TFinanceReportFarm::FillFinancial(F.HillPlan(), nullptr);
  frame.SetSelObject(F.Hill);
  const std::vector<std::string> uk = ExportedLines(frame, "capitalvalue_uk");
  EXPECT_TRUE(HasLine(uk, R"x("£ Total","Open","Close","Change")x"));
  EXPECT_TRUE(HasLine(uk, R"x("Forage & Feeds")x"));
  EXPECT_TRUE(HasLine(uk, R"x("Total",0,0,0)x"));
}

// A mob stocked only before the display range is hidden: it has no row of its own, and the enterprise's total is
// its whole mob list's.
TEST_F(FinancePagesTest, AnEnterpriseListsItsVisibleMobsOnly) {
  TFarm& farm = AddOpenFarm(F.Set(), "Long Farm", 202207, 24);
  farm.GetCalendar().GetDisplay().SetStart1Code(202307);
  farm.GetCalendar().GetDisplay().SetCount(12);
  TPlan& plan = *farm.GetPlan();
  plan.SetCapValMethod(cmStoreFixed);
  TEnterprise& flock = TFinanceReportFarm::AddEnterprise(plan, spSheep, "Flock");
  F.AddMob(flock, "Kept", {500, 520, 100});
  TTestMob& sold = F.AddMob(flock, "Sold", {300, 0, 100, 202306});
  // Visibility is judged from the run once the mob has run.
  for (TMob* mob : {static_cast<TMob*>(&sold), flock.GetMobs().GetMob(0)}) mob->GetMobPeriods().GetAllUnits()->GetAll();
  flock.GetMobs().TouchVisible();
  EXPECT_FALSE(sold.Visible());
  TFrameCapValue frame;
  frame.SetSelObject(&flock);
  ASSERT_EQ(frame.GetRows().Count(), 1);
  EXPECT_EQ(frame.GetRows().GetLine(0).Label, "Kept");
  EXPECT_FLOAT_EQ(frame.GetRows().GetTotal().Open, 50000);
  EXPECT_FLOAT_EQ(frame.GetRows().GetTotal().Close, 52000);
  EXPECT_FLOAT_EQ(frame.GetRows().GetTotal().Change, 2000);
}

// "RowShading" level 3 on screen: grey headers, shaded odd rows, the thick lines under the bottom lines.
TEST_F(FinancePagesTest, PagesPaintTheHouseStyle) {
  TFrameProfitLoss profit;
  profit.SetSelObject(F.Hill);
  QImage image = GrabWidget(profit, 1000, 900, "profitloss_probe");
  EXPECT_EQ(CellFill(image, CellInGrab(profit, btColHeader, 3, 0)), kHeaderGrey);
  EXPECT_EQ(CellFill(image, CellInGrab(profit, btData, 3, 1)), kShading);
  EXPECT_EQ(CellFill(image, CellInGrab(profit, btData, 3, 2)), kWhite);
  EXPECT_EQ(CellFill(image, CellInGrab(profit, btData, 4, 1)), kShading);
  const int profitRow = profit.GetRows().Count() - 2;
  EXPECT_TRUE(ThickBottom(image, CellInGrab(profit, btData, 3, profitRow)));

  TFrameCashFlow1 cash;
  cash.SetSelObject(F.Hill);
  image = GrabWidget(cash, 1000, 900, "cashflow_probe");
  EXPECT_EQ(CellFill(image, CellInGrab(cash, btColHeader, 3, 0)), kHeaderGrey);
  EXPECT_EQ(CellFill(image, CellInGrab(cash, btData, 5, 1)), kShading);
  EXPECT_EQ(CellFill(image, CellInGrab(cash, btData, 5, 0)), kWhite);
  EXPECT_TRUE(ThickBottom(image, CellInGrab(cash, btData, 5, cash.GetRows().Count() - 2)));

  TFrameCapValue cap;
  cap.SetSelObject(F.Hill);
  image = GrabWidget(cap, 1000, 900, "capitalvalue_probe");
  EXPECT_EQ(CellFill(image, CellInGrab(cap, btColHeader, 1, 0)), kHeaderGrey);
  EXPECT_EQ(CellFill(image, CellInGrab(cap, btData, 1, 0)), kWhite);
  EXPECT_EQ(CellFill(image, CellInGrab(cap, btData, 1, 1)), kShading);
  // Three data rows: the total row continues the pattern shaded.
  EXPECT_EQ(CellFill(image, CellInGrab(cap, btTotal, 1, 0)), kShading);
}

}  // namespace finance_pages_test
