/*
 * Exercises TMonthArray through two small descendants, one that names a float entry class and one
 * that leaves it unset. Values go in through ProvideItem and come out through FindItem, and the
 * tests then check what undo, copying, the two stream forms and the text forms make of the
 * entries. The undo tests keep one order: take the snapshot, advance the fake clock, note the
 * time, change the array, then undo to the noted time.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>

#include "common/persist/memory_stream.h"
#include "common/persist/undo_single.h"
#include "common/series/month_array.h"
#include "support/fake_clock.h"
#include "common/persist/stream_version.h"

namespace {

// A month array of floats, as a descendant supplies one. Counts the entries made without a parent.
class TPriceItem : public TMonthKeyedValueItem<TMonthItem, TUndoSingle> {
  UNDO_CLASS(TPriceItem, TMonthItem)
public:
  explicit TPriceItem(TUndoObject* AParent) : TMonthKeyedValueItem(AParent) {
    // The count is static and is not reset between tests, so a test compares it with a value saved
    // beforehand.
    if (!AParent) ++Orphans;
  }
  bool IsEmpty() const override { return GetValue() == 0; }
  static inline int Orphans = 0;
};

class TPriceArray : public TMonthArray {
  UNDO_CLASS(TPriceArray, TMonthArray)
public:
  // FClass decides what ProvideItem creates; the casts in GetByCode and SetByCode rely on it being
  // TPriceItem.
  explicit TPriceArray(TUndoObject* AParent) : TMonthArray(AParent) { FClass = &TPriceItem::ClassInfo(); }

  float GetByCode(int ACode) const {
    const auto* item = static_cast<const TPriceItem*>(FindItem(ACode));
    // A dropped entry stays in the array marked invalid, which is why finding it is not enough. A
    // missing and an invalid entry both read as 0.
    return item && item->GetValid() ? item->GetValue() : 0.0f;
  }
  void SetByCode(int ACode, float AValue) { static_cast<TPriceItem*>(ProvideItem(ACode, 0))->SetValue(AValue); }
};

// A month array whose descendant forgot its entry class.
class TBareArray : public TMonthArray {
  UNDO_CLASS(TBareArray, TMonthArray)
public:
  explicit TBareArray(TUndoObject* AParent) : TMonthArray(AParent) {}
};

std::string ArrayInt32(int32_t AValue) {
  std::string b(4, '\0');
  std::memcpy(b.data(), &AValue, 4);
  return b;
}

TEST(MonthArray, EntriesUseGenericNamesAndTakeNoSnapshot) {
  TFakeClock clock;
  TPriceArray a(nullptr);
  a.SaveSnapshot();
  clock.AdvanceSeconds(1);
  const double t = clock.Now();
  a.SetByCode(202301, 5);
  const TMonthItem* item = a.GetItem(0);
  EXPECT_EQ(item->GetChildCount(), 4);
  EXPECT_EQ(item->GetChildName(0), "Field0");
  EXPECT_EQ(item->GetChildName(3), "Field3");
  EXPECT_TRUE(item->GetIncludeChildInJSON(2));
  // A new entry was not armed, so undo leaves it as it is.
  a.Undo(t);
  EXPECT_EQ(a.GetByCode(202301), 5.0f);
  EXPECT_EQ(a.GetDataType(), TMonthArray::dtRate);
  a.SetDataType(TMonthArray::dtTotal);
  EXPECT_EQ(a.GetDataType(), TMonthArray::dtTotal);
}

// MoveYear(-1) turns 202301 into 202201, so the value 10 overwrites that moved entry. After the
// undo 202201 must read 0, which holds only if lookups follow the restored codes.
TEST(MonthArray, UndoAfterMoveYearRebuildsTheIndex) {
  TFakeClock clock;
  TPriceArray a(nullptr);
  a.SetByCode(202301, 1);
  a.SetByCode(202302, 2);
  a.SaveSnapshot();
  clock.AdvanceSeconds(1);
  const double t = clock.Now();
  a.MoveYear(-1);
  a.SetByCode(202201, 10);
  a.Undo(t);
  EXPECT_EQ(a.GetItem(0)->GetMonthCode(), 202301);
  EXPECT_EQ(a.GetByCode(202301), 1.0f);
  EXPECT_EQ(a.GetByCode(202302), 2.0f);
  EXPECT_EQ(a.GetByCode(202201), 0.0f);
  // A copy lands on the entries the codes name.
  TPriceArray b(nullptr);
  b.SetByCode(202301, 7);
  a.CopyFrom(b);
  EXPECT_EQ(a.GetByCode(202301), 7.0f);
  // The source has no 202302, so the value 2 must not survive the copy, although the array still
  // counts two entries.
  EXPECT_EQ(a.GetByCode(202302), 0.0f);
  EXPECT_EQ(a.GetItemCount(), 2);
}

TEST(MonthArray, StoredFormsAndScratchEntries) {
  TStreamVersionGuard version(8002);
  TPriceArray a(nullptr);
  a.SetByCode(202301, 1.5f);
  a.SetByCode(202302, 2);
  a.DropBefore(202302);
  EXPECT_EQ(a.GetValidCount(), 1);
  TMemoryStream legacy, tagged;
  a.WriteStream(legacy);
  a.WriteStream2(tagged);
  // Only the valid entry is written: a count of 4 bytes, then month code, sub-code and float at 4
  // bytes each, 16 in total.
  EXPECT_EQ(legacy.Size(), 16u);
  EXPECT_EQ(static_cast<int>(tagged.Size()), a.GetSize());

  TPriceArray back(nullptr);
  const int orphans = TPriceItem::Orphans;
  legacy.SetPosition(0);
  back.ReadStream(legacy);
  EXPECT_EQ(TPriceItem::Orphans, orphans + 1);  // the legacy scratch entry has no parent
  EXPECT_EQ(back.GetByCode(202302), 2.0f);
  TPriceArray back2(nullptr);
  tagged.SetPosition(0);
  back2.ReadStream2(tagged);
  EXPECT_EQ(TPriceItem::Orphans, orphans + 1);  // the tagged one has
  EXPECT_EQ(back2.GetByCode(202302), 2.0f);
  EXPECT_EQ(back2.GetValidCount(), 1);
}

TEST(MonthArray, HasNoJSONOrXMLForm) {
  TPriceArray a(nullptr);
  a.SetByCode(202301, 1);
  TMemoryStream s;
  try {
    a.WriteJSON(s, "a", "", "", "");
    // FAIL returns from the test without throwing, so the handler below sees only what the call
    // itself raised.
    FAIL() << "no error";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "Array GetChildCount");
  }
  try {
    a.WriteXML(s, "a", "", "");
    FAIL() << "no error";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "Array GetChildCount");
  }
  TMemoryStream in(std::string("{\"x\": 1}"));
  EXPECT_THROW(a.ReadJSON(in), std::logic_error);
  EXPECT_THROW(a.GetChild(0), std::logic_error);
}

TEST(MonthArray, WithoutAnEntryClassNothingCanBeCreated) {
  TStreamVersionGuard version(8002);
  TBareArray a(nullptr);
  EXPECT_THROW(a.ProvideItem(202301, 0), std::logic_error);
  // Even a count of zero raises the error, as reading this form needs a scratch entry of the entry
  // class.
  TMemoryStream s(ArrayInt32(0));
  EXPECT_THROW(a.ReadStream(s), std::logic_error);
}

}  // namespace
