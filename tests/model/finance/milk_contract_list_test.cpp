/*
 * Checks that milk contracts, their seasons and their months survive storage in three forms:
 * tagged, JSON and the legacy binary record. FillEdited and ExpectEdited are a pair, one setting
 * values that differ from the defaults and the other looking for them after a read. For older
 * stream versions the tests build the bytes by hand, with FullSeasonRecord adding only the fields
 * a version had, and read them under a version guard. Fields absent from a record must come out as
 * defaults, and unknown type codes must raise a read error.
 */
#include "model/finance/milk_contract_list.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "common/persist/memory_stream.h"
#include "common/persist/read_error.h"
#include "common/persist/store_list.h"
#include "common/persist/stream_version.h"
#include "model/finance/full_milk_price_year.h"
#include "model/finance/milk_contract.h"
#include "model/finance/milk_price_month.h"
#include "model/finance/milk_price_month_list.h"
#include "model/finance/milk_price_year_list.h"
#include "model/finance/simple_milk_price_year.h"
#include "support/fake_clock.h"
#include "support/legacy_bytes.h"
#include "support/test_farm.h"

namespace {

class MilkContractListTest : public ::testing::Test {
protected:
  // This clock value falls on 15 March 2023, which is why seasons without a usable year are
  // expected to report 2023 below.
  TFakeClock FClock{45000.5};
  TTestFarm FFarm;

  // A full contract "Co-op" of one edited 2010 season and a simple contract of one edited 2011 season.
  static void FillEdited(TMilkContractList& AList) {
    TMilkContract* full = AList.AddFullContract();
    full->SetName("Co-op");
    // AddYear returns the base type, and the contract's kind decides which season it creates. The
    // unchecked cast relies on a full contract creating full seasons; ExpectEdited confirms the
    // type with a dynamic_cast.
    auto* season = static_cast<TFullMilkPriceYear*>(full->GetYears()->AddYear());
    season->SetYear(2010);
    season->SetDairyNZLevy(0.05f);
    season->SetLitreCharge(3.1f);
    season->SetVCR(0.42f);
    // Month 15 is the last of the 16, so a reader that stops early or slips by one month loses
    // this value.
    season->GetMonths().GetMonth(4)->SetSolids(5.25f);
    season->GetMonths().GetMonth(15)->SetSolidsPct(8.8f);
    season->GetValueAdd().GetMonth(1)->SetCCR(0.76f);
    auto* simple = static_cast<TSimpleMilkPriceYear*>(AList.AddSimpleContract()->GetYears()->AddYear());
    // The legacy record of a simple season holds no year: its stored name gives it.
    simple->SetName("Simple Milk Prices 2011-12");
    // The year must agree with the one in the name above, because ExpectEdited expects 2011 from
    // the legacy form, which has only the name, as well as from the forms that store the year.
    simple->SetYear(2011);
    simple->SetStandard(6.5f);
    simple->SetValueAdd(0.3f);
  }

  static void ExpectEdited(const TMilkContractList& AList) {
    // An ASSERT_ macro needs a function returning void and leaves only this helper, so the calling
    // test carries on after a failure here.
    ASSERT_EQ(AList.GetCount(), 2);
    const TMilkContract* full = AList.GetContract(0);
    EXPECT_EQ(full->GetName(), "Co-op");
    EXPECT_EQ(full->GetPricing(), mpFull);
    ASSERT_EQ(full->GetYears()->GetCount(), 1);
    auto* season = dynamic_cast<TFullMilkPriceYear*>(full->GetYears()->GetSeason(0));
    ASSERT_NE(season, nullptr);
    EXPECT_EQ(season->GetYear(), 2010);
    EXPECT_FLOAT_EQ(season->GetDairyNZLevy(), 0.05f);
    EXPECT_FLOAT_EQ(season->GetLitreCharge(), 3.1f);
    EXPECT_FLOAT_EQ(season->GetVCR(), 0.42f);
    ASSERT_EQ(season->GetMonths().GetCount(), 16);
    EXPECT_FLOAT_EQ(season->GetMonths().GetMonth(4)->GetSolids(), 5.25f);
    EXPECT_FLOAT_EQ(season->GetMonths().GetMonth(15)->GetSolidsPct(), 8.8f);
    // Month numbers are not set by FillEdited. They follow from the position: index 15 is 15 - 6 =
    // 9, September of the next year.
    EXPECT_EQ(season->GetMonths().GetMonth(15)->GetMonth(), 9);
    EXPECT_TRUE(season->GetMonths().GetMonth(15)->GetNextYear());
    EXPECT_FLOAT_EQ(season->GetValueAdd().GetMonth(1)->GetCCR(), 0.76f);
    EXPECT_EQ(season->GetValueAdd().GetMonth(1)->GetMonth(), 9);
    const TMilkContract* simple = AList.GetContract(1);
    // FillEdited never names this contract, so the name it was given when it was added must
    // survive the trip.
    EXPECT_EQ(simple->GetName(), "Simple 1");
    EXPECT_EQ(simple->GetPricing(), mpSimple);
    ASSERT_EQ(simple->GetYears()->GetCount(), 1);
    auto* plain = dynamic_cast<TSimpleMilkPriceYear*>(simple->GetYears()->GetSeason(0));
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->GetYear(), 2011);
    EXPECT_FLOAT_EQ(plain->GetStandard(), 6.5f);
    EXPECT_FLOAT_EQ(plain->GetValueAdd(), 0.3f);
    EXPECT_FLOAT_EQ(plain->GetDairyNZLevy(), 0.034f);
  }

