/*
 * Checks the record of where a farm is: region and district with their fixed name tables, the
 * words and signs that follow from the country, and the binary, tagged and JSON forms. Almost
 * everything derives from the region number, so most cases set a region and compare the answers
 * with a table. The region must be set before the district, because a change of region clears the
 * district. The stored forms are written from one filled record and read into an empty one.
 */
#include "model/core/farm_context.h"

#include <gtest/gtest.h>

#include <string>

#include "common/persist/memory_stream.h"
#include "common/persist/read_error.h"

namespace {

TEST(FarmContextTest, RegionChangeClearsTheDistrictOnlyWhenTheRegionDiffers) {
  TFarmContext context(nullptr);
  context.SetRegion(2);
  context.SetDistrict(5);
  // Setting the same region again is not a change, so the district stays.
  context.SetRegion(2);
  EXPECT_EQ(context.GetDistrict(), 5);
  EXPECT_EQ(context.GetDistrictName(), "Hamilton City");
  context.SetRegion(3);
  EXPECT_EQ(context.GetDistrict(), 0);
}

TEST(FarmContextTest, WordsAndSignsFollowTheCountry) {
  // Region 11 alone has its own words. Regions 0, 10 and 12 share the other set, so the default
  // also covers regions that belong to no named country.
  const struct {
    int region;
    const char* dollar;
    const char* cent;
    const char* works;
    const char* tailing;
    const char* supplements;
    const char* schedule;
    int midWinter;
  } kCases[] = {
      {11, "£", "p", "Slaughter", "Count", "Forage & Feeds", "Beef & Lamb Price", 1},
      {0, "$", "c", "Works", "Tailing", "Supplements", "Schedule", 7},
      {10, "$", "c", "Works", "Tailing", "Supplements", "Schedule", 7},
      {12, "$", "c", "Works", "Tailing", "Supplements", "Schedule", 7},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.region);
    TFarmContext context(nullptr);
    context.SetRegion(static_cast<uint8_t>(c.region));
    EXPECT_EQ(context.GetDollarSign(), c.dollar);
    EXPECT_EQ(context.GetCentSign(), c.cent);
    EXPECT_EQ(context.GetLabelWorks(), c.works);
    EXPECT_EQ(context.GetLabelTailing(), c.tailing);
    EXPECT_EQ(context.GetLabelSupplement(true), c.supplements);
    EXPECT_EQ(context.GetLabelSchedule(false), c.schedule);
    // The plural only adds an "s": "Beef & Lamb Price" becomes "Beef & Lamb Prices".
    EXPECT_EQ(context.GetLabelSchedule(true), std::string(c.schedule) + "s");
    EXPECT_EQ(context.GetMidWinterMonth(), c.midWinter);
    EXPECT_TRUE(context.GetIncludeDeer());
  }
}

TEST(FarmContextTest, CountryFlagsByRegion) {
  // region: NZ, North Island, South Island, Australia, UK
  const struct {
    int region;
    bool nz, north, south, aus, uk;
  } kCases[] = {
      {0, false, false, false, false, false},  {1, true, true, false, false, false},
      {5, true, true, false, false, false},    {6, true, false, true, false, false},
      {8, true, false, true, false, false},    {9, false, false, false, false, false},
      {10, false, false, false, true, false},  {11, false, false, false, false, true},
      {12, false, false, false, false, false}, {13, false, false, false, false, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.region);
    TFarmContext context(nullptr);
    context.SetRegion(static_cast<uint8_t>(c.region));
    EXPECT_EQ(context.GetNZ(), c.nz);
    EXPECT_EQ(context.GetNorthIsland(), c.north);
    EXPECT_EQ(context.GetSouthIsland(), c.south);
    EXPECT_EQ(context.GetAus(), c.aus);
    EXPECT_EQ(context.GetUK(), c.uk);
  }
}

