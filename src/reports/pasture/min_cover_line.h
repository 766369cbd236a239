#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "model/land/smooth_interval.h"
#include "platform/canvas/bitmap.h"

class TModelPeriodList;
class TModelPeriodSet;
class TMonthRange;

// The daily minimum cover of one model period set (kg DM per grazed hectare) placed at the set's middle date.
struct TMinCoverAnchor {
  double MidDate = 0;  // day number
  float Value = 0;     // kg DM/ha
};

// The smoothed minimum cover on day ADay between the set holding it (ACurrent) and its neighbours: before the
// current set's middle the line runs from the previous set's middle, from it on to the next set's middle. A current
// value of 0 gives the neighbour's value and a neighbour's value of 0 the current one. None when the side needed is
// missing.
std::optional<float> InterpolateMinCover(double ADay, const std::optional<TMinCoverAnchor>& APrevious,
                                         const std::optional<TMinCoverAnchor>& ACurrent,
                                         const std::optional<TMinCoverAnchor>& ANext);

// The minimum cover of a period as the pasture pages draw it smoothed over ten-day thirds or months: the sets of
// the model period list around the period's month and part (the month before the run's first month and after its
// last have none), interpolated by InterpolateMinCover. With ANeighbourNeedsPeriods a set counts only when it holds
// periods; without it any set the list has counts. Daily and Hide are not smoothed: At gives none.
class TMinCoverSmoother {
public:
  TMinCoverSmoother(TModelPeriodList& AList, const TMonthRange& ARun, TSmoothInterval AInterval,
                    bool ANeighbourNeedsPeriods = true);

  // The smoothed value on ADay for the period of month AMonthCode, part APart (1-3; 0 a whole month).
  std::optional<float> At(int AMonthCode, int APart, double ADay) const;

private:
  std::optional<TMinCoverAnchor> Anchor(int AMonthCode, int APart) const;

  TModelPeriodList& FList;
  const TMonthRange& FRun;
  TSmoothInterval FInterval;
  bool FNeighbourNeedsPeriods;
};

// One period of the minimum cover line: from X0 to X1 (plot width units), its values at both ends when it can be
// drawn, in the period's colour (0 black when feed demand is met, red when not).
struct TMinCoverSpan {
  float X0 = 0;
  float X1 = 0;
  std::optional<float> V0;
  std::optional<float> V1;
  TColour Colour = 0;
};

// The spans of the periods of AShown in order: from and to APlace of their running day count from 0, coloured by
// whether they meet feed demand, with the minimum cover per grazed hectare at both ends or, for ten-day and monthly
// smoothing, ASmoother's values there.
std::vector<TMinCoverSpan> MinCoverSpans(TModelPeriodSet& AShown, const TMinCoverSmoother& ASmoother,
                                         TSmoothInterval AInterval, const std::function<float(int)>& APlace);

// A pen step of the minimum cover line: a move to (X, Y), or a line to it in Colour.
struct TLineStep {
  float X = 0;
  float Y = 0;
  TColour Colour = 0;
  bool Move = false;
  bool operator==(const TLineStep&) const = default;
};

// Grey that the line uses for black: demand met.
inline constexpr TColour kMinCoverFeasible = 0x808080;

// The pen steps of the minimum cover line: a drawable span draws from its start to its end in its colour (black
// drawn grey); after a drawn span the line first continues in the old colour to the midpoint between the pen and the
// new start, then in the new colour to the start; the first span, and the first after one that cannot be drawn,
// start with a move.
std::vector<TLineStep> MinCoverPath(const std::vector<TMinCoverSpan>& ASpans);
