/*
 * Keeps a list of cells, works out totals and mean weights from them, and makes, scales and drafts
 * herds by changing them. A change to a cell or to the list moves a version counter on; the
 * whole-herd answers and the distribution are held with the version they belong to and used again
 * while it stands. Drafting goes in stages: flags say which cells may be considered, the marking
 * methods mark cells among them and split a cell where a count falls inside it, and DraftMarked
 * takes the marked cells out. SetNormal, ScaleTo, Smooth and the random draft seed the shared
 * generator first and then draw in a fixed order, so one draw more or less changes the result.
 */
#include "model/stock/herd.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "common/number_format.h"
#include "common/random_generator.h"
#include "model/stock/hist.h"

namespace {

// Seeds both SetNormal and the random draft, so another value changes the herds made as well as
// the animals drafted.
constexpr uint32_t DraftSeed = 31101963;
constexpr uint32_t ScaleSeed = 36910113;

// A normal deviate from three real draws; the third takes 1 off half the time, which the callers' mean corrections
// absorb.
float NormalDeviate() {
  const float u1 = static_cast<float>(RandomReal());
  const float u2 = static_cast<float>(RandomReal());
  float z = 0;
  // The logarithm of 0 is infinite, so a first draw of 0 leaves z at 0. With draws of 0.5 and 0, z
  // is sqrt(1.386) * 1, about 1.18.
  if (u1 != 0)
    z = static_cast<float>(std::sqrt(-2 * std::log(static_cast<double>(u1))) *
                           std::cos(6.283185307179586 * static_cast<double>(u2)));
  // Drawn even when z stayed 0, so a call uses exactly three draws and the cells after it get the
  // same numbers either way.
  if (RandomReal() > 0.5) z -= 1;
  return z;
}

// Throws draws away to move the generator on by a chosen number of steps after seeding.
void Draws(int32_t ACount) {
  for (int32_t i = 0; i < ACount; ++i) RandomReal();
}

}  // namespace

// Both are defined here and not in the header, which only declares THist: destroying the pointer
// to it needs the full type from hist.h.
THerd::THerd() = default;
THerd::~THerd() = default;

THerdCell* THerd::Add(bool AWithRandomNum) { return Insert(Count(), AWithRandomNum); }

THerdCell* THerd::Insert(int AIndex, bool AWithRandomNum) {
  // An index equal to Count() is allowed and appends, which is how Add uses it.
  if (AIndex < 0 || AIndex > Count()) throw std::out_of_range("A herd cell was inserted outside the list.");
  auto cell = std::make_unique<THerdCell>(this);
  // Takes a draw from the shared generator, so a caller who needs a repeatable herd must have
  // seeded it before.
  if (AWithRandomNum) cell->SetRandomNum(RandomBelow(2147483647));
  THerdCell* result = cell.get();
  FCells.insert(FCells.begin() + AIndex, std::move(cell));
  // Without a random number no setter has run, so this is the only notice the herd gets that its
  // list has grown.
  CellChanged();
  return result;
}

void THerd::Assign(const THerd& AHerd) {
  // Clearing first would otherwise empty the herd that is about to be copied.
  if (&AHerd == this) return;
  Clear();
  Merge(AHerd);
}

void THerd::Merge(const THerd& AHerd) {
  const int count = AHerd.Count();  // AHerd may be this herd
  for (int i = 0; i < count; ++i) {
    auto cell = std::make_unique<THerdCell>(this);
    cell->Assign(*AHerd.GetCell(i));
    FCells.push_back(std::move(cell));
  }
  // Each copy gave its notice before it was in the list, so the grown list needs a notice of its
  // own.
  CellChanged();
}

