/*
 * Tests THerd, a list of cells that each stand for a number of animals with one weight and sex.
 * Herds are built either cell by cell with Build or from a normal distribution, then scaled,
 * marked, drafted, sorted or smoothed, and the cells are read back through small helpers. Marking
 * comes before drafting: the marked cells are the ones DraftMarked moves to another herd. Several
 * tests set the global random seed and check that the herd leaves it as it was.
 */
#include "model/stock/herd.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <utility>
#include <vector>

#include "common/random_generator.h"
#include "model/stock/hist.h"

namespace {

struct TCellSpec {
  int number;
  float lwt;
  bool female;
};

// Cells are flagged unless told otherwise, because picking and counting pass over unflagged cells:
// an unflagged herd gives PickRandomCell nothing to return.
void Build(THerd& AHerd, const std::vector<TCellSpec>& ACells, bool AFlagged = true) {
  for (const auto& c : ACells) {
    THerdCell* cell = AHerd.Add(false);
    cell->SetNumber(c.number);
    cell->SetLwt(c.lwt);
    cell->SetIsFemale(c.female);
    cell->SetFlagged(AFlagged);
  }
}

std::vector<int> Numbers(const THerd& AHerd) {
  std::vector<int> numbers;
  for (int i = 0; i < AHerd.Count(); ++i) numbers.push_back(AHerd.GetCell(i)->GetNumber());
  return numbers;
}

std::vector<std::pair<float, int>> Cells(const THerd& AHerd) {
  std::vector<std::pair<float, int>> cells;
  for (int i = 0; i < AHerd.Count(); ++i) cells.emplace_back(AHerd.GetCell(i)->GetLwt(), AHerd.GetCell(i)->GetNumber());
  return cells;
}

// Adds up animals, not cells, so the result does not depend on how marking split the cells.
int MarkedIn(const THerd& AHerd, bool AFemale) {
  int sum = 0;
  for (int i = 0; i < AHerd.Count(); ++i)
    if (AHerd.GetCell(i)->GetMarked() && AHerd.GetCell(i)->GetIsFemale() == AFemale) sum += AHerd.GetCell(i)->GetNumber();
  return sum;
}

}  // namespace

TEST(Herd, SetNormal) {
  SetRandomSeed(77);
  THerd herd;
  herd.SetNormal(30, 0.1f, 90);
  EXPECT_EQ(GetRandomSeed(), 77u);
  EXPECT_EQ(Numbers(herd), std::vector<int>(30, 3));
  EXPECT_NEAR(herd.GetLwtMean(hsAll), 30, 1e-4);
  EXPECT_GT(herd.GetLwtSD(hsAll), 0.5f);
  THerd again;
  again.SetNormal(30, 0.1f, 90);
  EXPECT_EQ(Cells(again), Cells(herd));

  THerd sparse;
  sparse.SetNormal(30, 0.1f, 10);
  std::vector<int> want;
  // Ten animals over 30 cells is a third of an animal each, so a whole one falls in every third
  // cell and the others stay at 0.
  for (int i = 0; i < 10; ++i) want.insert(want.end(), {0, 0, 1});
  EXPECT_EQ(Numbers(sparse), want);

  // The CV is held to 0.01 .. 1.
  const struct {
    float cv, limited;
  } kCv[] = {{0, 0.01f}, {2, 1}};
  for (const auto& c : kCv) {
    SCOPED_TRACE(c.cv);
    THerd h, limited;
    h.SetNormal(30, c.cv, 90);
    limited.SetNormal(30, c.limited, 90);
    EXPECT_EQ(Cells(h), Cells(limited));
  }
}

TEST(Herd, ScaleTo) {
  THerd herd;
  herd.SetNormal(30, 0.1f, 90);
  THerd zero;
  zero.Assign(herd);
  SetRandomSeed(1234);
  // Scaling to 0 empties the cells but does not remove them: all 30 remain.
  zero.ScaleTo(0, 25);
  EXPECT_EQ(GetRandomSeed(), 1234u);
  EXPECT_EQ(Numbers(zero), std::vector<int>(30, 0));

  THerd empty;
  // An empty herd has nothing to scale, so it is filled with half females and half males around
  // the weight given as the second argument.
  empty.ScaleTo(10, 25);
  EXPECT_EQ(empty.GetNumber(hsFemale), 5);
  EXPECT_EQ(empty.GetNumber(hsMale), 5);
  EXPECT_NEAR(empty.GetLwtMean(hsFemale), 25, 1e-4);
  EXPECT_NEAR(empty.GetLwtMean(hsMale), 25, 1e-4);

  // One total below the 90 animals held and one above it. The mean stays at the herd's own 30 kg,
  // not the 25 passed in.
  for (int total : {47, 200}) {
    SCOPED_TRACE(total);
    THerd scaled;
    scaled.Assign(herd);
    scaled.ScaleTo(total, 25);
    EXPECT_EQ(scaled.GetNumber(hsAll), total);
    EXPECT_NEAR(scaled.GetLwtMean(hsAll), 30, 1e-4);
  }

  THerd marked;
  Build(marked, {{3, 20, true}, {4, 30, false}});
  for (int i = 0; i < marked.Count(); ++i) marked.GetCell(i)->SetMarked(true);
  // With every cell marked nothing is scaled, and the herd stays at 7 animals instead of reaching
  // 20.
  marked.ScaleTo(20, 25);
  EXPECT_EQ(Numbers(marked), (std::vector<int>{3, 4}));
}

