#include "common/persist/undo_property.h"
#include "common/persist/undo_pointer.h"

#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "common/app/undo_log.h"
#include "common/persist/derived_writes.h"
#include "common/persist/memory_stream.h"
#include "support/fake_clock.h"
#include "support/test_tree.h"

namespace {

struct TLeafFixture : ::testing::Test {
  TFakeClock Clock;
  TTestObject Root{nullptr};
};

using UndoProperty = TLeafFixture;

TEST_F(UndoProperty, SettingTheSameValueSendsNoNotice) {
  auto* leaf = Root.Add<TUndoInteger>();
  leaf->SetValue(5);
  leaf->SetValue(5);
  EXPECT_EQ(Root.Notices, 1);
  EXPECT_EQ(leaf->GetRecordCount(), 0u);  // no snapshot yet: nothing recorded
}

TEST_F(UndoProperty, OneRecordPerSnapshotHoldingTheFirstOldValue) {
  auto* leaf = Root.Add<TUndoInteger>();
  leaf->SetValue(5);
  Root.SaveSnapshot();
  EXPECT_TRUE(leaf->GetSaveFlag());
  leaf->SetValue(6);
  leaf->SetValue(7);
  ASSERT_EQ(leaf->GetRecordCount(), 1u);
  EXPECT_EQ(static_cast<const TUndoIntegerItem&>(leaf->GetRecord(0)).Value, 5);
  EXPECT_EQ(leaf->GetRecord(0).ToDate, Clock.Now());
  EXPECT_FALSE(leaf->GetSaveFlag());
}

TEST_F(UndoProperty, UndoGoesBackToEachSnapshot) {
  auto* leaf = Root.Add<TUndoInteger>();
  leaf->SetValue(1);
  const double t1 = Clock.Now();
  Root.SaveSnapshot();
  leaf->SetValue(2);
  Clock.AdvanceSeconds(10);
  const double t2 = Clock.Now();
  Root.SaveSnapshot();
  leaf->SetValue(3);
  Root.Undo(t2);
  EXPECT_EQ(leaf->GetValue(), 2);
  EXPECT_EQ(leaf->GetRecordCount(), 1u);
  Root.Undo(t1);
  EXPECT_EQ(leaf->GetValue(), 1);
  EXPECT_EQ(leaf->GetRecordCount(), 0u);
  EXPECT_FALSE(leaf->HasRecordList());
  // Undo arms the leaf again: the next change is recorded without a new snapshot.
  Clock.AdvanceSeconds(10);
  leaf->SetValue(9);
  EXPECT_EQ(leaf->GetRecordCount(), 1u);
}

// Trial moments on a clock that does not advance: each moment is later than every record before it, and this
// thread's records after a moment are stamped no earlier than it, so each undo takes back exactly one step.
TEST_F(UndoProperty, MomentsOnAFrozenClockTakeBackOneStepEach) {
  auto* leaf = Root.Add<TUndoInteger>();
  Root.SaveSnapshot();
  leaf->SetValue(1);  // recorded at the clock's time, before any moment
  const double first = TakeUndoMoment();
  EXPECT_GT(first, leaf->GetRecord(0).ToDate);
  Root.SaveSnapshot();
  leaf->SetValue(2);
  const double second = TakeUndoMoment();
  EXPECT_GT(second, first);
  Root.SaveSnapshot();
  leaf->SetValue(3);
  EXPECT_EQ(leaf->GetRecord(2).ToDate, second);
  Root.Undo(second);
  EXPECT_EQ(leaf->GetValue(), 2);
  Root.Undo(first);
  EXPECT_EQ(leaf->GetValue(), 1);
  EndUndoMoments();
  // Without moments the records take the clock's time again.
  Root.SaveSnapshot();
  leaf->SetValue(4);
  EXPECT_EQ(leaf->GetRecord(leaf->GetRecordCount() - 1).ToDate, Clock.Now());
}

// A value the model derives is no edit: written under a derived-writes scope (scopes nest) an armed leaf keeps no
// record and stays armed, so the user's next edit records. A thread that steps back to moments of its own keeps the
// records all the same, so that a step back gives the very values of before; after its moments end it keeps none.
TEST_F(UndoProperty, DerivedWritesKeepNoRecordOutsideMoments) {
  auto* leaf = Root.Add<TUndoInteger>();
  Root.SaveSnapshot();
  {
    const TDerivedWrites outer;
    {
      const TDerivedWrites inner;
      leaf->SetValue(1);
    }
    EXPECT_TRUE(TDerivedWrites::GetActive());
    leaf->SetValue(2);
  }
  EXPECT_FALSE(TDerivedWrites::GetActive());
  EXPECT_EQ(leaf->GetRecordCount(), 0u);
  EXPECT_TRUE(leaf->GetSaveFlag());
  leaf->SetValue(3);
  ASSERT_EQ(leaf->GetRecordCount(), 1u);
  EXPECT_EQ(static_cast<const TUndoIntegerItem&>(leaf->GetRecord(0)).Value, 2);

  const double moment = TakeUndoMoment();
  Root.SaveSnapshot();
  {
    const TDerivedWrites derived;
    leaf->SetValue(4);
  }
  EXPECT_EQ(leaf->GetRecordCount(), 2u);
  Root.Undo(moment);
  EXPECT_EQ(leaf->GetValue(), 3);
  EndUndoMoments();
  {
    const TDerivedWrites derived;
    leaf->SetValue(5);
  }
  EXPECT_EQ(leaf->GetRecordCount(), 1u);
}

// The runs after an edit the undo log confirmed are the edit's, and so are the runs an edit makes as part of itself:
// what they derive keeps its record, so that the undo gives back the values of before. While the last entry waits
// for an edit (a page shown, nothing typed yet) a derived value keeps none.
TEST_F(UndoProperty, DerivedWritesOfAnEditsRunsKeepTheirRecords) {
  TUndoLog* const installed = FindUndoLog();
  TUndoLog log;
  SetUndoLog(&log);
  auto* leaf = Root.Add<TUndoInteger>();
  const auto derive = [leaf](int32_t AValue) {
    const TDerivedWrites derived;
    leaf->SetValue(AValue);
  };
  log.Add("", "Ewes", "");
  Root.SaveSnapshot();
  derive(1);
  EXPECT_EQ(leaf->GetRecordCount(), 0u);
  log.Ratify();
  derive(2);
  EXPECT_EQ(leaf->GetRecordCount(), 1u);
  Clock.AdvanceSeconds(10);
  log.Add("", "Ewes", "");
  Root.SaveSnapshot();
  derive(3);
  EXPECT_EQ(leaf->GetRecordCount(), 1u);
  {
    const TEditRuns editRuns;
    derive(4);
  }
  EXPECT_EQ(leaf->GetRecordCount(), 2u);
  SetUndoLog(installed);
}

TEST_F(UndoProperty, PurgeKeepsRecordsAtOrAfterBefore) {
  auto* leaf = Root.Add<TUndoInteger>();
  Root.SaveSnapshot();
  leaf->SetValue(1);
  const double t1 = Clock.Now();
  Clock.AdvanceSeconds(5);
  Root.SaveSnapshot();
  leaf->SetValue(2);
  Root.Purge(t1);
  EXPECT_EQ(leaf->GetRecordCount(), 2u);
  Root.Purge(t1 + 1e-9);
  EXPECT_EQ(leaf->GetRecordCount(), 1u);
  EXPECT_FALSE(leaf->GetSaveFlag());  // purge leaves the flag alone
  Root.Purge(Clock.Now() + 1);
  EXPECT_FALSE(leaf->HasRecordList());
}

TEST_F(UndoProperty, IntegerUndoSendsANoticePerRecordAndAFinalOne) {
  const struct {
    int last;
    int want;
  } kCases[] = {{3, 3}, {0, 2}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.last);
    TTestObject root(nullptr);
    auto* leaf = root.Add<TUndoInteger>();
    const double t1 = Clock.Now();
    root.SaveSnapshot();
    leaf->SetValue(1);
    Clock.AdvanceSeconds(1);
    root.SaveSnapshot();
    leaf->SetValue(c.last);
    // A record that gives back 1 and then 0 ends equal when the value was 0 again.
    root.Notices = 0;
    root.Undo(t1);
    EXPECT_EQ(leaf->GetValue(), 0);
    EXPECT_EQ(root.Notices, c.want);
  }
}

