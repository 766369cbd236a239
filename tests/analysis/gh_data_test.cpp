/*
 * Checks how the emissions tree gathers its sources into months, ten-day parts and the display,
 * and how totals and equivalents are read from them. Some tests call MakePeriods and add to the
 * source fields directly, to test the arithmetic alone. Others put fertiliser or hand-filled stock
 * on a small farm and fill the tree from a block, mob, enterprise or plan. The display is a sum
 * over months, so after direct additions or a changed display BuildDisplay must run before it is
 * read.
 */
#include "analysis/gh_data.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "analysis/gh_data_list.h"
#include "model/periods/denom_source.h"
#include "model/stock/ownership.h"
#include "support/analysis_farm.h"

namespace {

using C = TGHPeriodData;

// The raw total of one source in one period, before any conversion to equivalents.
float Raw(const TGHPeriod& APeriod, C::TChild AChild) { return APeriod.GetData().Field(AChild).GetRaw().GetTotal(); }

// Denominators by letter, whatever the days and unit.
class TLetterDenoms : public TDenomSource {
public:
  // Codes other than these three give 0. Sheep readings divide by the 100 of S and dairy readings
  // by the 150 of H.
  float GetDenom(char ACode, int /*ADate1*/, int /*ADate2*/, int /*AUnit*/) override {
    switch (ACode) {
      case 'S': return 100;
      case 'H': return 150;
      case 'T': return 1;
      default: return 0;
    }
  }
};

// The calendar runs from January to March 2024, a leap year, so its months have 31, 29 and 31
// days.
class GHData : public ::testing::Test {
protected:
  TAnalysisFarm F{202401, 3};
  TGHData Tree;
};

TEST_F(GHData, TotalsAndEquivalentsAreFormedAtEveryRead) {
  Tree.MakePeriods(F.Cal());
  TGHPeriodData& data = Tree.GetMonths().GetPeriod(0)->GetData();
  data.Field(C::gcEntericCH4).Inc(10);
  data.Field(C::gcDirectN2O).Inc(1);
  EXPECT_FLOAT_EQ(data.GetTotal().GetRaw().GetTotal(), 11);
  // 10 of methane at 25 plus 1 of nitrous oxide at 298 gives 250 + 298 = 548.
  EXPECT_FLOAT_EQ(data.GetTotal().GetCO2E().GetTotal(), 548);
  EXPECT_FLOAT_EQ(data.GetTotalCH4().GetCO2E().GetTotal(), 250);
  data.Field(C::gcEntericCH4).Inc(5);
  // The total is read through its child index this time and must already include the 5 just added:
  // 15 + 1 = 16.
  EXPECT_FLOAT_EQ(static_cast<TGHGField*>(data.GetChild(C::gcTotal))->GetRaw().GetTotal(), 16);

  // Equivalents are the 32-bit products of the raw figures.
  TN2OField& n2o = static_cast<TN2OField&>(data.Field(C::gcLeachingN2O));
  n2o.Inc(1.1);
  // The raw figure is held in single precision, so the product starts from 1.1f and not from the
  // double 1.1.
  EXPECT_EQ(n2o.ByCode(true).GetTotal(), static_cast<float>(static_cast<double>(1.1f) * 298));
  EXPECT_NEAR(n2o.GetCO2E().GetTotal(), 327.80002, 1e-4);
  std::string out;
  // The lookup ignores letter case and the blanks around the dot. The value 327.8 comes back as
  // the text 328.
  EXPECT_TRUE(data.StringByName("leachingn2o . CO2E", out));
  EXPECT_EQ(out, "328");
  // A failed lookup returns false and leaves its message in the output text.
  EXPECT_FALSE(data.StringByName("LeachingN2O.Wet", out));
  EXPECT_EQ(out, "Wet not found");

  data.Clear();
  EXPECT_EQ(data.GetTotal().GetCO2E().GetTotal(), 0);
}

TEST_F(GHData, AUreaApplicationAddsToItsMonthAndTenDayPart) {
  TPastoralBlock& block = F.AddBlock("Flats");
  TAnalysisFarm::AddNitrogen(block, D(2024, 1, 15), 100, ftUrea);
  Tree.FillFromBlock(block, -1);
  EXPECT_EQ(Tree.Name, "Flats");
  EXPECT_EQ(Tree.Operand, &block);
  // 15 January lies in the second ten-day part, so that part must hold the whole application, just
  // as the month does.
  for (const TGHPeriod* period : {Tree.GetMonths().GetByCode(202401, 0), Tree.GetSubMonths().GetByCode(202401, 2)}) {
    EXPECT_NEAR(Raw(*period, C::gcDirectN2O), 0.9271, 1e-4);
    EXPECT_NEAR(Raw(*period, C::gcUreaD), 0.9271, 1e-4);
    EXPECT_NEAR(Raw(*period, C::gcFertiliserN2O), 1.1668, 1e-4);
    EXPECT_NEAR(Raw(*period, C::gcHydrolysisCO2), 159.42, 1e-2);
    EXPECT_FLOAT_EQ(period->GetData().NUrea, 100);
    EXPECT_EQ(period->GetData().NNonUrea, 0);
    EXPECT_EQ(Raw(*period, C::gcNonUreaD), 0);
  }
  // The first part of January gets nothing: an application isn't spread over its month.
  EXPECT_EQ(Raw(*Tree.GetSubMonths().GetByCode(202401, 1), C::gcDirectN2O), 0);
  EXPECT_NEAR(Raw(Tree.GetDisplay(), C::gcHydrolysisCO2), 159.42, 1e-2);
  EXPECT_EQ(Tree.UnknownFerts, 0);

  // An unassigned fertiliser is counted as unknown but still emits, as non-urea: 100 gives 1.5714
  // direct, against 0.9271 for urea. 25 February falls in the third part.
  TAnalysisFarm::AddNitrogen(block, D(2024, 2, 25), 100, ftUnassigned);
  Tree.FillFromBlock(block, -1);
  EXPECT_EQ(Tree.UnknownFerts, 1);
  EXPECT_NEAR(Raw(*Tree.GetSubMonths().GetByCode(202402, 3), C::gcNonUreaD), 1.5714, 1e-4);
  EXPECT_FLOAT_EQ(Tree.GetMonths().GetByCode(202402, 0)->GetData().NNonUrea, 100);
}

TEST_F(GHData, FertiliserFollowsTheBlocksUnitAndTheFill) {
  TPastoralBlock& block = F.AddBlock("Hill");
  TAnalysisFarm::AddNitrogen(block, D(2024, 1, 15), 100, ftUrea);
  block.SetInitialUnit(2);
  const struct {
    const char* name;
    int unit;
    bool wantAny;
  } kUnits[] = {{"another unit", 1, false}, {"its unit", 2, true}, {"all units", -1, true}};
  for (const auto& c : kUnits) {
    SCOPED_TRACE(c.name);
    Tree.FillFromBlock(block, c.unit);
    EXPECT_EQ(Raw(Tree.GetDisplay(), C::gcFertiliserN2O) > 0, c.wantAny);
    EXPECT_EQ(Tree.Farmlet, c.unit);
  }
  // A fill for one species leaves the fertiliser out, while a fill of the whole plan brings it
  // back.
  Tree.FillFromPlan1(F.Farm.Plan, -1, spSheep);
  EXPECT_EQ(Raw(Tree.GetDisplay(), C::gcFertiliserN2O), 0);
  Tree.FillFromPlan(F.Farm.Plan, -1);
  EXPECT_NEAR(Raw(Tree.GetDisplay(), C::gcFertiliserN2O), 1.1668, 1e-4);
  EXPECT_EQ(Tree.Name, "Farm");
}

TEST_F(GHData, GrazedOffMobsCountOnlyWhenFilledAlone) {
  TEnterprise& sheep = F.Farm.AddEnterprise(spSheep, "Sheep");
  TTestMob& away = F.AddMob(sheep, "Away");
  away.SetMixedAge(true);
  F.HandFillStock(away, {{202401, {3100, 33480, 100}}});
  away.SetOwnership(osGrazedOff);
  // Looks the month up again at each call, because every fill before it changes the tree.
  const auto enteric = [this] { return Raw(*Tree.GetMonths().GetByCode(202401, 0), C::gcEntericCH4); };
  // Filled by itself the mob does emit, which shows that the zeros below come from its ownership
  // and not from missing intake.
  Tree.FillFromMob(away, -1);
  EXPECT_GT(enteric(), 0);
  EXPECT_EQ(Tree.Name, "Away");
  Tree.FillFromEnterprise(sheep, -1);
  EXPECT_EQ(enteric(), 0);
  Tree.FillFromPlan(F.Farm.Plan, -1);
  EXPECT_EQ(enteric(), 0);
  Tree.FillFromPlan1(F.Farm.Plan, -1, spSheep);
  EXPECT_EQ(enteric(), 0);
}

TEST_F(GHData, AMobPeriodAddsItsMethaneAndNitrousOxideAndDescribesItself) {
  TEnterprise& sheep = F.Farm.AddEnterprise(spSheep, "Sheep");
  TTestMob& ewes = F.AddMob(sheep, "Ewes");
  ewes.SetMixedAge(true);
  // The three numbers are dry matter, energy and head for the month. February is left out on
  // purpose and must stay at 0 between two filled months.
  F.HandFillStock(ewes, {{202401, {3100, 33480, 100}}, {202403, {6200, 66960, 100}}});
  Tree.FillFromMob(ewes, -1);

  // The expected figures come from a stock record with the same inputs. Its gains keep their
  // defaults, as the mob was given none.
  TGHGStock want;
  want.Species = spSheep;
  want.Year = 2024;
  want.Month = 1;
  want.Days = 31;
  want.HeadCount = 100;
  want.DMEaten = 3100;
  want.MEEaten = 33480;
  const TGHPeriod& january = *Tree.GetMonths().GetByCode(202401, 0);
  EXPECT_FLOAT_EQ(Raw(january, C::gcEntericCH4), want.GetCH4Enteric());
  EXPECT_FLOAT_EQ(Raw(january, C::gcSheepCH4), want.GetCH4Total());
  EXPECT_FLOAT_EQ(Raw(january, C::gcSheepN2O), want.GetN2OTotal().GetTotal());
  EXPECT_FLOAT_EQ(Raw(january, C::gcManureN2O), want.GetN2OUrine().GetTotal() + want.GetN2ODung().GetTotal());
  EXPECT_FLOAT_EQ(Raw(january, C::gcUrineD), want.GetN2OUrine().Direct);
  EXPECT_EQ(Raw(january, C::gcBeefCH4), 0);
  EXPECT_EQ(Raw(january, C::gcAnaerobicCH4), 0);
  const TGHPeriodData& detail = january.GetData();
  EXPECT_EQ(detail.Days, 31);
  EXPECT_FLOAT_EQ(detail.HeadCount, 100);
  EXPECT_FLOAT_EQ(detail.DMEaten, 3100);
  // Nitrogen intake is 3 % of the dry matter: 0.03 × 3100 = 93.
  EXPECT_FLOAT_EQ(detail.NIntake, 93);
  EXPECT_FALSE(detail.IsLamb);
  EXPECT_EQ(Raw(*Tree.GetMonths().GetByCode(202402, 0), C::gcEntericCH4), 0);
  // The ten-day parts take a third each.
  EXPECT_NEAR(Raw(*Tree.GetSubMonths().GetByCode(202401, 1), C::gcManureCH4),
              Raw(january, C::gcManureCH4) / 3, 1e-3);
}

TEST_F(GHData, PerHeadReadingsDivideByTheirSpeciesHead) {
  Tree.MakePeriods(F.Cal());
  // The tree keeps only a pointer to the denominators, so they have to live as long as the
  // readings that use them.
  TLetterDenoms denoms;
  Tree.Operand = &denoms;
  TGHPeriodData& data = Tree.GetMonths().GetPeriod(0)->GetData();
  data.Field(C::gcSheepCH4).Inc(300);
  data.Field(C::gcDairyCH4).Inc(300);
  EXPECT_FLOAT_EQ(data.Field(C::gcSheepCH4).GetRaw().GetPerHead(), 3);
  EXPECT_FLOAT_EQ(data.Field(C::gcDairyCH4).GetRaw().GetPerHead(), 2);
  // The equivalent divides by the same head: 300 × 25 / 100 = 75.
  EXPECT_FLOAT_EQ(data.Field(C::gcSheepCH4).GetCO2E().GetPerHead(), 75);
  EXPECT_FLOAT_EQ(data.Field(C::gcSheepCH4).GetRaw().GetDaily(), 300.0f / 31);
  // With no operand there is no head to divide by, and the reading is 0 instead of a division by
  // zero.
  Tree.Operand = nullptr;
  EXPECT_EQ(data.Field(C::gcSheepCH4).GetRaw().GetPerHead(), 0);
}

TEST_F(GHData, TheDisplaySumsItsMonthsAndFormsTotalsFromTheSums) {
  Tree.MakePeriods(F.Cal());
  for (int i = 0; i < 3; ++i) {
    TGHPeriodData& data = Tree.GetMonths().GetPeriod(i)->GetData();
    // The months get methane of 10, 20 and 30, nitrous oxide of 1, 2 and 3, and carbon dioxide of
    // 100 each. The display's raw total is then 60 + 6 + 300 = 366.
    data.Field(C::gcEntericCH4).Inc(10 * (i + 1));
    data.Field(C::gcLeachingN2O).Inc(i + 1);
    data.Field(C::gcHydrolysisCO2).Inc(100);
  }
  Tree.BuildDisplay(F.Cal());
  const TGHPeriod& display = Tree.GetDisplay();
  EXPECT_EQ(display.StartDate, D(2024, 1, 1));
  EXPECT_EQ(display.EndDate, D(2024, 3, 31));
  EXPECT_FLOAT_EQ(Raw(display, C::gcEntericCH4), 60);
  EXPECT_FLOAT_EQ(Raw(display, C::gcTotalN2O), 6);
  EXPECT_FLOAT_EQ(display.GetData().GetTotal().GetRaw().GetTotal(), 366);
  // Carbon dioxide counts as it stands, so the sum is 1500 + 1788 + 300 = 3588.
  EXPECT_FLOAT_EQ(display.GetData().GetTotal().GetCO2E().GetTotal(), 60 * 25 + 6 * 298 + 300);
  EXPECT_FLOAT_EQ(display.GetData().Field(C::gcEntericCH4).GetRaw().GetDays(), 91);

  // Moved inside the months, the display sums again and its days follow.
  F.SetDisplay(202402, 1);
  Tree.BuildDisplay(F.Cal());
  EXPECT_FLOAT_EQ(Raw(Tree.GetDisplay(), C::gcEntericCH4), 20);
  EXPECT_FLOAT_EQ(Tree.GetDisplay().GetData().Field(C::gcEntericCH4).GetRaw().GetDays(), 29);
}

TEST_F(GHData, ColumnsListRawThenCO2EOfEachChildInOrder) {
  Tree.MakePeriods(F.Cal());
  std::ostringstream listing;
  Tree.GetDisplay().GetData().ListAllColumns(listing, "ghg", "", false);
  std::vector<std::string> heads;
  std::istringstream in(listing.str());
  for (std::string line; std::getline(in, line);) {
    // The search starts at 4, just past the prefix "ghg.", and finds the dot after the child's
    // name, then the next one. What comes before that second dot is the child with its Raw or CO2E
    // part.
    const size_t second = line.find('.', line.find('.', 4) + 1);
    const std::string head = line.substr(0, second);
    // Neighbouring columns of one part share a head, which is kept once.
    if (heads.empty() || heads.back() != head) heads.push_back(head);
  }
  // 37 children with two parts each make 74 heads, so child k, counted from 0, has Raw at 2k and
  // CO2E at 2k + 1.
  ASSERT_EQ(heads.size(), 74u);
  EXPECT_EQ(heads[0], "ghg.EntericCH4.Raw");
  EXPECT_EQ(heads[1], "ghg.EntericCH4.CO2E");
  EXPECT_EQ(heads[61], "ghg.OrganicL.CO2E");
  EXPECT_EQ(heads[73], "ghg.NonUreaL.CO2E");
}

TEST(GHDataList, AddsAndClearsTrees) {
  TGHDataList list;
  list.Add().Name = "A";
  list.Add().Name = "B";
  ASSERT_EQ(list.GetCount(), 2);
  EXPECT_EQ(list.GetData(1)->Name, "B");
  // An index past the end gives null, so callers can test the pointer.
  EXPECT_EQ(list.GetData(2), nullptr);
  list.Clear();
  EXPECT_EQ(list.GetCount(), 0);
}

}  // namespace
