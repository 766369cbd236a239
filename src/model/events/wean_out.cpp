/*
 * Derives weaned weight from the linked mating and passes date changes back to it.
 */
#include "model/events/wean_out.h"

#include "model/events/mate_wean.h"
#include "model/events/mating.h"

float TWeanOut::GetTotWeight() const {
  if (!Mating) return 0;
  TMateWean& wean = Mating->GetWean();
  // 10 males at 20 kg and 5 females at 18 kg give 290.
  return wean.GetWtMale() * static_cast<float>(wean.GetNumMale()) +
         wean.GetWtFemale() * static_cast<float>(wean.GetNumFemale());
}

void TWeanOut::SetEventDate(double AValue) {
  TMatingEvent::SetEventDate(AValue);
  if (CanEditDate && Mating) Mating->SetWeanDate(AValue);
}
