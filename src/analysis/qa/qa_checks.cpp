/*
 * Compares a plan's figures with fixed thresholds and adds an issue to the list wherever one is
 * crossed. The steps that test live weights, sales, purchases and matings gather their findings
 * for a mob in local flags and add issues after the inner loop, so several offending events give
 * one issue of a kind. Events switched off by the user count in none of the steps. No step hands
 * results to another: they share only the input, the list, and the monitoring flag, current month
 * and plan name read once by the constructor.
 */
#include "analysis/qa/qa_checks.h"

#include <cmath>
#include <vector>

#include "analysis/qa/qa_input.h"
#include "model/core/qa_issue_list.h"

namespace {

// A month's code and its month of the year.
int MonthOfYear(int AMonthCode) { return AMonthCode % 100; }

// The gain by which a month must swing against both neighbours to count as a see-saw, kg per head per day. Species
// other than sheep and deer take beef's.
float SeeSawThreshold(TSpecies ASpecies) {
  // The limit is compared with the difference between two months' daily gains, not with a gain
  // itself. Sheep going 0.05, -0.02, 0.05 swing by 0.07 each way and pass 0.06; the same figures
  // in a beef mob stay far below 0.5.
  switch (ASpecies) {
    case spSheep:
      return 0.06f;
    case spDeer:
      return 0.1f;
    default:
      return 0.5f;
  }
}

// The enterprise income band by species, dollars per kg DM eaten; false for species without one.
bool IncomeBand(TSpecies ASpecies, double& ALow, double& AHigh) {
  // The default case leaves ALow and AHigh untouched, so a caller must test the result before
  // using them.
  switch (ASpecies) {
    case spSheep:
      ALow = 0.07;
      AHigh = 0.20;
      return true;
    case spBeef:
      ALow = 0.05;
      AHigh = 0.18;
      return true;
    case spDeer:
      ALow = 0.08;
      AHigh = 0.30;
      return true;
    default:
      return false;
  }
}

// A model/actual ratio more than three times out either way.
bool PriceRatioOut(double ARatio) { return ARatio > 3 || ARatio < 0.3; }

// Sale weights the model and the user's actual differ by: the message speaks of more than 7 %.
constexpr double kSaleWtLow = 0.93;
// Both bounds apply to model weight over actual sold weight: for 20 kg actually sold, a model
// weight from 18.6 to 21.4 kg passes.
constexpr double kSaleWtHigh = 1.07;
// Weighings further than this share of their weight from the profile: the message speaks of more than 5 %.
constexpr double kWeighingBand = 0.05;

}  // namespace

// The monitoring flag, current month and plan name are copied here, so a later change in the input
// is not seen by the checks. AInput and AList are kept by reference and must outlive this object.
TQAChecks::TQAChecks(TQAInput& AInput, TQAIssueList& AList)
    : FInput(AInput),
      FList(AList),
      FMonitoring(AInput.GetMonitoring()),
      FCurrentCode(AInput.GetCurrentCode()),
      FPlanName(AInput.GetPlanName()) {}

// The steps do not depend on each other's findings; their order decides the order in which issues
// reach the list.
void TQAChecks::Run() {
  CheckPasture();
  CheckCropArea();
  CheckSupplements();
  CheckShearing();
  CheckLiveWeights();
  CheckSales();
  CheckPurchases();
  CheckTransfers();
  CheckGrazing();
  CheckMatings();
  CheckIncome();
}

// A mating module's month counts as past only up to the current month; without one nothing is past.
bool TQAChecks::Past(int AMonthCode) const { return AMonthCode <= FCurrentCode; }

// Growth is read once for the whole display range because the loop below compares each month with
// the next. The findings are held in flags and reported at the end, so each kind appears at most
// once for the plan, however many months offend.
void TQAChecks::CheckPasture() {
  const int n = FInput.GetDisplayCount();
  std::vector<float> growth(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) growth[static_cast<size_t>(i)] = FInput.GetGrowth(FInput.GetDisplayCode(i));

  bool noCover = false;
  if (FMonitoring) {
    // Starting from true means that a single month without cover is not enough: two in a row are
    // needed. Records of no, yes, no, no raise the issue only at the fourth month.
    bool previousHad = true;
    // The scan stops at the first future month, since no measurement can be expected there yet.
    for (int i = 0; i < n && !FInput.GetDisplayFuture(i); ++i) {
      const bool had = FInput.GetAnyCover(FInput.GetDisplayCode(i));
      if (!had && !previousHad) noCover = true;
      previousHad = had;
    }
  }
  bool noGrowth = false;
  bool july = false;
  bool june = false;
  for (int i = 0; i < n; ++i) {
    const float g = growth[static_cast<size_t>(i)];
    if (g <= 0) noGrowth = true;
    // The last display month has no successor to compare with, but its own growth has already been
    // tested above.
    if (i + 1 >= n) continue;
    const float next = growth[static_cast<size_t>(i + 1)];
    const int month = MonthOfYear(FInput.GetDisplayCode(i));
    // July is compared with August and, on the next line, May with June, whichever year they fall
    // in; a range of several years needs only one such pair to raise the issue.
    if (month == 7 && g > next) july = true;
    if (month == 5 && next > g) june = true;
  }
  if (noCover) FList.AddIssue(qaNoCover, FPlanName);
  if (noGrowth) FList.AddIssue(qaNoPGR, FPlanName);
  if (july) FList.AddIssue(qaJulyPGR, FPlanName);
  if (june) FList.AddIssue(qaJunePGR, FPlanName);
}

