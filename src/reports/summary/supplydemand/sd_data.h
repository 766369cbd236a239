#pragma once

#include <string>

#include "model/periods/filter_types.h"
#include "model/periods/intake_types.h"
#include "reports/summary/supplydemand/sd_sub_data.h"

class TDietField;
class TFeedData;

// The feed supply and demand of one period, summed in the feed unit Code per one denominator: a scratch record that a
// report fills for each period in turn and reads the two totals of. Housing and Code are the report's options and
// stay from fill to fill; every fill starts both sides from zero.
class TSDData {
public:
  TIntakeHousing GetHousing() const { return FHousing; }
  void SetHousing(TIntakeHousing AValue) { FHousing = AValue; }
  TIntakeCode GetCode() const { return FCode; }
  void SetCode(TIntakeCode AValue) { FCode = AValue; }
  TSDSubData& GetSupply() { return FSupply; }
  const TSDSubData& GetSupply() const { return FSupply; }
  TSDSubData& GetDemand() { return FDemand; }
  const TSDSubData& GetDemand() const { return FDemand; }

  // The unit as the reports keep it: Code × 10; writing v sets Code to v ÷ 10 (integer division; a value outside the
  // four units is ignored).
  int GetTag() const { return FCode * 10; }
  void SetTag(int AValue);
  // "DM", "Std DM", "ME" or "SU".
  std::string CaptionUnits() const;
  // "All", "Shed" or "Field".
  std::string CaptionHousing() const;

  void Clear();
  // The period's sums from the stock's intake (ADM) and the pasture model's feed (AFeed) of the same period: period
  // totals with ATotal, else daily values, per the denominator letter ADenom. Supply: Past the net growth, Crop the
  // crop residue, Supp the supplement removed, Waste what was removed of pasture and supplement but not eaten.
  // Demand: Past the pasture eaten, Supp the supplement eaten, Deficit the deficit. In the shed there is no pasture:
  // supply Past and Crop and demand Past are 0. Last, the deficit comes off demand Past, not below 0.
  void Fill(const TDietField& ADM, const TFeedData& AFeed, bool ATotal, char ADenom);

private:
  TIntakeHousing FHousing = ihAll;
  TIntakeCode FCode = icDM;
  TSDSubData FSupply;
  TSDSubData FDemand;
};
