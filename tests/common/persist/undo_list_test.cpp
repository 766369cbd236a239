#include "common/persist/undo_list.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/persist/memory_stream.h"
#include "common/persist/notice_hold.h"
#include "common/persist/read_error.h"
#include "support/fake_clock.h"
#include "support/test_tree.h"

namespace {

// A text item that counts the live instances of its class, so tests can see when the list frees one.
class TCountedItem : public TUndoString {
  UNDO_CLASS(TCountedItem, TUndoString)
public:
  explicit TCountedItem(TUndoObject* AParent) : TUndoString(AParent) { ++Live; }
  ~TCountedItem() override { --Live; }
  static inline int Live = 0;
};

class TTextList : public TUndoList {
  UNDO_CLASS(TTextList, TUndoList)
public:
  explicit TTextList(TUndoObject* AParent) : TUndoList(AParent, &TCountedItem::ClassInfo()) {}
};

class TIntegers : public TUndoList {
  UNDO_CLASS(TIntegers, TUndoList)
public:
  explicit TIntegers(TUndoObject* AParent) : TUndoList(AParent, &TUndoInteger::ClassInfo()) {}
};

TUndoString* AddText(TUndoList& AList, const std::string& AText) {
  auto* item = static_cast<TUndoString*>(AList.AddItem());
  item->SetValue(AText);
  return item;
}

std::string Texts(const TUndoList& AList) {
  std::string out;
  for (int i = 0; i < AList.GetCount(); ++i) {
    const auto* item = static_cast<const TUndoString*>(AList.GetItem(i));
    out += item ? item->GetValue() : "-";
  }
  return out;
}

// A root (counting notices) holding a list of the texts given, one letter each.
struct TListFixture {
  explicit TListFixture(const std::string& ALetters) {
    for (char c : ALetters) AddText(*List, std::string(1, c));
  }
  TFakeClock Clock{45000.5};
  TTestObject Root{nullptr};
  TTextList* List = Root.Add<TTextList>("List");

  // A snapshot a second after building (whose additions are recorded too), then the clock moves on; returns the
  // snapshot's time for Undo.
  double Snapshot() {
    Clock.AdvanceSeconds(1);
    Root.SaveSnapshot();
    const double t = Clock.Now();
    Clock.AdvanceSeconds(1);
    return t;
  }
};

// An item made by a read, holding a list of texts that it makes with it.
class TTextHolder : public TTestObject {
  UNDO_CLASS(TTextHolder, TTestObject)
public:
  explicit TTextHolder(TUndoObject* AParent) : TTestObject(AParent) {}
  TTextList* Texts = Add<TTextList>("Texts");
};

class THolderList : public TUndoList {
  UNDO_CLASS(THolderList, TUndoList)
public:
  explicit THolderList(TUndoObject* AParent) : TUndoList(AParent, &TTextHolder::ClassInfo()) {}
};

// A root holding a list that was there before any read and, once Read ran, one holder made by a read (a notice hold
// on the root) with "ab" in its texts, an "x" that the read added to the older list, and the moment before the read.
struct TReadFixture {
  TFakeClock Clock{45000.5};
  TTestObject Root{nullptr};
  THolderList* Holders = Root.Add<THolderList>("Holders");
  TTextList* Older = Root.Add<TTextList>("Older");
  TTextHolder* Holder = nullptr;
  double BeforeRead = 0;

  void Read() {
    Root.SaveSnapshot();
    BeforeRead = Clock.Now();
    Clock.AdvanceSeconds(1);
    {
      const TNoticeHold hold(Root);
      Holder = static_cast<TTextHolder*>(Holders->AddItem());
      AddText(*Holder->Texts, "a");
      AddText(*Holder->Texts, "b");
      AddText(*Older, "x");
    }
    Clock.AdvanceSeconds(1);
  }
};

}  // namespace

