#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/canvas/image_list.h"

// An image list of pictures the program draws itself, held as bitmaps in the order they were added.
class TBitmapImageList : public TImageList {
public:
  void Add(TBitmap ABitmap) { FImages.push_back(std::move(ABitmap)); }
  int Count() const override { return static_cast<int>(FImages.size()); }
  TBitmap GetBitmap(int AIndex) const override {
    if (AIndex < 0 || AIndex >= Count()) throw std::out_of_range("No image " + std::to_string(AIndex));
    return FImages[static_cast<size_t>(AIndex)];
  }

private:
  std::vector<TBitmap> FImages;
};
