/*
 * Turns the day values of a finished run into one model period's results. The day means are
 * gathered in a single pass, scaled to totals and stored in the feed and growth data; the covers
 * are then taken from the period's edge days. The potential growth step reads back totals stored
 * just before it, so the order of the blocks matters. Graze area, farm area and the pgrPot1 total
 * are read from the period and must be filled before the call.
 */
#include "model/land/model_period_results.h"

#include <iterator>
#include <span>
#include <stdexcept>

#include "common/period_pos.h"
#include "model/land/farm_day.h"
#include "model/land/farm_day_list.h"
#include "model/periods/cover_data.h"
#include "model/periods/feed_data.h"
#include "model/periods/growth_data.h"
#include "model/periods/model_data.h"
#include "model/periods/model_period.h"
#include "model/periods/pasture_data.h"

void WriteModelPeriodResults(TModelPeriod& APeriod, TFarmDayList& ADays, bool AWholeFarm) {
  WriteModelPeriodResults(APeriod, ADays, AWholeFarm, ADays.GetRunSpan());
}

void WriteModelPeriodResults(TModelPeriod& APeriod, TFarmDayList& ADays, bool AWholeFarm,
                             const TFarmDayList::TRunSpan& ASpan) {
  const int first = APeriod.GetStartDateInt();
  const int last = APeriod.GetEndDateInt();
  const double days = APeriod.GetDays();
  TModelData& data = APeriod.GetData();
  const double grazeArea = data.GetGrazeArea(ppMean);
  // The run's range, read once for the period's questions to its days.
  const TFarmDayList::TRunSpan& span = ASpan;
  // The means over the period's days of the day values the results take, in one pass over the days (the growth
  // multiplier for the whole farm only).
  static constexpr TFarmDayCode kCodes[] = {fdcNetGrowth2, fdcNetGrowthStdDM2, fdcGrossGrowth2, fdcPotGrowth1,
                                            fdcNetGrowth1, fdcPotGrowth2,      fdcNBoost,       fdcLAILoss2,
                                            fdcDecay1,     fdcDecay2,          fdcCoverMean2,   fdcCoverMean2ME,
                                            fdcGrowthMult};
  // Leaving out the last code works only while fdcGrowthMult stays at the end of kCodes; new codes
  // go before it.
  const size_t count = AWholeFarm ? std::size(kCodes) : std::size(kCodes) - 1;
  float means[std::size(kCodes)] = {};
  ADays.GetMeansByRange(std::span(kCodes, count), std::span(means, count), first, last, span);
  const auto mean = [&](TFarmDayCode ACode) {
    // Searches only the codes read above, so a code missing from kCodes throws instead of giving a
    // silent zero.
    for (size_t c = 0; c < count; ++c)
      if (kCodes[c] == ACode) return means[c];
    throw std::logic_error("A period's results asked a day mean they did not read.");
  };
  // The period's total of a day value: its mean over the period's days × graze area × days.
  const auto total = [&](TFarmDayCode ACode) {
    // For example, a mean of 50 over 8 ha and 10 days gives 4000.
    return static_cast<float>(double{mean(ACode)} * grazeArea * days);
  };

  TFeedData& feed = data.GetFeed();
  feed.SetCompoundTotal(TFeedData::cfNetGrowth, total(fdcNetGrowth2));
  feed.SetCompoundTotal(TFeedData::cfNetGrowthStdDM, total(fdcNetGrowthStdDM2));
  feed.SetLeafTotal(TFeedData::flNetGrowth1ME, static_cast<float>(double{total(fdcNetGrowthStdDM2)} * 10.8));
  feed.SetLeafTotal(TFeedData::flNetGrowth1DM, total(fdcNetGrowth2));
  feed.SetLeafTotal(TFeedData::flGrossGrowth, total(fdcGrossGrowth2));
  if (AWholeFarm) feed.SetLeafTotal(TFeedData::flGrowthMult, total(fdcGrowthMult));

  TPastureData& pasture = data.GetPasture();
  TGrowthData& growth = pasture.GetGrowth();
  const struct {
    TPGRType Type;
    TFarmDayCode Code;
  } kRows[] = {{pgrAdj1, fdcPotGrowth1},   {pgrNet1, fdcNetGrowth1}, {pgrNet2, fdcNetGrowth2},
               {pgrAdj2, fdcPotGrowth2},   {pgrNBoost, fdcNBoost},   {pgrLAILoss2, fdcLAILoss2},
               {pgrDecay1, fdcDecay1},     {pgrDecay2, fdcDecay2}};
  // Must run before the potential below, which reads the pgrAdj1 and pgrAdj2 totals back.
  for (const auto& row : kRows) growth.SetTotal(row.Type, total(row.Code));

  const double adj1 = growth.GetTotal(pgrAdj1);
  const double adj2 = growth.GetTotal(pgrAdj2);
  double pot2 = adj2;
  // Scales adj2 by the ratio of pgrPot1 to adj1: with adj2 160, pgrPot1 250 and adj1 200, pot2 is
  // 200. The test avoids dividing by zero; if neither branch applies, pot2 stays equal to adj2.
  if (adj1 != 0)
    pot2 = adj2 * growth.GetTotal(pgrPot1) / adj1;
  else if (AWholeFarm && grazeArea > 0)
    pot2 = adj2 * data.GetFarmArea(ppMean) / grazeArea;
  growth.SetTotal(pgrPot2, static_cast<float>(pot2));

  TCoverData& cover = pasture.GetCover();
  const TFarmDay* firstDay = ADays.GetByDate(first, span);
  const TFarmDay* lastDay = ADays.GetByDate(last, span);
  // The three values are the mean, the first day's cover before and the last day's cover after; a
  // day not found gives 0.
  cover.SetPart(TCoverPool::cpDM, {mean(fdcCoverMean2), firstDay ? firstDay->GetCoverPre2() : 0,
                                   lastDay ? lastDay->GetCoverPost2() : 0});
  cover.SetPart(TCoverPool::cpME, {mean(fdcCoverMean2ME), firstDay ? firstDay->GetCoverPre2ME() : 0,
                                   lastDay ? lastDay->GetCoverPost2ME() : 0});

  // The start cover comes from the day before the period. Without a positive fitted cover there,
  // the stored value is left as it was.
  if (const TFarmDay* before = ADays.GetByDate(first - 1, span); before && before->GetFittedCover() > 0)
    pasture.SetStartCover(before->GetFittedCover());
  if (lastDay && lastDay->GetFittedCover() > 0) {
    pasture.SetFinishCover(lastDay->GetFittedCover());
    pasture.SetFinalCover(lastDay->GetFittedCover());
  }
}
