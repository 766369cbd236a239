/*
 * Checks the log of user actions that stands beside the undo records of the data. Add puts a
 * pending entry at the end, stamped with the current time; Ratify confirms it once a change has
 * really happened, and a pending entry gives way to the next Add. Undo and Purge cut the log at a
 * time from either end. The last tests pair the log with a small object tree, where both must be
 * given the same time to stay in step. A fake clock, counting in days, supplies the times.
 */
#include "common/app/undo_log.h"

#include <gtest/gtest.h>

#include "common/persist/undo_integer.h"
#include "support/fake_clock.h"
#include "support/test_tree.h"

// An empty action reads as "Edit", and an empty element or operand leaves out its part of the
// caption, so no double or trailing spaces appear.
TEST(UndoLogItem, Captions) {
  const struct {
    const char* action;
    const char* element;
    const char* operand;
    const char* caption;
  } kCases[] = {
      {"New", "Mob", "Ewes", "New Mob for Ewes"},
      {"", "Paddocks", "Home", "Edit Paddocks for Home"},
      {"Wrap", "", "", "Wrap"},
      {"", "", "", "Edit"},
      {"Delete", "", "B1", "Delete for B1"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.caption);
    EXPECT_EQ(TUndoLogItem(0, c.action, c.element, c.operand).GetCaption(), c.caption);
  }
}

class UndoLogTest : public ::testing::Test {
protected:
  // Each entry begins a minute after the one before.
  void Add(const std::string& AAction, const std::string& AElement, const std::string& AOperand) {
    FClock.AdvanceSeconds(60);
    FLog.Add(AAction, AElement, AOperand);
  }

  // The clock is declared before the log, so it is in place before the log exists and outlives it.
  TFakeClock FClock{45000.5};
  TUndoLog FLog;
};

TEST_F(UndoLogTest, AddStampsTheClockAndLeavesTheEntryUnconfirmed) {
  Add("New", "Mob", "Ewes");
  ASSERT_EQ(FLog.GetCount(), 1);
  EXPECT_DOUBLE_EQ(FLog.GetItem(0)->Began(), FClock.Now());
  EXPECT_FALSE(FLog.GetItem(0)->Ratified());
  EXPECT_EQ(FLog.GetRatifiedCount(), 0);
  // A position past the end answers null instead of throwing, so callers must test the pointer.
  EXPECT_EQ(FLog.GetItem(1), nullptr);
}

TEST_F(UndoLogTest, AnEntryWithoutChangeIsReplacedByTheNextAdd) {
  Add("New", "Mob", "Ewes");
  Add("Delete", "Mob", "Hoggets");
  ASSERT_EQ(FLog.GetCount(), 1);
  EXPECT_EQ(FLog.GetItem(0)->GetCaption(), "Delete Mob for Hoggets");
}

TEST_F(UndoLogTest, ConfirmedEntriesStay) {
  Add("New", "Mob", "Ewes");
  FLog.Ratify();
  Add("", "Paddocks", "Home");
  FLog.Ratify();
  EXPECT_EQ(FLog.GetCount(), 2);
  EXPECT_EQ(FLog.GetRatifiedCount(), 2);
  EXPECT_EQ(FLog.GetLastRatifiedMessage(), "Edit Paddocks for Home");
  EXPECT_EQ(FLog.GetLastRatifiedAction(), "Edit");
  EXPECT_EQ(FLog.GetLastRatifiedElement(), "Paddocks");
  EXPECT_EQ(FLog.GetLastRatifiedOperand(), "Home");
  EXPECT_DOUBLE_EQ(FLog.GetLastRatifiedDate(), FLog.GetItem(1)->Began());
  EXPECT_EQ(FLog.GetRatifiedItem(0), FLog.GetItem(0));
  // The count is one past the last valid position, and like -1 it gives null.
  EXPECT_EQ(FLog.GetRatifiedItem(FLog.GetRatifiedCount()), nullptr);
  EXPECT_EQ(FLog.GetRatifiedItem(-1), nullptr);
}

// The second Ratify finds the entry already confirmed and calls neither handler. Otherwise each
// further change within one action would be announced as a new one.
TEST_F(UndoLogTest, RatifyConfirmsOnceAndTellsTheHandlers) {
  std::vector<std::string> ratified;
  int changes = 0;
  FLog.SetOnRatify([&](TUndoLog& ASender, const std::string& AText) {
    EXPECT_EQ(&ASender, &FLog);
    ratified.push_back(AText);
  });
  FLog.SetOnChange([&](TUndoLog&) { ++changes; });
  Add("New", "Mob", "Ewes");
  EXPECT_EQ(changes, 0);  // adding is not a change
  FLog.Ratify();
  FLog.Ratify();
  EXPECT_EQ(ratified, std::vector<std::string>{"New Mob for Ewes"});
  EXPECT_EQ(changes, 1);
}

