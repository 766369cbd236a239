/*
 * Checks how a mob's dams and young are tallied by birth class, and what a conceptus weighs on a
 * given day. Most tests build a tally, put it through one or more operations and compare the four
 * classes, which must agree with the totals: 100 dams with 150 young are 1 dry, 50 singles, 47
 * twins and 2 triplets, and 50 + 94 + 6 = 150. Young beyond three to a dam are counted as orphans,
 * not in a class.
 */
#include "model/stock/lactation.h"

#include <gtest/gtest.h>

#include <array>

#include "model/stock/conceptus_wt.h"

namespace {

// Dries, singles, twins, triplets.
std::array<int, 4> Classes(const TLactation& ALact) {
  return {ALact.GetDries(), ALact.GetSingles(), ALact.GetTwins(), ALact.GetTriplets()};
}

TLactation Built(int AAdults, int AOffspring, TSpecies ASpecies = spSheep) {
  TLactation lact(ASpecies);
  lact.Build(AAdults, AOffspring);
  return lact;
}

}  // namespace

TEST(Lactation, Build) {
  const struct {
    const char* name;
    TSpecies species;
    int adults, offspring;
    std::array<int, 4> classes;
    // Three to a dam is the ceiling: 10 dams take 30 of 40 young, which leaves 10 orphans.
    int orphans;
  } kCases[] = {
      {"sheep 150 %", spSheep, 100, 150, {1, 50, 47, 2}, 0},
      {"sheep 50 %", spSheep, 100, 50, {51, 48, 1, 0}, 0},
      {"sheep 200 %", spSheep, 100, 200, {0, 19, 62, 19}, 0},
      {"sheep 400 %", spSheep, 10, 40, {0, 0, 0, 10}, 10},
      {"beef 120 %", spBeef, 100, 120, {0, 100, 0, 0}, 0},
      {"deer 80 %", spDeer, 100, 80, {20, 80, 0, 0}, 0},
      {"no dams", spSheep, 0, 10, {0, 0, 0, 0}, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const TLactation lact = Built(c.adults, c.offspring, c.species);
    EXPECT_EQ(Classes(lact), c.classes);
    EXPECT_EQ(lact.GetOrphans(), c.orphans);
  }
  TLactation scan(spSheep);
  // A scan that puts nobody in a class leaves the 200 adults dry. The next call on the same object
  // replaces this tally, so its classes add up to 100, not 300.
  scan.BuildFromScan(200, 0, 0, 0, 0);
  EXPECT_EQ(Classes(scan), (std::array<int, 4>{200, 0, 0, 0}));
  scan.BuildFromScan(100, 10, 40, 40, 10);
  EXPECT_EQ(Classes(scan), (std::array<int, 4>{10, 40, 40, 10}));
  EXPECT_EQ(TLactation(spSheep).Percent(), 0);
  EXPECT_FLOAT_EQ(Built(100, 150).Percent(), 150);

  // Adding sums class by class: 1 + 51 dries, 50 + 48 singles, 47 + 1 twins, 2 + 0 triplets.
  TLactation sum = Built(100, 150);
  sum.Add(100, 50);
  EXPECT_EQ(Classes(sum), (std::array<int, 4>{52, 98, 48, 2}));
  sum.AddFromScan(10, 10, 0, 0, 0);
  EXPECT_EQ(sum.GetDries(), 62);
}

TEST(Lactation, Drafts) {
  const struct {
    const char* name;
    // A pointer to member, so that one loop can run the different drafts on the same starting mob.
    int (TLactation::*draft)(int32_t);
    // The result is the number of young that leave, so it and the offspring left make 150 in each
    // row. A draft that keeps the young moves them to the remaining dams: "adults 20" leaves 12 +
    // 132 + 6 = 150 on 80 dams.
    int x, result;
    std::array<int, 4> classes;
    int offspring;
  } kCases[] = {
      {"random 20", &TLactation::DraftRandom, 20, 30, {1, 40, 37, 2}, 120},
      {"lactating 30", &TLactation::DraftLact, 30, 46, {1, 35, 33, 1}, 104},
      {"adults 20", &TLactation::DraftAdults, 20, 0, {0, 12, 66, 2}, 150},
      {"young 30", &TLactation::DraftLambs, 30, 30, {16, 48, 36, 0}, 120},
      {"young 200", &TLactation::DraftLambs, 200, 150, {100, 0, 0, 0}, 0},
      {"dries and more 3", &TLactation::DraftDriesPlus, 3, 0, {0, 46, 49, 2}, 150},
      {"random all", &TLactation::DraftRandom, 100, 150, {0, 0, 0, 0}, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TLactation lact = Built(100, 150);
    EXPECT_EQ((lact.*c.draft)(c.x), c.result);
    EXPECT_EQ(lact.Offspring(), c.offspring);
    EXPECT_EQ(lact.Adults(), c.classes[0] + c.classes[1] + c.classes[2] + c.classes[3]);
    EXPECT_EQ(Classes(lact), c.classes);
  }
  // A draft of young takes the orphans too and stops at what is there: 40 for 50 asked.
  TLactation orphans = Built(10, 40);
  EXPECT_EQ(orphans.DraftLambs(50), 40);
  EXPECT_EQ(orphans.GetOrphans(), 0);
  EXPECT_EQ(Classes(orphans), (std::array<int, 4>{10, 0, 0, 0}));
}

TEST(Lactation, SettingYoungAndAdults) {
  TLactation more = Built(100, 150);
  // The dams stay at 100 while the young are spread again: 32 + 132 + 6 = 170.
  more.SetOffspring(170);
  EXPECT_EQ(Classes(more), (std::array<int, 4>{0, 32, 66, 2}));
  more.SetOffspring(400);
  EXPECT_EQ(more.Offspring(), 400);
  EXPECT_EQ(more.GetTriplets(), 100);
  EXPECT_EQ(more.GetOrphans(), 100);

  TLactation fewer = Built(100, 150);
  // The ten adults that go are the one dry and nine singles.
  fewer.SetAdults(90);
  EXPECT_EQ(Classes(fewer), (std::array<int, 4>{0, 41, 47, 2}));
  fewer.SetAdults(0);
  EXPECT_EQ(Classes(fewer), (std::array<int, 4>{0, 0, 0, 0}));

  TLactation loss = Built(100, 150);
  loss.ApplyLoss(10);
  EXPECT_EQ(loss.Offspring(), 135);
  const int dries = loss.GetDries();
  // Dries have no young, so the draft returns 0, and the count stops at zero if fewer than five
  // are there.
  EXPECT_EQ(loss.DraftDries(5), 0);
  EXPECT_EQ(loss.GetDries(), dries > 5 ? dries - 5 : 0);

  TLactation copy(spBeef);
  // The species is copied along with the tallies, so the beef object turns into sheep.
  copy.Assign(loss);
  EXPECT_EQ(copy.GetSpecies(), spSheep);
  EXPECT_EQ(Classes(copy), Classes(loss));
  copy.ClearLacts();
  EXPECT_EQ(copy.Offspring(), 0);
  EXPECT_EQ(copy.GetDries(), loss.GetDries());
}

TEST(ConceptusWt, ByDayAndSpecies) {
  const TConceptusWt& table = TConceptusWt::Instance();
  EXPECT_EQ(&table, &TConceptusWt::Instance());
  // Outside pregnancy the weight is zero: before mating, and from the day of term in the sheep and
  // beef rows. Dairy gives zero even at day 100.
  const struct {
    const char* name;
    int day;
    TSpecies species;
    float birthWt, pct, want;
  } kCases[] = {
      {"sheep", 100, spSheep, 5, 150, 3.81f}, {"beef", 100, spBeef, 40, 100, 5.6f},
      {"deer", 100, spDeer, 30, 100, 6.3f},   {"sheep at term", 147, spSheep, 5, 150, 0},
      {"before mating", -1, spBeef, 40, 100, 0}, {"beef at term", 279, spBeef, 40, 100, 0},
      {"dairy", 100, spDairy, 40, 100, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(table.ConceptusWt(c.day, c.species, c.birthWt, c.pct), c.want, 1e-5);
  }
}
