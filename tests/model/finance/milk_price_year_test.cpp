/*
 * Checks how milk price seasons choose, number and name themselves inside contracts under a farm.
 * Most tests get one full contract's seasons from FullSeasons, add seasons with AddYear and set
 * years, prices or names on them. From there they follow derived values: the season for a month
 * code, month captions, fat and protein prices, and names built from contract and year. The last
 * tests cover the default contracts and the change notice that climbs from a season to the farm.
 */
#include "model/finance/milk_price_year.h"

#include <string>

#include <gtest/gtest.h>

#include "model/finance/full_milk_price_year.h"
#include "model/finance/milk_contract.h"
#include "model/finance/milk_contract_list.h"
#include "model/finance/milk_price_month.h"
#include "model/finance/milk_price_month_list.h"
#include "model/finance/milk_price_year_list.h"
#include "model/finance/simple_milk_price_year.h"
#include "support/fake_clock.h"
#include "support/test_farm.h"

namespace {

// Seasons of contracts under a farm, on 15 March 2023.
class MilkPriceYearTest : public ::testing::Test {
protected:
  // Member order matters: the contract list takes the farm's address, so the farm must be
  // constructed before it and destroyed after it.
  TFakeClock FClock{45000.5};
  TTestFarm FFarm;
  TMilkContractList FContracts{&FFarm};

  // The contract is created on the first call and reused afterwards, so repeated calls within a
  // test work on the same seasons.
  TMilkPriceYearList& FullSeasons() {
    if (!FFull) {
      FFull = FContracts.AddFullContract();
      FFull->SetName("Fonterra");
    }
    return *FFull->GetYears();
  }

  TMilkContract* FFull = nullptr;
};

}  // namespace

TEST_F(MilkPriceYearTest, PrimarySeasonIsTheDairyYearsOrTheNearest) {
  TMilkPriceYearList& seasons = FullSeasons();
  EXPECT_EQ(seasons.GetPrimarySeason(200806), nullptr);
  TMilkPriceYear* s2007 = seasons.AddYear();
  s2007->SetYear(2007);
  TMilkPriceYear* s2009 = seasons.AddYear();
  s2009->SetYear(2009);
  // Codes are year and month, and a dairy year starts in June: 200805 belongs to 2007 and 200806
  // to 2008. For 2008 the seasons 2007 and 2009 are equally near, and the earlier one wins. Year1
  // is the dairy year asked for, not the season's own, so January 1990 gives the 2007 season a
  // Year1 of 1989.
  const struct {
    int code;
    TMilkPriceYear* want;
    int wantYear1;
  } kCases[] = {{200805, s2007, 2007}, {200806, s2007, 2008}, {201005, s2009, 2009}, {200906, s2009, 2009},
                {199001, s2007, 1989}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.code);
    // Flags left over from the previous case would let the in-use checks pass for a season that
    // was not chosen this time.
    seasons.ClearInUseFlags();
    EXPECT_EQ(seasons.GetPrimarySeason(c.code), c.want);
    EXPECT_EQ(c.want->GetYear1(), c.wantYear1);
    EXPECT_TRUE(c.want->GetInUse());
    EXPECT_TRUE(c.want->GetIsInUse());
  }
  seasons.ClearInUseFlags();
  EXPECT_FALSE(s2007->GetInUse() || s2009->GetInUse());
}

TEST_F(MilkPriceYearTest, AddedSeasonsTakeTheFirstFreeYearFromNow) {
  TMilkPriceYearList& seasons = FullSeasons();
  const int before = FFarm.TouchFinancialCount;
  EXPECT_EQ(seasons.AddYear()->GetYear(), 2023);
  EXPECT_GT(FFarm.TouchFinancialCount, before);
  // This year and the next are taken, in the order that needs the list scanned again.
  seasons.GetSeason(0)->SetYear(2024);
  // The first call finds 2023 free again, so the list holds 2024, 2023. For the next one 2023 is
  // taken, and so is 2024, which stands earlier in the list; a single pass would miss it and
  // return 2024 instead of 2025.
  seasons.AddYear();
  TMilkPriceYear* added = seasons.AddYear();
  EXPECT_EQ(added->GetYear(), 2025);
  EXPECT_FLOAT_EQ(added->GetDairyNZLevy(), 0.034f);
  EXPECT_EQ(added->GetPriceType(), mpFull);
  EXPECT_EQ(seasons.MostRecent1(), added);
  // The years are now 2030, 2023 and 2025, so sorting has to move the first season to the end.
  seasons.GetSeason(0)->SetYear(2030);
  seasons.SortByYear();
  EXPECT_EQ(seasons.GetSeason(0)->GetYear(), 2023);
  EXPECT_EQ(seasons.GetSeason(2)->GetYear(), 2030);
  TMilkPriceYearList empty(nullptr, &TFullMilkPriceYear::ClassInfo());
  EXPECT_EQ(empty.MostRecent1(), nullptr);
}