  // A full season's legacy record at AVersion: the name, 16 months whose solids are 1, 2, ... (SolidsPct 8, CCR 0.7
  // where the version has them), two value-adds, then the fields the version has.
  static void FullSeasonRecord(TLegacyBytes& ABytes, int AVersion, const std::string& AName, int32_t AYear,
                               float ALevy) {
    ABytes.Text(AName);
    // The months and the value-adds share one layout: a count, then that many month records.
    for (const int count : {16, 2}) {
      ABytes.Int(count);
      for (int m = 0; m < count; ++m) {
        // The third number is the solids price, index plus 1, so month 3 holds 4 and month 15
        // holds 16. A value read from the wrong place is then easy to recognise.
        ABytes.Single(0).Single(0).Single(static_cast<float>(m + 1));
        if (AVersion > 6326) ABytes.Single(8);
        if (AVersion > 6327) ABytes.Single(0.7f);
      }
    }
    // The order here is that of the record, not that in which the fields came in: the levy arrives
    // with 6344 but stands before the VCR, which is there from 6328. A swap would make the reader
    // take one for the other.
    if (AVersion > 6326) ABytes.Single(2.9f);
    if (AVersion >= 6344) ABytes.Single(ALevy);
    if (AVersion > 6327) ABytes.Single(0.38f);
    if (AVersion >= 6329) ABytes.Int(AYear).Bool(false);
  }
};

}  // namespace

TEST_F(MilkContractListTest, TaggedAndJSONFormsKeepTheValues) {
  TMilkContractList list(&FFarm);
  FillEdited(list);
  for (const bool json : {false, true}) {
    SCOPED_TRACE(json ? "JSON" : "tagged");
    TMemoryStream s;
    if (json)
      list.WriteJSON(s, "", "", "", "");
    else
      list.WriteStream2(s);
    TMilkContractList copy(&FFarm);
    // One stream serves for writing and reading, so it has to go back to the start first.
    s.SetPosition(0);
    if (json) {
      copy.ReadJSON(s);
    } else {
      copy.ReadStream2(s);
      EXPECT_EQ(s.Remaining(), 0u);
    }
    ExpectEdited(copy);
  }
  // The spare values are not children.
  TMemoryStream json;
  list.WriteJSON(json, "", "", "", "");
  // The quotes around month restrict the search to that exact key, while NotUsed matches as part
  // of a longer name too.
  for (const char* key : {"NotUsed", "inUse", "year1", "\"month\"", "nextYear", "index"})
    EXPECT_EQ(json.AsString().find(key), std::string::npos) << key;
}

TEST_F(MilkContractListTest, OlderTaggedContractsHoldNamesOnly) {
  // The tagged form of contracts whose seasons and pricing were not stored: a count, then per contract its name.
  TStoreList names(nullptr, &TStoreObject::ClassInfo());
  for (const char* name : {"Fonterra", "Westland"}) static_cast<TStoreObject*>(names.AddItem())->SetName(name);
  TMemoryStream s;
  names.WriteStream2(s);
  TMilkContractList copy(&FFarm);
  s.SetPosition(0);
  copy.ReadStream2(s);
  ASSERT_EQ(copy.GetCount(), 2);
  EXPECT_EQ(copy.GetContract(1)->GetName(), "Westland");
  // With no pricing in the stream, the contract has to come out as a full one.
  EXPECT_EQ(copy.GetContract(1)->GetPricing(), mpFull);
  EXPECT_EQ(copy.GetContract(1)->GetYears()->GetCount(), 0);
}

