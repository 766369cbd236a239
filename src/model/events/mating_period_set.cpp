/*
 * Works out reproduction results for a set of months from the figures of its mating periods.
 * Counts are added up, while weights and growth are averaged by the head count they belong to, so
 * that a large month weighs more than a small one. Percentages, losses and efficiencies are then
 * built from those totals rather than averaged from monthly ratios. Nothing is kept between calls,
 * so each result follows the periods as they stand.
 */
#include "model/events/mating_period_set.h"

#include "common/text/date_time_format.h"
#include "model/events/mating_period.h"

namespace mating_report {

namespace {

// The sum takes the type AValue returns, so counts add as integers and weights as floats.
// GetPeriod(0) inside decltype is not evaluated, so an empty set is fine and sums to 0.
template <class TValue>
auto SumOverSetPeriods(const TMatingPeriodSet& ASet, TValue AValue) {
  decltype(AValue(*ASet.GetPeriod(0))) sum{};
  for (int i = 0; i < ASet.GetCount(); ++i) sum += AValue(*ASet.GetPeriod(i));
  return sum;
}

// A period value weighted by a period count, summed in a float, over the set's total of that count.
template <class TValue, class TWeight>
float WeightedOverPeriods(const TMatingPeriodSet& ASet, TValue AValue, TWeight AWeight) {
  // With 100 head at 60 kg and 300 at 64 kg the sum is 6000 + 19200 = 25200, and over 400 head the
  // mean is 63 kg, not the plain 62.
  const int32_t total = SumOverSetPeriods(ASet, AWeight);
  if (total <= 0) return 0;
  const float sum = SumOverSetPeriods(ASet, [&](const TMatingPeriod& P) {
    return AValue(P) * static_cast<float>(AWeight(P));
  });
  return sum / static_cast<float>(total);
}

// The test also catches a negative divisor, so callers need no check of their own for months
// without dams or weights.
float Ratio(float ANumerator, float ADivisor) { return ADivisor <= 0 ? 0 : ANumerator / ADivisor; }

// Stops at the first period that fails the test.
template <class TTest>
bool AllSetPeriods(const TMatingPeriodSet& ASet, TTest ATest) {
  for (int i = 0; i < ASet.GetCount(); ++i)
    if (!ATest(*ASet.GetPeriod(i))) return false;
  return true;
}

}  // namespace

// The cast is unchecked, so the set must hold nothing but mating periods.
TMatingPeriod* TMatingPeriodSet::GetPeriod(int AIndex) const { return static_cast<TMatingPeriod*>(GetItem(AIndex)); }

bool TMatingPeriodSet::Any() const { return MateNum() > 0 || TailNum() > 0 || WeanNum() > 0; }

int32_t TMatingPeriodSet::MateNum() const {
  return SumOverSetPeriods(*this, [](const TMatingPeriod& P) { return P.MateNum(); });
}

int32_t TMatingPeriodSet::PregNum() const {
  return SumOverSetPeriods(*this, [](const TMatingPeriod& P) { return P.PregNum(); });
}

int32_t TMatingPeriodSet::TailNum() const {
  return SumOverSetPeriods(*this, [](const TMatingPeriod& P) { return P.TailNum(); });
}

int32_t TMatingPeriodSet::TailMatedNum() const {
  return SumOverSetPeriods(*this, [](const TMatingPeriod& P) { return P.TailMatedNum(); });
}

int32_t TMatingPeriodSet::WeanNum() const {
  return SumOverSetPeriods(*this, [](const TMatingPeriod& P) { return P.WeanNum(); });
}

int32_t TMatingPeriodSet::WeanMatedNum() const {
  return SumOverSetPeriods(*this, [](const TMatingPeriod& P) { return P.WeanMatedNum(); });
}

int32_t TMatingPeriodSet::WeanWinteredNum() const {
  return SumOverSetPeriods(*this, [](const TMatingPeriod& P) { return P.WeanWinteredNum(); });
}

int32_t TMatingPeriodSet::WinterNum() const {
  return SumOverSetPeriods(*this, [](const TMatingPeriod& P) { return P.WinterNum(); });
}

// The weight must be paired with the same count the period itself weights by; another count would
// no longer give the mean per head.
float TMatingPeriodSet::MateWt() const {
  return WeightedOverPeriods(
      *this, [](const TMatingPeriod& P) { return P.MateWt(); }, [](const TMatingPeriod& P) { return P.MateNum(); });
}

float TMatingPeriodSet::WeanStdWt() const {
  return WeightedOverPeriods(
      *this, [](const TMatingPeriod& P) { return P.WeanStdWt(); }, [](const TMatingPeriod& P) { return P.WeanNum(); });
}

float TMatingPeriodSet::WeanGrowth() const {
  return WeightedOverPeriods(
      *this, [](const TMatingPeriod& P) { return P.WeanGrowth(); },
      [](const TMatingPeriod& P) { return P.WeanNum(); });
}

// Weighted by dams, not by the young weaned as the other two weaning means are, because this is a
// weight of the dams.
float TMatingPeriodSet::WeanDamWt() const {
  return WeightedOverPeriods(
      *this, [](const TMatingPeriod& P) { return P.WeanDamWt(); },
      [](const TMatingPeriod& P) { return P.WeanMatedNum(); });
}

// 90 pregnant of 120 mated gives 9000 / 120 = 75.
float TMatingPeriodSet::PregPct() const {
  const int32_t mated = MateNum();
  if (mated <= 0) return 0;
  // The product is an integer, as the reports have always worked it; 64 bits so no head count can overflow it.
  const int64_t product = int64_t{PregNum()} * 100;
  return static_cast<float>(product) / static_cast<float>(mated);
}

// The divisor is the dams mated as counted at tailing, not MateNum, so this percentage can rest on
// another number of dams than PregPct does.
float TMatingPeriodSet::TailPct() const {
  return Ratio(static_cast<float>(TailNum()) * 100, static_cast<float>(TailMatedNum()));
}

float TMatingPeriodSet::WeanPct() const {
  return Ratio(static_cast<float>(WeanNum()) * 100, static_cast<float>(WeanMatedNum()));
}

// A pregnancy percentage of 150 at a mating weight of 60 kg gives 2.5.
float TMatingPeriodSet::ScanningIndex() const { return Ratio(PregPct(), MateWt()); }

// Weaning 120 percent after a pregnancy percentage of 150 gives 12000 / 150 = 80.
float TMatingPeriodSet::Survival() const { return Ratio(WeanPct() * 100, PregPct()); }

// Compares percentages, not head counts, as the two stages may have different dam numbers. From
// 150 to 135 the loss is 15 * 100 / 150 = 10 percent; it turns negative when the tailing
// percentage is the higher.
float TMatingPeriodSet::LossesPregToTail() const {
  const float preg = PregPct();
  return Ratio((preg - TailPct()) * 100, preg);
}

float TMatingPeriodSet::LossesPregToWean() const {
  const float preg = PregPct();
  return Ratio((preg - WeanPct()) * 100, preg);
}

// The loss is relative to the tailing percentage, so it does not add up with LossesPregToTail to
// give LossesPregToWean.
float TMatingPeriodSet::LossesTailToWean() const {
  const float tail = TailPct();
  return Ratio((tail - WeanPct()) * 100, tail);
}

// 120 young of 30 kg from 100 dams of 60 kg give 360000 / 6000 = 60.
float TMatingPeriodSet::DamEfficiency() const {
  return Ratio(static_cast<float>(WeanNum()) * WeanStdWt() * 100, static_cast<float>(WeanMatedNum()) * WeanDamWt());
}

// Differs from DamEfficiency in the dam weight alone: the number of dams is still the one at
// weaning.
float TMatingPeriodSet::EweEfficiency() const {
  return Ratio(static_cast<float>(WeanNum()) * WeanStdWt() * 100, static_cast<float>(WeanMatedNum()) * MateWt());
}

double TMatingPeriodSet::BirthDate() const {
  const int32_t tailed = TailNum();
  if (tailed <= 0) return 0;
  const auto counts = [](const TMatingPeriod& P) { return P.TailNum() > 0 && P.BirthDate() > 0; };
  float sum = 0;
  for (int i = 0; i < GetCount(); ++i) {
    const TMatingPeriod& p = *GetPeriod(i);
    if (counts(p)) sum += static_cast<float>(p.BirthDate()) * static_cast<float>(p.TailNum());
  }
  const float mean = sum / static_cast<float>(tailed);
  // Each period's date is moved by whole years to lie within half a year of the first mean, so that births either
  // side of New Year average to a date beside them.
  sum = 0;
  // The first mean stays fixed during this pass, so the order of the periods does not decide which
  // year a date is moved to.
  for (int i = 0; i < GetCount(); ++i) {
    const TMatingPeriod& p = *GetPeriod(i);
    if (!counts(p)) continue;
    // With 300 tailed at day 1000 and 100 at day 1360 the first mean is 1090. Day 1360 lies 270
    // days after it and moves to 995, so the result is 399500 / 400 = 998.75.
    float b = static_cast<float>(p.BirthDate());
    while (b - mean > 182) b -= 365;
    while (b - mean < -182) b += 365;
    sum += b * static_cast<float>(p.TailNum());
  }
  return sum / static_cast<float>(tailed);
}

// A date of 0 means no birth date and must not be formatted as a calendar day.
std::string TMatingPeriodSet::BirthDateAsString() const {
  const double date = BirthDate();
  return date == 0 ? std::string() : FormatDateTime("dd mmm", date);
}

std::string TMatingPeriodSet::BirthDateYearAsString() const {
  const double date = BirthDate();
  return date == 0 ? std::string() : FormatDateTime("dd mmm yy", date);
}

// Each period in turn asks this of its own matings, so one mating without a scan makes the whole
// set false.
bool TMatingPeriodSet::HasActualScan() const {
  return AllSetPeriods(*this, [](const TMatingPeriod& P) { return P.HasActualScan(); });
}

bool TMatingPeriodSet::HasActualTail() const {
  return AllSetPeriods(*this, [](const TMatingPeriod& P) { return P.HasActualTail(); });
}

bool TMatingPeriodSet::HasActualWean() const {
  return AllSetPeriods(*this, [](const TMatingPeriod& P) { return P.HasActualWean(); });
}

}  // namespace mating_report