// ANumber must lie between 0 and the cell's number; the callers test this first. A cell of 10
// split at 4 keeps 4, and a copy with 6 goes to the end. ACell stays valid while the list grows,
// since the list holds pointers, but iterators into FCells may not.
void THerd::SplitCell(THerdCell* ACell, int32_t ANumber) {
  auto copy = std::make_unique<THerdCell>(this);
  copy->Assign(*ACell);
  // Reads the old number, so it must come before ACell is cut down to ANumber.
  copy->SetNumber(ACell->GetNumber() - ANumber);
  ACell->SetNumber(ANumber);
  FCells.push_back(std::move(copy));
  CellChanged();
}

void THerd::Sort() {
  // Random numbers above 16777216 can fall together in single precision, 16777217 becoming
  // 16777216 for one; such cells of equal weight keep their list order.
  std::stable_sort(FCells.begin(), FCells.end(), [](const auto& a, const auto& b) {
    if (a->GetLwt() != b->GetLwt()) return a->GetLwt() < b->GetLwt();
    return static_cast<float>(a->GetRandomNum()) < static_cast<float>(b->GetRandomNum());
  });
  // The order counts as a change too: the sums are taken in cell order, and another order may
  // alter the last bits of a kept mean.
  CellChanged();
}

THerd::TKeptAnswers& THerd::Kept() const {
  if (FKept.Version != FVersion) {
    // Drops all kept answers together, so none from an older version can stand beside a newer one.
    FKept = TKeptAnswers();
    FKept.Version = FVersion;
  }
  return FKept;
}

namespace {

// A kept answer of the whole herd, worked out by ACount on its first read since the cells last changed; the debug
// build checks every read against ACount (ASame compares to the bit) and throws AMismatch when they differ.
template <class T, class TCount, class TSame>
T KeptHerdAnswer(std::optional<T>& AKept, TCount ACount, [[maybe_unused]] TSame ASame,
                 [[maybe_unused]] const char* AMismatch) {
  if (!AKept) AKept = ACount();
#ifndef NDEBUG
  if (!ASame(*AKept, ACount())) throw std::logic_error(AMismatch);
#endif
  return *AKept;
}

// Unlike ==, this tells 0 from -0 and finds an undefined value equal to itself when the bits
// agree.
bool SameHerdBits(float A, float B) { return std::bit_cast<uint32_t>(A) == std::bit_cast<uint32_t>(B); }

}  // namespace

int32_t THerd::GetNumber(THerdState AState) const {
  // Answers for one sex are not kept here and cost a walk of the cells at each call.
  if (AState != hsAll) return CountNumber(AState);
  return KeptHerdAnswer(
      Kept().Number, [this] { return CountNumber(hsAll); }, [](int32_t A, int32_t B) { return A == B; },
      "A herd's kept number differs from its cells'.");
}

float THerd::GetLwtMean(THerdState AState) const {
  if (AState != hsAll) return CountLwtMean(AState);
  return KeptHerdAnswer(
      Kept().LwtMean, [this] { return CountLwtMean(hsAll); }, SameHerdBits,
      "A herd's kept mean weight differs from its cells'.");
}

THerd::TSexTallies THerd::GetSexTallies() const {
  const auto same = [](const TSexTallies& A, const TSexTallies& B) {
    return A.Male.Number == B.Male.Number && SameHerdBits(A.Male.LwtMean, B.Male.LwtMean) &&
           A.Female.Number == B.Female.Number && SameHerdBits(A.Female.LwtMean, B.Female.LwtMean);
  };
  return KeptHerdAnswer(
      Kept().SexTallies, [this] { return CountSexTallies(); }, same,
      "A herd's kept tallies by sex differ from its cells'.");
}

THerd::TAllTally THerd::GetAllTally() const {
  const auto same = [](const TAllTally& A, const TAllTally& B) {
    return A.Number == B.Number && SameHerdBits(A.LwtMean, B.LwtMean) && SameHerdBits(A.LwtCV, B.LwtCV);
  };
  return KeptHerdAnswer(
      Kept().AllTally, [this] { return CountAllTally(); }, same, "A herd's kept tally differs from its cells'.");
}

