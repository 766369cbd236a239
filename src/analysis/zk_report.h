#pragma once

#include <string>

#include "model/stock/livestock_species.h"

// A view of the program that tells more about a KPI card: its caption in the view menu ("Profit & Loss"), opened for
// the whole farm or for an enterprise of a species, one that breeds when IsRepro is set.
class TZkReport {
public:
  std::string Title;
  bool WholeFarm = true;
  bool IsRepro = false;

  TSpecies GetSpecies() const { return FSpecies; }
  // A species means the view opens for that species' enterprise, not the whole farm.
  void SetSpecies(TSpecies ASpecies) {
    FSpecies = ASpecies;
    WholeFarm = false;
  }

private:
  TSpecies FSpecies = spSheep;
};
