#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/persist/memory_stream.h"
#include "common/persist/undo_integer.h"
#include "support/test_tree.h"

namespace {

// A node whose empty slots named in FReserved are reserved; their notes carry FPrefix. A root keeps the notes.
class TReservingNode : public TTestObject {
public:
  explicit TReservingNode(TUndoObject* AParent) : TTestObject(AParent) {}

  void Reserve(const std::string& AName) { FReserved.push_back(AName); }
  void SetPrefix(const std::string& APrefix) { FPrefix = APrefix; }
  std::string GetReservedChildName(int AIndex) const override {
    const std::string name = GetChildName(AIndex);
    if (GetChild(AIndex)) return std::string();
    for (const std::string& r : FReserved)
      if (r == name) return FPrefix + name;
    return std::string();
  }
  void NoteUnreadContent(const std::string& AName) override {
    if (GetParent())
      TTestObject::NoteUnreadContent(AName);
    else
      Notes.push_back(AName);
  }

  std::vector<std::string> Notes;

private:
  std::string FPrefix;
  std::vector<std::string> FReserved;
};

// The reading side: a farm-like root with reserved slots ExpensePlans (id 8) and Notes (id 29), an unreserved empty
// slot Spare (id 40), a value, and a plan-like child whose reserved slot Blocks (id 28) is noted as "Plan.Blocks".
struct TReservingTree {
  TReservingNode Root{nullptr};
  TUndoInteger* Count;
  TUndoInteger* PlanCount;

  TReservingTree() {
    Root.AddNil("ExpensePlans", 8);
    Root.Reserve("ExpensePlans");
    Count = Root.Add<TUndoInteger>("Count", 9);
    auto* plan = Root.Add<TReservingNode>("Plan", 24);
    plan->SetPrefix("Plan.");
    plan->AddNil("Blocks", 28);
    plan->Reserve("Blocks");
    PlanCount = plan->Add<TUndoInteger>("Count", 3);
    Root.AddNil("Notes", 29);
    Root.Reserve("Notes");
    Root.AddNil("Spare", 40);
  }
};

// The writing side: the same ids, each slot filled with whatever a test puts there.
struct TFilledTree {
  TTestObject Root{nullptr};
  TTestObject* ExpensePlans;
  TTestObject* Plan;
  TTestObject* Blocks;
  TTestObject* Notes;
  TTestObject* Spare;