int32_t THerd::CountNumber(THerdState AState) const {
  int32_t sum = 0;
  for (const auto& cell : FCells)
    if (cell->MatchState(AState)) sum += cell->GetNumber();
  return sum;
}

// Each weight counts once per animal: 10 animals at 20 kg and 30 at 24 kg give 920 / 40 = 23. With
// no animals the mean is 0.
float THerd::CountLwtMean(THerdState AState) const {
  double weight = 0;
  double number = 0;
  for (const auto& cell : FCells) {
    if (!cell->MatchState(AState)) continue;
    weight += static_cast<double>(cell->GetNumber()) * cell->GetLwt();
    number += cell->GetNumber();
  }
  return number > 0 ? static_cast<float>(weight / number) : 0.0f;
}

THerd::TSexTallies THerd::CountSexTallies() const {
  // Each sex summed in cell order as GetNumber and GetLwtMean sum it.
  int32_t count[2] = {0, 0};
  double weight[2] = {0, 0};
  double number[2] = {0, 0};
  for (const auto& cell : FCells) {
    // Slot 1 is for males and slot 0 for females; the result lists males first, so the slots are
    // read in reverse at the end.
    const size_t sex = cell->MatchState(hsMale) ? 1 : 0;
    count[sex] += cell->GetNumber();
    weight[sex] += static_cast<double>(cell->GetNumber()) * cell->GetLwt();
    number[sex] += cell->GetNumber();
  }
  const auto mean = [&](size_t ASex) {
    return number[ASex] > 0 ? static_cast<float>(weight[ASex] / number[ASex]) : 0.0f;
  };
  return {{count[1], mean(1)}, {count[0], mean(0)}};
}

THerd::TAllTally THerd::CountAllTally() const {
  // As GetNumber, GetLwtMean, GetLwtSD and GetLwtCV work them out, step for step.
  int32_t count = 0;
  double weight = 0;
  double number = 0;
  for (const auto& cell : FCells) {
    count += cell->GetNumber();
    weight += static_cast<double>(cell->GetNumber()) * cell->GetLwt();
    number += cell->GetNumber();
  }
  TAllTally tally;
  tally.Number = count;
  tally.LwtMean = number > 0 ? static_cast<float>(weight / number) : 0.0f;
  float sd = 0;
  if (count != 0) {
    // Takes the mean already rounded to single precision, as GetLwtSD receives it; the unrounded
    // one could give other last bits.
    const double mean = tally.LwtMean;
    double sum = 0;
    for (const auto& cell : FCells) {
      const double d = cell->GetLwt() - mean;
      sum += cell->GetNumber() * d * d;
    }
    const float variance = static_cast<float>(sum / count);
    sd = variance >= 0 ? static_cast<float>(std::sqrt(static_cast<double>(variance))) : 0.0f;
  }
  tally.LwtCV = tally.LwtMean > 0 ? static_cast<float>(static_cast<double>(sd) / tally.LwtMean) : 0.0f;
  return tally;
}

// Divides by the number of animals, not by one less. For 10 at 20 kg and 30 at 24 kg the mean is
// 23, the variance (10 * 9 + 30 * 1) / 40 = 3 and the result about 1.73.
float THerd::GetLwtSD(THerdState AState) const {
  const int32_t number = GetNumber(AState);
  if (number == 0) return 0;
  const double mean = GetLwtMean(AState);
  double sum = 0;
  for (const auto& cell : FCells) {
    if (!cell->MatchState(AState)) continue;
    const double d = cell->GetLwt() - mean;
    sum += cell->GetNumber() * d * d;
  }
  const float variance = static_cast<float>(sum / number);
  return variance >= 0 ? static_cast<float>(std::sqrt(static_cast<double>(variance))) : 0.0f;
}