TEST(Herd, PickRandomCellTakesTheFirstCellWhoseRunningSumReachesTheDraw) {
  THerd herd;
  Build(herd, {{3, 20, true}, {3, 30, true}});
  // Draws below 6 from successive seeds: find a seed for each k.
  int firsts = 0, seconds = 0;
  for (uint32_t seed = 0; seed < 200; ++seed) {
    SetRandomSeed(seed);
    const int k = RandomBelow(6);
    // The seed is set again so that PickRandomCell makes the same draw as the k read just before.
    SetRandomSeed(seed);
    THerdCell* cell = herd.PickRandomCell(false);
    // The first cell's running sum is 3, so draws 0 to 3 take it and only 4 and 5 take the second:
    // four chances in six, although both cells hold 3 animals.
    EXPECT_EQ(cell, herd.GetCell(k <= 3 ? 0 : 1)) << "k " << k;
    (k <= 3 ? firsts : seconds)++;
  }
  EXPECT_GT(firsts, 0);
  EXPECT_GT(seconds, 0);
  THerd none;
  Build(none, {{3, 20, true}}, false);
  EXPECT_EQ(none.PickRandomCell(false), nullptr);
  THerd emptyCells;
  Build(emptyCells, {{0, 20, true}, {0, 30, true}});
  // Flagged cells with no animals still give a cell, the first one, not null.
  EXPECT_EQ(emptyCells.PickRandomCell(false), emptyCells.GetCell(0));
}

TEST(Herd, MarkTopSplitsTheCellAtTheEdge) {
  THerd herd;
  Build(herd, {{3, 20, true}, {4, 30, true}});
  // The 4 animals at 30 kg go first, then 1 of the 3 at 20 kg. That cell is cut to the 1 marked
  // animal, and the other 2 go unmarked into a new cell at the end.
  herd.MarkTop(5, true);
  ASSERT_EQ(herd.Count(), 3);
  EXPECT_EQ(herd.GetCell(1)->GetNumber(), 4);
  EXPECT_TRUE(herd.GetCell(1)->GetMarked());
  EXPECT_EQ(herd.GetCell(0)->GetNumber(), 1);
  EXPECT_TRUE(herd.GetCell(0)->GetMarked());
  EXPECT_EQ(herd.GetCell(2)->GetNumber(), 2);
  EXPECT_FALSE(herd.GetCell(2)->GetMarked());
  EXPECT_EQ(herd.GetCell(2)->GetLwt(), 20);
  EXPECT_EQ(herd.MarkedNum(), 5);
}

TEST(Herd, MarkForDrafting) {
  THerd all;
  Build(all, {{20, 20, true}, {25, 30, false}, {15, 25, true}});
  // Asking for 100 of 60 animals marks all 60 and is not an error.
  all.MarkForDrafting(0, 100, drLwtHi);
  EXPECT_EQ(all.MarkedNum(), 60);

  THerd low;
  Build(low, {{4, 20, true}, {6, 22, false}, {8, 24, true}, {10, 26, false}});
  low.MarkForDrafting(5, 10, drLwtLo);
  EXPECT_EQ(low.MarkedNum(), 10);
  // The 5 lightest (4 at 20 kg, 1 at 22 kg) stay; the next 10 (5 at 22 kg, 5 at 24 kg) go.
  std::vector<std::pair<float, int>> marked;
  for (int i = 0; i < low.Count(); ++i)
    if (low.GetCell(i)->GetMarked()) marked.emplace_back(low.GetCell(i)->GetLwt(), low.GetCell(i)->GetNumber());
  // Splitting adds cells at the end, so the marked ones are sorted before they are compared.
  std::sort(marked.begin(), marked.end());
  EXPECT_EQ(marked, (std::vector<std::pair<float, int>>{{22, 5}, {24, 5}}));

  THerd random;
  random.AddNormal(30, 0.1f, 60, true);
  random.FlagByState(hsAll);
  SetRandomSeed(3);
  random.MarkForDrafting(4, 20, drRandom);
  EXPECT_EQ(random.MarkedNum(), 20);
  EXPECT_EQ(GetRandomSeed(), 3u);

  THerd bad;
  Build(bad, {{10, 20, true}});
  EXPECT_THROW(bad.MarkForDrafting(2, 5, drAll), std::logic_error);
}

