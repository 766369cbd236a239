/*
 * Old pasture records and the pasture types that replaced them are tested here, along with the
 * copying between the two lists. A record holds one value a month, while a type can hold several
 * within a month, so copying to records averages and copying back gives whole months. Reading a
 * record depends on the stream version in force, which the tests set with a guard before each read
 * from bytes. The last tests run whole farms through the stream and JSON forms, where a farm
 * rebuilds its types if a file holds only records.
 */
#include "model/land/legacy_pasture.h"

#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "common/series/daily_single.h"
#include "model/core/farm.h"
#include "model/land/legacy_pasture_target.h"
#include "model/land/pasture_list.h"
#include "model/land/pasture_target.h"
#include "model/land/pasture_type.h"
#include "model/land/pasture_type_list.h"
#include "support/fake_clock.h"
#include "support/legacy_bytes.h"
#include "support/test_farm.h"

namespace {

class LegacyPastureTest : public ::testing::Test {
protected:
  // Members are built in this order and destroyed in reverse, so the clock and the farm outlive
  // the two lists that point to the farm.
  TFakeClock FClock{45000.5};
  TTestFarm FFarm;
  // These two lists are apart from the farm's own lists, so tests can copy between them without a
  // file being involved.
  TPastureList FRecords{&FFarm};
  TPastureTypeList FTypes{&FFarm};
};

// A farm holding three pasture types, "Rye", "Clover" and "Mix".
void AddThreeTypes(TFarm& AFarm) {
  for (const char* name : {"Rye", "Clover", "Mix"}) static_cast<TPastureType*>(AFarm.GetPastureTypes().AddItem())->SetName(name);
}

// Names come in list order, so one comparison checks count, order and content together.
std::vector<std::string> TypeNames(const TFarm& AFarm) {
  std::vector<std::string> names;
  for (int i = 0; i < AFarm.GetPastureTypes().GetCount(); ++i)
    names.push_back(AFarm.GetPastureTypes().GetPastureType(i)->GetName());
  return names;
}

}  // namespace

TEST_F(LegacyPastureTest, NewRecordsAreNamedInTurnWithTheMediumRows) {
  auto& first = *static_cast<TLegacyPasture*>(FRecords.AddItem());
  EXPECT_EQ(first.GetName(), "Pasture");
  EXPECT_EQ(static_cast<TLegacyPasture*>(FRecords.AddItem())->GetName(), "Pasture 2");
  EXPECT_EQ(first.GetCode(), 'Y');
  EXPECT_FALSE(first.GetSystem());
  EXPECT_FLOAT_EQ(first.GetControlled().GetGreen(1), 60);
  EXPECT_FLOAT_EQ(first.GetControlled().GetStem(1), 10);
  EXPECT_FLOAT_EQ(first.GetUnControlled().GetStem(1), 35);
  EXPECT_FLOAT_EQ(first.GetQualDead(3), 6.3f);
  EXPECT_EQ(first.GetChildName(3), "UnControlled");
  // A negative quality is ignored, and March keeps its default.
  first.SetQualGreen(3, 0, -1);
  EXPECT_FLOAT_EQ(first.GetQualGreen(3), 10.7f);
  // Green, dead and stem share 100 %. Asking for 100 green gives 95, because dead keeps at least
  // 5, and nothing is left for stem.
  first.GetControlled().SetGreen(4, 0, 100);
  EXPECT_FLOAT_EQ(first.GetControlled().GetGreen(4), 95);
  EXPECT_FLOAT_EQ(first.GetControlled().GetDead(4), 5);
}

