// The farm's model switches, tax years and exclusions: what clearing and each stored form do with them.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "common/persist/memory_stream.h"
#include "common/persist/undo_boolean.h"
#include "model/calendar/calendar.h"
#include "model/core/farm.h"
#include "model/core/general.h"
#include "model/core/plan.h"
#include "model/core/plan_list.h"
#include "model/finance/dressing_out.h"
#include "model/finance/local_prices.h"
#include "model/stock/exclusions.h"
#include "model/stock/farm_settings.h"
#include "model/stock/stock_exclusions.h"
#include "model/stock/tax_value_group.h"
#include "model/stock/tax_year.h"
#include "model/stock/tax_year_list.h"
#include "support/fake_clock.h"
#include "support/legacy_bytes.h"
#include "support/legacy_plan_bytes.h"
#include "support/test_tree.h"

namespace {

// Takes the stored values, not those of the plain getters, which can differ: after a legacy read
// FifteenDay is stored as true while GetFifteenDay() returns false. The order is FifteenDay,
// FixedMD, GrazeOnValue, OverFeed, and the expected arrays below rely on it.
std::array<bool, 4> FarmSwitches(const TFarm& AFarm) {
  const TFarmSettings& s = AFarm.GetSettings();
  return {s.GetStoredFifteenDay(), s.GetStoredFixedMD(), s.GetStoredGrazeOnValue(), s.GetStoredOverFeed()};
}

// A tagged farm stream holding only the children of ASlots (the head first).
TMemoryStream TaggedFarmOf(const TTestObject& ASlots) {
  // The children go to a stream of their own first, so that the two head values can be put in
  // front of them.
  TMemoryStream children;
  ASlots.WriteStream2(children);
  return TLegacyBytes().Word(8002).Int(0).Append(children).Stream();
}

// Keeps the order of the list, so one comparison checks the number of years, their names and their
// order.
std::vector<std::string> FarmTaxYearNames(const TFarm& AFarm) {
  std::vector<std::string> names;
  for (int i = 0; i < AFarm.GetTaxYears().GetCount(); ++i) names.push_back(AFarm.GetTaxYears().GetYear(i)->GetName());
  return names;
}

// Gives the tests one set of records, the matching checks and a hand-made old stream. The records,
// the checks and the exclusions written out in OldFarmStream repeat the same values, so a change
// to one needs the same change in the others.
class FarmStockSlotsTest : public ::testing::Test {
protected:
  // Two tax years and some exclusions, as a farm file of any version stores them.
  static void AddStockSlotRecords(TFarm& AFarm) {
    TTaxYearList& years = AFarm.GetTaxYears();
    years.FindOrAddYear(2021)->GetSheep().SetByIndex(3, 140);
    years.FindOrAddYear(2022)->GetBeef().SetByIndex(6, 3300);
    AFarm.GetExclusions().SetSupply(202103, true);
    AFarm.GetExclusions().GetDeer().SetWeanByYear(2022, true);
  }

  static void ExpectStockSlotRecords(const TFarm& AFarm) {
    EXPECT_EQ(FarmTaxYearNames(AFarm), (std::vector<std::string>{"2021", "2022"}));
    // A failed EXPECT does not stop the helper, so the count is tested again before the years are
    // indexed.
    if (AFarm.GetTaxYears().GetCount() == 2) {
      EXPECT_EQ(AFarm.GetTaxYears().GetYear(0)->GetSheep().GetByIndex(3), 140);
      EXPECT_EQ(AFarm.GetTaxYears().GetYear(1)->GetBeef().GetByIndex(6), 3300);
    }
    EXPECT_TRUE(AFarm.GetExclusions().GetSupply(202103));
    // Index 13 is the deer weaning series that SetWeanByYear(2022) filled. The check of 2021 shows
    // that the flag stays in its own year.
    EXPECT_TRUE(AFarm.GetExclusions().GetByIndexAndYear(13, 2022));
    EXPECT_FALSE(AFarm.GetExclusions().GetByIndexAndYear(13, 2021));
  }