TEST_F(UndoProperty, SingleUndoSendsOneNoticeOrNone) {
  const struct {
    float last;
    int want;
  } kCases[] = {{3, 1}, {0, 0}};
  for (const auto& c : kCases) {
    TTestObject root(nullptr);
    auto* leaf = root.Add<TUndoSingle>();
    const double t1 = Clock.Now();
    root.SaveSnapshot();
    leaf->SetValue(1);
    Clock.AdvanceSeconds(1);
    root.SaveSnapshot();
    leaf->SetValue(c.last);
    root.Notices = 0;
    root.Undo(t1);
    EXPECT_EQ(leaf->GetValue(), 0);
    EXPECT_EQ(root.Notices, c.want);
  }
}

TEST_F(UndoProperty, EveryValueClassRecordsAndUndoes) {
  TValueTree tree(nullptr);
  const double t = Clock.Now();
  tree.SaveSnapshot();
  tree.Integer->SetValue(-4);
  tree.Color->SetValue(0xFF);
  tree.DayOfYear->SetValue(60);
  tree.IntDate->SetValue(45000);
  tree.Word->SetValue(70000);  // low 16 bits
  tree.WordDate->SetValue(45001);
  tree.Single->SetValue(1.5f);
  tree.Double->SetValue(2.25);
  tree.Date->SetValue(45002);
  tree.DateTime->SetValue(45003.5);
  tree.Text->SetValue("caf\xC3\xA9");
  tree.Boolean->SetValue(true);
  tree.Byte->SetValue(300);  // low 8 bits
  tree.SubText->SetValue("x");
  EXPECT_EQ(tree.Word->GetValue(), 70000 - 65536);
  EXPECT_EQ(tree.Byte->GetValue(), 44);
  EXPECT_EQ(tree.Text->GetLength(), 4);
  tree.Undo(t);
  EXPECT_EQ(tree.Integer->GetValue(), 0);
  EXPECT_EQ(tree.Color->GetValue(), 0);
  EXPECT_EQ(tree.DayOfYear->GetValue(), 0);
  EXPECT_EQ(tree.IntDate->GetValue(), 0);
  EXPECT_EQ(tree.Word->GetValue(), 0);
  EXPECT_EQ(tree.WordDate->GetValue(), 0);
  EXPECT_EQ(tree.Single->GetValue(), 0);
  EXPECT_EQ(tree.Double->GetValue(), 0);
  EXPECT_EQ(tree.Date->GetValue(), 0);
  EXPECT_EQ(tree.DateTime->GetValue(), 0);
  EXPECT_EQ(tree.Text->GetValue(), "");
  EXPECT_FALSE(tree.Boolean->GetValue());
  EXPECT_EQ(tree.Byte->GetValue(), 0);
  EXPECT_EQ(tree.SubText->GetValue(), "");
}

