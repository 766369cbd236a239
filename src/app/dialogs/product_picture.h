#pragma once

#include <QPixmap>

#include "platform/canvas/bitmap.h"

// The colour of the about box's and the splash screen's bar, a Windows colour value.
inline constexpr TColour kProductColour = 0x3C925A;

// The product picture of the about box and the splash screen: green hills under a sky, ASize pixels square.
QPixmap ProductPicture(int ASize);
