/*
 * Checks paddocks, the lists that hold or point at them, and the layouts they are stored in. Tests
 * on the fixture add paddocks to a fake plan's own list, so that edits reach the plan's cover log.
 * The legacy tests share one builder of hand-written records, which serves both as input to the
 * reader and as the expected output of the writer. The farm passes in context a record lacks, such
 * as who saved it and which cloud farm it belongs to, and must be set up before a paddock is read.
 */
#include "model/land/paddock.h"

#include <string>

#include <gtest/gtest.h>

#include "common/day_number.h"
#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "common/persist/undo_dictionary.h"
#include "common/persist/undo_guid.h"
#include "common/persist/undo_integer_list.h"
#include "model/calendar/calendar.h"
#include "model/core/lifetime_id.h"
#include "model/land/cover_log.h"
#include "model/land/paddock_cover.h"
#include "model/land/paddock_cover_list.h"
#include "model/land/paddock_data.h"
#include "model/land/paddock_list.h"
#include "model/land/paddock_pointer_list.h"
#include "support/fake_clock.h"
#include "support/fake_cover_owner.h"
#include "support/form_seeds.h"
#include "support/legacy_bytes.h"
#include "support/test_farm.h"

namespace {

// Counts the change notices that reach it.
class TNoticeCounter : public TFarmObject {
  UNDO_CLASS(TNoticeCounter, TFarmObject)
public:
  explicit TNoticeCounter(TUndoObject* AParent) : TFarmObject(AParent) {}
  // Does not call the base class, so a notice is counted and goes no further up the tree.
  void Change() override { ++Count; }
  int Count = 0;
};

// Paddocks of a plan's own list (the fake plan) under a test farm with a calendar.
class PaddockTest : public ::testing::Test {
protected:
  // The body runs once the members exist, so the farm can be pointed at the calendar even though
  // the calendar itself needs the farm to be built.
  PaddockTest() { FFarm.Cal = &FCalendar; }

  // The area and cover go through the setters, so values out of range would be refused here as
  // well. The returned reference is used after later calls, so adding a paddock must not move the
  // earlier ones.
  TPaddock& Add(float AArea, float ACover = 2000) {
    TPaddock& paddock = *FPlan.Paddocks->AddPaddock();
    paddock.SetArea(AArea);
    paddock.SetInitialCover(ACover);
    return paddock;
  }

  TFakeClock FClock{45000.5};
  TTestFarm FFarm;
  TCalendar FCalendar{&FFarm};
  TFakeCoverPlan FPlan{&FFarm};
};

}  // namespace

TEST(Paddock, NamesGiveAbbreviationsAndApparentNumbers) {
  const struct {
    const char* name;
    const char* abbrev;
    int number;
  } kCases[] = {
      {"North Flat 12", "NF12", 12},
      {"North Flat East", "NF", -1},
      {"back forty", "bf", -1},
      {"123", "123", 123},
      {"", "", -1},
      {"Paddock 12b3", "P12b3", 12},
      {"North", "N", -1},
      {"Hill 99999999999", "H99999999999", -1},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TPaddock paddock(nullptr);
    // A leftover abbreviation shows that SetName replaces it each time, even with an empty one
    // when the name is empty.
    paddock.SetAbbrev("old");
    paddock.SetName(c.name);
    EXPECT_EQ(paddock.GetAbbrev(), c.abbrev);
    EXPECT_EQ(paddock.GetApparentNumber(), c.number);
  }
  TPaddock paddock(nullptr);
  paddock.SetName("North");
  paddock.SetArea(12.5f);
  EXPECT_EQ(paddock.GetCaption(), "North (12.5 ha)");
  // An abbreviation can be cleared by hand after naming; callers that need a label then get the
  // name.
  paddock.SetAbbrev("");
  EXPECT_EQ(paddock.GetAbbrevOrName(), "North");
  EXPECT_EQ(paddock.GetCode(), 'K');
  paddock.SetCover(1800);
  EXPECT_EQ(paddock.GetAdjCover(), 1800);
  // A paddock in use counts 1000 less in its adjusted cover: 1800 becomes 800.
  paddock.SetInUse(true);
  EXPECT_EQ(paddock.GetAdjCover(), 800);
}