// A list made by a read keeps no record of the first positions of the items the read adds to it: alone, it keeps
// them shown through an undo to before the read. A list that was there before the read records them as always, so
// that undo hides what the read added to it, the object made by the read with everything in it.
TEST(UndoList, AListMadeByAReadRecordsNoFirstPositionsOfItsItemsAndAnUndoToBeforeTheReadStillTakesItAllBack) {
  TReadFixture f;
  f.Read();
  f.Holder->Texts->Undo(f.BeforeRead);
  EXPECT_EQ(Texts(*f.Holder->Texts), "ab");
  const int live = TCountedItem::Live;
  f.Root.Undo(f.BeforeRead);
  EXPECT_EQ(f.Holders->GetCount(), 0);
  EXPECT_EQ(Texts(*f.Older), "");
  EXPECT_EQ(TCountedItem::Live, live - 3);  // the holder went with its texts
}

// Once the read has ended, its lists record additions, deletions and moves like any: an edit after the read undoes
// as before, and so does what a later read adds to them.
TEST(UndoList, AfterTheReadThatMadeItAListUndoesEditsAndLaterReadsAsAny) {
  TReadFixture f;
  f.Read();
  f.Root.SaveSnapshot();
  const double beforeEdit = f.Clock.Now();
  f.Clock.AdvanceSeconds(1);
  AddText(*f.Holder->Texts, "c");
  f.Holder->Texts->DeleteItem(0);
  f.Holder->Texts->SwapItems(0, 1);
  EXPECT_EQ(Texts(*f.Holder->Texts), "cb");
  f.Root.Undo(beforeEdit);
  EXPECT_EQ(Texts(*f.Holder->Texts), "ab");
  EXPECT_EQ(Texts(*f.Older), "x");

  f.Root.SaveSnapshot();
  const double beforeSecondRead = f.Clock.Now();
  f.Clock.AdvanceSeconds(1);
  {
    const TNoticeHold hold(f.Root);
    AddText(*f.Holder->Texts, "d");
  }
  EXPECT_EQ(Texts(*f.Holder->Texts), "abd");
  f.Root.Undo(beforeSecondRead);
  EXPECT_EQ(Texts(*f.Holder->Texts), "ab");
}

namespace {

// A text list that counts the notices it hears itself.
class THearingTextList : public TTextList {
  UNDO_CLASS(THearingTextList, TTextList)
public:
  explicit THearingTextList(TUndoObject* AParent) : TTextList(AParent) {}
  void Change() override {
    ++Heard;
    TTextList::Change();
  }
  int Heard = 0;
};

// What a list shows after its additions and an edit, and after an undo back to each moment between them, newest
// first; the notices it and its root heard by the end of the additions and in all; the items still alive. With AMakeAtOnce, each item's position object is
// made as the item comes (a purge that drops nothing makes them), else only when the edit or undo needs it.
struct TPositionsRun {
  std::vector<std::string> Shown;
  int HeardAdding = 0;
  int NoticesAdding = 0;
  int Heard = 0;
  int Notices = 0;
  int Live = 0;
};

TPositionsRun RunPositions(bool AMakeAtOnce, const std::function<void(TUndoList&)>& AEdit) {
  const int live = TCountedItem::Live;
  TPositionsRun run;
  {
    TFakeClock clock{45000.5};
    TTestObject root{nullptr};
    auto* list = root.Add<THearingTextList>("List");
    std::vector<double> moments{clock.Now()};
    const auto add = [&](const char* AText) {
      clock.AdvanceSeconds(1);
      AddText(*list, AText);
      if (AMakeAtOnce) list->Purge(-std::numeric_limits<double>::infinity());
      clock.AdvanceSeconds(1);
      moments.push_back(clock.Now());
    };
    add("a");
    {
      const TNoticeHold hold(root);  // a read adding to a list made before it
      add("b");
      add("c");
    }
    root.SaveSnapshot();
    add("d");
    add("e");
    run.HeardAdding = list->Heard;
    run.NoticesAdding = root.Notices;
    AEdit(*list);
    run.Shown.push_back(Texts(*list));
    for (auto moment = moments.rbegin(); moment != moments.rend(); ++moment) {
      root.Undo(*moment);
      run.Shown.push_back(Texts(*list));
    }
    run.Heard = list->Heard;
    run.Notices = root.Notices;
    run.Live = TCountedItem::Live - live;
  }
  EXPECT_EQ(TCountedItem::Live, live);
  return run;
}

}  // namespace

