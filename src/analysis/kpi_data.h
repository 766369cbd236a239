#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/kpi.h"

class TPlan;

// The periods of a KPI fill: the three ten-day parts of each month (sub-codes 1-3), or whole months (sub-code 0).
// kpYear is named but no fill is defined for it.
enum TKPIInterval : uint8_t { kpTenDay = 0, kpMonth = 1, kpYear = 2 };

// The key performance indicators of one plan: indicators in creation order (the order every reader lists them in),
// each owning its records. Look-ups are linear scans; indicator names are compared exactly.
class TKPIData {
public:
  TKPIData() = default;
  ~TKPIData();
  TKPIData(const TKPIData&) = delete;
  TKPIData& operator=(const TKPIData&) = delete;

  int32_t Merit = 1;  // carried into the database lines of the records

  int GetCount() const { return static_cast<int>(FItems.size()); }
  TKPI& GetItem(int AIndex) const { return *FItems.at(static_cast<size_t>(AIndex)); }
  // Frees the indicators, last first.
  void Clear();
  TKPI* FindByName(std::string_view AName) const;
  // An existing indicator is returned unchanged (its units, decimals and mean-only flag stay those of its creation).
  TKPI& FindOrCreateByName(std::string_view AName, std::string_view AUnits, int32_t ADecimals, bool AMeanOnly);

  // Fills the set from the plan by the periods of AInterval, over the whole run: the farm calendar's display range
  // becomes the run range and stays so; the plan's lists are filled with capital values at tax values (its own
  // capital value method is back afterwards and its money lists stale, also when a step throws, see TTaxValueGuard);
  // then the six steps add land and pasture, finance, capital values, production, the ZQ feed budget and the ZV
  // supplement shares. A period whose set a step cannot find gets its records with every number 0.
  // kpYear is a programming error (std::logic_error) and a plan outside a farm a std::runtime_error, both raised
  // before anything changes.
  void Fill(TPlan& APlan, TKPIInterval AInterval);

private:
  void FillLand(TPlan& APlan, TKPIInterval AInterval);
  void FillFinancial(TPlan& APlan, TKPIInterval AInterval);
  void FillCapValues(TPlan& APlan, TKPIInterval AInterval);
  void FillProduction(TPlan& APlan, TKPIInterval AInterval);
  void FillFeedBudget(TPlan& APlan, TKPIInterval AInterval);
  void FillSupplementShares(TPlan& APlan, TKPIInterval AInterval);
  // The record of (ACode, ASubCode) of the indicator found or made with these attributes.
  TKPIField& Record(std::string_view AName, std::string_view AUnits, int32_t ADecimals, bool AMeanOnly, int ACode,
                    int ASubCode);

  std::vector<std::unique_ptr<TKPI>> FItems;
};