TEST(Paddock, SettersRefuseOutOfRangeValuesWithANotice) {
  TTestFarm farm;
  TNoticeCounter counter(&farm);
  // The counter is the paddock's parent, which is how the paddock's change notices come to it.
  TPaddock paddock(&counter);
  paddock.SetArea(4);
  paddock.SetInitialCover(1500);
  const struct {
    const char* name;
    void (*set)(TPaddock&);
    // Values expected after the call. One paddock serves all the rows, so a row inherits what the
    // earlier ones set: "area of 0" expects 9999.9 because the row above stored it. Reordering the
    // rows would break the expectations.
    float area, cover;
  } kCases[] = {
      {"negative area", [](TPaddock& p) { p.SetArea(-1); }, 4, 1500},
      {"negative cover", [](TPaddock& p) { p.SetInitialCover(-1); }, 4, 1500},
      {"cover of 10000", [](TPaddock& p) { p.SetInitialCover(10000); }, 4, 1500},
      {"cover just below", [](TPaddock& p) { p.SetInitialCover(9999.9f); }, 4, 9999.9f},
      {"area of 0", [](TPaddock& p) { p.SetArea(0); }, 0, 9999.9f},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const int before = counter.Count;
    c.set(paddock);
    // A refused value sends one notice just as an accepted one does, so that whatever displays the
    // paddock can return to the value still held.
    EXPECT_EQ(counter.Count, before + 1);
    EXPECT_EQ(paddock.GetArea(), c.area);
    EXPECT_EQ(paddock.GetInitialCover(), c.cover);
  }
}

TEST_F(PaddockTest, ListNamesSharesAreasAndWeighsCovers) {
  TPaddockList& list = *FPlan.Paddocks;
  EXPECT_EQ(list.GetInitialCover(), 0);
  list.SetTotArea(30);
  EXPECT_EQ(list.GetCount(), 0);
  TPaddock& a = Add(10, 1000);
  TPaddock& b = Add(20, 2500);
  EXPECT_EQ(a.GetName(), "Paddock 1");
  EXPECT_EQ(b.GetName(), "Paddock 2");
  // Weighted by area: (10 * 1000 + 20 * 2500) / 30 = 2000.
  EXPECT_EQ(list.GetInitialCover(), 2000);
  EXPECT_EQ(a.GetYPos(), 0);
  // A paddock's offset is the total area of the paddocks before it in the list, so the second
  // starts at 10.
  EXPECT_EQ(b.GetYPos(), 10);
  // Going from 30 to 60 ha scales each paddock by 2 and keeps the proportions, 20 and 40.
  list.SetTotArea(60);
  EXPECT_EQ(a.GetArea(), 20);
  EXPECT_EQ(b.GetArea(), 40);
  a.SetArea(0);
  b.SetArea(0);
  // With no area to weigh by, the first paddock's cover stands for the list.
  EXPECT_EQ(list.GetInitialCover(), 1000);
  // From a total of 0 there is nothing to scale, so the area is divided equally, 15 ha each.
  list.SetTotArea(30);
  EXPECT_EQ(a.GetArea(), 15);
  EXPECT_EQ(b.GetArea(), 15);
  list.SetInitialCover(10000);
  EXPECT_EQ(a.GetInitialCover(), 1000);
  list.SetInitialCover(1800);
  EXPECT_EQ(b.GetInitialCover(), 1800);
}