  // A hand-made legacy farm stream of AVersion (6303-6309): no price sets, one plan, no notes; the tax years from
  // 6309 and the exclusions from 6304 as ARecords holds them.
  static TMemoryStream OldFarmStream(uint16_t AVersion, const TFarm& ARecords) {
    // The parts come from the writers of the current classes and are joined by hand below. Only
    // the tax years are taken from ARecords; the exclusions are written out here.
    TMemoryStream cal, general, dressingOut, years, exclusions;
    TCalendar(nullptr).WriteStream(cal);
    TGeneral(nullptr).WriteStream(general);
    TDressingOut table(nullptr);
    for (int i = 0; i < TDressingOut::kItems; ++i) table.GetItemByIndex(i).WriteStream(dressingOut);
    ARecords.GetTaxYears().WriteStream(years);
    // The exclusions of AddStockSlotRecords as these files hold them: monthly flags without sub-codes (from 6339).
    TLegacyBytes oldExclusions;
    // Each of the 15 series is a count followed by that many pairs of month code and flag. Series
    // 0 has the one supply month, series 13 spells the weaning year out as twelve months, and the
    // others are a bare zero count.
    for (int series = 0; series < 15; ++series) {
      if (series == 0) {
        oldExclusions.Int(1).Int(202103).Bool(true);
      } else if (series == 13) {
        oldExclusions.Int(12);
        for (int m = 1; m <= 12; ++m) oldExclusions.Int(JulJunMonthCode(2022, m)).Bool(true);
      } else {
        oldExclusions.Int(0);
      }
    }
    exclusions = oldExclusions.Stream();
    TLegacyBytes bytes;
    bytes.Word(AVersion);
    // The fields carry no tags, so each version test has to add exactly what a reader of that
    // version takes at this place. One value too many or too few shifts everything after it.
    if (AVersion >= 6306) bytes.Int(0).Int(0);
    bytes.Zeros(4).Append(cal).Int(6);
    if (AVersion >= 6305) bytes.Int(0);
    // No pastures, no price sets, no feeds (their count and the default feed), then the dressing-out table.
    bytes.Zeros((AVersion >= 6306 ? 6 : 4) * 4).Append(general).Int(0).Int(0).Int(0).Int(0).Append(dressingOut);
    bytes.Int(1).Text("P").Bool(true).Bool(false).Bool(false).Bool(false).Int(0).Append(NoPastoralBlocks(AVersion));
    bytes.Int(0).Int(0).Int(0).Int(0).Int(0);  // no older covers, enterprises, supplements or exceptions
    if (AVersion > 6308) bytes.Byte(1);
    if (AVersion > 6305) bytes.Int(0).Int(0).Int(0);  // no accounts, the spare integers
    bytes.Zeros(3 * 4);  // an empty target
    // 51 values of four bytes, 204 zero bytes, stand before the tax years.
    bytes.Int(0).Zeros(4 * (9 + 3 + 30 + 5 + 4));
    // Tax years come before exclusions. A stream of 6304 to 6308 goes straight on to the
    // exclusions, and one of 6303 has neither.
    if (AVersion >= 6309) bytes.Append(years);
    if (AVersion >= 6304) bytes.Append(exclusions);
    if (AVersion >= 6306) bytes.Int(0).Byte(0).Bool(false).Zeros(2).Int(0);
    return bytes.Stream();
  }

