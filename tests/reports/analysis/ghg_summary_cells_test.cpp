// The two pictures of the greenhouse-gas page without a grid: the figures and intensities of "CO2E" and
// "Breakdown", "Unknown" for unrecognised fertiliser, the help link, the marked titles and their fitting, and the
// geometry of the bars and the monthly plots.
#include "reports/analysis/ghg_summary_cells.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "analysis/gh_data.h"
#include "controls/grid/report_cell.h"
#include "controls/plot/plot_line.h"
#include "controls/plot/plot_lines.h"
#include "reports/analysis/ghg_page_data.h"
#include "reports/stock/events/report_cells.h"
#include "support/analysis_farm.h"

namespace {

using C = TGHPeriodData;

// The tree of the monthly tables' test: every month of 2024 10 kg of methane, 1.6 kg of nitrous oxide and 3.3 kg of
// urea carbon dioxide; a gross margin of $12 000, 800 kg of product and 150 000 kg of dry matter eaten.
class GHGSummaryCellsTest : public ::testing::Test {
protected:
  // The months are filled before BuildDisplay, which makes the display periods from them. Page
  // keeps pointers to the tree and the calendar, and the cells keep a pointer to Page, so the
  // tests can change Page or Tree afterwards and the next cell asked for shows it without another
  // Update.
  GHGSummaryCellsTest() {
    Tree.MakePeriods(F.Cal());
    for (int i = 0; i < Tree.GetMonths().GetCount(); ++i) {
      C& data = Tree.GetMonths().GetPeriod(i)->GetData();
      data.Field(C::gcEntericCH4).Inc(10);
      data.Field(C::gcDirectN2O).Inc(1.6);
      data.Field(C::gcHydrolysisCO2).Inc(3.3);
    }
    Tree.BuildDisplay(F.Cal());
    Page.Tree = &Tree;
    Page.Cal = &F.Cal();
    Page.DenomCode = 'T';
    Page.DenomCaption = " Total";
    Page.MarginDollars = 12000;
    Page.ProductKg = 800;
    Page.DMEatenKg = 150000;
    Cells.Update(&Page);
  }
  // Fills one cell directly, without a grid. APreview chooses between screen and print, which
  // differ in some spans and in the help link.
  std::unique_ptr<TReportCell> Summary(int ACol, int ARow, bool APreview = true) const {
    return AskCell([this](TReportCell& ACell) { Cells.SummaryCell(ACell); }, btData, ACol, ARow, APreview);
  }
  std::unique_ptr<TReportCell> Breakdown(int ACol, int ARow, bool APreview = true) const {
    return AskCell([this](TReportCell& ACell) { Cells.BreakdownCell(ACell); }, btData, ACol, ARow, APreview);
  }

