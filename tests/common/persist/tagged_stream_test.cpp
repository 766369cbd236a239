#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <span>
#include <vector>

#include <gtest/gtest.h>

#include "common/persist/memory_stream.h"
#include "common/persist/read_error.h"
#include "common/persist/undo_pointer.h"
#include "common/persist/undo_string.h"
#include "support/fake_clock.h"
#include "support/test_tree.h"

namespace {

std::vector<uint8_t> Tagged(const TUndoObject& AObject) {
  TMemoryStream s;
  AObject.WriteStream2(s);
  return s.Bytes();
}

void ReadTagged(TUndoObject& AObject, const std::vector<uint8_t>& ABytes) {
  TMemoryStream s(ABytes);
  AObject.ReadStream2(s);
}

TEST(TaggedStream, CompactIntegers) {
  const struct {
    int value;
    size_t size;
  } kCases[] = {{0, 1}, {253, 1}, {254, 3}, {65534, 3}, {65535, 5}, {1000000, 5}, {0x7FFFFFFF, 5}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.value);
    TMemoryStream s;
    TUndoObject::WriteInt(s, c.value);
    EXPECT_EQ(s.Size(), c.size);
    EXPECT_EQ(TUndoObject::SizeOfInt(c.value), static_cast<int>(c.size));
    s.SetPosition(0);
    EXPECT_EQ(TUndoObject::ReadInt(s), c.value);
    EXPECT_EQ(s.Remaining(), 0u);
  }
  EXPECT_THROW(
      {
        TMemoryStream s;
        TUndoObject::WriteInt(s, -1);
      },
      std::logic_error);
  TMemoryStream big(std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
  EXPECT_THROW(TUndoObject::ReadInt(big), TReadError);
}

TEST(TaggedStream, ExampleObject) {
  TTestObject o(nullptr);
  o.Add<TUndoInteger>()->SetValue(5);
  o.Add<TUndoString>()->SetValue("ab");
  const std::vector<uint8_t> want = {0x02, 0x04, 0x00, 0x05, 0x00, 0x00, 0x00, 0x03, 0x01, 0x02, 0x61, 0x62};
  EXPECT_EQ(Tagged(o), want);
  EXPECT_EQ(o.GetSize(), 12);
  TTestObject copy(nullptr);
  auto* i = copy.Add<TUndoInteger>();
  auto* s = copy.Add<TUndoString>();
  ReadTagged(copy, want);
  EXPECT_EQ(i->GetValue(), 5);
  EXPECT_EQ(s->GetValue(), "ab");
}

TEST(TaggedStream, EmptyObjectIsOneZeroByte) {
  TTestObject o(nullptr);
  EXPECT_EQ(Tagged(o), std::vector<uint8_t>{0});
  EXPECT_EQ(o.GetSize(), 1);
}

TEST(TaggedStream, NilAndLegacyChildrenAreLeftOut) {
  TTestObject o(nullptr);
  o.AddNil();
  o.Add<TLegacyInteger>()->SetValue(9);
  o.Add<TUndoByte>()->SetValue(7);
  const std::vector<uint8_t> want = {0x01, 0x01, 0x02, 0x07};
  EXPECT_EQ(Tagged(o), want);
  EXPECT_EQ(o.GetSize(), 4);
  // A legacy child is still found by id when a stream carries it.
  TTestObject reader(nullptr);
  auto* legacy = reader.Add<TLegacyInteger>();
  ReadTagged(reader, {0x01, 0x04, 0x00, 0x2A, 0x00, 0x00, 0x00});
  EXPECT_EQ(legacy->GetValue(), 42);
}

TEST(TaggedStream, UnknownIdsAreSkippedAndMissingChildrenKeepTheirValues) {
  TTestObject writer(nullptr);
  writer.Add<TUndoString>("", 4)->SetValue("skip me");
  writer.Add<TUndoInteger>("", 1)->SetValue(11);
  auto* sub = writer.Add<TTestObject>("", 9);
  sub->Add<TUndoInteger>()->SetValue(3);
  TTestObject reader(nullptr);
  auto* one = reader.Add<TUndoInteger>("", 1);
  auto* two = reader.Add<TUndoInteger>("", 2);
  two->SetValue(22);
  ReadTagged(reader, Tagged(writer));
  EXPECT_EQ(one->GetValue(), 11);
  EXPECT_EQ(two->GetValue(), 22);
}

TEST(TaggedStream, ChildrenStoredInAnyOrderReachTheirOwnSlots) {
  // In order, with gaps, backwards and with an unknown id between: each value lands in the child of its id.
  const std::vector<std::vector<int>> kOrders = {{0, 1, 2, 3, 4}, {1, 3}, {4, 3, 2, 1, 0}, {2, 7, 0, 4, 1}, {3, 0, 3}};
  for (const auto& order : kOrders) {
    SCOPED_TRACE(::testing::PrintToString(order));
    TTestObject writer(nullptr);
    for (int id : order) writer.Add<TUndoInteger>("", id)->SetValue(100 + id);
    TTestObject reader(nullptr);
    std::vector<TUndoInteger*> slots;
    for (int id = 0; id < 5; ++id) slots.push_back(reader.Add<TUndoInteger>("", id));
    ReadTagged(reader, Tagged(writer));
    for (int id = 0; id < 5; ++id) {
      const bool stored = std::find(order.begin(), order.end(), id) != order.end();
      EXPECT_EQ(slots[static_cast<size_t>(id)]->GetValue(), stored ? 100 + id : 0) << id;
    }
  }
}

// Two texts whose leaves are made only when asked for as children.
class TLazyTexts : public TUndoObject {
public:
  explicit TLazyTexts(TUndoObject* AParent) : TUndoObject(AParent) {}
  int GetChildCount() const override { return 2; }
  TUndoObject* GetChild(int AIndex) const override {
    std::unique_ptr<TUndoString>& text = FTexts.at(static_cast<size_t>(AIndex));
    if (!text) text = std::make_unique<TUndoString>(const_cast<TLazyTexts*>(this));
    return text.get();
  }
  bool IsChildUnmade(int AIndex) const override { return !FTexts.at(static_cast<size_t>(AIndex)); }
  TUndoString& Text(int AIndex) { return static_cast<TUndoString&>(*GetChild(AIndex)); }

private:
  mutable std::array<std::unique_ptr<TUndoString>, 2> FTexts;
};

TEST(TaggedStream, UnmadeSlotsAreEmptyObjectsThatReadsAndWritesLeaveUnmade) {
  const std::vector<uint8_t> bothEmpty = {0x02, 0x01, 0x00, 0x00, 0x01, 0x01, 0x00};
  TLazyTexts unmade(nullptr);
  TLazyTexts made(nullptr);
  made.Text(0);
  made.Text(1);
  EXPECT_EQ(Tagged(unmade), bothEmpty);
  EXPECT_EQ(Tagged(made), bothEmpty);
  EXPECT_EQ(unmade.GetSize(), 7);
  EXPECT_TRUE(unmade.IsChildUnmade(0) && unmade.IsChildUnmade(1));

  // A stored empty object leaves a slot unmade; a stored value makes its slot.
  const std::vector<uint8_t> secondHeld = {0x02, 0x01, 0x00, 0x00, 0x03, 0x01, 0x02, 0x61, 0x62};
  TLazyTexts reader(nullptr);
  ReadTagged(reader, secondHeld);
  EXPECT_TRUE(reader.IsChildUnmade(0));
  ASSERT_FALSE(reader.IsChildUnmade(1));
  EXPECT_EQ(reader.Text(1).GetValue(), "ab");
  EXPECT_EQ(Tagged(reader), secondHeld);
  EXPECT_EQ(reader.GetSize(), 9);
  // A made slot reads the stored empty value like any child.
  ReadTagged(reader, bothEmpty);
  EXPECT_EQ(reader.Text(1).GetValue(), "");

  // Snapshots, purges, undo and memory recovery pass an unmade slot by.
  TLazyTexts walked(nullptr);
  walked.SaveSnapshot();
  walked.Purge(0);
  walked.Undo(0);
  walked.RecoverMemory();
  EXPECT_TRUE(walked.IsChildUnmade(0) && walked.IsChildUnmade(1));
}

TEST(TaggedStream, SkipNextObjectPassesOverAWholeObject) {
  TValueTree tree(nullptr);
  tree.Text->SetValue("hello");
  TMemoryStream s;
  tree.WriteStream2(s);
  s.WriteByte(0xAB);
  s.SetPosition(0);
  TUndoObject::SkipNextObject(s);
  EXPECT_EQ(s.ReadByte(), 0xAB);
}

TEST(TaggedStream, GetSizeEqualsTheBytesWrittenForEveryStreamedClass) {
  TValueTree tree(nullptr);
  tree.Text->SetValue(std::string(300, 'x'));
  tree.SubText->SetValue(std::string(70000, 'y'));
  for (int i = 0; i < tree.GetChildCount(); ++i) {
    const TUndoObject* child = tree.GetChild(i);
    SCOPED_TRACE(child->GetClass().Name);
    EXPECT_EQ(static_cast<size_t>(child->GetSize()), Tagged(*child).size());
  }
  EXPECT_EQ(static_cast<size_t>(tree.GetSize()), Tagged(tree).size());
  const struct {
    const TUndoObject* leaf;
    int size;
  } kWidths[] = {{tree.Integer, 4}, {tree.Color, 4},  {tree.DayOfYear, 4}, {tree.IntDate, 4}, {tree.Word, 2},
                 {tree.WordDate, 2}, {tree.Single, 4}, {tree.Double, 8},   {tree.Date, 8},    {tree.DateTime, 8},
                 {tree.Text, 303},  {tree.Boolean, 1}, {tree.Byte, 1},     {tree.GUID, 16}};
  for (const auto& c : kWidths) {
    SCOPED_TRACE(c.leaf->GetClass().Name);
    EXPECT_EQ(c.leaf->GetSize(), c.size);
  }
}

// The writer puts each count and size in after what it counts where the stream holds its bytes, and sizes children
// beforehand where the stream hands them on: both give the same bytes, whatever width each compact integer takes.
TEST(TaggedStream, StreamsThatHoldOrHandOnTheirBytesGetTheSameForm) {
  TTestObject o(nullptr);
  o.Add<TUndoString>()->SetValue(std::string(300, 'x'));  // a child whose size takes three bytes
  auto* wide = o.Add<TTestObject>();  // 300 children: a count of three bytes
  for (int i = 0; i < 300; ++i) wide->Add<TUndoByte>()->SetValue(static_cast<uint8_t>(i));
  auto* deep = o.Add<TTestObject>()->Add<TTestObject>();  // a size of five bytes two levels down
  deep->Add<TUndoString>()->SetValue(std::string(70000, 'y'));
  o.Add<TTestObject>();  // an empty object
  const std::vector<uint8_t> held = Tagged(o);
  ASSERT_EQ(held.size(), static_cast<size_t>(o.GetSize()));
  // count 4; the text: size 303 (FE 2F 01), id 0, its length (FE 2C 01) and bytes.
  const std::vector<uint8_t> head = {0x04, 0xFE, 0x2F, 0x01, 0x00, 0xFE, 0x2C, 0x01, 'x'};
  EXPECT_TRUE(std::equal(head.begin(), head.end(), held.begin()));
  // The wide child: its size, id 1, then the count 300 (FE 2C 01).
  const size_t wideAt = 5 + 303;
  EXPECT_EQ(std::vector<uint8_t>(held.begin() + wideAt + 3, held.begin() + wideAt + 7),
            (std::vector<uint8_t>{0x01, 0xFE, 0x2C, 0x01}));
  for (const size_t piece : {size_t(1), size_t(7), size_t(64) << 10}) {
    SCOPED_TRACE(piece);
    std::vector<uint8_t> handed;
    TMemoryStream s;
    s.HandOn([&handed](std::span<const uint8_t> APiece) { handed.insert(handed.end(), APiece.begin(), APiece.end()); },
             piece);
    o.WriteStream2(s);
    s.Flush();
    EXPECT_EQ(handed, held);
  }
  // After bytes already written, as the farm file's entry follows its magic.
  TMemoryStream after;
  after.WriteString("TE");
  o.WriteStream2(after);
  EXPECT_EQ(std::vector<uint8_t>(after.Bytes().begin() + 2, after.Bytes().end()), held);
  TTestObject copy(nullptr);
  auto* text = copy.Add<TUndoString>();
  auto* copyWide = copy.Add<TTestObject>();
  for (int i = 0; i < 300; ++i) copyWide->Add<TUndoByte>();
  auto* copyDeep = copy.Add<TTestObject>()->Add<TTestObject>()->Add<TUndoString>();
  ReadTagged(copy, held);
  EXPECT_EQ(text->GetValue(), std::string(300, 'x'));
  EXPECT_EQ(static_cast<const TUndoByte*>(copyWide->GetChild(299))->GetValue(), 299 % 256);
  EXPECT_EQ(copyDeep->GetValue(), std::string(70000, 'y'));
}

// A size or a count put in after what it covers takes one byte up to 253 and three from 254 on, where the byte 254
// itself begins the longer form: written in place, a child of either width reads back and matches its own size.
TEST(TaggedStream, SizesAndCountsPutInAfterwardsAtTheEdgeOfOneByte) {
  const struct {
    int value;
    std::vector<uint8_t> form;
  } kCases[] = {{253, {0xFD}}, {254, {0xFE, 0xFE, 0x00}}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.value);
    TTestObject o(nullptr);
    // A text of value - 1 characters has a form of value bytes: its length's byte, then the characters.
    o.Add<TUndoString>()->SetValue(std::string(static_cast<size_t>(c.value - 1), 't'));
    auto* many = o.Add<TTestObject>();
    for (int i = 0; i < c.value; ++i) many->Add<TUndoByte>()->SetValue(static_cast<uint8_t>(i));
    const std::vector<uint8_t> held = Tagged(o);
    ASSERT_EQ(held.size(), static_cast<size_t>(o.GetSize()));
    EXPECT_EQ(std::vector<uint8_t>(held.begin() + 1, held.begin() + 1 + c.form.size()), c.form);  // the text's size
    // The count of many's children, after the text, many's three-byte size and its id.
    const size_t countAt = 1 + c.form.size() + 1 + static_cast<size_t>(c.value) + 3 + 1;
    ASSERT_LT(countAt + c.form.size(), held.size());
    EXPECT_EQ(std::vector<uint8_t>(held.begin() + countAt, held.begin() + countAt + c.form.size()), c.form);
    TTestObject copy(nullptr);
    auto* text = copy.Add<TUndoString>();
    auto* copyMany = copy.Add<TTestObject>();
    for (int i = 0; i < c.value; ++i) copyMany->Add<TUndoByte>();
    ReadTagged(copy, held);
    EXPECT_EQ(text->GetValue().size(), static_cast<size_t>(c.value - 1));
    EXPECT_EQ(static_cast<const TUndoByte*>(copyMany->GetChild(c.value - 1))->GetValue(), c.value - 1);
  }
}

