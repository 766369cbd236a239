// The cells of the reproduction page of one mob, without widgets: the header words, the stage rows, the scan date of
// an unscanned mating, the ratios per kilogram of dam by species and their blanks without a dam weight.
#include "reports/stock/repro/mating_cells.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/draw/color_utils.h"
#include "controls/grid/report_cell.h"
#include "model/events/mate_wean.h"
#include "reports/stock/events/report_cells.h"
#include "repro_plan.h"

namespace {

// Fills single report cells through the page's cell source and checks their text, spans, frames
// and colours against a mob in a test plan. Each test adds a mob and usually a mating, hands the
// mob to FCells with SetMob, then asks for cells by band, column, row and group. Cells are built
// afresh on each request, so a change to the mating shows in the next one. Expected numbers come
// from the model's own getters, so the tests pin down layout, choice of value and formatting
// rather than the model's arithmetic.
class MatingCellsTest : public ::testing::Test {
protected:
  // The position is set before the fill call, because HeaderCell and DataCell receive nothing but
  // the cell and must read from it which value to write. A band other than btColHeader goes to
  // DataCell.
  std::unique_ptr<TReportCell> Cell(TBandType ABand, int ACol, int ARow, int AGroup = 0) const {
    auto cell = std::make_unique<TReportCell>(nullptr);
    cell->SetPreview(true);
    cell->SetGroup(AGroup);
    cell->SetBandType(ABand);
    cell->SetCol(ACol);
    cell->SetRow(ARow);
    if (ABand == btColHeader)
      FCells.HeaderCell(*cell);
    else
      FCells.DataCell(*cell);
    return cell;
  }
  std::string Text(TBandType ABand, int ACol, int ARow, int AGroup = 0) const {
    return Cell(ABand, ACol, ARow, AGroup)->Text();
  }
  // Formats through a real TReportCell, so an expected string gets the same rounding and
  // separators as the cell under test.
  static std::string Number(double AValue, int ADecimals) {
    TReportCell cell(nullptr);
    cell.SetDecimals(ADecimals);
    cell.SetAsFloat(AValue);
    return cell.Text();
  }
  // Gives every mob an enterprise of its own, named like the mob, so the species loop can add
  // sheep, beef and deer to one plan.
  TMob& AddMob(TSpecies ASpecies, const char* AName) { return S.AddMob(S.AddEnterprise(ASpecies, AName), AName); }
  static double MateDate(TSpecies ASpecies) {
    return ASpecies == spBeef ? TReproPlan::Day(2022, 11, 20) : TReproPlan::Day(2023, 4, 2);
  }

