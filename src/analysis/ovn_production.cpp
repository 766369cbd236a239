// The sale, growth and stocking step of the Oresvane fill: finishing sales, lamb sales, growth rates, dairy grazers,
// live weight produced, stock wintered, the breeding and exotic shares and the product made.

#include <cstdint>

#include "analysis/farm_production_data.h"
#include "analysis/farm_production_row.h"
#include "analysis/ovn_data.h"
#include "analysis/ovn_results.h"
#include "analysis/prod_data.h"
#include "analysis/prod_field.h"
#include "analysis/prod_period.h"
#include "common/number_format.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/core/plan.h"
#include "model/events/acquire.h"
#include "model/events/dispose_age.h"
#include "model/events/event_list.h"
#include "model/events/event_set.h"
#include "model/events/mob_event.h"
#include "model/events/mob_event_type.h"
#include "model/events/sale.h"
#include "model/periods/compound_field.h"
#include "model/periods/simple_field.h"
#include "model/stock/breed_object.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/ent_exclusions.h"
#include "model/stock/mob.h"
#include "model/stock/mob_class.h"
#include "model/stock/mob_list.h"
#include "model/stock/sex_object.h"
#include "model/stock/sex_type.h"

using ovn::Add;
using ovn::N;

namespace {

// Walks the plan's enterprises and mobs, sums heads, weights, dates or energy from their sales and
// stock results, and divides the sums into indicators. Dividing totals, not averaging ratios,
// makes a large mob or sale weigh more than a small one. The two visitor templates carry the walk
// over mobs and over valid sales, and each block passes them lambdas that add to sums local to
// that block. The last blocks draw on production trees and the reconciliation, which are built
// here from the plan. Quotients are set only when their divisor is positive.
constexpr float kLambMonths = 12;     // younger than this a sheep sells as a lamb

// Visits every mob of every enterprise, in list order.
template <class TVisit>
void ForEachPlanMob(const TPlan& APlan, TVisit AVisit) {
  const TEnterpriseList& enterprises = APlan.GetEnterprises();
  for (int e = 0; e < enterprises.GetCount(); ++e) {
    TEnterprise& enterprise = *enterprises.GetEnterprise(e);
    const TMobList& mobs = enterprise.GetMobs();
    for (int m = 0; m < mobs.GetCount(); ++m) AVisit(enterprise, *mobs.GetMob(m));
  }
}

// Visits the sales among the mob's display events that are not struck out.
template <class TVisit>
void ForEachDisplaySale(const TMob& AMob, TVisit AVisit) {
  // The type test has to come before the cast, which is not checked at run time.
  for (TMobEvent* event : AMob.GetEvents().GetDisplay().GetEvents())
    if (event->GetEventType() == etSale && !event->GetIsNull()) AVisit(static_cast<TSale&>(*event));
}

// The day of the year of the mean date of a date × head sum, the mean date taken to the nearest day (halves to even).
float MeanSaleDay(float ADateSum, float AHead) {
  // Averages full dates and only then takes the day of the year, so sales on both sides of 1
  // January average to a day near the new year and not to midyear. For 40 head on date 100 and 60
  // on date 110 the sum is 10600 and the mean date 106. AHead must be above zero.
  return static_cast<float>(DayOfYear365(RoundHalfEven(double{ADateSum} / AHead)));
}

float DailyOf(const TSimpleField& AField) { return AField.GetDaily(); }

}  // namespace