TEST_F(MilkPriceYearTest, AFullSeasonNumbersItsMonthsFromJune) {
  auto* season = static_cast<TFullMilkPriceYear*>(FullSeasons().AddYear());
  season->SetYear(2008);
  TMilkPriceMonthList& months = season->GetMonths();
  ASSERT_EQ(months.GetCount(), 16);
  for (int i = 0; i < 16; ++i) {
    SCOPED_TRACE(i);
    // Indexes 0 to 6 are June to December, and 7 to 15 are January to September of the next year.
    // June to September therefore occur twice.
    EXPECT_EQ(months.GetMonth(i)->GetMonth(), i <= 6 ? i + 6 : i - 6);
    EXPECT_EQ(months.GetMonth(i)->GetNextYear(), i >= 7);
    EXPECT_EQ(months.GetMonth(i)->GetSeason(), season);
  }
  EXPECT_EQ(months.GetMonth(0)->GetCaption(), "Jun 08");
  EXPECT_EQ(months.GetMonth(7)->GetYear(), 2009);
  EXPECT_EQ(months.Last()->GetCaption(), "Sep 09");
  EXPECT_EQ(months.IndexByMonth(1), 7);
  EXPECT_EQ(months.IndexByMonth(13), -1);
  ASSERT_EQ(season->GetValueAdd().GetCount(), 2);
  EXPECT_EQ(season->GetValueAdd().GetMonth(0)->GetCaption(), "Mar 09");
  EXPECT_EQ(season->GetValueAdd().GetMonth(1)->GetCaption(), "Sep 09");
  // Asking for January 2010 sets the only season's Year1 to 2009, although its own year is 2008.
  // Month codes follow Year1, so February, index 8, becomes 201002 and not 200902.
  FullSeasons().GetPrimarySeason(201001);
  EXPECT_EQ(months.GetMonth(8)->GetMonthCode1(), 201002);
  // A month outside a season has no year.
  TMilkPriceMonth loose(nullptr);
  loose.SetMonth(4);
  EXPECT_EQ(loose.GetCaption(), "Apr");
}

TEST_F(MilkPriceYearTest, PricesOfFatAndProtein) {
  auto* season = static_cast<TFullMilkPriceYear*>(FullSeasons().AddYear());
  EXPECT_FLOAT_EQ(season->GetVCR(), 0.36f);
  season->SetVCR(0.4f);
  EXPECT_FLOAT_EQ(season->GetVCR(), 0.4f);
  // Zero does not mean a ratio of zero: the fat price below is worked out with the default 0.36
  // again.
  season->SetVCR(0);
  TMilkPriceMonth* month = season->GetMonths().GetMonth(0);
  month->SetCCR(0.75f);
  month->SetSolids(6);
  // The 1.75 is 1 + CCR and the 1.11 is CCR + VCR, 0.75 + 0.36. That gives a protein price of
  // about 9.46 and, at 0.36 of it, a fat price of about 3.41.
  const double pro = 1.75 * 6 / 1.11;
  EXPECT_NEAR(month->GetPro(), pro, 1e-5);
  EXPECT_NEAR(month->GetFat(), 0.36 * pro, 1e-5);
  season->GetMonths().GetMonth(1)->SetCCR(0.75f);
  season->GetMonths().GetMonth(1)->SetSolids(7);
  // An increase is measured against the month before, here 7 - 6 = 1. The first month has none
  // before it and gives 0.
  EXPECT_NEAR(season->GetMonths().GetSolidsIncrease(1), 1, 1e-6);
  EXPECT_NEAR(season->GetMonths().GetProteinIncrease(1), 1.75 / 1.11, 1e-5);
  EXPECT_NEAR(season->GetMonths().GetFatIncrease(1), 0.36 * 1.75 / 1.11, 1e-5);
  EXPECT_EQ(season->GetMonths().GetSolidsIncrease(0), 0);
  // The percentage is still 0 here, and the result must be 0 and not a division by it. At 8
  // percent, 100 of solids need 100 / 0.08 = 1250.
  EXPECT_EQ(month->ExpectedVolume(100), 0);
  month->SetSolidsPct(8);
  EXPECT_FLOAT_EQ(month->ExpectedVolume(100), 1250);
}

