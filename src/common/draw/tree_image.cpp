#include "common/draw/tree_image.h"

const TBitmap& TTreeImage::GetBitmap() {
  if (!FIntact) {
    // Intact first, so that a routine that reads the picture while drawing does not call itself again.
    FIntact = true;
    if (FOnRebuild) FOnRebuild(*this);
  }
  return FBitmap;
}
