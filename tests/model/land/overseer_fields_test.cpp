// The values the export to the Overseer nutrient model keeps: the plan's region and a block's fields.
#include <string>

#include <gtest/gtest.h>

#include "common/persist/memory_stream.h"
#include "common/series/missing_integer.h"
#include "common/series/missing_single.h"
#include "model/land/overseer_block_fields.h"
#include "model/land/overseer_plan_fields.h"
#include "support/fake_clock.h"
#include "support/form_seeds.h"
#include "support/legacy_bytes.h"

namespace {

class OverseerFieldsTest : public ::testing::Test {
protected:
  // Tests that undo read Now() first and then advance this clock, so their edits fall at a later
  // time than the one they go back to.
  TFakeClock FClock{45000.5};
};

// A block with every value given, some flags cleared and the reserved values set, as a legacy record would hold it.
void Fill(TOverseerBlockFields& AFields) {
  for (int i = 0; i < TOverseerBlockFields::kValueCount; ++i) {
    // The values are a mix of two types behind one base, so the cast picks the setter. Anything
    // that isn't an integer is taken to be a single without a check. Index 2 is an integer and
    // gets 3, while index 3 is a single and gets 42.
    if (auto* integer = dynamic_cast<TMissingInteger*>(&AFields.GetValue(i)))
      integer->SetValue(i + 1);
    else
      static_cast<TMissingSingle&>(AFields.GetValue(i)).SetValue(10.5f * static_cast<float>(i + 1));
  }
  // These calls must follow the loop, because SetValue marks a value as existing. Rainfall is
  // index 1 and keeps 21, topography is index 4 and keeps 5.
  AFields.GetRainfall().SetExists(false);  // a blank value keeps what it held
  AFields.GetTopography().SetExists(false);
  // 7 and 9 are the last slots of the eight reserved integers and ten reserved singles, so a loop
  // that stops short of the end shows up.
  AFields.GetReservedInteger(7).SetValue(-4);
  AFields.GetReservedSingle(9).SetValue(2.25f);
}

// Checks the fourteen values only. Callers check the reserved ones and Any themselves, since those
// differ from form to form.
void ExpectFilled(const TOverseerBlockFields& AFields) {
  for (int i = 0; i < TOverseerBlockFields::kValueCount; ++i) {
    // Child names are numbered one higher than the values, so value 0 is named by child 1.
    SCOPED_TRACE(AFields.GetChildName(i + 1));
    const TMissingObject& value = AFields.GetValue(i);
    EXPECT_EQ(value.GetExists(), i != 1 && i != 4);
    // The number is compared for the two blank values as well, so losing it fails even when the
    // flag is right. Exact float comparison works because both sides come from the same
    // expression.
    if (const auto* integer = dynamic_cast<const TMissingInteger*>(&value))
      EXPECT_EQ(integer->GetValue(), i + 1);
    else
      EXPECT_EQ(static_cast<const TMissingSingle&>(value).GetValue(), 10.5f * static_cast<float>(i + 1));
  }
}

}  // namespace

TEST_F(OverseerFieldsTest, PlanRegionText) {
  TOverseerPlanFields fields(nullptr);
  // Names run from 1 to 17. The numbers on either side, 0 and 18, give an empty text, and so does
  // a valid 3 that is flagged missing.
  const struct {
    const char* name;
    int32_t region;
    bool exists;
    const char* want;
  } kCases[] = {{"Northland", 1, true, "Northland"},
                {"last region", 17, true, "High Country (> 300m)"},
                {"beyond the table", 18, true, ""},
                {"none", 0, true, ""},
                {"missing", 3, false, ""}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    fields.GetRegion().SetValue(c.region);
    // Set after the number, since SetValue would turn the flag back on and the missing case would
    // read as region 3.
    fields.GetRegion().SetExists(c.exists);
    EXPECT_EQ(fields.GetRegionAsString(), c.want);
  }
}

TEST_F(OverseerFieldsTest, PlanRegionIsUndoneBackToMissing) {
  TOverseerPlanFields fields(nullptr);
  // Taken before the snapshot and with the clock still, so undoing to it lands on the state the
  // snapshot recorded, in which the region was never set.
  const double before = FClock.Now();
  fields.SaveSnapshot();
  FClock.AdvanceSeconds(5);
  fields.GetRegion().SetValue(17);
  EXPECT_EQ(fields.GetRegionAsString(), "High Country (> 300m)");
  fields.Undo(before);
  EXPECT_FALSE(fields.GetRegion().GetExists());
  EXPECT_EQ(fields.GetRegionAsString(), "");
}

