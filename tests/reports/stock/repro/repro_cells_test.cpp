// The reproduction report's cells without widgets: the species words of the headers, the date formats, the gain and
// indicator columns by species, the weaning percentages, the blank cells and the total row.
#include "reports/stock/repro/repro_cells.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "controls/grid/report_cell.h"
#include "model/core/farm.h"
#include "model/core/farm_context.h"
#include "model/events/mate_wean.h"
#include "reports/stock/events/report_cells.h"
#include "reports/stock/repro/report_mating_list.h"
#include "repro_plan.h"

namespace {

class ReproCellsTest : public ::testing::Test {
protected:
  std::unique_ptr<TReportCell> Cell(TReproTable ATable, TBandType ABand, int ACol, int ARow) const {
    auto cell = std::make_unique<TReportCell>(nullptr);
    cell->SetPreview(true);
    cell->SetGroup(ATable);
    cell->SetBandType(ABand);
    cell->SetCol(ACol);
    cell->SetRow(ARow);
    if (ABand == btColHeader)
      FCells.HeaderCell(*cell);
    else if (ABand == btData)
      FCells.DataCell(*cell);
    else
      FCells.TotalCell(*cell);
    return cell;
  }
  std::string Text(TReproTable ATable, TBandType ABand, int ACol, int ARow) const {
    return Cell(ATable, ABand, ACol, ARow)->Text();
  }
  // A number as a cell of the report shows it with ADecimals.
  static std::string Number(double AValue, int ADecimals) {
    TReportCell cell(nullptr);
    cell.SetDecimals(ADecimals);
    cell.SetAsFloat(AValue);
    return cell.Text();
  }
  TMob& AddMob(TSpecies ASpecies, const char* AName) {
    return S.AddMob(S.AddEnterprise(ASpecies, AName), AName);
  }
  // A mating of the species weaned in the display range.
  static double MateDate(TSpecies ASpecies) {
    return ASpecies == spBeef ? TReproPlan::Day(2021, 9, 1)
           : ASpecies == spDeer ? TReproPlan::Day(2022, 4, 1)
                                : TReproPlan::Day(2022, 8, 28);
  }
  void Fill(TMob& AMob) {
    FList.Clear();
    FList.FillFromMob(AMob);
  }

