#pragma once

#include "reports/summary/farm/ps_block1.h"
#include "reports/summary/farm/summary_page.h"

// The pasture summary page: the farm summary's plots and legend over rows 0-14 and the one monthly block under them
// from row 15. Its scales are taken after the block is built.
class TPastureSummaryPage : public TSummaryPage {
public:
  void Refresh(TStoreObject* ASelObject) override;
  std::vector<const TReportModule*> Modules() const override { return {&FBlock1}; }

  TPSBlock1 FBlock1;
};