  // Declared before FCells and so destroyed after it: the plan outlives the object that was given
  // its mobs.
  TReproPlan S;
  TMatingCells FCells;
};

// Group 0 is the mob's single mating and group 1 has none, which must give null rather than repeat
// the first.
TEST_F(MatingCellsTest, HeadersAndStagesOfOneMating) {
  TMob& ewes = AddMob(spSheep, "Ewes");
  TMating& mating = S.AddMating(ewes, S.Day(2022, 8, 28), 100, 60.4f, 150);
  mating.GetScan().SetScanned(false);
  FCells.SetMob(&ewes);
  ASSERT_EQ(FCells.GroupMating(0), &mating);
  EXPECT_EQ(FCells.GroupMating(1), nullptr);
  EXPECT_EQ(TMatingCells::GroupCaption(mating), "Mating Aug 22");

  // Labels and figures taken from the mating are read when this table is built, so the scan state
  // has to be set before it.
  const struct {
    const char* name;
    TBandType band;
    int col, row;
    std::string want;
  } kCases[] = {
      {"mating month", btColHeader, 0, 0, "Aug 22"},
      {"date", btColHeader, 1, 0, "Date"},
      {"dams", btColHeader, 2, 0, "Mated Ewes"},
      {"offspring", btColHeader, 4, 0, "Lambs"},
      {"repro", btColHeader, 6, 0, "Repro"},
      {"losses", btColHeader, 7, 0, "Losses"},
      {"number", btColHeader, 2, 1, "Number"},
      {"kg", btColHeader, 5, 1, "kg"},
      {"percent", btColHeader, 7, 1, "%"},
      {"mating row", btData, 0, 0, "Mating"},
      {"mating date", btData, 1, 0, "28 Aug 22"},
      {"mated", btData, 2, 0, "100"},
      {"mating weight", btData, 3, 0, "60.4"},
      {"pregnant", btData, 4, 0, "150"},
      {"pregnancy", btData, 6, 0, Number(mating.GetMate().GetPregPct(), 1)},
      {"scanning", btData, 0, 1, mating.ScanningLabel()},
      {"unscanned date blank", btData, 1, 1, ""},
      {"birth", btData, 0, 2, mating.BirthLabel()},
      {"tailing", btData, 0, 3, mating.TailingLabel()},
      {"weaning", btData, 0, 4, "Weaning"},
      {"weaning age", btData, 0, 7, "Weaning Age"},
      {"days", btData, 2, 7, std::to_string(mating.GetLactDays()) + " days"},
      {"scan ratio label", btData, 4, 7, "Scan % per kg Ewe"},
      {"gain", btData, 2, 8, Number(mating.LactLWG() * 1000, 0) + " g/d"},
      {"wean ratio label", btData, 4, 8, "Wean % per kg Ewe"},
      {"efficiency label", btData, 4, 9, "Ewe Efficiency Index"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Text(c.band, c.col, c.row), c.want);
  }
  EXPECT_EQ(Cell(btColHeader, 0, 0)->RowSpan(), 2);
  EXPECT_EQ(Cell(btColHeader, 2, 0)->ColSpan(), 2);
  // The Repro heading spans its two header rows without a merged cell: the edge between them is
  // hidden from both sides.
  EXPECT_FALSE(Cell(btColHeader, 6, 0)->Frame().Bottom().Visible());
  EXPECT_FALSE(Cell(btColHeader, 6, 1)->Frame().Top().Visible());
  const auto indicators = Cell(btData, 0, 5);
  EXPECT_EQ(indicators->Text(), "Performance Indicators");
  EXPECT_EQ(indicators->ColSpan(), 8);
  EXPECT_EQ(indicators->RowSpan(), 2);
  EXPECT_TRUE(indicators->Bold());
  // The wide string differs from the text shown: the cell reads "Mating" but reports "Scanning".
  EXPECT_EQ(Cell(btData, 0, 0)->WideStr(), "Scanning");
  EXPECT_EQ(Cell(btData, 0, 8)->WideStr(), "LW Gain to Weaning");
  EXPECT_EQ(Cell(btData, 4, 9)->Alignment(), caCenterLeft);
  EXPECT_EQ(Cell(btData, 7, 3)->Frame().Right().Width(), 2);

  // SetMob is not called again, so the date must come from the mating at fill time.
  mating.GetScan().SetScanned(true);
  mating.GetScan().SetScanDate(S.Day(2022, 10, 15));
  EXPECT_EQ(Text(btData, 1, 1), "15 Oct 22");
}

// Beef ratios are per kilogram of the cows at weaning, the others per kilogram at mating; the day weight and its
// label follow the species; without a dam weight the three ratios are blank, with no " %" either.
TEST_F(MatingCellsTest, RatiosPerKilogramOfDamBySpecies) {
  const struct {
    const char* name;
    TSpecies species;
    const char* dayLabel;
    bool damAtWeaning;
    int weightDecimals;
  } kCases[] = {{"sheep", spSheep, "90 Day Weight", false, 1},
                {"beef", spBeef, "200 Day Weight", true, 0},
                {"deer", spDeer, "115 Day Weight", false, 0}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TMob& mob = AddMob(c.species, c.name);
    TMating& mating = S.AddMating(mob, MateDate(c.species), 100, 60, 130);
    // Differs from the mating weight of 60 so that a wrong divisor shows: a percentage of 120
    // would give 2.00 per kg over 60 but 1.50 over 80.
    mating.GetNumbers().GetWeanWt().SetUserWeight(80);
    FCells.SetMob(&mob);
    ASSERT_EQ(FCells.GroupMating(0), &mating);
    const double dam = c.damAtWeaning ? 80 : 60;
    EXPECT_FLOAT_EQ(TMatingCells::DamWeight(mating), static_cast<float>(dam));
    const float best = mating.GetWean().GetWeanPctBest();
    const float day = TMatingCells::DayWeight(mating);
    EXPECT_EQ(Text(btData, 0, 9), c.dayLabel);
    EXPECT_EQ(Text(btData, 2, 9), Number(day, c.weightDecimals) + " kg");
    EXPECT_EQ(Text(btData, 6, 7), Number(mating.GetMate().GetPregPct() / dam, 2));
    EXPECT_EQ(Text(btData, 6, 8), Number(best / dam, 2));
    EXPECT_EQ(Text(btData, 6, 9), Number(best * day / dam, 1) + " %");
    EXPECT_EQ(Cell(btData, 6, 9)->ColSpan(), 2);

    // Both weights are cleared because which one divides depends on the species.
    mating.GetNumbers().GetMateWt().SetUserWeight(0);
    mating.GetNumbers().GetWeanWt().SetUserWeight(0);
    if (TMatingCells::DamWeight(mating) > 0) continue;  // the model's weight stands in
    for (int row = 7; row <= 9; ++row) EXPECT_EQ(Text(btData, 6, row), "") << row;
  }
}

TEST_F(MatingCellsTest, NoMobOrNoMatingLeavesOnlyTheLook) {
  EXPECT_EQ(Text(btData, 0, 0), "");
  EXPECT_EQ(Text(btColHeader, 1, 0), "");
  TMob& ewes = AddMob(spSheep, "Ewes");
  FCells.SetMob(&ewes);
  EXPECT_EQ(FCells.GroupMating(0), nullptr);
  EXPECT_EQ(Text(btData, 0, 0), "");
  // An empty row keeps its shading, so the page still looks like a table.
  EXPECT_EQ(Cell(btData, 0, 1)->Color(), GetRowShadingColor(true));
}

}  // namespace
