#pragma once

#include <cstdint>

#include "analysis/n2o.h"
#include "model/stock/livestock_species.h"

// Emissions of one mob over one period: enteric and manure methane, methane of a dairy herd's effluent pond, the mob's
// nitrogen balance and the nitrous oxide of its urine, dung and effluent. The caller sets every input; each result
// (kg) is formed in double from the 32-bit inputs on every read and returned as a 32-bit float. The nitrous-oxide
// readings write their breakdown into the calculator's own TN2O and return it.
//
// The diet's digestibility, and all that is built on it, raises std::runtime_error "invalid month" for a month
// outside 1-12 and, for deer, "invalid year" for a year outside 1900-2099.
class TGHGStock {
public:
  TSpecies Species = spSheep;
  bool IsLamb = false;  // set only for sheep
  int32_t Month = 0;    // 1-12, of the period's start
  int32_t Year = 0;
  float HeadCount = 0;  // mean head over the period
  int32_t Days = 0;
  float MEEaten = 0;    // MJ ME
  float DMEaten = 0;    // kg DM
  float LWGain = 0;     // kg
  float FWGain = 0;     // kg of fleece
  float VWGain = 0;     // kg of velvet
  float MilkProtein = 0;  // kg

  // Zeroes the breakdowns of the anaerobic, urine, dung and organic nitrous oxide; the inputs stay.
  void Clear();

  float GetDigestibility() const;
  float GetMethaneConversionRate() const;  // g CH4 per kg DM
  float GetSheepDMIntakeExponent() const;
  float GetSheepDMFeedFactor() const;
  float GetCH4Enteric() const;
  float GetFaecalDM() const;
  float GetFaecalDMLagoon() const;
  float GetFaecalDMPasture() const;
  float GetManureCH4Factor() const;
  float GetCH4Manure() const;
  float GetCH4Anaerobic() const;
  float GetCH4Total() const;

  float GetFeedNitrogen() const;  // kg N per kg DM
  float GetNIntake() const;
  float GetNRetainedLWG() const;
  float GetNRetainedProduct() const;
  float GetNExcreted() const;
  float GetNExcretedLagoon() const;
  float GetNExcretedPasture() const;
  float GetNExcretedUrine() const;
  float GetNExcretedDung() const;

  TN2O& GetN2OUrine();
  TN2O& GetN2ODung();
  TN2O& GetN2OAnaerobic();
  TN2O& GetN2OOrganic();
  // The four above added, in the order anaerobic, urine, dung, organic.
  TN2O& GetN2OTotal();

private:
  // The share of the pasture's excreted nitrogen that is urine, in double.
  double UrineN() const;

  TN2O FN2OAnaerobic;
  TN2O FN2OUrine;
  TN2O FN2ODung;
  TN2O FN2OOrganic;
  TN2O FN2OTotal;
};
