// Sale drafting: which animals a stock-out event takes from the run state, and what the event records of them.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <vector>

#include "common/number_format.h"
#include "model/events/acquire.h"
#include "model/events/dispose_age.h"
#include "model/events/dispose_event.h"
#include "model/events/event_list.h"
#include "model/events/event_pricing_query.h"
#include "model/events/mate_wean.h"
#include "model/events/mating.h"
#include "model/events/mating_list.h"
#include "model/events/remote_mob.h"
#include "model/events/sale.h"
#include "model/events/sale_grades.h"
#include "model/events/sale_rule.h"
#include "model/events/transfer_out.h"
#include "model/events/wean_in.h"
#include "model/stock/herd.h"
#include "model/stock/hist.h"
#include "model/stock/lactation.h"
#include "model/stock/mob.h"
#include "model/stock/mob_hist.h"
#include "model/stock/mob_state.h"

namespace {

// The number of head a rule means out of AAvailable: a number, a percentage, the animals beyond a cut-off weight
// (counted by ACountAbove and ACountBelow) or, for a sell rule, all of them; 0 for any other verb or rule type.
template <class TAbove, class TBelow>
double RuleNumber(const TSaleRule& ARule, bool ASell, TSaleRuleType AType, double AAvailable, TAbove ACountAbove,
                  TBelow ACountBelow) {
  switch (ARule.GetVerb()) {
    case svNumber:
      return ARule.GetAmount();
    case svPercent:
      return AAvailable * ARule.GetAmount() / 100;
    case svCutOff:
      if (AType == rtAboveWt) return ACountAbove(ARule.GetAmount());
      if (AType == rtBelowWt) return ACountBelow(ARule.GetAmount());
      return 0;
    case svAll:
      return ASell ? AAvailable : 0;
    default:
      return 0;
  }
}

// The sale or the transfer a disposal is, told by its class reference: a draft asks several times, and a
// dynamic_cast costs far more.
TSale* AsSale(TDisposeEvent& ASale) {
  return ASale.InheritsFrom(TSale::ClassInfo()) ? static_cast<TSale*>(&ASale) : nullptr;
}

const TTransferOut* AsTransfer(const TDisposeEvent& ASale) {
  return ASale.InheritsFrom(TTransferOut::ClassInfo()) ? static_cast<const TTransferOut*>(&ASale) : nullptr;
}

bool IsWorksSale(TDisposeEvent& ASale) {
  const TSale* sale = AsSale(ASale);
  return sale && sale->GetDest() == sdWorks;
}

bool IsDeadTransfer(const TDisposeEvent& ASale) {
  const TTransferOut* transfer = AsTransfer(ASale);
  return transfer && transfer->GetDeadEvent();
}

// The sex that offspring sent to a mob that does not resolve are taken to have.
TSexType DefaultOffspringSex(TSpecies ASpecies, TSaleSource ASource) {
  const bool female = ASource == dpsOffspringFemale;
  switch (ASpecies) {
    case spBeef:
      return female ? sxHeifer : sxBull;
    case spDeer:
      return female ? sxHind : sxStag;
    default:
      return female ? sxEwe : sxRam;
  }
}

// Restores the source, the sell number and the stability flag of a disposal whose offspring are drafted by sex.
class TSplitDraftGuard {
public:
  explicit TSplitDraftGuard(TDisposeEvent& ASale)
      : FSale(ASale), FSource(ASale.GetSource()), FNumber(ASale.GetSell().GetNumber()) {}
  ~TSplitDraftGuard() {
    FSale.SetSource(FSource);
    FSale.GetSell().SetNumber(FNumber);
    FSale.StabilityCheck = true;
  }
  TSplitDraftGuard(const TSplitDraftGuard&) = delete;
  TSplitDraftGuard& operator=(const TSplitDraftGuard&) = delete;

private:
  TDisposeEvent& FSale;
  TSaleSource FSource;
  int32_t FNumber;
};

}  // namespace

