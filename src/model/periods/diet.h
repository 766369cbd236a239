#pragma once

#include "model/periods/pools.h"

// What stock ate from each pasture pool: energy (ME, MJ ME) and dry matter (DM, kg DM), with the energy density of
// each pool and of the whole diet (MJ ME per kg DM; 10.8 where no dry matter was eaten).
class TDiet {
public:
  TDiet();
  ~TDiet();
  TDiet(const TDiet&) = delete;
  TDiet& operator=(const TDiet&) = delete;

  TPools& GetME() const { return FME; }
  TPools& GetDM() const { return FDM; }
  float GetQualGreen() const;
  float GetQualStem() const;
  float GetQualDead() const;
  float GetQualTotal() const;

private:
  // Held in place (a diet is made for every grazing day); writable through a const diet, as the pools always were.
  mutable TPools FME;
  mutable TPools FDM;
};
