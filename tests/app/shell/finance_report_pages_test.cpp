// The financial statement pages as the program reaches them: by view name and selection through the frame controller
// and the program's registry of frame classes, then written out as the console's page dump writes them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/shell/display_frame_controller.h"
#include "controls/palette/tovrel_palette.h"
#include "frames/base/view_frame_class.h"
#include "frames/printing/print_windows.h"
#include "platform/printer/printer.h"
#include "reports/finance/frames/frame_cap_value.h"
#include "reports/finance/frames/frame_cash_flow1.h"
#include "reports/finance/frames/frame_compare_profit_loss.h"
#include "reports/finance/frames/frame_financial.h"
#include "reports/finance/frames/frame_gross_margin.h"
#include "reports/finance/frames/frame_profit_loss.h"
#include "support/fake_printer.h"
#include "support/finance_report_farm.h"

namespace finance_report_pages_test {

namespace fs = std::filesystem;

class FinanceReportPagesTest : public ::testing::Test {
protected:
  FinanceReportPagesTest() {
    SetGlobalPalette(&FPalette);
    SetPrinter(&FPrinter);
  }
  ~FinanceReportPagesTest() override {
    FreePrintWindows();
    SetPrinter(nullptr);
    SetGlobalPalette(nullptr);
  }

  TFinanceReportFarm F;
  TTovrelPalette FPalette;
  TFakePrinter FPrinter;
};

TEST_F(FinanceReportPagesTest, TheViewRowsReachTheFinancialPages) {
  const TDisplayFrameController controller;
  const struct {
    TUndoObject* Object;
    const char* View;
    const TViewFrameClass* Want;
  } kCases[] = {
      {F.Hill, "Profit & Loss", &TFrameProfitLoss::FrameProfitLossClass()},
      {&F.HillPlan(), "Profit & Loss", &TFrameProfitLoss::FrameProfitLossClass()},
      {&F.Set(), "Profit & Loss", &TFrameProfitLoss::FrameProfitLossClass()},
      {&F.Set(), "Profit & Loss ", &TFrameCompareProfitLoss::FrameCompareProfitLossClass()},
      {F.Hill, "Cash Forecast", &TFrameCashFlow1::FrameCashFlow1Class()},
      {&F.Set(), "Cash Forecast", &TFrameCashFlow1::FrameCashFlow1Class()},
      {F.Hill, "Capital Value", &TFrameCapValue::FrameCapValueClass()},
      {&F.HillPlan(), "Capital Value", &TFrameCapValue::FrameCapValueClass()},
      {&F.Set(), "Capital Value", &TFrameCapValue::FrameCapValueClass()},
      {F.Hill, "Gross Margin", &TFrameGrossMargin::FrameGrossMarginClass()},
      {&F.HillPlan(), "Gross Margin", &TFrameGrossMargin::FrameGrossMarginClass()},
      {&F.Set(), "Gross Margin", &TFrameGrossMargin::FrameGrossMarginClass()},
      {F.Hill, "Financial", &TFrameFinancial::FrameFinancialClass()},
      {&F.HillPlan(), "Financial", &TFrameFinancial::FrameFinancialClass()},
      {F.Ewes, "Financial", &TFrameFinancial::FrameFinancialClass()},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.View) + " of " + c.Object->GetCode());
    EXPECT_EQ(controller.FrameByName(c.Object, -1, c.View), c.Want);
  }
  // An enterprise's capital value stays the page of its mobs' numbers and weights.
  const TViewFrameClass* enterprise = controller.FrameByName(F.Ewes, -1, "Capital Value");
  ASSERT_NE(enterprise, nullptr);
  EXPECT_EQ(enterprise->Name, "TFrameCapValue1");
}

// What the console's page dump ("/R "profit & loss"") writes: the data rows of the statement. The page is not painted
// first, so every row names its captions in full.
TEST_F(FinanceReportPagesTest, ThePageDumpWritesTheStatementRowByRow) {
  const TDisplayFrameController controller;
  const fs::path file = fs::path(F.Env.Root()) / "profit-loss.csv";
  ASSERT_TRUE(controller.DataDumpPage(F.Hill, -1, file.string(), "profit & loss", true, false));
  std::ifstream in(file, std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  for (const char* line :
       {"\"Revenue\",\"Sheep\",\"Sales - Purchases\",45000,450,45.0\n",
        "\"Expenses\",\"Total Farm Expenses\",,33000,330,33.0\n", "\"Farm Profit before Tax\",,,8200,82,8.2\n"})
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
}

// The gross margin page dumps the same way; the financial pages dump each of their tabs.
TEST_F(FinanceReportPagesTest, TheGrossMarginAndFinancialDumpsWriteTheStatements) {
  const TDisplayFrameController controller;
  const struct {
    const char* Page;
    std::vector<std::string> Lines;
  } kCases[] = {
      {"gross margin", {"\"Gross Margin\",,,37200,372,7.4\n", "\"Revenue\",\"Crop & Feed\",\"Total Feed\",1200,12,0.2\n"}},
      {"financial",
       {"\"Farm Profit before Tax\",,,8200,82,8.2\n", "\"Gross Margin\",,,37200,372,7.4\n"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Page);
    const fs::path file = fs::path(F.Env.Root()) / (std::string(c.Page) + ".csv");
    ASSERT_TRUE(controller.DataDumpPage(F.Hill, -1, file.string(), c.Page, true, false));
    std::ifstream in(file, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    for (const std::string& line : c.Lines) EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
  }
}

}  // namespace finance_report_pages_test