TEST_F(LegacyPastureTest, CopiesCarryWholeMonthsBothWays) {
  auto& type = *static_cast<TPastureType*>(FTypes.AddItem());
  type.SetName("Rye");
  type.SetSystem(true);
  // The second argument is the part of the month: 1 and 2 are ten days each and 3 is the rest, 11
  // days in January. Part 0, used further down, stands for the whole month.
  type.GetControlled().SetStem(1, 1, 10);
  type.GetControlled().SetStem(1, 2, 20);
  type.GetControlled().SetStem(1, 3, 30);
  type.SetQualStem(6, 0, 5.5f);
  // This record must be gone after the copy, which replaces the list and does not add to it.
  static_cast<TLegacyPasture*>(FRecords.AddItem())->SetName("Old");
  FTypes.CopyTo(FRecords);
  ASSERT_EQ(FRecords.GetCount(), 1);
  const TLegacyPasture& record = *FRecords.GetPasture(0);
  EXPECT_EQ(record.GetName(), "Rye");
  EXPECT_TRUE(record.GetSystem());
  // The month's mean over its days: 10 × 10, 20 × 10 and 30 × 11 days.
  EXPECT_NEAR(record.GetControlled().GetStem(1), (10 * 10 + 20 * 10 + 30 * 11) / 31.0, 1e-4);
  EXPECT_FLOAT_EQ(record.GetQualStem(6), 5.5f);

  // Back: a record with less than 5 % dead ends with 5, green giving way.
  auto& low = *static_cast<TLegacyPasture*>(FRecords.AddItem());
  low.SetName("Thin");
  low.GetControlled().SetStem(2, 0, 10);
  low.GetControlled().SetGreen(2, 0, 87);  // dead 3 needs a record written by an older version
  // The types are replaced as well: the "Rye" already there is not kept beside the one copied
  // back, so there are two types and not three.
  FTypes.CopyFrom(FRecords);
  ASSERT_EQ(FTypes.GetCount(), 2);
  EXPECT_EQ(FTypes.GetPastureType(0)->GetName(), "Rye");
  EXPECT_EQ(FTypes.GetPastureType(1)->GetName(), "Thin");
  EXPECT_FALSE(FTypes.GetPastureType(1)->GetSystem());
  // The mean, 630 / 31 or about 20.3, now stands for the whole month. The three separate values
  // are lost on the way through a record.
  EXPECT_NEAR(FTypes.GetPastureType(0)->GetControlled().GetStem(1, 0), (10 * 10 + 20 * 10 + 30 * 11) / 31.0, 1e-4);
  EXPECT_FLOAT_EQ(FTypes.GetPastureType(0)->GetQualStem(6, 0), 5.5f);
}

TEST_F(LegacyPastureTest, ARecordWithTooLittleDeadGivesGreenAway) {
  // Read from bytes, as only older files hold a record with dead 3: green 80, dead 3, stem 17 in every month.
  TLegacyBytes bytes;
  // The layout at version 7011 is a leading integer, the name, green and dead for each of the two
  // targets, three quality rows and the system flag. Stem is not stored; it is what green and dead
  // leave of 100.
  bytes.Int(0).Text("Thin");
  for (int target = 0; target < 2; ++target) {
    for (int m = 0; m < 12; ++m) bytes.Single(80);
    for (int m = 0; m < 12; ++m) bytes.Single(3);
  }
  // The quality rows as zero bytes: 3 rows of 12 singles at 4 bytes, 144 in all.
  bytes.Zeros(4 * 12 * 3).Bool(false);
  TMemoryStream stream = bytes.Stream();
  TStreamVersionGuard version(7011);
  auto& record = *static_cast<TLegacyPasture*>(FRecords.AddItem());
  record.ReadStream(stream);
  EXPECT_EQ(stream.Remaining(), 0u);
  // Reading keeps the stored 3 as it is; the minimum is applied only by the copy to a type.
  EXPECT_FLOAT_EQ(record.GetControlled().GetDead(5), 3);
  FTypes.CopyFrom(FRecords);
  const TPastureTarget& c = FTypes.GetPastureType(0)->GetControlled();
  EXPECT_FLOAT_EQ(c.GetDead(5, 0), 5);
  EXPECT_FLOAT_EQ(c.GetStem(5, 0), 17);
  // Raising dead from 3 to 5 takes the 2 from green, 80 to 78, and leaves stem at 17, so the parts
  // still make 100.
  EXPECT_FLOAT_EQ(c.GetGreen(5, 0), 78);
}

