/*
 * Turns a species into its English name through a switch that has no default.
 */
#include "model/stock/livestock_species.h"

void SpeciesToString(TSpecies ASpecies, std::string& AText) {
  switch (ASpecies) {
    case spSheep: AText = "Sheep"; break;
    case spBeef: AText = "Beef"; break;
    case spDeer: AText = "Deer"; break;
    case spDairy: AText = "Dairy"; break;
  }
}
