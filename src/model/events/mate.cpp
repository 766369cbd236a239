/*
 * Passes a changed event date on to the mating, if editing is enabled and a mating is attached.
 */
#include "model/events/mate.h"

#include "model/events/mating.h"

void TMate::SetEventDate(double AValue) {
  TMatingEvent::SetEventDate(AValue);
  if (CanEditDate && Mating) Mating->SetMateDate(AValue);
}
