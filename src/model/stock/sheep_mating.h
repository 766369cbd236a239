#pragma once

#include <limits>
#include <memory>

#include "model/events/mating.h"

class TAusModelSheep;

// A sheep mob's yearly mating: the sheep's reproduction constants (gestation 147 days, a birth spread by the time of
// year, 97 % survival to weaning) and the model weights of its lambs (kg), and the energy a ewe spends on pregnancy,
// milk and the lambs' own grazing (MJ ME per ewe per day). Two energy paths: the basic sheep formulas, and the
// milk-yield path the settings key "AusModel" switches on (read with "MilkProd", "Kl", "Km", "Steepness" and "MatWt"
// of the settings store, which must be installed); the farm's energy requirement model, when it asks for one, prices
// pregnancy. Reading the lambs' energy in their first 14 days may lower the mating's early lamb gain (EarlyLWG) and
// set the late one; ResetLWGs puts them back.
class TSheepMating : public TMating {
  UNDO_CLASS(TSheepMating, TMating)
public:
  explicit TSheepMating(TUndoObject* AParent);
  ~TSheepMating() override;

  float GetBirthWt() override;
  float GetConceptusWt(double ADate) override;
  // The pregnancy percentage argument plays no part: the mate record's percentage does.
  float GetMEPreg(double ADate, float APregPct) override;
  // The lactation percentage argument plays no part.
  float GetMELact(double ADate, float ABodyMEPerHead, float ALactPct) override;
  float GetMEOffspring(double ADate) override;
  // GetMEOffspring is 0 unless the mating is lactating on ADate.
  float GetMEOffspringWhileLactating(double ADate) override { return GetMEOffspring(ADate); }
  int GetModelBirthSpreadDays() const override { return GetModelBirthSpreadDaysAt(GetMateDate()); }
  int GetModelBirthSpreadDaysAt(double AMateDate) const override;
  int GetModelGestationDays() const override { return 147; }
  TSpecies GetSpecies() const override { return spSheep; }
  float ModelWeanSurvival() const override { return 97; }
  float GetWeanWtSexFactor() const override { return 1.068f; }
  float GetWeanFleeceFemale() override;
  float GetWeanFleeceMale() override;
  float ModelWeanWt() override;
  // Sets the mate date that gives birth on ADate; the birth spread depends on the mate date, so it tries at most six
  // times.
  void SetBirthDate(double ADate) override;

private:
  // The mate record's pregnancy percentage as the pregnancy energy counts it: above 200 it counts as 250.
  float PregPctForEnergy() const;
  float MilkYield(int ADays) const;
  float AltPregnancyME(double ADate);
  float AltLactationME(double ADate);
  float AltOffspringME(double ADate);
  float WeanFleece(float AWeanWt);

  std::unique_ptr<TAusModelSheep> FAusModel;
  // The model's birth spread with the mating date it was worked out for: the mob runs ask it many times a day, and
  // it follows from that date alone (NaN: none yet).
  mutable double FSpreadMateDate = std::numeric_limits<double>::quiet_NaN();
  mutable int FSpreadDays = 0;
};