// Items appended while every item is shown where it came get their position objects only when an edit, a snapshot,
// a purge or an undo needs them: the list shows, frees and notifies exactly as when each came with its own.
TEST(UndoList, PositionsMadeLateShowUndoAndNotifyAsPositionsMadeWithTheirItems) {
  const struct {
    const char* name;
    std::function<void(TUndoList&)> edit;
  } kEdits[] = {
      {"none", [](TUndoList&) {}},
      {"delete", [](TUndoList& L) { L.DeleteItem(1); }},
      {"insert", [](TUndoList& L) { AddText(L, "x"), L.InsertItem(0); }},
      {"insert at the end", [](TUndoList& L) { L.InsertItem(L.GetCount()); }},
      {"delete, then insert at the end", [](TUndoList& L) { L.DeleteItem(1), L.InsertItem(L.GetCount()); }},
      {"swap", [](TUndoList& L) { L.SwapItems(0, 3); }},
      {"move", [](TUndoList& L) { L.Reposition(4, 0); }},
      {"sort", [](TUndoList& L) {
         L.Sort([](const TUndoObject* A, const TUndoObject* B) {
           return static_cast<const TUndoString*>(B)->GetValue().compare(static_cast<const TUndoString*>(A)->GetValue());
         });
       }},
      {"clear", [](TUndoList& L) { L.Clear(); }},
      {"close", [](TUndoList& L) { L.CloseItem(2); }},
      {"delete where", [](TUndoList& L) {
         L.DeleteItemsWhere([](const TUndoObject& AItem) { return static_cast<const TUndoString&>(AItem).GetValue() < "c"; });
       }},
      {"delete, then add", [](TUndoList& L) { L.DeleteItem(0), AddText(L, "y"); }},
      {"add without undo", [](TUndoList& L) { L.SetNoUndo(true), AddText(L, "z"); }},
  };
  for (const auto& e : kEdits) {
    SCOPED_TRACE(e.name);
    const TPositionsRun late = RunPositions(false, e.edit);
    const TPositionsRun early = RunPositions(true, e.edit);
    EXPECT_EQ(late.Shown, early.Shown);
    EXPECT_EQ(late.Heard, early.Heard);
    EXPECT_EQ(late.Notices, early.Notices);
    EXPECT_EQ(late.Live, early.Live);
  }
  // Every addition is recorded, those of the read included: undo takes them back one by one. An addition outside the
  // read is heard three times (the position's two values, the text), those of the read once at its end.
  const TPositionsRun run = RunPositions(false, [](TUndoList&) {});
  EXPECT_EQ(run.Shown, (std::vector<std::string>{"abcde", "abcde", "abcd", "abc", "ab", "a", ""}));
  EXPECT_EQ(run.HeardAdding, 10);
  EXPECT_EQ(run.NoticesAdding, 10);
}

