#pragma once

#include <cstdint>
#include <optional>

// The desktop's accent (colourisation) colour as the window manager reports it: 0xAARRGGBB, alpha in the highest
// byte. A desktop without one answers none, and the forms tinted from it fall back to grey tones.
class TAccentSource {
public:
  virtual ~TAccentSource() = default;
  virtual std::optional<uint32_t> ColorizationColor() const = 0;
};

// The installed source, or one that answers none when none is installed.
TAccentSource& GetAccentSource();
void SetAccentSource(TAccentSource* ASource);