  // As a member of the fixture, the clock is in place before a test body makes its first farm and
  // outlives the farms of that body.
  TFakeClock FClock{45000.5};
};

TEST_F(FarmStockSlotsTest, ALegacyReadTurnsEverySwitchOn) {
  TFarm farm(nullptr);
  farm.SetName("Hill");
  // Set to true so that the false read back below must come from the legacy form and not from the
  // value written.
  farm.GetPlan()->SetFixSubstitution(true);
  TMemoryStream stream;
  farm.WriteStream(stream);
  TFarm copy(nullptr);
  stream.SetPosition(0);
  copy.ReadStream(stream);
  // The legacy form of a plan does not fix substitution, so the repair leaves FixedMD on.
  EXPECT_FALSE(copy.GetPlan()->GetFixSubstitution());
  EXPECT_EQ(FarmSwitches(copy), (std::array<bool, 4>{true, true, true, true}));
  EXPECT_FALSE(copy.GetSettings().GetFifteenDay());
  EXPECT_FALSE(copy.GetSettings().GetFixedMD());
  EXPECT_TRUE(copy.GetSettings().GetOverFeed());

  // A file without plans gains a new one, which fixes substitution: the repair turns FixedMD off.
  TFarm planless(nullptr);
  // Counted through GetPlans(), since GetPlan() supplies a plan even on a new farm and would spoil
  // the case.
  ASSERT_EQ(planless.GetPlans().GetCount(), 0);
  stream.Clear();
  planless.WriteStream(stream);
  TFarm read(nullptr);
  stream.SetPosition(0);
  read.ReadStream(stream);
  ASSERT_TRUE(read.GetPlan()->GetFixSubstitution());
  EXPECT_EQ(FarmSwitches(read), (std::array<bool, 4>{true, false, true, true}));
}

TEST_F(FarmStockSlotsTest, ATaggedReadKeepsTheStoredSwitchesAndTurnsTheOthersOn) {
  TTestObject slots(nullptr);
  // Only FifteenDay is in the stream, and it is false: it has to stay off while the switches that
  // are absent are turned on.
  slots.Add<TTestObject>("Settings", 34)->Add<TUndoBoolean>("FifteenDay", 0)->SetValue(false);
  for (const bool fixes : {true, false}) {
    SCOPED_TRACE(fixes);
    TFarm farm(nullptr);
    // The stream holds no plan, so the setting is made on the farm that reads it. FixedMD then
    // ends as its opposite: a plan that fixes substitution gives {false, false, true, true}.
    farm.GetPlan()->SetFixSubstitution(fixes);
    TMemoryStream stream = TaggedFarmOf(slots);
    farm.ReadStream2(stream);
    EXPECT_EQ(stream.Remaining(), 0u);
    EXPECT_EQ(FarmSwitches(farm), (std::array<bool, 4>{false, !fixes, true, true}));
  }

  // The whole settings round-trip with id 34.
  TFarm farm(nullptr);
  farm.GetPlan()->SetFixSubstitution(false);
  farm.GetSettings().SetGrazeOnValue(true);
  EXPECT_EQ(farm.GetChildByID(34), &farm.GetSettings());
  TMemoryStream stream;
  farm.WriteStream2(stream);
  TFarm copy(nullptr);
  stream.SetPosition(0);
  copy.ReadStream2(stream);
  // The plan does not fix substitution here either, yet FixedMD comes back off, unlike in the loop
  // above, where the stream had no record of it.
  EXPECT_EQ(FarmSwitches(copy), (std::array<bool, 4>{false, false, true, true}));
}

TEST_F(FarmStockSlotsTest, JSONHoldsNoSettingsAndAJSONReadStoresNoSwitch) {
  TFarm farm(nullptr);
  farm.SetName("Hill");
  farm.GetPlan()->SetFixSubstitution(false);
  farm.GetSettings().MakeCompatible();
  TMemoryStream json;
  farm.WriteJSON(json, "", "", "", "");
  EXPECT_EQ(json.AsString().find("\"settings\""), std::string::npos);

  for (const bool fixes : {true, false}) {
    SCOPED_TRACE(fixes);
    TFarm copy(nullptr);
    // Turned on before the read to show that JSON without settings leaves the switch as it was,
    // unless the repair turns it off.
    copy.GetSettings().SetFixedMD(true);
    json.SetPosition(0);
    copy.ReadJSON(json);
    // The JSON's plan does not fix substitution; a farm whose plan does is repaired.
    if (fixes) {
      // Has to follow the first read, which brings in the JSON's own plan. The second text names
      // no plan, so this setting still holds when the repair runs.
      copy.GetPlan()->SetFixSubstitution(true);
      TMemoryStream again(std::string("{\"name\": \"Hill\"}"));
      copy.ReadJSON(again);
    }
    EXPECT_EQ(FarmSwitches(copy), (std::array<bool, 4>{false, !fixes, false, false}));
  }

  // A text that carries settings is still read.
  TFarm read(nullptr);
  TMemoryStream text(std::string("{\"name\": \"Hill\", \"settings\": {\"fifteenDay\": true}}"));
  read.ReadJSON(text);
  EXPECT_TRUE(read.GetSettings().GetStoredFifteenDay());
}

TEST_F(FarmStockSlotsTest, ClearLeavesTheDefaultYearNoExclusionAndEverySwitchOff) {
  TFarm farm(nullptr);
  farm.GetSettings().MakeCompatible();
  AddStockSlotRecords(farm);
  // A further year and a sheep exclusion go beyond the shared records, so Clear has more to remove
  // than those.
  farm.GetTaxYears().AddYear();
  farm.GetExclusions().GetSheep().SetPreg(202201, true);
  farm.Clear();
  EXPECT_EQ(FarmSwitches(farm), (std::array<bool, 4>{false, false, false, false}));
  EXPECT_EQ(FarmTaxYearNames(farm), std::vector<std::string>{"2017"});
  // 3095 is the default year's own figure; the records had put 3300 at this index of 2022.
  EXPECT_EQ(farm.GetTaxYears().GetYear(0)->GetBeef().GetByIndex(6), 3095);
  for (int i = 0; i < 15; ++i)
    for (const int year : {2021, 2022}) EXPECT_FALSE(farm.GetExclusions().GetByIndexAndYear(i, year)) << i;
}

TEST_F(FarmStockSlotsTest, OlderFilesHoldNoTaxYearsBefore6309AndNoExclusionsBefore6304) {
  TFarm records(nullptr);
  AddStockSlotRecords(records);
  // The versions stand on both sides of each limit: 6303 and 6304 for the exclusions, 6308 and
  // 6309 for the tax years.
  const struct {
    uint16_t version;
    bool years, exclusions;
  } kCases[] = {{6303, false, false}, {6304, false, true}, {6308, false, true}, {6309, true, true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.version);
    TFarm farm(nullptr);
    // The added year must be gone after the read even when the file holds no tax years, which
    // leaves 2017 alone in the list.
    farm.GetTaxYears().AddYear();
    TMemoryStream stream = OldFarmStream(c.version, records);
    try {
      farm.ReadStream(stream);
    } catch (const std::exception& e) {
      // The position tells how far the read got in the hand-made layout, and the loop goes on with
      // the next version.
      ADD_FAILURE() << e.what() << " at " << stream.Position() << " of " << stream.Size();
      continue;
    }
    EXPECT_EQ(stream.Remaining(), 0u);
    if (c.years) {
      EXPECT_EQ(FarmTaxYearNames(farm), (std::vector<std::string>{"2021", "2022"}));
      EXPECT_EQ(farm.GetTaxYears().GetYear(1)->GetBeef().GetByIndex(6), 3300);
    } else {
      EXPECT_EQ(FarmTaxYearNames(farm), std::vector<std::string>{"2017"});
      EXPECT_EQ(farm.GetTaxYears().GetYear(0)->GetSheep().GetByIndex(0), 109);
    }
    EXPECT_EQ(farm.GetExclusions().GetSupply(202103), c.exclusions);
    EXPECT_EQ(farm.GetExclusions().GetByIndexAndYear(13, 2022), c.exclusions);
  }
}

TEST_F(FarmStockSlotsTest, TheLegacyWriteKeepsTaxYearsAndExclusionsAfterTheLocalPrices) {
  TFarm farm(nullptr);
  AddStockSlotRecords(farm);
  TMemoryStream stream, prices, years, exclusions;
  farm.WriteStream(stream);
  farm.GetPrices().WriteStream(prices);
  farm.GetTaxYears().WriteStream(years);
  farm.GetExclusions().WriteStream(exclusions);
  // Searching for the three parts joined together proves both their order and that nothing is
  // written between them, without knowing where they start.
  EXPECT_NE(stream.AsString().find(prices.AsString() + years.AsString() + exclusions.AsString()), std::string::npos);

  TFarm copy(nullptr);
  stream.SetPosition(0);
  copy.ReadStream(stream);
  EXPECT_EQ(stream.Remaining(), 0u);
  ExpectStockSlotRecords(copy);
}

TEST_F(FarmStockSlotsTest, TaggedAndJSONKeepTaxYearsAndExclusions) {
  TFarm farm(nullptr);
  AddStockSlotRecords(farm);
  // The ids belong to the tagged form, so they are checked by number: a round trip alone would
  // still pass if writer and reader changed together.
  EXPECT_EQ(farm.GetChildByID(4), &farm.GetTaxYears());
  EXPECT_EQ(farm.GetChildByID(5), &farm.GetExclusions());
  TMemoryStream tagged;
  farm.WriteStream2(tagged);
  TFarm fromTagged(nullptr);
  tagged.SetPosition(0);
  fromTagged.ReadStream2(tagged);
  ExpectStockSlotRecords(fromTagged);

  TMemoryStream json;
  farm.WriteJSON(json, "", "", "", "");
  // The key names are looked for in the text for the same reason.
  for (const char* key : {"\"taxYears\"", "\"exclusions\""})
    EXPECT_NE(json.AsString().find(key), std::string::npos) << key;
  TFarm fromJSON(nullptr);
  json.SetPosition(0);
  fromJSON.ReadJSON(json);
  ExpectStockSlotRecords(fromJSON);
}

}  // namespace
