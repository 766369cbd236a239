#pragma once

#include "reports/summary/farm/fs_annual_block.h"

class TFarmContext;

// Block 3: the gross margin in dollars, per effective hectare and per kilogram of dry matter eaten, in the currency
// signs of AContext.
class TFSBlock3 : public TFSAnnualBlock {
public:
  void Build(bool AIsOffset, const TFarmContext* AContext);
};
