/*
 * Checks weighing events: the tests that judge a weight difference, the defaults of a new
 * weighing, and its storage in three current forms and in older records. Each case adds a weighing
 * to a mob through the helper, sets its fields or reads them from a stream, and compares the
 * getters.
 */
#include "model/events/weight.h"

#include <gtest/gtest.h>

#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "support/event_fixture.h"
#include "support/legacy_bytes.h"

namespace {

TWeight& AddWeighing(TEventFixture& AFixture) {
  auto* weight = static_cast<TWeight*>(AFixture.Events().AddByType(etWeight));
  weight->SetEventDate(EncodeDate(2023, 9, 4));
  return *weight;
}

}  // namespace

TEST(WeightTest, TestsOnTheDifference) {
  // In the operative rows, unable is true just where the difference is not near enough and is
  // either stalled or beyond a cooey. The stalled row moves only from 0.49 to 0.5; the last row
  // has a difference of 7 on a weight of 100.
  const struct {
    const char* name;
    TSpecies species;
    bool operative;
    float live, delta, lastDelta;
    bool nearEnough, stalled, unable, cooey;
  } kCases[] = {
      {"beef within a quarter", spBeef, true, 400, 0.25f, 0, true, false, false, true},
      {"sheep beyond a quarter", spSheep, true, 40, 0.25f, 0, false, false, true, true},
      {"sheep stalled", spSheep, true, 40, 0.5f, 0.49f, false, true, true, true},
      {"not operative", spSheep, false, 40, 5, 0, false, false, false, false},
      {"no weight", spBeef, true, 0, 0, 0, true, true, false, false},
      {"beyond a cooey", spBeef, true, 100, 7, 0, false, false, true, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TEventFixture f;
    f.Mob->Species = c.species;
    TWeight& w = AddWeighing(f);
    w.SetOperative(c.operative);
    w.SetLiveWeight(c.live);
    w.Delta = c.delta;
    w.LastDelta = c.lastDelta;
    EXPECT_EQ(w.GetNearEnough(), c.nearEnough);
    EXPECT_EQ(w.GetStalled(), c.stalled);
    EXPECT_EQ(w.GetUnableToCalibrate(), c.unable);
    EXPECT_EQ(w.GetWithinCooey(), c.cooey);
  }
  TEventFixture f;
  TWeight& w = AddWeighing(f);
  EXPECT_TRUE(w.GetActual());
  EXPECT_FALSE(w.GetOperative());
  EXPECT_TRUE(w.GetAny());
  EXPECT_EQ(w.GetCaption(), "Weigh");
  EXPECT_EQ(w.GetSortOrder(), 50);
  // Two weighings on the same date still refuse to merge.
  EXPECT_FALSE(w.CanMerge(AddWeighing(f)));
}

TEST(WeightTest, OperativeSurvivesOnlyTheTaggedAndJSONForms) {
  for (int form = 0; form < 3; ++form) {
    SCOPED_TRACE(form);
    TEventFixture f;
    TWeight& w = AddWeighing(f);
    w.SetLiveWeight(52.5f);
    w.SetEstimate(true);
    w.SetNumberWeighed(30);
    w.SetOperative(true);
    TMemoryStream stream;
    if (form == 0) w.WriteStream(stream);
    if (form == 1) w.WriteStream2(stream);
    if (form == 2) w.WriteJSON(stream, "", "", "", "");
    TWeight& read = AddWeighing(f);
    // Writing left the position at the end, so it goes back to the start before the read.
    stream.SetPosition(0);
    if (form == 0) read.ReadStream(stream);
    if (form == 1) read.ReadStream2(stream);
    if (form == 2) {
      std::string item;
      // ReadJSONElement takes up the record after its first three items, so these are read off
      // beforehand.
      TUndoObject::ReadJSONItem(stream, item);
      TUndoObject::ReadJSONItem(stream, item);
      TUndoObject::ReadJSONItem(stream, item);
      read.ReadJSONElement(stream);
    }
    // Form 0 does not carry the flag, so the new weighing keeps its default of false.
    EXPECT_EQ(read.GetOperative(), form != 0);
    EXPECT_FLOAT_EQ(read.GetLiveWeight(), 52.5f);
    EXPECT_TRUE(read.GetEstimate());
    EXPECT_EQ(read.GetNumberWeighed(), 30);
  }
}

TEST(WeightTest, LegacyRecordsBeforeAndFrom6213) {
  for (const int version : {6212, 6213}) {
    SCOPED_TRACE(version);
    TLegacyBytes bytes;
    bytes.Text("").Double(EncodeDate(2023, 9, 4)).Bool(false).Int(0).Text("").Single(48);
    if (version >= 6213) bytes.Bool(true).Int(25);
    TMemoryStream stream = bytes.Stream();
    TEventFixture f;
    TWeight& w = AddWeighing(f);
    // Set beforehand so that the check below shows the read itself putting the flag back to false.
    w.SetOperative(true);
    {
      TStreamVersionGuard guard(static_cast<uint16_t>(version));
      w.ReadStream(stream);
    }
    // Nothing left over means the reader took the two later fields at 6213 and did without them at
    // 6212.
    EXPECT_EQ(stream.Remaining(), 0u);
    EXPECT_FALSE(w.GetOperative());
    EXPECT_EQ(w.GetLiveWeight(), 48);
    EXPECT_EQ(w.GetEstimate(), version >= 6213);
    EXPECT_EQ(w.GetNumberWeighed(), version >= 6213 ? 25 : 0);
  }
}
