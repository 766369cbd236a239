// The reproduction step of the Oresvane fill: replacement, scanning, tailing and weaning of beef cows, calves and
// dairy grazers, and of hoggets and mixed-age ewes.

#include <cstdint>

#include "analysis/ovn_data.h"
#include "analysis/ovn_results.h"
#include "common/number_format.h"
#include "model/calendar/month_range.h"
#include "model/core/plan.h"
#include "model/events/acquire.h"
#include "model/events/event_list.h"
#include "model/events/event_set.h"
#include "model/events/mate_birth.h"
#include "model/events/mate_mate.h"
#include "model/events/mate_wean.h"
#include "model/events/mating.h"
#include "model/events/mating_list.h"
#include "model/events/mating_year.h"
#include "model/events/mating_year_list.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/ent_exclusions.h"
#include "model/stock/mob.h"
#include "model/stock/mob_class.h"
#include "model/stock/mob_list.h"
#include "model/stock/mob_period_list.h"
#include "model/stock/mob_period_list_set.h"
#include "model/stock/mob_period_set.h"
#include "model/stock/sex_object.h"

using ovn::Add;
using ovn::N;

namespace {

// Selects matings by species, mob and weaning date, adds up their scanning, birth and weaning
// records weighted by the number mated, and divides the sums into rates, mean dates and mean
// weights. One template does the selection and passes each mating on with flags for the stages
// that count; the lambdas in the fill do the adding. Each stage keeps its own mated count, so an
// enterprise that leaves a stage out drops from both sides of that stage's ratios. Heifer
// replacement is worked apart, from mob numbers and events instead of matings.
constexpr double kCalvingDays = 279;    // mating to the start of calving
constexpr double kLambingDays = 147;    // mating to the start of lambing

// Which stages of a selected mating count for the reference year: each is excluded on its own.
struct TStages {
  // True when the stage counts, the reverse of the exclusion it is read from.
  bool Scan, Birth, Wean;
};

// Visits, for every mob of the enterprises of ASpecies that AMob accepts, the matings of its apparent mating years
// weaned within the display range (every one in a long-term model). A mating year hands out its mating with its own
// dates written in, so each is read before the next is asked for.
template <class TMobTest, class TVisit>
void ForEachSelectedMating(TPlan& APlan, const TMonthRange& ADisplay, int AYear, bool ALongTerm, TSpecies ASpecies,
                   TMobTest AMob, TVisit AVisit) {
  const TEnterpriseList& enterprises = APlan.GetEnterprises();
  for (int e = 0; e < enterprises.GetCount(); ++e) {
    TEnterprise& enterprise = *enterprises.GetEnterprise(e);
    if (enterprise.GetSpecies() != ASpecies) continue;
    const TEntExclusions& exclusions = enterprise.GetExclusions();
    // Read once for each enterprise, since the exclusions belong to the enterprise and the
    // reference year and are the same for all its mobs.
    const TStages stages{!exclusions.GetExclusion(extScan, AYear), !exclusions.GetExclusion(extBirth, AYear),
                         !exclusions.GetExclusion(extWean, AYear)};
    const TMobList& mobs = enterprise.GetMobs();
    for (int m = 0; m < mobs.GetCount(); ++m) {
      TMob& mob = *mobs.GetMob(m);
      TMatingList* matings = mob.GetMatings();
      // The null test comes first: a mob without a mating list is passed over without asking the
      // caller's test.
      if (!matings || !AMob(mob)) continue;
      TMatingYearList& years = matings->GetApparent();
      for (int i = 0; i < years.Count(); ++i) {
        TMating* mating = years.GetItem(i)->GetMating();
        if (!mating) continue;
        // The weaning date decides for all three stages. A mating weaned within the range
        // therefore also brings in its scanning and birth, even if those fell before the range
        // began.
        if (!ALongTerm && !ADisplay.GetDateInRange(mating->GetWeanDate())) continue;
        AVisit(enterprise, *mating, stages);
      }
    }
  }
}

// The mean day of the year of a date sum over a head count, halves to the even day.
float MeanMatingDay(float ASum, int32_t ACount) { return static_cast<float>(RoundHalfEven(double{ASum} / ACount)); }

}  // namespace