void TQAChecks::CheckCropArea() {
  for (int b = 0; b < FInput.GetBlockCount(); ++b)
    if (FInput.GetBlockCropAreaExceeded(b)) FList.AddIssue(qaCropArea, FInput.GetBlockName(b));
}

void TQAChecks::CheckSupplements() {
  const int supps = FInput.GetSuppCount();
  for (int s = 0; s < supps; ++s) {
    // A supplement without a feed is passed over before its class is asked for.
    if (!FInput.GetSuppHasFeed(s)) continue;
    const TFeedClass feedClass = FInput.GetSuppFeedClass(s);
    if ((feedClass == fcFeed || feedClass == fcForage) && FInput.GetSuppTotalBought(s) > 0)
      FList.AddIssue(qaBuyFeed, FInput.GetSuppCaption(s));
  }
  // The percentages of all supplements are added up within a month before the test, so two at 40 %
  // and 35 % give 75 % and raise the issue though neither does alone. One such month is enough and
  // ends the search.
  bool high = false;
  for (int i = 0; i < FInput.GetDisplayCount() && !high; ++i) {
    if (FMonitoring && FInput.GetDisplayFuture(i)) continue;
    const int code = FInput.GetDisplayCode(i);
    double pct = 0;
    for (int s = 0; s < supps; ++s) pct += FInput.GetSuppPctOfDemand(s, code);
    if (pct > 70) high = true;
  }
  if (high) FList.AddIssue(qaHiSupp, FPlanName);
}

void TQAChecks::CheckShearing() {
  for (int m = 0; m < FInput.GetMobCount(); ++m) {
    if (FInput.GetMobSpecies(m) != spSheep) continue;
    int months = 0;
    for (int i = 0; i < FInput.GetDisplayCount(); ++i)
      if (FInput.GetMobHasPeriods(m, FInput.GetDisplayCode(i))) ++months;
    // A sheep mob must be present in at least seven display months before a missing shearing
    // counts; the months need not be consecutive.
    if (months <= 6) continue;
    bool shorn = false;
    for (int e = 0; e < FInput.GetEventCount(m) && !shorn; ++e) {
      const TQAEvent event = FInput.GetEvent(m, e);
      // A shearing that is switched off does not count as one, so the search goes on to the next
      // event.
      shorn = event.Type == etShear && !event.IsNull;
    }
    if (!shorn) FList.AddIssue(qaNoShear, FInput.GetMobName(m));
  }
}

