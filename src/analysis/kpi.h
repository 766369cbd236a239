#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/kpi_field.h"

class TKPIData;

// One key performance indicator: a name unique in its set, units, the decimals of its means, and one record per
// period in creation order (at most one per month code and sub-code, as FindOrCreateByPeriod makes them).
//
// The aggregates take a filter (c, s): a record matches when c is 0 or its month code and s is 0 or its sub-code, so
// (0, 0) takes every record and (month, 0) a whole month whether filled by months or by ten-day parts. Sums run in
// list order in 32-bit floats, each addition made in double. The texts are empty when no record matches.
class TKPI {
public:
  TKPI(TKPIData* AParent, std::string AName, std::string AUnits, int32_t ADecimals, bool AMeanOnly);
  ~TKPI();
  TKPI(const TKPI&) = delete;
  TKPI& operator=(const TKPI&) = delete;

  TKPIData* GetParent() const { return FParent; }
  const std::string& GetName() const { return FName; }
  const std::string& GetUnits() const { return FUnits; }
  int32_t GetDecimals() const { return FDecimals; }
  // Start and finish have no meaning: their texts are empty (the numbers are still returned).
  bool GetMeanOnly() const { return FMeanOnly; }
  // "Total Area (ha)"; the name alone without units.
  std::string GetCaption() const;
  // The name without blanks: "TotalArea".
  std::string GetCode() const;

  int GetCount() const { return static_cast<int>(FItems.size()); }
  TKPIField& GetItem(int AIndex) const { return *FItems.at(static_cast<size_t>(AIndex)); }
  // Frees the records, last first.
  void Clear();
  // The first record of exactly this month code and sub-code (0 is sub-code 0 here, not "any"); nullptr when none.
  TKPIField* FindByPeriod(int32_t ACode, int32_t ASubCode) const;
  TKPIField& FindOrCreateByPeriod(int32_t ACode, int32_t ASubCode);

  bool GetAnyItems(int32_t ACode, int32_t ASubCode) const;
  float GetTotal(int32_t ACode, int32_t ASubCode) const;
  float GetDenom(int32_t ACode, int32_t ASubCode) const;
  // Total ÷ Denom; 0 when Denom is not above 0.
  float GetMean(int32_t ACode, int32_t ASubCode) const;
  // The start of the matching record with the smallest period code, the finish of the one with the largest (the
  // earlier record on a tie); 0 when none matches.
  float GetStart(int32_t ACode, int32_t ASubCode) const;
  float GetFinish(int32_t ACode, int32_t ASubCode) const;

  // Total and denominator as "0" (no separators); mean, start and finish as ",0" or ",0." with Decimals zeros.
  std::string GetTotalAsString(int32_t ACode, int32_t ASubCode) const;
  std::string GetDenomAsString(int32_t ACode, int32_t ASubCode) const;
  std::string GetMeanAsString(int32_t ACode, int32_t ASubCode) const;
  std::string GetStartAsString(int32_t ACode, int32_t ASubCode) const;
  std::string GetFinishAsString(int32_t ACode, int32_t ASubCode) const;

private:
  static bool Matches(const TKPIField& AField, int32_t ACode, int32_t ASubCode) {
    return (ACode == 0 || AField.MonthCode == ACode) && (ASubCode == 0 || AField.SubCode == ASubCode);
  }
  std::string MeanFormat() const;

  TKPIData* FParent;
  std::string FName;
  std::string FUnits;
  int32_t FDecimals;
  bool FMeanOnly;
  std::vector<std::unique_ptr<TKPIField>> FItems;
};