TEST_F(PaddockTest, RebuildReplacesOnlyTheOldDefaultList) {
  // Only a list of exactly fifteen paddocks is rebuilt; 14 and 16 keep their count. The rebuilt
  // count depends on the total area: 1 ha gives one paddock, 42 ha ten of 4.2 ha and 200 ha twenty
  // of 10 ha.
  const struct {
    const char* name;
    int count;
    float total;
    int want;
    float area;
  } kCases[] = {
      {"14 paddocks", 14, 140, 14, 10},
      {"16 paddocks", 16, 160, 16, 10},
      {"15 paddocks of 1 ha in all", 15, 1, 1, 1},
      {"15 paddocks of 200 ha in all", 15, 200, 20, 10},
      {"15 paddocks of 42 ha in all", 15, 42, 10, 4.2f},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TFakeCoverPlan plan(&FFarm);
    for (int i = 0; i < c.count; ++i) {
      TPaddock& paddock = *plan.Paddocks->AddPaddock();
      paddock.SetArea(c.total / c.count);
      // One paddock differs so that the mean matches no single paddock: for fifteen of equal area,
      // (3000 + 14 * 1000) / 15 = 1133.33.
      paddock.SetInitialCover(i == 0 ? 3000 : 1000);
    }
    // Taken before Rebuild, which replaces the paddocks this mean is made from.
    const float cover = plan.Paddocks->GetInitialCover();
    plan.Paddocks->Rebuild();
    ASSERT_EQ(plan.Paddocks->GetCount(), c.want);
    EXPECT_NEAR(plan.Paddocks->GetPaddock(0)->GetArea(), c.area, 1e-4);
    EXPECT_NEAR(plan.Paddocks->GetTotArea(), c.total, 1e-3);
    if (c.count == 15) {
      // The new paddocks get the old list's mean cover. The last one is checked, since the first
      // could have kept a cover of its own.
      EXPECT_NEAR(plan.Paddocks->GetPaddock(c.want - 1)->GetInitialCover(), cover, 1e-2);
      EXPECT_EQ(plan.Paddocks->GetPaddock(0)->GetName(), "Paddock 1");
    }
  }
}

TEST_F(PaddockTest, AddingOrDeletingAPaddockTouchesTheOwnersLog) {
  const int day = static_cast<int>(EncodeDate(2023, 8, 1));
  TPaddock& a = Add(10);
  a.GetCovers().SetMassOn(day, 1500);
  // The same point is read again after each change below, so the log has to update it in place
  // rather than replace it.
  TCoverPoint* farm = FPlan.Log->GetByDate(day);
  ASSERT_NE(farm, nullptr);
  EXPECT_EQ(farm->GetMass(), 1500);
  TPaddock& b = Add(30);
  b.GetCovers().SetMassOn(day, 2500);
  // The owner's log holds the area-weighted mean of the paddocks: (10 * 1500 + 30 * 2500) / 40 =
  // 2250.
  EXPECT_EQ(farm->GetMass(), 2250);
  FPlan.Paddocks->DeleteItem(0);
  // With the 10 ha paddock gone, only the 30 ha one counts, and the log follows without being
  // asked.
  EXPECT_EQ(farm->GetMass(), 2500);
}

TEST_F(PaddockTest, PointerListSumsAreasAndTakesTheSmallestOffset) {
  TPaddockPointerList pointers(&FFarm);
  // The pointer list holds paddocks that belong to the plan's list, so it is told which list that
  // is before anything is added.
  pointers.SetDataList(FPlan.Paddocks.get());
  EXPECT_EQ(pointers.GetArea(), 0);
  EXPECT_EQ(pointers.GetYPos(), 0);
  Add(5);
  TPaddock& b = Add(7);
  TPaddock& c = Add(9);
  pointers.Add(&c);
  pointers.Add(&b);
  EXPECT_EQ(pointers.GetArea(), 16);
  // The offsets in the plan's list are 0, 5 and 12. The answer is the smallest among the chosen
  // paddocks, 5 for b, although c was added first.
  EXPECT_EQ(pointers.GetYPos(), 5);
  EXPECT_EQ(pointers.GetPaddock(0), &c);
}

TEST(PaddockData, SharesAnAreaOverDefaultPaddocksUntilOneIsEdited) {
  TTestFarm farm;
  TPaddockData data(&farm);
  EXPECT_FALSE(data.GetAny());
  // The area is spread over twenty default paddocks, 3 ha each for 60 ha. While they remain the
  // defaults, a new total is simply spread again.
  data.SetArea(60);
  ASSERT_EQ(data.GetCount(), 20);
  EXPECT_TRUE(data.GetIsDefault());
  EXPECT_EQ(data.GetPaddock(7)->GetArea(), 3);
  data.SetArea(200);
  EXPECT_EQ(data.GetPaddock(19)->GetArea(), 10);
  EXPECT_TRUE(data.GetIsDefault());
  // Editing one paddock makes the list the user's own. The later SetArea(100) is ignored and the
  // total stays 12 + 19 * 10 = 202.
  data.GetPaddock(0)->SetArea(12);
  EXPECT_FALSE(data.GetIsDefault());
  data.SetArea(100);
  EXPECT_EQ(data.GetArea(), 202);
  TPaddockData fresh(&farm);
  fresh.BuildDefaultPaddocks();
  EXPECT_EQ(fresh.GetArea(), 100);
}