namespace {

TEST(UndoList, UndoingAnAdditionFreesTheItem) {
  const int before = TCountedItem::Live;
  TListFixture f("ab");
  const double t = f.Snapshot();
  AddText(*f.List, "c");
  EXPECT_EQ(TCountedItem::Live, before + 3);
  f.Root.Undo(t);
  EXPECT_EQ(Texts(*f.List), "ab");
  EXPECT_EQ(TCountedItem::Live, before + 2);
}

TEST(UndoList, UndoingADeletionPutsTheItemBackInPlace) {
  TListFixture f("abcde");
  const double t = f.Snapshot();
  const int live = TCountedItem::Live;
  f.List->DeleteItem(2);
  EXPECT_EQ(Texts(*f.List), "abde");
  EXPECT_EQ(TCountedItem::Live, live);  // hidden, not freed
  f.Root.Undo(t);
  EXPECT_EQ(Texts(*f.List), "abcde");
  EXPECT_EQ(TCountedItem::Live, live);
}

TEST(UndoList, UndoingAClearBringsEverythingBack) {
  TListFixture f("abc");
  const double t = f.Snapshot();
  f.List->Clear();
  EXPECT_EQ(f.List->GetCount(), 0);
  EXPECT_FALSE(f.List->GetAny());
  EXPECT_EQ(f.List->GetFirst(), nullptr);
  f.Root.Undo(t);
  EXPECT_EQ(Texts(*f.List), "abc");
}

TEST(UndoList, DeletingTheItemsThatMatchHidesThemAllAtOnceAndUndoes) {
  const auto vowel = [](const TUndoObject& AItem) {
    return std::string("aeiou").find(static_cast<const TUndoString&>(AItem).GetValue()) != std::string::npos;
  };
  TListFixture f("abecido");
  const double t = f.Snapshot();
  const int live = TCountedItem::Live;
  f.List->DeleteItemsWhere(vowel);
  EXPECT_EQ(Texts(*f.List), "bcd");
  EXPECT_EQ(TCountedItem::Live, live);  // hidden, not freed
  AddText(*f.List, "z");  // the positions left are those of a list of three
  EXPECT_EQ(Texts(*f.List), "bcdz");
  f.Root.Undo(t);
  EXPECT_EQ(Texts(*f.List), "abecido");

  f.List->DeleteItemsWhere([](const TUndoObject&) { return false; });
  EXPECT_EQ(Texts(*f.List), "abecido");

  f.List->SetNoUndo(true);
  const int shown = TCountedItem::Live;
  f.List->DeleteItemsWhere(vowel);
  EXPECT_EQ(Texts(*f.List), "bcd");
  EXPECT_EQ(TCountedItem::Live, shown - 4);  // freed at once
}

TEST(UndoList, HiddenItemsLiveWhileARecordedPositionCanBringThemBack) {
  TListFixture f("abc");
  const double t = f.Snapshot();
  const int live = TCountedItem::Live;
  f.List->DeleteItem(0);
  f.Root.Purge(t);  // keeps records stamped at or after t: b can come back
  EXPECT_EQ(TCountedItem::Live, live);
  f.Root.Purge(f.Clock.Now() + 1);  // drops every record: nothing can bring the hidden one back
  EXPECT_EQ(TCountedItem::Live, live - 1);
  EXPECT_EQ(Texts(*f.List), "bc");
}

TEST(UndoList, AnItemHiddenWithoutASnapshotDiesAtTheNextPurge) {
  TListFixture f("abc");
  const int live = TCountedItem::Live;
  f.List->Clear();
  EXPECT_EQ(TCountedItem::Live, live);
  f.Root.Purge(0);
  EXPECT_EQ(TCountedItem::Live, live - 3);
}

TEST(UndoList, CloseItemFreesAtOnceAndDropsPositionHistory) {
  TListFixture f("abcde");
  const double t = f.Snapshot();
  f.List->Reposition(0, 3);
  EXPECT_EQ(Texts(*f.List), "bcade");
  const int live = TCountedItem::Live;
  f.List->CloseItem(4);
  EXPECT_EQ(TCountedItem::Live, live - 1);
  EXPECT_EQ(Texts(*f.List), "bcad");
  f.Root.Undo(t);  // the move was recorded before the close: nothing moves now
  EXPECT_EQ(Texts(*f.List), "bcad");
}

TEST(UndoList, WithNoUndoDeleteAndClearFreeAtOnce) {
  TListFixture f("abcd");
  f.List->SetNoUndo(true);
  const int live = TCountedItem::Live;
  f.List->DeleteItem(1);
  EXPECT_EQ(TCountedItem::Live, live - 1);
  EXPECT_EQ(Texts(*f.List), "acd");
  f.List->Clear();
  EXPECT_EQ(TCountedItem::Live, live - 4);
  EXPECT_EQ(f.List->GetCount(), 0);
}

TEST(UndoList, WithNoUndoAnAdditionCannotBeUndone) {
  TListFixture f("a");
  f.List->SetNoUndo(true);
  const double t = f.Snapshot();
  AddText(*f.List, "b");
  f.Root.Undo(t);
  EXPECT_EQ(Texts(*f.List), "ab");
}

TEST(UndoList, DestroyingTheListFreesShownAndHiddenItems) {
  const int before = TCountedItem::Live;
  {
    TListFixture f("abc");
    f.Snapshot();
    f.List->DeleteItem(1);
    EXPECT_EQ(TCountedItem::Live, before + 3);
  }
  EXPECT_EQ(TCountedItem::Live, before);
}

TEST(UndoList, ClearWithoutUndoFreesEverythingSilently) {
  TListFixture f("abc");
  f.Snapshot();
  f.List->DeleteItem(0);
  const int live = TCountedItem::Live;
  const int notices = f.Root.Notices;
  f.List->ClearWithoutUndo();
  EXPECT_EQ(TCountedItem::Live, live - 3);
  EXPECT_EQ(f.Root.Notices, notices);
}

TEST(UndoList, RepositionMovesOneItemBeforeTheTarget) {
  const struct {
    int from, to;
    const char* want;
  } kCases[] = {{0, 3, "bcade"}, {3, 0, "dabce"}, {1, 5, "acdeb"}, {4, 0, "eabcd"}, {2, 2, "abcde"}, {2, 3, "abcde"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.from) + "->" + std::to_string(c.to));
    TListFixture f("abcde");
    const double t = f.Snapshot();
    f.List->Reposition(c.from, c.to);
    EXPECT_EQ(Texts(*f.List), c.want);
    f.Root.Undo(t);
    EXPECT_EQ(Texts(*f.List), "abcde");
  }
}

