#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/canvas/image_list.h"

// An image list holding the bitmaps a test puts in.
class TFakeImageList : public TImageList {
public:
  std::vector<TBitmap> Images;

  int Count() const override { return static_cast<int>(Images.size()); }
  TBitmap GetBitmap(int AIndex) const override {
    if (AIndex < 0 || AIndex >= Count()) throw std::out_of_range("No image " + std::to_string(AIndex));
    return Images[static_cast<size_t>(AIndex)];
  }
};