void TOvnData::FillProduction(const TContext& AContext) {
  TPlan& plan = AContext.Plan;
  const TMonthRange& display = AContext.Display;

  // Finishing sales to works: heifers, steers and lambs, leaving the mixed-age female mobs out.
  {
    float lambs = 0, lambCarcass = 0, heifers = 0, heiferDates = 0, heiferCarcass = 0, steers = 0, steerDates = 0,
          steerCarcass = 0;
    ForEachPlanMob(plan, [&](TEnterprise& AEnterprise, TMob& AMob) {
      const TSpecies species = AEnterprise.GetSpecies();
      if (species != spSheep && species != spBeef) return;
      const TSexObject& sex = AMob.GetMobClass().GetSex();
      // Both conditions are needed to drop a mob: a mixed-age male mob and a female mob of a
      // single age still count.
      if (AMob.GetMixedAge() && sex.IsFemale()) return;
      ForEachDisplaySale(AMob, [&](TSale& ASale) {
        if (ASale.GetDest() != sdWorks) return;
        // Takes the saMain part of the sale; the head and carcass weight of its other parts are
        // not added.
        const TDisposeAge& adults = *ASale.GetSold(saMain);
        const auto head = static_cast<float>(adults.GetNumber());
        const double date = ASale.GetEventDate();
        // Sheep of four sexes share one age test, while heifers and steers are told apart by sex
        // alone, whatever their age. Cattle of another sex fall through to the default and count
        // nowhere.
        switch (sex.GetSex()) {
          case sxEwe:
          case sxRam:
          case sxWether:
          case sxMixedSheep:
            // The age is taken on the day of the sale, so one mob may sell lambs early in the
            // range and older sheep later. A sheep of exactly 12 months no longer counts.
            if (AMob.GetAgeByDate(date) < kLambMonths) {
              Add(lambs, head);
              Add(lambCarcass, adults.GetTotalCarcWt());
            }
            break;
          case sxHeifer:
            Add(heifers, head);
            // Weighted by head, to be divided by the same head count in MeanSaleDay.
            Add(heiferDates, date * head);
            Add(heiferCarcass, adults.GetTotalCarcWt());
            break;
          case sxSteer:
            Add(steers, head);
            Add(steerDates, date * head);
            Add(steerCarcass, adults.GetTotalCarcWt());
            break;
          default:
            break;
        }
      });
    });
    if (heifers > 0) {
      Set(504, MeanSaleDay(heiferDates, heifers), N(heiferDates) + "/" + N(heifers));
      // Two sales of 10 head at 2400 and 30 head at 7800 in total carcass weight give 10200 / 40 =
      // 255.
      Set(506, static_cast<float>(double{heiferCarcass} / heifers), N(heiferCarcass) + "/" + N(heifers));
    }
    if (steers > 0) {
      Set(505, MeanSaleDay(steerDates, steers), N(steerDates) + "/" + N(steers));
      Set(507, static_cast<float>(double{steerCarcass} / steers), N(steerCarcass) + "/" + N(steers));
    }
    if (lambs > 0) Set(540, static_cast<float>(double{lambCarcass} / lambs), N(lambCarcass) + "/" + N(lambs));
  }

  // Lamb sales to any destination.
  {
    // Wider than the block above: mixed-age ewe mobs are not skipped and no destination is left
    // out. The head sent to works is summed apart, for use as a share of all lambs sold.
    float head = 0, dates = 0, liveWt = 0, works = 0;
    ForEachPlanMob(plan, [&](TEnterprise& AEnterprise, TMob& AMob) {
      if (AEnterprise.GetSpecies() != spSheep) return;
      ForEachDisplaySale(AMob, [&](TSale& ASale) {
        const double date = ASale.GetEventDate();
        if (AMob.GetAgeByDate(date) >= kLambMonths) return;
        const TDisposeAge& adults = *ASale.GetSold(saMain);
        const auto n = static_cast<float>(adults.GetNumber());
        Add(head, n);
        Add(dates, date * n);
        Add(liveWt, adults.GetTotalLiveWt());
        if (ASale.GetDest() == sdWorks) Add(works, n);
      });
    });
    if (head > 0) {
      Set(542, MeanSaleDay(dates, head), N(dates) + "/" + N(head));
      Set(541, static_cast<float>(double{liveWt} / head), N(liveWt) + "/" + N(head));
      // 1200 of 1500 lambs sent to works gives 80.
      Set(545, static_cast<float>(works * 100.0 / head), "100 *" + N(works) + "/" + N(head));
    }
  }

  const TEnterpriseList& enterprises = plan.GetEnterprises();

  // Cattle growth.
  {
    // Both sums are daily figures over the display range, so their quotient is the gain per head
    // per day. Enterprises of 100 head gaining 80 a day and 50 head gaining 25 give 105 / 150 =
    // 0.7.
    float head = 0, gain = 0;
    for (int e = 0; e < enterprises.GetCount(); ++e) {
      const TEnterprise& enterprise = *enterprises.GetEnterprise(e);
      if (enterprise.GetSpecies() != spBeef) continue;
      const TStockSubData& onFarm = ovn::DisplayStock(enterprise.GetStockPeriods()).GetOnFarm();
      Add(head, DailyOf(onFarm.GetNumber()));
      Add(gain, DailyOf(onFarm.GetBodyWtGain()));
    }
    if (head > 0) Set(509, static_cast<float>(double{gain} / head), N(gain) + "/" + N(head));
  }

  // Lamb growth from weaning to sale: the months in which a mob is younger than a year.
  {
    float head = 0, gain = 0;
    const TMonthList& months = display.GetMonths();
    ForEachPlanMob(plan, [&](TEnterprise& AEnterprise, TMob& AMob) {
      // The weaning exclusion of the reference year drops the whole enterprise from this
      // indicator, with all its mobs and months.
      if (AEnterprise.GetSpecies() != spSheep || AEnterprise.GetExclusions().GetExclusion(extWean, AContext.Year))
        return;
      for (int i = 0; i < months.GetCount(); ++i) {
        const int code = months.GetMonth(i)->GetCode();
        // Tested month by month, so a mob that turns a year old within the range counts up to that
        // point and then drops out.
        if (AMob.GetAge1(code) >= kLambMonths) continue;
        // Null when there are no results for that month; skipping it leaves head and gain both
        // untouched, so the rate is not diluted.
        const TStockPeriodSet* month = AMob.GetStockPeriods().GetAllUnits()->GetMonthByCode(code, 0);
        if (!month) continue;
        const TStockSubData& onFarm = month->GetData().GetOnFarm();
        Add(head, DailyOf(onFarm.GetNumber()));
        Add(gain, DailyOf(onFarm.GetBodyWtGain()));
      }
    });
    // Months weigh by their head and not by their length. Daily figures of 200 head gaining 50 and
    // 100 head gaining 16 give 66 * 1000 / 300 = 220.
    if (head > 0) Set(544, static_cast<float>(gain * 1000.0 / head), "1000 *" + N(gain) + "/" + N(head));
  }

  // Dairy grazers and live weight produced, from production trees.
  {
    // One tree object is filled again for each grazing enterprise and last for the whole plan, so
    // its gain has to be read before the next fill.
    TProdData production;
    float gain = 0, head = 0;
    for (int e = 0; e < enterprises.GetCount(); ++e) {
      TEnterprise& enterprise = *enterprises.GetEnterprise(e);
      if (enterprise.GetSpecies() != spBeef || enterprise.GetCategory() != ovn::kGrazersCategory) continue;
      production.FillFromEnterprise(enterprise, -1, false);
      Add(gain, production.GetDisplay().GetLiveWt().GetGain());
      const TMobList& mobs = enterprise.GetMobs();
      for (int m = 0; m < mobs.GetCount(); ++m)
        Add(head, DailyOf(ovn::DisplayStock(mobs.GetMob(m)->GetStockPeriods()).GetOnFarm().GetNumber()));
    }
    if (head > 0) {
      // Held back when there are no grazers, although the divisor is the area, so that a farm
      // without them gets no zero here.
      if (FArea > 0) Set(513, static_cast<float>(double{gain} / FArea), N(gain) + "/" + N(FArea));
      Set(514, static_cast<float>(double{gain} / head), N(gain) + "/" + N(head));
    }
    // This fill covers the whole plan, so 518 includes the gain of every enterprise and not just
    // the grazers.
    production.FillFromPlan(plan, -1, false);
    const float produced = production.GetDisplay().GetLiveWt().GetGain();
    if (FArea > 0) Set(518, static_cast<float>(double{produced} / FArea), N(produced) + "/" + N(FArea));
  }

  // Stock wintered: July's intake as stock units over the whole display range, and July's live weight.
  {
    // July's intake is spread over its own days and then scaled up to the length of the display
    // range, as if the stock ate at July's rate throughout.
    const int rangeDays = display.GetDays();
    float sheepSU = 0, beefSU = 0, allSU = 0, sheepLW = 0, beefLW = 0, allLW = 0;
    const TMonthList& months = display.GetMonths();
    for (int e = 0; e < enterprises.GetCount(); ++e) {
      const TEnterprise& enterprise = *enterprises.GetEnterprise(e);
      for (int i = 0; i < months.GetCount(); ++i) {
        const TMonth& month = *months.GetMonth(i);
        // Compares the month of the year, not the month code, so a display range that holds two
        // Julys adds both.
        if (month.GetMonth() != 7) continue;
        const TStockPeriodSet* set = enterprise.GetStockPeriods().GetAllUnits()->GetMonthByCode(month.GetCode(), 0);
        if (!set) continue;
        const TStockData& results = set->GetData();
        // An intake of 62000 in the 31 days of July is 2000 a day, or 730000 over a range of 365
        // days; that is then divided by the energy of one stock unit. The cast to double keeps the
        // whole expression out of integer arithmetic.
        const auto su = static_cast<float>(double{ovn::MEEaten(results)} * rangeDays /
                                           (static_cast<double>(month.GetDays()) * ovn::kMEPerStockUnit));
        const float lw = DailyOf(results.GetOnFarm().GetLiveWt());
        if (enterprise.GetSpecies() == spSheep) {
          Add(sheepSU, su);
          Add(sheepLW, lw);
        } else if (enterprise.GetSpecies() == spBeef) {
          Add(beefSU, su);
          Add(beefLW, lw);
        }
        // Outside the species test, so stock that is neither sheep nor cattle counts in the totals
        // for all stock.
        Add(allSU, su);
        Add(allLW, lw);
      }
    }
    if (FArea > 0) {
      const auto perHa = [this](int AIndex, float AAmount) {
        Set(AIndex, static_cast<float>(double{AAmount} / FArea), N(AAmount) + "/" + N(FArea));
      };
      // The figures for one species are set only when it has some stock in July, while the totals
      // 522 and 521 are set even at zero.
      if (beefSU > 0) perHa(511, beefSU);
      if (sheepSU > 0) perHa(548, sheepSU);
      perHa(522, allSU);
      if (beefLW > 0) perHa(510, beefLW);
      if (sheepLW > 0) perHa(547, sheepLW);
      perHa(521, allLW);
    }
  }

  // Breeding share of the stock units, not scaled to a year.
  {
    float all = 0, breeding = 0;
    for (int e = 0; e < enterprises.GetCount(); ++e) {
      const TEnterprise& enterprise = *enterprises.GetEnterprise(e);
      // The energy per stock unit divides both sums and cancels in the share, as scaling to a year
      // would. It matters for the hint, which shows the sums as stock units.
      const auto su = static_cast<float>(ovn::MEEaten(ovn::DisplayStock(enterprise.GetStockPeriods())) /
                                         ovn::kMEPerStockUnit);
      Add(all, su);
      if (enterprise.GetCategory() == ovn::kBreedingCategory) Add(breeding, su);
    }
    if (all > 0) Set(516, static_cast<float>(breeding * 100.0 / all), "100 *" + N(breeding) + "/" + N(all));
  }

  // Exotic shares of the sheep's and the cattle's stock units.
  {
    float sheep = 0, sheepExotic = 0, beef = 0, beefExotic = 0;
    ForEachPlanMob(plan, [&](TEnterprise&, TMob& AMob) {
      const auto su =
          static_cast<float>(ovn::MEEaten(ovn::DisplayStock(AMob.GetStockPeriods())) / ovn::kMEPerStockUnit);
      const TMobClass& mobClass = AMob.GetMobClass();
      // One exotic parent is enough, and the mob's stock units then count in full: a crossbred mob
      // is not split by blood share.
      const bool exotic = mobClass.GetSireBreed().IsExotic() || mobClass.GetDamBreed().IsExotic();
      if (AMob.GetSpecies() == spSheep) {
        Add(sheep, su);
        if (exotic) Add(sheepExotic, su);
      } else if (AMob.GetSpecies() == spBeef) {
        Add(beef, su);
        if (exotic) Add(beefExotic, su);
      }
    });
    if (sheep > 0) Set(546, static_cast<float>(sheepExotic * 100.0 / sheep), "100 *" + N(sheepExotic) + "/" + N(sheep));
    if (beef > 0) Set(512, static_cast<float>(beefExotic * 100.0 / beef), "100 *" + N(beefExotic) + "/" + N(beef));
  }

  // Product: the net carcass, wool and velvet of the production reconciliation.
  {
    TFarmProductionData reconciliation;
    reconciliation.Build(plan, -1);
    const TFarmProductionRow* total = reconciliation.GetGrandTotal();
    // Without a grand total the product counts as zero. That still sets 519, at 0 per hectare, but
    // skips 517, which divides by the product.
    const float product = total ? total->GetNet() : 0.0f;
    if (FArea > 0) Set(519, static_cast<float>(double{product} / FArea), N(product) + "/" + N(FArea));
    if (product > 0) {
      const float eaten = ovn::DisplayStock(*plan.GetStockPeriods())
                              .GetOnFarm()
                              .GetDemandInclShed()
                              .GetTotal()
                              .GetEaten()
                              .GetStdDM()
                              .GetTotal();
      // Feed eaten per unit of product: 3000000 eaten for a product of 150000 gives 20.
      Set(517, static_cast<float>(double{eaten} / product), N(eaten) + "/" + N(product));
    }
  }
}
