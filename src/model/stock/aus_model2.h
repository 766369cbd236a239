#pragma once

enum TGender { gndFemale, gndMale, gndNeuter };
enum TSlope { slFlat, slRolling, slSteep };

// The daily metabolisable energy one animal needs (MJ ME/head/day) for maintenance (walking, grazing movement and
// eating included), for live-weight change and for pregnancy, with its birth and conceptus weights, from a handful of
// inputs. The cattle and deer model; TAusModelSheep replaces the species-specific formulas. A plain calculator:
// callers set the inputs and read the results at once, nothing is cached. Inputs and results are single precision,
// each formula evaluated in double. A quotient whose divisor is 0 (a mature weight, days of lactation, diet energy or
// maintenance efficiency of 0) counts as 0, so no result is infinite or undefined.
class TAusModel2 {
public:
  TAusModel2() = default;
  virtual ~TAusModel2() = default;

  float GetAgeMonths() const { return FAgeMonths; }
  void SetAgeMonths(float AValue) { FAgeMonths = AValue; }
  float GetBodyWt() const { return FBodyWt; }  // kg
  void SetBodyWt(float AValue) { FBodyWt = AValue; }
  float GetBodyWtAverage() const { return FBodyWtAverage; }  // kg; kept for callers
  void SetBodyWtAverage(float AValue) { FBodyWtAverage = AValue; }
  float GetBodyWtGain() const { return FBodyWtGain; }  // kg/day
  void SetBodyWtGain(float AValue) { FBodyWtGain = AValue; }
  float GetDaysSinceMating() const { return FDaysSinceMating; }
  void SetDaysSinceMating(float AValue) { FDaysSinceMating = AValue; }
  float GetDietME() const { return FDietME; }  // MJ ME/kg DM
  void SetDietME(float AValue) { FDietME = AValue; }
  TGender GetGender() const { return FGender; }
  void SetGender(TGender AValue) { FGender = AValue; }
  float GetGreenHerbageMass() const { return FGreenHerbageMass; }  // kg DM/ha
  void SetGreenHerbageMass(float AValue) { FGreenHerbageMass = AValue; }
  float GetLactDays() const { return FLactDays; }
  void SetLactDays(float AValue) { FLactDays = AValue; }
  float GetMatureWt() const { return FMatureWt; }  // kg
  void SetMatureWt(float AValue) { FMatureWt = AValue; }
  float GetOffspringLWGField() const { return FOffspringLWG; }  // kg/day; kept for callers
  void SetOffspringLWG(float AValue) { FOffspringLWG = AValue; }
  float GetOffspringNumber() const { return FOffspringNumber; }  // young per dam
  void SetOffspringNumber(float AValue) { FOffspringNumber = AValue; }
  TSlope GetSlope() const { return FSlope; }
  void SetSlope(TSlope AValue) { FSlope = AValue; }
  float GetWeaningWt() const { return FWeaningWt; }  // kg
  void SetWeaningWt(float AValue) { FWeaningWt = AValue; }

  // Months * 30.4, at most 2100.
  float AgeDays() const;
  // Efficiencies of ME use for gain, maintenance and pregnancy.
  float Kg() const;
  float Km() const;
  float Kp() const { return 0.13f; }
  float Maturity() const;
  // Digestibility of the diet, a fraction.
  float PastureDDM() const;
  float LWGAdjustment() const;
  // Distances walked a day (km), and the slope, by the kind of land.
  float HorizontalDistance() const;
  float VerticalDistance() const;
  float SlopeRadians() const;

  virtual float MEBaseMaintenance() const;
  virtual float BirthWt() const;  // kg
  // The weight of the conceptus (kg) DaysSinceMating after mating.
  virtual float GetConceptusWt() const;
  // The ME spent eating the dry matter that carries AME MJ of ME.
  virtual float GetMEEating(float AME) const;
  virtual float MEMove() const;
  virtual float MEPreg() const;

  float MEWalk() const;
  float MEMaintenance() const;
  // Negative while losing weight.
  float MEGain() const;
  // Both (WeaningWt - BirthWt) / LactDays, kg/day.
  float OffspringAvgLWG() const;
  float OffspringLWG() const;

protected:
  // 1.15 for males, 1 otherwise.
  double SexFactor() const { return FGender == gndMale ? 1.15 : 1.0; }
  // Maturity's quotient in double, 0 when the mature weight is 0.
  double WeightRatio() const;
  // AValue / Km, 0 when Km is 0.
  double PerKm(double AValue) const;

private:
  float FAgeMonths = 18;
  float FBodyWt = 50;
  float FBodyWtAverage = 50;
  float FBodyWtGain = 0;
  float FDaysSinceMating = 0;
  float FDietME = 10.8f;
  TGender FGender = gndFemale;
  float FGreenHerbageMass = 1800;
  float FLactDays = 0;
  float FMatureWt = 900;
  float FOffspringLWG = 0;
  float FOffspringNumber = 1;
  TSlope FSlope = slFlat;
  float FWeaningWt = 0;
};