TEST(UndoList, InsertAndSwapAreUndoable) {
  TListFixture f("abc");
  const double t = f.Snapshot();
  auto x = std::make_unique<TCountedItem>(nullptr);
  x->SetValue("x");
  TUndoObject* raw = f.List->Insert(1, std::move(x));
  EXPECT_EQ(raw->GetParent(), f.List);
  EXPECT_EQ(Texts(*f.List), "axbc");
  static_cast<TUndoString*>(f.List->InsertItem(4))->SetValue("y");
  EXPECT_EQ(Texts(*f.List), "axbcy");
  f.List->SwapItems(0, 4);
  EXPECT_EQ(Texts(*f.List), "yxbca");
  EXPECT_EQ(f.List->IndexOf(raw), 1);
  f.Root.Undo(t);
  EXPECT_EQ(Texts(*f.List), "abc");
  EXPECT_EQ(f.List->IndexOf(raw), -1);
}

TEST(UndoList, SortOrdersAndUndoes) {
  TListFixture f("dbeac");
  const double t = f.Snapshot();
  f.List->Sort([](const TUndoObject* A, const TUndoObject* B) {
    return static_cast<const TUndoString*>(A)->GetValue().compare(static_cast<const TUndoString*>(B)->GetValue());
  });
  EXPECT_EQ(Texts(*f.List), "abcde");
  EXPECT_EQ(f.List->GetFirst(), f.List->GetItem(0));
  EXPECT_EQ(static_cast<TUndoString*>(f.List->GetLast())->GetValue(), "e");
  f.Root.Undo(t);
  EXPECT_EQ(Texts(*f.List), "dbeac");
}

TEST(UndoList, SortKeepsTiesInTheirOrderBelow256Items) {
  TFakeClock clock;
  TIntegers list(nullptr);
  std::vector<TUndoObject*> order;
  for (int i = 0; i < 255; ++i) {
    auto* item = static_cast<TUndoInteger*>(list.AddItem());
    item->SetValue(i % 3);
    order.push_back(item);
  }
  list.Sort([](const TUndoObject*, const TUndoObject*) { return 0; });
  for (int i = 0; i < 255; ++i) ASSERT_EQ(list.GetItem(i), order[static_cast<size_t>(i)]) << i;
  // By value, ties keep their order too.
  list.Sort([](const TUndoObject* A, const TUndoObject* B) {
    return static_cast<const TUndoInteger*>(A)->GetValue() - static_cast<const TUndoInteger*>(B)->GetValue();
  });
  std::vector<TUndoObject*> want;
  for (int v = 0; v < 3; ++v)
    for (TUndoObject* item : order)
      if (static_cast<TUndoInteger*>(item)->GetValue() == v) want.push_back(item);
  for (int i = 0; i < 255; ++i) ASSERT_EQ(list.GetItem(i), want[static_cast<size_t>(i)]) << i;
}

TEST(UndoList, SortOfManyEqualItemsStaysInsideTheList) {
  TIntegers list(nullptr);
  for (int i = 0; i < 600; ++i) list.AddItem();
  list.Sort([](const TUndoObject*, const TUndoObject*) { return 0; });
  EXPECT_EQ(list.GetCount(), 600);
  for (int i = 0; i < 600; ++i) EXPECT_NE(list.GetItem(i), nullptr);
}