// A fraction, not a percentage: 1.73 / 23 is about 0.075. A mean of 0 or below gives 0.
float THerd::GetLwtCV(THerdState AState) const {
  const float mean = GetLwtMean(AState);
  return mean > 0 ? static_cast<float>(static_cast<double>(GetLwtSD(AState)) / mean) : 0.0f;
}

float THerd::PctFemale1() const {
  const double females = GetNumber(hsFemale);
  const double all = females + GetNumber(hsMale);
  return all != 0 ? static_cast<float>(females * 100 / all) : 0.0f;
}

int32_t THerd::FlaggedNum() const {
  int32_t sum = 0;
  for (const auto& cell : FCells)
    if (cell->GetFlagged()) sum += cell->GetNumber();
  return sum;
}

int32_t THerd::GetFlaggedNumMarked(bool AMarked) const {
  int32_t sum = 0;
  for (const auto& cell : FCells)
    if (cell->GetFlagged() && cell->GetMarked() == AMarked) sum += cell->GetNumber();
  return sum;
}

int32_t THerd::MarkedNum() const {
  int32_t sum = 0;
  for (const auto& cell : FCells)
    if (cell->GetMarked()) sum += cell->GetNumber();
  return sum;
}

int32_t THerd::NumberAbove(float AWeight) {
  Sort();
  int32_t sum = 0;
  // After the sort the heaviest cells stand last, so the walk can stop at the first cell not above
  // AWeight. Unflagged cells are passed over without ending it.
  for (auto it = FCells.rbegin(); it != FCells.rend() && (*it)->GetLwt() > AWeight; ++it)
    if ((*it)->GetFlagged()) sum += (*it)->GetNumber();
  return sum;
}

int32_t THerd::NumberBelow(float AWeight) {
  Sort();
  int32_t sum = 0;
  for (auto it = FCells.begin(); it != FCells.end() && (*it)->GetLwt() < AWeight; ++it)
    if ((*it)->GetFlagged()) sum += (*it)->GetNumber();
  return sum;
}

THist& THerd::GetAsHist(bool AFlaggedOnly) {
  // A run records its young before and after every event, most often as the last record left them: the distribution
  // is built again only from heights other than those it was built from, as it would come out the same. The cells
  // are held against those heights as they are walked, and gathered only when one differs.
  // The heights of the cells the distribution counts, in cell order, each handed to AVisit until it returns false.
  const auto eachHeight = [this, AFlaggedOnly](auto AVisit) {
    for (const auto& cell : FCells) {
      if (AFlaggedOnly && !cell->GetFlagged()) continue;
      // The weight's bin, truncated toward 0, when it is an index (the conversion truncates as std::trunc does).
      const double weight = cell->GetLwt();
      // Written so that an undefined weight fails the test as well; converting a weight outside
      // these bounds to an index would be undefined.
      if (!(weight > -2147483649.0 && weight < 2147483648.0)) continue;
      if (!AVisit(std::pair<int32_t, float>(static_cast<int32_t>(weight), static_cast<float>(cell->GetNumber()))))
        return false;
    }
    return true;
  };
  const auto heldHeightsStand = [this, &eachHeight] {
    size_t k = 0;
    const bool same = eachHeight([this, &k](const std::pair<int32_t, float>& AHeight) {
      // More cells count now than when the distribution was built; this also keeps the index
      // inside the held list.
      if (k == FHistHeights.size()) return false;
      const std::pair<int32_t, float>& held = FHistHeights[k++];
      return held.first == AHeight.first &&
             std::bit_cast<uint32_t>(held.second) == std::bit_cast<uint32_t>(AHeight.second);
    });
    // Fewer cells than held heights must count as a difference too, though each one compared was
    // equal.
    return same && k == FHistHeights.size();
  };
  if (FHist && FHistFlaggedOnly == AFlaggedOnly) {
    if (FHistVersion == FVersion) {
#ifndef NDEBUG
      if (!heldHeightsStand()) throw std::logic_error("A herd's kept distribution differs from its cells'.");
#endif
      return *FHist;
    }
    if (heldHeightsStand()) {
      // Stamps the present version, so the next read without a change needs no comparison at all.
      FHistVersion = FVersion;
      return *FHist;
    }
  }
  std::vector<std::pair<int32_t, float>>& heights = FHeights;
  heights.clear();
  heights.reserve(FCells.size());
  eachHeight([&heights](const std::pair<int32_t, float>& AHeight) {
    heights.push_back(AHeight);
    return true;
  });
  if (!FHist) FHist = std::make_unique<THist>();
  // Emptied before the width is set, so there are no bins to be moved to another width.
  FHist->Clear();
  FHist->SetUnitsPerBin(1);
  FHist->AddData(heights);
  FHistFlaggedOnly = AFlaggedOnly;
  FHistVersion = FVersion;
  // The new heights become the held ones, and the old buffer keeps its room for the next
  // gathering.
  FHistHeights.swap(heights);
  return *FHist;
}