// Works in three passes over the mobs, so that the list holds all see-saw issues before the gain
// limits, and those before the weighings. The first two passes share a table of gains by mob and
// month, which saves asking the input twice.
void TQAChecks::CheckLiveWeights() {
  const int n = FInput.GetDisplayCount();
  const int mobs = FInput.GetMobCount();
  std::vector<int> codes(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) codes[static_cast<size_t>(i)] = FInput.GetDisplayCode(i);
  // Each mob's gain by display month, and whether it has periods there.
  struct TMonthGain {
    // Separates a month without periods, whose Gain stays 0, from a month with a real gain of 0.
    bool Any = false;
    float Gain = 0;
  };
  std::vector<std::vector<TMonthGain>> gains(static_cast<size_t>(mobs));
  for (int m = 0; m < mobs; ++m) {
    auto& row = gains[static_cast<size_t>(m)];
    row.resize(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
      TMonthGain& cell = row[static_cast<size_t>(i)];
      cell.Any = FInput.GetMobHasPeriods(m, codes[static_cast<size_t>(i)]);
      if (cell.Any) cell.Gain = FInput.GetMobGain(m, codes[static_cast<size_t>(i)]);
    }
  }

  for (int m = 0; m < mobs; ++m) {
    const auto& row = gains[static_cast<size_t>(m)];
    const float t = SeeSawThreshold(FInput.GetMobSpecies(m));
    bool seeSaw = false;
    for (int k = 1; k + 1 < n && !seeSaw; ++k) {
      const TMonthGain& before = row[static_cast<size_t>(k - 1)];
      const TMonthGain& month = row[static_cast<size_t>(k)];
      const TMonthGain& after = row[static_cast<size_t>(k + 1)];
      // All three months must have periods; a gap is not treated as zero gain and breaks the
      // pattern.
      if (!before.Any || !month.Any || !after.Any) continue;
      const float a = before.Gain;
      const float b = month.Gain;
      const float c = after.Gain;
      // The signs must alternate and both swings must exceed the limit. Beef gains of 0.3, -0.3,
      // 0.3 swing by 0.6 twice and count; 0.3, -0.1, 0.3 swing by only 0.4 and do not. The next
      // line tests the mirrored pattern.
      if (a > 0 && b < 0 && c > 0 && a - b > t && c - b > t) seeSaw = true;
      if (a < 0 && b > 0 && c < 0 && b - a > t && b - c > t) seeSaw = true;
    }
    if (seeSaw) FList.AddIssue(qaSeeSaw, FInput.GetMobName(m));
  }

  for (int m = 0; m < mobs; ++m) {
    const auto& row = gains[static_cast<size_t>(m)];
    const bool mixedAge = FInput.GetMobMixedAge(m);
    const TSexType sex = FInput.GetMobSex(m);
    const bool ewes = mixedAge && sex == sxEwe;
    const bool cows = mixedAge && sex == sxHeifer;
    bool eweLoss = false, eweGain = false, cowLoss = false, cowGain = false, hiGain = false;
    // The gain of the month before is tested against the month of the year of month k.
    for (int k = 1; k < n; ++k) {
      if (FMonitoring && FInput.GetDisplayFuture(k)) continue;
      const TMonthGain& before = row[static_cast<size_t>(k - 1)];
      if (!before.Any) continue;
      const float g = before.Gain;
      const int month = MonthOfYear(codes[static_cast<size_t>(k)]);
      const bool winter = month == 7 || month == 8;
      if (ewes) {
        // Limits are kg per head per day, so this one stands for a loss of more than 85 g a day.
        if (g < -0.085f) eweLoss = true;
        if (winter && g > 0.015f) eweGain = true;
      }
      if (cows) {
        if (g < -1.0f) cowLoss = true;
        if (winter && g > 0.1f) cowGain = true;
      }
      // Unlike the limits above, this one holds for every mob, whatever its species, sex or age.
      if (g > 2.0f) hiGain = true;
    }
    const std::string name = eweLoss || eweGain || cowLoss || cowGain || hiGain ? FInput.GetMobName(m) : "";
    if (eweLoss) FList.AddIssue(qaEweLoss, name);
    if (eweGain) FList.AddIssue(qaEweGain, name);
    if (cowLoss) FList.AddIssue(qaCowLoss, name);
    if (cowGain) FList.AddIssue(qaCowGain, name);
    if (hiGain) FList.AddIssue(qaHiGain, name);
  }

  // The last pass compares entered weighings with the model, which only a monitoring farm is
  // checked for.
  if (!FMonitoring) return;
  for (int m = 0; m < mobs; ++m) {
    bool differs = false;
    for (int e = 0; e < FInput.GetEventCount(m) && !differs; ++e) {
      const TQAEvent event = FInput.GetEvent(m, e);
      if (event.Type != etWeight || event.IsNull || event.IsFuture) continue;
      // A weighing without a positive live weight counts as differing at once, which also keeps
      // the division from a zero denominator. Otherwise the size of the difference matters and not
      // its sign: 24 kg either way on 400 kg is 0.06 and counts, 12 kg is 0.03 and does not.
      differs = !(event.LiveWeight > 0) || std::fabs(double{event.Delta}) / event.LiveWeight >= kWeighingBand;
    }
    if (differs) FList.AddIssue(qaLwtDiff, FInput.GetMobName(m));
  }
}

