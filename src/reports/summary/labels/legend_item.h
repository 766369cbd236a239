#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "platform/canvas/bitmap.h"

// One legend entry: a caption and its colour (0x00BBGGRR, white when made). Tag is the caller's mark for an entry it
// draws differently; 0 when made.
class TLegendItem {
public:
  const std::string& GetCaption() const { return FCaption; }
  void SetCaption(std::string AValue) { FCaption = std::move(AValue); }
  TColour GetColor() const { return FColor; }
  void SetColor(TColour AValue) { FColor = AValue; }
  int32_t GetTag() const { return FTag; }
  void SetTag(int32_t AValue) { FTag = AValue; }

private:
  std::string FCaption;
  TColour FColor = 0xFFFFFF;
  int32_t FTag = 0;
};
