/*
 * Picks the wording that suits the species of an event's mob, with one label shared by beef and
 * deer.
 */
#include "model/events/mating_event.h"

#include "model/events/mob_owner_query.h"

std::string_view SpeciesLabel(const TMobEvent& AEvent, std::string_view ASheep, std::string_view ABeefOrDeer,
                              std::string_view ADairy, std::string_view AOther) {
  const TMobOwnerQuery* mob = AEvent.GetMob();
  if (!mob) return AOther;
  switch (mob->GetMobSpecies()) {
    case spSheep:
      return ASheep;
    case spBeef:
    case spDeer:
      return ABeefOrDeer;
    case spDairy:
      return ADairy;
  }
  // Reached for a species that has no label of its own.
  return AOther;
}