  TReproPlan S;
  TReportMatingList FList;
  TReproCells FCells{FList};
};

// The words of the headers follow the first row's species, and for sheep the region.
TEST_F(ReproCellsTest, HeadersTakeTheSpeciesWords) {
  const struct {
    const char* name;
    TSpecies species;
    bool uk;
    const char* dams;
    const char* scan;
    const char* offspring;
    const char* birth;
    const char* tailing;
    const char* tailed;
    const char* gain;
    const char* days;
  } kCases[] = {
      {"sheep", spSheep, false, "Ewes", "Scan", "Lambs", "Lambing", "Tailing", "Tailed", "g/d to", "90 Day"},
      {"sheep in the UK", spSheep, true, "Ewes", "Scan", "Lambs", "Lambing", "Count", "Counted", "g/d to", "90 Day"},
      {"deer", spDeer, false, "Hinds", "Preg.Test", "Fawns", "Calving", "Marking", "Marked", "kg/d to", "115 Day"},
      {"beef", spBeef, false, "Cows", "Preg.Test", "Calves", "Calving", "Marking", "Marked", "kg/d to", "200 Day"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    S.Farm->GetContext().SetRegion(c.uk ? TFarmContext::kRegionUK : 0);
    TMob& mob = AddMob(c.species, c.name);
    S.AddMating(mob, MateDate(c.species), 100);
    Fill(mob);
    ASSERT_EQ(FList.GetCount(), 1);
    EXPECT_EQ(Text(rtMating, btColHeader, 0, 0), "Mating");
    EXPECT_EQ(Cell(rtMating, btColHeader, 0, 0)->ColSpan(), 2);
    EXPECT_EQ(Text(rtMating, btColHeader, 2, 0), "Mating");
    EXPECT_EQ(Cell(rtMating, btColHeader, 2, 0)->ColSpan(), 6);
    EXPECT_EQ(Text(rtMating, btColHeader, 0, 1), "Mob");
    EXPECT_EQ(Cell(rtMating, btColHeader, 0, 1)->RowSpan(), 2);
    EXPECT_EQ(Text(rtMating, btColHeader, 1, 1), "Mated");
    EXPECT_EQ(Text(rtMating, btColHeader, 3, 1), c.dams);
    EXPECT_EQ(Text(rtMating, btColHeader, 5, 1), c.scan);
    EXPECT_EQ(Text(rtMating, btColHeader, 6, 1), c.offspring);
    EXPECT_EQ(Text(rtMating, btColHeader, 6, 2), "in utero");
    EXPECT_EQ(Text(rtBirth, btColHeader, 2, 0), c.birth);
    EXPECT_EQ(Cell(rtBirth, btColHeader, 2, 0)->ColSpan(), 7);
    EXPECT_EQ(Text(rtBirth, btColHeader, 3, 1), c.tailing);
    EXPECT_EQ(Text(rtBirth, btColHeader, 5, 2), c.tailed);
    EXPECT_EQ(Text(rtBirth, btColHeader, 8, 2), c.tailing);
    EXPECT_EQ(Text(rtWeaning, btColHeader, 2, 0), "Weaning");
    EXPECT_EQ(Text(rtWeaning, btColHeader, 4, 2), c.dams);
    EXPECT_EQ(Text(rtIndicators, btColHeader, 2, 0), "Performance Indicators");
    EXPECT_EQ(Text(rtIndicators, btColHeader, 2, 1), c.gain);
    EXPECT_EQ(Text(rtIndicators, btColHeader, 3, 1), c.days);
    EXPECT_EQ(Text(rtIndicators, btColHeader, 4, 1), std::string(c.scan) + " % ");
    const std::string dam = std::string(c.dams).substr(0, std::string(c.dams).size() - 1);
    EXPECT_EQ(Text(rtIndicators, btColHeader, 4, 2), "per kg " + dam);
    EXPECT_EQ(Text(rtIndicators, btColHeader, 6, 1), dam);
    EXPECT_FALSE(Cell(rtMating, btColHeader, 3, 1)->Bold());
    EXPECT_EQ(Cell(rtMating, btColHeader, 7, 1)->Frame().Right().Width(), 2);
  }
}

// Sheep gain in whole grams a day, other species in kilograms to two decimals; beef per-kg indicators are per kg of
// the dams at weaning, the others per kg at mating; the weaning table shows the best weaning percentage per row and
// the weaned per 100 mated in the total.
TEST_F(ReproCellsTest, GainAndIndicatorsFollowTheSpecies) {
  const struct {
    const char* name;
    TSpecies species;
    int gainDecimals;
    double gainFactor;
    bool damAtWeaning;
  } kCases[] = {{"sheep", spSheep, 0, 1000, false}, {"deer", spDeer, 2, 1, false}, {"beef", spBeef, 2, 1, true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TMob& mob = AddMob(c.species, c.name);
    TMating& mating = S.AddMating(mob, MateDate(c.species), 100, 60, 130);
    mating.GetNumbers().GetWeanWt().SetUserWeight(80);
    Fill(mob);
    ASSERT_EQ(FList.GetCount(), 1);
    TMating& read = *FList.GetItem(0).Mating();
    const double gain = read.LactLWG() * c.gainFactor;
    ASSERT_GT(gain, 0);
    ASSERT_GT(read.GetMate().GetPregPct(), 0);
    EXPECT_EQ(Text(rtIndicators, btData, 2, 0), Number(gain, c.gainDecimals));
    EXPECT_EQ(Text(rtIndicators, btTotal, 2, 0), Number(FList.LactLWG() * c.gainFactor, c.gainDecimals));
    const double dam = c.damAtWeaning ? 80 : 60;
    const float best = read.GetWean().GetWeanPctBest();
    EXPECT_EQ(Text(rtIndicators, btData, 4, 0), Number(read.GetMate().GetPregPct() / dam, 2));
    EXPECT_EQ(Text(rtIndicators, btData, 5, 0), Number(best / dam, 2));
    EXPECT_EQ(Text(rtIndicators, btTotal, 4, 0), Number(FList.PregPct() / dam, 2));
    EXPECT_EQ(Text(rtWeaning, btData, 7, 0), Number(best, 1));
    EXPECT_EQ(Text(rtWeaning, btTotal, 7, 0), Number(FList.WeanPct(), 1));
    EXPECT_EQ(Text(rtWeaning, btData, 8, 0), Number(read.GetWean().GetWeanLoss(), 1) + " %");
  }
}

// Two matings: the mean mating date is shown bracketed in the total row, the scanning date only for the scanned row
// and the scanned rows' mean; without dams mated the total dates and per-kilogram indicators are blank. Column 1 of the total row is blank and
// only "Total" is bold.
TEST_F(ReproCellsTest, DatesAndTheTotalRow) {
  TEnterprise& sheep = S.AddEnterprise(spSheep, "Sheep");
  TMob& ewes = S.AddMob(sheep, "Ewes");
  TMob& hoggets = S.AddMob(sheep, "Hoggets");
  TMating& first = S.AddMating(ewes, S.Day(2022, 8, 28), 100, 60.4f, 150);
  TMating& second = S.AddMating(hoggets, S.Day(2022, 8, 30), 300, 64.0f, 420);
  first.GetScan().SetScanned(true);
  first.GetScan().SetScanDate(S.Day(2022, 10, 15));
  second.GetScan().SetScanned(false);
  FList.FillFromEnterprise(sheep);
  FCells.SetLongTerm(false);
  ASSERT_EQ(FList.GetCount(), 2);
  EXPECT_EQ(Text(rtMating, btData, 0, 1), "Hoggets");
  EXPECT_EQ(Cell(rtMating, btData, 0, 1)->WideStr(), "Hoggets");
  EXPECT_EQ(Text(rtMating, btData, 1, 0), "Aug 22");
  EXPECT_EQ(Text(rtMating, btData, 2, 0), "28 Aug 22");
  EXPECT_EQ(Text(rtMating, btData, 3, 1), "300");
  EXPECT_EQ(Text(rtMating, btData, 4, 0), "60.4");
  EXPECT_EQ(Text(rtMating, btData, 5, 0), "15 Oct 22");
  EXPECT_EQ(Text(rtMating, btData, 5, 1), "");
  EXPECT_EQ(Text(rtMating, btTotal, 0, 0), "Total");
  EXPECT_TRUE(Cell(rtMating, btTotal, 0, 0)->Bold());
  EXPECT_FALSE(Cell(rtMating, btTotal, 2, 0)->Bold());
  EXPECT_EQ(Text(rtMating, btTotal, 1, 0), "");
  EXPECT_EQ(Text(rtMating, btTotal, 2, 0), "[29 Aug 22]");
  EXPECT_EQ(Text(rtMating, btTotal, 3, 0), "400");
  EXPECT_EQ(Text(rtMating, btTotal, 4, 0), "63.0");
  EXPECT_EQ(Text(rtMating, btTotal, 5, 0), "[15 Oct 22]");
  EXPECT_EQ(Text(rtMating, btTotal, 6, 0), "570");
  EXPECT_EQ(Text(rtMating, btTotal, 7, 0), "142.5");
  EXPECT_EQ(Cell(rtMating, btTotal, 7, 0)->Frame().Bottom().Width(), 2);

  // A long-term plan shows the month alone and the day and month.
  FCells.SetLongTerm(true);
  EXPECT_EQ(Text(rtMating, btData, 1, 0), "August");
  EXPECT_EQ(Text(rtMating, btData, 2, 0), "28 Aug");
  EXPECT_EQ(Text(rtMating, btTotal, 2, 0), "[29 Aug]");

  for (TMating* mating : {&first, &second})
    for (TMatingCount* stage :
         {&mating->GetNumbers().GetMate(), &mating->GetNumbers().GetTail(), &mating->GetNumbers().GetWean()})
      stage->SetMatedCount(0);
  EXPECT_EQ(Text(rtMating, btTotal, 2, 0), "");
  EXPECT_EQ(Text(rtMating, btTotal, 5, 0), "");
  EXPECT_EQ(Text(rtBirth, btTotal, 2, 0), "");
  EXPECT_EQ(Text(rtWeaning, btTotal, 2, 0), "");
  EXPECT_EQ(Text(rtMating, btTotal, 3, 0), "0");
  // Nor is there a dams' weight to divide by: the per-kilogram indicators of the total are blank, not a division by 0.
  for (int col : {4, 5, 6}) EXPECT_EQ(Text(rtIndicators, btTotal, col, 0), "") << col;
}

}  // namespace
