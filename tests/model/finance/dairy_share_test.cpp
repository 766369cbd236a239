/*
 * Checks sharing schemes, which split each income and cost item between milker and farmer. A share
 * item stores one percentage and derives the other, and a scheme holds 43 items that can be
 * reached in stored order or in screen order. The list makes a "No Sharing" scheme when its first
 * share is asked for while it is empty. Changes to a share reach the farm, and the legacy record
 * grows with the stream version.
 */
#include "model/finance/dairy_share.h"

#include <string>

#include <gtest/gtest.h>

#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "model/finance/dairy_share_list.h"
#include "model/finance/share_item.h"
#include "support/fake_clock.h"
#include "support/legacy_bytes.h"
#include "support/test_farm.h"

namespace {

class DairyShareTest : public ::testing::Test {
protected:
  TFakeClock FClock{45000.5};
  TTestFarm FFarm;
  TDairyShareList FList{&FFarm};
};

// The legacy record of a scheme named "S" whose stored items hold 1, 2, 3, ... in order, then IsCurrent true.
TMemoryStream SchemeRecord(int AItems) {
  TLegacyBytes bytes;
  bytes.Text("S");
  for (int i = 0; i < AItems; ++i) bytes.Single(static_cast<float>(i + 1));
  bytes.Bool(true);
  return bytes.Stream();
}

}  // namespace

// The two shares add up to 100, and a value beyond either end is cut to 0 or 100 before the other
// is derived: a farmer share of 130 counts as 100 and leaves the milker 0. The item has no owner
// here, and setting it still works.
TEST_F(DairyShareTest, SharesStayWithinNoneAndAll) {
  TShareItem item(nullptr);
  const struct {
    const char* name;
    bool farmer;
    float value;
    float milker;
  } kCases[] = {{"above all", false, 120, 100}, {"below none", false, -5, 0}, {"farmer's share", true, 30, 70},
                {"farmer above all", true, 130, 0}, {"in range", false, 42.5f, 42.5f}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    if (c.farmer)
      item.SetFarmer(c.value);
    else
      item.SetMilker(c.value);
    EXPECT_FLOAT_EQ(item.GetMilker(), c.milker);
    EXPECT_FLOAT_EQ(item.GetFarmer(), 100 - c.milker);
  }
  item.Clear();
  EXPECT_EQ(item.GetMilker(), 0);
}

TEST_F(DairyShareTest, ItemsByStoredAndShownPlace) {
  TDairyShare& scheme = *FList.GetShare(0);
  EXPECT_FALSE(scheme.GetAny());
  EXPECT_EQ(scheme.GetCount(), 43);
  EXPECT_EQ(scheme.ByDisplayIndex(7), &scheme.GetItem(siMgtWage));
  // MgtWage is stored at 22 but shown at 7; the order on screen is a mapping of its own.
  EXPECT_EQ(TDairyShare::ItemName(22), "MgtWage");
  EXPECT_EQ(scheme.ByDisplayIndex(6), &scheme.GetItem(siWages));
  EXPECT_EQ(scheme.ByDisplayIndex(39), &scheme.GetItem(siBuyStock));
  EXPECT_EQ(scheme.ByIndex(43), nullptr);
  EXPECT_EQ(scheme.ByIndex(-1), nullptr);
  EXPECT_EQ(scheme.ByDisplayIndex(40), nullptr);
  // Every stored item but the three spare ones has exactly one place on screen.
  int shown[TDairyShare::kCount] = {};
  for (int i = 0; i < TDairyShare::kDisplayCount; ++i)
    for (int k = 0; k < TDairyShare::kCount; ++k)
      if (scheme.ByDisplayIndex(i) == scheme.ByIndex(k)) ++shown[k];
  for (int k = 0; k < TDairyShare::kCount; ++k) EXPECT_EQ(shown[k], k < siFutureExp0 ? 1 : 0) << k;
  // Even a spare item, which has no place on screen, counts for GetAny.
  scheme.GetItem(siFutureExp2).SetMilker(10);
  EXPECT_TRUE(scheme.GetAny());
  scheme.Clear();
  EXPECT_FALSE(scheme.GetAny());
  EXPECT_EQ(scheme.GetCode(), '^');
  EXPECT_FALSE(scheme.GetIsInUse());
}

// GetShare(0) on an empty list adds the "No Sharing" scheme, whereas AddItem names its schemes
// "Sharing Scheme" and numbers them from the second. A fresh list is used because FList already
// holds one.
TEST_F(DairyShareTest, ListNamesItsSchemes) {
  EXPECT_EQ(FList.GetShare(0)->GetName(), "No Sharing");
  EXPECT_EQ(FList.GetCount(), 1);
  TDairyShareList other(&FFarm);
  EXPECT_EQ(static_cast<TDairyShare*>(other.AddItem())->GetName(), "Sharing Scheme");
  EXPECT_EQ(static_cast<TDairyShare*>(other.AddItem())->GetName(), "Sharing Scheme 2");
  EXPECT_EQ(other.GetShare(1)->GetName(), "Sharing Scheme 2");
}

