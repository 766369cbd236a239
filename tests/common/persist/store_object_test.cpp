/*
 * Covers what a named object adds to the undoable base: its name under undo, in captions and
 * ancestry, and in each stream form. The holder class gives an object a list of named children, so
 * tests can build chains in which objects and lists alternate, and a code letter that GetAncestry
 * and GetIDString respond to.
 */
#include "common/persist/store_object.h"

#include <gtest/gtest.h>

#include "common/persist/memory_stream.h"
#include "support/fake_clock.h"
#include "support/test_lists.h"
#include "support/test_tree.h"

namespace {

// A named object with a code letter, holding a list of named objects.
class TCodedHolder : public TStoreObject {
  UNDO_CLASS(TCodedHolder, TStoreObject)
public:
  TCodedHolder(TUndoObject* AParent, char ACode = '\0')
      : TStoreObject(AParent), FCode(ACode), Items(std::make_unique<TNamedList>(this)) {}
  char GetCode() const override { return FCode; }
  // The base's children come first and the list is added after them. GetChild and GetChildName
  // take index 1 for the list, so all three must change together if the base gains a child.
  int GetChildCount() const override { return TStoreObject::GetChildCount() + 1; }
  TUndoObject* GetChild(int AIndex) const override {
    return AIndex == 1 ? Items.get() : TStoreObject::GetChild(AIndex);
  }
  std::string GetChildName(int AIndex) const override {
    return AIndex == 1 ? "Items" : TStoreObject::GetChildName(AIndex);
  }

  char FCode;
  std::unique_ptr<TNamedList> Items;
};

TEST(StoreObject, NameIsUndoable) {
  TFakeClock clock;
  TStoreObject o(nullptr);
  o.SetName("Ewes");
  clock.AdvanceSeconds(1);
  o.SaveSnapshot();
  // The time is taken after the snapshot and before the second SetName, so undoing to it brings
  // back "Ewes".
  const double t = clock.Now();
  o.SetName("Rams");
  o.Undo(t);
  EXPECT_EQ(o.GetName(), "Ewes");
}

TEST(StoreObject, DisplayNameDoublesAmpersands) {
  TStoreObject o(nullptr);
  o.SetName("Fish & Chips && more");
  EXPECT_EQ(o.GetDisplayName(), "Fish && Chips &&&& more");
}

TEST(StoreObject, BaseAnswers) {
  TStoreObject o(nullptr);
  EXPECT_TRUE(o.GetCanDelete());
  EXPECT_TRUE(o.GetCanDuplicate());
  EXPECT_TRUE(o.GetCanRename());
  EXPECT_FALSE(o.GetCanScale());
  EXPECT_FALSE(o.GetIsInUse());
  // A code of zero still gives a string of one character, so the expected value is built by
  // length; a "\0" literal would compare as an empty string.
  EXPECT_EQ(o.GetIDString(), std::string(1, '\0'));
  TCodedHolder m(nullptr, 'M');
  EXPECT_EQ(m.GetIDString(), "M");
}

TEST(StoreObject, CaptionChainsThroughNamedObjectsAbove) {
  TCodedHolder farm(nullptr);
  farm.SetName("Farm");
  auto* block = static_cast<TStoreObject*>(farm.Items->AddItem());
  block->SetName("Block");
  // The list between the two objects adds nothing to the caption.
  EXPECT_EQ(block->GetCaption(), "Farm Block");
  EXPECT_EQ(farm.GetCaption(), "Farm");
}

TEST(StoreObject, AncestryLeavesOutThePlanAndTheDirectParent) {
  // F (outermost) > list > plan "P" > list > A > list > the object.
  TCodedHolder f(nullptr);
  f.SetName("F");
  auto plan = std::make_unique<TCodedHolder>(nullptr, 'P');
  plan->SetName("Plan");
  // The move empties the unique_ptr, so the pointer that Add returns is the one to use from here
  // on.
  auto* planRaw = static_cast<TCodedHolder*>(f.Items->Add(std::move(plan)));
  auto a = std::make_unique<TCodedHolder>(nullptr);
  a->SetName("A");
  auto* aRaw = static_cast<TCodedHolder*>(planRaw->Items->Add(std::move(a)));
  auto* blank = static_cast<TCodedHolder*>(aRaw->Items->Add(std::make_unique<TCodedHolder>(nullptr)));
  blank->SetName("   ");
  auto* object = blank->Items->AddNamed("Object");
  // Going up from the object, its own list is the direct parent, the holder named with three
  // spaces is left out as blank, A is kept, the plan is dropped for its code 'P', and F is kept.
  // The names are then joined outermost first.
  EXPECT_EQ(object->GetAncestry(), "F : A");
  EXPECT_EQ(f.GetAncestry(), "");
  EXPECT_EQ(planRaw->GetAncestry(), "F");  // its direct parent is F's list, which never appears
  EXPECT_EQ(aRaw->GetAncestry(), "F");
}

TEST(StoreObject, AnEmptyNameIsLeftOutOfJSON) {
  TTestObject root(nullptr);
  auto* o = root.Add<TStoreObject>("Thing");
  auto* after = root.Add<TUndoInteger>("After");
  after->SetValue(3);
  TMemoryStream s;
  root.WriteJSON(s, "", "", "", "");
  // Only the name line goes: the object keeps its key and braces, so the entry after it is
  // unaffected.
  EXPECT_EQ(s.AsString(), "{\r\n  \"thing\": {\r\n  },\r\n  \"after\": 3\r\n}\r\n");
  o->SetName("X");
  TMemoryStream named;
  root.WriteJSON(named, "", "", "", "");
  EXPECT_EQ(named.AsString(), "{\r\n  \"thing\": {\r\n    \"name\": \"X\"\r\n  },\r\n  \"after\": 3\r\n}\r\n");
}

TEST(StoreObject, StreamsHoldTheName) {
  TStoreObject o(nullptr);
  o.SetName("ab");
  TMemoryStream legacy;
  o.WriteStream(legacy);
  EXPECT_EQ(legacy.Bytes(), (std::vector<uint8_t>{2, 0, 0, 0, 'a', 'b'}));
  TMemoryStream tagged;
  o.WriteStream2(tagged);
  // One child, of size 3 and id 0, then the text's length 2 and its two characters. The size
  // counts the length byte too, whereas the legacy form above has just a four-byte length.
  EXPECT_EQ(tagged.Bytes(), (std::vector<uint8_t>{1, 3, 0, 2, 'a', 'b'}));
  TStoreObject back(nullptr);
  legacy.SetPosition(0);
  back.ReadStream(legacy);
  EXPECT_EQ(back.GetName(), "ab");
  TMemoryStream xml;
  o.WriteXML(xml, "Thing", "", "");
  EXPECT_EQ(xml.AsString(), "<Thing>\r\n  <name>ab</name>\r\n</Thing>\r\n");
}

}  // namespace