void TQAChecks::CheckSales() {
  if (!FMonitoring) return;
  for (int m = 0; m < FInput.GetMobCount(); ++m) {
    // Three independent findings are collected, so the loop runs through all events rather than
    // stopping at the first hit.
    bool noActual = false, weight = false, price = false;
    for (int e = 0; e < FInput.GetEventCount(m); ++e) {
      const TQAEvent event = FInput.GetEvent(m, e);
      if (event.Type != etSale || event.IsNull || event.IsFuture) continue;
      // Any one of the three missing marks the sale as lacking actuals. The ratio tests below
      // still run on whichever figures were entered.
      if (event.ActualWt == 0 || event.ActualPriceTotal == 0 || !event.HasActualPrice) noActual = true;
      if (event.ActualSoldWt > 0) {
        // Only a positive sold weight is divided by. A model weight of 18 kg against 20 kg sold
        // gives 0.9, below the lower bound.
        const double r = double{event.ModelWt} / event.ActualSoldWt;
        if (r < kSaleWtLow || r > kSaleWtHigh) weight = true;
      }
      if (event.ActualPriceTotal > 0 && PriceRatioOut(double{event.ModelPriceTotal} / event.ActualPriceTotal))
        price = true;
    }
    if (noActual) FList.AddIssue(qaSaleAct, FInput.GetMobName(m));
    if (weight) FList.AddIssue(qaSaleWt, FInput.GetMobName(m));
    if (price) FList.AddIssue(qaSalePrice, FInput.GetMobName(m));
  }
}

void TQAChecks::CheckPurchases() {
  if (!FMonitoring) return;
  for (int m = 0; m < FInput.GetMobCount(); ++m) {
    bool noActual = false, price = false;
    for (int e = 0; e < FInput.GetEventCount(m); ++e) {
      const TQAEvent event = FInput.GetEvent(m, e);
      if (event.Type != etPurchase || event.IsNull || event.IsFuture) continue;
      if (event.ActualPriceTotal == 0) noActual = true;
      // A total of 0 is reported as missing above and kept out of the ratio here. A model price of
      // 4000 against an actual 1000 gives 4 and counts as out.
      if (event.ActualPriceTotal > 0 && PriceRatioOut(double{event.ModelPriceTotal} / event.ActualPriceTotal))
        price = true;
    }
    if (noActual) FList.AddIssue(qaBuyAct, FInput.GetMobName(m));
    if (price) FList.AddIssue(qaBuyPrice, FInput.GetMobName(m));
  }
}

void TQAChecks::CheckTransfers() {
  const int mobs = FInput.GetMobCount();
  // Off-farm transfers of the species' own stock (grazing mobs left out) must balance; switched-off transfers count
  // on neither side.
  const struct {
    TSpecies Species;
    TQAIssueType Issue;
  } kBalances[] = {{spSheep, qaSheepTr}, {spBeef, qaBeefTr}, {spDeer, qaDeerTr}};
  for (const auto& balance : kBalances) {
    // Head counts are summed over all mobs of the species in a wide type, so large totals do not
    // overflow. With 120 sent off the farm and 100 received, the sums differ and one issue is
    // raised for the plan, not for a mob.
    long long out = 0, in = 0;
    for (int m = 0; m < mobs; ++m) {
      if (FInput.GetMobSpecies(m) != balance.Species || FInput.GetMobOwnership(m) != osNormal) continue;
      for (int e = 0; e < FInput.GetEventCount(m); ++e) {
        const TQAEvent event = FInput.GetEvent(m, e);
        if (event.IsNull || !event.RemoteOffFarm) continue;
        if (event.Type == etTransferOut) out += event.AdultNumber;
        if (event.Type == etTransferIn) in += event.AdultNumber;
      }
    }
    if (out != in) FList.AddIssue(balance.Issue, FPlanName);
  }

  for (int m = 0; m < mobs; ++m) {
    for (int e = 0; e < FInput.GetEventCount(m); ++e) {
      const TQAEvent event = FInput.GetEvent(m, e);
      if (event.IsNull || (event.Type != etTransferOut && event.Type != etTransferIn)) continue;
      // Only statuses 2 to 4 have an issue of their own; other values raise nothing.
      if (event.RemoteStatus < 2 || event.RemoteStatus > 4) continue;
      const int first = event.Type == etTransferOut ? qaNoTransferDestFarm : qaNoTransferSrcFarm;
      // The status is an offset into three consecutive issue types: 2 gives the first, 3 the next,
      // 4 the last. The enumerators after qaNoTransferDestFarm and qaNoTransferSrcFarm must
      // therefore stay in the order of the statuses. The issue is added per event, so a mob can
      // get several.
      FList.AddIssue(static_cast<TQAIssueType>(first + event.RemoteStatus - 2), FInput.GetMobName(m));
    }
  }
}

void TQAChecks::CheckGrazing() {
  for (int m = 0; m < FInput.GetMobCount(); ++m) {
    const TOwnership ownership = FInput.GetMobOwnership(m);
    if (ownership != osGrazedOn && ownership != osGrazedOff) continue;
    // Without a contract the dollars are not looked at, so a mob gets one of the two issues and
    // never both.
    if (!FInput.GetMobHasContract(m))
      FList.AddIssue(qaNoContract, FInput.GetMobName(m));
    else if (FInput.GetMobGrazingDollars(m) == 0)
      FList.AddIssue(qaGrazeInc, FInput.GetMobName(m));
  }
}