// Name and IsCurrent come first, so item i is child i + 2 and the total is 2 + 43 = 45. The legacy
// record differs, with IsCurrent at its end.
TEST_F(DairyShareTest, ChildrenRunNameIsCurrentThenItems) {
  TDairyShare scheme(&FFarm);
  ASSERT_EQ(scheme.GetChildCount(), 45);
  EXPECT_EQ(scheme.GetChildName(0), "Name");
  EXPECT_EQ(scheme.GetChildName(1), "IsCurrent");
  EXPECT_EQ(scheme.GetChildName(2), "Item0");
  EXPECT_EQ(scheme.GetChildName(44), "Item42");
  EXPECT_EQ(scheme.GetChild(2), scheme.ByIndex(0));
  EXPECT_EQ(scheme.GetChild(44), scheme.ByIndex(42));
  EXPECT_EQ(scheme.ByIndex(0)->GetChildName(0), "Milker");
}

TEST_F(DairyShareTest, AChangeOfAShareRefillsTheFinancialResults) {
  TDairyShare* scheme = FList.GetShare(0);
  // Read after the scheme has been made, so that the count covers just the two calls below.
  // Setting 50 a second time changes nothing and must not touch the results again.
  const int before = FFarm.TouchFinancialCount;
  scheme->GetItem(siFeedIncome).SetMilker(50);
  EXPECT_EQ(FFarm.TouchFinancialCount, before + 1);
  scheme->GetItem(siFeedIncome).SetMilker(50);
  EXPECT_EQ(FFarm.TouchFinancialCount, before + 1);
}

TEST_F(DairyShareTest, LegacyRecordFollowsTheVersion) {
  {
    // Up to 6336 a record has 21 items. Reading more would take the closing flag for part of a
    // share; the items from siWages on, stored at 21 and after, stay at 0.
    TStreamVersionGuard version(6336);
    TDairyShare scheme(&FFarm);
    TMemoryStream s = SchemeRecord(21);
    scheme.ReadStream(s);
    EXPECT_EQ(s.Remaining(), 0u);
    EXPECT_EQ(scheme.GetName(), "S");
    EXPECT_FLOAT_EQ(scheme.GetItem(siCapValCrop).GetMilker(), 21);
    for (int i = siWages; i < TDairyShare::kCount; ++i) EXPECT_EQ(scheme.ByIndex(i)->GetMilker(), 0) << i;
    EXPECT_TRUE(scheme.GetIsCurrent());
  }
  // From 6337 all 43 items are stored, so siWages at index 21 reads 22. Writing the scheme back
  // must give the same bytes.
  TStreamVersionGuard version(6337);
  TDairyShare scheme(&FFarm);
  TMemoryStream s = SchemeRecord(43);
  scheme.ReadStream(s);
  EXPECT_EQ(s.Remaining(), 0u);
  EXPECT_FLOAT_EQ(scheme.GetItem(siWages).GetMilker(), 22);
  EXPECT_FLOAT_EQ(scheme.GetItem(siFutureExp2).GetMilker(), 43);
  EXPECT_TRUE(scheme.GetIsCurrent());
  TMemoryStream written;
  scheme.WriteStream(written);
  EXPECT_EQ(written.AsString(), SchemeRecord(43).AsString());
}

TEST_F(DairyShareTest, TaggedAndJSONFormsKeepEveryShare) {
  TDairyShare* scheme = static_cast<TDairyShare*>(FList.AddItem());
  scheme->SetName("Half");
  scheme->SetIsCurrent(true);
  scheme->GetItem(siMilkIncome).SetMilker(50);
  // A spare item is set as well, since it must survive storage although it is not shown.
  scheme->GetItem(siFutureExp1).SetMilker(12.5f);
  for (const bool json : {false, true}) {
    SCOPED_TRACE(json ? "JSON" : "tagged");
    TMemoryStream s;
    if (json)
      FList.WriteJSON(s, "", "", "", "");
    else
      FList.WriteStream2(s);
    TDairyShareList copy(&FFarm);
    s.SetPosition(0);
    if (json)
      copy.ReadJSON(s);
    else
      copy.ReadStream2(s);
    // A count of 1 also shows that neither AddItem nor the read slipped in a "No Sharing" scheme.
    ASSERT_EQ(copy.GetCount(), 1);
    EXPECT_EQ(copy.GetShare(0)->GetName(), "Half");
    EXPECT_TRUE(copy.GetShare(0)->GetIsCurrent());
    EXPECT_FLOAT_EQ(copy.GetShare(0)->GetItem(siMilkIncome).GetMilker(), 50);
    EXPECT_FLOAT_EQ(copy.GetShare(0)->GetItem(siFutureExp1).GetMilker(), 12.5f);
  }
}