TEST(TaggedStream, LegacyFormsOfTheLeaves) {
  TTestObject root(nullptr);
  auto* text = root.Add<TUndoString>();
  text->SetValue("ab");
  TMemoryStream s;
  text->WriteStream(s);
  EXPECT_EQ(s.Bytes(), (std::vector<uint8_t>{2, 0, 0, 0, 'a', 'b'}));
  auto* flag = root.Add<TUndoBoolean>();
  TMemoryStream one(std::vector<uint8_t>{0x05});
  flag->ReadStream(one);
  EXPECT_TRUE(flag->GetValue());
  TMemoryStream negative(std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0xFF});
  EXPECT_THROW(text->ReadStream(negative), TReadError);
  EXPECT_EQ(text->GetValue(), "ab");
}

TEST(TaggedStream, PointerIsNeverStreamed) {
  TTestObject root(nullptr);
  auto* p = root.Add<TUndoPointer>();
  TMemoryStream s;
  EXPECT_THROW(p->WriteStream2(s), std::logic_error);
  EXPECT_THROW(p->ReadStream2(s), std::logic_error);
}

TEST(TaggedStream, NaNFromAStreamLeavesASingleAsItWas) {
  TTestObject root(nullptr);
  auto* single = root.Add<TUndoSingle>();
  single->SetValue(2.5f);
  TMemoryStream s;
  s.WriteSingle(std::numeric_limits<float>::quiet_NaN());
  s.SetPosition(0);
  single->ReadStream2(s);
  EXPECT_EQ(single->GetValue(), 2.5f);
  EXPECT_EQ(s.Remaining(), 0u);
}

