/*
 * Fetches through links what the event does not store: the recorded number from its mating, the
 * sheep caption from the farm.
 */
#include "model/events/tail3.h"

#include "model/core/farm_context.h"
#include "model/events/mate_birth.h"
#include "model/events/mating.h"
#include "model/events/mating_event.h"

int32_t TTail3::GetNumActual() const {
  TMating* mating = Mating.Get();
  return mating ? mating->GetBirth().GetTailNumActual() : -1;
}

std::string TTail3::GetCaption() const {
  const TFarmContext* context = FindFarmContext(this);
  // Without a farm context, sheep still get a label.
  const std::string sheep = context ? context->GetLabelTailing() : "Tailing";
  return std::string(SpeciesLabel(*this, sheep, "Marking", "", ""));
}
