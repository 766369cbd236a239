/*
 * Checks the list that holds constraint levels per mob and half-month. SetLevel keeps such a pair
 * to one entry by adding, changing or deleting it, while AddConstraint appends without looking for
 * an existing one, so duplicates can occur and the order of the list then decides the result. The
 * remaining tests cover the change notices and the legacy, tagged and JSON forms. Lists are
 * compared as plain rows of values.
 */
#include "model/stock/constraint_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/persist/memory_stream.h"
#include "common/persist/read_error.h"
#include "support/legacy_bytes.h"
#include "support/test_tree.h"

namespace {

// The name is left out, so tests that care about it must check it separately.
struct TConstraintRow {
  int32_t mob, halfMonth;
  TConstraintType level;
  // The defaulted operator compares member by member, which the vector comparisons in the tests
  // rely on.
  bool operator==(const TConstraintRow&) const = default;
};

// Rows come out in list order, so a comparison also checks the positions.
std::vector<TConstraintRow> ConstraintRows(const TConstraintList& AList) {
  std::vector<TConstraintRow> rows;
  for (int i = 0; i < AList.GetCount(); ++i) {
    const TConstraint* c = AList.GetConstraint(i);
    rows.push_back({c->GetMob(), c->GetHalfMonth(), c->GetLevel()});
  }
  return rows;
}

TEST(ConstraintTest, ChildrenAndLegacyRecordGoMobHalfMonthLevel) {
  TConstraint constraint(nullptr);
  ASSERT_EQ(constraint.GetChildCount(), 4);
  const char* kNames[] = {"Name", "Mob", "HalfMonth", "Level"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(constraint.GetChildName(i), kNames[i]);

  constraint.SetName("Tie");
  constraint.SetMob(3);
  constraint.SetHalfMonth(17);
  constraint.SetLevel(ctPreference);
  TMemoryStream written;
  constraint.WriteStream(written);
  // The mob and half-month are stored as integers, but the level takes a single byte, 2 for
  // ctPreference.
  const TLegacyBytes want = TLegacyBytes().Text("Tie").Int(3).Int(17).Byte(2);
  EXPECT_EQ(written.AsString(), want.Stream().AsString());

  TConstraint copy(nullptr);
  TMemoryStream in = want.Stream();
  copy.ReadStream(in);
  // Bytes left over would be taken for the start of the next record in a list.
  EXPECT_EQ(in.Remaining(), 0u);
  EXPECT_EQ(copy.GetName(), "Tie");
  EXPECT_EQ(copy.GetMob(), 3);
  EXPECT_EQ(copy.GetHalfMonth(), 17);
  EXPECT_EQ(copy.GetLevel(), ctPreference);

  // Without its last byte the record lacks the level, and the read must throw rather than accept a
  // partial record.
  TMemoryStream cut(want.Stream().AsString().substr(0, want.Size() - 1));
  EXPECT_THROW(copy.ReadStream(cut), TReadError);
}

TEST(ConstraintListTest, SetLevelAddsReplacesAndDeletesTheOneConstraint) {
  TTestObject root(nullptr);
  auto* list = root.Add<TConstraintList>("Constraints");
  const struct {
    const char* name;
    TConstraintType level;
    std::vector<TConstraintRow> want;
    bool notice;
  } kSteps[] = {
      {"none where there is none adds nothing", ctNone, {}, false},
      {"a level where there is none adds one", ctAbsolute, {{4, 9, ctAbsolute}}, true},
      {"the same level again changes nothing", ctAbsolute, {{4, 9, ctAbsolute}}, false},
      {"another level replaces it", ctPreference, {{4, 9, ctPreference}}, true},
      {"none deletes it", ctNone, {}, true},
  };
  // The steps share one list, and each starts from what the one before left, so their order
  // matters.
  for (const auto& step : kSteps) {
    SCOPED_TRACE(step.name);
    const int before = root.Notices;
    list->SetLevel(4, 9, step.level);
    EXPECT_EQ(ConstraintRows(*list), step.want);
    // Only whether a notice came is checked, not how many.
    EXPECT_EQ(root.Notices > before, step.notice);
  }
}

TEST(ConstraintListTest, TwoConstraintsOfOneMobAndHalfMonth) {
  const auto makeList = [](TConstraintList& AList) {
    AList.AddConstraint(1, 5, ctAbsolute);
    AList.AddConstraint(2, 5, ctAbsolute);
    AList.AddConstraint(1, 5, ctPreference);
  };
  TConstraintList list(nullptr);
  makeList(list);
  // The first match wins: the later ctPreference entry for the same pair is not seen.
  EXPECT_EQ(list.GetLevel(1, 5), ctAbsolute);
  EXPECT_EQ(list.GetLevel(1, 6), ctNone);
  // The first already holds the level and is passed over; the second is changed.
  list.SetLevel(1, 5, ctAbsolute);
  EXPECT_EQ(ConstraintRows(list),
            (std::vector<TConstraintRow>{{1, 5, ctAbsolute}, {2, 5, ctAbsolute}, {1, 5, ctAbsolute}}));

  // A fresh list is needed because the call above changed the first one.
  TConstraintList other(nullptr);
  makeList(other);
  // One call deletes only the first match, so the ctPreference entry stays and now sets the level
  // for the pair.
  other.SetLevel(1, 5, ctNone);
  EXPECT_EQ(ConstraintRows(other), (std::vector<TConstraintRow>{{2, 5, ctAbsolute}, {1, 5, ctPreference}}));

  other.AddConstraint(1, 7, ctPreference);
  // Unlike SetLevel, this removes each entry of the mob, here those for half-months 5 and 7.
  other.ClearThisMob(1);
  EXPECT_EQ(ConstraintRows(other), (std::vector<TConstraintRow>{{2, 5, ctAbsolute}}));
}

TEST(ConstraintListTest, AddItemAnnouncesAndFormsRoundTrip) {
  TTestObject root(nullptr);
  auto* list = root.Add<TConstraintList>("Constraints");
  const int before = root.Notices;
  list->AddItem();
  EXPECT_GT(root.Notices, before);
  list->GetConstraint(0)->SetName("First");
  list->AddConstraint(6, 23, ctPreference);
  // A mob of -1 and a half-month of 0 are stored as given; the list does not check ranges.
  list->AddConstraint(-1, 0, ctAbsolute);

  TMemoryStream legacy, tagged, json;
  list->WriteStream(legacy);
  list->WriteStream2(tagged);
  list->WriteJSON(json, "", "", "", "");
  for (TMemoryStream* s : {&legacy, &tagged, &json}) {
    SCOPED_TRACE(s == &legacy ? "legacy" : s == &tagged ? "tagged" : "JSON");
    TConstraintList copy(nullptr);
    // The streams still stand at their end after writing.
    s->SetPosition(0);
    if (s == &legacy)
      copy.ReadStream(*s);
    else if (s == &tagged)
      copy.ReadStream2(*s);
    else
      copy.ReadJSON(*s);
    EXPECT_EQ(ConstraintRows(copy), ConstraintRows(*list));
    ASSERT_EQ(copy.GetCount(), 3);
    EXPECT_EQ(copy.GetConstraint(0)->GetName(), "First");
  }
}

}  // namespace