TEST_F(MilkPriceYearTest, AnEditCarriesForwardOverTheOldValue) {
  auto* season = static_cast<TFullMilkPriceYear*>(FullSeasons().AddYear());
  TMilkPriceMonthList& months = season->GetMonths();
  const float kStart[] = {4, 4, 4, 4, 6, 4};
  for (int i = 0; i < 6; ++i) months.GetMonth(i)->SetSolids(kStart[i]);
  // The edit replaces the old 4 in month 2 and in the months after it until one differs. The 6 in
  // month 4 ends the run, so month 5 keeps its 4 although it equals the old value.
  months.UpdateSolidsPrice(2, 5);
  const float kWant[] = {4, 4, 5, 5, 6, 4};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(months.GetMonth(i)->GetSolids(), kWant[i]) << i;
  // The rest of the season held 0, the old value of month 6.
  months.UpdateCCR(6, 0.7f);
  EXPECT_FLOAT_EQ(months.GetMonth(15)->GetCCR(), 0.7f);
  EXPECT_EQ(months.GetMonth(5)->GetCCR(), 0);
  // Indexes just outside 0 to 15 must change nothing.
  months.UpdateSolidsPct(16, 9);
  months.UpdateSolidsPct(-1, 9);
  EXPECT_EQ(months.GetMonth(15)->GetSolidsPct(), 0);
}

TEST_F(MilkPriceYearTest, NamesAndYears) {
  auto* season = static_cast<TFullMilkPriceYear*>(FullSeasons().AddYear());
  season->SetYear(2008);
  EXPECT_EQ(season->GetName(), "Fonterra 2008-09");
  EXPECT_EQ(season->GetUsingLabel(), "(using Fonterra 2008-09)");
  // The second part of the name has two digits, so 1999 is followed by 00.
  season->SetYear(1999);
  EXPECT_EQ(season->GetName(), "Fonterra 1999-00");
  // With a year of 900 the name is the contract's alone, and the label adds the word prices to it.
  season->SetYear(900);
  EXPECT_EQ(season->GetName(), "Fonterra");
  EXPECT_EQ(season->GetUsingLabel(), "(using Fonterra prices)");
  FFull->SetName("Fonterra 1");  // ten characters
  EXPECT_EQ(season->GetUsingLabel(), "(using Fonterra 1)");
  const struct {
    // Digits are read together across blanks and hyphens, so 0 7-0 8 gives 708. Without digits, or
    // when they come to 0, the clock's year 2023 is used.
    const char* name;
    int want;
  } kOldNames[] = {{"Fonterra 2007-08", 2007}, {"Fonterra", 2023}, {"Milk 0 7-0 8", 708}, {"", 2023},
                   {"Co 0000", 2023}};
  for (const auto& c : kOldNames) {
    SCOPED_TRACE(c.name);
    season->SetName(c.name);
    EXPECT_EQ(season->GetOldName(), c.name);
    EXPECT_EQ(season->YearFromOldName(), c.want);
  }
  // A stored year of 0 is taken from the stored name the first time it is asked for, and kept.
  season->SetName("Fonterra 2005-06");
  season->SetYear(0);
  EXPECT_EQ(season->GetYear(), 2005);
  season->SetName("Other");
  EXPECT_EQ(season->GetYear(), 2005);
  // Clearing is not the same as creating: the levy drops to 0, whereas a new season starts with
  // 0.034.
  season->Clear();
  EXPECT_EQ(season->GetYear(), 2023);
  EXPECT_EQ(season->GetDairyNZLevy(), 0);
  EXPECT_EQ(season->GetCode(), '~');
}