// A negative zero reads back negative, so writing what was read gives the same bytes.
TEST(TaggedStream, ANegativeZeroKeepsItsSign) {
  TValueTree source(nullptr);
  source.Double->SetValue(1.5);
  source.Double->SetValue(-0.0);
  source.Single->SetValue(2.5f);
  source.Single->SetValue(-0.0f);
  source.Date->SetValue(-0.0);
  const std::vector<uint8_t> bytes = Tagged(source);
  TValueTree copy(nullptr);
  ReadTagged(copy, bytes);
  EXPECT_TRUE(std::signbit(copy.Double->GetValue()));
  EXPECT_TRUE(std::signbit(copy.Single->GetValue()));
  EXPECT_TRUE(std::signbit(copy.Date->GetValue()));
  EXPECT_EQ(Tagged(copy), bytes);
  // Setting the other zero is a change.
  copy.Double->SetValue(0.0);
  EXPECT_FALSE(std::signbit(copy.Double->GetValue()));
}

TEST(TaggedStream, AssignCopiesByteForByteAndRecordsOnTheTarget) {
  TFakeClock clock;
  TValueTree source(nullptr);
  source.Integer->SetValue(12);
  source.Text->SetValue("copy");
  source.GUID->MakeUnique();
  source.Single->SetValue(0.5f);
  source.SubNumber->SetValue(-3);
  TTestObject owner(nullptr);
  auto* target = owner.Add<TValueTree>();
  target->SaveSnapshot();
  target->Assign(source);
  EXPECT_EQ(Tagged(*target), Tagged(source));
  EXPECT_EQ(target->GetParent(), &owner);
  EXPECT_EQ(target->Integer->GetRecordCount(), 1u);
  EXPECT_GT(owner.Notices, 0);
  target->Undo(clock.Now());
  EXPECT_EQ(target->Integer->GetValue(), 0);
  EXPECT_EQ(target->Text->GetValue(), "");
  EXPECT_EQ(target->SubNumber->GetValue(), 0);
}

}  // namespace
