/*
 * Exercises the old-style paddock list, from its default paddocks to its stored forms. The first
 * test takes one list through a chain of edits, so each expectation rests on the state left by the
 * lines before it. The storage tests write bytes by hand, or copy through the forms of kFormSeeds,
 * and read them into a list or a single paddock. A version guard must be alive while a legacy
 * record is read, because the reader takes its layout from that version.
 */
#include "model/land/paddock1.h"

#include <string>

#include <gtest/gtest.h>

#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "common/persist/undo_integer_list.h"
#include "model/land/paddock_list1.h"
#include "support/form_seeds.h"
#include "support/legacy_bytes.h"
#include "support/test_farm.h"

TEST(PaddockList1, StartsWithTheFifteenDefaultPaddocks) {
  TTestFarm farm;
  TPaddockList1 list(&farm);
  ASSERT_EQ(list.GetCount(), 15);
  EXPECT_EQ(list.GetPaddock(0)->GetName(), "Paddock");
  for (int i = 1; i < 15; ++i) EXPECT_EQ(list.GetPaddock(i)->GetName(), "Paddock " + std::to_string(i + 1));
  {
    // The next paddock added takes the first number the defaults leave free.
    TPaddockList1 more(&farm);
    EXPECT_EQ(static_cast<TPaddock1*>(more.AddItem())->GetName(), "Paddock 16");
  }
  // The default 100 ha are split evenly: 100 / 15 = 6.6666665 as a float.
  EXPECT_EQ(list.GetPaddock(3)->GetArea(), 6.6666665f);
  EXPECT_NEAR(list.GetArea(), 100, 1e-4);
  EXPECT_FLOAT_EQ(list.GetInitialCover(), 1000);
  EXPECT_TRUE(list.GetPaddock(2)->GetInitialControl());
  EXPECT_EQ(list.GetPaddock(2)->GetCode(), 'K');
  list.SetArea(150);
  for (int i = 0; i < 15; ++i) EXPECT_FLOAT_EQ(list.GetPaddock(i)->GetArea(), 10);
  // 10000 is out of range and is refused, so the covers stay at 1000.
  list.SetInitialCover(10000);
  EXPECT_FLOAT_EQ(list.GetInitialCover(), 1000);
  list.GetPaddock(0)->SetArea(-2);
  EXPECT_FLOAT_EQ(list.GetPaddock(0)->GetArea(), 10);
  // With equal areas the area-weighted cover is the plain mean: (2500 + 14 * 1000) / 15 = 1100.
  list.GetPaddock(0)->SetInitialCover(2500);
  EXPECT_FLOAT_EQ(list.GetInitialCover(), (2500 + 14 * 1000) / 15.0f);
  // With no area there are no weights, and the list answers with the cover of its first paddock,
  // here 2500.
  for (int i = 0; i < 15; ++i) list.GetPaddock(i)->SetArea(0);
  EXPECT_FLOAT_EQ(list.GetInitialCover(), 2500);
  // Areas that are all 0 give no proportions to scale by, so the total is shared equally: 30 / 15
  // = 2.
  list.SetArea(30);
  EXPECT_FLOAT_EQ(list.GetPaddock(7)->GetArea(), 2);
  list.Clear();
  EXPECT_EQ(list.GetInitialCover(), 0);
  // An empty list has nothing to share the area over and makes no paddock for it.
  list.SetArea(30);
  EXPECT_EQ(list.GetCount(), 0);
}

TEST(PaddockList1, LegacyRecordsHoldTheMapFromVersion5151) {
  const struct {
    int version;
    bool map;
  } kCases[] = {{5150, false}, {5151, true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.version);
    TLegacyBytes bytes;
    bytes.Int(1).Text("Top").Single(12).Single(1400).Int(0);  // below 5450: 4 bytes passed over
    // The map is a flag followed by two corner lists, each stored as a count and then its values.
    if (c.map) bytes.Bool(true).Int(1).Int(5).Int(1).Int(6);
    TMemoryStream stream = bytes.Stream();
    TTestFarm farm;
    TPaddockList1 list(&farm);
    {
      TStreamVersionGuard version(static_cast<uint16_t>(c.version));
      list.ReadStream(stream);
    }
    // Nothing left over shows that the reader took exactly the bytes this version holds; one field
    // too many or too few would shift whatever follows in a real stream.
    EXPECT_EQ(stream.Remaining(), 0u);
    ASSERT_EQ(list.GetCount(), 1);
    EXPECT_EQ(list.GetPaddock(0)->GetName(), "Top");
    EXPECT_EQ(list.GetPaddock(0)->GetArea(), 12);
    EXPECT_EQ(list.GetPaddock(0)->GetInitialCover(), 1400);
    EXPECT_EQ(list.GetPaddock(0)->GetHasMap(), c.map);
    EXPECT_EQ(list.GetPaddock(0)->GetCornersX().GetCount(), c.map ? 1 : 0);
  }
  // Below 5450 four bytes follow the initial cover; above 5540 the control flag.
  TMemoryStream old = TLegacyBytes().Text("Top").Single(12).Single(1400).Int(9).Stream();
  TPaddock1 paddock(nullptr);
  {
    TStreamVersionGuard version(5100);
    paddock.ReadStream(old);
  }
  EXPECT_EQ(old.Remaining(), 0u);
  // Read without a guard, so in the current layout: control flag, map flag and two empty corner
  // lists. The same paddock is read again, so a false control flag must come from these bytes.
  TMemoryStream current = TLegacyBytes().Text("Top").Single(12).Single(1400).Bool(false).Bool(false).Int(0).Int(0).Stream();
  paddock.ReadStream(current);
  EXPECT_EQ(current.Remaining(), 0u);
  EXPECT_FALSE(paddock.GetInitialControl());
}