// Records of values that are no numbers, as a damaged file holds them, become types of a few steps a month: a type's
// month is one step, not a step a day.
TEST_F(LegacyPastureTest, RecordsOfNoNumbersBecomeTypesOfFewSteps) {
  for (int k = 0; k < 2; ++k) {
    TLegacyBytes bytes;
    bytes.Int(0).Text("Odd");
    // Seven rows of 12 fill all the singles of a record: green and dead for two targets, then
    // three of quality. NaN is unequal even to itself, so steps joined by comparing neighbouring
    // values would never merge.
    for (int i = 0; i < 12 * 7; ++i) bytes.Single(std::numeric_limits<float>::quiet_NaN());
    bytes.Bool(false);
    TMemoryStream stream = bytes.Stream();
    TStreamVersionGuard version(7011);
    static_cast<TLegacyPasture*>(FRecords.AddItem())->ReadStream(stream);
  }
  FTypes.CopyFrom(FRecords);
  ASSERT_EQ(FTypes.GetCount(), 2);
  for (int i = 0; i < 2; ++i) {
    const TPastureType& type = *FTypes.GetPastureType(i);
    for (const TDailySingle* series :
         {&type.GetControlled().GetGreenSeries(), &type.GetControlled().GetDeadSeries(),
          &type.GetUnControlled().GetGreenSeries(), &type.GetUnControlled().GetDeadSeries()})
      EXPECT_LE(series->GetCount(), 13);
  }
  FTypes.CopyTo(FRecords);
  EXPECT_EQ(FRecords.GetCount(), 2);
}

TEST_F(LegacyPastureTest, LegacyRecordsFollowTheirVersion) {
  // The cases sit on both sides of the format's changes: the leading integer is there at 6303 but
  // not at 6302, and the 96 extra bytes at 5449 but not at 5450. The 5400s hold no uncontrolled
  // rows, so the reader picks them by the record's name: green 40 for "Medium", 55 for "Low and
  // High" and 65 for another name.
  const struct {
    int version;
    const char* name;
    bool word, uncontrolled, skip96;
    float wantUncontrolledGreen;
  } kCases[] = {
      {6303, "Mine", true, true, false, 50},    {6302, "Mine", false, true, false, 50},
      {5400, "Medium", false, false, true, 40}, {5400, "Low and High", false, false, true, 55},
      {5449, "Plain", false, false, true, 65},  {5450, "Plain", false, false, false, 65},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.version << " " << c.name);
    TLegacyBytes bytes;
    if (c.word) bytes.Int(7);
    bytes.Text(c.name);
    for (int m = 0; m < 12; ++m) bytes.Single(60);
    for (int m = 0; m < 12; ++m) bytes.Single(30);
    if (c.uncontrolled) {
      for (int m = 0; m < 12; ++m) bytes.Single(50);
      for (int m = 0; m < 12; ++m) bytes.Single(30);
    }
    // These bytes lie between the composition rows and the quality rows. A reader that skipped
    // them wrongly would leave bytes over or miss the 9s checked below.
    if (c.skip96) bytes.Zeros(96);
    for (int m = 0; m < 36; ++m) bytes.Single(9);
    bytes.Bool(true);
    TMemoryStream stream = bytes.Stream();
    // The guard must be in place before ReadStream, which chooses the layout by it, and it ends
    // with each round of the loop.
    TStreamVersionGuard version(static_cast<uint16_t>(c.version));
    TLegacyPasture record(&FRecords);
    record.ReadStream(stream);
    EXPECT_EQ(stream.Remaining(), 0u);
    EXPECT_EQ(record.GetName(), c.name);
    EXPECT_FLOAT_EQ(record.GetControlled().GetGreen(1), 60);
    EXPECT_FLOAT_EQ(record.GetUnControlled().GetGreen(1), c.wantUncontrolledGreen);
    EXPECT_FLOAT_EQ(record.GetQualStem(12), 9);
    EXPECT_TRUE(record.GetSystem());
  }
  // The writer always writes the newest form, read back whole.
  auto& source = *static_cast<TLegacyPasture*>(FRecords.AddItem());
  source.GetUnControlled().SetGreen(8, 0, 77);
  TMemoryStream written;
  source.WriteStream(written);
  written.SetPosition(0);
  TStreamVersionGuard version(7011);
  TLegacyPasture copy(&FRecords);
  copy.ReadStream(written);
  EXPECT_EQ(written.Remaining(), 0u);
  EXPECT_FLOAT_EQ(copy.GetUnControlled().GetGreen(8), 77);
  // Only August's uncontrolled green was changed, so January's quality must come back as the
  // default.
  EXPECT_FLOAT_EQ(copy.GetQualGreen(1), 10.9f);
}

