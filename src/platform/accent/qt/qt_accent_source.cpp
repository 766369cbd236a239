/*
 * Reports no accent colour, whatever the desktop's settings.
 */
#include "platform/accent/qt/qt_accent_source.h"

std::optional<uint32_t> TQtAccentSource::ColorizationColor() const { return std::nullopt; }