TEST_F(MilkPriceYearTest, DefaultContracts) {
  FContracts.AddDefaultContracts();
  ASSERT_EQ(FContracts.GetCount(), 2);
  TMilkContract* fonterra = FContracts.GetContract(0);
  EXPECT_EQ(fonterra->GetName(), "Fonterra");
  EXPECT_EQ(fonterra->GetPricing(), mpFull);
  ASSERT_EQ(fonterra->GetYears()->GetCount(), 2);
  // Solids prices are sampled at the first, fourth and last month, while the CCR and the solids
  // percentage are the same in all months and value-adds of a season.
  const struct {
    const char* name;
    int year;
    float solids0;
    float solids3;
    float solids15;
    float valueAdd0;
    float valueAdd1;
    float ccr;
    float solidsPct;
    float litreCharge;
    float vcr;
  } kSeasons[] = {{"Fonterra 2007-08", 2007, 3.5f, 4.2f, 6.7f, 0.1f, 0.2f, 0.7517f, 8.5f, 2.7f, 0.36f},
                  {"Fonterra 2008-09", 2008, 4.3f, 4.05f, 4.75f, 0, 0.45f, 0.7548f, 8.63f, 2.76f, 0.35f}};
  for (int i = 0; i < 2; ++i) {
    const auto& want = kSeasons[i];
    SCOPED_TRACE(want.name);
    auto* season = dynamic_cast<TFullMilkPriceYear*>(fonterra->GetYears()->GetSeason(i));
    ASSERT_NE(season, nullptr);
    EXPECT_EQ(season->GetOldName(), want.name);
    EXPECT_EQ(season->GetName(), want.name);
    EXPECT_EQ(season->GetYear(), want.year);
    EXPECT_FLOAT_EQ(season->GetDairyNZLevy(), 0.034f);
    EXPECT_FLOAT_EQ(season->GetMonths().GetMonth(0)->GetSolids(), want.solids0);
    EXPECT_FLOAT_EQ(season->GetMonths().GetMonth(3)->GetSolids(), want.solids3);
    EXPECT_FLOAT_EQ(season->GetMonths().GetMonth(15)->GetSolids(), want.solids15);
    EXPECT_FLOAT_EQ(season->GetValueAdd().GetMonth(0)->GetSolids(), want.valueAdd0);
    EXPECT_FLOAT_EQ(season->GetValueAdd().GetMonth(1)->GetSolids(), want.valueAdd1);
    for (TMilkPriceMonthList* months : {&season->GetMonths(), &season->GetValueAdd()})
      for (int m = 0; m < months->GetCount(); ++m) {
        EXPECT_FLOAT_EQ(months->GetMonth(m)->GetCCR(), want.ccr);
        EXPECT_FLOAT_EQ(months->GetMonth(m)->GetSolidsPct(), want.solidsPct);
      }
    EXPECT_FLOAT_EQ(season->GetLitreCharge(), want.litreCharge);
    EXPECT_FLOAT_EQ(season->GetVCR(), want.vcr);
  }
  TMilkContract* simple = FContracts.GetContract(1);
  EXPECT_EQ(simple->GetName(), "Simple 1");
  EXPECT_EQ(simple->GetPricing(), mpSimple);
  ASSERT_EQ(simple->GetYears()->GetCount(), 1);
  auto* season = dynamic_cast<TSimpleMilkPriceYear*>(simple->GetYears()->GetSeason(0));
  ASSERT_NE(season, nullptr);
  EXPECT_EQ(season->GetOldName(), "Simple Milk Prices 2008-09");
  EXPECT_EQ(season->GetYear(), 2008);
  EXPECT_FLOAT_EQ(season->GetStandard(), 4.75f);
  EXPECT_FLOAT_EQ(season->GetValueAdd(), 0.45f);
  // The total is the sum of the two prices, 4.75 + 0.45.
  EXPECT_FLOAT_EQ(season->GetTotal(), 5.2f);
  EXPECT_FLOAT_EQ(season->GetDairyNZLevy(), 0.034f);
  // Each kind is numbered on its own: Fonterra does not use up a Monthly number, while the default
  // simple contract already holds Simple 1.
  EXPECT_EQ(FContracts.AddFullContract()->GetName(), "Monthly 1");
  EXPECT_EQ(FContracts.AddSimpleContract()->GetName(), "Simple 2");
  EXPECT_EQ(fonterra->GetCode(), '=');
}

TEST_F(MilkPriceYearTest, AChangeBelowTheContractsRefillsTheFinancialResults) {
  FContracts.AddDefaultContracts();
  // The count is taken after the defaults are added, so only the two edits below are measured. An
  // edit in a season passes through its contract and the list, yet must arrive at the farm exactly
  // once.
  const int before = FFarm.TouchFinancialCount;
  static_cast<TSimpleMilkPriceYear*>(FContracts.GetContract(1)->GetYears()->GetSeason(0))->SetStandard(5);
  EXPECT_EQ(FFarm.TouchFinancialCount, before + 1);
  FContracts.GetContract(0)->SetName("Co-op");
  EXPECT_EQ(FFarm.TouchFinancialCount, before + 2);
}
