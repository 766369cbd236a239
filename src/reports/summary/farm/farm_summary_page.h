#pragma once

#include "reports/summary/farm/fs_block1.h"
#include "reports/summary/farm/fs_block2.h"
#include "reports/summary/farm/fs_block3.h"
#include "reports/summary/farm/fs_block4.h"
#include "reports/summary/farm/summary_page.h"

class TFarmContext;

// The farm summary page: the cover and growth plots with their legend over rows 0-14, block 1 under them from row 15
// and, one row lower, blocks 2, 3 and 4 side by side with a column between neighbours.
class TFarmSummaryPage : public TSummaryPage {
public:
  void Refresh(TStoreObject* ASelObject) override;
  std::vector<const TReportModule*> Modules() const override { return {&FBlock1, &FBlock2, &FBlock3, &FBlock4}; }

  TFSBlock1 FBlock1;
  TFSBlock2 FBlock2;
  TFSBlock3 FBlock3;
  TFSBlock4 FBlock4;
  const TFarmContext* FContext = nullptr;  // the currency signs; not owned
};