TEST_F(OverseerFieldsTest, BlockTexts) {
  TOverseerBlockFields fields(nullptr);
  // A reference to the block's own field, so setting it changes what the text method below reads.
  TMissingInteger& soil = fields.GetSoilOrder();
  const struct {
    int32_t code;
    bool exists;
    const char* want;
  } kSoils[] = {{0, true, ""}, {1, true, "Allophanic"}, {10, true, "Pumice"}, {13, true, "Ultic"},
                {14, true, ""}, {10, false, ""}};
  for (const auto& c : kSoils) {
    SCOPED_TRACE(c.code);
    soil.SetValue(c.code);
    soil.SetExists(c.exists);
    EXPECT_EQ(fields.GetSoilOrderAsString(), c.want);
  }
  const struct {
    int32_t code;
    bool exists;
    const char* want;
  } kTopographies[] = {{1, true, "Flat"}, {3, true, "Easy Hill"}, {4, true, "Steep Hill"}, {5, true, ""},
                       {3, false, ""}};
  for (const auto& c : kTopographies) {
    SCOPED_TRACE(c.code);
    fields.GetTopography().SetValue(c.code);
    fields.GetTopography().SetExists(c.exists);
    EXPECT_EQ(fields.GetTopographyAsString(), c.want);
  }
  // The month names read the stored number whether or not it is set.
  fields.GetIrrigMonth1().SetValue(7);
  EXPECT_EQ(fields.GetIrrigMonth1AsString(), "July");
  // Annul drops the stored number along with the flag, so no month is left to name.
  // SetExists(false) below clears the flag alone and July stays.
  fields.GetIrrigMonth1().Annul();
  EXPECT_EQ(fields.GetIrrigMonth1AsString(), "");
  fields.GetIrrigMonth1().SetValue(7);
  fields.GetIrrigMonth1().SetExists(false);
  EXPECT_EQ(fields.GetIrrigMonth1AsString(), "July");
  fields.GetIrrigMonth2().SetValue(13);
  EXPECT_EQ(fields.GetIrrigMonth2AsString(), "");
  fields.GetIrrigMonth2().SetValue(12);
  EXPECT_EQ(fields.GetIrrigMonth2AsString(), "December");
  // Temperatures and soil tests to one decimal, the rest whole.
  fields.GetTemperature().SetValue(11.26f);
  // A whole number, to show that the decimal is printed even when it is zero.
  fields.GetFertP().SetValue(32);
  fields.GetRainfall().SetValue(1250.4f);
  EXPECT_EQ(fields.GetTemperature().GetAsString(), "11.3");
  EXPECT_EQ(fields.GetFertP().GetAsString(), "32.0");
  EXPECT_EQ(fields.GetRainfall().GetAsString(), "1250");
}

TEST_F(OverseerFieldsTest, BlockLegacyRecordOfHandMadeBytes) {
  TLegacyBytes bytes;
  bytes.Bool(true);
  // Integers sit at indexes 2, 4, 12 and 13. The table is written out by hand, so a field that
  // changes type or place in the class no longer matches these bytes. It needs one entry for each
  // value.
  const bool kInteger[] = {false, false, true, false, true, false, false, false, false, false, false, false, true, true};
  for (int i = 0; i < TOverseerBlockFields::kValueCount; ++i) {
    bytes.Bool(i != 1 && i != 4);
    if (kInteger[i])
      bytes.Int(i + 1);
    else
      bytes.Single(10.5f * static_cast<float>(i + 1));
  }
  // Every reserved slot takes up space in the record, set or not. The unset ones are a false flag
  // followed by a zero.
  for (int i = 0; i < 8; ++i) bytes.Bool(i == 7).Int(i == 7 ? -4 : 0);
  for (int i = 0; i < 10; ++i) bytes.Bool(i == 9).Single(i == 9 ? 2.25f : 0);

  TOverseerBlockFields fields(nullptr);
  EXPECT_FALSE(fields.GetAny());
  TMemoryStream stream = bytes.Stream();
  fields.ReadStream(stream);
  // Nothing left over means the reader took the flag, the values and both reserved runs at their
  // full width.
  EXPECT_EQ(stream.Remaining(), 0u);
  ExpectFilled(fields);
  EXPECT_TRUE(fields.GetAny());
  EXPECT_EQ(fields.GetReservedInteger(7).GetValue(), -4);
  EXPECT_TRUE(fields.GetReservedInteger(7).GetExists());
  EXPECT_EQ(fields.GetReservedSingle(9).GetValue(), 2.25f);

  // Written back byte for byte; a block written fresh sets Any first.
  TMemoryStream written;
  fields.WriteStream(written);
  // Stream() is called again because the first stream has been read to its end. The bytes match
  // only if the blank values are written with the numbers they kept, 21 and 5.
  EXPECT_EQ(written.AsString(), bytes.Stream().AsString());
  TOverseerBlockFields fresh(nullptr);
  written.Clear();
  fresh.WriteStream(written);
  EXPECT_TRUE(fresh.GetAny());
  EXPECT_EQ(written.Bytes()[0], 1);
  // One byte for Any, then a flag byte and four bytes of number for each of 14 values and 18
  // reserved slots: 1 + 70 + 90 = 161.
  EXPECT_EQ(written.Size(), 1u + 14 * 5 + 18 * 5);
}

