#pragma once

#include <cstdint>
#include <optional>

#include "platform/accent/accent_source.h"

// An accent source with a set colour (0xAARRGGBB) or none, installed for the fake's lifetime.
class TFakeAccentSource : public TAccentSource {
public:
  explicit TFakeAccentSource(std::optional<uint32_t> AColor) : FColor(AColor) { SetAccentSource(this); }
  ~TFakeAccentSource() override { SetAccentSource(nullptr); }
  TFakeAccentSource(const TFakeAccentSource&) = delete;
  TFakeAccentSource& operator=(const TFakeAccentSource&) = delete;

  std::optional<uint32_t> ColorizationColor() const override { return FColor; }

private:
  std::optional<uint32_t> FColor;
};