TEST_F(MilkContractListTest, LegacyRoundTrip) {
  TMilkContractList list(&FFarm);
  FillEdited(list);
  TMemoryStream s;
  list.WriteStream(s);
  TMilkContractList copy(&FFarm);
  s.SetPosition(0);
  copy.ReadStream(s);
  EXPECT_EQ(s.Remaining(), 0u);
  ExpectEdited(copy);
  // Comparing the bytes of a second write also catches differences in fields that ExpectEdited
  // does not look at.
  TMemoryStream again;
  copy.WriteStream(again);
  EXPECT_EQ(again.AsString(), s.AsString());
}

TEST_F(MilkContractListTest, LegacySeasonFollowsTheVersion) {
  // The want columns hold the record's value where the version has the field and the default where
  // it does not. At 6343 the levy of 0.05 is not written, so 0.034 is expected; at 6344 it is
  // read. Before 6329 a full season has no stored year and reports the clock's 2023, not the 2006
  // in its name.
  const struct {
    int version;
    const char* name;
    int32_t year;
    float wantSolidsPct;
    float wantCCR;
    float wantLitreCharge;
    float wantLevy;
    float wantVCR;
    int wantYear;
    float wantSolids3;
  } kCases[] = {
      {6326, "Fonterra 2006-07", 0, 0, 0, 0, 0.034f, 0.36f, 2023, 4},
      {6327, "Fonterra 2006-07", 0, 8, 0, 2.9f, 0.034f, 0.36f, 2023, 4},
      {6328, "Fonterra 2006-07", 0, 8, 0.7f, 2.9f, 0.034f, 0.38f, 2023, 4},
      {6329, "Fonterra 2006-07", 2006, 8, 0.7f, 2.9f, 0.034f, 0.38f, 2006, 4},
      {6343, "Fonterra 2006-07", 2006, 8, 0.7f, 2.9f, 0.034f, 0.38f, 2006, 4},
      {6344, "Fonterra 2006-07", 2006, 8, 0.7f, 2.9f, 0.05f, 0.38f, 2006, 4},
      // The 2008 Fonterra season of files before 6357 is repaired.
      {6356, "Fonterra 2008-09", 2008, 8, 0.7f, 2.9f, 0.05f, 0.38f, 2008, 4.05f},
      {6356, "Westland 2008-09", 2008, 8, 0.7f, 2.9f, 0.05f, 0.38f, 2008, 4},
      {6357, "Fonterra 2008-09", 2008, 8, 0.7f, 2.9f, 0.05f, 0.38f, 2008, 4},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.version) + " " + c.name);
    TStreamVersionGuard version(static_cast<uint16_t>(c.version));
    TLegacyBytes bytes;
    bytes.Int(1);
    // Before 6345 no type byte precedes a season, and the class passed to the list below decides
    // what is created.
    if (c.version >= 6345) bytes.Byte(mpFull);
    FullSeasonRecord(bytes, c.version, c.name, c.year, 0.05f);
    TMemoryStream s = bytes.Stream();
    TMilkPriceYearList seasons(nullptr, &TFullMilkPriceYear::ClassInfo());
    seasons.ReadStream(s);
    EXPECT_EQ(s.Remaining(), 0u);
    ASSERT_EQ(seasons.GetCount(), 1);
    auto* season = dynamic_cast<TFullMilkPriceYear*>(seasons.GetSeason(0));
    ASSERT_NE(season, nullptr);
    EXPECT_EQ(season->GetOldName(), c.name);
    const TMilkPriceMonthList& months = season->GetMonths();
    // The repair leaves June alone: month 0 keeps its 1 even in the repaired row, while months 3,
    // 12 and 15 change to 4.05, 4.3 and 4.75.
    EXPECT_EQ(months.GetMonth(0)->GetSolids(), 1);
    EXPECT_FLOAT_EQ(months.GetMonth(3)->GetSolids(), c.wantSolids3);
    EXPECT_FLOAT_EQ(months.GetMonth(15)->GetSolids(), c.wantSolids3 == 4 ? 16 : 4.75f);
    EXPECT_FLOAT_EQ(months.GetMonth(12)->GetSolids(), c.wantSolids3 == 4 ? 13 : 4.3f);
    EXPECT_FLOAT_EQ(months.GetMonth(5)->GetSolidsPct(), c.wantSolidsPct);
    EXPECT_FLOAT_EQ(months.GetMonth(5)->GetCCR(), c.wantCCR);
    EXPECT_EQ(months.GetMonth(9)->GetMonth(), 3);
    EXPECT_FLOAT_EQ(season->GetLitreCharge(), c.wantLitreCharge);
    EXPECT_FLOAT_EQ(season->GetDairyNZLevy(), c.wantLevy);
    EXPECT_FLOAT_EQ(season->GetVCR(), c.wantVCR);
    EXPECT_EQ(season->GetYear(), c.wantYear);
  }
}