void TQAChecks::CheckMatings() {
  const int mobs = FInput.GetMobCount();
  for (int m = 0; m < mobs; ++m) {
    bool noDest = false;
    for (int i = 0; i < FInput.GetMatingCount(m) && !noDest; ++i) {
      const TQAMating mating = FInput.GetMating(m, i);
      // On a monitoring farm a weaning still to come is left alone; on other farms every weaning
      // present is tested.
      if (!mating.WeanPresent || (FMonitoring && !Past(mating.WeanMonthCode))) continue;
      // A destination is needed only for a sex with weaned animals: 50 females and no males need
      // just the female mob.
      noDest = (mating.WeanNumFemale > 0 && !mating.HasMobFemale) || (mating.WeanNumMale > 0 && !mating.HasMobMale);
    }
    if (noDest) FList.AddIssue(qaWeanMob, FInput.GetMobName(m));
  }
  if (!FMonitoring) return;

  for (int m = 0; m < mobs; ++m) {
    bool noScan = false, noTail = false, noWean = false;
    for (int i = 0; i < FInput.GetMatingCount(m); ++i) {
      const TQAMating mating = FInput.GetMating(m, i);
      // A negative actual means none was entered, so an entered 0 satisfies the check. A mating
      // that was not scanned is not expected to have a figure.
      if (mating.MatePresent && Past(mating.ScanMonthCode) && mating.PregPctActual < 0 && mating.Scanned)
        noScan = true;
      if (mating.TailPresent && Past(mating.TailMonthCode) && mating.TailNumActual < 0) noTail = true;
      if (mating.WeanPresent && Past(mating.WeanMonthCode) && mating.WeanNumActual < 0) noWean = true;
    }
    if (noScan) FList.AddIssue(qaNoScan, FInput.GetMobName(m));
    if (noTail) FList.AddIssue(qaNoTail, FInput.GetMobName(m));
    if (noWean) FList.AddIssue(qaNoWean, FInput.GetMobName(m));
  }

  // A separate pass, so that the missing actuals of all mobs come before these issues in the list.
  for (int m = 0; m < mobs; ++m) {
    bool scan = false, tail = false, wean = false;
    for (int i = 0; i < FInput.GetMatingCount(m); ++i) {
      const TQAMating mating = FInput.GetMating(m, i);
      // The user amount has to be entered, 0 included, and has to be of the kind named by the
      // flag; an amount of another kind raises nothing.
      if (mating.MatePresent && Past(mating.ScanMonthCode) && mating.MateUserAmount >= 0 && mating.Scanned &&
          mating.MateUserBreedEffic)
        scan = true;
      if (mating.TailPresent && Past(mating.TailMonthCode) && mating.BirthUserAmount >= 0 && mating.BirthUserTailLoss)
        tail = true;
      if (mating.WeanPresent && Past(mating.WeanMonthCode) && mating.WeanUserAmount >= 0 && mating.WeanUserLoss)
        wean = true;
    }
    if (scan) FList.AddIssue(qaModelScan, FInput.GetMobName(m));
    if (tail) FList.AddIssue(qaModelTail, FInput.GetMobName(m));
    if (wean) FList.AddIssue(qaModelWean, FInput.GetMobName(m));
  }
}

void TQAChecks::CheckIncome() {
  for (int e = 0; e < FInput.GetEnterpriseCount(); ++e) {
    const double eaten = FInput.GetEnterpriseEaten(e);  // kg DM
    // Reporting and moving on here also protects the division below from a zero denominator.
    if (eaten == 0) {
      FList.AddIssue(qaNoEnt, FInput.GetEnterpriseName(e));
      continue;
    }
    double low = 0, high = 0;
    if (!IncomeBand(FInput.GetEnterpriseSpecies(e), low, high)) continue;
    const double r = FInput.GetEnterpriseRevenue(e) / eaten;  // $/kg DM
    // A ratio under the band raises qaHiEnt and one over it qaLoEnt. For sheep, $1,000 from 20,000
    // kg DM is 0.05, under 0.07, and gives qaHiEnt; a ratio exactly on either limit raises
    // nothing.
    if (r < low) FList.AddIssue(qaHiEnt, FInput.GetEnterpriseName(e));
    if (r > high) FList.AddIssue(qaLoEnt, FInput.GetEnterpriseName(e));
  }
}