TEST(UndoList, IsNeverWalkedAsAnObjectWithChildren) {
  TIntegers list(nullptr);
  try {
    list.GetChildCount();
    FAIL();
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "List GetChildCount");
  }
  try {
    list.GetChild(0);
    FAIL();
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "List GetChild");
  }
}

TEST(UndoList, PositionsOutsideTheListRaise) {
  TListFixture f("ab");
  EXPECT_THROW(f.List->GetItem(2), std::out_of_range);
  EXPECT_THROW(f.List->GetItem(-1), std::out_of_range);
  EXPECT_THROW(f.List->DeleteItem(2), std::out_of_range);
  EXPECT_THROW(f.List->Insert(3, std::make_unique<TCountedItem>(nullptr)), std::out_of_range);
  EXPECT_THROW(f.List->SwapItems(0, 2), std::out_of_range);
  EXPECT_THROW(f.List->Reposition(0, 3), std::out_of_range);
  EXPECT_EQ(Texts(*f.List), "ab");
}

TEST(UndoList, ChangesReachTheRoot) {
  TListFixture f("ab");
  const struct {
    const char* name;
    std::function<void(TUndoList&)> edit;
  } kEdits[] = {
      {"add", [](TUndoList& L) { L.AddItem(); }},
      {"delete", [](TUndoList& L) { L.DeleteItem(0); }},
      {"move", [](TUndoList& L) { L.Reposition(0, 2); }},
      {"close", [](TUndoList& L) { L.CloseItem(0); }},
  };
  for (const auto& e : kEdits) {
    SCOPED_TRACE(e.name);
    const int before = f.Root.Notices;
    e.edit(*f.List);
    EXPECT_GT(f.Root.Notices, before);
  }
}

// Stored forms.

struct TFormsTree {
  TTestObject Root{nullptr};
  TUndoInteger* Before = Root.Add<TUndoInteger>("Before");
  TIntegers* Values = Root.Add<TIntegers>("Values");
  TUndoInteger* After = Root.Add<TUndoInteger>("After");

  TFormsTree(std::initializer_list<int> AValues) {
    Before->SetValue(7);
    After->SetValue(9);
    for (int v : AValues) static_cast<TUndoInteger*>(Values->AddItem())->SetValue(v);
  }
  std::string ValueText() const {
    std::string out;
    for (int i = 0; i < Values->GetCount(); ++i) {
      if (i) out += ',';
      out += static_cast<TUndoInteger*>(Values->GetItem(i))->AsString();
    }
    return out;
  }
};

TEST(UndoListForms, BinaryFormsRoundTrip) {
  TFormsTree source({3, -4, 5});
  source.Values->DeleteItem(1);  // hidden items are not stored
  TMemoryStream legacy;
  source.Values->WriteStream(legacy);
  EXPECT_EQ(legacy.Size(), 4u + 2 * 4);
  TMemoryStream tagged;
  source.Root.WriteStream2(tagged);
  EXPECT_EQ(static_cast<int>(tagged.Size()), source.Root.GetSize());

  TFormsTree fromLegacy({1, 1, 1, 1});
  legacy.SetPosition(0);
  fromLegacy.Values->ReadStream(legacy);
  EXPECT_EQ(fromLegacy.ValueText(), "3,5");
  TFormsTree fromTagged({8});
  tagged.SetPosition(0);
  fromTagged.Root.ReadStream2(tagged);
  EXPECT_EQ(fromTagged.ValueText(), "3,5");
  EXPECT_EQ(fromTagged.After->GetValue(), 9);
}

