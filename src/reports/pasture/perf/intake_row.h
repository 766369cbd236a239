#pragma once

#include <cstdint>
#include <string>

#include "platform/canvas/bitmap.h"

class TDietItem;

// The kinds of the mob intake table's rows, in their stored order. The table builds the header, pasture, feed,
// total, purchase, the two on-hand kinds and the two blank kinds; the pasture quality and head-count kinds are
// declared for the order's sake and never built.
enum TIntakeRowType : uint8_t {
  irtHeader,
  irtPasture,
  irtPastQual1,
  irtPastQual2,
  irtFeed,
  irtInventory2,
  irtTotal,
  irtInventory,
  irtPurchase,
  irtNull1,
  irtNull2,
  irtNumberAll,
  irtNumberLact,
  irtNumberDry
};

// One row of the mob intake table: its caption, kind, the diet item it shows (borrowed from the mob's intake) with
// that item's index and colour, and whether its month cells may be selected.
struct TIntakeRow {
  std::string FCaption;
  TIntakeRowType FRowType = irtNull1;
  TDietItem* FDietItem = nullptr;
  int FFeedIndex = -1;
  bool FSelectable = true;
  TColour FColor = 0;  // black until an item gives it its colour
};