TEST_F(MilkContractListTest, LegacySimpleSeasonTakesItsYearFromItsName) {
  TStreamVersionGuard version(6345);
  // After the count and the type byte, a simple season is just its name and two prices: 5 + 0.5
  // gives the total of 5.5. The levy is not in the record and stays at its default.
  TMemoryStream s = TLegacyBytes().Int(1).Byte(mpSimple).Text("Simple 2009-10").Single(5).Single(0.5f).Stream();
  TMilkPriceYearList seasons(nullptr, &TSimpleMilkPriceYear::ClassInfo());
  seasons.ReadStream(s);
  EXPECT_EQ(s.Remaining(), 0u);
  auto* season = dynamic_cast<TSimpleMilkPriceYear*>(seasons.GetSeason(0));
  ASSERT_NE(season, nullptr);
  EXPECT_FLOAT_EQ(season->GetTotal(), 5.5f);
  EXPECT_FLOAT_EQ(season->GetDairyNZLevy(), 0.034f);
  EXPECT_EQ(season->GetYear(), 2009);
}

TEST_F(MilkContractListTest, LegacyContractReadsItsPricingFrom6355) {
  for (const int version : {6354, 6355}) {
    SCOPED_TRACE(version);
    TStreamVersionGuard guard(static_cast<uint16_t>(version));
    TLegacyBytes bytes;
    bytes.Int(1).Text("Co-op");
    // The pricing byte follows the contract's name from 6355 on. Without it the contract is taken
    // as full, so the 6354 record holds a full season to match.
    if (version > 6354) bytes.Byte(mpSimple);
    bytes.Int(1).Byte(version > 6354 ? mpSimple : mpFull);
    if (version > 6354)
      bytes.Text("").Single(5).Single(0.5f);
    else
      FullSeasonRecord(bytes, version, "Co-op 2009-10", 2009, 0.05f);
    TMemoryStream s = bytes.Stream();
    TMilkContractList list(&FFarm);
    list.ReadStream(s);
    EXPECT_EQ(s.Remaining(), 0u);
    ASSERT_EQ(list.GetCount(), 1);
    EXPECT_EQ(list.GetContract(0)->GetName(), "Co-op");
    EXPECT_EQ(list.GetContract(0)->GetPricing(), version > 6354 ? mpSimple : mpFull);
    ASSERT_EQ(list.GetContract(0)->GetYears()->GetCount(), 1);
    EXPECT_EQ(list.GetContract(0)->GetYears()->GetSeason(0)->GetPriceType(), version > 6354 ? mpSimple : mpFull);
  }
}

