/*
 * Runs the trial loops of the Modify tools without knowing the plan: each loop changes the inputs
 * through one callback, learns from another, or from the same one's answer, whether the result is
 * feasible, and picks the next trial from that. No state outlives a call, so what a search
 * achieved lies in the inputs the callbacks changed and in the small record returned. The stop
 * callback is polled after a trial, never in the middle of one.
 */
#include "analysis/modify/modify_search.h"

#include <cmath>

namespace modify_search {

bool GainUnchanged(float AOld, float ANew) {
  // In single precision, as the gains are held: 0.08 reads 8 hundredths, not the 7.99999982 of its double widening.
  return std::trunc(AOld * 100.0f) == std::trunc(ANew * 100.0f);
}

TOutcome ReduceMonthGain(const std::function<bool()>& AFeasible, const std::function<bool(int AFactor)>& ACut,
                         const TTrialSteps& ASteps) {
  TOutcome outcome;
  for (const int factor : kGainFactors) {
    // Taken before the loop as well, so that UndoTo has a valid moment when the month is already
    // feasible and no pass runs.
    double moment = ASteps.Trial();
    bool unchanged = false;
    while (!AFeasible() && !unchanged) {
      moment = ASteps.Trial();
      unchanged = ACut(factor);
      ++outcome.Passes;
      // A stop leaves the last cut in place: the return skips the undo below.
      if (ASteps.Stopping()) {
        outcome.Stopped = true;
        return outcome;
      }
      ASteps.Refresh();
    }
    // The pass that reached feasibility (or changed nothing) goes back, so that the finer steps start from the last
    // infeasible gains; with the finest step it stays.
    if (factor > 1) ASteps.UndoTo(moment);
  }
  return outcome;
}

std::vector<int> GrowthRaiseIndices(int AIndex, bool ALongTerm) {
  std::vector<int> indices;
  // In a long-term range index 1 gives 11, 0, 1; otherwise it gives 0, 1.
  for (int k = AIndex - 2; k <= AIndex; ++k) {
    int i = k;
    if (k < 0 && ALongTerm) i = k + 12;
    if (i >= 0) indices.push_back(i);
  }
  return indices;
}

int NitrogenMonth(int AFirstProblemCode, int AOffset, int AFirstDisplayCode, bool ALongTerm) {
  int code = AFirstProblemCode;
  // Steps back offset + 1 months, January going to December of the year before: offset 3 from
  // 202402 gives 202310. With a first display month of 202401 that becomes 202410 in a long-term
  // plan and 202401 otherwise.
  for (int i = 0; i <= AOffset; ++i) code = code % 100 == 1 ? code - 100 + 11 : code - 1;
  if (code < AFirstDisplayCode) code = ALongTerm ? code + 100 : AFirstDisplayCode;
  return code;
}

namespace {

constexpr double kBisectionWidth = 0.005;
constexpr int kBisectionTries = 20;

// AFeasibleIsHigh: a feasible try raises the bracket's bottom (the largest feasible value is sought); otherwise it
// lowers its top (the smallest).
TBisection Bisect(double ABest, bool AFeasibleIsHigh, const std::function<bool(double)>& ATry,
                  const std::function<bool()>& AStopping) {
  // The ends 0 and 1 are never tried themselves, so ABest stands when no try is feasible. The
  // bracket halves with each try and is 1/256, below the width limit, after the eighth.
  TBisection result;
  result.Best = ABest;
  double lo = 0, hi = 1;
  do {
    const double mid = (lo + hi) / 2;
    const bool feasible = ATry(mid);
    ++result.Iterations;
    if (feasible) result.Best = mid;
    if (feasible == AFeasibleIsHigh)
      lo = mid;
    else
      hi = mid;
    if (AStopping()) {
      result.Stopped = true;
      break;
    }
  } while (hi - lo >= kBisectionWidth && result.Iterations < kBisectionTries);
  return result;
}

}  // namespace

TBisection TrimShare(const std::function<bool(double)>& ATry, const std::function<bool()>& AStopping) {
  return Bisect(1, false, ATry, AStopping);
}

TBisection BestScale(const std::function<bool(double)>& ATry, const std::function<bool()>& AStopping) {
  return Bisect(0, true, ATry, AStopping);
}

TDoubling DoubleWhileFeasible(const std::function<bool()>& ADouble, const std::function<bool()>& AStopping) {
  TDoubling result;
  bool feasible = true;
  while (feasible && result.Doublings < kMaxDoublings) {
    feasible = ADouble();
    ++result.Doublings;
    if (AStopping()) {
      result.Stopped = true;
      return result;
    }
  }
  // Set only on a normal end; a stopped search returns it false even if its last doubling was
  // infeasible.
  result.NeedsBisection = !feasible;
  return result;
}

bool ExtendNeedsFeed(std::vector<bool>& ANeeds, bool ALongTerm) {
  bool marked = false;
  const int count = static_cast<int>(ANeeds.size());
  for (int i = 0; i < count; ++i) {
    // For a first month without a predecessor prev is -1, which the test below skips. Walking
    // forward, a month marked at i - 1 is already behind: no, no, yes becomes no, yes, yes in one
    // call.
    const int prev = i > 0 ? i - 1 : (ALongTerm ? count - 1 : -1);
    if (ANeeds[static_cast<size_t>(i)] && prev >= 0 && !ANeeds[static_cast<size_t>(prev)]) {
      ANeeds[static_cast<size_t>(prev)] = true;
      marked = true;
    }
  }
  return marked;
}

TShareSearch SupplementShare(float AMaxPct, const std::function<void(float)>& AApply,
                             const std::function<bool()>& AFeasible, const std::function<bool()>& AExtend,
                             const std::function<bool()>& AStopping, const std::function<void()>& ARefresh,
                             const std::function<void(float)>& AProgress) {
  constexpr double kSmallestStep = 0.0001;
  constexpr int kExpectedPasses = 15;
  TShareSearch result;
  // The step halves with each pass once the full share has proved feasible. If 0.6 is needed, the
  // shares run 1, 0.5, 0.75, 0.625 and so on.
  double step = 1, share = 1, best = 1;
  bool final = false, done = false;
  while (!done) {
    ++result.Passes;
    AProgress(static_cast<float>(result.Passes) / kExpectedPasses);
    // The final pass applies the best share and ends the search, whether or not a month needs feed.
    const double applied = final ? best : share;
    done = final;
    result.LastPercent = static_cast<float>(AMaxPct * applied);
    AApply(result.LastPercent);
    if (AStopping()) {
      result.Stopped = true;
      break;
    }
    ARefresh();
    const bool feasible = AFeasible();
    if (feasible) {
      best = share;
      step /= 2;
      share -= step;
    } else if (step == 1) {
      // The step is still 1 only while the full share has not been enough. When no further month
      // can be marked, the search ends with the full share applied.
      done = done || !AExtend();
    } else {
      step /= 2;
      share += step;
    }
    // Without widening, the step falls below the limit at pass 14. A feasible last pass has
    // already applied the best share; after an infeasible one a further pass must put it back.
    if (step < kSmallestStep) {
      if (feasible)
        done = true;
      else
        final = true;
    }
  }
  return result;
}

int32_t SaleTarget(int APct, int32_t AEndNumber) {
  // The product is taken in 64 bits, as 100 times a large head count can exceed 32. For 5 % of 119
  // head it gives 5.
  return static_cast<int32_t>(static_cast<int64_t>(APct) * AEndNumber / 100);
}

}  // namespace modify_search