TEST_F(LegacyPastureTest, AFarmRebuildsItsTypesFromARecordsOnlyFile) {
  // Legacy form: the stream holds the types only as records.
  {
    TFarm farm(nullptr);
    AddThreeTypes(farm);
    TMemoryStream stream;
    farm.WriteStream(stream);
    EXPECT_EQ(farm.GetPastures().GetCount(), 3);  // refreshed by the write
    TFarm copy(nullptr);
    // This extra type must not survive: the names read back are exactly the three from the stream.
    copy.GetPastureTypes().AddItem();  // a read starts from an empty list
    stream.SetPosition(0);
    copy.ReadStream(stream);
    EXPECT_EQ(TypeNames(copy), (std::vector<std::string>{"Rye", "Clover", "Mix"}));
    // Once the types are rebuilt the records have served their purpose, and the farm drops them.
    EXPECT_EQ(copy.GetPastures().GetCount(), 0);
  }
  // JSON writes the records as they stand: a farm holding records only.
  {
    TFarm farm(nullptr);
    AddThreeTypes(farm);
    // Unlike the stream write above, the JSON write does not refresh the records, so they are
    // filled by hand and the types cleared to get a file of records only.
    farm.GetPastureTypes().CopyTo(farm.GetPastures());
    farm.GetPastureTypes().Clear();
    TMemoryStream json;
    farm.WriteJSON(json, "", "", "", "");
    TFarm copy(nullptr);
    json.SetPosition(0);
    copy.ReadJSON(json);
    EXPECT_EQ(TypeNames(copy), (std::vector<std::string>{"Rye", "Clover", "Mix"}));
    EXPECT_EQ(copy.GetPastures().GetCount(), 0);
  }
  // A file with both lists keeps the types as read and the records until the next save.
  {
    TFarm farm(nullptr);
    AddThreeTypes(farm);
    farm.GetPastureTypes().CopyTo(farm.GetPastures());
    // Added after the copy, so the file holds four types and three records. Reading "New" back
    // shows that the types were taken as stored and not rebuilt from the records.
    static_cast<TPastureType*>(farm.GetPastureTypes().AddItem())->SetName("New");
    TMemoryStream json;
    farm.WriteJSON(json, "", "", "", "");
    TFarm copy(nullptr);
    json.SetPosition(0);
    copy.ReadJSON(json);
    EXPECT_EQ(TypeNames(copy), (std::vector<std::string>{"Rye", "Clover", "Mix", "New"}));
    EXPECT_EQ(copy.GetPastures().GetCount(), 3);
    // The tagged write refreshes the records and marks nothing unsaved.
    copy.SetSaved(true);
    TMemoryStream tagged;
    copy.WriteStream2(tagged);
    // The refresh brings the records up to the four types, although this happens inside a write
    // and must not make the farm look edited.
    EXPECT_EQ(copy.GetPastures().GetCount(), 4);
    EXPECT_TRUE(copy.GetSaved());
    TFarm back(nullptr);
    tagged.SetPosition(0);
    back.ReadStream2(tagged);
    EXPECT_EQ(TypeNames(back), (std::vector<std::string>{"Rye", "Clover", "Mix", "New"}));
    EXPECT_EQ(back.GetPastures().GetCount(), 4);
  }
}

TEST_F(LegacyPastureTest, RebuildingTheTypesChangesTheFarmOnceAndLeavesTheTypesEditable) {
  TFarm farm(nullptr);
  AddThreeTypes(farm);
  farm.GetPastureTypes().GetPastureType(1)->GetControlled().SetStem(3, 0, 25);
  farm.GetPastureTypes().CopyTo(farm.GetPastures());
  farm.GetPastureTypes().Clear();
  // Adding, copying and clearing are edits too, so the flag is set only now. Otherwise the check
  // after CopyFrom would pass whatever CopyFrom did.
  farm.SetSaved(true);
  farm.GetPastureTypes().CopyFrom(farm.GetPastures());
  EXPECT_EQ(TypeNames(farm), (std::vector<std::string>{"Rye", "Clover", "Mix"}));
  EXPECT_NEAR(farm.GetPastureTypes().GetPastureType(1)->GetControlled().GetStem(3, 0), 25, 1e-4);
  EXPECT_FALSE(farm.GetSaved());
  // The copies pass their changes on again once made.
  farm.SetSaved(true);
  // The edit is made on a rebuilt type, so the flag can fall only if that type is tied to the farm
  // again after the copy.
  farm.GetPastureTypes().GetPastureType(2)->SetQualStem(4, 0, 6);
  EXPECT_FALSE(farm.GetSaved());
}
