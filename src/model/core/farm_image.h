#pragma once

#include "platform/canvas/bitmap.h"

// The farm's 16 × 16 icon in the farm tree: a house and a shed on lime grass under an aqua sky in a black frame,
// over the palette's tree-view face colour, with the letters L and T for a long-term farm. The house, grass and sky
// are white for a farm that is not the active one of its name and silver for a read-only farm (read-only wins); the
// letters are in the system's grey-text colour, grey when read-only. The picture sits two pixels lower for a
// short-term farm.
TBitmap DrawFarmImage(bool ALongTerm, bool AActive, bool AReadOnly);
