/*
 * Sums up the matings grouped into one report period: head counts are added, while weights, growth
 * and birth dates are averaged by head. The figures pass through SumOverPeriodMatings, and the
 * three checks for actual records through AllPeriodMatings. Both reach the matings by GetMating,
 * which also sets the year view on the shared mating object. An empty period gives 0 for its sums
 * and means, but true for the checks.
 */
#include "model/events/mating_period.h"

#include "model/events/mate_birth.h"
#include "model/events/mate_mate.h"
#include "model/events/mate_scan.h"
#include "model/events/mate_wean.h"
#include "model/events/mating.h"
#include "model/events/mating_numbers.h"

namespace mating_report {

namespace {

// The sum of AValue over the matings of a period, in the type AValue gives (int32 counts, float weights).
template <class TValue>
auto SumOverPeriodMatings(const TMatingPeriod& APeriod, TValue AValue) {
  // The operand of decltype is not evaluated, so an empty period never reaches GetMating(0), and
  // the sum starts at zero.
  decltype(AValue(*APeriod.GetMating(0))) sum{};
  for (int i = 0; i < APeriod.MatingCount(); ++i) sum += AValue(*APeriod.GetMating(i));
  return sum;
}

// A sum weighted by a count, over that count's total; 0 when the total is not above 0.
float WeightedMean(float AWeightedSum, int32_t ATotal) {
  // Two matings of 100 and 300 head at weights 40 and 50 give 19000 / 400 = 47.5. The total must
  // be of the same count that weighted the sum.
  return ATotal <= 0 ? 0 : AWeightedSum / static_cast<float>(ATotal);
}

template <class TTest>
bool AllPeriodMatings(const TMatingPeriod& APeriod, TTest ATest) {
  // Stops at the first mating that fails; with no matings the answer is true.
  for (int i = 0; i < APeriod.MatingCount(); ++i)
    if (!ATest(*APeriod.GetMating(i))) return false;
  return true;
}

}  // namespace

TMatingPeriod::TMatingPeriod(TPeriodList* AParent) : TPeriod(AParent) {}

TMating* TMatingPeriod::GetMating(int AIndex) const {
  // A negative index becomes a huge size_t, so at() throws for it just as for one past the end.
  TMating* mating = FMatings.at(static_cast<size_t>(AIndex));
  // Changes the mating itself although this method is const: a caller that holds another year's
  // view of it must save and restore YearsBack.
  mating->YearsBack = 0;
  return mating;
}

int32_t TMatingPeriod::MateNum() const {
  return SumOverPeriodMatings(*this, [](TMating& M) { return M.GetMate().GetMateNum(); });
}

float TMatingPeriod::MateWt() const {
  const float sum = SumOverPeriodMatings(
      *this, [](TMating& M) { return M.GetMate().GetMateWt() * static_cast<float>(M.GetMate().GetMateNum()); });
  return WeightedMean(sum, MateNum());
}

int32_t TMatingPeriod::PregNum() const {
  return SumOverPeriodMatings(*this, [](TMating& M) { return M.GetMate().GetPregNum(); });
}

int32_t TMatingPeriod::TailMatedNum() const {
  return SumOverPeriodMatings(*this, [](TMating& M) { return M.GetBirth().GetMatedCount(); });
}

int32_t TMatingPeriod::TailNum() const {
  return SumOverPeriodMatings(*this, [](TMating& M) { return M.GetBirth().GetTailNum(); });
}

int32_t TMatingPeriod::WeanMatedNum() const {
  return SumOverPeriodMatings(*this, [](TMating& M) { return M.GetWean().GetMatedCount(); });
}

int32_t TMatingPeriod::WeanWinteredNum() const {
  return SumOverPeriodMatings(*this, [](TMating& M) { return M.GetWean().GetWinteredCount(); });
}

int32_t TMatingPeriod::WeanNum() const {
  return SumOverPeriodMatings(*this, [](TMating& M) { return M.GetWean().GetWeanNum(); });
}

float TMatingPeriod::WeanStdWt() const {
  const float sum = SumOverPeriodMatings(
      *this, [](TMating& M) { return M.WeanStdWt() * static_cast<float>(M.GetWean().GetWeanNum()); });
  return WeightedMean(sum, WeanNum());
}

float TMatingPeriod::WeanDamWt() const {
  // Weighted by the mated count at weaning, not by the number weaned as in WeanStdWt, hence the
  // division by WeanMatedNum.
  const float sum = SumOverPeriodMatings(
      *this, [](TMating& M) { return M.WeanDamWt() * static_cast<float>(M.GetWean().GetMatedCount()); });
  return WeightedMean(sum, WeanMatedNum());
}

float TMatingPeriod::WeanGrowth() const {
  const float sum = SumOverPeriodMatings(
      *this, [](TMating& M) { return M.LactLWG() * static_cast<float>(M.GetWean().GetWeanNum()); });
  return WeightedMean(sum, WeanNum());
}

int32_t TMatingPeriod::WinterNum() const {
  // Reads a count that is not stored with the mating: TMatingNumbers::CalculateMatedCounts has to
  // have set its model count first.
  return SumOverPeriodMatings(*this, [](TMating& M) { return M.GetNumbers().GetMidWinter().GetCount(); });
}

double TMatingPeriod::BirthDate() const {
  const int32_t tailed = TailNum();
  // A period with nothing tailed returns 0, which callers must not take for a real date. Otherwise
  // day 1000 with 100 tailed and day 1030 with 200 give 1020.
  if (tailed <= 0) return 0;
  // A day number times a head count is beyond a float's whole numbers: summed as dates are held.
  const double sum =
      SumOverPeriodMatings(*this, [](TMating& M) { return M.GetBirthDate() * M.GetBirth().GetTailNum(); });
  return sum / tailed;
}

bool TMatingPeriod::HasActualScan() const {
  return AllPeriodMatings(*this, [](TMating& M) { return M.GetScan().GetScanned(); });
}

bool TMatingPeriod::HasActualTail() const {
  // Holds only where the tailing number itself is the user's entry; a mating whose user field is
  // anything else makes the whole period false.
  return AllPeriodMatings(*this, [](TMating& M) { return M.GetBirth().GetUserField() == ufTailNum; });
}

bool TMatingPeriod::HasActualWean() const {
  return AllPeriodMatings(*this, [](TMating& M) { return M.GetWean().GetUserField() == ufWeanNum; });
}

}  // namespace mating_report
