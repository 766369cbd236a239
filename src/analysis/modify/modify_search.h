#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

// The arithmetic of the Modify searches, apart from the plan: each search loop takes the steps it asks for through
// callbacks (change the inputs, read a feasibility flag, take a trial moment, undo back to one, poll the stop token,
// refresh the display), so that the tools run it on the model and the tests on an oracle.
namespace modify_search {

// What a search loop did: its passes (each a change of inputs followed by a feasibility read) and whether the stop
// token ended it.
struct TOutcome {
  int Passes = 0;
  bool Stopped = false;
};

// Trial moments: Trial takes a moment and a snapshot, UndoTo takes the plan back to a moment.
struct TTrialSteps {
  std::function<double()> Trial;
  std::function<void(double AMoment)> UndoTo;
  std::function<bool()> Stopping;  // polled once per pass
  std::function<void()> Refresh;   // the display data, at the end of every pass
};

// Live weight. One unit of gain is 0.0001 of the mob's start weight of the month (kg/head/day); the gains fall in
// steps of 4, then 2, then 1 unit. A gain counts as unchanged while its hundredths (in single precision), truncated
// toward zero, are.
inline constexpr double kGainUnit = 0.0001;
inline constexpr std::array<int, 3> kGainFactors{4, 2, 1};
bool GainUnchanged(float AOld, float ANew);
// One month of the live-weight search: AFeasible reads the month's flag; ACut(factor) cuts every ticked gain by that
// many units and answers whether every one is unchanged. Each factor but the last ends by taking back its last pass.
TOutcome ReduceMonthGain(const std::function<bool()>& AFeasible, const std::function<bool(int AFactor)>& ACut,
                         const TTrialSteps& ASteps);

// Growth. The display month indices that the test of infeasible display month AIndex raises, in order: the month and
// the two before it, those before the first wrapping to the end of a twelve-month long-term range and otherwise left
// out.
std::vector<int> GrowthRaiseIndices(int AIndex, bool ALongTerm);
inline constexpr int kGrowthIncreasePasses = 100;
// The amounts of the successive growth reductions, kg DM/ha over the display range.
inline constexpr std::array<float, 4> kGrowthReductions{100, 20, 5, 1};

// Nitrogen. The offsets of the application tries, in order (the month tried lies offset + 1 months before the first
// problem month), and the application month of one: before the first display month it moves a year on in a long-term
// plan and to the first display month otherwise.
inline constexpr std::array<int, 6> kNitrogenOffsets{3, 2, 4, 1, 5, 0};
inline constexpr float kNitrogenRate = 45;  // kg N/ha
inline constexpr int kNitrogenDays = 60;
int NitrogenMonth(int AFirstProblemCode, int AOffset, int AFirstDisplayCode, bool ALongTerm);

// The bisections of the nitrogen and numbers tools. ATry(mid) tries one share and answers whether it was feasible
// (the caller takes the trial back). TrimShare finds the smallest feasible share of 1 (best 1 when none is),
// BestScale the largest feasible factor below 1 (best 0 when none is); both stop when the bracket is narrower than
// 0.005 or after 20 tries, and at once when stopped.
struct TBisection {
  double Best = 0;
  int Iterations = 0;
  bool Stopped = false;
};
TBisection TrimShare(const std::function<bool(double AShare)>& ATry, const std::function<bool()>& AStopping);
TBisection BestScale(const std::function<bool(double AFactor)>& ATry, const std::function<bool()>& AStopping);

// Numbers: ADouble doubles the numbers (kept) and answers whether the display range is then feasible; doubling goes
// on while it is, at most 21 times. NeedsBisection: the last doubling left the range infeasible.
struct TDoubling {
  int Doublings = 0;
  bool NeedsBisection = false;
  bool Stopped = false;
};
inline constexpr int kMaxDoublings = 21;
TDoubling DoubleWhileFeasible(const std::function<bool()>& ADouble, const std::function<bool()>& AStopping);

// Supplement. ExtendNeedsFeed marks, in one pass over the display months in order, the month before each month that
// needs feed when it does not (the first month's is the last one in a long-term plan, none otherwise); true when it
// marked one.
bool ExtendNeedsFeed(std::vector<bool>& ANeeds, bool ALongTerm);
// The bisection on the share of the maximum percentage. AApply(percent) starts the pass from the plan as it was and
// feeds that percentage in every month that needs feed; AFeasible reads the whole run; AExtend widens the fed months
// (ExtendNeedsFeed on the plan); AProgress gets passes / 15. The last pass applied is in LastPercent.
struct TShareSearch {
  int Passes = 0;
  float LastPercent = 0;
  bool Stopped = false;
};
TShareSearch SupplementShare(float AMaxPct, const std::function<void(float APercent)>& AApply,
                             const std::function<bool()>& AFeasible, const std::function<bool()>& AExtend,
                             const std::function<bool()>& AStopping, const std::function<void()>& ARefresh,
                             const std::function<void(float APosition)>& AProgress);

// Sales: the sale number a step of APct percent asks of a closing number, truncated to whole head.
inline constexpr int kSaleStepPct = 5;
int32_t SaleTarget(int APct, int32_t AEndNumber);

}  // namespace modify_search
