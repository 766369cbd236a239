/*
 * These tests cover references that are stored as positions in a data list and become object
 * pointers again in a separate step. TRefTree hangs the list and both kinds of reference under one
 * root, so that a snapshot, undo, purge or whole-tree write reaches them together. Reading brings
 * in positions only, so a test calls Resolve once the list holds its items and looks at the
 * targets after that.
 */
#include "common/persist/undo_object_pointer.h"

#include <gtest/gtest.h>

#include <typeinfo>

#include "common/persist/memory_stream.h"
#include "common/persist/store_list.h"
#include "common/persist/store_object.h"
#include "common/persist/undo_pointer_list.h"
#include "support/fake_clock.h"
#include "support/test_lists.h"
#include "support/test_tree.h"

namespace {

// A list of named items and, beside it, a reference and a list of references into it.
struct TRefTree {
  // The three children exist by the time this body runs. The items go in first, and both
  // references then get the same list to look positions up in.
  explicit TRefTree(std::initializer_list<const char*> ANames) {
    for (const char* n : ANames) Items->AddNamed(n);
    Ref->SetDataList(Items);
    Refs->SetDataList(Items);
  }
  TStoreObject* Item(int AIndex) const { return Items->GetStoreItem(AIndex); }

  // Root has to stay the first member, because the initializers below call Root.Add in declaration
  // order.
  TTestObject Root{nullptr};
  TNamedList* Items = Root.Add<TNamedList>("Items");
  TUndoObjectPointer* Ref = Root.Add<TUndoObjectPointer>("Ref");
  TUndoPointerList* Refs = Root.Add<TUndoPointerList>("Refs");
};

TEST(UndoObjectPointer, StoresThePositionOfItsTarget) {
  TRefTree t({"a", "b", "c"});
  t.Ref->SetObject(t.Item(2));
  TMemoryStream s;
  t.Ref->WriteStream(s);
  EXPECT_EQ(t.Ref->GetPIndex(), 2);
  // The position goes out as four bytes, lowest first: 2 becomes 02 00 00 00.
  EXPECT_EQ(s.Bytes(), (std::vector<uint8_t>{2, 0, 0, 0}));
  EXPECT_EQ(t.Ref->GetSize(), 4);
  EXPECT_EQ(t.Ref->XMLContent(), "2");
  EXPECT_EQ(t.Ref->JSONContent(), "\"2 (c)\"");
}

TEST(UndoObjectPointer, APointerToADeletedItemWritesMinusOneAndResolvesToNothing) {
  TRefTree t({"a", "b", "c"});
  t.Ref->SetObject(t.Item(1));
  t.Items->DeleteItem(1);
  TMemoryStream s;
  t.Ref->WriteStream(s);
  // Position -1 as a 32-bit integer has all bits set, hence four FF bytes.
  EXPECT_EQ(s.Bytes(), (std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0xFF}));

  TRefTree loaded({"a", "c"});
  // The reference starts with a real target, so the null after Resolve proves that the old target
  // was cleared and not just never set.
  loaded.Ref->SetObject(loaded.Item(0));
  s.SetPosition(0);
  loaded.Ref->ReadStream(s);
  EXPECT_EQ(loaded.Ref->GetObject(), loaded.Item(0));  // only Resolve changes the target
  loaded.Ref->Resolve();
  EXPECT_EQ(loaded.Ref->GetObject(), nullptr);
}

TEST(UndoObjectPointer, ResolveIsUndoable) {
  TFakeClock clock;
  TRefTree t({"a", "b"});
  clock.AdvanceSeconds(1);
  t.Root.SaveSnapshot();
  const double when = clock.Now();
  // Setting the position is only half of the change; Resolve looks up item 1 and replaces the null
  // target.
  t.Ref->SetPIndex(1);
  t.Ref->Resolve();
  EXPECT_EQ(t.Ref->GetObject(), t.Item(1));
  // The clock has not moved since `when` was read, so the undo also has to take back a change made
  // at exactly that time.
  t.Root.Undo(when);
  EXPECT_EQ(t.Ref->GetObject(), nullptr);
}

TEST(UndoObjectPointer, LabelsComeOnlyFromItemsTheListStillHolds) {
  TFakeClock clock;
  TRefTree t({"a", "b"});
  t.Ref->SetObject(t.Item(1));
  t.Items->DeleteItem(1);  // hidden, still held
  EXPECT_EQ(t.Ref->GetAltLabel(), "b");
  // A cutoff later than the current time puts the deletion before it. From here on the old target
  // no longer exists, so a label may only be read after finding the item in the list.
  t.Root.Purge(clock.Now() + 1);  // frees it
  EXPECT_EQ(t.Ref->GetAltLabel(), "");
  EXPECT_EQ(t.Ref->JSONContent(), "-1");
}

TEST(UndoObjectPointer, ANameChildThatIsNoTextIsACastError) {
  class TOddItem : public TTestObject {
  public:
    explicit TOddItem(TUndoObject* AParent) : TTestObject(AParent) { Add<TUndoInteger>("Name"); }
  };
  class TOddList : public TUndoList {
  public:
    explicit TOddList(TUndoObject* AParent) : TUndoList(AParent, &TUndoObject::ClassInfo()) {}
  };
  // The list is declared before the reference and so outlives it, as locals are destroyed in
  // reverse order.
  TOddList list(nullptr);
  TUndoObject* item = list.Add(std::make_unique<TOddItem>(nullptr));
  TUndoObjectPointer ref(nullptr);
  ref.SetDataList(&list);
  ref.SetObject(item);
  // The label is taken from the child called "Name". An integer under that name raises an error
  // and does not pass for an empty label.
  EXPECT_THROW(ref.GetAltLabel(), std::bad_cast);
}