void THerd::SetLwtMean(THerdState AState, float AMean) {
  // Every matching cell moves by this same step, so the spread round the mean stays as it was.
  const float d = static_cast<float>(static_cast<double>(AMean) - GetLwtMean(AState));
  if (d == 0) return;
  for (const auto& cell : FCells)
    if (cell->MatchState(AState)) cell->SetLwt(cell->GetLwt() + d);
}

void THerd::SetNormal(float AMean, float ACV, int32_t ACount) {
  Clear();
  const double cv = std::clamp(static_cast<double>(ACV), 0.01, 1.0);
  const TRandomSeedGuard seed(DraftSeed);
  // The share of each cell, with the fraction carried on in r. For 45 animals d is 1.5 and the
  // cells hold 1, 2, 1, 2 and so on; for 15 it is 0.5 and every other cell stays empty.
  const float d = static_cast<float>(ACount / 30.0);
  float r = 0;
  int32_t sum = 0;
  while (sum < ACount) {
    THerdCell* cell = Add(true);
    const float z = NormalDeviate();
    cell->SetLwt(static_cast<float>(AMean + static_cast<double>(z) * AMean * cv));
    const float whole = std::trunc(d + r);
    int32_t number = static_cast<int32_t>(whole);
    // The last cell takes only what is left, so the numbers add up to ACount.
    if (ACount - sum < number) number = ACount - sum;
    cell->SetNumber(number);
    r = d + r - whole;
    sum += number;
  }
  // The deviates lie about half a unit low on average, because of the 1 taken off half the time;
  // this moves the mean back to AMean.
  SetLwtMean(hsAll, AMean);
}

void THerd::AddNormal(float AMean, float ACV, int32_t ACount, bool AFemale) {
  THerd normal;
  // Built in a herd of its own, because SetNormal clears the herd it fills. It also seeds afresh,
  // so two calls with the same mean, variation and count give the same weights.
  normal.SetNormal(AMean, ACV, ACount);
  for (const auto& cell : normal.FCells) cell->SetIsFemale(AFemale);
  Merge(normal);
}