  // Declared in order of dependence: the cells point to the page data, which points to the tree
  // and the calendar, so what is pointed to is destroyed later.
  TAnalysisFarm F{202401, 12};
  TGHData Tree;
  TGHGPageData Page;
  TGHGSummaryCells Cells;
};

TEST_F(GHGSummaryCellsTest, TheCO2EPictureShowsTheTotalItsGasesAndItsIntensities) {
  // The year holds 120 kg of methane, 19.2 kg of nitrous oxide and 39.6 kg of carbon dioxide. The
  // expected figures weigh them by 25, 298 and 1, giving 3000, 5721.6 and 39.6, together 8761.2.
  const auto total = Summary(14, 5);
  EXPECT_EQ(total->Text(), "8,761");
  EXPECT_EQ(total->Size(), 30);
  EXPECT_TRUE(total->Bold());
  EXPECT_EQ(total->TextColor(), 0xD0934Eu);  // (78, 147, 208)
  EXPECT_EQ(total->ColSpan(), 6);
  const struct {
    int row;
    const char* figure;
    const char* caption;
  } kGases[] = {{9, "3000", "from Methane"}, {11, "5722", "from Nitrous oxide"}, {13, "40", "from Urea hydrolysis"}};
  for (const auto& g : kGases) {
    SCOPED_TRACE(g.caption);
    EXPECT_EQ(Summary(14, g.row)->Text(), g.figure);
    EXPECT_EQ(Summary(16, g.row)->Text(), g.caption);
    EXPECT_EQ(Summary(16, g.row)->ColSpan(), 5);
    EXPECT_EQ(Summary(16, g.row, false)->ColSpan(), 7);
  }
  // The total over each divisor: 8761.2 / 12000 = 0.73, 8761.2 / 800 = 10.95 and 8761.2 / 150000 =
  // 0.058, each rounded to the decimals of its cell.
  EXPECT_EQ(Summary(1, 23)->Text(), "0.7");
  EXPECT_EQ(Summary(14, 23)->Text(), "11.0");
  EXPECT_EQ(Summary(27, 23)->Text(), "0.06");
  EXPECT_TRUE(Summary(2, 0)->OwnerDraw());
  EXPECT_TRUE(Summary(3, 4)->OwnerDraw());
  EXPECT_EQ(Summary(3, 27)->Text(), "$ gross margin");

  // No divisor, no intensity; the frame of the picture.
  Page.MarginDollars = 0;
  EXPECT_EQ(Summary(1, 23)->Text(), "");
  // The border is drawn by the outermost of the 36 columns, 0 and 35; a cell between them has no
  // line at its left.
  EXPECT_TRUE(Summary(0, 7)->Frame().Left().Visible());
  EXPECT_EQ(Summary(35, 7)->Frame().Right().Width(), 2);
  EXPECT_FALSE(Summary(10, 7)->Frame().Left().Visible());
}

TEST_F(GHGSummaryCellsTest, TheBreakdownFollowsTheUnits) {
  // The 120 kg of methane per dollar, per kg of product and per kg of dry matter: 0.01, 0.15 and
  // 0.0008, the last of which rounds to 0.00.
  EXPECT_EQ(Breakdown(24, 9)->Text(), "0.01");
  EXPECT_EQ(Breakdown(28, 9)->Text(), "0.15");
  EXPECT_EQ(Breakdown(32, 9)->Text(), "0.00");
  EXPECT_EQ(Breakdown(14, 9)->Text(), "120");
  EXPECT_EQ(Breakdown(24, 4)->Text(), "kg raw gas");
  EXPECT_EQ(Cells.BreakdownTitle(0, 2), "Raw GHG Outputs ~(kg Total)");
  Page.ShowCO2E = true;
  // Now the 3000 kg of equivalents are divided by the same $12 000.
  EXPECT_EQ(Breakdown(24, 9)->Text(), "0.25");
  EXPECT_EQ(Breakdown(24, 4)->Text(), "kg CO2E");
  EXPECT_EQ(Cells.BreakdownTitle(0, 2), "CO^2# Equivalent Outputs ~(kg Total)");
  EXPECT_EQ(Breakdown(1, 9)->Text(), "Methane");
  EXPECT_EQ(Breakdown(1, 22)->Text(), "(urea hydrolysis)");
}

TEST_F(GHGSummaryCellsTest, UnknownFertiliserReplacesTheCarbonDioxideFigures) {
  Tree.UnknownFerts = 1;
  // With no margin, column 24 has nothing to divide by. Row 21 must still say Unknown there, while
  // row 15 of the same column goes blank, so the word takes precedence over the blank.
  Page.MarginDollars = 0;
  EXPECT_EQ(Summary(14, 13)->Text(), "Unknown");
  for (int col : {14, 24, 28, 32}) {
    SCOPED_TRACE(col);
    EXPECT_EQ(Breakdown(col, 21)->Text(), "Unknown");
  }
  EXPECT_EQ(Breakdown(24, 15)->Text(), "");
}

TEST_F(GHGSummaryCellsTest, TheHelpLinkIsWrittenOnScreenOnly) {
  for (bool breakdown : {false, true}) {
    SCOPED_TRACE(breakdown);
    const auto screen = breakdown ? Breakdown(12, 29) : Summary(12, 29);
    EXPECT_EQ(screen->Text(), "Click here to learn more");
    EXPECT_EQ(screen->ColSpan(), 12);
    EXPECT_TRUE(screen->Underline());
    // Colours are held with red in the lowest byte, so this value is blue.
    EXPECT_EQ(screen->TextColor(), 0xFF0000u);
    const auto printed = breakdown ? Breakdown(12, 29, false) : Summary(12, 29, false);
    // Only the text goes in print; the cell keeps its underlined style.
    EXPECT_EQ(printed->Text(), "");
    EXPECT_TRUE(printed->Underline());
  }
}

TEST(GHGMarkedText, ParsesStylesAndFitsFromTheLargestSize) {
  // "^" lowers the text up to "#", and "~" raises what follows. The marks themselves belong to
  // none of the parts.
  const std::vector<TMarkedChar> chars = ParseMarkedText("Total CO^2# Equivalent ~(kg/Farm ha)");
  EXPECT_EQ(MarkedPart(chars, msNormal), "Total CO Equivalent ");
  EXPECT_EQ(MarkedPart(chars, msLowered), "2");
  EXPECT_EQ(MarkedPart(chars, msRaised), "(kg/Farm ha)");
  EXPECT_EQ(MarkedDrawSize(msLowered, 16), 8);
  EXPECT_EQ(MarkedDrawSize(msRaised, 16), 10);  // 9.6
  EXPECT_EQ(MarkedDrawSize(msRaised, 10), 6);

  // A measure of one pixel per character and point.
  const TSizedMeasure measure = [](const std::string& AText, int ASize) {
    return static_cast<int>(AText.size()) * ASize;
  };
  const std::string title = "Total CO^2# Equivalent ~(kg/Farm ha)";
  const TMarkedFit wide = FitMarkedText(title, 16, 1000, measure);
  EXPECT_EQ(wide.Size, 16);
  // 20 normal characters at 16, one lowered at 6 and 12 raised at 10 make 446. The lowered
  // character is drawn at 8 but takes up only 6 in the width.
  EXPECT_EQ(wide.Width, 20 * 16 + 6 + 12 * 10);  // the lowered part at 0.4 of the size
  // At size 11 the title needs 220 + 4 + 84 = 308 pixels, too many for 300; at size 10 it needs
  // 200 + 4 + 72 = 276 and fits.
  const TMarkedFit narrow = FitMarkedText(title, 16, 300, measure);
  EXPECT_LT(narrow.Width, 300);
  EXPECT_GE(FitMarkedText(title, 16, 300, measure).Size, 1);
  const TMarkedFit larger = FitMarkedText(title, narrow.Size + 1, 300, measure);
  EXPECT_EQ(larger.Size, narrow.Size);  // one size up does not fit
  // Two pixels are too few at any size, so the search ends at 1 rather than at zero.
  EXPECT_EQ(FitMarkedText(title, 16, 2, measure).Size, 1);
}

TEST(GHGGeometry, BarsAndPlotAreas) {
  const TRect cell{0, 0, 100, 120};
  const TRect bars = GasBarsArea(cell);
  EXPECT_EQ(bars.Left, 1);
  EXPECT_EQ(bars.Top, 10);
  EXPECT_EQ(bars.Right, 99);
  EXPECT_EQ(bars.Bottom, 110);
  const TRect trend = GasTrendArea(cell);
  EXPECT_EQ(trend.Left, 20);
  EXPECT_EQ(trend.Top, 10);

  // The total across the width over the top fifth; each gas its share below.
  const TGasBars rects = GasBarRects({0, 0, 100, 100}, 8761, 3000, 5722, 0);
  // The height is split into fifths of 20: the total takes the first, the second stays empty and
  // the first gas starts at 40. A bar that is not empty reaches one pixel beyond its share, hence
  // 101.
  EXPECT_EQ(rects.Total.Left, 0);
  EXPECT_EQ(rects.Total.Right, 101);
  EXPECT_EQ(rects.Total.Top, 0);
  EXPECT_EQ(rects.Total.Bottom, 20);
  EXPECT_EQ(rects.Gas[0].Top, 40);
  EXPECT_EQ(rects.Gas[0].Bottom, 60);
  EXPECT_EQ(rects.Gas[0].Right, 35);  // 34.2 + 1
  // 100 * 5722 / 8761 = 65.3, plus the one pixel, cut to 66. A gas of zero gets no extra pixel, so
  // it leaves no sliver behind.
  EXPECT_EQ(rects.Gas[1].Right, 66);
  EXPECT_EQ(rects.Gas[2].Width(), 0);

  EXPECT_EQ(GasRowBar({10, 0, 110, 20}, 500, 500).Right, 111);
  // Half of the 100 pixels, from the left edge at 10 and with the one pixel added: 10 + 50 + 1.
  EXPECT_EQ(GasRowBar({10, 0, 110, 20}, 250, 500).Right, 61);
  EXPECT_EQ(GasRowBar({10, 0, 110, 20}, 0, 500).Width(), 0);
}

TEST_F(GHGSummaryCellsTest, TheMonthlyPlotHasAPointPerMonthAtItsDays) {
  TPlotLines lines;
  // Gas number 1 gives the total, as a line with a second set of blobs over it; number 3 below
  // gives nitrous oxide as one line.
  FillGasTrend(lines, Tree, 1, 'T');
  ASSERT_EQ(lines.Count(), 2);
  TPlotLine& line = lines.GetLine(0);
  ASSERT_EQ(line.Count(), 12);
  EXPECT_EQ(line.Color, kGHGTotalColour);
  EXPECT_EQ(lines.GetLine(1).Style, plsBlob);
  // Points span days from the start of the run, each beginning where the one before ends. February
  // ends at 60 and the year at 366 because 2024 is a leap year.
  EXPECT_EQ(line.GetPoint(0).X1, 0);
  EXPECT_EQ(line.GetPoint(0).X2, 31);
  EXPECT_EQ(line.GetPoint(1).X1, 31);
  EXPECT_EQ(line.GetPoint(1).X2, 60);
  EXPECT_EQ(line.GetPoint(11).X1, 335);
  EXPECT_EQ(line.GetPoint(11).X2, 366);
  // One month in equivalents: 10 * 25 + 1.6 * 298 + 3.3 = 730.1. The axis leaves a tenth above the
  // highest point.
  EXPECT_NEAR(line.GetPoint(0).Y(), 730.1, 1e-3);
  EXPECT_NEAR(lines.AxisMax(), 730.1 * 1.1, 1e-2);

  // The gases in kilograms whatever the units.
  FillGasTrend(lines, Tree, 3, 'T');
  // Filling the same object again replaces its lines; had they been added, there would be three.
  ASSERT_EQ(lines.Count(), 1);
  EXPECT_EQ(lines.GetLine(0).Color, kGHGN2OColour);
  EXPECT_NEAR(lines.GetLine(0).GetPoint(4).Y(), 1.6, 1e-5);
}

// One event takes the singular, and the number is spelled out up to three. The page's warning
// strip is tested for the same wording.
TEST(GHGWarning, CountsUnknownFertiliserInWordsThenDigits) {
  EXPECT_EQ(UnknownFertWarning(1), "Fertiliser type is not defined for one Nitrogen event.");
  EXPECT_EQ(UnknownFertWarning(2), "Fertiliser type is not defined for two Nitrogen events.");
  EXPECT_EQ(UnknownFertWarning(3), "Fertiliser type is not defined for three Nitrogen events.");
  EXPECT_EQ(UnknownFertWarning(4), "Fertiliser type is not defined for 4 Nitrogen events.");
}

}  // namespace