// While the switch is on, Ratify does nothing, so a change made in that time leaves the entry
// pending. Turning the switch off does not make up for the missed confirmation.
TEST_F(UndoLogTest, NoRatifyKeepsTheEntryUnconfirmedSoTheNextAddDropsIt) {
  int ratified = 0;
  FLog.SetOnRatify([&](TUndoLog&, const std::string&) { ++ratified; });
  Add("New", "Mob", "Ewes");
  FLog.SetNoRatify(true);
  FLog.Ratify();
  EXPECT_FALSE(FLog.GetItem(0)->Ratified());
  EXPECT_EQ(ratified, 0);
  FLog.SetNoRatify(false);
  Add("Wrap", "", "");
  ASSERT_EQ(FLog.GetCount(), 1);
  EXPECT_EQ(FLog.GetItem(0)->GetCaption(), "Wrap");
}

TEST_F(UndoLogTest, AddIfNewSkipsARepeatOfTheLastConfirmedEntry) {
  EXPECT_TRUE(FLog.AddIfNew("", "N1", "B1"));  // nothing confirmed yet: always adds
  FLog.Ratify();
  EXPECT_FALSE(FLog.AddIfNew("", "N1", "B1"));
  EXPECT_FALSE(FLog.AddIfNew("Edit", "N1", "B1"));  // an empty action counts as "Edit"
  EXPECT_EQ(FLog.GetCount(), 1);
  EXPECT_FALSE(FLog.AddIfNew("", "N1", "B1"));
  EXPECT_TRUE(FLog.AddIfNew("", "N1", "b1"));  // exact comparison
  // The comparison is with the last confirmed entry, B1, and not with the pending b1. B2 therefore
  // counts as new and takes the place of b1, leaving two entries.
  EXPECT_TRUE(FLog.AddIfNew("", "N1", "B2"));
  EXPECT_EQ(FLog.GetCount(), 2);  // the unconfirmed "b1" entry was replaced
  EXPECT_EQ(FLog.GetItem(1)->Operand(), "B2");
}

// The given time itself belongs to the later part: Undo removes entries from that time on, and
// Purge removes those before it. With A, B and C a minute apart and B's time given, Undo leaves A,
// and Purge leaves B and C.
TEST_F(UndoLogTest, UndoAndPurgeSplitAtTheGivenTime) {
  for (const char* operand : {"A", "B", "C"}) {
    Add("New", "Mob", operand);
    FLog.Ratify();
  }
  const double second = FLog.GetItem(1)->Began();
  int changes = 0;
  FLog.SetOnChange([&](TUndoLog&) { ++changes; });

  TUndoLog purged;
  for (int i = 0; i < 3; ++i) {
    // Setting the clock back to each entry's start gives the second log the same times, so one cut
    // point works for both.
    FClock.Set(FLog.GetItem(i)->Began());
    purged.Add("New", "Mob", FLog.GetItem(i)->Operand());
    purged.Ratify();
  }

  FLog.Undo(second);
  ASSERT_EQ(FLog.GetCount(), 1);
  EXPECT_EQ(FLog.GetItem(0)->Operand(), "A");
  EXPECT_EQ(changes, 1);

  purged.Purge(second);
  ASSERT_EQ(purged.GetCount(), 2);
  EXPECT_EQ(purged.GetItem(0)->Operand(), "B");
  EXPECT_EQ(purged.GetItem(1)->Operand(), "C");
}

TEST_F(UndoLogTest, UndoAlsoRemovesAnUnconfirmedEntry) {
  Add("New", "Mob", "A");
  FLog.Ratify();
  Add("New", "Mob", "B");
  FLog.Undo(FLog.GetItem(1)->Began());
  EXPECT_EQ(FLog.GetCount(), 1);
}