TEST_F(UndoProperty, AnyPositiveLooksAtRecordedValues) {
  auto* leaf = Root.Add<TUndoInteger>();
  EXPECT_TRUE(leaf->AnyPositive());
  leaf->SetValue(-1);
  EXPECT_FALSE(leaf->AnyPositive());
  Root.SaveSnapshot();
  leaf->SetValue(0);
  Clock.AdvanceSeconds(1);
  Root.SaveSnapshot();
  leaf->SetValue(-2);
  EXPECT_TRUE(leaf->AnyPositive());  // the record holding 0
}

TEST_F(UndoProperty, StringLengthCountsBytesAndPadsWithoutRecording) {
  auto* text = Root.Add<TUndoString>();
  text->SetValue("ab\xC3\xA9");
  EXPECT_EQ(text->GetLength(), 3);
  EXPECT_EQ(text->GetBytes(), "ab\xE9");
  Root.SaveSnapshot();
  Root.Notices = 0;
  text->SetLength(5);
  EXPECT_EQ(text->GetValue(), "ab\xC3\xA9  ");
  text->SetLength(1);
  EXPECT_EQ(text->GetValue(), "a");
  EXPECT_EQ(Root.Notices, 0);
  EXPECT_EQ(text->GetRecordCount(), 0u);
  EXPECT_TRUE(text->GetSaveFlag());
  EXPECT_FALSE(text->IsBlank());
  text->SetValue(" ");
  EXPECT_FALSE(text->IsBlank());
  text->SetValue("");
  EXPECT_TRUE(text->IsBlank());
}

TEST_F(UndoProperty, AnEmptiedTextIsBlankAndGetsItsBytesBackOnUndo) {
  auto* text = Root.Add<TUndoString>();
  text->SetValue("abc");
  const double before = Clock.Now();
  Root.SaveSnapshot();
  text->SetValue("");
  EXPECT_TRUE(text->IsBlank());
  EXPECT_EQ(text->GetBytes(), "");
  EXPECT_EQ(text->GetLength(), 0);
  ASSERT_EQ(text->GetRecordCount(), 1u);
  EXPECT_EQ(static_cast<const TUndoStringItem&>(text->GetRecord(0)).Value, "abc");
  TMemoryStream tagged;
  text->WriteStream2(tagged);
  EXPECT_EQ(tagged.Bytes(), std::vector<uint8_t>{0});
  text->SetLength(2);
  EXPECT_EQ(text->GetBytes(), "  ");
  text->SetLength(0);
  EXPECT_TRUE(text->IsBlank());
  Root.Undo(before);
  EXPECT_EQ(text->GetValue(), "abc");
}