void TOvnData::FillReproduction(const TContext& AContext) {
  TPlan& plan = AContext.Plan;
  const TEnterpriseList& enterprises = plan.GetEnterprises();
  // Fixes the plan, range, year and long-term arguments, so that the blocks below differ only in
  // species, mob test and what they add up.
  const auto each = [&](TSpecies ASpecies, auto AMob, auto AVisit) {
    ForEachSelectedMating(plan, AContext.Display, AContext.Year, AContext.LongTerm, ASpecies, AMob, AVisit);
  };

  // Heifer replacement: the mixed-age cows sold or dead over those at the start.
  float opening = 0, out = 0;
  for (int e = 0; e < enterprises.GetCount(); ++e) {
    const TEnterprise& enterprise = *enterprises.GetEnterprise(e);
    if (enterprise.GetSpecies() != spBeef) continue;
    const TMobList& mobs = enterprise.GetMobs();
    for (int m = 0; m < mobs.GetCount(); ++m) {
      const TMob& mob = *mobs.GetMob(m);
      if (!mob.GetMixedAge() || !mob.GetMobClass().GetSex().IsFemale()) continue;
      // The number at the start of the display range is the divisor, and the sales and deaths
      // added to the other sum come from the display events of the same mobs.
      Add(opening, mob.GetMobPeriods().GetAllUnits()->GetDisplay().InitialNumber());
      const TEventSet& events = mob.GetEvents().GetDisplay();
      Add(out, events.SaleNumber(saMain) + events.DeathNumber2(saMain));
    }
  }
  // Caps the rate at 100, as sales and deaths can exceed the opening number when cows also enter
  // during the range. From 200 cows at the start, 30 sold and 5 dead give 17.5.
  if (out > opening) out = opening;
  if (opening > 0) Set(401, static_cast<float>(double{out} / opening * 100), "100 * " + N(out) + "/" + N(opening));

  // Mixed-age cows, whatever their class.
  {
    // Three mated counts are kept, one for each stage. A single count would include cows of
    // enterprises whose stage is excluded and pull that stage's rate down.
    int32_t mated = 0, birthMated = 0, tailed = 0, weanMated = 0, weaned = 0;
    float pregnant = 0, days = 0;
    each(
        spBeef, [](const TMob& AMob) { return AMob.GetMixedAge(); },
        [&](TEnterprise&, TMating& AMating, const TStages& AStages) {
          if (AStages.Scan) {
            mated += AMating.GetMate().GetMateNum();
            Add(pregnant, AMating.GetMate().GetPregNum());
          }
          if (AStages.Birth) {
            const int32_t count = AMating.GetBirth().GetMatedCount();
            birthMated += count;
            tailed += AMating.GetBirth().GetTailNum();
            // The mating date plus 279 days gives the start of calving. Mating on 1 December, day
            // 335, leads to day 614, which is day 249 of the next year, 6 September, when no leap
            // day falls between.
            Add(days, static_cast<double>(DayOfYear365(AMating.GetMateDate() + kCalvingDays)) * count);
          }
          if (AStages.Wean) {
            weanMated += AMating.GetWean().GetMatedCount();
            weaned += AMating.GetWean().GetWeanNum();
          }
        });
    if (mated > 0) Set(402, static_cast<float>(pregnant * 100.0 / mated), "100 *" + N(pregnant) + "/" + N(mated));
    if (birthMated > 0) {
      // The factor is 100.0 and not 100, so two integer counts are divided as doubles: 170 tailed
      // of 200 mated gives 85 and not a truncated quotient.
      Set(403, static_cast<float>(tailed * 100.0 / birthMated), "100 *" + N(tailed) + "/" + N(birthMated));
      Set(404, MeanMatingDay(days, birthMated), N(days) + "/" + N(birthMated));
    }
    if (weanMated > 0) Set(405, static_cast<float>(weaned * 100.0 / weanMated), "100 *" + N(weaned) + "/" + N(weanMated));
  }

  // Calves weaned, and the empty rate of dairy grazers.
  {
    int32_t weanMated = 0, grazersMated = 0;
    float weight = 0, pregnant = 0;
    each(
        spBeef, [](const TMob&) { return true; },
        [&](TEnterprise& AEnterprise, TMating& AMating, const TStages& AStages) {
          if (AStages.Wean) {
            const int32_t count = AMating.GetWean().GetMatedCount();
            weanMated += count;
            // The mean weight of each mating is weighted by its mated count and not by the calves
            // weaned, and the same count is the divisor of 508.
            Add(weight, static_cast<double>(AMating.GetWean().GetWtMean()) * count);
          }
          if (AEnterprise.GetCategory() == ovn::kGrazersCategory && AStages.Scan) {
            const int32_t count = AMating.GetMate().GetMateNum();
            grazersMated += count;
            // The pregnancy percentage is weighted by the cows mated, so the sum divided by the
            // count is a percentage already and needs no factor of 100.
            Add(pregnant, static_cast<double>(count) * AMating.GetMate().GetPregPct());
          }
        });
    if (weanMated > 0) Set(508, static_cast<float>(double{weight} / weanMated), N(weight) + "/" + N(weanMated));
    if (grazersMated > 0) {
      double rate = double{pregnant} / grazersMated;
      // Keeps the pregnancy rate within 0 to 100, so the empty rate taken from it stays there too.
      // For 120 cows at 90 and 80 at 95 the rate is 18400 / 200 = 92, which leaves 8 empty.
      rate = rate < 0 ? 0 : rate > 100 ? 100 : rate;
      Set(515, static_cast<float>(100 - rate), "100 - (" + N(pregnant) + "/" + N(grazersMated) + ")");
    }
  }

  // Hoggets (first pass) and mixed-age ewes (second pass).
  for (const bool mixedAge : {false, true}) {
    // Declared inside the loop, so the ewe pass starts from zero and carries nothing over from the
    // hoggets.
    int32_t mated = 0, birthMated = 0, tailed = 0, weanMated = 0, weaned = 0;
    float empty = 0, efficiency = 0, pregnant = 0, mateWeight = 0, tailLoss = 0, days = 0, weanWeight = 0, loss = 0;
    each(
        spSheep, [mixedAge](const TMob& AMob) { return AMob.GetMixedAge() == mixedAge; },
        [&](TEnterprise&, TMating& AMating, const TStages& AStages) {
          if (AStages.Scan) {
            const TMateMate& mate = AMating.GetMate();
            const int32_t count = mate.GetMateNum();
            mated += count;
            // The scanning percentage is turned into an empty rate mating by mating, before it is
            // weighted and summed.
            Add(empty, static_cast<double>(EmptyRateFromScanning(mate.GetPregPct())) * count);
            Add(efficiency, static_cast<double>(mate.GetBreedEffic()) * count);
            // Already a number and not a rate, so it is added without the mated count as weight.
            Add(pregnant, mate.GetPregNum());
            Add(mateWeight, static_cast<double>(count) * mate.GetMateWt());
          }
          if (AStages.Birth) {
            TMateBirth& birth = AMating.GetBirth();
            const int32_t count = birth.GetMatedCount();
            birthMated += count;
            Add(tailLoss, static_cast<double>(birth.GetTailLoss()) * count);
            tailed += birth.GetTailNum();
            // As for calving, with 147 days: mating on 1 April, day 91, gives day 238, 26 August.
            Add(days, static_cast<double>(DayOfYear365(AMating.GetMateDate() + kLambingDays)) * count);
          }
          if (AStages.Wean) {
            TMateWean& wean = AMating.GetWean();
            const int32_t count = wean.GetMatedCount();
            weanMated += count;
            weaned += wean.GetWeanNum();
            Add(weanWeight, static_cast<double>(count) * wean.GetWtMean());
            // The overall loss belongs to the whole mating but is counted with the weaning stage,
            // so it is weighted by the mated count of the weaning record.
            Add(loss, static_cast<double>(AMating.OverallLoss()) * count);
          }
        });
    // Gives the indicator number for the current pass, the hogget number first and the mixed-age
    // number second; swapping the two would store each group's figure under the other's number.
    const auto pick = [mixedAge](int AHogget, int AMixedAge) { return mixedAge ? AMixedAge : AHogget; };
    if (mated > 0) {
      Set(pick(418, 427), static_cast<float>(double{empty} / mated), N(empty) + "/" + N(mated));
      Set(pick(423, 431), static_cast<float>(double{efficiency} / mated), N(efficiency) + "/" + N(mated));
      Set(pick(424, 432), static_cast<float>(pregnant * 100.0 / mated), "100 *" + N(pregnant) + "/" + N(mated));
      Set(pick(539, 538), static_cast<float>(double{mateWeight} / mated), N(mateWeight) + "/" + N(mated));
    }
    if (birthMated > 0) {
      Set(pick(419, 428), static_cast<float>(double{tailLoss} / birthMated), N(tailLoss) + "/" + N(birthMated));
      Set(pick(417, 426), static_cast<float>(tailed * 100.0 / birthMated), "100 * " + N(tailed) + "/" + N(birthMated));
      Set(pick(422, 434), MeanMatingDay(days, birthMated), N(days) + "/" + N(birthMated));
    }
    if (weanMated > 0) {
      Set(pick(420, 429), static_cast<float>(double{loss} / weanMated), N(loss) + "/" + N(weanMated));
      Set(pick(425, 433), static_cast<float>(weaned * 100.0 / weanMated), "100 * " + N(weaned) + "/" + N(weanMated));
      Set(pick(421, 430), static_cast<float>(double{weanWeight} / weanMated), N(weanWeight) + "/" + N(weanMated));
    }
  }

  // Lamb growth from docking to weaning.
  int32_t weanMated = 0;
  float growth = 0;
  each(
      spSheep, [](const TMob&) { return true; },
      [&](TEnterprise&, TMating& AMating, const TStages& AStages) {
        if (!AStages.Wean) return;
        const int32_t count = AMating.GetWean().GetMatedCount();
        weanMated += count;
        Add(growth, static_cast<double>(count) * AMating.LactLWG());
      });
  // 300 mated at a growth of 0.25 and 100 at 0.21 sum to 96, and 96 * 1000 / 400 gives 240.
  if (weanMated > 0) Set(543, static_cast<float>(growth * 1000.0 / weanMated), "1000 * " + N(growth) + "/" + N(weanMated));
}
