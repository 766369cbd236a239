/*
 * Moves a fake clock by set steps while tasks start, change and stop, then compares the written
 * tree with exact text. Time goes to the task that is current while the clock moves, and a
 * parent's printed figure includes its children. The last test covers the program-wide timer
 * pointer.
 */
#include "model/periods/time_keeper.h"

#include <sstream>

#include <gtest/gtest.h>

#include "support/fake_clock.h"

namespace {

std::string Written(TTimeKeeper& ATimer) {
  std::ostringstream out;
  ATimer.WriteAll(out);
  return out.str();
}

}  // namespace

TEST(TimeKeeper, AFreshTimerWritesTheSessionOnly) {
  TFakeClock clock;
  TTimeKeeper timer;
  clock.AdvanceSeconds(5);
  // The current task is not charged by writing.
  EXPECT_EQ(Written(timer), " +--0.000 Session (1)\n");
  EXPECT_EQ(timer.GetCurrent(), &timer.GetSession());
}

TEST(TimeKeeper, WritesTheTreeWithPlaceholdersAndMargins) {
  TFakeClock clock;
  TTimeKeeper timer;
  clock.AdvanceSeconds(1);
  timer.StartTask("A");
  clock.AdvanceSeconds(2);
  timer.StopTask();
  clock.AdvanceSeconds(0.5);
  timer.StartTask("A");
  clock.AdvanceSeconds(1);
  timer.StartTask("B");
  clock.AdvanceSeconds(3);
  timer.StopTask();
  clock.AdvanceSeconds(0.25);
  // Ends A and opens "a" beside it under the session; names differing in case are separate tasks.
  // A has 2 + 1 + 0.25 = 3.25 of its own plus 3 in B, hence 6.250, and the session keeps 1 + 0.5 =
  // 1.5.
  timer.ChangeTask("a");
  clock.AdvanceSeconds(1);
  timer.StopTask();
  EXPECT_EQ(Written(timer),
            " +--8.750 Session (1)\n"
            "    +--6.250 A (2)\n"
            "    |  +--3.000 B (1)\n"
            "    |  +--3.250 Other\n"
            "    +--1.000 a (1)\n"
            "    +--1.500 Other\n");
  const TTimeKeeperTask& session = timer.GetSession();
  // The three children are A, a and Other. A's own seconds read 0 because its 3.25 now stand in
  // its Other child.
  ASSERT_EQ(session.GetCount(), 3);
  EXPECT_EQ(session.GetTask(0)->GetName(), "A");
  EXPECT_EQ(session.GetTask(0)->GetCalls(), 2);
  EXPECT_EQ(session.GetTask(0)->GetSeconds(), 0);
  EXPECT_NEAR(session.GetTotalSeconds(), 8.75, 1e-5);
  EXPECT_FALSE(session.GetTask(0)->GetLast());
  EXPECT_TRUE(session.GetTask(2)->GetLast());
}

TEST(TimeKeeper, StoppingAtTheSessionStaysThere) {
  TFakeClock clock;
  TTimeKeeper timer;
  timer.StopTask();
  EXPECT_EQ(timer.GetCurrent(), &timer.GetSession());
  clock.AdvanceSeconds(2);
  // With no parent to return to, the stop still charges the 2 elapsed seconds to the session.
  timer.StopTask();
  EXPECT_NEAR(timer.GetSession().GetSeconds(), 2, 1e-5);
  EXPECT_EQ(timer.GetSession().GetCount(), 0);
}

TEST(TimeKeeper, TheGrandchildOfALastChildIsIndentedWithBlanks) {
  TFakeClock clock;
  TTimeKeeper timer;
  // Neither outer task has time of its own here, so no Other line appears.
  timer.StartTask("Run (PastureModel)");
  timer.StartTask("RunModel (Block)");
  clock.AdvanceSeconds(1.5);
  timer.StopTask();
  timer.StopTask();
  EXPECT_EQ(Written(timer),
            " +--1.500 Session (1)\n"
            "    +--1.500 Run (PastureModel) (1)\n"
            "       +--1.500 RunModel (Block) (1)\n");
}

TEST(TimeKeeper, TheProgramTimerIsInstalledByItsOwner) {
  TFakeClock clock;
  EXPECT_EQ(GetTimeKeeper(), nullptr);
  {
    // The inner scope ends the timer's life, after which the global pointer must be null again and
    // not dangle.
    TTimeKeeper timer;
    SetTimeKeeper(&timer);
    EXPECT_EQ(GetTimeKeeper(), &timer);
  }
  EXPECT_EQ(GetTimeKeeper(), nullptr);
}
