#pragma once

#include "platform/canvas/bitmap.h"

// A numbered set of small pictures (button and tree icons).
class TImageList {
public:
  virtual ~TImageList() = default;
  virtual int Count() const = 0;
  // A copy of picture AIndex (0-based); std::out_of_range outside 0 .. Count() - 1.
  virtual TBitmap GetBitmap(int AIndex) const = 0;
};