TEST_F(MilkContractListTest, SeasonsWithoutContractsAreOrganisedIntoContracts) {
  TStreamVersionGuard version(6353);
  TLegacyBytes bytes;
  // Three seasons of mixed types follow one another with no contract around them, which is what
  // the reader has to sort out.
  bytes.Int(3);
  bytes.Byte(mpFull);
  FullSeasonRecord(bytes, 6353, "Fonterra 2007-08", 2007, 0.04f);
  bytes.Byte(mpFull);
  FullSeasonRecord(bytes, 6353, "Fonterra 2008-09", 2008, 0.05f);
  bytes.Byte(mpSimple).Text("Hill Milk 2007-08").Single(5).Single(0.5f);
  TMemoryStream s = bytes.Stream();
  TMilkContractList list(&FFarm);
  // The count is taken before the read because building contracts from stored seasons must not
  // announce a change to the farm.
  const int before = FFarm.TouchFinancialCount;
  list.ReadAndOrganisePriceYears(s);
  EXPECT_EQ(s.Remaining(), 0u);
  EXPECT_EQ(FFarm.TouchFinancialCount, before);
  // Seasons are grouped by their name without the year, so the two Fonterra seasons share one
  // contract. The space inside a name is dropped as well: "Hill Milk 2007-08" gives "HillMilk".
  ASSERT_EQ(list.GetCount(), 2);
  const TMilkContract* fonterra = list.GetContract(0);
  EXPECT_EQ(fonterra->GetName(), "Fonterra");
  ASSERT_EQ(fonterra->GetYears()->GetCount(), 2);
  const struct {
    const char* name;
    int year;
    float levy;
  } kSeasons[] = {{"Fonterra 2007-08", 2007, 0.04f}, {"Fonterra 2008-09", 2008, 0.05f}};
  // The levies differ, 0.04 and 0.05, so this also shows that the details of the two seasons were
  // not mixed up while they were moved into the contract.
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(kSeasons[i].name);
    auto* season = dynamic_cast<TFullMilkPriceYear*>(fonterra->GetYears()->GetSeason(i));
    ASSERT_NE(season, nullptr);
    EXPECT_EQ(season->GetOldName(), kSeasons[i].name);
    EXPECT_EQ(season->GetYear(), kSeasons[i].year);
    EXPECT_FLOAT_EQ(season->GetDairyNZLevy(), kSeasons[i].levy);
    EXPECT_FLOAT_EQ(season->GetMonths().GetMonth(10)->GetSolids(), 11);
    EXPECT_FLOAT_EQ(season->GetValueAdd().GetMonth(1)->GetCCR(), 0.7f);
    EXPECT_FLOAT_EQ(season->GetLitreCharge(), 2.9f);
    EXPECT_EQ(season->GetMonths().GetMonth(10)->GetMonth(), 4);
  }
  const TMilkContract* hill = list.GetContract(1);
  EXPECT_EQ(hill->GetName(), "HillMilk");
  EXPECT_EQ(hill->GetPricing(), mpSimple);
  ASSERT_EQ(hill->GetYears()->GetCount(), 1);
  EXPECT_FLOAT_EQ(static_cast<TSimpleMilkPriceYear*>(hill->GetYears()->GetSeason(0))->GetStandard(), 5);
}

TEST_F(MilkContractListTest, AnUnknownPriceTypeIsAReadError) {
  // Only TReadError is caught, so another exception type fails the test by itself. ADD_FAILURE
  // records the missing error without throwing, so the handler below does not see it.
  const auto expectError = [](const std::function<void()>& ARead, const std::string& AMessage) {
    try {
      ARead();
      ADD_FAILURE() << "no error";
    } catch (const TReadError& e) {
      EXPECT_EQ(std::string(e.what()), AMessage);
    }
  };
  {
    TStreamVersionGuard version(6345);
    TMemoryStream s = TLegacyBytes().Int(1).Byte(2).Text("Odd").Stream();
    TMilkPriceYearList seasons(nullptr, &TFullMilkPriceYear::ClassInfo());
    expectError([&] { seasons.ReadStream(s); }, "A milk price season has the unknown price type 2.");
  }
  {
    TStreamVersionGuard version(6355);
    // The 7 stands where 6355 keeps the pricing, between the contract's name and its season count.
    TMemoryStream s = TLegacyBytes().Int(1).Text("Odd").Byte(7).Int(0).Stream();
    TMilkContractList list(&FFarm);
    expectError([&] { list.ReadStream(s); }, "A milk contract has the unknown pricing 7.");
  }
  TMilkContractList list(&FFarm);
  // The setter and both writers accept the unknown value; it is the readers that must refuse it.
  // The same copy is read into twice, so it has to remain usable after the first read has thrown.
  list.AddFullContract()->SetPricing(3);
  TMemoryStream tagged, json;
  list.WriteStream2(tagged);
  list.WriteJSON(json, "", "", "", "");
  TMilkContractList copy(&FFarm);
  tagged.SetPosition(0);
  expectError([&] { copy.ReadStream2(tagged); }, "A milk contract has the unknown pricing 3.");
  json.SetPosition(0);
  expectError([&] { copy.ReadJSON(json); }, "A milk contract has the unknown pricing 3.");
}
