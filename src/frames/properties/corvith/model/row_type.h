#pragma once

#include <cstdint>

// What a row of the monthly planning grid shows, in stored order (0 to 27): land rows, mob rows, covers, supplements
// and the supply and demand summary.
enum TRowType : uint8_t {
  rtArea,
  rtGrowth,
  rtNetGrowth,
  rtCrop,
  rtNRate,
  rtNArea,
  rtNResp,
  rtMobOpen,
  rtMobSales,
  rtMobPurchases,
  rtMobWeans,
  rtMobDeaths,
  rtTransferIn,
  rtTransferOut,
  rtLostFound,
  rtMobNum,
  rtMobLwt,
  rtMobLwg,
  rtMobIntake,
  rtMobOffspring,
  rtTargetCover,
  rtCover,
  rtFeed,
  rtDemand,
  rtTotDemand,
  rtPastSupply,
  rtSuppSupply,
  rtTotSupply
};