void THerd::ScaleTo(int32_t ANewTotal, float ADefLwt) {
  if (ANewTotal < 0) return;
  if (FCells.empty()) {
    // The halving rounds down, so the odd animal is a male: 7 gives 3 females and 4 males.
    AddNormal(ADefLwt, 0.1f, ANewTotal / 2, true);
    AddNormal(ADefLwt, 0.1f, ANewTotal - ANewTotal / 2, false);
    return;
  }
  // Animals are added and removed through unmarked cells only.
  if (std::all_of(FCells.begin(), FCells.end(), [](const auto& c) { return c->GetMarked(); })) return;
  const float mean = GetLwtMean(hsAll);
  const int32_t held = GetNumber(hsAll);
  if (held > 0) {
    const float f = static_cast<float>(static_cast<double>(ANewTotal) / held);
    // Marked cells are scaled here as well; only the single corrections below pass them by. Three
    // cells of 10 scaled to 20 become 7 each, so one animal must then come off.
    for (const auto& cell : FCells) cell->SetNumber(RoundToInt32(static_cast<double>(cell->GetNumber()) * f));
  }
  if (ANewTotal <= 0) return;
  // PickRandomCell sees flagged cells only. The flags stay set after the scaling.
  FlagByState(hsAll);
  const TRandomSeedGuard seed(ScaleSeed);
  // One to seven draws are skipped here and again below, so the picks depend on the cell count and
  // the new total although the seed is fixed.
  Draws(Count() % 7 + 1);
  Draws(ANewTotal % 7 + 1);
  while (GetNumber(hsAll) < ANewTotal) {
    THerdCell* cell = PickRandomCell(false);
    if (!cell) break;
    cell->SetNumber(cell->GetNumber() + 1);
  }
  while (GetNumber(hsAll) > ANewTotal) {
    THerdCell* cell = PickRandomCell(false);
    // An empty cell is returned only when the unmarked cells hold no animals; stopping here keeps
    // numbers from going below 0, even if marked cells still hold the total above ANewTotal.
    if (!cell || cell->GetNumber() <= 0) break;
    cell->SetNumber(cell->GetNumber() - 1);
  }
  SetLwtMean(hsAll, mean);
}

void THerd::Smooth(int32_t ADay) {
  const float male = GetLwtMean(hsMale);
  const float female = GetLwtMean(hsFemale);
  const TRandomSeedGuard seed(static_cast<uint32_t>(ADay));
  // The deviates are handed out in list order, so the same cells in another order would get other
  // steps.
  for (const auto& cell : FCells)
    cell->SetLwt(static_cast<float>(cell->GetLwt() + static_cast<double>(NormalDeviate()) * 1.05));
  SetLwtMean(hsMale, male);
  SetLwtMean(hsFemale, female);
}

void THerd::UnflagAll() {
  for (const auto& cell : FCells) cell->SetFlagged(false);
}

void THerd::UnmarkAll() {
  for (const auto& cell : FCells) cell->SetMarked(false);
}

// Adds to the flags already set; to select one sex alone, call UnflagAll first.
void THerd::FlagByState(THerdState AState) {
  for (const auto& cell : FCells)
    if (cell->MatchState(AState)) cell->SetFlagged(true);
}

void THerd::UnflagMarked() {
  for (const auto& cell : FCells)
    if (cell->GetMarked()) cell->SetFlagged(false);
}

THerdCell* THerd::PickRandomCell(bool AMarked) {
  const int32_t range = GetFlaggedNumMarked(AMarked);
  const int32_t k = RandomBelow(range);
  THerdCell* first = nullptr;
  int32_t sum = 0;
  for (const auto& cell : FCells) {
    if (!cell->GetFlagged() || cell->GetMarked() != AMarked) continue;
    if (!first) first = cell.get();
    if (range == 0) return first;
    sum += cell->GetNumber();
    // With cells of 3 and 2 animals k runs from 0 to 4: 0 to 3 take the first cell and 4 the
    // second. Empty cells are passed over while any candidate holds animals.
    if (sum >= k && cell->GetNumber() > 0) return cell.get();
  }
  return range == 0 ? first : nullptr;
}

void THerd::MarkEnd(int32_t AN, bool AMark, bool ATop) {
  if (AN <= 0) return;
  Sort();
  // Cells appended by a split are not visited.
  const int count = Count();
  int32_t n = AN;
  for (int j = 0; j < count; ++j) {
    THerdCell* cell = FCells[static_cast<size_t>(ATop ? count - 1 - j : j)].get();
    if (!cell->GetFlagged()) continue;
    // Split before marking, so the rest keeps the mark it had. For 25 animals from cells of 20 and
    // 10, the first is marked whole and the second is split into 5 and 5.
    if (n < cell->GetNumber()) SplitCell(cell, n);
    cell->SetMarked(AMark);
    if (n == cell->GetNumber()) return;
    n -= cell->GetNumber();
  }
}