void TMob::DraftAdults(TDisposeEvent& ASale, TMobHist& AMobHist, int32_t AMaxNum) {
  if (IsDeadTransfer(ASale)) return;
  TDisposeAge& part = ASale.GetAdult();
  if (!ASale.GetAny()) {
    part.Clear();
    return;
  }
  THist& hist = AMobHist.GetHist();
  const double n = hist.GetCount();
  const TSaleRuleType type = ASale.GetRuleType();
  const auto above = [&hist](float AWt) { return static_cast<double>(hist.CountAbove(AWt)); };
  const auto below = [&hist](float AWt) { return static_cast<double>(hist.CountBelow(AWt)); };

  double keep = 0;
  if (ASale.GetKeep().GetActive())
    keep = RoundHalfEven(std::clamp(RuleNumber(ASale.GetKeep(), false, type, n, above, below), 0.0, n));
  double sell = RuleNumber(ASale.GetSell(), true, type, n, above, below);
  if (ASale.GetSell().GetVerb() == svCutOff) sell -= keep;
  sell = RoundHalfEven(std::min(std::clamp(sell, 0.0, n), static_cast<double>(AMaxNum)));
  if (sell + keep > n) sell = n - keep;

  THist sold;
  float drafted = 0;
  switch (type) {
    case rtAboveWt:
      hist.DraftAbove(static_cast<float>(sell + keep), static_cast<float>(keep), drafted, &sold);
      break;
    case rtBelowWt:
      hist.DraftBelow(static_cast<float>(sell + keep), static_cast<float>(keep), drafted, &sold);
      break;
    case rtRandom:
      hist.DraftRandom(static_cast<float>(sell), drafted, &sold);
      break;
    default:
      break;
  }
  part.SetModelNum(RoundToInt32(drafted));
  ASale.Kept = RoundToInt32(keep);
  ASale.KeepTop = ASale.Kept;
  if (sold.NotEmpty()) {
    const THist::TSummary summary = sold.GetSummary();
    part.ModelLiveWt = summary.Mean;
    if (part.ModelLiveWt > 0) part.WeightCV = summary.StDev / part.ModelLiveWt;
  } else {
    part.ModelLiveWt = 0;
  }
  CalcCarcassAndGrades(ASale, saMain, sold, IsWorksSale(ASale));
}

void TMob::DraftOffspring(TDisposeEvent& ASale, THerd& AHerd) {
  if (IsDeadTransfer(ASale)) return;
  TDisposeAge& part = ASale.GetOffspring();
  const TSaleSource source = ASale.GetSource();
  if (!ASale.GetAny() && source == dpsAll) {
    part.Clear();
    return;
  }
  AHerd.UnflagAll();
  AHerd.FlagByState(source == dpsOffspringFemale ? hsFemale : source == dpsOffspringMale ? hsMale : hsAll);
  const double n = AHerd.FlaggedNum();
  const TSaleRuleType type = ASale.GetRuleType();
  const auto above = [&AHerd](float AWt) { return static_cast<double>(AHerd.NumberAbove(AWt)); };
  const auto below = [&AHerd](float AWt) { return static_cast<double>(AHerd.NumberBelow(AWt)); };

  int32_t sell = RoundToInt32(RuleNumber(ASale.GetSell(), true, type, n, above, below));
  int32_t keep = 0;
  if (ASale.GetKeep().GetActive()) keep = RoundToInt32(RuleNumber(ASale.GetKeep(), false, type, n, above, below));
  if (ASale.GetSell().GetVerb() == svCutOff) sell -= keep;
  sell = std::clamp(sell, 0, static_cast<int32_t>(n));

  AHerd.UnmarkAll();
  switch (type) {
    case rtAboveWt:
      AHerd.MarkForDrafting(keep, sell, drLwtHi);
      break;
    case rtBelowWt:
      AHerd.MarkForDrafting(keep, sell, drLwtLo);
      break;
    case rtRandom:
      if (source == dpsOffspringAll)
        AHerd.MarkForDrafting1(sell - keep);
      else
        AHerd.MarkForDrafting(keep, sell, drRandom);
      break;
    default:
      break;
  }
  const float femaleMean = AHerd.GetLwtMean(hsFemale);
  const float maleMean = AHerd.GetLwtMean(hsMale);
  THerd sold;
  AHerd.DraftMarked(&sold);
  if (type == rtRandom) {
    // A random draft leaves the remaining young as heavy as they were.
    if (source == dpsOffspringAll || source == dpsOffspringFemale) AHerd.SetLwtMean(hsFemale, femaleMean);
    if (source == dpsOffspringAll || source == dpsOffspringMale) AHerd.SetLwtMean(hsMale, maleMean);
  }

  part.SetModelNum(sold.GetNumber(hsAll));
  ASale.Kept = keep;
  part.ModelLiveWt = sold.GetLwtMean(hsAll);
  part.WeightCV = sold.GetLwtCV(hsAll);
  if (part.GetHasActualNum()) part.SetModelNum(part.GetActualNum());
  if (ASale.Temporary && ASale.Mating) {
    if (source == dpsOffspringFemale) part.WeightCV = ASale.Mating->GetWean().GetVariationFemale();
    if (source == dpsOffspringMale) part.WeightCV = ASale.Mating->GetWean().GetVariationMale();
  }
  CalcCarcassAndGrades(ASale, saMinor, sold.GetAsHist(false), IsWorksSale(ASale));
}