TEST_F(UndoProperty, StringOutsideTheCodePageBecomesAQuestionMark) {
  auto* text = Root.Add<TUndoString>();
  text->SetValue("\xE2\x82\xAC \xE4\xB8\xAD");  // euro sign (in Windows-1252) and a CJK character (not)
  EXPECT_EQ(text->GetBytes(), "\x80 ?");
  EXPECT_EQ(text->GetValue(), "\xE2\x82\xAC ?");
  Root.Notices = 0;
  text->SetValue("\xE2\x82\xAC ?");  // the same stored bytes: no change
  EXPECT_EQ(Root.Notices, 0);
}

TEST_F(UndoProperty, NaNAlwaysCountsAsAChange) {
  auto* single = Root.Add<TUndoSingle>();
  single->SetValue(std::numeric_limits<float>::quiet_NaN());
  single->SetValue(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(Root.Notices, 2);
}

TEST_F(UndoProperty, BooleanOperations) {
  auto* flag = Root.Add<TUndoBoolean>();
  flag->Toggle();
  EXPECT_TRUE(flag->GetValue());
  EXPECT_EQ(flag->AsInteger(), 1);
  EXPECT_EQ(flag->AsString(), "true");
  flag->Clear();
  EXPECT_EQ(flag->AsString(), "false");
  flag->Mark();
  flag->Touch();
  EXPECT_TRUE(flag->V());
  EXPECT_EQ(Root.Notices, 3);
}

TEST_F(UndoProperty, AltLabelsComeFromTheCallback) {
  auto* i = Root.Add<TUndoInteger>();
  auto* b = Root.Add<TUndoByte>();
  EXPECT_EQ(i->GetAltLabel(), "");
  i->SetOnGetLabel([](TUndoObject* ASender, std::string& ALabel) {
    ALabel = 'n' + std::to_string(static_cast<TUndoInteger*>(ASender)->GetValue());
  });
  b->SetOnGetLabel([](TUndoObject*, std::string& ALabel) { ALabel = "Ewes"; });
  i->SetValue(3);
  EXPECT_EQ(i->GetAltLabel(), "n3");
  EXPECT_EQ(b->GetAltLabel(), "Ewes");
  EXPECT_EQ(Root.Add<TUndoString>()->GetAltLabel(), "");
}

// The label event and the records live in one block beside the leaf: either outlasts the other's coming and going.
TEST_F(UndoProperty, ALabelEventAndRecordsOutlastEachOther) {
  const auto check = [this](auto* ALeaf) {
    const double before = Clock.Now();
    ALeaf->SetOnGetLabel([](TUndoObject*, std::string& ALabel) { ALabel = "Ewes"; });
    Root.SaveSnapshot();
    ALeaf->SetValue(4);
    ASSERT_EQ(ALeaf->GetRecordCount(), 1u);
    Root.Undo(before);
    EXPECT_EQ(ALeaf->GetValue(), 0);
    EXPECT_FALSE(ALeaf->HasRecordList());
    EXPECT_EQ(ALeaf->GetAltLabel(), "Ewes");
    // A record made while the label is set stays when the label goes.
    ALeaf->SetValue(5);
    ALeaf->SetOnGetLabel(nullptr);
    EXPECT_FALSE(ALeaf->GetOnGetLabel());
    EXPECT_EQ(ALeaf->GetAltLabel(), "");
    ASSERT_EQ(ALeaf->GetRecordCount(), 1u);
    EXPECT_EQ(ALeaf->GetRecord(0).ToDate, Clock.Now());
    Root.Purge(Clock.Now() + 1);
    EXPECT_FALSE(ALeaf->HasRecordList());
    EXPECT_EQ(ALeaf->GetValue(), 5);
  };
  {
    SCOPED_TRACE("integer");
    check(Root.Add<TUndoInteger>());
  }
  {
    SCOPED_TRACE("byte");
    check(Root.Add<TUndoByte>());
  }
}

TEST_F(UndoProperty, DateAsIntTruncates) {
  auto* d = Root.Add<TUndoDate>();
  d->SetValue(45000.75);
  EXPECT_EQ(d->AsInt(), 45000);
  d->SetValue(-1.5);
  EXPECT_EQ(d->AsInt(), -1);
}

TEST_F(UndoProperty, PointerRecordsAndUndoes) {
  auto* p = Root.Add<TUndoPointer>();
  int target = 0;
  Root.SaveSnapshot();
  p->SetValue(&target);
  EXPECT_EQ(p->GetValue(), &target);
  EXPECT_EQ(p->GetSize(), 8);
  Root.Notices = 0;
  Root.Undo(Clock.Now());
  EXPECT_EQ(p->GetValue(), nullptr);
  EXPECT_EQ(Root.Notices, 1);
}

}  // namespace