TEST(Herd, MarkForDrafting1SplitsByTheShareOfFemales) {
  THerd herd;
  herd.AddNormal(30, 0.1f, 60, true);
  herd.AddNormal(32, 0.1f, 40, false);
  EXPECT_FLOAT_EQ(herd.PctFemale1(), 60);
  // Of 25 animals, 60 percent is 15 females, which leaves 10 males.
  herd.MarkForDrafting1(25);
  EXPECT_EQ(MarkedIn(herd, true), 15);
  EXPECT_EQ(MarkedIn(herd, false), 10);

  THerd sold;
  // The receiving herd starts with an animal of its own, to show that DraftMarked replaces its
  // contents: only the drafted cells are there afterwards.
  Build(sold, {{1, 1, true}});
  const int before = herd.Count();
  int markedCells = 0;
  std::vector<float> order;
  for (int i = 0; i < herd.Count(); ++i)
    if (herd.GetCell(i)->GetMarked()) {
      ++markedCells;
      order.push_back(herd.GetCell(i)->GetLwt());
    }
  herd.DraftMarked(&sold);
  EXPECT_EQ(herd.Count(), before - markedCells);
  EXPECT_EQ(herd.GetNumber(hsAll), 75);
  ASSERT_EQ(sold.Count(), markedCells);
  // The drafted cells arrive in the order they had in the source herd.
  for (int i = 0; i < sold.Count(); ++i) EXPECT_EQ(sold.GetCell(i)->GetLwt(), order[static_cast<size_t>(i)]);
  EXPECT_EQ(sold.GetNumber(hsAll), 25);
}

TEST(Herd, CountsAndStatistics) {
  THerd herd;
  Build(herd, {{3, 30, true}, {2, 20.5f, false}, {4, 25, true}});
  herd.GetCell(1)->SetFlagged(false);
  EXPECT_EQ(herd.NumberAbove(25), 3);  // the 25 kg cell is not above 25
  EXPECT_EQ(herd.NumberBelow(30), 4);
  THist& all = herd.GetAsHist(false);
  // The unflagged 20.5 kg cell falls in the 20 kg bin here, but is left out when the argument is
  // true, leaving 3 + 4 = 7 animals.
  EXPECT_EQ(all.GetData(20), 2);
  EXPECT_EQ(all.GetData(25), 4);
  EXPECT_EQ(all.GetData(30), 3);
  EXPECT_EQ(herd.GetAsHist(true).GetData(20), 0);
  EXPECT_EQ(herd.GetAsHist(true).GetCount(), 7);

  THerd empty;
  // With no animals these give 0 instead of dividing by zero.
  EXPECT_EQ(empty.GetLwtSD(hsAll), 0);
  EXPECT_EQ(empty.PctFemale1(), 0);
  EXPECT_EQ(empty.GetLwtCV(hsAll), 0);

  THerd sorted;
  Build(sorted, {{1, 20, true}, {2, 20, true}, {3, 10, true}});
  // The first two cells tie on weight and on random number, so only a stable sort keeps them as 1,
  // 2.
  sorted.GetCell(0)->SetRandomNum(5);
  sorted.GetCell(1)->SetRandomNum(5);
  sorted.Sort();
  EXPECT_EQ(Numbers(sorted), (std::vector<int>{3, 1, 2}));  // equal weight and number keep their order
}

TEST(Herd, SmoothKeepsEachSexMeanAndTheGenerator) {
  THerd herd;
  herd.AddNormal(30, 0.1f, 60, true);
  herd.AddNormal(34, 0.1f, 40, false);
  const auto before = Cells(herd);
  SetRandomSeed(42);
  herd.Smooth(45123);
  EXPECT_EQ(GetRandomSeed(), 42u);
  EXPECT_NEAR(herd.GetLwtMean(hsFemale), 30, 1e-4);
  EXPECT_NEAR(herd.GetLwtMean(hsMale), 34, 1e-4);
  // The weights must really have moved, or the checks on the means would pass with Smooth doing
  // nothing.
  EXPECT_NE(Cells(herd), before);
}
