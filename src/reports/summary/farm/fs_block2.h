#pragma once

#include "reports/summary/farm/fs_annual_block.h"

// Block 2: the mean effective area, the pasture loss and the product per effective hectare.
class TFSBlock2 : public TFSAnnualBlock {
public:
  void Build(bool AIsOffset);
};
