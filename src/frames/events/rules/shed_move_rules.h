#pragma once

#include <array>
#include <optional>

#include "model/events/shed_move.h"
#include "platform/canvas/bitmap.h"

// The rules of the housing-move editor that need no widget: its labels by direction, its rule list and the measure
// each entry stands for, when the amount can be typed, and how the live weight of the animals moved out shows.

struct TShedMoveLabels {
  const char* Verb;
  const char* Moved;
};
// Move in "Move In" / "Number moved into shed", move out "Move Out" / "Number moved out of shed", set to "Set To" /
// "Number in shed".
TShedMoveLabels ShedMoveLabels(TShedMoveDirection ADirection);

// The rule list in measure order: entry i stands for measure i.
inline constexpr std::array<const char*, 4> kShedMoveRules = {"None", "Number", "Percent", "All"};
// The measure of a rule entry; none for no selection (or an index past the list), which stores nothing.
std::optional<TShedMoveMeasure> ShedMoveMeasureOfRule(int AIndex);

// The amount can be typed unless the frame is locked or the rule counts no head of its own (none, all).
bool ShedMoveAmountEditable(bool ALocked, TShedMoveMeasure AMeasure);

// The live-weight row shows only for a move out: a given weight (above 0) in black, else the model's default weight
// in the inactive-caption grey.
struct TShedMoveLiveWt {
  bool Shown = false;
  float Value = 0;  // kg per head
  TColour FontColor = 0;
};
TShedMoveLiveWt ShedMoveLiveWt(TShedMoveDirection ADirection, float ALiveWt, float ADefaultLiveWt);