TEST_F(PaddockTest, TaggedAndJSONFormsKeepEveryChild) {
  TPaddock& paddock = Add(12.5f, 1750);
  paddock.SetName("North Flat 3");
  // Set after the name, because SetName rewrites the abbreviation. "NF-3" differs from what the
  // name would give, so finding it in the copy shows that it was stored and not derived again.
  paddock.SetAbbrev("NF-3");
  paddock.SetInitialControl(false);
  paddock.SetHasMap(true);
  paddock.GetCornersX().Add(4);
  paddock.GetCornersX().Add(40);
  paddock.GetCornersY().Add(-7);
  paddock.SetCDaxID(0);
  paddock.SetWalkOrder(6);
  paddock.GetIDs().SetValueFor("CX", "31");
  TPaddockCover& old = *paddock.GetOldCovers().FindOrCreateByDate(static_cast<int>(EncodeDate(2023, 8, 1)));
  old.SetHeight(18);
  paddock.GetCovers().SetMassOn(static_cast<int>(EncodeDate(2023, 9, 4)), 2100);
  for (const uint8_t form : {1, 2}) {
    SCOPED_TRACE(form);
    // A new plan for each form, so that nothing read through the first form can satisfy the checks
    // on the second.
    TFakeCoverPlan plan(&FFarm);
    TPaddock& copy = *plan.Paddocks->AddPaddock();
    CopyThroughForm(paddock, copy, form);
    EXPECT_EQ(copy.GetName(), "North Flat 3");
    EXPECT_EQ(copy.GetArea(), 12.5f);
    EXPECT_EQ(copy.GetCornersX().GetCount(), 2);
    EXPECT_EQ(copy.GetCornersX().GetItem(1), 40);
    EXPECT_EQ(copy.GetCornersY().GetItem(0), -7);
    EXPECT_TRUE(copy.GetHasMap());
    EXPECT_EQ(copy.GetInitialCover(), 1750);
    EXPECT_FALSE(copy.GetInitialControl());
    ASSERT_EQ(copy.GetOldCovers().GetCount(), 1);
    EXPECT_EQ(copy.GetOldCovers().GetCover(0)->GetMeasuredAs(), cmHeight);
    EXPECT_EQ(copy.GetOldCovers().GetCover(0)->GetMeasure(), 18);
    EXPECT_EQ(copy.GetAbbrev(), "NF-3");
    EXPECT_EQ(copy.GetCDaxID(), 0);
    EXPECT_EQ(copy.GetWalkOrder(), 6);
    EXPECT_EQ(copy.GetCovers().GetMassOn(static_cast<int>(EncodeDate(2023, 9, 4))), 2100);
    EXPECT_FALSE(copy.GetCovers().GetEmpty());
    EXPECT_EQ(copy.GetIDs().GetValueFor("CX"), "31");
    // The copy keeps the identity stamp of the original, so both stand for the same paddock across
    // saves.
    EXPECT_EQ(copy.GetLifetimeID().GetGUID()->GetAsString(), paddock.GetLifetimeID().GetGUID()->GetAsString());
  }
  TMemoryStream json;
  paddock.WriteJSON(json, "", "", "", "");
  // The keys are the child names with just the first letter in lower case, hence "iDs" and
  // "cDaxID".
  for (const char* key : {"\"iDs\"", "\"cDaxID\"", "\"oldCovers\"", "\"lifetimeID\"", "\"walkOrder\"", "\"covers\""})
    EXPECT_NE(json.AsString().find(key), std::string::npos) << key;
  // A stamp missing from the file stays empty.
  TMemoryStream bare(std::string("{\"name\": \"Bare\"}"));
  TPaddock read(nullptr);
  read.ReadJSON(bare);
  EXPECT_EQ(read.GetLifetimeID().GetStatus(), idsUnassigned);
  TMemoryStream tagged;
  // A child count of 0 is a complete tagged paddock that stores nothing, the counterpart of the
  // JSON text without a stamp.
  TUndoObject::WriteInt(tagged, 0);
  tagged.SetPosition(0);
  TPaddock readTagged(nullptr);
  readTagged.ReadStream2(tagged);
  EXPECT_EQ(readTagged.GetLifetimeID().GetStatus(), idsUnassigned);
}

