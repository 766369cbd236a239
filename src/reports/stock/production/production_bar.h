#pragma once

#include <string>

#include "platform/canvas/bitmap.h"

// One product of the production report's product plot and total rows: which product tree it reads (Index 0 carcass,
// 1 fleece, 2 velvet), its colour and its caption.
class TProductionBar {
public:
  int Index = 0;
  TColour Color = 0;
  std::string Caption;
};
