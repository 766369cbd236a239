/*
 * Checks that a block of fixed capacity makes its parts in place and destroys each made part once,
 * last first. The parts write to a log declared outside the block's scope, so the destructor lines
 * are already there when the log is compared.
 */
#include "common/persist/part_block.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// A part that writes its making and taking apart into a shared log; the one numbered AFailAt fails to be made.
struct TLoggedPart {
  TLoggedPart(std::vector<std::string>& ALog, int ANumber, int AFailAt = -1) : FLog(ALog), FNumber(ANumber) {
    // Throwing before the push leaves no "made" line, and C++ runs no destructor for an object
    // whose constructor threw, so a failed part leaves no trace in the log.
    if (ANumber == AFailAt) throw std::runtime_error("part " + std::to_string(ANumber) + " cannot be made");
    FLog.push_back("made " + std::to_string(FNumber));
  }
  ~TLoggedPart() { FLog.push_back("gone " + std::to_string(FNumber)); }
  TLoggedPart(const TLoggedPart&) = delete;
  TLoggedPart& operator=(const TLoggedPart&) = delete;

  std::vector<std::string>& FLog;
  int FNumber;
};

}  // namespace

TEST(PartBlock, PartsAreMadeInIndexOrderStayWhereTheyAreAndGoInReverseOrder) {
  std::vector<std::string> log;
  {
    TPartBlock<TLoggedPart> block(3);
    std::vector<const TLoggedPart*> places;
    for (int i = 0; i < 3; ++i) places.push_back(&block.Emplace(log, i));
    ASSERT_EQ(block.Count(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(&block[i], places[i]);
      EXPECT_EQ(block[i].FNumber, static_cast<int>(i));
    }
    // A const block still hands out its parts to change.
    const TPartBlock<TLoggedPart>& constant = block;
    constant[1].FNumber = 7;
  }
  // Part 1 was renumbered to 7 through the const block, so it goes as "gone 7", between parts 2
  // and 0.
  EXPECT_EQ(log, (std::vector<std::string>{"made 0", "made 1", "made 2", "gone 2", "gone 7", "gone 0"}));
}

TEST(PartBlock, AFailedOrSurplusPartLeavesTheMadeOnesToGoOnceEach) {
  struct TCase {
    const char* FName;
    int FCapacity;
    int FTries;
    int FFailAt;
    std::vector<std::string> FLog;
  } const kCases[] = {
      {"the owner stops at a part that fails", 4, 4, 2, {"made 0", "made 1", "gone 1", "gone 0"}},
      {"one part beyond the capacity", 2, 3, -1, {"made 0", "made 1", "gone 1", "gone 0"}},
      {"an empty block", 0, 1, -1, {}},
      {"a block left partly made", 3, 1, -1, {"made 0", "gone 0"}},
  };
  for (const TCase& c : kCases) {
    SCOPED_TRACE(c.FName);
    std::vector<std::string> log;
    {
      TPartBlock<TLoggedPart> block(static_cast<std::size_t>(c.FCapacity));
      for (int i = 0; i < c.FTries; ++i) {
        if (i == c.FFailAt) {
          EXPECT_THROW(block.Emplace(log, i, c.FFailAt), std::runtime_error);
          break;
        }
        if (i >= c.FCapacity) {
          EXPECT_THROW(block.Emplace(log, i), std::logic_error);
          break;
        }
        block.Emplace(log, i);
      }
      // The smallest limit decides how many parts stand: 4 tries, capacity 4 and a failure at 2
      // give 2, while 3 tries and capacity 2 also give 2. A negative FFailAt means no failure, so
      // FTries takes its place and cannot lower the result.
      EXPECT_EQ(block.Count(), static_cast<std::size_t>(std::min({c.FTries, c.FCapacity, c.FFailAt < 0 ? c.FTries : c.FFailAt})));
    }
    EXPECT_EQ(log, c.FLog);
  }
}