void TMob::DraftHist(TDisposeEvent& ASale, TMobState& AState) {
  TLactation& preg = AState.GetPreg();
  TLactation& lact = AState.GetLact();
  THerd& herd = AState.GetOffspring();
  const int32_t adults0 = lact.Adults();
  const int32_t young0 = lact.Offspring();
  const int32_t females0 = herd.GetNumber(hsFemale);
  const bool byNumber = ASale.GetSell().GetVerb() == svNumber;

  // Whether dries go first, asked of the sale once: the answer does not change during the draft.
  std::optional<bool> sellDry;
  const auto sellsDry = [&sellDry, &ASale] {
    if (!sellDry) sellDry = ASale.GetSellDry1();
    return *sellDry;
  };

  int32_t n = 0;  // adults drafted
  int32_t p = 0;  // foetuses drafted with them
  int32_t l = 0;  // young drafted with them
  const TSaleSource source = ASale.GetSource();
  switch (source) {
    case dpsAll:
    case dpsDry:
    case dpsLact:
    case dpsPreg:
    case dpsEmpty: {
      // The adults the source offers, and how each tally gives up the dams drafted.
      using TTallyDraft = int32_t (TLactation::*)(int32_t);
      int32_t available = 0;
      TTallyDraft pregDraft = &TLactation::DraftRandom;
      TTallyDraft lactDraft = &TLactation::DraftRandom;
      switch (source) {
        case dpsAll:
          available = lact.Adults();
          if (sellsDry()) {
            pregDraft = &TLactation::DraftDriesPlus;
            lactDraft = &TLactation::DraftDriesPlus;
          }
          break;
        case dpsDry:
          available = byNumber ? lact.Adults() : lact.GetDries();
          lactDraft = &TLactation::DraftDriesPlus;
          break;
        case dpsLact:
          available = lact.Lacts();
          lactDraft = &TLactation::DraftLact;
          break;
        case dpsPreg:
          available = preg.Lacts();
          pregDraft = &TLactation::DraftLact;
          break;
        default:
          available = byNumber ? preg.Adults() : preg.GetDries();
          pregDraft = &TLactation::DraftDriesPlus;
          break;
      }
      DraftAdults(ASale, AState.GetMain(), available);
      n = ASale.GetAdult().GetModelNum();
      p = (preg.*pregDraft)(n);
      l = (lact.*lactDraft)(n);
      if (source == dpsAll || source == dpsLact) {
        // Young left without a dam go with the dams sold.
        const int32_t surplus = herd.GetNumber(hsAll) - lact.Offspring();
        if (surplus > 0) {
          herd.UnmarkAll();
          herd.MarkForDrafting1(surplus);
          THerd orphans;
          herd.DraftMarked(&orphans);
          ASale.GetOffspring().ModelLiveWt = orphans.GetLwtMean(hsAll);
        }
      }
      break;
    }
    case dpsOffspringAll:
    case dpsOffspringFemale:
    case dpsOffspringMale:
      if (source == dpsOffspringAll && ASale.GetRuleType() == rtRandom && byNumber) {
        // A random draft of a set number takes each sex by its share of the young.
        TSplitDraftGuard guard(ASale);
        const int32_t total = ASale.GetSell().GetNumber();
        const double pctFemale = herd.PctFemale1();
        ASale.StabilityCheck = false;
        ASale.SetSource(dpsOffspringFemale);
        ASale.GetSell().SetNumber(RoundToInt32(total * pctFemale / 100));
        DraftOffspring(ASale, herd);
        const int32_t soldFemales = ASale.GetOffspring().GetModelNum();
        ASale.SetSource(dpsOffspringMale);
        ASale.GetSell().SetNumber(total - soldFemales);
        DraftOffspring(ASale, herd);
        ASale.GetOffspring().SetModelNum(ASale.GetOffspring().GetModelNum() + soldFemales);
      } else {
        DraftOffspring(ASale, herd);
      }
      l = lact.DraftLambs(ASale.GetOffspring().GetModelNum());
      break;
    default:
      break;
  }

  TDisposeAge& adult = ASale.GetAdult();
  TDisposeAge& young = ASale.GetOffspring();
  adult.SetModelNum(adults0 - lact.Adults());
  young.SetModelNum(young0 - lact.Offspring());
  const int32_t youngSold = young.GetModelNum();
  ASale.SetSoldFemPct(youngSold > 0 ? static_cast<float>((females0 - herd.GetNumber(hsFemale)) * 100.0 / youngSold)
                                    : 0);
  ASale.SetSoldPregPct(n > 0 ? static_cast<float>(p * 100.0 / n) : 0);
  ASale.SetSoldLactPct(n > 0 ? static_cast<float>(l * 100.0 / n) : 0);
  if (sellsDry() && GetSpecies() != spBeef) {
    const double date = ASale.GetEventDate();
    if (FMatings->GetIsPregnantRetro(date)) ASale.SetSoldPregPct(0);
    if (FMatings->GetIsLactatingRetro(date)) ASale.SetSoldLactPct(0);
  }
}

