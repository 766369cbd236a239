#pragma once

#include <memory>

#include "model/events/mating.h"

class TAusModelBeef;

// A beef mob's yearly mating: the cattle's reproduction constants (gestation 279 days, birth spread 21 days, 99 %
// survival to weaning) and the model weights of the calves (kg; heavier for a dairy-cross class), and the energy a
// cow spends on pregnancy and milk (MJ ME per cow per day), by the cattle formulas or, when the farm asks for it, the
// cattle's energy requirement model.
class TBeefMating : public TMating {
  UNDO_CLASS(TBeefMating, TMating)
public:
  explicit TBeefMating(TUndoObject* AParent);
  ~TBeefMating() override;

  float GetBirthWt() override;
  float GetConceptusWt(double ADate) override;
  // The pregnancy percentage argument plays no part: the mate record's percentage does, at most 100.
  float GetMEPreg(double ADate, float APregPct) override;
  float GetMELact(double ADate, float ABodyMEPerHead, float ALactPct) override;
  float GetMEOffspring(double /*ADate*/) override { return 0; }
  float GetMEOffspringWhileLactating(double ADate) override { return NoOffspringMEWhileLactating(ADate); }
  int GetModelBirthSpreadDays() const override { return 21; }
  int GetModelGestationDays() const override { return 279; }
  TSpecies GetSpecies() const override { return spBeef; }
  float ModelWeanSurvival() const override { return 99; }
  float GetWeanWtSexFactor() const override { return 1.07f; }
  float ModelWeanWt() override;

private:
  bool IsDairyClass() const;

  std::unique_ptr<TAusModelBeef> FAusModel;
};