TEST_F(UndoLogTest, AnEmptyLogAnswersEmptily) {
  int changes = 0;
  FLog.SetOnChange([&](TUndoLog&) { ++changes; });
  FLog.Ratify();
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(FLog.GetLastRatifiedDate(), 0);
  EXPECT_EQ(FLog.GetLastRatifiedMessage(), "");
  EXPECT_EQ(FLog.GetLastRatifiedAction(), "");
  EXPECT_EQ(FLog.GetLastRatifiedElement(), "");
  EXPECT_EQ(FLog.GetLastRatifiedOperand(), "");
  EXPECT_EQ(FLog.GetRatifiedItem(0), nullptr);
  FLog.Undo(0);
  FLog.Purge(1e9);
  // Undo and Purge each call the change handler even if they remove nothing, whereas Ratify on an
  // empty log stays silent.
  EXPECT_EQ(changes, 2);
}

TEST(UndoLogAccess, NeedsAnInstalledLog) {
  // GetUndoLog is for callers that need a log and throws without one; FindUndoLog answers null,
  // for callers that can do without.
  EXPECT_THROW(GetUndoLog(), std::logic_error);
  EXPECT_EQ(FindUndoLog(), nullptr);
  TUndoLog log;
  SetUndoLog(&log);
  EXPECT_EQ(&GetUndoLog(), &log);
  EXPECT_EQ(FindUndoLog(), &log);
  // The log is a local, so the installed pointer has to be cleared before it goes.
  SetUndoLog(nullptr);
}

namespace {

// Stands in for the set of open farms: every change that reaches the root confirms the pending entry.
class TRatifyingRoot : public TTestObject {
public:
  explicit TRatifyingRoot(TUndoLog& ALog) : TTestObject(nullptr), FLog(&ALog) {}
  void Change() override {
    TTestObject::Change();
    FLog->Ratify();
  }

private:
  TUndoLog* FLog;
};

}  // namespace

TEST(UndoLogWithTree, TheUndoCommandGoesBackOneConfirmedEntryAtATime) {
  TFakeClock clock;
  TUndoLog log;
  TRatifyingRoot root(log);
  TUndoInteger* ewes = root.Add<TUndoInteger>("Ewes");
  ewes->SetValue(100);
  // The change did reach the root, but with no pending entry Ratify has nothing to confirm and
  // adds none of its own.
  EXPECT_EQ(log.GetCount(), 0);

  for (const int value : {120, 130}) {
    clock.AdvanceSeconds(60);
    // The order matters: the entry and the snapshot come first, at the same clock time, and then
    // the change, which confirms the entry. The snapshot thus holds the value from before, and the
    // entry's time leads back to it.
    log.Add("Edit", "Mob", "Ewes " + std::to_string(value));
    root.SaveSnapshot();
    ewes->SetValue(value);
  }
  clock.AdvanceSeconds(60);
  log.Add("Open", "Editor", "");  // announced, never changed anything
  root.SaveSnapshot();
  EXPECT_EQ(log.GetRatifiedCount(), 2);

  for (const int want : {120, 100}) {
    // The time is read once, before either side is undone, because the log's last confirmed entry
    // changes as soon as the log is cut. The first round goes back to the start of the 130 entry,
    // which also drops the later pending "Open" entry; the second ends at 100.
    const double backTo = log.GetLastRatifiedDate();
    root.Undo(backTo);
    log.Undo(backTo);
    EXPECT_EQ(ewes->GetValue(), want);
  }
  EXPECT_EQ(log.GetCount(), 0);
}

TEST(UndoLogWithTree, PurgingOldEntriesGoesWithTheTreesRecords) {
  TFakeClock clock;
  TUndoLog log;
  TRatifyingRoot root(log);
  TUndoInteger* ewes = root.Add<TUndoInteger>("Ewes");
  for (const int value : {1, 2, 3}) {
    log.Add("Edit", "Mob", "Ewes");
    root.SaveSnapshot();
    ewes->SetValue(value);
    clock.AdvanceSeconds(120);
  }
  // Times are in days, so five minutes are 5 / 1440 = 0.003472222. The entries begin at 0, 120 and
  // 240 seconds and the clock now stands at 360, which puts the cut at 60 seconds: the first entry
  // goes and two stay.
  const double fiveMinutesAgo = clock.Now() - 0.003472222;
  root.Purge(fiveMinutesAgo);
  log.Purge(fiveMinutesAgo);
  EXPECT_EQ(log.GetCount(), 2);
  // The oldest remaining entry is the one that set 2, so going back to its start gives the value
  // before it, 1.
  root.Undo(log.GetRatifiedItem(0)->Began());
  EXPECT_EQ(ewes->GetValue(), 1);
}