TEST(PaddockList1, RoundTripsInEveryForm) {
  TTestFarm farm;
  TPaddockList1 list(&farm);
  list.GetPaddock(4)->SetInitialCover(1900);
  list.GetPaddock(4)->SetInitialControl(false);
  list.GetPaddock(4)->GetCornersY().Add(12);
  for (const auto& form : kFormSeeds) {
    SCOPED_TRACE(form.FFile);
    TPaddockList1 copy(&farm);
    // A new list already holds fifteen paddocks. Clearing it first means the paddocks checked
    // below come from the form.
    copy.Clear();
    const size_t left = CopyThroughForm(list, copy, form.FForm);
    if (form.FForm != 2) {
      EXPECT_EQ(left, 0u);
    }
    ASSERT_EQ(copy.GetCount(), 15);
    EXPECT_EQ(copy.GetPaddock(4)->GetName(), "Paddock 5");
    EXPECT_EQ(copy.GetPaddock(4)->GetInitialCover(), 1900);
    EXPECT_FALSE(copy.GetPaddock(4)->GetInitialControl());
    EXPECT_EQ(copy.GetPaddock(4)->GetCornersY().GetItem(0), 12);
    EXPECT_EQ(copy.GetPaddock(4)->GetArea(), 6.6666665f);
  }
}

TEST(PaddockList1, AStoredPaddockWithoutItsNameTakesTheFreeDefaultNameOfThoseReadBeforeIt) {
  TTestFarm farm;
  TPaddockList1 source(&farm);
  source.Clear();
  // The blank names never reach the stream, so the names of those two paddocks after the read can
  // come only from the reader.
  for (const char* name : {"North", "", "Paddock", ""}) {
    auto* paddock = static_cast<TPaddock1*>(source.AddItem());
    paddock->SetName(name);
    paddock->SetArea(3);
  }
  // The list's tagged form, the second and fourth paddocks written without their name.
  TMemoryStream stored;
  TUndoObject::WriteInt(stored, source.GetCount());
  for (int k = 0; k < source.GetCount(); ++k) {
    const TPaddock1& paddock = *source.GetPaddock(k);
    const bool withName = k % 2 == 0;
    // The name is child 0. Leaving it out means starting at child 1 and also lowering the stored
    // child count by one, or the reader would expect a child that is not there.
    TUndoObject::WriteInt(stored, paddock.GetChildCount() - (withName ? 0 : 1));
    for (int i = withName ? 0 : 1; i < paddock.GetChildCount(); ++i) {
      TUndoObject::WriteInt(stored, paddock.GetChild(i)->GetSize());
      TUndoObject::WriteInt(stored, paddock.GetChildID(i));
      paddock.GetChild(i)->WriteStream2(stored);
    }
  }
  stored.SetPosition(0);
  TPaddockList1 read(&farm);
  read.ReadStream2(stored);
  EXPECT_EQ(stored.Remaining(), 0u);
  ASSERT_EQ(read.GetCount(), 4);
  // The second paddock sees only "North" before it, so "Paddock" is free. The third stores
  // "Paddock" itself and keeps it although it is now a duplicate. The fourth finds that name taken
  // and gets "Paddock 2".
  const char* kNames[] = {"North", "Paddock", "Paddock", "Paddock 2"};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(read.GetPaddock(k)->GetName(), kNames[k]) << k;
    EXPECT_EQ(read.GetPaddock(k)->GetArea(), 3) << k;
  }
}
