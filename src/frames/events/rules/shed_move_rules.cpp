/*
 * Stateless rules that turn a housing move's direction, rule entry, lock and live weight into what
 * its editor shows.
 */
#include "frames/events/rules/shed_move_rules.h"

#include "platform/canvas/system_colors.h"

TShedMoveLabels ShedMoveLabels(TShedMoveDirection ADirection) {
  switch (ADirection) {
    case sdMoveIn:
      return {"Move In", "Number moved into shed"};
    case sdMoveOut:
      return {"Move Out", "Number moved out of shed"};
    case sdSetTo:
      break;
  }
  // Set to leaves the switch for this return, which also serves a value outside the listed
  // directions.
  return {"Set To", "Number in shed"};
}

std::optional<TShedMoveMeasure> ShedMoveMeasureOfRule(int AIndex) {
  if (AIndex < 0 || AIndex >= static_cast<int>(kShedMoveRules.size())) return std::nullopt;
  // The cast holds only while the entries of kShedMoveRules keep the order of the measures.
  return static_cast<TShedMoveMeasure>(AIndex);
}

bool ShedMoveAmountEditable(bool ALocked, TShedMoveMeasure AMeasure) {
  return !ALocked && AMeasure != smNone && AMeasure != smAll;
}

TShedMoveLiveWt ShedMoveLiveWt(TShedMoveDirection ADirection, float ALiveWt, float ADefaultLiveWt) {
  TShedMoveLiveWt shown;
  shown.Shown = ADirection == sdMoveOut;
  // A weight of 0 or less counts as not given, so the default takes its place.
  const bool given = ALiveWt > 0;
  shown.Value = given ? ALiveWt : ADefaultLiveWt;
  shown.FontColor = given ? clBlack : clInactiveCaption;
  return shown;
}