void THerd::MarkTop(int32_t AN, bool AMark) { MarkEnd(AN, AMark, true); }

void THerd::MarkBottom(int32_t AN, bool AMark) { MarkEnd(AN, AMark, false); }

void THerd::MarkForDrafting(int32_t AKeep, int32_t ASell, TDraftRule ARule) {
  const int32_t flagged = FlaggedNum();
  const int32_t a = std::min(ASell, flagged);
  if (a <= 0) return;
  if (ARule == drAll && AKeep > 0) throw std::logic_error("A draft of all animals cannot keep any back.");
  // When all the flagged animals go and none is kept, they are marked as they stand, without
  // sorting, splitting or random draws.
  if ((ARule == drAll || a == flagged) && AKeep == 0) {
    for (const auto& cell : FCells)
      if (cell->GetFlagged()) cell->SetMarked(true);
    return;
  }
  switch (ARule) {
    case drLwtHi:
      MarkTop(a + AKeep, true);
      MarkTop(AKeep, false);
      return;
    case drLwtLo:
      // One cell of 20 with 10 to sell and 5 to keep: 15 are marked, then 5 of those are split off
      // and unmarked, which leaves 10.
      MarkBottom(a + AKeep, true);
      MarkBottom(AKeep, false);
      return;
    case drRandom: {
      const TRandomSeedGuard seed(DraftSeed);
      Draws(Count() % 7 + 1);
      Draws(a % 7 + 1);
      // The animals to keep are marked along with those to sell and then released at random. If 12
      // are flagged, none marked, with 10 to sell and 5 to keep, all 12 are marked and 7 stay so.
      int32_t c = a + AKeep;
      while (c > 0 && HoldsAnimals()) {
        THerdCell* cell = PickRandomCell(false);
        if (!cell) break;
        if (cell->GetNumber() > c) SplitCell(cell, c);
        // Once the flagged, unmarked animals run out, empty cells are picked and marked without
        // lowering c; each pass uses up a candidate, so the loop ends.
        cell->SetMarked(true);
        c -= cell->GetNumber();
      }
      int32_t k = AKeep;
      while (k > 0 && HoldsAnimals()) {
        THerdCell* cell = PickRandomCell(true);
        if (!cell) break;
        if (cell->GetNumber() > k) SplitCell(cell, k);
        cell->SetMarked(false);
        k -= cell->GetNumber();
      }
      return;
    }
    case drAll:
      return;
  }
}

void THerd::MarkForDrafting1(int32_t ASell) {
  // The males get the remainder, so rounding loses no animal: 200 at 60 percent females gives 120
  // and 80. A sex with too few animals is not made up from the other.
  const int32_t females = RoundToInt32(static_cast<double>(ASell) * PctFemale1() / 100);
  UnflagAll();
  FlagByState(hsFemale);
  MarkForDrafting(0, females, drRandom);
  UnflagAll();
  FlagByState(hsMale);
  MarkForDrafting(0, ASell - females, drRandom);
}

void THerd::DraftMarked(THerd* ASold) {
  // ASold must be another herd, since clearing this one would destroy the cells about to be sorted
  // out.
  if (ASold) ASold->Clear();
  std::vector<std::unique_ptr<THerdCell>> kept;
  kept.reserve(FCells.size());
  for (auto& cell : FCells) {
    if (!cell->GetMarked()) {
      kept.push_back(std::move(cell));
      continue;
    }
    if (ASold) {
      // The cell itself goes over, as a copy of it would.
      cell->SetHerd(ASold);
      ASold->FCells.push_back(std::move(cell));
      ASold->CellChanged();
    }
  }
  // Without ASold the marked cells are still in the old list and are destroyed here, so pointers
  // to them end.
  FCells = std::move(kept);
  CellChanged();
}