TEST_F(OverseerFieldsTest, TaggedAndJSONCarryTheValuesButNotTheReservedOnes) {
  TOverseerBlockFields fields(nullptr);
  Fill(fields);
  for (const auto& form : kFormSeeds) {
    if (form.FForm == 0) continue;
    SCOPED_TRACE(form.FFile);
    TOverseerBlockFields copy(nullptr);
    const size_t left = CopyThroughForm(fields, copy, form.FForm);
    if (form.FForm == 1) {
      EXPECT_EQ(left, 0u);
    }
    // The blank values must arrive with both their cleared flag and their kept number.
    ExpectFilled(copy);
    EXPECT_FALSE(copy.GetAny());
    // The source holds -4 and 2.25 here, so a missing flag and a zero in the copy show that the
    // form left them out.
    EXPECT_FALSE(copy.GetReservedInteger(7).GetExists());
    EXPECT_EQ(copy.GetReservedSingle(9).GetValue(), 0);
  }
  TMemoryStream json;
  fields.WriteJSON(json, "", "", "", "");
  for (const char* key : {"\"kmFromCoast\"", "\"soilOrder\"", "\"fertS\"", "\"irrigMonth2\""})
    EXPECT_NE(json.AsString().find(key), std::string::npos) << key;

  TOverseerPlanFields plan(nullptr);
  // The number and the flag are set against each other, so a form that stores just one of them
  // fails.
  plan.GetRegion().SetValue(9);
  plan.GetRegion().SetExists(false);
  for (const auto& form : kFormSeeds) {
    SCOPED_TRACE(form.FFile);
    TOverseerPlanFields copy(nullptr);
    CopyThroughForm(plan, copy, form.FForm);
    EXPECT_EQ(copy.GetRegion().GetValue(), 9);
    EXPECT_FALSE(copy.GetRegion().GetExists());
  }
}

// Files written before the values were stored in the tagged form read them missing.
TEST_F(OverseerFieldsTest, TaggedStreamWithoutValuesReadsThemMissing) {
  // A plain base object writes its name but no region, which makes it stand in for such a file.
  TStoreObject named(nullptr);
  named.SetName("Older");
  TMemoryStream stream;
  named.WriteStream2(stream);
  // Writing leaves the position at the end, so the stream is rewound before it is read.
  stream.SetPosition(0);
  TOverseerPlanFields fields(nullptr);
  fields.ReadStream2(stream);
  EXPECT_EQ(stream.Remaining(), 0u);
  EXPECT_EQ(fields.GetName(), "Older");
  EXPECT_FALSE(fields.GetRegion().GetExists());
}

TEST_F(OverseerFieldsTest, BlockUndoReachesEveryValueAndTheReservedOnes) {
  TOverseerBlockFields fields(nullptr);
  const double before = FClock.Now();
  fields.SaveSnapshot();
  FClock.AdvanceSeconds(5);
  Fill(fields);
  fields.Undo(before);
  for (int i = 0; i < TOverseerBlockFields::kValueCount; ++i) EXPECT_FALSE(fields.GetValue(i).GetExists()) << i;
  // Undo has to bring back the numbers too, not just the flags, as a blank value can still hold
  // one.
  EXPECT_EQ(fields.GetKmFromCoast().GetValue(), 0);
  EXPECT_FALSE(fields.GetReservedInteger(7).GetExists());
  EXPECT_EQ(fields.GetReservedInteger(7).GetValue(), 0);
  EXPECT_EQ(fields.GetReservedSingle(9).GetValue(), 0);

  // Purging drops the records: nothing is undone after it.
  fields.SaveSnapshot();
  FClock.AdvanceSeconds(5);
  Fill(fields);
  // The limit lies past the current time, so it covers both snapshots. With no record to return
  // to, the undo leaves the filled block as it is.
  fields.Purge(FClock.Now() + 1);
  fields.Undo(before);
  EXPECT_EQ(fields.GetReservedSingle(9).GetValue(), 2.25f);
  ExpectFilled(fields);
}
