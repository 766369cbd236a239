#pragma once

#include <string>
#include <vector>

class TCalendar;
class TMob;

// A period of the live-weight plot on the bottom axis, with the weights it opens and closes at (kg).
struct TLiveWeightSpan {
  double X0 = 0;  // bottom-axis value: month widths on the live-weight part, day counts on the earlier page
  double X1 = 0;
  float Body0 = 0, Preg0 = 0, Live0 = 0;  // body, body with conceptus, live weight at the start
  float Body1 = 0, Preg1 = 0, Live1 = 0;  // and at the end
  float StepBody = 0, StepPreg = 0, StepLive = 0;  // where each line steps to at X1: the next period's start
  bool Any = false;  // the period holds animals
  bool AnyPrev = false;  // and the one before it did
};

// A month-start handle: the month code, its axis position, the month's opening live weight (kg) and whether it is
// fixed.
struct TLiveWeightHandle {
  int Code = 0;
  double X = 0;
  float Weight = 0;
  bool Fixed = false;
};

// A recorded weighing: its axis position and live weight (kg).
struct TLiveWeightMarker {
  double X = 0;
  float Weight = 0;
};

// The geometry of a mob's live-weight plot over the display range, without a display: the periods of its all-units
// list with their three weights, the month-start handles, the weighings and the months where its name changes. On
// the live-weight part (AByDay false) x positions are month widths over the display sub-months, so an expanded month
// widens; on the earlier page (AByDay true) they are day counts from the display range's first day. A period without
// animals reports zero weights, so the lines before it step down to 0 kg.
//
// The mob and calendar are not owned; every call reads them as they stand.
class TLiveWeightPlotModel {
public:
  TLiveWeightPlotModel(TMob* AMob, TCalendar* ACal, bool AByDay) : FMob(AMob), FCal(ACal), FByDay(AByDay) {}

  // The left axis's maximum: 1.1 × the mob's mature live weight, 100 without a mob.
  float GetMaxLwt() const;
  // The axis position of day ADay of the display range (0 its first day).
  double XOfDay(double ADay) const;
  double GetMaxX() const;  // the bottom axis's maximum

  std::vector<TLiveWeightSpan> Spans() const;
  // The first display month has a handle only when the display range starts where the run does and the mob opens
  // without an earlier state.
  bool GetCanEditInitial() const;
  // One handle per display month whose first period starts with animals (the earlier page: whose set has an initial
  // number), the first month only with GetCanEditInitial.
  std::vector<TLiveWeightHandle> Handles() const;
  std::vector<TLiveWeightMarker> Markers() const;
  // Axis positions of the display months (after the first) whose most recent name differs from the month before.
  std::vector<double> NameChanges() const;
  // The legend: "Fleece" for sheep, then "Conceptus" when the mob is pregnant in the display range.
  std::vector<std::string> LegendCaptions() const;

private:
  TMob* FMob;
  TCalendar* FCal;
  bool FByDay;
};