TEST(UndoListForms, ACountBeyondTheDataRaises) {
  const struct {
    const char* name;
    std::vector<uint8_t> bytes;
    bool tagged;
  } kCases[] = {
      {"legacy, huge", {0xFF, 0xFF, 0xFF, 0x7F, 1, 0, 0, 0}, false},
      {"legacy, negative", {0xFF, 0xFF, 0xFF, 0xFF}, false},
      {"tagged", {0xFF, 0x00, 0x00, 0x00, 0x10}, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TIntegers list(nullptr);
    TMemoryStream s(c.bytes);
    try {
      c.tagged ? list.ReadStream2(s) : list.ReadStream(s);
      FAIL();
    } catch (const TReadError& e) {
      EXPECT_STREQ(e.what(), "A stored list holds more items than the data that holds it.");
    }
    EXPECT_EQ(list.GetCount(), 0);
  }
}

TEST(UndoListForms, JSONOfTwoIntegersMatchesGolden) {
  TFormsTree tree({1, 2});
  TMemoryStream s;
  tree.Root.WriteJSON(s, "", "", "", "");
  EXPECT_EQ(s.AsString(),
            "{\r\n"
            "  \"before\": 7,\r\n"
            "  \"values\":\r\n"
            "  [\r\n"
            "    1,\r\n"
            "    2\r\n"
            "  ],\r\n"
            "  \"after\": 9\r\n"
            "}\r\n");
}

TEST(UndoListForms, EmptyListIsOneJSONLineAndNoXML) {
  TFormsTree tree({});
  TMemoryStream json;
  tree.Root.WriteJSON(json, "", "", "", "");
  EXPECT_EQ(json.AsString(), "{\r\n  \"before\": 7,\r\n  \"values\": [],\r\n  \"after\": 9\r\n}\r\n");
  TMemoryStream xml;
  tree.Root.WriteXML(xml, "Root", "", "");
  EXPECT_EQ(xml.AsString(), "<Root>\r\n  <before>7</before>\r\n  <after>9</after>\r\n</Root>\r\n");
}

TEST(UndoListForms, XMLNamesItemsAfterTheirClass) {
  TFormsTree tree({1, 2});
  TMemoryStream xml;
  tree.Values->WriteXML(xml, "values", "  ", "<?xml?>");
  EXPECT_EQ(xml.AsString(),
            "<?xml?>\r\n"
            "  <values>\r\n"
            "    <UndoInteger>1</UndoInteger>\r\n"
            "    <UndoInteger>2</UndoInteger>\r\n"
            "  </values>\r\n");
}

TEST(UndoListForms, JSONOfObjectItemsReadsBack) {
  class TPair : public TTestObject {
    UNDO_CLASS(TPair, TTestObject)
  public:
    explicit TPair(TUndoObject* AParent) : TTestObject(AParent) {
      A = Add<TUndoInteger>("A");
      B = Add<TUndoString>("B");
    }
    TUndoInteger* A;
    TUndoString* B;
  };
  class TPairs : public TUndoList {
  public:
    explicit TPairs(TUndoObject* AParent) : TUndoList(AParent, &TPair::ClassInfo()) {}
  };
  TTestObject root(nullptr);
  auto* pairs = root.Add<TPairs>("Pairs");
  auto* tail = root.Add<TUndoInteger>("Tail");
  for (int i = 1; i <= 3; ++i) {
    auto* p = static_cast<TPair*>(pairs->AddItem());
    p->A->SetValue(i);
    p->B->SetValue("x, \"" + std::to_string(i) + "\" }");
  }
  tail->SetValue(4);
  TMemoryStream s;
  root.WriteJSON(s, "", "", "", "");

  TTestObject copy(nullptr);
  auto* copyPairs = copy.Add<TPairs>("Pairs");
  auto* copyTail = copy.Add<TUndoInteger>("Tail");
  copyPairs->AddItem();
  s.SetPosition(0);
  copy.ReadJSON(s);
  ASSERT_EQ(copyPairs->GetCount(), 3);
  for (int i = 0; i < 3; ++i) {
    const auto* p = static_cast<TPair*>(copyPairs->GetItem(i));
    EXPECT_EQ(p->A->GetValue(), i + 1);
    EXPECT_EQ(p->B->GetValue(), "x, \"" + std::to_string(i + 1) + "\" }");
  }
  EXPECT_EQ(copyTail->GetValue(), 4);
}

TEST(UndoListForms, JSONNullClearsTheList) {
  TFormsTree tree({1, 2});
  TMemoryStream s(std::string_view("{\"before\": 1, \"values\": null, \"after\": 2}"));
  tree.Root.ReadJSON(s);
  EXPECT_EQ(tree.Values->GetCount(), 0);
  EXPECT_EQ(tree.After->GetValue(), 2);
}

}  // namespace