namespace {

// A legacy paddock record of version AVersion with every optional field the version holds, written byte by byte.
TMemoryStream LegacyPaddock(int AVersion, bool AOldCovers) {
  TLegacyBytes bytes;
  bytes.Text("Swamp 4").Single(8.5f).Single(2200);
  // Four bytes that the reader passes over; the value only has to be there. Versions 5450 to 5540
  // have neither these bytes nor the control flag.
  if (AVersion < 5450) bytes.Int(77);
  if (AVersion > 5540) bytes.Bool(false);
  // The map flag, then the X corners (count 2, values 2 and 3) and the Y corners (count 1, value
  // 30).
  if (AVersion > 5150) bytes.Bool(true).Int(2).Int(2).Int(3).Int(1).Int(30);
  // The caller decides on this part, since the version alone does not settle it: 6372 has it or
  // lacks it depending on the program that saved the file. The abbreviation belongs to the same
  // part and goes missing with it.
  if (AOldCovers) {
    bytes.Int(1).Double(EncodeDate(2023, 8, 1)).Single(1650);
    // Two separate changes to one cover record: 6392 has the extra byte, 6393 to 6396 have nothing
    // here, and 6397 on has the measure's kind.
    if (AVersion < 6393) bytes.Byte(0);
    if (AVersion >= 6397) bytes.Byte(cmCover);
    bytes.Text("SW4");
  }
  if (AVersion > 6392) bytes.Int(17);
  return bytes.Stream();
}

}  // namespace

