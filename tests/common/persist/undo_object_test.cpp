/*
 * These tests cover the common base of the undo tree: how change notices climb from a leaf to the
 * root, how counters on a node in between hold or drop them, and how relatives, classes and child
 * names are looked up. The notice tests change the leaf of a TChain and read Root.Notices to see
 * what got past Middle. The last test sends snapshot and undo through a tree with an empty slot.
 */
#include "common/persist/undo_object.h"

#include <gtest/gtest.h>

#include "support/fake_clock.h"
#include "support/test_tree.h"

namespace {

// Root <- Middle <- leaf: notices are counted at the root and the middle.
struct TChain {
  // Root must be declared first, then Middle, because each later member is created through the one
  // before it.
  TTestObject Root{nullptr};
  TTestObject* Middle = Root.Add<TTestObject>("Middle");
  TUndoInteger* Leaf = Middle->Add<TUndoInteger>("Leaf");
};

TEST(UndoObject, SuspendedNoticesAreHeldUntilTheLastRelease) {
  TChain t;
  t.Middle->SetSuspended(true);
  t.Middle->SetSuspended(true);
  t.Leaf->SetValue(1);
  t.Leaf->SetValue(2);
  t.Middle->SetSuspended(false);
  // Two suspensions need two releases; after the first the counter is still 1.
  EXPECT_EQ(t.Root.Notices, 0);
  EXPECT_TRUE(t.Middle->GetSuspended());
  t.Middle->SetSuspended(false);
  // The two held changes arrive as one notice, so a listener cannot count changes by notices.
  EXPECT_EQ(t.Root.Notices, 1);
  EXPECT_FALSE(t.Middle->GetSuspended());
  t.Middle->SetSuspended(false);  // counter at 0: nothing
  EXPECT_EQ(t.Root.Notices, 1);
}

TEST(UndoObject, SuspendingWithoutAChangeSendsNothing) {
  TChain t;
  t.Middle->SetSuspended(true);
  t.Middle->SetSuspended(false);
  EXPECT_EQ(t.Root.Notices, 0);
}

TEST(UndoObject, SuppressedNoticesAreLostForGood) {
  TChain t;
  t.Middle->SetSuppressed(true);
  t.Leaf->SetValue(3);
  EXPECT_TRUE(t.Middle->GetSuppressed());
  t.Middle->SetSuppressed(false);
  t.Middle->SetSuppressed(false);  // counter at 0: nothing
  // A suspend and release pair would send a held notice if the suppressed change had left a mark
  // behind. None arrives, so the change was dropped and not postponed.
  t.Middle->SetSuspended(true);
  t.Middle->SetSuspended(false);
  EXPECT_EQ(t.Root.Notices, 0);
  EXPECT_FALSE(t.Middle->GetSuppressed());
  t.Leaf->SetValue(4);
  EXPECT_EQ(t.Root.Notices, 1);
  // ForceChange sends a notice although the value stays 4.
  t.Leaf->ForceChange();
  EXPECT_EQ(t.Root.Notices, 2);
}

TEST(UndoObject, CountersSaturateAt255) {
  TChain t;
  // The counter stops at 255, so 254 releases leave it at 1 and the next one sends the notice. A
  // byte that wrapped would hold 300 - 256 = 44 and release far too early.
  for (int i = 0; i < 300; ++i) t.Middle->SetSuspended(true);
  t.Leaf->SetValue(1);
  for (int i = 0; i < 254; ++i) t.Middle->SetSuspended(false);
  EXPECT_EQ(t.Root.Notices, 0);
  t.Middle->SetSuspended(false);
  EXPECT_EQ(t.Root.Notices, 1);
}

TEST(UndoObject, TreeBasics) {
  TChain t;
  EXPECT_EQ(t.Leaf->GetRoot(), &t.Root);
  EXPECT_EQ(t.Root.GetRoot(), &t.Root);
  // The search begins at the object itself, so a leaf of the wanted class is its own answer.
  EXPECT_EQ(t.Leaf->GetAncestor(TUndoInteger::ClassInfo()), t.Leaf);
  EXPECT_EQ(t.Leaf->GetAncestor(TTestObject::ClassInfo()), t.Middle);
  EXPECT_EQ(t.Leaf->GetAncestor<TTestObject>(), t.Middle);
  EXPECT_EQ(t.Middle->GetAncestor(TUndoString::ClassInfo()), nullptr);
  // Derived classes match too: the leaf counts as a TUndoObject, and the search stops there.
  EXPECT_EQ(t.Leaf->GetAncestor(TUndoObject::ClassInfo()), t.Leaf);
  EXPECT_TRUE(t.Leaf->GetIsDescendantOf(t.Leaf));
  EXPECT_TRUE(t.Leaf->GetIsDescendantOf(&t.Root));
  EXPECT_FALSE(t.Root.GetIsDescendantOf(t.Leaf));
  EXPECT_FALSE(t.Leaf->GetIsDescendantOf(nullptr));
  // Lookup by name expects the form with a lower-case first letter, so the name given to Add is
  // not found as written.
  EXPECT_EQ(t.Root.GetChildByName("middle"), t.Middle);
  EXPECT_EQ(t.Root.GetChildByName("Middle"), nullptr);
  EXPECT_EQ(t.Root.GetChildByID(0), t.Middle);
  EXPECT_EQ(t.Root.GetChildByID(1), nullptr);
  EXPECT_EQ(t.Leaf->GetParent(), t.Middle);
}

TEST(UndoObject, ClassReferences) {
  const TUndoClassInfo& info = TUndoColor::ClassInfo();
  EXPECT_STREQ(info.Name, "TUndoColor");
  EXPECT_EQ(info.ElementName(), "UndoColor");
  EXPECT_EQ(info.Parent, &TUndoInteger::ClassInfo());
  EXPECT_TRUE(info.InheritsFrom(TUndoProperty::ClassInfo()));
  EXPECT_FALSE(TUndoInteger::ClassInfo().InheritsFrom(info));
  TTestObject parent(nullptr);
  // The parent is declared before the new object, which the unique_ptr owns, so the parent is
  // still there when the object is destroyed.
  std::unique_ptr<TUndoObject> made = info.New(&parent);
  EXPECT_EQ(&made->GetClass(), &info);
  EXPECT_EQ(made->GetParent(), &parent);
  EXPECT_TRUE(made->InheritsFrom(TUndoInteger::ClassInfo()));
  EXPECT_NE(TUndoGUID::ClassInfo().Create, nullptr);
}

TEST(UndoObject, LowerCaseFirstChangesOnlyAToZ) {
  // Only the first byte may change. "BWG" becomes "bWG", a leading UTF-8 byte stays as it is, and
  // "@", the character just before "A", checks the lower edge of the range.
  const struct {
    const char* in;
    const char* want;
  } kCases[] = {{"Name", "name"}, {"", ""}, {"name", "name"}, {"3D", "3D"}, {"\xC3\x89t\xC3\xA9", "\xC3\x89t\xC3\xA9"},
                {"ExField3", "exField3"}, {"BWG", "bWG"}, {"GUID", "gUID"}, {"Z", "z"}, {"@A", "@A"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(TUndoObject::LowerCaseFirst(c.in), c.want);
  }
}

TEST(UndoObject, DefaultNamesUseTheChildID) {
  TTestObject o(nullptr);
  o.Add<TUndoInteger>("", 7);
  o.Add<TUndoInteger>();
  EXPECT_EQ(o.GetChildName(0), "Field7");
  // Without an id the second child takes its index, 1, and does not count on from 7.
  EXPECT_EQ(o.GetChildName(1), "Field1");
  EXPECT_EQ(o.GetChildNameEx(0), "ExField7");
  EXPECT_EQ(o.GetChildNameLCC(0), "field7");
  EXPECT_EQ(o.GetChildByName("field7"), o.GetChild(0));
}

TEST(UndoObject, WalksReachEveryLeafAndSkipNilChildren) {
  TFakeClock clock;
  TTestObject root(nullptr);
  auto* a = root.Add<TUndoInteger>();
  // The empty slot sits between two filled ones, so a walk that stopped at it would never reach
  // the leaves under `sub`.
  root.AddNil();
  auto* sub = root.Add<TTestObject>();
  auto* b = sub->Add<TUndoString>();
  auto* legacy = sub->Add<TLegacyInteger>();
  root.SaveSnapshot();
  a->SetValue(1);
  b->SetValue("x");
  legacy->SetValue(2);
  EXPECT_EQ(a->GetRecordCount(), 1u);
  EXPECT_EQ(b->GetRecordCount(), 1u);
  EXPECT_EQ(legacy->GetRecordCount(), 1u);
  // This runs between the changes and the undo, so it must leave the records in place.
  root.RecoverMemory();
  root.Undo(clock.Now());
  EXPECT_EQ(a->GetValue(), 0);
  EXPECT_EQ(b->GetValue(), "");
  EXPECT_EQ(legacy->GetValue(), 0);
}

}  // namespace