bool TMob::DraftJustWeaned(double ADate) {
  // Outside a run the list may change between drafts: it is asked every time.
  if (!FRunAgeSourceHeld) return FEvents->JustWeaned(ADate);
  if (FRunWeanDatesRun != FPeriodRuns) {
    FRunWeanDates.clear();
    for (int i = 0; i < FEvents->GetCount(); ++i)
      if (const TMobEvent* e = FEvents->GetEvent(i); e->InheritsFrom(TWeanIn::ClassInfo()) && !e->GetIsNull())
        FRunWeanDates.push_back(e->GetEventDate());
    FRunWeanDatesRun = FPeriodRuns;
  }
  bool weaned = false;
  for (const double weanDate : FRunWeanDates) {
    const double days = ADate - weanDate;
    if (!(days < 0 || days >= 3)) {
      weaned = true;
      break;
    }
  }
#ifndef NDEBUG
  if (weaned != FEvents->JustWeaned(ADate))
    throw std::logic_error("A mob's kept weaning dates differ from its events'.");
#endif
  return weaned;
}

void TMob::CalcCarcassAndGrades(TDisposeEvent& ASale, int APart, const THist& AHist, bool AGrades) {
  TDisposeAge* part = ASale.GetSold(APart);
  if (!part) return;
  const TEventPricingQuery* pricing = GetPricing();
  const double date = ASale.GetEventDate();
  if (const TTransferOut* transfer = AsTransfer(ASale); transfer && transfer->GetIsOffspring()) {
    // Young moved to another mob are priced as that mob's stock at weaning, three months old.
    const auto* dest = dynamic_cast<const TMobOwnerQuery*>(transfer->GetDest().GetMob());
    const TSexType sex = dest ? dest->GetMobSex() : DefaultOffspringSex(GetSpecies(), ASale.GetSource());
    part->ModelCarcWt = pricing ? pricing->GetCarcassWt(sex, 3, part->GetWeight(), part->WoolWt, true) : 0;
    return;
  }
  const TSexType sex = GetMobSex();
  const int age = TruncToInt32(GetAgeByDate(date));

  // The live-weight distribution mapped bin by bin onto carcass weights, each bin shared between the two carcass
  // bins either side of its carcass weight.
  const float width = AHist.GetUnitsPerBin();
  THist carcass;
  carcass.SetUnitsPerBin(width);
  const float weight = part->GetWeight();
  const double woolRatio = weight > 0 ? part->WoolWt / weight : 0;
  if (pricing && AHist.NotEmpty() && width > 0) {
    // Whether the stock was just weaned matters to the carcass weights alone, which an empty draft has none of.
    const bool weaning = APart == saMinor || DraftJustWeaned(date);
    // Each live-weight bin's carcass bin and share, then the shares summed into one run of carcass bins sized for
    // them, each bin's sum taken in the order of the live-weight bins. A run drafts hundreds of times: the rooms stay
    // with the thread rather than taking heap blocks on every draft.
    struct TShare {
      int32_t Bin;
      double Low, High;  // head going to Bin and to Bin + 1
    };
    thread_local std::vector<TShare> shares;
    thread_local std::vector<double> heights;
    thread_local std::vector<double> counts;
    thread_local std::vector<float> lives;
    thread_local std::vector<float> wools;
    thread_local std::vector<float> carcasses;
    counts.clear();
    lives.clear();
    wools.clear();
    for (int32_t i = AHist.GetMinBin(); i <= AHist.GetMaxBin(); ++i) {
      const double count = AHist.GetData(i);
      if (count == 0) continue;
      const double live = (i + 0.5) * width;
      counts.push_back(count);
      lives.push_back(static_cast<float>(live));
      wools.push_back(static_cast<float>(live * woolRatio));
    }
    // The bins' carcass weights in one call, which finds the dressing-out figures once rather than for every bin.
    carcasses.resize(counts.size());
    pricing->GetCarcassWts(sex, age, lives.data(), wools.data(), counts.size(), weaning, carcasses.data());
    shares.clear();
    int32_t first = 0;
    int32_t last = 0;
    for (size_t k = 0; k < counts.size(); ++k) {
      const double count = counts[k];
      const double c = carcasses[k] / width;
      const auto j = static_cast<int32_t>(std::trunc(c - 0.5));
      if (shares.empty() || j < first) first = j;
      if (shares.empty() || j + 1 > last) last = j + 1;
      shares.push_back({j, count * (j + 1 - c + 0.5), count * (c - j - 0.5)});
    }
    if (!shares.empty()) {
      heights.assign(static_cast<size_t>(static_cast<int64_t>(last) - first + 1), 0.0);
      for (const TShare& share : shares) {
        const auto at = static_cast<size_t>(static_cast<int64_t>(share.Bin) - first);
        if (share.Low != 0) heights[at] += share.Low;
        if (share.High != 0) heights[at + 1] += share.High;
      }
      // The run from the first to the last bin whose height is not 0 as a single, with +0 between.
      size_t lo = 0;
      size_t hi = heights.size();
      while (lo < hi && static_cast<float>(heights[lo]) == 0) ++lo;
      while (hi > lo && static_cast<float>(heights[hi - 1]) == 0) --hi;
      if (lo < hi) {
        std::vector<TBin> bins(hi - lo);
        for (size_t k = lo; k < hi; ++k) {
          const auto h = static_cast<float>(heights[k]);
          bins[k - lo].FHeight = h == 0 ? 0.0f : h;
        }
        carcass.SetBins(first + static_cast<int32_t>(lo), std::move(bins));
      }
    }
  }
  part->ModelCarcWt = carcass.NotEmpty() ? carcass.GetMean() : 0;
  if (!AGrades) return;

  TSale* sale = AsSale(ASale);
  if (!sale) return;
  if (part->GetActualCarcWt() > 0 && carcass.NotEmpty()) carcass.SetMean(part->GetActualCarcWt());
  TSaleGrades& grades = sale->GetGrades();
  grades.Clear();
  if (!pricing) return;
  const int ageGroup = GetAgeClass(ASale.GetMonthCode());
  for (const auto& range : pricing->GetCarcassIncrements(sex, age, ageGroup, true)) {
    TSaleGrade& grade = grades.Add();
    grade.RangeLabel = range.Label;
    float count = 0;
    float mean = 0;
    if (carcass.NotEmpty()) carcass.AnalyseRange(range.MinCwt, range.MaxCwt, count, mean);
    if (count > 0) {
      grade.Number = RoundToInt32(static_cast<double>(count) + 1);
      grade.CarcassWt = mean;
    }
  }
  grades.FixNumbers(part->GetNumber());
}