TEST(PaddockLegacy, ReadsTheFieldsOfEachVersion) {
  TFakeClock clock;
  const struct {
    const char* name;
    int version;
    const char* savedBy;
    // What the read should give. The stored control flag is false, so true marks the versions
    // without the flag, where the paddock keeps its default.
    bool control, map, oldCovers, cdax;
  } kCases[] = {
      {"5449 skips 4 bytes", 5449, "", true, true, false, false},
      {"5540 has no InitialControl", 5540, "", true, true, false, false},
      {"5150 has no map", 5150, "", true, false, false, false},
      {"6372 from another writer", 6372, "6.3.71.13", false, true, false, false},
      {"6372 written by 6.3.71.14", 6372, "6.3.71.14", false, true, true, false},
      {"6392 has no CDaxID", 6392, "", false, true, true, false},
      {"6393 has them all", 6393, "", false, true, true, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TTestFarm farm;
    farm.SavedBy = c.savedBy;
    TFakeCoverPlan plan(&farm);
    TPaddock& paddock = *plan.Paddocks->AddPaddock();
    TMemoryStream stream = LegacyPaddock(c.version, c.oldCovers);
    {
      TStreamVersionGuard version(static_cast<uint16_t>(c.version));
      paddock.ReadStream(stream);
    }
    EXPECT_EQ(stream.Remaining(), 0u);
    EXPECT_EQ(paddock.GetName(), "Swamp 4");
    EXPECT_EQ(paddock.GetArea(), 8.5f);
    EXPECT_EQ(paddock.GetInitialCover(), 2200);
    EXPECT_EQ(paddock.GetInitialControl(), c.control);
    EXPECT_EQ(paddock.GetHasMap(), c.map);
    EXPECT_EQ(paddock.GetCornersY().GetCount(), c.map ? 1 : 0);
    EXPECT_EQ(paddock.GetOldCovers().GetCount(), c.oldCovers ? 1 : 0);
    EXPECT_EQ(paddock.GetCDaxID(), c.cdax ? 17 : 0);
    // An identifier read from the record is also entered in the paddock's identifier dictionary; a
    // record without one leaves the dictionary empty.
    EXPECT_EQ(paddock.GetIDs().GetCount(), c.cdax ? 1 : 0);
    EXPECT_EQ(paddock.GetLifetimeID().GetStatus(), idsUnassigned);
  }
}

TEST(PaddockLegacy, WritesEveryFieldAndReadsItBack) {
  TFakeClock clock;
  TTestFarm farm;
  TFakeCoverPlan plan(&farm);
  TPaddock& paddock = *plan.Paddocks->AddPaddock();
  paddock.SetName("Swamp 4");
  paddock.SetArea(8.5f);
  paddock.SetInitialCover(2200);
  paddock.SetInitialControl(false);
  paddock.SetHasMap(true);
  paddock.GetCornersX().Add(2);
  paddock.GetCornersX().Add(3);
  paddock.GetCornersY().Add(30);
  paddock.GetOldCovers().FindOrCreateByDate(static_cast<int>(EncodeDate(2023, 8, 1)))->SetCover(1650);
  // Comes after SetName, which would otherwise overwrite it with the abbreviation made from "Swamp
  // 4".
  paddock.SetAbbrev("SW4");
  paddock.SetCDaxID(17);
  TMemoryStream written;
  paddock.WriteStream(written);
  // 8002 lies above every threshold in the builder, so the record has the control flag, map,
  // measure kind and CDaxID, and none of the bytes that are passed over. A change to the order or
  // width of a written field shows up in this comparison.
  TMemoryStream expected = LegacyPaddock(8002, true);
  EXPECT_EQ(written.AsString(), expected.AsString());
}

TEST(PaddockLegacy, CDaxIdentifierGoesUnderTheKeyOfTheCloudFarm) {
  TFakeClock clock;
  const struct {
    int farm;
    const char* key;
  } kCases[] = {{6538, "DL"}, {6558, "DL"}, {6728, "DL"}, {6539, "CX"}, {0, "CX"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.farm);
    TTestFarm farm;
    // The farm's number decides the key, so it is set before anything is read: three numbers give
    // "DL", and the others tried, 0 among them, give "CX".
    farm.CloudFarmID = c.farm;
    TFakeCoverPlan plan(&farm);
    TPaddock& source = *plan.Paddocks->AddPaddock();
    source.SetCDaxID(17);
    TPaddock& copy = *plan.Paddocks->AddPaddock();
    CopyThroughForm(source, copy, 1);
    EXPECT_EQ(copy.GetIDs().GetValueFor(c.key), "17");
    EXPECT_EQ(copy.GetIDs().GetCount(), 1);
    EXPECT_EQ(copy.GetCDaxID(), 17);
    TMemoryStream legacy = LegacyPaddock(6393, true);
    // The list is its parent, which gives it a way to the farm, but it is not one of the list's
    // paddocks.
    TPaddock fromLegacy(plan.Paddocks.get());
    // The guard lasts until the end of this turn of the loop, so it is made only after the copy
    // through the current form.
    TStreamVersionGuard version(6393);
    fromLegacy.ReadStream(legacy);
    EXPECT_EQ(fromLegacy.GetIDs().GetValueFor(c.key), "17");
  }
}

TEST(Paddock, GrowthComesFromTheBlockOfTheDaysThird) {
  TTestFarm farm;
  TFakeCoverPlan plan(&farm);
  TFakeCoverBlock& block = plan.AddBlock("Hill", 40);
  block.GrowthRate = 31.5f;
  // A paddock in a block's list takes the block's growth rate. One in the plan's own list has no
  // block to ask and grows 0.
  EXPECT_EQ(block.Paddocks->AddPaddock()->GetPastureGrowth(static_cast<int>(EncodeDate(2023, 9, 15))), 31.5f);
  EXPECT_EQ(plan.Paddocks->AddPaddock()->GetPastureGrowth(static_cast<int>(EncodeDate(2023, 9, 15))), 0);
}