TEST(UndoObjectPointer, JSONReadingTakesTheLeadingNumber) {
  // In the second case the comma and the escaped quotes belong to the label, so they must not end
  // the value early: 12 is kept and the rest skipped. Input with no leading number gives -1.
  const struct {
    const char* json;
    int want;
  } kCases[] = {{"3", 3}, {"\"12 (Paddock, \\\"big\\\")\"", 12}, {"null", -1}, {"\"x\"", -1}, {"-1", -1}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.json);
    TUndoObjectPointer ref(nullptr);
    TMemoryStream s(std::string(c.json) + "}");
    // ReadJSON returns the character that follows the value, here the brace appended above, so a
    // caller can tell whether the object goes on.
    EXPECT_EQ(ref.ReadJSON(s), '}');
    EXPECT_EQ(ref.GetPIndex(), c.want);
  }
}

TEST(UndoPointerList, ResolveDropsReferencesOutsideTheList) {
  TRefTree t({"a", "b", "c"});
  // Stored positions 0, 7, 9, 2, 5: two adjacent ones and a last one out of range.
  TMemoryStream s;
  // The stored form is the count followed by that many 32-bit positions.
  s.WriteInt32(5);
  for (int32_t p : {0, 7, 9, 2, 5}) s.WriteInt32(p);
  s.SetPosition(0);
  t.Refs->ReadStream(s);
  ASSERT_EQ(t.Refs->GetCount(), 5);
  EXPECT_EQ(t.Refs->GetPointer(1)->GetDataList(), t.Items);
  t.Refs->Resolve();
  // Three items make 0 to 2 the valid positions, so 0 and 2 stay. Removing 7 moves 9 into its
  // place, and a loop that then stepped forward would miss it.
  ASSERT_EQ(t.Refs->GetCount(), 2);
  EXPECT_EQ(t.Refs->GetItem(0), t.Item(0));
  EXPECT_EQ(t.Refs->GetItem(1), t.Item(2));
}

TEST(UndoPointerList, IndexOfFindsTheLastReference) {
  TRefTree t({"a", "b"});
  t.Refs->Add(t.Item(1));
  t.Refs->Add(t.Item(0));
  t.Refs->Add(t.Item(1));
  // The references are b, a, b, so b is found at 2 and not at 0.
  EXPECT_EQ(t.Refs->IndexOf(t.Item(1)), 2);
  EXPECT_EQ(t.Refs->IndexOf(t.Item(0)), 1);
  EXPECT_EQ(t.Refs->IndexOf(nullptr), -1);
}

TEST(UndoPointerList, JSONWithLabelsReadsBackToTheSameItems) {
  // The names hold a comma, quotes and a backslash, which the labels written beside the positions
  // have to escape.
  TRefTree t({"plain", "Smith, \"J\"", "back\\slash"});
  t.Refs->Add(t.Item(2));
  t.Refs->Add(t.Item(1));
  t.Refs->Add(t.Item(0));
  t.Ref->SetObject(t.Item(1));
  TMemoryStream s;
  t.Root.WriteJSON(s, "", "", "", "");
  const std::string json = s.AsString();
  EXPECT_NE(json.find("\"1 (Smith, \\\"J\\\")\""), std::string::npos) << json;

  // The target begins with two other items, so the count of 3 below shows that reading replaced
  // them and did not append.
  TRefTree loaded({"x", "y"});
  s.SetPosition(0);
  loaded.Root.ReadJSON(s);
  // Both Resolve calls wait until the whole tree is read, since positions must be looked up among
  // the loaded items and not x and y.
  loaded.Ref->Resolve();
  loaded.Refs->Resolve();
  ASSERT_EQ(loaded.Items->GetCount(), 3);
  ASSERT_EQ(loaded.Refs->GetCount(), 3);
  EXPECT_EQ(loaded.Refs->GetItem(0), loaded.Item(2));
  EXPECT_EQ(loaded.Refs->GetItem(1), loaded.Item(1));
  EXPECT_EQ(loaded.Refs->GetItem(2), loaded.Item(0));
  EXPECT_EQ(loaded.Ref->GetObject(), loaded.Item(1));
  EXPECT_EQ(loaded.Item(1)->GetName(), "Smith, \"J\"");
}

TEST(UndoPointerList, TaggedFormReadsBackAfterResolve) {
  TRefTree t({"a", "b", "c"});
  t.Refs->Add(t.Item(2));
  t.Refs->Add(t.Item(0));
  TMemoryStream s;
  t.Root.WriteStream2(s);
  // The list starts empty, so positions 2 and 0 have nothing to refer to until reading has created
  // the items.
  TRefTree loaded({});
  s.SetPosition(0);
  loaded.Root.ReadStream2(s);
  loaded.Refs->Resolve();
  ASSERT_EQ(loaded.Refs->GetCount(), 2);
  EXPECT_EQ(loaded.Refs->GetItem(0), loaded.Item(2));
  EXPECT_EQ(loaded.Refs->GetItem(1), loaded.Item(0));
}

}  // namespace
