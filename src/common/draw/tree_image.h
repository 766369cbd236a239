#pragma once

#include <functional>

#include "platform/canvas/bitmap.h"

// The picture a model object (farm, block, block group, feed, crop, mob) shows in the farm tree, rebuilt lazily: the
// owner installs its drawing routine in OnRebuild when it creates the image, Touch marks the picture stale, and the
// next read of GetBitmap calls the routine, which puts a new picture in place with SetBitmap. Not stored, not undone.
class TTreeImage {
public:
  using TRebuildEvent = std::function<void(TTreeImage& ASender)>;

  void SetOnRebuild(TRebuildEvent AEvent) { FOnRebuild = std::move(AEvent); }
  // The picture, rebuilt first when stale; empty (0 × 0) until the routine has drawn one.
  const TBitmap& GetBitmap();
  void SetBitmap(TBitmap ABitmap) { FBitmap = std::move(ABitmap); }
  void Touch() { FIntact = false; }
  bool GetIntact() const { return FIntact; }

private:
  TRebuildEvent FOnRebuild;
  TBitmap FBitmap;
  bool FIntact = false;
};
