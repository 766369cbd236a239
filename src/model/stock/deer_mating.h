#pragma once

#include "model/events/mating.h"

// A deer mob's yearly mating: the deer's reproduction constants (gestation 229 days, birth spread 17 days, 95 %
// survival to weaning) and the model weights of the fawns (kg), and the energy a hind spends on pregnancy and milk
// (MJ ME per hind per day).
class TDeerMating : public TMating {
  UNDO_CLASS(TDeerMating, TMating)
public:
  explicit TDeerMating(TUndoObject* AParent);

  float GetBirthWt() override;
  float GetConceptusWt(double ADate) override;
  // The pregnancy percentage argument plays no part: the mate record's percentage does, at most 100.
  float GetMEPreg(double ADate, float APregPct) override;
  // Scaled by the mating's own lactation percentage; the body's ME plays no part.
  float GetMELact(double ADate, float ABodyMEPerHead, float ALactPct) override;
  float GetMEOffspring(double /*ADate*/) override { return 0; }
  float GetMEOffspringWhileLactating(double ADate) override { return NoOffspringMEWhileLactating(ADate); }
  int GetModelBirthSpreadDays() const override { return 17; }
  int GetModelGestationDays() const override { return 229; }
  TSpecies GetSpecies() const override { return spDeer; }
  float ModelWeanSurvival() const override { return 95; }
  float GetWeanWtSexFactor() const override { return 1; }
  float ModelWeanWt() override;
};