TEST(FarmContextTest, RegionAndDistrictTables) {
  EXPECT_EQ(TFarmContext::RegionCount(), 13);
  EXPECT_EQ(TFarmContext::RegionNameByIndex(0), "");
  EXPECT_EQ(TFarmContext::RegionNameByIndex(7), "Marlborough-Canterbury");
  EXPECT_EQ(TFarmContext::RegionNameByIndex(9), "International");
  EXPECT_EQ(TFarmContext::RegionNameByIndex(12), "International");
  // One past either end gives an empty name, the same answer as for region 0, which is a valid
  // index.
  EXPECT_EQ(TFarmContext::RegionNameByIndex(13), "");
  EXPECT_EQ(TFarmContext::RegionNameByIndex(-1), "");

  const struct {
    int region, district;
    const char* name;
  } kNames[] = {
      {2, 5, "Hamilton City"}, {5, 4, "Napier City"},  {5, 11, "Porirua City"}, {1, 5, "North Shore City"},
      {10, 1, ""},             {11, 4, "Northern Ireland"}, {11, 5, ""},     {8, 0, ""},
      {8, 8, "Southland"},     {4, -1, ""},
  };
  for (const auto& c : kNames) {
    SCOPED_TRACE(std::to_string(c.region) + "/" + std::to_string(c.district));
    EXPECT_EQ(TFarmContext::DistrictNameByIndex(c.region, c.district), c.name);
  }
  // A count includes the blank district 0. Region 11 counts 5, so its last name is number 4 and
  // number 5 is already outside, as the names above show.
  const int kCounts[13] = {0, 8, 15, 9, 4, 18, 5, 13, 9, 0, 0, 5, 0};
  for (int r = 0; r < 13; ++r) EXPECT_EQ(TFarmContext::DistrictCount(r), kCounts[r]) << r;
  EXPECT_EQ(TFarmContext::DistrictCount(99), 0);

  // Region 11 follows the second argument. Region 9 is left out even when that is true, while 12,
  // which bears the same name, is kept even when it is false.
  EXPECT_FALSE(TFarmContext::IncludeRegion(9, true));
  EXPECT_FALSE(TFarmContext::IncludeRegion(11, false));
  EXPECT_TRUE(TFarmContext::IncludeRegion(11, true));
  EXPECT_TRUE(TFarmContext::IncludeRegion(12, false));
  EXPECT_TRUE(TFarmContext::IncludeRegion(0, false));
}

// Sets the region first, since the other order would lose the district. The reference is returned
// so that a write can follow in the same expression.
TFarmContext& Fill(TFarmContext& AContext) {
  AContext.SetRegion(7);
  AContext.SetDistrict(6);
  AContext.SetGSTNumber("12-345");
  AContext.SetIsReal(true);
  return AContext;
}

TEST(FarmContextTest, LegacyRecordBytesAndRoundTrip) {
  TFarmContext context(nullptr);
  TMemoryStream s;
  Fill(context).WriteStream(s);
  // One byte each for region and district, a 4-byte length with the low byte first, 6 characters
  // and one flag byte: 1 + 1 + 4 + 6 + 1 = 13. The literal is split because a hex escape would
  // otherwise take in the digits "12" that follow.
  EXPECT_EQ(s.AsString(), std::string("\x07\x06\x06\x00\x00\x00" "12-345\x01", 13));

  TFarmContext copy(nullptr);
  s.SetPosition(0);
  copy.ReadStream(s);
  EXPECT_EQ(copy.GetRegion(), 7);
  EXPECT_EQ(copy.GetDistrict(), 6);
  EXPECT_EQ(copy.GetGSTNumber(), "12-345");
  EXPECT_TRUE(copy.GetIsReal());
  EXPECT_EQ(s.Remaining(), 0u);
}

TEST(FarmContextTest, LegacyRecordCutShortRaisesTheReadError) {
  // The length announces 9 characters but only 2 follow, so the read has to throw and not return a
  // shortened number.
  TMemoryStream s(std::string("\x07\x06\x09\x00\x00\x00" "12", 8));
  TFarmContext context(nullptr);
  EXPECT_THROW(context.ReadStream(s), TReadError);
}

TEST(FarmContextTest, TaggedRoundTripKeepsTheCountryChild) {
  TFarmContext context(nullptr);
  Fill(context);
  TMemoryStream s;
  context.WriteStream2(s);
  TFarmContext copy(nullptr);
  s.SetPosition(0);
  copy.ReadStream2(s);
  EXPECT_EQ(copy.GetRegion(), 7);
  EXPECT_EQ(copy.GetDistrict(), 6);
  EXPECT_EQ(copy.GetGSTNumber(), "12-345");
  EXPECT_TRUE(copy.GetIsReal());
  // The four stored fields plus the country, which comes last at index 4.
  EXPECT_EQ(copy.GetChildCount(), 5);
  EXPECT_EQ(copy.GetChildName(4), "Country");
  EXPECT_NE(copy.GetChildByID(4), nullptr);
}

TEST(FarmContextTest, JsonCarriesLabelsAndNoCountry) {
  TFarmContext context(nullptr);
  Fill(context);
  TMemoryStream s;
  context.WriteJSON(s, "", "", "", "");
  // Region and district are written as the number with its name in brackets, and reading must get
  // the number back out of "7 (Marlborough-Canterbury)". Only the first letter of a key is
  // lowered, hence "gSTNumber".
  EXPECT_EQ(s.AsString(),
            "{\r\n"
            "  \"region\": \"7 (Marlborough-Canterbury)\",\r\n"
            "  \"district\": \"6 (Christchurch City)\",\r\n"
            "  \"gSTNumber\": \"12-345\",\r\n"
            "  \"isReal\": true\r\n"
            "}\r\n");
  TFarmContext copy(nullptr);
  s.SetPosition(0);
  copy.ReadJSON(s);
  EXPECT_EQ(copy.GetRegion(), 7);
  EXPECT_EQ(copy.GetDistrict(), 6);
  EXPECT_EQ(copy.GetGSTNumber(), "12-345");
  EXPECT_TRUE(copy.GetIsReal());
}

}  // namespace