  TFilledTree() {
    ExpensePlans = Root.Add<TTestObject>("ExpensePlans", 8);
    Root.Add<TUndoInteger>("Count", 9)->SetValue(4);
    Plan = Root.Add<TTestObject>("Plan", 24);
    Blocks = Plan->Add<TTestObject>("Blocks", 28);
    Plan->Add<TUndoInteger>("Count", 3)->SetValue(6);
    Notes = Root.Add<TTestObject>("Notes", 29);
    Spare = Root.Add<TTestObject>("Spare", 40);
  }
};

std::vector<std::string> ReadTaggedNotes(const TFilledTree& ASource, TReservingTree& ATarget) {
  TMemoryStream s;
  ASource.Root.WriteStream2(s);
  s.SetPosition(0);
  ATarget.Root.ReadStream2(s);
  EXPECT_EQ(s.Remaining(), 0u);
  return ATarget.Root.Notes;
}

std::vector<std::string> ReadJSONNotes(const std::string& AText, TReservingTree& ATarget) {
  TMemoryStream s(AText);
  ATarget.Root.ReadJSON(s);
  return ATarget.Root.Notes;
}

using TNames = std::vector<std::string>;

TEST(UnreadContent, TaggedEmptyObjectsAreNotNoted) {
  TFilledTree source;
  TReservingTree target;
  EXPECT_EQ(ReadTaggedNotes(source, target), TNames{});
  EXPECT_EQ(target.Count->GetValue(), 4);
  EXPECT_EQ(target.PlanCount->GetValue(), 6);
}

TEST(UnreadContent, TaggedDataInReservedSlotsIsNotedInStoredOrder) {
  TFilledTree source;
  source.ExpensePlans->Add<TUndoInteger>()->SetValue(1);
  source.Blocks->Add<TUndoInteger>()->SetValue(2);
  source.Notes->Add<TTestObject>();  // an object holding one empty child: more than one byte
  TReservingTree target;
  EXPECT_EQ(ReadTaggedNotes(source, target), (TNames{"ExpensePlans", "Plan.Blocks", "Notes"}));
  // Skipping keeps the stream in step: the values after each skipped slot still read.
  EXPECT_EQ(target.Count->GetValue(), 4);
  EXPECT_EQ(target.PlanCount->GetValue(), 6);
}

TEST(UnreadContent, TaggedSingleByteOtherThanZeroIsData) {
  // A one-byte leaf (a Boolean true, a byte value) stored in a reserved slot.
  TTestObject source(nullptr);
  source.Add<TUndoBoolean>("ExpensePlans", 8)->SetValue(true);
  TReservingTree target;
  TMemoryStream s;
  source.WriteStream2(s);
  ASSERT_EQ(s.Size(), 4u);  // count 1, size 1, id 8, the byte 01
  s.SetPosition(0);
  target.Root.ReadStream2(s);
  EXPECT_EQ(target.Root.Notes, TNames{"ExpensePlans"});
}

TEST(UnreadContent, TaggedUnknownOrUnreservedIdsAreSkippedSilently) {
  TFilledTree source;
  source.Spare->Add<TUndoInteger>()->SetValue(1);  // an empty slot, not reserved
  source.Root.Add<TUndoInteger>("Future", 77)->SetValue(3);  // an id no slot knows
  TReservingTree target;
  EXPECT_EQ(ReadTaggedNotes(source, target), TNames{});
  EXPECT_EQ(target.Count->GetValue(), 4);
}

TEST(UnreadContent, JSONValuesOfReservedSlots) {
  const struct {
    const char* value;
    bool noted;
  } kCases[] = {
      {"null", false},     {"{}", false},        {"[]", false},           {"[ ]", false},
      {"{\r\n  }", false}, {"[1]", true},        {"[{}]", true},          {"[[]]", true},
      {"{\"a\": 1}", true}, {"{\"a\": null}", true}, {"0", true},          {"\"\"", true},
      {"\"null\"", true},  {"false", true},     {"[null]", true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.value);
    for (const bool last : {false, true}) {
      SCOPED_TRACE(last ? "last member" : "followed by a member");
      const std::string text = last ? std::string("{\"count\": 5, \"expensePlans\": ") + c.value + "}"
                                    : std::string("{\"expensePlans\": ") + c.value + ", \"count\": 5}";
      TReservingTree target;
      EXPECT_EQ(ReadJSONNotes(text, target), c.noted ? TNames{"ExpensePlans"} : TNames{});
      EXPECT_EQ(target.Count->GetValue(), 5);
    }
  }
}

TEST(UnreadContent, JSONNotesClimbFromNestedObjectsInStoredOrder) {
  const std::string text =
      "{\r\n"
      "  \"notes\": [{\"text\": \"n\"}],\r\n"
      "  \"plan\": {\"blocks\": [{\"name\": \"B1\"}], \"count\": 2},\r\n"
      "  \"spare\": [1, 2],\r\n"
      "  \"future\": {\"x\": [3]},\r\n"
      "  \"expensePlans\": [{\"name\": \"E\"}],\r\n"
      "  \"count\": 7\r\n"
      "}\r\n";
  TReservingTree target;
  EXPECT_EQ(ReadJSONNotes(text, target), (TNames{"Notes", "Plan.Blocks", "ExpensePlans"}));
  EXPECT_EQ(target.PlanCount->GetValue(), 2);
  EXPECT_EQ(target.Count->GetValue(), 7);
}

}  // namespace
