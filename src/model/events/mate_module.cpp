/*
 * Casts the parent to the mating without a check and passes both date conversions on to it.
 */
#include "model/events/mate_module.h"

#include "model/events/mating.h"

TMating& TMateModule::GetMating() const { return static_cast<TMating&>(*GetParent()); }

double TMateModule::ViewDate(double AStored) const { return GetMating().ViewDate(AStored); }

double TMateModule::StoredDate(double AView) const { return GetMating().StoredDate(AView); }
