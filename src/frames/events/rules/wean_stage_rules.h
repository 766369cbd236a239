#pragma once

#include <string>
#include <vector>

#include "model/stock/livestock_species.h"
#include "model/stock/sex_type.h"

class TMating;
class TMob;
class TMobList;

// The rules of the weaning stage that need no widget: what the two destination lists hold, which kind of new mob
// an entry at the end of a list asks for, how such a mob is named and sexed, and the age it starts the run at.

// The kind of offspring mob a "<Create ... Mob>" entry makes; wmkNone for any other entry.
enum TWeanMobKind { wmkNone, wmkFemale, wmkMale, wmkNeuter, wmkMixed };

// The species' words the weaning stage is captioned with ("Ewe", "Ram", "Wether", "Lambs", "Lamb" ...).
struct TWeanLabels {
  std::string FemalePrefix;
  std::string MalePrefix;
  std::string NeuterPrefix;
  std::string Offspring;   // plural
  std::string Offspring1;  // singular
};
TWeanLabels WeanLabels(const TMating& AMating);

// Sheep and beef males may be weaned into a neutered mob; deer and dairy have no such entry.
bool WeanHasNeuterEntry(TSpecies ASpecies);

// The "<Create ... Mob>" entries that end the female (AFemale) or the male destination list, in list order.
std::vector<std::string> WeanCreateEntries(TSpecies ASpecies, const TWeanLabels& ALabels, bool AFemale);

// The kind of mob the entry at AIndex of a list of ACount entries asks for: the create entries are counted from the
// end of the list. wmkNone for the mobs and "<None>" before them, and for an index outside the list.
TWeanMobKind WeanKindFromPosition(TSpecies ASpecies, bool AFemale, int AIndex, int ACount);

// The sex of a new offspring mob of kind AKind (sxEwe for wmkNone, which makes no mob).
TSexType WeanMobSex(TSpecies ASpecies, TWeanMobKind AKind);

// "Wether Lambs", "Mixed Calves": the name a new offspring mob of kind AKind is given before it is made unique.
std::string WeanMobName(const TWeanLabels& ALabels, TWeanMobKind AKind);

// The age in whole months (halves to even) at the run start ARunStart of offspring born on ABirthDate (day numbers).
// AWrap (the mixed-age mob of a long-term farm) first brings the days into -365 ... 365 by whole years of 365 days.
int WeanStartAge(double ARunStart, double ABirthDate, bool AWrap);

// A new offspring mob of kind AKind (not wmkNone) for the weaning of AMating, appended to the dam mob ADamMob's mob
// list: mixed-age off, the dam mob's adjusted mature weight, dam breed and (sheep) wool type, the mating's sire breed,
// the start age from the birth date (wrapped for a mixed-age dam mob on a long-term farm, ALongTerm), no opening
// numbers, the kind's name made unique in the list from the first run month, (sheep) adjusted wool 1.5 and the
// kind's sex. It becomes the female (AFemale) or male destination of the weaning, and its gains are set up.
// Returns none when the list cannot hold a mob of the species.
TMob* WeanCreateMob(TMating& AMating, TMob& ADamMob, TWeanMobKind AKind, bool AFemale, bool ALongTerm);

// One entry of a destination list: its text and the mob it stands for (none for "<None>" and the create entries).
struct TWeanDestination {
  std::string Text;
  TMob* Mob = nullptr;
};

// The two destination lists of the weaning of ADamMob's mating on AWeanDate: "<None>", then the mobs of AMobs that
// can take the weaned offspring (TMob::GetCanBeWeaned for the mating screen, or, with ALongTerm and a mixed-age dam
// mob, any mob that is not mixed-age) in list order, each under its name at AMonthCode, then the create entries.
// Female and mixed-sex mobs go to the female list, every mob that is not female to the male list.
struct TWeanDestinationLists {
  std::vector<TWeanDestination> Female;
  std::vector<TWeanDestination> Male;
};
TWeanDestinationLists WeanDestinationLists(const TMobList& AMobs, const TMob& ADamMob, const TWeanLabels& ALabels,
                                           double AWeanDate, int AMonthCode, bool ALongTerm);
