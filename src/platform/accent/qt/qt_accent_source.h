#pragma once

#include "platform/accent/accent_source.h"

// The accent colour of the Qt desktop. Qt's desktops publish no colourisation colour of their window frames, so this
// source answers none and tinted forms take their grey tones.
class TQtAccentSource : public TAccentSource {
public:
  std::optional<uint32_t> ColorizationColor() const override;
};
